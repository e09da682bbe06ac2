// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Modify Timer" (template 155): the start and end of a timer, each a date
// with the drop-down calendar and a time with seconds, the elapsed time as
// the caller wrote it (it does not follow edits of the four fields), and
// the description, in the display formats the caller sets. The start need
// not lie before the end.

#include "Dialog.h"

#include "controls/CalendarWnd.h"
#include "controls/TimeEdit.h"
#include "dates/Date.h"
#include "dates/DisplayFormats.h"
#include "dates/Time.h"
#include "model/AlarmInfo.h"

inline constexpr int IDD_MODIFY_TIMER = 155;
inline constexpr int IDC_MODIFY_TIMER_END_TIME = 1005;
inline constexpr int IDC_MODIFY_TIMER_END_DATE = 1006;
inline constexpr int IDC_MODIFY_TIMER_DESCRIPTION = 1008;
inline constexpr int IDC_MODIFY_TIMER_START_DATE = 1067;
inline constexpr int IDC_MODIFY_TIMER_START_TIME = 1068;
inline constexpr int IDC_MODIFY_TIMER_ELAPSED = 1069;

class CModifyTimerDlg : public CDialog {
    Q_OBJECT
public:
    explicit CModifyTimerDlg(QWidget* pParent = nullptr);

    CDate m_startDate;        // 1067, today; its text kind is set when the dialog opens
    CTime m_startTime;        // 1068; only the time of day counts
    CDate m_endDate;          // 1006, today
    CTime m_endTime;          // 1005
    CString m_strElapsed;     // 1069, shown only
    CString m_strDescription; // 1008
    DisplayFormats m_formats; // the text kind of 1067 and 1006, the form 1068 and 1005 write

    CCalendarWnd m_calendar;  // serves 1067 and 1006
    CTimeEdit m_startTimeEdit; // 1068, with seconds
    CTimeEdit m_endTimeEdit;  // 1005, with seconds

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool bSaveAndValidate) override;
};

// The dialog's members from a timer record, and its edited start, end and
// description back into the record (ModifyTimerDlgTransfer.cpp).
void FillModifyTimerDlg(CModifyTimerDlg& dlg, const CAlarmInfo& timer);
void StoreModifyTimerDlg(const CModifyTimerDlg& dlg, CAlarmInfo& timer);
