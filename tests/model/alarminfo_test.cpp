// SPDX-License-Identifier: GPL-3.0-or-later
#include "dates/DisplayFormats.h"
#include "model/AlarmInfo.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace {

class AlarmRecord : public ::testing::Test {
protected:
    ScopedTimeZone tz{"America/New_York"};
    // Wednesday 1999-06-09 10:17:42 local.
    FixedClock clock{CTime(1999, 6, 9, 10, 17, 42).GetTime()};
};

TEST_F(AlarmRecord, ConstructorsCutTheSecondsExceptForCountdownsAndTimers)
{
    const CTime cut(1999, 6, 9, 10, 17, 0);
    const CTime kept(1999, 6, 9, 10, 17, 42);
    EXPECT_EQ(CAlarmInfo().m_time, cut);
    EXPECT_EQ(CAlarmInfo("x", akAlarm).m_time, cut);
    EXPECT_EQ(CAlarmInfo("x", akRecurring).m_time, cut);
    EXPECT_EQ(CAlarmInfo("x", akCountdown).m_time, kept);
    EXPECT_EQ(CAlarmInfo("x", akTimer).m_time, kept);

    CAlarmInfo alarm;
    alarm.SetToNow(true);
    EXPECT_EQ(alarm.m_time, kept);
    alarm.SetToNow(false);
    EXPECT_EQ(alarm.m_time, cut);
}

TEST_F(AlarmRecord, DateAndTimeConstructorCombinesLocalFields)
{
    const CDate date = CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(1, 4, 1999)));
    const CAlarmInfo alarm(date, CTime(2001, 7, 7, 8, 30, 15), "Dentist", akRecurring);
    EXPECT_EQ(alarm.m_time, CTime(1999, 1, 4, 8, 30, 15));
    EXPECT_EQ(alarm.m_nKind, akRecurring);
    EXPECT_FALSE(alarm.m_bOccurred);
    EXPECT_EQ(alarm.m_baseTime, alarm.m_time);
    EXPECT_EQ(alarm.m_strBaseDescription, "Dentist");
    EXPECT_EQ(alarm.GetDueDate(), date);
    EXPECT_EQ(alarm.m_byWeekdays, 0x02); // Monday
}

TEST_F(AlarmRecord, ResetRecurrenceTakesTheWeekdayOfTheDueMoment)
{
    CAlarmInfo alarm("Standup", akAlarm);
    alarm.m_nRecurType = rtYearly;
    alarm.m_nInterval = 7;
    alarm.m_nDayOfMonth = 12;
    alarm.m_nWeekOrdinal = woLast;
    alarm.m_endDate = CDate::FromJulianDay(1);
    alarm.ResetRecurrence();
    EXPECT_EQ(alarm.m_byWeekdays, 0x08); // Wednesday
    EXPECT_EQ(alarm.m_nRecurType, rtDaily);
    EXPECT_EQ(alarm.m_nInterval, 1);
    EXPECT_EQ(alarm.m_nDayOfMonth, 0);
    EXPECT_EQ(alarm.m_nWeekOrdinal, woFirst);
    EXPECT_EQ(alarm.m_endDate.m_lJulianDay, 2464728);
    EXPECT_EQ(CAlarmInfo::GetNeverDate().m_lJulianDay, 2464728);
}

TEST_F(AlarmRecord, AddAmountIsPureSecondsArithmetic)
{
    CAlarmInfo alarm;
    const CTime start = alarm.m_time;
    alarm.AddAmount(2, tuHours);
    EXPECT_EQ(alarm.m_time - start, 7200);
    alarm.AddAmount(3, tuMinutes);
    EXPECT_EQ(alarm.m_time - start, 7380);
    alarm.AddAmount(5, 3);
    alarm.AddAmount(5, -1);
    EXPECT_EQ(alarm.m_time - start, 7380);

    // Across the spring change in New York a day of 86,400 s moves the clock by an hour.
    alarm.m_time = CTime(1999, 4, 3, 12, 0, 0);
    alarm.AddAmount(1, tuDays);
    EXPECT_EQ(alarm.m_time.GetHour(), 13);
    EXPECT_EQ(alarm.m_time.GetDay(), 4);
}

