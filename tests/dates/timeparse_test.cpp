// SPDX-License-Identifier: GPL-3.0-or-later
#include "dates/TimeParse.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeParse, TypedTextsAndTheirTimes)
{
    ScopedTimeZone tz("Europe/Berlin");
    FixedClock clock(CTime(1999, 6, 10, 8, 15, 0).GetTime());
    struct Case {
        const char* text;
        bool ok;
        int h, m, s;
    };
    const Case cases[] = {
        {"5:30 pm", true, 17, 30, 0},  {"5:30PM", true, 17, 30, 0},  {"5:30 p", true, 17, 30, 0},
        {"17:30", true, 17, 30, 0},    {"17:30.05", true, 17, 30, 5}, {"5.30 p", true, 17, 0, 0},
        {"5pm", true, 17, 0, 0},       {"12 am", true, 0, 0, 0},     {"12 pm", true, 12, 0, 0},
        {"0 pm", true, 12, 0, 0},      {"13 pm", true, 13, 0, 0},    {"24:00", true, 0, 0, 0},
        {"25:00", false, 0, 0, 0},     {"10:60", false, 0, 0, 0},    {"10:00.60", false, 0, 0, 0},
        {"1700", false, 0, 0, 0},      {"", true, 0, 0, 0},          {"x:y", true, 0, 0, 0},
        {"  9:05  ", true, 9, 5, 0},   {"-1:00", false, 0, 0, 0},    {"123456", false, 0, 0, 0},
        {"10:123456", false, 0, 0, 0}, {"10:30.123456", true, 10, 30, 0}, {"10:30.", true, 10, 30, 0},
        {"5.3:10", true, 5, 0, 3},     {"7 AM", true, 7, 0, 0},      {"12:15 A", true, 0, 15, 0},
    };
    for (const Case& c : cases) {
        CTime out(-5);
        EXPECT_EQ(ParseTimeText(c.text, out), c.ok) << '"' << c.text << '"';
        if (!c.ok)
            continue;
        EXPECT_EQ(out.GetHour(), c.h) << c.text;
        EXPECT_EQ(out.GetMinute(), c.m) << c.text;
        EXPECT_EQ(out.GetSecond(), c.s) << c.text;
    }
    CTime out;
    ASSERT_TRUE(ParseTimeText("24:00", out));
    EXPECT_EQ(out.GetDay(), 11); // carried into the next day
    ASSERT_TRUE(ParseTimeText("6:00", out));
    EXPECT_EQ(out, CTime(1999, 6, 10, 6, 0, 0));
}

} // namespace
