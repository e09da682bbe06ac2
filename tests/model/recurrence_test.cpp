// SPDX-License-Identifier: GPL-3.0-or-later
// Recurrence rules: the steps of every rule type, completion against the end
// date, daylight-saving changes, rules that cannot advance, and a property
// check over many generated rules.

#include "model/AlarmInfo.h"
#include "model/Recurrence.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint8_t SU = 0x01, MO = 0x02, TU = 0x04, WE = 0x08, TH = 0x10, FR = 0x20, SA = 0x40;

struct Rule {
    RecurType nType;
    int nInterval;
    std::uint8_t byWeekdays;
    int nDay;
    int nOrdinal;
};

// Local calendar fields; turned into a moment only once the zone is set.
struct Local {
    int y, mo, d, h, mi, s = 0;
    CTime Moment() const { return CTime(y, mo, d, h, mi, s); }
};

CDate DateOf(int y, int mo, int d)
{
    return CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(WORD(mo), WORD(d), WORD(y))));
}

std::tm LocalTm(const CTime& t)
{
    std::tm tm{};
    t.GetLocalTm(tm);
    return tm;
}

std::string Text(const CTime& t)
{
    const std::tm tm = LocalTm(t);
    char sz[64];
    std::strftime(sz, sizeof sz, "%Y-%m-%d %a %H:%M:%S %Z", &tm);
    return sz;
}

CAlarmInfo Recurring(const Rule& rule, const CTime& occurrence, const CDate& endDate = CAlarmInfo::GetNeverDate())
{
    CAlarmInfo alarm(CAlarmInfo::ForLoading{});
    alarm.m_nKind = akRecurring;
    alarm.m_time = alarm.m_baseTime = occurrence;
    alarm.m_strDescription = alarm.m_strBaseDescription = "Series";
    alarm.m_nRecurType = rule.nType;
    alarm.m_nInterval = rule.nInterval;
    alarm.m_byWeekdays = rule.byWeekdays;
    alarm.m_nDayOfMonth = rule.nDay;
    alarm.m_nWeekOrdinal = rule.nOrdinal;
    alarm.m_endDate = endDate;
    return alarm;
}

// Calendar arithmetic on day numbers, apart from the code under test.

int MonthIndex(int y, int mo) { return y * 12 + mo - 1; }

bool DayExists(int d, int mo, int y) { return CDate::IsValidDate(WORD(mo), WORD(d), WORD(y)); }

long DayNumber(const std::tm& tm)
{
    return CDate::MakeJulianDay(WORD(tm.tm_mon + 1), WORD(tm.tm_mday), WORD(tm.tm_year + 1900));
}

// 1 = Sunday .. 7 = Saturday, from the day number.
int SundayWeekday(long lDay) { return CDate::FromJulianDay(std::int32_t(lDay)).GetDayOfWeek() % 7 + 1; }

bool Masked(std::uint8_t byMask, int nSundayWeekday) { return (byMask >> (nSundayWeekday - 1)) & 1; }

int IsoWeekdayOfBit(std::uint8_t byBit) { return byBit == SU ? 7 : std::countr_zero(byBit); }

// ---------------------------------------------------------------------------
// Completion: one occurrence answered at a reference moment.

struct CompletionRow {
    const char* pszName;
    Rule rule;
    Local completed;
    Local expected;
    bool bOccurred = false;
    CDate endDate = CAlarmInfo::GetNeverDate();
    // Answered one minute after the occurrence unless given.
    const Local* pReference = nullptr;
};

void RunCompletion(const CompletionRow& row)
{
    SCOPED_TRACE(row.pszName);
    const CTime completed = row.completed.Moment();
    CAlarmInfo alarm = Recurring(row.rule, completed, row.endDate);
    const CTime reference = row.pReference ? row.pReference->Moment() : completed + 60;
    alarm.CompleteOccurrence(reference);
    const CTime expected = row.expected.Moment();
    EXPECT_EQ(alarm.m_time, expected) << Text(alarm.m_time) << " instead of " << Text(expected);
    EXPECT_EQ(alarm.m_baseTime, alarm.m_time);
    EXPECT_EQ(alarm.m_bOccurred, row.bOccurred);
    EXPECT_EQ(alarm.m_nKind, akRecurring);
}

const Rule kDaily3{rtDaily, 3, 0, 0, 0};
const Rule kWeeklyMWF{rtWeekly, 1, MO | WE | FR, 0, 0};
const Rule kYearlyFeb29{rtYearly, 2, 0, 29, 0};
const Rule kMonthly31{rtMonthly, 1, 0, 31, 0};
const Rule kMonthlyLastFriday{rtMonthly, 1, FR, 0, woLast};

const Local kMon11{1999, 1, 11, 8, 30};

