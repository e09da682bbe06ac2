// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/RefreshTicker.h"

#include "model/AlarmEngine.h"
#include "model/OrvaneDoc.h"
#include "view/AlarmListModel.h"
#include "view/AlarmRowText.h"
#include "view/OrvaneView.h"

#include <QEvent>
#include <QHeaderView>

CRefreshTicker::CRefreshTicker(COrvaneView& list) : m_list(list)
{
    m_list.installEventFilter(this);
}

bool CRefreshTicker::Create()
{
    m_bCreated = m_list.SetTimer(TIMER_DISPLAY_REFRESH, 1000);
    // With nothing ticking, or the list not shown, it has nothing to do: it
    // waits until there is.
    Update();
    return m_bCreated;
}

void CRefreshTicker::SetNeeded(bool bNeeded)
{
    m_bNeeded = bNeeded;
    Update();
}

bool CRefreshTicker::IsWaiting() const
{
    return m_bCreated && m_list.GetTimerInterval(TIMER_DISPLAY_REFRESH) < 0;
}

bool CRefreshTicker::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == &m_list && (pEvent->type() == QEvent::Show || pEvent->type() == QEvent::Hide)) {
        m_bShown = pEvent->type() == QEvent::Show;
        if (m_bShown)
            Tick(); // what ran on while the list was hidden, up to now first
        Update();
    }
    return QObject::eventFilter(pWatched, pEvent);
}

void CRefreshTicker::Update()
{
    const bool bWanted = m_bCreated && m_bShown && m_bNeeded;
    if (bWanted == (m_list.GetTimerInterval(TIMER_DISPLAY_REFRESH) >= 0))
        return;
    if (bWanted)
        m_list.SetTimer(TIMER_DISPLAY_REFRESH, 1000);
    else
        m_list.KillTimer(TIMER_DISPLAY_REFRESH);
}

void CRefreshTicker::Tick()
{
    m_list.GetDocument()->UpdateRunningTimers(CTime::GetCurrentTime());
    // The Time column is formatted from the record whenever it is shown:
    // repainting the column on screen brings the new texts, and a row
    // scrolled into view later is formatted then. The column is repainted
    // as a whole: telling the list of each row's change would have it look
    // for the row among all of them, each time.
    const CAlarmListModel& model = *m_list.GetListModel();
    QWidget& viewport = *m_list.viewport();
    const int nX = m_list.header()->sectionViewportPosition(lcTime);
    const int nWidth = m_list.header()->sectionSize(lcTime);
    if (model.rowCount() == 0 || nX + nWidth <= 0 || nX >= viewport.width())
        return;
    const QModelIndex top = m_list.indexAt(QPoint(nX, 0));
    if (!top.isValid())
        return;
    const QModelIndex bottom = m_list.indexAt(QPoint(nX, viewport.height() - 1));
    const int nLast = bottom.isValid() ? bottom.row() : model.rowCount() - 1;
    for (int nRow = top.row(); nRow <= nLast; ++nRow) {
        const CAlarmInfo* pAlarm = model.RecordAt(nRow);
        if (pAlarm && !pAlarm->m_bOccurred && (pAlarm->m_nKind == akCountdown || pAlarm->m_nKind == akTimer)) {
            viewport.update(QRect(nX, 0, nWidth, viewport.height()));
            return;
        }
    }
}
