// SPDX-License-Identifier: GPL-3.0-or-later
// Calendars written by other programs: a file made with Python's icalendar
// package (data/make_python_fixtures.py) and the examples of RFC 5545, each
// read as the alarms it holds.

#include "IcalTestSupport.h"
#include "ical/IcalExport.h"
#include "ical/IcalFile.h"
#include "ical/IcalImport.h"
#include "ical/IcalUid.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {
struct Expected {
    const char* pszUid;
    CalendarItem::Outcome outcome;
    bool bHasReminder;
    bool bNextOnly;
    std::optional<CAlarmInfo> alarm;
};

Expected Alarm(const char* pszUid, const CAlarmInfo& alarm, bool bHasReminder = true, bool bNextOnly = false)
{
    return {pszUid, CalendarItem::Outcome::alarm, bHasReminder, bNextOnly, alarm};
}

Expected Past(const char* pszUid) { return {pszUid, CalendarItem::Outcome::past, true, false, std::nullopt}; }

CalendarRead ReadFixture(const char* pszName, const CTime& now)
{
    std::string text, strError;
    EXPECT_TRUE(ReadWholeFile(std::string(ORVANE_SOURCE_DIR) + "/tests/ical/data/" + pszName, text, strError))
        << strError;
    return ReadCalendar(text, now);
}

void ExpectItems(const CalendarRead& read, const std::vector<Expected>& expected)
{
    EXPECT_TRUE(read.bCalendar);
    ASSERT_EQ(read.items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CalendarItem& item = read.items[i];
        const Expected& e = expected[i];
        EXPECT_EQ(item.strUid, e.pszUid);
        EXPECT_EQ(item.outcome, e.outcome) << e.pszUid;
        EXPECT_EQ(item.bHasReminder, e.bHasReminder) << e.pszUid;
        EXPECT_EQ(item.bNextOnly, e.bNextOnly) << e.pszUid;
        if (e.alarm && item.outcome == CalendarItem::Outcome::alarm)
            ExpectSameRecord(item.alarm, *e.alarm, e.pszUid);
    }
}

CAlarmInfo At(int y, int mo, int d, int h, int mi, const char* pszText) { return OneTime(CTime(y, mo, d, h, mi, 0), pszText); }
} // namespace

TEST(ForeignFiles, PythonIcalendar)
{
    ScopedTimeZone tz("America/New_York");
    ExpectItems(ReadFixture("python-reminders.ics", CTime(2027, 1, 15, 0, 0, 0)),
                {
                    Alarm("dentist@py", At(2027, 2, 3, 9, 15, "Dentist - Bring the X-rays")),
                    Alarm("flight@py", At(2027, 3, 19, 16, 0, "Flight to Lisbon")),
                    Alarm("talk@py", At(2027, 2, 10, 14, 50, "Talk")),
                    // A day ahead of each Tuesday: on Mondays.
                    Alarm("yoga@py", Series(CTime(2027, 3, 1, 18, 0, 0), "Yoga",
                                            Rule(rtWeekly, 1, MO, 0, woFirst, Day(2027, 4, 5)))),
                    Alarm("board@py", At(2027, 2, 1, 10, 0, "Board meeting"), true, true),
                    // Fifteen hours before the day begins.
                    Alarm("birthday@py", Series(CTime(2027, 4, 11, 9, 0, 0), "Anna's birthday", Rule(rtYearly, 4, 0, 11))),
                    Alarm("lunch@py", At(2027, 2, 5, 12, 0, "Lunch with Sam"), false),
                    Past("old@py"),
                    Alarm("taxes@py", At(2027, 4, 15, 16, 0, "File the taxes")),
                });
}

// Section 4. Its VTIMEZONE starts in October 1998; the system's zone data
// says March 1998 was standard time.
TEST(ForeignFiles, Rfc5545Examples)
{
    ScopedTimeZone tz("America/New_York");
    ExpectItems(
        ReadFixture("rfc5545-section4.ics", CTime(1996, 9, 1, 0, 0, 0)),
        {
            Alarm("uid1@example.com",
                  At(1996, 9, 18, 10, 30,
                     "Networld+Interop Conference - Networld+Interop Conference and Exhibit\n"
                     "Atlanta World Congress Center\nAtlanta, Georgia"),
                  false),
            Alarm("guid-1.example.com", At(1998, 3, 12, 8, 30, "XYZ Project Review - Project XYZ Review Meeting"), false),
            Alarm("uid3@example.com",
                  At(1997, 3, 24, 7, 30,
                     "Calendaring Interoperability Planning Meeting - Discuss how we can test c&s interoperability\n"
                     "using iCalendar and other IETF standards."),
                  false),
            // Its trigger is a date and time without VALUE=DATE-TIME, which libical
            // does not take for one.
            {"uid4@example.com", CalendarItem::Outcome::noMoment, true, false, std::nullopt},
        });
}

