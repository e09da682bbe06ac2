// SPDX-License-Identifier: GPL-3.0-or-later
// The view's window timers and the start of a document in the view. When
// alarms fire and what their answers do is the engine's (model/AlarmEngine.h);
// the view gives it the timers and forwards their ticks.
#include "view/OrvaneView.h"

#include "frame/CommandIds.h"
#include "model/AlarmEngine.h"
#include "model/OrvaneDoc.h"
#include "platform/Translate.h"
#include "platform/MessageBox.h"
#include "view/AlertPresenter.h"
#include "view/RefreshTicker.h"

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
    m_pRefresh->SetNeeded(m_pDocument->HasTickingAlarms());
    if (!m_pRefresh->Create())
        AfxMessageBox(TrText("CAlarmEngine", kTimerFailedText), MbButtons::Ok, MbIcon::Stop,
                      TrText("CAlarmEngine", kTimerFailedCaption));
    m_pEngine->Start();
}

void COrvaneView::OnTimer(int nIDEvent)
{
    switch (nIDEvent) {
    case TIMER_ALARM_CHECK: m_pEngine->OnTimer(nIDEvent); break;
    case TIMER_DISPLAY_REFRESH: m_pRefresh->Tick(); break;
    case TIMER_ALERT_FLASH: m_pAlerts->OnAlertFlash(); break;
    default: break;
    }
}

void COrvaneView::OnSaving()
{
    // While the refresh runs, a timer's end moment is that of its last
    // refresh; while it is stopped (the list hidden), the save counts the
    // timers up to now.
    if (m_pRefresh->IsWaiting())
        m_pDocument->UpdateRunningTimers(CTime::GetCurrentTime());
}

void COrvaneView::OnAlarmsChanged()
{
    if (!m_bDestroyed)
        m_pEngine->AlarmsChanged();
}

