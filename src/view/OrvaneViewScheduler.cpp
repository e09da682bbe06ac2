// The scheduler: the view's timers, the due check, what an answered alert
// does to its record, and the once-a-second refresh of running times.
#include "view/OrvaneView.h"

#include "frame/CommandIds.h"
#include "model/OrvaneDoc.h"
#include "platform/MessageBox.h"
#include "view/AlarmListModel.h"
#include "view/AlarmRowText.h"

#include <QTimer>

#include <algorithm>
#include <chrono>

namespace {
// Milliseconds already gone of the current second of the system clock.
int MillisecondsIntoSecond()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

// The longest the next-due timer waits before it looks again.
constexpr int kMaxDueWaitMs = 60000;
// How long after the due second begins the next-due timer goes off: the
// seconds of time() come from a coarse clock that may lag a few milliseconds.
constexpr int kDueMarginMs = 30;
} // namespace

bool COrvaneView::SetTimer(int nIDEvent, int nElapse)
{
    QTimer*& pTimer = m_timers[nIDEvent];
    if (pTimer == nullptr) {
        pTimer = new QTimer(this);
        pTimer->setTimerType(Qt::PreciseTimer);
        connect(pTimer, &QTimer::timeout, this, [this, nIDEvent] { OnTimer(nIDEvent); });
    }
    pTimer->start(nElapse);
    return pTimer->isActive();
}

void COrvaneView::KillTimer(int nIDEvent)
{
    const auto it = m_timers.find(nIDEvent);
    if (it != m_timers.end() && it->second)
        it->second->stop();
}

int COrvaneView::GetTimerInterval(int nIDEvent) const
{
    const auto it = m_timers.find(nIDEvent);
    if (it == m_timers.end() || it->second == nullptr || !it->second->isActive())
        return -1;
    return it->second->interval();
}

void COrvaneView::OnInitialUpdate()
{
    GetAlarmSoundPath(); // creates and seeds the sound entry before the first alarm
    const int nRange = m_pDocument ? m_pDocument->m_nViewRange : kDefaultViewRange;
    SetViewRange(nRange >= ID_VIEW_TODAY && nRange < ID_VIEW_ALL ? nRange : ID_VIEW_ALL);
    RefillList(nullptr);
    if (!SetTimer(TIMER_DISPLAY_REFRESH, 1000))
        AfxMessageBox(kTimerFailedText, MbButtons::Ok, MbIcon::Stop, kTimerFailedCaption);
    if (!SetTimer(TIMER_ALARM_CHECK, 1000))
        AfxMessageBox(kTimerFailedText, MbButtons::Ok, MbIcon::Stop, kTimerFailedCaption);
    CheckDueAlarms();
}

void COrvaneView::OnTimer(int nIDEvent)
{
    switch (nIDEvent) {
    case TIMER_ALARM_CHECK: CheckDueAlarms(); break;
    case TIMER_DISPLAY_REFRESH: RefreshRunningTimes(); break;
    case TIMER_ALERT_FLASH: OnAlertFlash(); break;
    default: break;
    }
}

void COrvaneView::CheckDueAlarms()
{
    // Each alert ends with another check, so that records due together
    // follow one another: alert, outcome, check again.
    for (;;) {
        const CTime now = CTime::GetCurrentTime();
        if (!m_bMinuteAligned && now.GetMinute() != m_timeLastCheck.GetMinute()) {
            SetTimer(TIMER_ALARM_CHECK, 60000);
            m_bMinuteAligned = true;
        }
        CAlarmInfo* pAlarm = m_pDocument ? m_pDocument->GetNextDueAlarm() : nullptr;
        m_timeLastCheck = now;
        if (pAlarm == nullptr || m_bBusy || m_timeLastCheck < pAlarm->m_time)
            break;
        if (!PresentAlert(*pAlarm, true, CString())) {
            // Unanswered: the program is on its way out. No wake-up at once;
            // the timers look again if it is not.
            if (m_pDueTimer)
                m_pDueTimer->stop();
            return;
        }
    }
    ArmDueTimer();
}

void COrvaneView::ArmDueTimer()
{
    // Besides the minute check: a single shot at the moment the next record
    // comes due, so that countdowns and snoozes with seconds are not late.
    if (m_pDueTimer == nullptr) {
        m_pDueTimer = new QTimer(this);
        m_pDueTimer->setTimerType(Qt::PreciseTimer);
        m_pDueTimer->setSingleShot(true);
        connect(m_pDueTimer, &QTimer::timeout, this, [this] { CheckDueAlarms(); });
    }
    const CAlarmInfo* pAlarm = m_pDocument ? m_pDocument->GetNextDueAlarm() : nullptr;
    if (pAlarm == nullptr || m_bBusy) {
        // While busy the check that follows the dialog arms it again.
        m_pDueTimer->stop();
        return;
    }
    const long long nSecs = pAlarm->m_time - CTime::GetCurrentTime();
    long long nMs = nSecs * 1000 - MillisecondsIntoSecond() + kDueMarginMs;
    nMs = std::clamp<long long>(nMs, 0, kMaxDueWaitMs);
    m_pDueTimer->start(int(nMs));
}

int COrvaneView::GetDueTimerInterval() const
{
    return m_pDueTimer && m_pDueTimer->isActive() ? m_pDueTimer->interval() : -1;
}

void COrvaneView::ApplyAlertOutcome(CAlarmInfo* pAlarm, const AlertResult& result)
{
    if (result.bRemindAgain) {
        pAlarm->SetToNow(false);
        pAlarm->SetDescription(result.strDescription);
        pAlarm->AddAmount(result.nAmount, result.nUnits);
        if (pAlarm->m_nKind == akRecurring)
            pAlarm->m_nKind = akRemindAgain;
    } else if (pAlarm->m_nKind == akRecurring || pAlarm->m_nKind == akRemindAgain) {
        pAlarm->CompleteOccurrence(m_timeLastCheck);
    } else {
        pAlarm->SetOccurred(true);
    }
    if (m_pDocument == nullptr)
        return;
    if (m_pDocument->m_bAutoDelete && pAlarm->IsOccurred())
        m_pDocument->RemoveAlarm(pAlarm); // pAlarm is gone from here on
    m_pDocument->SaveNow();
    RefillList(nullptr);
    if (m_pDocument->m_bAutoMinimize)
        MinimizeMainWindow();
}

void COrvaneView::RefreshRunningTimes()
{
    if (m_pDocument == nullptr)
        return;
    const CTime now = CTime::GetCurrentTime();
    for (CAlarmInfo& alarm : m_pDocument->GetAlarmList()) {
        if (alarm.m_nKind == akTimer && !alarm.m_bOccurred)
            alarm.m_baseTime = now;
        if (!alarm.m_bOccurred && (alarm.m_nKind == akCountdown || alarm.m_nKind == akTimer)) {
            // The Time column is formatted from the record whenever it is
            // shown: repainting the cell brings the new text.
            if (FindRow(&alarm) >= 0)
                RedrawRow(&alarm, lcTime);
        }
    }
    ArmDueTimer();
}
