// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "New Alarm" (template 131): the editor of alarms, countdowns and recurring
// alarms. It shows a date, a time and a description; "&Recurring >>" grows
// the dialog down to the recurrence area (When: Daily, Weekly, Monthly or
// Yearly, the details of that choice, an end date or "&Never") and shrinks
// it again, switching the kind between akRecurring and akAlarm.
//
// The caller sets the display formats in force, fills the members from a
// record with FillAlarmDlg, runs DoModal and, after IDOK, builds the record
// from m_nKind, m_date, m_time and m_strDescription and writes the
// recurrence with StoreAlarmDlg.

#include "Dialog.h"

#include "controls/CalendarWnd.h"
#include "controls/TimeEdit.h"
#include "dates/Date.h"
#include "dates/DisplayFormats.h"
#include "dates/Time.h"
#include "model/AlarmInfo.h"
#include "platform/Translate.h"

class CSpinButtonCtrl;
class QLabel;
class QLineEdit;
class QPushButton;

inline constexpr int IDD_ALARM = 131;
inline constexpr int IDC_ALARM_RECURRING = 3; // "&Recurring >>" / "<< &Recurring"
inline constexpr int IDC_ALARM_DATE = 1003;
inline constexpr int IDC_ALARM_TIME = 1004;
inline constexpr int IDC_ALARM_DESCRIPTION = 1005;
inline constexpr int IDC_ALARM_END_DATE = 1007;
inline constexpr int IDC_ALARM_DAILY = 1015; // the When radios 1015 .. 1018
inline constexpr int IDC_ALARM_WEEKLY = 1016;
inline constexpr int IDC_ALARM_MONTHLY = 1017;
inline constexpr int IDC_ALARM_YEARLY = 1018;
inline constexpr int IDC_ALARM_EVERY = 1035;
inline constexpr int IDC_ALARM_EVERY_SPIN = 1036;
inline constexpr int IDC_ALARM_MON = 1038; // the weekday boxes Mon. 1038 .. Sun. 1044
inline constexpr int IDC_ALARM_TUE = 1039;
inline constexpr int IDC_ALARM_WED = 1040;
inline constexpr int IDC_ALARM_THU = 1041;
inline constexpr int IDC_ALARM_FRI = 1042;
inline constexpr int IDC_ALARM_SAT = 1043;
inline constexpr int IDC_ALARM_SUN = 1044;
inline constexpr int IDC_ALARM_UNITS = 1045;       // "day(s)", "week(s) on", "month(s) on"
inline constexpr int IDC_ALARM_WHEN_GROUP = 1046;  // "&When"
inline constexpr int IDC_ALARM_PANEL_GROUP = 1047; // titled with the When choice
inline constexpr int IDC_ALARM_END_LABEL = 1049;
inline constexpr int IDC_ALARM_EVERY_LABEL = 1050;
inline constexpr int IDC_ALARM_DAY_RADIO = 1051;
inline constexpr int IDC_ALARM_THE_RADIO = 1052;
inline constexpr int IDC_ALARM_ORDINAL = 1053;
inline constexpr int IDC_ALARM_WEEKDAY = 1054;
inline constexpr int IDC_ALARM_MONTH = 1055;
inline constexpr int IDC_ALARM_MONTH_ON = 1056; // "on" after the month
inline constexpr int IDC_ALARM_NEVER = 1057;
inline constexpr int IDC_ALARM_RECURRING_DESCRIPTION = 1059;
inline constexpr int IDC_ALARM_RECURRING_DESCRIPTION_LABEL = 1060;
inline constexpr int IDC_ALARM_DAY_OF_MONTH = 1086;
inline constexpr int IDC_ALARM_DAY_SPIN = 1087;

// OK refuses a moment already past with this message and caption, in the
// user's language (context "CAlarmDlg").
inline constexpr const char* kTimePassedMessage =
    ORVANE_TR_NOOP("CAlarmDlg", "The Date and Time you entered has already passed.");
//: The caption of the message box that refuses an alarm in the past.
inline constexpr const char* kTimePassedCaption = ORVANE_TR_NOOP("CAlarmDlg", "Time Passed");
// OK on a recurring alarm whose first occurrence falls on another day than
// the one entered asks with this text; %1 is that day as a long date.
inline constexpr const char* kFirstAlarmQuestion =
    //: %1 is a long date with its weekday, for example "Monday, 4 January 2027".
    ORVANE_TR_NOOP("CAlarmDlg", "The first alarm will be on %1");

class CAlarmDlg : public CDialog {
    Q_OBJECT
public:
    explicit CAlarmDlg(QWidget* pParent = nullptr);