TEST_F(AlarmRecord, TimerRestartContinuesFromItsElapsedTime)
{
    CAlarmInfo timer("Tea", akTimer);
    clock.Advance(5 * 60 + 3);
    timer.m_baseTime = CTime::GetCurrentTime(); // the once-a-second refresh
    timer.SetOccurred(true);
    timer.MarkStoppedOn(CTime::GetCurrentTime());
    EXPECT_EQ(timer.m_endDate, CDate());

    clock.Advance(3600); // stopped for an hour
    timer.SetOccurred(false);
    const std::int64_t elapsed = timer.m_baseTime - timer.m_time;
    const CTime now = CTime::GetCurrentTime();
    timer.m_baseTime = now;
    timer.m_time = now - elapsed;
    EXPECT_EQ(timer.m_baseTime - timer.m_time, 303);
}

TEST_F(AlarmRecord, CopyEditableFromLeavesStateAndBaseAlone)
{
    CAlarmInfo target("Old", akAlarm);
    target.SetOccurred(true);
    const CTime oldBase = target.m_baseTime;
    const CDate oldEnd = target.m_endDate;

    CAlarmInfo source(CDate::FromJulianDay(2451545), CTime(2000, 1, 1, 7, 0, 0), "New", akRecurring);
    source.m_nRecurType = rtMonthly;
    source.m_nInterval = 3;
    source.m_byWeekdays = 0x41;
    source.m_nDayOfMonth = 15;
    source.m_nWeekOrdinal = woThird;
    source.m_baseTime = CTime(5);
    source.m_strBaseDescription = "Base";
    source.m_endDate = CDate::FromJulianDay(2451600);

    target.CopyEditableFrom(source);
    EXPECT_TRUE(target.IsOccurred());
    EXPECT_EQ(target.m_nKind, akRecurring);
    EXPECT_EQ(target.m_time, source.m_time);
    EXPECT_EQ(target.m_strDescription, "New");
    EXPECT_EQ(target.m_nRecurType, rtMonthly);
    EXPECT_EQ(target.m_nInterval, 3);
    EXPECT_EQ(target.m_byWeekdays, 0x41);
    EXPECT_EQ(target.m_nDayOfMonth, 15);
    EXPECT_EQ(target.m_nWeekOrdinal, woThird);
    EXPECT_EQ(target.m_baseTime, oldBase);
    EXPECT_EQ(target.m_strBaseDescription, "Old");
    EXPECT_EQ(target.m_endDate, oldEnd);
}

TEST_F(AlarmRecord, TimeFromDateSettersAndDates)
{
    CAlarmInfo timer("Run", akTimer);
    const CDate start = CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(3, 27, 1999)));
    const CDate end = CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(4, 5, 1999)));
    timer.SetTimeFromDate(start, CTime(1999, 1, 1, 23, 59, 58));
    timer.SetBaseTimeFromDate(end, CTime(1999, 1, 1, 0, 0, 1));
    EXPECT_EQ(timer.m_time, CTime(1999, 3, 27, 23, 59, 58));
    EXPECT_EQ(timer.m_baseTime, CTime(1999, 4, 5, 0, 0, 1));
    EXPECT_EQ(timer.GetDueDate(), start);
    EXPECT_EQ(timer.GetBaseDate(), end);
}

TEST_F(AlarmRecord, DueTextsAreInTheFormatsGiven)
{
    FakeRegionalSettings regional;
    regional.longDateText = "system long";
    regional.timeText = "system time";
    CAlarmInfo alarm;
    alarm.m_time = CTime(1999, 3, 5, 17, 7, 9);
    // The formats by default are 0: the system forms.
    EXPECT_EQ(alarm.GetDueText(DisplayFormats{}), "system time system long");

    const DisplayFormats longForms{.nDateFormat = 2, .nTimeFormat = 1};
    EXPECT_EQ(alarm.GetDueDateText(longForms), "Friday, March 05, 1999");
    EXPECT_EQ(alarm.GetDueTimeText(longForms), "05:07 PM");
    EXPECT_EQ(alarm.GetDueText(longForms), "05:07 PM Friday, March 05, 1999");
    // Each text takes its own option of the two.
    EXPECT_EQ(alarm.GetDueText({.nDateFormat = 5, .nTimeFormat = 3}), "1707 03/05/99");
    EXPECT_EQ(alarm.GetDueText({.nDateFormat = 3}), "system time Mar. 05, 1999");
}

} // namespace
