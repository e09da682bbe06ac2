// The view's window timers, the start of a document in the view, and the
// once-a-second refresh of running times. When alarms fire and what their
// answers do is the engine's (model/AlarmEngine.h); the view gives it the
// timers and forwards their ticks.
#include "view/OrvaneView.h"

#include "frame/CommandIds.h"
#include "model/AlarmEngine.h"
#include "model/OrvaneDoc.h"
#include "platform/MessageBox.h"
#include "view/AlarmListModel.h"
#include "view/AlarmRowText.h"
#include "view/AlertPresenter.h"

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
    m_pAlerts->GetAlarmSoundPath(); // creates and seeds the sound entry before the first alarm
    const int nRange = m_pDocument->m_nViewRange;
    SetViewRange(nRange >= ID_VIEW_TODAY && nRange < ID_VIEW_ALL ? nRange : ID_VIEW_ALL);
    RefillList(kNoRecord);
    m_bRefreshCreated = SetTimer(TIMER_DISPLAY_REFRESH, 1000);
    if (!m_bRefreshCreated)
        AfxMessageBox(kTimerFailedText, MbButtons::Ok, MbIcon::Stop, kTimerFailedCaption);
    // With nothing ticking, or the list not shown, the refresh has nothing
    // to do: it waits until there is.
    SetRefreshNeeded(m_pDocument->HasTickingAlarms());
    m_pEngine->Start();
}

void COrvaneView::OnTimer(int nIDEvent)
{
    switch (nIDEvent) {
    case TIMER_ALARM_CHECK: m_pEngine->OnTimer(nIDEvent); break;
    case TIMER_DISPLAY_REFRESH: RefreshRunningTimes(); break;
    case TIMER_ALERT_FLASH: m_pAlerts->OnAlertFlash(); break;
    default: break;
    }
}

void COrvaneView::OnSaving()
{
    // While the refresh runs, a timer's end moment is that of its last
    // refresh; while it is stopped (the list hidden), the save counts the
    // timers up to now.
    if (m_bRefreshCreated && GetTimerInterval(TIMER_DISPLAY_REFRESH) < 0)
        m_pDocument->UpdateRunningTimers(CTime::GetCurrentTime());
}

void COrvaneView::OnAlarmsChanged()
{
    if (!m_bDestroyed)
        m_pEngine->AlarmsChanged();
}

void COrvaneView::RefreshRunningTimes()
{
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

void COrvaneView::SetRefreshNeeded(bool bNeeded)
{
    m_bTicking = bNeeded;
    const bool bWanted = m_bRefreshCreated && m_bShown && m_bTicking;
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
    // What ran on while the list was hidden is brought up to now first.
    m_bShown = true;
    RefreshRunningTimes();
    SetRefreshNeeded(m_bTicking);
}

void COrvaneView::hideEvent(QHideEvent* pEvent)
{
    QTreeView::hideEvent(pEvent);
    m_bShown = false;
    if (!m_bDestroyed)
        SetRefreshNeeded(m_bTicking);
}