    AlarmKind m_nKind = akAlarm;        // akRecurring or akRemindAgain: the recurrence area is open
    CString m_strCaption;               // replaces the title "New Alarm" when not empty
    DisplayFormats m_formats;           // the text kind of 1003 and 1007, the form 1004 writes
    CDate m_date;                       // 1003, today; its text kind is set when the dialog opens
    CTime m_time;                       // 1004; only the time of day counts
    CString m_strDescription;           // 1005
    CString m_strRecurringDescription;  // 1059, read-only
    bool m_bShowRecurringDescription = false; // 1059 beside 1005
    int m_nWhen = -1;                   // radios 1015 .. 1018: a RecurType, -1 none
    unsigned int m_nEvery = 0;          // 1035: every N days, weeks or months
    int m_bMon = 0, m_bTue = 0, m_bWed = 0, m_bThu = 0, m_bFri = 0, m_bSat = 0, m_bSun = 0; // 1038 .. 1044
    int m_nDayOrThe = -1;               // radios 1051, 1052: 0 a day number, 1 the Nth weekday
    unsigned int m_nDayOfMonth = 0;     // 1086
    int m_nOrdinal = -1;                // combo 1053: a WeekOrdinal
    int m_nWeekday = -1;                // combo 1054: 0 Sunday .. 6 Saturday
    int m_nMonth = -1;                  // combo 1055: 0 January .. 11 December
    int m_bNever = 0;                   // 1057: no end date
    CDate m_endDate;                    // 1007, today
    // Until the user sets them, the day, the ordinal, the weekday and the
    // month of the monthly and yearly choices, and the weekday boxes, follow
    // the date in 1003 while the recurrence area is open (a one-time alarm
    // keeps its hidden rule as it was); FillAlarmDlg turns this on for a
    // record that has no rule of its own yet.
    bool m_bRuleFollowsDate = false;
    bool m_bWeekdaysFollowDate = false;
    // The height of the dialog as built from its template, that is expanded
    // (its client area: the window frame is the desktop's); set when it opens.
    int m_nFullHeight = 0;

    // The weekday box member of a weekday, 0 Sunday .. 6 Saturday.
    int& WeekdayCheck(int nWeekday);
    int WeekdayCheck(int nWeekday) const;

    CCalendarWnd m_calendar; // serves 1003 and 1007
    CTimeEdit m_timeEdit;    // 1004, without seconds
    QLineEdit* m_everyEdit = nullptr;
    QLabel* m_unitsLabel = nullptr;
    CSpinButtonCtrl* m_everySpin = nullptr;
    CSpinButtonCtrl* m_daySpin = nullptr;
    QPushButton* m_recurringButton = nullptr;

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool bSaveAndValidate) override;
    void OnOK() override;
    void OnCommand(int nId) override;
    void showEvent(QShowEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    void OnRecurring();
    void OnWhen(int nWhen);
    void OnDayRadio();
    void OnTheRadio();
    void OnNever();
    void OnWeekdayCheck(int nId);

    void ShowRecurring(bool bShow);
    void ShowWhenPanel(int nWhen, bool bShow);
    void EnableDayOrThe(bool bDay);
    void ShowRecurringDescription(bool bShow);
    // The recurrence choices that still follow the date, set from the date
    // in 1003 when it reads as one.
    void FollowDate();

private:
    // Where the compositor places the dialog once, by the size it first
    // shows with, and the dialog then grows down from there (Wayland): when
    // the recurrence area opened later would run past the bottom of the
    // screen, the dialog first shows at its full height, to be placed for
    // it, and closes the area again once it is on the screen.
    bool m_bCollapseOnExpose = false;
    int m_nCollapsedHeight = 0;
    bool IsExpanded() const;
    void ShowItem(int nId, bool bShow);
    void EnableItem(int nId, bool bEnable);
};

// Copies a record into the dialog before it is shown; what the record does
// not define of the recurrence is proposed from today.
void FillAlarmDlg(CAlarmDlg& dlg, const CAlarmInfo& alarm);
// Copies the dialog's recurrence and end date into a record; the kind, the
// due moment and the description are the caller's to set.
void StoreAlarmDlg(const CAlarmDlg& dlg, CAlarmInfo& alarm);
// The due moment of the dialog's recurring alarm: the first occurrence of its
// rule at or after the entered date and time, or, when that has passed, the
// first one after now. False when no occurrence is left by the end date.
bool FirstDueOfAlarmDlg(const CAlarmDlg& dlg, const CTime& now, CTime& first);
