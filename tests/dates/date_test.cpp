// SPDX-License-Identifier: GPL-3.0-or-later
#include "dates/Date.h"
#include "dates/Time.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace {

TEST(DateValue, JulianDayNumbersOfKnownDates)
{
    struct Case {
        WORD m, d, y;
        long jdn;
    };
    const Case cases[] = {
        {1, 1, 2000, 2451545},  {1, 1, 1971, 2440953}, {12, 31, 2035, 2464693},
        {2, 4, 2036, 2464728},  {2, 29, 1900, 0},      {4, 31, 1999, 0},
        {0, 1, 1999, 0},        {13, 1, 1999, 0},      {1, 0, 1999, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDate::MakeJulianDay(c.m, c.d, c.y), c.jdn) << c.m << "/" << c.d << "/" << c.y;
    EXPECT_NE(CDate::MakeJulianDay(2, 29, 2000), 0);
    EXPECT_EQ(CDate::FromJulianDay(2451545).GetDayOfWeek(), 6); // Saturday
}

TEST(DateValue, ConversionRoundTripsEveryDateOfYears100To9999)
{
    long nExpected = CDate::MakeJulianDay(1, 1, 100);
    for (WORD y = 100; y <= 9999; ++y) {
        for (WORD m = 1; m <= 12; ++m) {
            const WORD nDays = (m == 2 && CDate::IsLeapYear(y)) ? 29 : WORD(g_nDaysPerMonth[m]);
            for (WORD d = 1; d <= nDays; ++d) {
                const long jdn = CDate::MakeJulianDay(m, d, y);
                ASSERT_EQ(jdn, nExpected) << m << "/" << d << "/" << y;
                WORD m2, d2, y2;
                CDate::FromJulianDay(std::int32_t(jdn)).GetMDY(m2, d2, y2);
                ASSERT_EQ(m2, m);
                ASSERT_EQ(d2, d);
                ASSERT_EQ(y2, y);
                ++nExpected;
            }
        }
    }
}

TEST(DateValue, TwoDigitYearsMapToTheNearestCentury)
{
    ScopedTimeZone tz("UTC");
    FixedClock clock;
    struct Case {
        int nTodayYear;
        WORD wTwoDigits, wFull;
    };
    const Case cases[] = {{1998, 47, 2047}, {1998, 48, 1948}, {2024, 74, 2074}, {2024, 75, 1975},
                          {2024, 0, 2000},  {2024, 99, 1999}, {2037, 87, 2087}, {2037, 88, 1988}};
    for (const Case& c : cases) {
        clock.Set(CTime(c.nTodayYear, 6, 10, 12, 0, 0));
        EXPECT_EQ(CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(3, 5, c.wTwoDigits))).GetYear(), c.wFull)
            << "today " << c.nTodayYear << ", year " << c.wTwoDigits;
    }
}

TEST(DateValue, CalendarQuestions)
{
    EXPECT_EQ(CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(3, 1, 1999))).GetDayOfYear(), 60);
    EXPECT_EQ(CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(12, 31, 2000))).GetDayOfYear(), 366);
    EXPECT_EQ(CDate::DaysInMonth(CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(2, 10, 2000)))), 29);
    EXPECT_EQ(CDate::DaysInMonth(CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(2, 10, 1900)))), 28);
    EXPECT_EQ(CDate::DaysInMonth(CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(12, 1, 1999)))), 31);
    EXPECT_EQ(CDate::DaysInYear(2000), 366);
    EXPECT_EQ(CDate::DaysInYear(2100), 365);
    EXPECT_EQ(CDate::GetMonthName(6), "June");
    EXPECT_EQ(CDate::GetMonthName(0), "");
    EXPECT_EQ(CDate::GetMonthName(13), "");

    CDate date = CDate::FromJulianDay(2451545);
    date.m_nTextKind = 3;
    const CDate result = (date -= 1);
    EXPECT_EQ(date.m_lJulianDay, 2451544);
    EXPECT_EQ(result.m_lJulianDay, 2451544);
    EXPECT_EQ(result.m_nTextKind, 0);
    const CDate copy(date);
    EXPECT_EQ(copy.m_nTextKind, 0);
}

TEST(DateValue, MonthFromName)
{
    struct Case {
        const char* word;
        int month;
    };
    const Case cases[] = {{"jun", 6},  {"JUNE", 6}, {"Ju", 0},  {"Juni", 0}, {"ma", 0}, {"mar", 3},
                          {"Mayo", 0}, {"", 0},     {"dec", 12}, {"janUARY", 1}, {"xyz", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CDate::MonthFromName(c.word), c.month) << c.word;
    EXPECT_EQ(CDate::MonthFromName(nullptr), 0);
}

TEST(DateValue, TodayComesFromTheClock)
{
    ScopedTimeZone tz("America/New_York");
    FixedClock clock(CTime(1999, 6, 10, 23, 30, 0).GetTime());
    EXPECT_EQ(CDate().m_lJulianDay, CDate::MakeJulianDay(6, 10, 1999));
    clock.Advance(3600);
    EXPECT_EQ(CDate().m_lJulianDay, CDate::MakeJulianDay(6, 11, 1999));
}

TEST(DateValue, TodayAndTwoDigitYearsPastTheMomentRange)
{
    // Moments are 32-bit and end on 2038-01-19; the current date does not.
    ScopedTimeZone tz("America/New_York");
    FixedClock clock;
    struct Case {
        std::time_t now; // UTC
        WORD m, d, y;
        WORD wYear89; // the year 89 stands for
    };
    const Case cases[] = {
        {2147483647 + 1LL, 1, 18, 2038, 1989}, // 22:14:08 on the 18th in New York
        {2147483647 + 3 * 3600LL, 1, 19, 2038, 1989},
        {2222222222LL, 6, 1, 2040, 2089}, // 23:57:02 on the 1st in New York
    };
    for (const Case& c : cases) {
        clock.Set(c.now);
        const long lToday = CDate::MakeJulianDay(c.m, c.d, c.y);
        EXPECT_EQ(CDate().m_lJulianDay, lToday) << c.now;
        CDate typed = CDate::FromJulianDay(0);
        EXPECT_EQ(typed.ParseText("today", 0), lToday);
        EXPECT_EQ(typed.ParseText("3/15/35", 0), CDate::MakeJulianDay(3, 15, 2035));
        EXPECT_EQ(CDate::WidenTwoDigitYear(89), c.wYear89);
    }
}

TEST(DateValue, DateBeginsAfterComparesLocalMidnight)
{
    ScopedTimeZone tz("Europe/Berlin");
    const CDate date = CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(3, 28, 1999)));
    const CTime midnight(1999, 3, 28, 0, 0, 0);
    EXPECT_TRUE(DateBeginsAfter(date, midnight - 1));
    EXPECT_FALSE(DateBeginsAfter(date, midnight));
    EXPECT_FALSE(DateBeginsAfter(date, midnight + 1));
}

} // namespace