TEST(ForeignFiles, Rfc5545Recurrences)
{
    ScopedTimeZone tz("America/New_York");
    const auto series = [](const char* pszUid, CTime first, OrvaneRule rule) {
        std::string strText = pszUid;
        strText.resize(strText.find('@'));
        return Alarm(pszUid, Series(first, strText, rule));
    };
    const auto next = [](const char* pszUid, CTime at) {
        std::string strText = pszUid;
        strText.resize(strText.find('@'));
        return Alarm(pszUid, OneTime(at, strText), true, true);
    };
    const auto at = [](int y, int mo, int d) { return CTime(y, mo, d, 8, 30, 0); };
    ExpectItems(
        ReadFixture("rfc5545-recurrences.ics", CTime(1997, 8, 1, 0, 0, 0)),
        {
            series("daily-10@example.com", at(1997, 9, 2), Rule(rtDaily, 1, 0, 0, woFirst, Day(1997, 9, 11))),
            series("every-other-day@example.com", at(1997, 9, 2), Rule(rtDaily, 2)),
            series("weekly-10@example.com", at(1997, 9, 2), Rule(rtWeekly, 1, TU, 0, woFirst, Day(1997, 11, 4))),
            series("every-other-week-mwf@example.com", at(1997, 9, 1),
                   Rule(rtWeekly, 2, MO | WE | FR, 0, woFirst, Day(1997, 12, 23))),
            // Weeks from Monday: August 5, 10, 19, 24, which weeks from Sunday do not give.
            next("tu-su-wkst-mo@example.com", at(1997, 8, 5)),
            series("tu-su-wkst-su@example.com", at(1997, 8, 5), Rule(rtWeekly, 2, SU | TU, 0, woFirst, Day(1997, 8, 31))),
            series("first-friday-10@example.com", at(1997, 9, 5), Rule(rtMonthly, 1, FR, 0, woFirst, Day(1998, 6, 5))),
            series("first-friday-until@example.com", at(1997, 9, 5),
                   Rule(rtMonthly, 1, FR, 0, woFirst, Day(1997, 12, 23))),
            next("first-last-sunday@example.com", at(1997, 9, 7)),
            next("second-to-last-monday@example.com", at(1997, 9, 22)),
            next("june-july@example.com", at(1998, 6, 10)),
            next("thursdays-in-march@example.com", at(1998, 3, 5)),
            next("friday-13th@example.com", at(1998, 2, 13)),
            next("every-3-hours@example.com", at(1997, 9, 2)),
        });
}

TEST(ForeignFiles, TextThatIsNoCalendar)
{
    for (const char* pszText : {"", "hello", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A\r\nEND:VCARD\r\n", "\x89PNG\r\n\x1a\n"})
        EXPECT_FALSE(ReadCalendar(pszText, CTime(0)).bCalendar) << pszText;
}

TEST(ForeignFiles, TextsComeBackWithLineFeedsWithoutControlCharactersOrEndingBlanksUnderTheirUid)
{
    ScopedTimeZone tz("Europe/Berlin");
    const CTime at(2027, 3, 1, 9, 0, 0);
    const CAlarmInfo alarm = OneTime(at, "Call\r\nthe plumber\rabout the\x08 sink,\t\"now\"; really\x7f \t ");
    const CalendarRead read = ReadCalendar(ExportCalendar({&alarm}, at - 60).strText, at - 60);
    ASSERT_EQ(read.items.size(), 1u);
    EXPECT_EQ(std::string(read.items[0].alarm.GetDescription()), "Call\nthe plumber\nabout the sink,\t\"now\"; really");
    EXPECT_EQ(read.items[0].strUid, StableUid(alarm));
    EXPECT_EQ(StableUid(read.items[0].alarm), StableUid(alarm));
}

// The hour the clocks go back comes twice. A clock time in it means the
// first (RFC 5545); a moment in the second goes out in UTC. Both come back
// as themselves.
TEST(ForeignFiles, AClockTimeThatComesTwiceIsTheFirstAndEachMomentComesBack)
{
    ScopedTimeZone tz("Europe/Berlin");
    const CTime now(2027, 10, 1, 12, 0, 0);
    const CTime first(1824943500);      // 31 October 2027, 02:45 summer time (00:45 UTC)
    const CTime second(1824943500 + 3600); // 02:45 winter time (01:45 UTC)
    const CalendarRead theirs = ReadCalendar("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n"
                                             "BEGIN:VEVENT\r\nUID:twice\r\nDTSTAMP:20270101T000000Z\r\n"
                                             "DTSTART;TZID=Europe/Berlin:20271031T024500\r\nSUMMARY:Twice\r\n"
                                             "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\nEND:VALARM\r\n"
                                             "END:VEVENT\r\nEND:VCALENDAR\r\n",
                                             now);
    ASSERT_EQ(theirs.items.size(), 1u);
    EXPECT_EQ(theirs.items[0].alarm.GetTime().GetTime(), first.GetTime());

    for (const CTime& at : {first, second}) {
        const CAlarmInfo alarm = OneTime(at, "Night shift");
        const CalendarRead read = ReadCalendar(ExportCalendar({&alarm}, now).strText, now);
        ASSERT_EQ(read.items.size(), 1u);
        EXPECT_EQ(read.items[0].alarm.GetTime().GetTime(), at.GetTime());
        EXPECT_EQ(read.items[0].strUid, StableUid(alarm));
    }
}