TEST(Recurrence, ExampleStepsAndEndDates)
{
    const CompletionRow rows[] = {
        {"daily every 3 days", kDaily3, {1999, 1, 4, 8, 30}, {1999, 1, 7, 8, 30}},
        {"weekly MWF from Monday", kWeeklyMWF, {1999, 1, 4, 8, 30}, {1999, 1, 6, 8, 30}},
        {"weekly MWF from Friday", kWeeklyMWF, {1999, 1, 8, 8, 30}, {1999, 1, 11, 8, 30}},
        {"every 2 weeks Tue Thu", {rtWeekly, 2, TU | TH, 0, 0}, {1999, 1, 7, 8, 30}, {1999, 1, 19, 8, 30}},
        {"weekly Monday from a Wednesday", {rtWeekly, 1, MO, 0, 0}, {1999, 1, 6, 8, 30}, kMon11},
        {"day 31 skips February", kMonthly31, {1999, 1, 31, 9, 0}, {1999, 3, 31, 9, 0}},
        {"day 31 skips April", kMonthly31, {1999, 3, 31, 9, 0}, {1999, 5, 31, 9, 0}},
        {"day 30 skips February", {rtMonthly, 1, 0, 30, 0}, {1999, 1, 30, 9, 0}, {1999, 3, 30, 9, 0}},
        {"day 15 every 14 months", {rtMonthly, 14, 0, 15, 0}, {1999, 11, 15, 9, 0}, {2001, 1, 15, 9, 0}},
        {"second Tuesday", {rtMonthly, 1, TU, 0, woSecond}, {1999, 2, 9, 9, 0}, {1999, 3, 9, 9, 0}},
        {"last Friday, four in February", kMonthlyLastFriday, {1999, 1, 29, 9, 0}, {1999, 2, 26, 9, 0}},
        {"last Friday, five in April", kMonthlyLastFriday, {1999, 3, 26, 9, 0}, {1999, 4, 30, 9, 0}},
        {"February 29 outside a leap year", kYearlyFeb29, {2000, 2, 29, 7, 0}, {2001, 3, 29, 7, 0}},
        {"February 29 from March 29", kYearlyFeb29, {2001, 3, 29, 7, 0}, {2002, 3, 29, 7, 0}},
        {"February 29 back in a leap year", kYearlyFeb29, {2003, 3, 29, 7, 0}, {2004, 2, 29, 7, 0}},
        {"first Monday of September", {rtYearly, 9, MO, 0, woFirst}, {1999, 9, 6, 7, 0}, {2000, 9, 4, 7, 0}},
        {"end 1999-01-10: steps past it", kWeeklyMWF, {1999, 1, 8, 8, 30}, kMon11, true, DateOf(1999, 1, 10)},
        {"end 1999-01-11: last one, no step", kWeeklyMWF, kMon11, kMon11, true, DateOf(1999, 1, 11)},
    };
    for (const char* pszZone : {"America/New_York", "Europe/Berlin", "UTC"}) {
        ScopedTimeZone tz(pszZone);
        SCOPED_TRACE(pszZone);
        for (const CompletionRow& row : rows)
            RunCompletion(row);
    }
}

TEST(Recurrence, FurtherRuleEdges)
{
    ScopedTimeZone tz("America/New_York");
    const Local kEndMidnight{2036, 2, 4, 0, 0};
    const Local kDayBeforeEnd{2036, 2, 3, 23, 59, 59};
    const Rule kDaily1{rtDaily, 1, 0, 0, 0};
    const CompletionRow rows[] = {
        {"Saturday goes N weeks on, first masked day", {rtWeekly, 3, MO | SA, 0, 0}, {1999, 1, 9, 8, 30},
         {1999, 1, 25, 8, 30}},
        {"Saturday only, every week", {rtWeekly, 1, SA, 0, 0}, {1999, 1, 9, 8, 30}, {1999, 1, 16, 8, 30}},
        {"daily keeps the seconds", {rtDaily, 1, 0, 0, 0}, {1999, 1, 4, 8, 30, 45}, {1999, 1, 5, 8, 30, 45}},
        {"weekly keeps the seconds", kWeeklyMWF, {1999, 1, 4, 8, 30, 45}, {1999, 1, 6, 8, 30, 45}},
        {"monthly drops the seconds", {rtMonthly, 1, 0, 4, 0}, {1999, 1, 4, 8, 30, 45}, {1999, 2, 4, 8, 30}},
        {"day 29 in a non-leap year", {rtMonthly, 1, 0, 29, 0}, {1999, 1, 29, 9, 0}, {1999, 3, 29, 9, 0}},
        {"day 29 in a leap year", {rtMonthly, 1, 0, 29, 0}, {2000, 1, 29, 9, 0}, {2000, 2, 29, 9, 0}},
        {"day 31 across the year end", kMonthly31, {1999, 12, 31, 9, 0}, {2000, 1, 31, 9, 0}},
        {"day 32 carried into April", {rtMonthly, 1, 0, 32, 0}, {1999, 1, 15, 9, 0}, {1999, 4, 1, 9, 0}},
        {"every 12 months", {rtMonthly, 12, 0, 15, 0}, {1999, 5, 15, 9, 0}, {2000, 5, 15, 9, 0}},
        {"every 24 months", {rtMonthly, 24, 0, 15, 0}, {1999, 5, 15, 9, 0}, {2001, 5, 15, 9, 0}},
        {"every 23 months from December", {rtMonthly, 23, 0, 15, 0}, {1999, 12, 15, 9, 0}, {2001, 11, 15, 9, 0}},
        {"last Sunday with Sunday last in the bit order", {rtMonthly, 1, SU, 0, woLast}, {1999, 1, 31, 9, 0},
         {1999, 2, 28, 9, 0}},
        {"fourth Thursday", {rtMonthly, 1, TH, 0, woFourth}, {1999, 10, 28, 9, 0}, {1999, 11, 25, 9, 0}},
        {"yearly entered in another month", {rtYearly, 3, 0, 10, 0}, {1999, 7, 4, 8, 0}, {2000, 3, 10, 8, 0}},
        {"yearly day 31 of April", {rtYearly, 4, 0, 31, 0}, {1999, 5, 31, 8, 0}, {2000, 5, 31, 8, 0}},
        {"yearly last Friday of April", {rtYearly, 4, FR, 0, woLast}, {1998, 4, 24, 8, 0}, {1999, 4, 30, 8, 0}},
        {"never-ending: last occurrence on the never date", kDaily1, {2036, 2, 3, 8, 30}, {2036, 2, 4, 8, 30}},
        {"never-ending: answered on the never date", kDaily1, {2036, 2, 4, 8, 30}, {2036, 2, 4, 8, 30}, true},
        {"never-ending: answered at its midnight", kDaily1, {2036, 2, 3, 8, 30}, {2036, 2, 3, 8, 30}, true,
         CAlarmInfo::GetNeverDate(), &kEndMidnight},
        {"never-ending: answered a second before", kDaily1, {2036, 2, 3, 8, 30}, {2036, 2, 4, 8, 30}, false,
         CAlarmInfo::GetNeverDate(), &kDayBeforeEnd},
        {"never-ending: step past the never date", {rtDaily, 2, 0, 0, 0}, {2036, 2, 3, 8, 30}, {2036, 2, 5, 8, 30},
         true},
    };
    for (const CompletionRow& row : rows)
        RunCompletion(row);
}

