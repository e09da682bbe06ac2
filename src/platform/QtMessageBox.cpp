// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
QMessageBox::Icon ToQtIcon(MbIcon icon)
{
    switch (icon) {
    case MbIcon::None: return QMessageBox::NoIcon;
    case MbIcon::Stop: return QMessageBox::Critical;
    case MbIcon::Question: return QMessageBox::Question;
    case MbIcon::Exclamation: return QMessageBox::Warning;
    case MbIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::Warning;
}

QMessageBox::StandardButtons ToQtButtons(MbButtons buttons)
{
    switch (buttons) {
    case MbButtons::Ok: return QMessageBox::Ok;
    case MbButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MbButtons::YesNo:
    case MbButtons::YesNoDefaultNo: return QMessageBox::Yes | QMessageBox::No;
    case MbButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

int ToResult(int nButton, MbButtons buttons)
{
    switch (nButton) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: break;
    }
    // Closed without a button: what Esc would have chosen.
    switch (buttons) {
    case MbButtons::Ok: return IDOK;
    case MbButtons::YesNo:
    case MbButtons::YesNoDefaultNo: return IDNO;
    default: return IDCANCEL;
    }
}
} // namespace

int CQtMessageBox::Show(const std::string& strText, const std::string& strCaption, MbIcon icon, MbButtons buttons)
{
    // A question that follows another finds no window active: the window
    // manager has not yet given the focus back to the window the first one
    // stood over. It goes over that window too, not the middle of the screen.
    QWidget* pParent = QApplication::activeWindow();
    if (!pParent && m_pLastParent && m_pLastParent->isVisible())
        pParent = m_pLastParent;
    m_pLastParent = pParent;
    QMessageBox box(ToQtIcon(icon), QString::fromStdString(strCaption), QString::fromStdString(strText),
                    ToQtButtons(buttons), pParent);
    box.setTextFormat(Qt::PlainText);
    // Modal to its window only, so that the tray icon stays alive.
    if (box.parentWidget())
        box.setWindowModality(Qt::WindowModal);
    if (buttons == MbButtons::YesNo || buttons == MbButtons::YesNoDefaultNo)
        box.setEscapeButton(QMessageBox::No);
    // The first button is the default unless No is asked for.
    box.setDefaultButton(buttons == MbButtons::YesNoDefaultNo                         ? QMessageBox::No
                         : buttons == MbButtons::Ok || buttons == MbButtons::OkCancel ? QMessageBox::Ok
                                                                                      : QMessageBox::Yes);
    return ToResult(box.exec(), buttons);
}
