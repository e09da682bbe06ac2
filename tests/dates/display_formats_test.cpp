// SPDX-License-Identifier: GPL-3.0-or-later
#include "dates/DisplayFormats.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace {

class DisplayFormatsTest : public ::testing::Test {
protected:
    ScopedTimeZone zone{"America/New_York"};
    FakeRegionalSettings regional;
    const CTime evening{1999, 3, 5, 17, 7, 9};
    const CTime halfPastMidnight{1999, 3, 5, 0, 30, 0};
};

TEST_F(DisplayFormatsTest, DateInEveryFormatNumber)
{
    struct Case {
        int nFormat;
        CTime time;
        const char* pszText;
    };
    const Case cases[] = {
        {2, evening, "Friday, March 05, 1999"},
        {3, evening, "Mar. 05, 1999"},
        {3, CTime(1999, 5, 5, 12, 0, 0), "May. 05, 1999"},
        {4, evening, "03/05/1999"},
        {4, CTime(1971, 2, 28, 12, 0, 0), "02/28/1971"},
        {5, evening, "03/05/99"},
        {5, CTime(2005, 1, 2, 12, 0, 0), "01/02/05"},
        {6, evening, "03/05/99"},  // outside the table: "%x" in the C locale
        {-1, evening, "03/05/99"},
        {100, evening, "03/05/99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateForDisplay(c.time, {.nDateFormat = c.nFormat}), c.pszText) << "DateFormat " << c.nFormat;
}

TEST_F(DisplayFormatsTest, SystemDateFormsComeFromTheRegionalSettingsWithTheLocalDate)
{
    regional.longDateText = "long text";
    regional.shortDateText = "short text";
    // 23:30 in New York is already the next day in UTC; the local date counts.
    const CTime lateEvening(1999, 3, 5, 23, 30, 0);
    EXPECT_EQ(FormatDateForDisplay(lateEvening, {.nDateFormat = 0}), "long text");
    EXPECT_EQ(regional.lastTm.tm_year + 1900, 1999);
    EXPECT_EQ(regional.lastTm.tm_mon + 1, 3);
    EXPECT_EQ(regional.lastTm.tm_mday, 5);
    EXPECT_EQ(FormatDateForDisplay(lateEvening, {.nDateFormat = 1}), "short text");
}

TEST_F(DisplayFormatsTest, TimeInEveryFormatNumber)
{
    struct Case {
        int nFormat;
        bool bForEdit, bWithSeconds;
        CTime time;
        const char* pszText;
    };
    const Case cases[] = {
        {1, false, false, evening, "05:07 PM"},
        {1, false, true, evening, "05:07.09 PM"},
        {1, true, false, evening, "05:07 PM"},
        {1, false, false, halfPastMidnight, "12:30 AM"},
        {2, false, false, evening, "17:07"},
        {2, false, true, evening, "17:07.09"},
        {2, true, true, halfPastMidnight, "00:30.00"},
        {3, false, false, evening, "1707"},
        {3, false, true, evening, "1707.09"},
        {3, true, false, evening, "17:07"},  // a time edit always gets a colon
        {3, true, true, evening, "17:07.09"},
        {3, false, false, halfPastMidnight, "0030"},
        {4, false, false, evening, "17:07:09"},  // outside the table: "%X"
        {4, true, true, evening, "17:07:09"},
        {-1, false, false, evening, "17:07:09"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTimeForDisplay(c.time, {.nTimeFormat = c.nFormat}, c.bForEdit, c.bWithSeconds), c.pszText)
            << "TimeFormat " << c.nFormat << " edit " << c.bForEdit << " seconds " << c.bWithSeconds;
}

TEST_F(DisplayFormatsTest, SystemTimeWithSecondsPutsAPeriodForTheLastSeparator)
{
    struct Case {
        const char* pszSeparator;
        const char* pszWithSeconds;
        const char* pszText;
    };
    const Case cases[] = {
        {":", "5:07:09 PM", "5:07.09 PM"},
        {":", "17時07分09秒", "17時07分09秒"},  // no separator in the text: unchanged
        {"h", "17h07h09", "17h07.09"},
        {"", "17:07:09", "17:07:09"},
        {"::", "17:07:09", "17:07.09"},  // only the first character counts
    };
    regional.timeText = "5:07 PM";
    for (const Case& c : cases) {
        regional.timeSeparator = c.pszSeparator;
        regional.timeWithSecondsText = c.pszWithSeconds;
        EXPECT_EQ(FormatTimeForDisplay(evening, {.nTimeFormat = 0}, false, true), c.pszText) << c.pszWithSeconds;
        EXPECT_EQ(regional.lastTm.tm_hour, 17);
        EXPECT_EQ(regional.lastTm.tm_sec, 9);
        EXPECT_EQ(FormatTimeForDisplay(evening, {.nTimeFormat = 0}, true, false), "5:07 PM");
    }
}

TEST(DisplayFormatsWithoutRegionalSettings, BuiltInFormsAreTheCForms)
{
    ScopedTimeZone zone("UTC");
    const CTime t(1999, 3, 5, 17, 7, 9);
    EXPECT_EQ(FormatDateForDisplay(t, {.nDateFormat = 0}), "Friday, March 05, 1999");
    EXPECT_EQ(FormatDateForDisplay(t, {.nDateFormat = 1}), "03/05/99");
    EXPECT_EQ(FormatTimeForDisplay(t, {.nTimeFormat = 0}, false, false), "17:07");
    EXPECT_EQ(FormatTimeForDisplay(t, {.nTimeFormat = 0}, false, true), "17:07.09");
}

TEST(Duration, DaysHoursMinutesSeconds)
{
    struct Case {
        long lSeconds;
        const char* pszText;
    };
    const Case cases[] = {
        {90061, "1 day, 1 hour, 1 minute, 1 second"},
        {0, "0 days, 0 hours, 0 minutes, 0 seconds"},
        {3600, "0 days, 1 hour, 0 minutes, 0 seconds"},
        {172800, "2 days, 0 hours, 0 minutes, 0 seconds"},
        {86399, "0 days, 23 hours, 59 minutes, 59 seconds"},
        {-61, "0 days, 0 hours, -1 minutes, -1 seconds"},
        {-90061, "-1 days, -1 hours, -1 minutes, -1 seconds"},
        {2147483647, "24855 days, 3 hours, 14 minutes, 7 seconds"},
        {-2147483647 - 1, "-24855 days, -3 hours, -14 minutes, -8 seconds"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDuration(c.lSeconds), c.pszText) << c.lSeconds;
}

TEST(DisplayFormatsTimeZones, LocalFieldsAcrossDaylightSaving)
{
    ScopedTimeZone zone("Europe/Berlin");
    // 28 March 1999, 01:30 UTC is 03:30 summer time in Berlin.
    const CTime t(922584600);
    EXPECT_EQ(FormatTimeForDisplay(t, {.nTimeFormat = 2}, false, false), "03:30");
    EXPECT_EQ(FormatDateForDisplay(t, {.nDateFormat = 4}), "03/28/1999");
    EXPECT_EQ(FormatTimeForDisplay(t - 3600, {.nTimeFormat = 2}, false, false), "01:30");
}

} // namespace
