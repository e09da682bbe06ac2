// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeSpin.h"

#include "TimeEdit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace {
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// The time part of a field's text: cut at the first AM/PM marker letter
// (p, then P, a, A) and trimmed, as the parser reads it.
QString TimeDigitsOf(const QString& strText)
{
    qsizetype nMarker = -1;
    for (const QChar ch : {u'p', u'P', u'a', u'A'}) {
        nMarker = strText.indexOf(ch);
        if (nMarker >= 0)
            break;
    }
    return (nMarker >= 0 ? strText.left(nMarker) : strText).trimmed();
}

// The seconds a step changes for a caret (or selection start) at nStart:
// hours up to the colon, minutes up to the full stop, seconds after it.
int StepAt(const QString& strDigits, qsizetype nStart)
{
    const qsizetype nColon = strDigits.indexOf(u':');
    const qsizetype nStop = strDigits.indexOf(u'.');
    const qsizetype nMinutesEnd = nStop >= 0 ? nStop : strDigits.size();
    if (nStart <= nColon)
        return kSecondsPerHour;
    if (nStart <= nMinutesEnd)
        return kSecondsPerMinute;
    return nStop >= 0 ? 1 : kSecondsPerMinute;
}
} // namespace

CTimeSpin::CTimeSpin(CTimeEdit* pTimeEdit, QWidget* pParent) : CSpinButtonCtrl(pParent), m_pTimeEdit(pTimeEdit)
{
    SetArrowButtonsTakeMouse(false);
}

bool CTimeSpin::OnDeltapos(int nDelta)
{
    QLineEdit* pEdit = GetBuddy();
    if (pEdit == nullptr)
        return true;
    CTime time;
    if (!ParseTimeWindowText(pEdit, time)) {
        // Text that is no time: back to the time the field opened with.
        ReplaceBuddyText(m_pTimeEdit->EditText(m_pTimeEdit->m_timeInitial, false));
        return true;
    }

    const bool bSelection = pEdit->hasSelectedText();
    const qsizetype nStart = bSelection ? pEdit->selectionStart() : pEdit->cursorPosition();
    const qsizetype nEnd = bSelection ? pEdit->selectionEnd() : nStart;
    const int nStep = StepAt(TimeDigitsOf(pEdit->text()), nStart);
    time += nDelta > 0 ? nStep : -nStep;
    ReplaceBuddyText(m_pTimeEdit->EditText(time, m_pTimeEdit->m_bWithSeconds));

    // The same part stays under the caret, so that further steps change it too.
    const qsizetype nLength = pEdit->text().size();
    const int nNewStart = int(std::min(nStart, nLength));
    const int nNewEnd = int(std::min(nEnd, nLength));
    if (nNewEnd > nNewStart)
        pEdit->setSelection(nNewStart, nNewEnd - nNewStart);
    else
        pEdit->setCursorPosition(nNewStart);
    return true;
}

void CTimeSpin::ReplaceBuddyText(const QString& strText)
{
    QLineEdit* pEdit = GetBuddy();
    pEdit->selectAll();
    pEdit->insert(strText);
}

Qt::Key CTimeSpin::KeyAt(int y) const { return y < height() / 2 ? Qt::Key_Up : Qt::Key_Down; }

void CTimeSpin::PostKey(QEvent::Type type, Qt::Key key)
{
    QCoreApplication::postEvent(GetBuddy(), new QKeyEvent(type, key, Qt::NoModifier));
}

void CTimeSpin::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton || GetBuddy() == nullptr) {
        CSpinButtonCtrl::mousePressEvent(pEvent);
        return;
    }
    pEvent->accept();
    // A disabled field keeps its time.
    if (!GetBuddy()->isEnabled())
        return;
    // One arrow key in the field per click, however long it is held.
    GetBuddy()->setFocus(Qt::MouseFocusReason);
    PostKey(QEvent::KeyPress, KeyAt(pEvent->position().toPoint().y()));
}

void CTimeSpin::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton || GetBuddy() == nullptr) {
        CSpinButtonCtrl::mouseReleaseEvent(pEvent);
        return;
    }
    if (GetBuddy()->hasFocus())
        PostKey(QEvent::KeyRelease, KeyAt(pEvent->position().toPoint().y()));
    pEvent->accept();
}
