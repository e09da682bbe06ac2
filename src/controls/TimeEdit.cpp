// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeEdit.h"

#include "ControlIds.h"
#include "TimeFieldAccessible.h"
#include "dates/TimeParse.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStyle>

namespace {
constexpr qsizetype kTimeWindowTextChars = 29;
// The spin's rectangle before it is placed beside the field.
constexpr int kInitialSpinSize = 20;
} // namespace

bool ParseTimeWindowText(const QWidget* pWindow, CTime& out)
{
    const auto* pEdit = qobject_cast<const QLineEdit*>(pWindow);
    if (pEdit == nullptr)
        return false;
    return ParseTimeWindowText(pEdit->text(), out);
}

bool ParseTimeWindowText(const QString& strText, CTime& out)
{
    return ParseTimeText(strText.left(kTimeWindowTextChars).toStdString(), out);
}

CTimeEdit::~CTimeEdit()
{
    // The dialog may be gone already, and the spin and the field with it.
    delete m_spin.data();
    if (m_pEdit)
        m_pEdit->removeEventFilter(this);
}

bool CTimeEdit::SubclassTimeEdit(int nId, QWidget* pParent, bool bWithSeconds, const DisplayFormats& formats)
{
    if (m_pEdit || pParent == nullptr)
        return false;
    auto* pEdit = FindControl<QLineEdit>(pParent, nId);
    if (pEdit == nullptr)
        return false;
    m_pEdit = pEdit;
    pEdit->installEventFilter(this);
    MarkAsTimeField(pEdit);

    // Never a second control with an id already in use: with none free the
    // field simply has no spin.
    if (const int nSpinId = FreeControlId(pParent); nSpinId != 0) {
        auto* pSpin = new CTimeSpin(this, pParent);
        pSpin->setObjectName(ControlName(nSpinId));
        const int nWidth = pSpin->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pSpin);
        pSpin->setGeometry(0, 0, nWidth > 0 ? nWidth : kInitialSpinSize, kInitialSpinSize);
        pSpin->SetBuddy(pEdit, false, true);
        pSpin->SetWrap(false);
        pSpin->AlignToBuddy(true);
        pSpin->show();
        m_spin = pSpin;
    }

    ParseTimeWindowText(pEdit, m_timeInitial);
    // As a field whose text was just set: the caret at its start, in the hours.
    pEdit->setCursorPosition(0);
    m_bWithSeconds = bWithSeconds;
    m_formats = formats;
    m_pParent = pParent;
    return true;
}

bool CTimeEdit::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched != m_pEdit || pEvent->type() != QEvent::FocusOut || m_bInDefaultFocusOut)
        return QObject::eventFilter(pWatched, pEvent);
    // The field's own focus-out handling runs first, then the rewrite.
    m_bInDefaultFocusOut = true;
    QCoreApplication::sendEvent(m_pEdit, pEvent);
    m_bInDefaultFocusOut = false;
    // A context menu of the field takes the focus only for a moment; the
    // user is still editing.
    if (static_cast<QFocusEvent*>(pEvent)->reason() != Qt::PopupFocusReason)
        OnKillFocus();
    return true;
}

void CTimeEdit::OnKillFocus()
{
    CTime time;
    if (m_pEdit && ParseTimeWindowText(m_pEdit, time)) {
        m_pEdit->setText(EditText(time, m_bWithSeconds));
        // A rewritten field starts over at its beginning: a spin click steps the hours.
        m_pEdit->setCursorPosition(0);
    }
}

QString CTimeEdit::EditText(const CTime& time, bool bWithSeconds) const
{
    return QString::fromStdString(FormatTimeForDisplay(time, m_formats, true, bWithSeconds));
}