TEST(Recurrence, NthWeekdayFindsTheWeekOfTheOrdinal)
{
    // March 1999 begins on a Monday and has five Mondays, Tuesdays and Wednesdays.
    EXPECT_EQ(NthWeekday(MO, woFirst, 3, 1999), 1);
    EXPECT_EQ(NthWeekday(SU, woFirst, 3, 1999), 7);
    EXPECT_EQ(NthWeekday(TU, woSecond, 3, 1999), 9);
    EXPECT_EQ(NthWeekday(WE, woThird, 3, 1999), 17);
    EXPECT_EQ(NthWeekday(TH, woFourth, 3, 1999), 25);
    EXPECT_EQ(NthWeekday(WE, woLast, 3, 1999), 31);
    EXPECT_EQ(NthWeekday(TH, woLast, 3, 1999), 25);
    EXPECT_EQ(NthWeekday(FR, woLast, 4, 1999), 30);
    EXPECT_EQ(NthWeekday(FR, woLast, 2, 1999), 26);
    EXPECT_EQ(NthWeekday(SU, woLast, 2, 2004), 29);
    // Several bits: Monday comes first, Sunday last.
    EXPECT_EQ(NthWeekday(SU | SA, woFirst, 3, 1999), 6);
    EXPECT_EQ(NthWeekday(SU | MO, woFirst, 3, 1999), 1);
    // Nothing to find.
    EXPECT_EQ(NthWeekday(0, woFirst, 3, 1999), 0);
    EXPECT_EQ(NthWeekday(0x80, woFirst, 3, 1999), 0);
    EXPECT_EQ(NthWeekday(MO, 5, 3, 1999), 0);
    EXPECT_EQ(NthWeekday(MO, -1, 3, 1999), 0);
    EXPECT_EQ(NthWeekday(MO, woFirst, 0, 1999), 0);
    EXPECT_EQ(NthWeekday(MO, woFirst, 13, 1999), 0);
}

TEST(Recurrence, SnoozedOccurrenceStepsFromItsScheduledMoment)
{
    ScopedTimeZone tz("Europe/Berlin");
    CAlarmInfo alarm = Recurring(kDaily3, CTime(1999, 1, 4, 8, 30, 0));
    alarm.m_nKind = akRemindAgain;
    alarm.m_time = CTime(1999, 1, 5, 10, 15, 0);
    alarm.m_strDescription = "Snoozed text";
    alarm.CompleteOccurrence(CTime(1999, 1, 5, 10, 15, 5));
    EXPECT_EQ(alarm.m_nKind, akRecurring);
    EXPECT_EQ(alarm.m_strDescription, "Series");
    EXPECT_EQ(alarm.m_time, CTime(1999, 1, 7, 8, 30, 0));
    EXPECT_EQ(alarm.m_baseTime, alarm.m_time);
    EXPECT_FALSE(alarm.m_bOccurred);
}

// ---------------------------------------------------------------------------
// Rules that cannot advance end the series instead of ringing for ever.

