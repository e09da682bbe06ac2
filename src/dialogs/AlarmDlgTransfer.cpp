// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm editor's members from a record and back.
#include "AlarmDlg.h"

#include "model/Recurrence.h"

namespace {
constexpr int kWeekdayCount = 7;

// Weekday numbers 0 Sunday .. 6 Saturday; a record's weekday bit is 1 << n.
int LocalWeekday(const CTime& time) { return time.GetDayOfWeek() - 1; }

// The lowest weekday bit of a set, -1 when none is set.
int LowestWeekday(std::uint8_t byWeekdays)
{
    for (int n = 0; n < kWeekdayCount; ++n) {
        if (byWeekdays & (1u << n))
            return n;
    }
    return -1;
}
} // namespace

void FillAlarmDlg(CAlarmDlg& dlg, const CAlarmInfo& alarm)
{
    const CTime now = CTime::GetCurrentTime();
    dlg.m_nKind = alarm.m_nKind;
    dlg.m_date = LocalDateOf(alarm.m_time); // the day only; the text kind is the dialog's
    dlg.m_time = alarm.m_time;
    dlg.m_strDescription = alarm.m_strDescription;
    dlg.m_strRecurringDescription = alarm.m_strBaseDescription;
    dlg.m_nEvery = static_cast<unsigned int>(alarm.m_nInterval);
    dlg.m_nWhen = int(alarm.m_nRecurType);
    dlg.m_nOrdinal = alarm.m_nWeekOrdinal;
    if (alarm.m_endDate == CAlarmInfo::GetNeverDate()) {
        dlg.m_bNever = 1; // the end date field keeps proposing today
    } else {
        dlg.m_bNever = 0;
        dlg.m_endDate = alarm.m_endDate;
    }
    dlg.m_bShowRecurringDescription = alarm.m_nKind == akRemindAgain && alarm.m_baseTime != alarm.m_time &&
                                      alarm.m_strBaseDescription != alarm.m_strDescription;
    if (alarm.m_nDayOfMonth != 0) {
        dlg.m_nDayOrThe = 0;
        dlg.m_nDayOfMonth = static_cast<unsigned int>(alarm.m_nDayOfMonth);
        dlg.m_nWeekday = LocalWeekday(alarm.m_time);
    } else {
        dlg.m_nDayOrThe = 1;
        dlg.m_nDayOfMonth = static_cast<unsigned int>(now.GetDay());
        dlg.m_nWeekday = LowestWeekday(alarm.m_byWeekdays);
    }
    dlg.m_bRuleFollowsDate = dlg.m_bWeekdaysFollowDate =
        alarm.m_nKind != akRecurring && alarm.m_nKind != akRemindAgain;
    dlg.m_nMonth = alarm.m_nRecurType == rtYearly ? alarm.m_nInterval - 1 : now.GetMonth() - 1;
    for (int n = 0; n < kWeekdayCount; ++n) {
        const bool bOn =
            alarm.m_nRecurType == rtWeekly ? (alarm.m_byWeekdays & (1u << n)) != 0 : n == LocalWeekday(now);
        dlg.WeekdayCheck(n) = bOn ? 1 : 0;
    }
}

void StoreAlarmDlg(const CAlarmDlg& dlg, CAlarmInfo& alarm)
{
    if (dlg.m_nKind != akRemindAgain) {
        // A snoozed occurrence keeps the moment and the text of its series.
        alarm.m_baseTime = alarm.m_time;
        alarm.m_strBaseDescription = alarm.m_strDescription;
    }
    alarm.m_endDate = dlg.m_bNever ? CAlarmInfo::GetNeverDate() : dlg.m_endDate;
    alarm.m_nDayOfMonth = dlg.m_nDayOrThe != 0 ? 0 : std::int32_t(dlg.m_nDayOfMonth);
    if (dlg.m_nWhen == int(rtWeekly)) {
        std::uint8_t byWeekdays = 0;
        for (int n = 0; n < kWeekdayCount; ++n) {
            if (dlg.WeekdayCheck(n))
                byWeekdays |= std::uint8_t(1u << n);
        }
        alarm.m_byWeekdays = byWeekdays;
    } else {
        alarm.m_byWeekdays = dlg.m_nWeekday >= 0 && dlg.m_nWeekday < kWeekdayCount
                                 ? std::uint8_t(1u << dlg.m_nWeekday)
                                 : std::uint8_t(0);
    }
    alarm.m_nInterval = dlg.m_nWhen == int(rtYearly) ? dlg.m_nMonth + 1 : std::int32_t(dlg.m_nEvery);
    alarm.m_nRecurType = RecurType(dlg.m_nWhen);
    alarm.m_nWeekOrdinal = dlg.m_nOrdinal;
}

bool FirstDueOfAlarmDlg(const CAlarmDlg& dlg, const CTime& now, CTime& first)
{
    CAlarmInfo rule(CAlarmInfo::ForLoading{});
    StoreAlarmDlg(dlg, rule);
    return FirstOccurrenceAfter(rule, CombineDateAndTime(dlg.m_date, dlg.m_time), now, first);
}
