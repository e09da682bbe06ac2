// SPDX-License-Identifier: GPL-3.0-or-later
// The Modify Timer dialog's members from a timer record and back.
#include "ModifyTimerDlg.h"

#include "dates/DisplayFormats.h"

void FillModifyTimerDlg(CModifyTimerDlg& dlg, const CAlarmInfo& timer)
{
    dlg.m_startDate = timer.GetDueDate();
    dlg.m_startTime = timer.m_time;
    dlg.m_endDate = timer.GetBaseDate();
    dlg.m_endTime = timer.m_baseTime;
    dlg.m_strElapsed = FormatDuration(long(timer.m_baseTime - timer.m_time));
    dlg.m_strDescription = timer.m_strDescription;
}

void StoreModifyTimerDlg(const CModifyTimerDlg& dlg, CAlarmInfo& timer)
{
    timer.SetTimeFromDate(dlg.m_startDate, dlg.m_startTime);
    timer.SetBaseTimeFromDate(dlg.m_endDate, dlg.m_endTime);
    timer.SetDescription(dlg.m_strDescription);
}
