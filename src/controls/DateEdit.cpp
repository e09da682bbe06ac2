// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateEdit.h"

#include "ControlIds.h"
#include "dates/DateParse.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

QString FormatDateEditText(const CDate& date, int nTextKind)
{
    char szText[80];
    const int nLen = g_IntlDateFormat.FormatDateText(date, szText, int(sizeof szText), nTextKind);
    return QString::fromUtf8(szText, nLen);
}

CDateEdit::CDateEdit(int nTextKind) : m_nTextKind(nTextKind) {}

bool CDateEdit::SubclassEdit(QLineEdit* pEdit)
{
    if (pEdit == nullptr)
        return false;
    if (m_pEdit)
        m_pEdit->removeEventFilter(this);
    m_pEdit = pEdit;
    m_pEdit->installEventFilter(this);
    //: What a screen reader says of a date field
    m_pEdit->setAccessibleDescription(tr("F4 or Alt+Down opens the calendar."));
    return true;
}

QWidget* CDateEdit::Button() const
{
    if (m_nButtonID == 0 || !m_pEdit || !m_pEdit->parentWidget())
        return nullptr;
    return FindControl<QWidget>(m_pEdit->parentWidget(), m_nButtonID);
}

void CDateEdit::OnKillFocus()
{
    long lJulianDay = 0;
    if (ParseDateWindowText(m_pEdit->text().toStdString(), &lJulianDay, 0))
        m_pEdit->setText(FormatDateEditText(CDate::FromJulianDay(std::int32_t(lJulianDay)), m_nTextKind));
}

bool CDateEdit::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pEdit)
        return QObject::eventFilter(pWatched, pEvent);
    switch (pEvent->type()) {
    case QEvent::FocusOut:
        // A popup of the field's own (its context menu, the calendar) is
        // not leaving it.
        if (static_cast<QFocusEvent*>(pEvent)->reason() != Qt::PopupFocusReason)
            OnKillFocus();
        break;
    case QEvent::EnabledChange:
        if (QWidget* pButton = Button())
            pButton->setEnabled(m_pEdit->isEnabled());
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent: // shown or hidden before its dialog is on screen
    case QEvent::HideToParent:
        // Only the edit's own state counts: a dialog that closes hides its
        // children without hiding them for good.
        if (QWidget* pButton = Button())
            pButton->setVisible(!m_pEdit->isHidden());
        break;
    case QEvent::KeyPress: {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        const bool bOpen = pKey->key() == Qt::Key_F4 ||
                           (pKey->key() == Qt::Key_Down && (pKey->modifiers() & Qt::AltModifier));
        auto* pButton = qobject_cast<QAbstractButton*>(Button());
        if (bOpen && pButton && pButton->isEnabled()) {
            pButton->click();
            return true;
        }
        break;
    }
    default: break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}