TEST(Recurrence, RuleThatCannotAdvanceIsMarkedOccurred)
{
    ScopedTimeZone tz("America/New_York");
    struct Row {
        const char* pszName;
        Rule rule;
        Local completed = {1999, 1, 4, 8, 30};
    };
    const Row rows[] = {
        {"daily interval 0", {rtDaily, 0, 0, 0, 0}},
        {"daily interval -3", {rtDaily, -3, 0, 0, 0}},
        {"daily interval past the 32-bit range", {rtDaily, INT_MAX, 0, 0, 0}},
        {"weekly interval 0", {rtWeekly, 0, MO | FR, 0, 0}},
        {"weekly no weekday", {rtWeekly, 1, 0, 0, 0}},
        {"weekly only the unused bit", {rtWeekly, 1, 0x80, 0, 0}},
        {"weekly interval past the 32-bit range", {rtWeekly, INT_MAX, MO, 0, 0}},
        {"monthly interval 0", {rtMonthly, 0, 0, 15, 0}},
        {"monthly interval -1", {rtMonthly, -1, 0, 15, 0}},
        {"monthly interval past the 32-bit range", {rtMonthly, INT_MAX, 0, 15, 0}},
        {"monthly negative day", {rtMonthly, 1, 0, -4, 0}},
        {"monthly day past the 32-bit range", {rtMonthly, 1, 0, INT_MAX, 0}},
        {"monthly Nth weekday without a weekday", {rtMonthly, 1, 0, 0, woFirst}},
        {"monthly Nth weekday, ordinal 5", {rtMonthly, 1, MO, 0, 5}},
        {"monthly Nth weekday, ordinal -1", {rtMonthly, 1, MO, 0, -1}},
        {"yearly month 0", {rtYearly, 0, 0, 15, 0}},
        {"yearly month 13", {rtYearly, 13, 0, 15, 0}},
        {"yearly Nth weekday without a weekday", {rtYearly, 5, 0, 0, woLast}},
        {"unknown type 4", {RecurType(4), 1, MO, 15, 0}},
        {"unknown type -1", {RecurType(-1), 1, MO, 15, 0}},
        {"monthly, 99 months past 2038", {rtMonthly, 99, 0, 15, 0}, {2036, 1, 15, 9, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        const CTime completed = row.completed.Moment();
        CAlarmInfo alarm = Recurring(row.rule, completed);
        alarm.m_nKind = akRemindAgain;
        alarm.m_time = completed + 600;
        alarm.m_strDescription = "Snoozed text";
        alarm.CompleteOccurrence(completed + 601);
        EXPECT_TRUE(alarm.m_bOccurred);
        EXPECT_EQ(alarm.m_time, completed) << Text(alarm.m_time);
        EXPECT_EQ(alarm.m_baseTime, completed);
        EXPECT_EQ(alarm.m_strDescription, "Series");
        EXPECT_EQ(alarm.m_nKind, akRecurring);
    }
}

TEST(Recurrence, StepPastTheMomentRangeEndsTheSeries)
{
    // Moments are 32-bit: the last one is 2038-01-19 03:14:07 UTC. A step that
    // would pass it ends the series at the occurrence it started from.
    ScopedTimeZone tz("UTC");
    const struct {
        const char* pszName;
        Rule rule;
        Local completed;
    } rows[] = {
        {"daily", {rtDaily, 1, 0, 0, 0}, {2038, 1, 19, 3, 0}},
        {"weekly", {rtWeekly, 1, TU, 0, 0}, {2038, 1, 19, 3, 0}},
        {"monthly", {rtMonthly, 1, 0, 20, 0}, {2037, 12, 20, 3, 0}},
        {"monthly day 32 carried past it", {rtMonthly, 1, 0, 32, 0}, {2037, 11, 15, 3, 0}},
        {"yearly", {rtYearly, 6, 0, 1, 0}, {2037, 6, 1, 3, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        const CTime completed = row.completed.Moment();
        CAlarmInfo alarm = Recurring(row.rule, completed);
        alarm.AdvanceToNextOccurrence();
        EXPECT_TRUE(alarm.m_bOccurred);
        EXPECT_EQ(alarm.m_time, completed);
        EXPECT_EQ(alarm.m_baseTime, completed);
    }
    // The last step that still fits is taken.
    CAlarmInfo alarm = Recurring({rtDaily, 1, 0, 0, 0}, CTime(2038, 1, 18, 3, 0, 0));
    alarm.AdvanceToNextOccurrence();
    EXPECT_FALSE(alarm.m_bOccurred);
    EXPECT_EQ(alarm.m_time, CTime(2038, 1, 19, 3, 0, 0));
}

// ---------------------------------------------------------------------------
// Daylight saving: daily steps are 24 hours of seconds, so the clock moves
// with the change; weekly, monthly and yearly steps keep the clock time.

struct DstRow {
    const char* pszZone;
    const char* pszName;
    Rule rule;
    Local completed;
    Local expected;
};

TEST(Recurrence, DaylightSavingChanges)
{
    const Rule kDaily1{rtDaily, 1, 0, 0, 0};
    const DstRow rows[] = {
        {"America/New_York", "daily, spring", kDaily1, {1999, 4, 3, 8, 30}, {1999, 4, 4, 9, 30}},
        {"America/New_York", "daily, autumn", kDaily1, {1999, 10, 30, 8, 30}, {1999, 10, 31, 7, 30}},
        {"Europe/Berlin", "daily, spring", kDaily1, {1999, 3, 27, 8, 30}, {1999, 3, 28, 9, 30}},
        {"Europe/Berlin", "every 2 days, autumn", {rtDaily, 2, 0, 0, 0}, {1999, 10, 30, 8, 30}, {1999, 11, 1, 7, 30}},
        {"America/New_York", "weekly, spring", {rtWeekly, 1, MO, 0, 0}, {1999, 3, 29, 8, 30}, {1999, 4, 5, 8, 30}},
        {"Europe/Berlin", "weekly, autumn", {rtWeekly, 1, MO | FR, 0, 0}, {1999, 10, 29, 8, 30},
         {1999, 11, 1, 8, 30}},
        {"America/New_York", "monthly onto the change day", {rtMonthly, 1, 0, 4, 0}, {1999, 3, 4, 8, 30},
         {1999, 4, 4, 8, 30}},
        {"Europe/Berlin", "monthly across the change", {rtMonthly, 1, 0, 31, 0}, {1999, 8, 31, 8, 30},
         {1999, 10, 31, 8, 30}},
        {"America/New_York", "yearly first Sunday of April", {rtYearly, 4, SU, 0, woFirst}, {1998, 4, 5, 8, 30},
         {1999, 4, 4, 8, 30}},
        {"Europe/Berlin", "yearly last Sunday of October", {rtYearly, 10, SU, 0, woLast}, {1998, 10, 25, 8, 30},
         {1999, 10, 31, 8, 30}},
        // Near midnight a change between two occurrences must not carry the
        // alarm onto a neighbouring day.
        {"Europe/Berlin", "weekly Saturday 23:30, spring", {rtWeekly, 1, SA, 0, 0}, {1999, 3, 27, 23, 30},
         {1999, 4, 3, 23, 30}},
        {"America/New_York", "weekly Sunday 00:30, autumn", {rtWeekly, 1, SU, 0, 0}, {1999, 10, 31, 0, 30},
         {1999, 11, 7, 0, 30}},
        {"America/New_York", "every 2 weeks Sunday 00:30, autumn", {rtWeekly, 2, SU, 0, 0}, {1999, 10, 24, 0, 30},
         {1999, 11, 7, 0, 30}},
        {"America/New_York", "every 6 weeks Friday 00:00, autumn", {rtWeekly, 6, FR, 0, 0}, {2013, 10, 11, 0, 0},
         {2013, 11, 22, 0, 0}},
        {"America/New_York", "weekly Saturday 23:30, autumn", {rtWeekly, 1, SA, 0, 0}, {2021, 11, 6, 23, 30},
         {2021, 11, 13, 23, 30}},
        {"America/New_York", "Sunday and Monday from Saturday 23:30, spring", {rtWeekly, 1, SU | MO, 0, 0},
         {2021, 3, 13, 23, 30}, {2021, 3, 14, 23, 30}},
        {"America/New_York", "Monday after the spring Sunday", {rtWeekly, 1, SU | MO, 0, 0}, {2021, 3, 14, 23, 30},
         {2021, 3, 15, 23, 30}},
    };
    for (const DstRow& row : rows) {
        ScopedTimeZone tz(row.pszZone);
        SCOPED_TRACE(std::string(row.pszZone) + ": " + row.pszName);
        const CTime completed = row.completed.Moment();
        CAlarmInfo alarm = Recurring(row.rule, completed);
        alarm.AdvanceToNextOccurrence();
        const CTime expected = row.expected.Moment();
        EXPECT_EQ(alarm.m_time, expected) << Text(alarm.m_time) << " instead of " << Text(expected);
        EXPECT_FALSE(alarm.m_bOccurred);
        if (row.rule.nType == rtDaily) {
            EXPECT_EQ((alarm.m_time - completed) % 86400, 0);
        }
    }
}

// The days after lStart up to lLast on which a weekly rule must ring, by a
// plain walk over the calendar: every masked weekday of every Nth week,
// counted from the week of lStart (weeks run Sunday to Saturday).
std::vector<long> WeeklyWalk(std::uint8_t byMask, int nInterval, long lStart, long lLast)
{
    const long lStartSunday = lStart - (SundayWeekday(lStart) - 1);
    std::vector<long> days;
    for (long lDay = lStart + 1; lDay <= lLast; ++lDay)
        if (((lDay - lStartSunday) / 7) % nInterval == 0 && Masked(byMask, SundayWeekday(lDay)))
            days.push_back(lDay);
    return days;
}

// Steps alarm once for each expected day; describes the first step that is
// not strictly later, not on its day or not at h:mi:00. Empty when none.
std::string FirstWeeklyFault(CAlarmInfo& alarm, const std::vector<long>& expected, int h, int mi)
{
    for (const long lDay : expected) {
        const CTime prev = alarm.m_time;
        alarm.AdvanceToNextOccurrence();
        const std::tm tm = LocalTm(alarm.m_time);
        const char* pszFault = nullptr;
        if (alarm.m_bOccurred || alarm.m_time <= prev)
            pszFault = "not strictly later";
        else if (DayNumber(tm) != lDay)
            pszFault = "wrong day";
        else if (tm.tm_hour != h || tm.tm_min != mi || tm.tm_sec != 0)
            pszFault = "clock time moved";
        if (pszFault) {
            const CDate want = CDate::FromJulianDay(std::int32_t(lDay));
            return std::string(pszFault) + ": " + Text(prev) + " -> " + Text(alarm.m_time) + ", expected " +
                   std::to_string(want.GetYear()) + "-" + std::to_string(want.GetMonth()) + "-" +
                   std::to_string(want.GetDay());
        }
    }
    return {};
}

// Through both changes of four years, near midnight and by day: each masked
// weekday of each Nth week rings once, on that weekday, at the same clock time.
TEST(Recurrence, WeeklyRulesRingOnEveryMaskedDayAcrossDaylightSaving)
{
    const std::uint8_t masks[] = {FR, SU | SA, MO | TU | WE | TH | FR | SA | SU};
    const int intervals[] = {1, 2, 6};
    const struct {
        int h, mi;
    } clockTimes[] = {{0, 0}, {0, 30}, {8, 30}, {23, 0}, {23, 30}};
    const long lFirstDay = CDate::MakeJulianDay(1, 1, 2019), lLastDay = CDate::MakeJulianDay(12, 31, 2022);
    for (const char* pszZone : {"America/New_York", "Europe/Berlin"}) {
        ScopedTimeZone tz(pszZone);
        for (const std::uint8_t byMask : masks) {
            long lStart = lFirstDay;
            while (!Masked(byMask, SundayWeekday(lStart)))
                ++lStart;
            const CDate start = CDate::FromJulianDay(std::int32_t(lStart));
            for (const int nInterval : intervals) {
                const std::vector<long> expected = WeeklyWalk(byMask, nInterval, lStart, lLastDay);
                for (const auto& at : clockTimes) {
                    const CTime first(start.GetYear(), start.GetMonth(), start.GetDay(), at.h, at.mi, 0);
                    CAlarmInfo alarm = Recurring({rtWeekly, nInterval, byMask, 0, 0}, first);
                    EXPECT_EQ(FirstWeeklyFault(alarm, expected, at.h, at.mi), "")
                        << pszZone << ", weekdays " << int(byMask) << ", every " << nInterval << " weeks at " << at.h
                        << ":" << at.mi;
                }
            }
        }
    }
}

TEST(Recurrence, StepOntoAMissingOrRepeatedLocalTimeTakesWhatMktimeGives)
{
    const DstRow rows[] = {
        {"America/New_York", "02:30 on the spring day", {rtMonthly, 1, 0, 4, 0}, {1999, 3, 4, 2, 30},
         {1999, 4, 4, 2, 30}},
        {"Europe/Berlin", "02:30 on the spring day", {rtMonthly, 1, SU, 0, woLast}, {1999, 2, 28, 2, 30},
         {1999, 3, 28, 2, 30}},
        {"America/New_York", "weekly 02:30 onto the spring day", {rtWeekly, 1, SU, 0, 0}, {1999, 3, 28, 2, 30},
         {1999, 4, 4, 2, 30}},
        {"Europe/Berlin", "weekly 02:30 onto the autumn day", {rtWeekly, 2, SU, 0, 0}, {1999, 10, 17, 2, 30},
         {1999, 10, 31, 2, 30}},
        {"America/New_York", "01:30 on the autumn day", {rtMonthly, 1, 0, 31, 0}, {1999, 8, 31, 1, 30},
         {1999, 10, 31, 1, 30}},
        {"Europe/Berlin", "02:30 on the autumn day", {rtYearly, 10, SU, 0, woLast}, {1998, 10, 25, 2, 30},
         {1999, 10, 31, 2, 30}},
    };
    for (const DstRow& row : rows) {
        ScopedTimeZone tz(row.pszZone);
        SCOPED_TRACE(std::string(row.pszZone) + ": " + row.pszName);
        CAlarmInfo alarm = Recurring(row.rule, row.completed.Moment());
        alarm.AdvanceToNextOccurrence();
        EXPECT_EQ(alarm.m_time, row.expected.Moment()) << Text(alarm.m_time);
        const std::tm tm = LocalTm(alarm.m_time);
        EXPECT_EQ(tm.tm_mday, row.expected.d);
        EXPECT_EQ(tm.tm_min, row.expected.mi);
        EXPECT_LE(std::abs(tm.tm_hour - row.expected.h), 1);
        EXPECT_FALSE(alarm.m_bOccurred);
    }
}

// ---------------------------------------------------------------------------
// Properties over many generated valid rules.

// Whether a failed step was one whose result would pass the 32-bit range.
bool StepWouldLeaveRange(const Rule& rule, const CTime& prev)
{
    const std::tm p = LocalTm(prev);
    const std::int64_t t = prev.GetTime();
    switch (rule.nType) {
    case rtDaily: return t + rule.nInterval * 86400LL > INT32_MAX;
    case rtWeekly: return t + (7LL * rule.nInterval + 6) * 86400 > INT32_MAX;
    case rtMonthly: return MonthIndex(p.tm_year + 1900, p.tm_mon + 1) + rule.nInterval >= MonthIndex(2038, 1);
    default: return p.tm_year + 1900 + 1 >= 2038;
    }
}

// Describes the first property that the step prev -> next breaks; empty when none.
std::string CheckStep(const Rule& rule, const CTime& prev, const CTime& next)
{
    if (next <= prev)
        return "not later";
    const std::tm p = LocalTm(prev), n = LocalTm(next);
    const int py = p.tm_year + 1900, pm = p.tm_mon + 1;
    const int ny = n.tm_year + 1900, nm = n.tm_mon + 1, nd = n.tm_mday;
    if (rule.nType == rtDaily)
        return next - prev == rule.nInterval * 86400LL ? "" : "not N days of seconds";
    if (rule.nType == rtWeekly) {
        const long lPrev = DayNumber(p), lNext = DayNumber(n);
        if (next != CTime(ny, nm, nd, p.tm_hour, p.tm_min, p.tm_sec))
            return "clock time not kept";
        const int wPrev = SundayWeekday(lPrev), wNext = SundayWeekday(lNext);
        if (!Masked(rule.byWeekdays, wNext))
            return "unmasked weekday";
        const long lPrevSunday = lPrev - (wPrev - 1), lNextSunday = lNext - (wNext - 1);
        bool bLaterThisWeek = false;
        for (int w = wPrev + 1; w <= 7; ++w)
            bLaterThisWeek |= Masked(rule.byWeekdays, w);
        if (bLaterThisWeek) {
            if (lNextSunday != lPrevSunday)
                return "left the week with a masked day still ahead";
            for (int w = wPrev + 1; w < wNext; ++w)
                if (Masked(rule.byWeekdays, w))
                    return "skipped a masked day of the week";
            return "";
        }
        if (lNextSunday != lPrevSunday + 7L * rule.nInterval)
            return "wrong week";
        for (int w = 1; w < wNext; ++w)
            if (Masked(rule.byWeekdays, w))
                return "not the first masked day of the week";
        return "";
    }
    // Monthly and yearly: at the clock time of the completed occurrence, second 0.
    if (next != CTime(ny, nm, nd, p.tm_hour, p.tm_min, 0))
        return "clock time not kept";
    const int nMonths = MonthIndex(ny, nm) - MonthIndex(py, pm);
    if (rule.nDay != 0) {
        if (nd != rule.nDay)
            return "wrong day";
        if (rule.nType == rtMonthly) {
            const int nTarget = MonthIndex(py, pm) + rule.nInterval;
            const bool bMissing = !DayExists(rule.nDay, nTarget % 12 + 1, nTarget / 12);
            return nMonths == rule.nInterval + (bMissing ? 1 : 0) ? "" : "wrong month";
        }
        const bool bMissing = !DayExists(rule.nDay, rule.nInterval, py + 1);
        return ny == py + 1 && nm == rule.nInterval + (bMissing ? 1 : 0) ? "" : "wrong month";
    }
    if (CDate::FromJulianDay(std::int32_t(DayNumber(n))).GetDayOfWeek() != IsoWeekdayOfBit(rule.byWeekdays))
        return "wrong weekday";
    if (rule.nOrdinal == woLast) {
        if (nd < 22 || DayExists(nd + 7, nm, ny))
            return "not the last such weekday";
    } else if ((nd - 1) / 7 != rule.nOrdinal) {
        return "wrong week of the month";
    }
    if (rule.nType == rtMonthly)
        return nMonths == rule.nInterval ? "" : "wrong month";
    return ny == py + 1 && nm == rule.nInterval ? "" : "wrong month";
}

Rule RandomRule(std::mt19937& rng)
{
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Rule rule{RecurType(pick(int(rtDaily), int(rtYearly))), pick(1, 99), 0, 0, woFirst};
    if (rule.nType == rtWeekly) {
        rule.byWeekdays = std::uint8_t(pick(1, 0x7F));
    } else if (rule.nType != rtDaily) {
        if (rule.nType == rtYearly)
            rule.nInterval = pick(1, 12);
        rule.nDay = pick(0, 2) == 0 ? 0 : pick(1, 31);
        rule.byWeekdays = std::uint8_t(1u << pick(0, 6));
        rule.nOrdinal = pick(woFirst, woLast);
    }
    return rule;
}

TEST(Recurrence, GeneratedRulesKeepTheirProperties)
{
    std::mt19937 rng(20260101);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (const char* pszZone : {"UTC", "America/New_York", "Europe/Berlin"}) {
        ScopedTimeZone tz(pszZone);
        std::vector<std::string> failures;
        int nSteps = 0;
        for (int i = 0; i < 1500 && failures.size() < 5; ++i) {
            const Rule rule = RandomRule(rng);
            const int y = pick(1971, 2034), mo = pick(1, 12);
            const int d = pick(1, CDate::DaysInMonth(DateOf(y, mo, 1)));
            const CTime start(y, mo, d, pick(0, 23), pick(0, 59), pick(0, 59));
            CAlarmInfo alarm = Recurring(rule, start);
            for (int step = 0; step < 20; ++step) {
                const CTime prev = alarm.m_time;
                alarm.AdvanceToNextOccurrence();
                std::string strFault;
                if (alarm.m_bOccurred)
                    strFault = StepWouldLeaveRange(rule, prev) ? "" : "could not advance";
                else
                    strFault = CheckStep(rule, prev, alarm.m_time);
                if (!strFault.empty()) {
                    std::ostringstream os;
                    os << strFault << ": type " << int(rule.nType) << " interval " << rule.nInterval << " weekdays "
                       << int(rule.byWeekdays) << " day " << rule.nDay << " ordinal " << rule.nOrdinal << ", "
                       << Text(prev) << " -> " << Text(alarm.m_time);
                    failures.push_back(os.str());
                    break;
                }
                if (alarm.m_bOccurred)
                    break;
                ++nSteps;
            }
        }
        EXPECT_TRUE(failures.empty()) << pszZone << ":\n" << [&] {
            std::string s;
            for (const std::string& f : failures)
                s += f + "\n";
            return s;
        }();
        // Most sequences run their twenty steps inside the 32-bit range.
        EXPECT_GT(nSteps, 1500 * 10);
    }
}

} // namespace

TEST(Recurrence, AMissedSeriesIsAnsweredOnceAndGoesOnAfterTheReference)
{
    ScopedTimeZone tz("Europe/Berlin");
    // Weekly on Monday, Wednesday and Friday, last answered ten weeks ago.
    const CTime monday(2026, 3, 2, 7, 30, 0);
    CAlarmInfo alarm = Recurring(kWeeklyMWF, monday);
    const CTime now(2026, 5, 13, 9, 0, 0); // a Wednesday, after its 07:30
    EXPECT_EQ(MissedOccurrences(alarm, now), 32);
    alarm.CompleteOccurrence(now);
    EXPECT_EQ(alarm.m_time, CTime(2026, 5, 15, 7, 30, 0)) << Text(alarm.m_time);
    EXPECT_FALSE(alarm.m_bOccurred);
    EXPECT_EQ(MissedOccurrences(alarm, now), 0);

    // A series that ends among the missed occurrences ends.
    CAlarmInfo ending = Recurring(kWeeklyMWF, monday, LocalDateOf(CTime(2026, 3, 20, 0, 0, 0)));
    EXPECT_EQ(MissedOccurrences(ending, now), 9);
    ending.CompleteOccurrence(now);
    EXPECT_TRUE(ending.m_bOccurred);

    // A one-time alarm: one miss once due.
    CAlarmInfo once = Recurring(kWeeklyMWF, monday);
    once.m_nKind = akAlarm;
    EXPECT_EQ(MissedOccurrences(once, now), 1);
    EXPECT_EQ(MissedOccurrences(once, monday - 1), 0);
}

// ---------------------------------------------------------------------------
// The first occurrence of a series from the moment the user entered.

struct FirstRow {
    const char* pszZone;
    const char* pszName;
    Rule rule;
    Local entered;
    std::optional<Local> expected; // none: no occurrence on or before the end date
    CDate endDate = CAlarmInfo::GetNeverDate();
    // FirstOccurrenceAfter with this moment; FirstOccurrenceAtOrAfter when none.
    std::optional<Local> after = std::nullopt;
};

TEST(Recurrence, FirstOccurrenceFollowsTheRule)
{
    const Rule kMonday{rtWeekly, 1, MO, 0, 0};
    const Rule kDay14{rtMonthly, 1, 0, 14, 0};
    const Rule kMarch14{rtYearly, 3, 0, 14, 0};
    const FirstRow rows[] = {
        {"UTC", "daily: the entered moment", kDaily3, {1999, 1, 9, 8, 30}, Local{1999, 1, 9, 8, 30}},
        {"UTC", "weekly on a masked day", kWeeklyMWF, {1999, 1, 6, 8, 30}, Local{1999, 1, 6, 8, 30}},
        {"UTC", "weekly from Saturday to Monday", kWeeklyMWF, {1999, 1, 9, 8, 30}, Local{1999, 1, 11, 8, 30}},
        {"UTC", "weekly later in the same week", kMonday, {1999, 1, 3, 8, 30}, Local{1999, 1, 4, 8, 30}},
        {"UTC", "every 2 weeks counts from the entered week", {rtWeekly, 2, TU | TH, 0, 0}, {1999, 1, 8, 8, 30},
         Local{1999, 1, 19, 8, 30}},
        {"UTC", "weekly across a month end", kMonday, {1999, 1, 30, 8, 30}, Local{1999, 2, 1, 8, 30}},
        {"UTC", "weekly across a year end", kMonday, {1998, 12, 31, 8, 30}, Local{1999, 1, 4, 8, 30}},
        {"UTC", "monthly day later this month", kDay14, {1999, 3, 10, 9, 0}, Local{1999, 3, 14, 9, 0}},
        {"UTC", "monthly day on the entered day", kDay14, {1999, 3, 14, 9, 0}, Local{1999, 3, 14, 9, 0}},
        {"UTC", "monthly day passed this month", kDay14, {1999, 3, 20, 9, 0}, Local{1999, 4, 14, 9, 0}},
        {"UTC", "every 3 months counts from the entered month", {rtMonthly, 3, 0, 14, 0}, {1999, 3, 20, 9, 0},
         Local{1999, 6, 14, 9, 0}},
        {"UTC", "day 31 in a 30-day month goes to the next 31st", kMonthly31, {1999, 4, 10, 9, 0},
         Local{1999, 5, 31, 9, 0}},
        {"UTC", "last Friday later this month", kMonthlyLastFriday, {1999, 4, 2, 9, 0}, Local{1999, 4, 30, 9, 0}},
        {"UTC", "last Friday on the entered day", kMonthlyLastFriday, {1999, 12, 31, 9, 0},
         Local{1999, 12, 31, 9, 0}},
        {"UTC", "second Tuesday across a year end", {rtMonthly, 1, TU, 0, woSecond}, {1999, 12, 20, 9, 0},
         Local{2000, 1, 11, 9, 0}},
        {"UTC", "yearly later this year", kMarch14, {2027, 1, 2, 7, 0}, Local{2027, 3, 14, 7, 0}},
        {"UTC", "yearly passed this year", kMarch14, {2027, 3, 20, 7, 0}, Local{2028, 3, 14, 7, 0}},
        {"UTC", "yearly first Monday of September, passed", {rtYearly, 9, MO, 0, woFirst}, {1999, 9, 7, 7, 0},
         Local{2000, 9, 4, 7, 0}},
        {"UTC", "yearly February 29 outside a leap year", kYearlyFeb29, {2001, 1, 10, 7, 0},
         Local{2001, 3, 29, 7, 0}},
        {"UTC", "end date before the first occurrence", kMonday, {1999, 1, 9, 8, 30}, std::nullopt,
         DateOf(1999, 1, 10)},
        {"UTC", "end date on the first occurrence", kMonday, {1999, 1, 9, 8, 30}, Local{1999, 1, 11, 8, 30},
         DateOf(1999, 1, 11)},
        {"UTC", "yearly, end date this year", kMarch14, {2027, 3, 20, 7, 0}, std::nullopt, DateOf(2027, 12, 31)},
        {"UTC", "weekly without a day", {rtWeekly, 1, 0, 0, 0}, {1999, 1, 9, 8, 30}, std::nullopt},
        {"America/New_York", "weekly onto the spring change keeps 08:30", {rtWeekly, 1, SU, 0, 0},
         {1999, 4, 3, 8, 30}, Local{1999, 4, 4, 8, 30}},
        {"America/New_York", "weekly across the autumn change", {rtWeekly, 1, MO, 0, 0}, {1999, 10, 30, 8, 30},
         Local{1999, 11, 1, 8, 30}},
        {"Europe/Berlin", "monthly onto the spring change", {rtMonthly, 1, 0, 28, 0}, {1999, 3, 27, 8, 30},
         Local{1999, 3, 28, 8, 30}},
        {"Europe/Berlin", "yearly last Sunday of October", {rtYearly, 10, SU, 0, woLast}, {1999, 7, 1, 8, 30},
         Local{1999, 10, 31, 8, 30}},
        // The series from the entered moment, its first occurrence after a later moment.
        {"UTC", "after: weekly, next masked day after now", kWeeklyMWF, {1999, 1, 4, 8, 30},
         Local{1999, 1, 11, 8, 30}, CAlarmInfo::GetNeverDate(), Local{1999, 1, 9, 12, 0}},
        {"UTC", "after: every 2 weeks keeps the entered week's phase", {rtWeekly, 2, MO, 0, 0},
         {1999, 1, 4, 8, 30}, Local{1999, 1, 18, 8, 30}, CAlarmInfo::GetNeverDate(), Local{1999, 1, 5, 8, 0}},
        {"UTC", "after: last Friday earlier today", kMonthlyLastFriday, {1999, 1, 29, 8, 0},
         Local{1999, 2, 26, 8, 0}, CAlarmInfo::GetNeverDate(), Local{1999, 1, 29, 10, 0}},
        {"UTC", "after: an occurrence at that very moment has passed", kDaily3, {1999, 1, 4, 8, 30},
         Local{1999, 1, 7, 8, 30}, CAlarmInfo::GetNeverDate(), Local{1999, 1, 4, 8, 30}},
        {"UTC", "after: an earlier moment changes nothing", kMonday, {1999, 1, 9, 8, 30},
         Local{1999, 1, 11, 8, 30}, CAlarmInfo::GetNeverDate(), Local{1999, 1, 1, 0, 0}},
        {"UTC", "after: none left before the end date", kMonday, {1999, 1, 4, 8, 30}, std::nullopt,
         DateOf(1999, 1, 10), Local{1999, 1, 5, 8, 0}},
    };
    for (const FirstRow& row : rows) {
        ScopedTimeZone tz(row.pszZone);
        SCOPED_TRACE(std::string(row.pszZone) + ": " + row.pszName);
        CAlarmInfo alarm = Recurring(row.rule, CTime(), row.endDate);
        const CTime entered = row.entered.Moment();
        CTime first(7);
        const bool bFound = row.after ? FirstOccurrenceAfter(alarm, entered, row.after->Moment(), first)
                                      : FirstOccurrenceAtOrAfter(alarm, entered, first);
        ASSERT_EQ(bFound, row.expected.has_value()) << Text(first);
        if (row.expected) {
            const CTime expected = row.expected->Moment();
            EXPECT_EQ(first, expected) << Text(first) << " instead of " << Text(expected);
        } else {
            EXPECT_EQ(first, CTime(7)) << "left as it was";
        }
    }
}
