// The scheduler: the view's timers, the due check, what an answered alert
// does to its record, and the once-a-second refresh of running times.
//
// Besides the designed timers, a wake-up waits for the moment the next due
// record comes due, so that countdowns and snoozes with seconds are not up
// to a minute late, and so that an alarm that came due while the machine
// slept fires on its resume. It is armed again only when that moment
// changes. An idle program therefore wakes once a minute, for the check.
#include "view/OrvaneView.h"

#include "frame/CommandIds.h"
#include "model/OrvaneDoc.h"
#include "platform/MessageBox.h"
#include "platform/WakeUp.h"
#include "view/AlarmListModel.h"
#include "view/AlarmRowText.h"

#include <QHeaderView>
#include <QTimer>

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
    m_bRefreshCreated = SetTimer(TIMER_DISPLAY_REFRESH, 1000);
    if (!m_bRefreshCreated)
        AfxMessageBox(kTimerFailedText, MbButtons::Ok, MbIcon::Stop, kTimerFailedCaption);
    // With nothing ticking, or the list not shown, the refresh has nothing
    // to do: it waits until there is.
    UpdateRefreshTimer(isVisible());
    if (!SetTimer(TIMER_ALARM_CHECK, 1000))
        AfxMessageBox(kTimerFailedText, MbButtons::Ok, MbIcon::Stop, kTimerFailedCaption);
    m_wakeUpMoment.reset(); // armed afresh for this document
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
            m_wakeUpMoment.reset();
            if (m_pWakeUp)
                m_pWakeUp->Disarm();
            return;
        }
    }
    ArmDueTimer();
}

void COrvaneView::AttachWakeUp()
{
    m_pWakeUp = GetWakeUp();
    if (m_pWakeUp)
        m_pWakeUp->SetHandler([this] { OnWakeUp(); });
}

void COrvaneView::DetachWakeUp()
{
    if (m_pWakeUp) {
        m_pWakeUp->Disarm();
        m_pWakeUp->SetHandler({});
        m_pWakeUp = nullptr;
    }
    m_wakeUpMoment.reset();
}

void COrvaneView::ArmDueTimer()
{
    // While busy nothing waits: the check that follows the dialog arms it.
    const CAlarmInfo* pAlarm = m_pDocument && !m_bBusy ? m_pDocument->GetNextDueAlarm() : nullptr;
    std::optional<std::time_t> moment;
    if (pAlarm)
        moment = pAlarm->m_time.GetTime();
    if (moment == m_wakeUpMoment)
        return;
    m_wakeUpMoment = moment;
    if (m_pWakeUp == nullptr)
        return;
    if (moment)
        m_pWakeUp->Arm(*moment);
    else
        m_pWakeUp->Disarm();
}

void COrvaneView::OnWakeUp()
{
    // It went off (or the clock was set): whatever it waits for is armed afresh.
    m_wakeUpMoment.reset();
    CheckDueAlarms();
}

void COrvaneView::OnSaving()
{
    // While the refresh runs, a timer's end moment is that of its last
    // refresh, as the design has it; while it is stopped (the list hidden),
    // the save counts the timers up to now.
    if (m_pDocument && m_bRefreshCreated && GetTimerInterval(TIMER_DISPLAY_REFRESH) < 0)
        m_pDocument->UpdateRunningTimers(CTime::GetCurrentTime());
}

void COrvaneView::OnAlarmsChanged()
{
    if (m_bDestroyed)
        return;
    ArmDueTimer();
    UpdateRefreshTimer(isVisible());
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
    m_pDocument->UpdateRunningTimers(CTime::GetCurrentTime());
    // The Time column is formatted from the record whenever it is shown:
    // repainting the column on screen brings the new texts, and a row
    // scrolled into view later is formatted then. The column is repainted
    // as a whole: telling the list of each row's change would have it look
    // for the row among all of them, each time.
    const int nX = header()->sectionViewportPosition(lcTime);
    const int nWidth = header()->sectionSize(lcTime);
    if (m_pModel->rowCount() == 0 || nX + nWidth <= 0 || nX >= viewport()->width())
        return;
    const QModelIndex top = indexAt(QPoint(nX, 0));
    if (!top.isValid())
        return;
    const QModelIndex bottom = indexAt(QPoint(nX, viewport()->height() - 1));
    const int nLast = bottom.isValid() ? bottom.row() : m_pModel->rowCount() - 1;
    for (int nRow = top.row(); nRow <= nLast; ++nRow) {
        const CAlarmInfo* pAlarm = m_pModel->RecordAt(nRow);
        if (pAlarm && !pAlarm->m_bOccurred && (pAlarm->m_nKind == akCountdown || pAlarm->m_nKind == akTimer)) {
            viewport()->update(QRect(nX, 0, nWidth, viewport()->height()));
            return;
        }
    }
}

void COrvaneView::UpdateRefreshTimer(bool bShown)
{
    const bool bWanted = m_bRefreshCreated && bShown && m_pDocument && m_pDocument->HasTickingAlarms();
    if (bWanted == (GetTimerInterval(TIMER_DISPLAY_REFRESH) >= 0))
        return;
    if (bWanted)
        SetTimer(TIMER_DISPLAY_REFRESH, 1000);
    else
        KillTimer(TIMER_DISPLAY_REFRESH);
}

void COrvaneView::showEvent(QShowEvent* pEvent)
{
    QTreeView::showEvent(pEvent);
    if (m_bDestroyed)
        return;
    if (m_bFitColumnsOnShow)
        FitColumnsToContents();
    // What ran on while the list was hidden is brought up to now first.
    RefreshRunningTimes();
    UpdateRefreshTimer(true);
}

void COrvaneView::hideEvent(QHideEvent* pEvent)
{
    QTreeView::hideEvent(pEvent);
    if (!m_bDestroyed)
        UpdateRefreshTimer(false);
}
