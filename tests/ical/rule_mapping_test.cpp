// SPDX-License-Identifier: GPL-3.0-or-later
// Each rule as an RRULE and back: an exported record imports as the same
// record, in two time zones and across their daylight-saving changes; the
// other ways calendars write the same rules read as those rules; rules whose
// occurrences Orvane's steps would not meet give their next occurrence only.

#include "IcalTestSupport.h"
#include "ical/IcalExport.h"
#include "ical/IcalImport.h"
#include "ical/IcalUid.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace {
struct RoundTrip {
    const char* pszName;
    const char* pszZone;
    CTime (*first)();
    OrvaneRule rule;
    const char* pszRRule;
};

CalendarItem ImportOne(const std::string& text, const CTime& now)
{
    const CalendarRead read = ReadCalendar(text, now);
    EXPECT_TRUE(read.bCalendar);
    EXPECT_EQ(read.items.size(), 1u);
    return read.items.empty() ? CalendarItem{} : read.items.front();
}
} // namespace

TEST(RuleMapping, EveryRuleExportsAndImportsAsItself)
{
    const RoundTrip cases[] = {
        {"daily every 3 days", "Europe/Berlin", [] { return CTime(2027, 1, 4, 8, 30, 0); }, Rule(rtDaily, 3),
         "FREQ=DAILY;INTERVAL=3"},
        {"daily across the spring change", "America/New_York", [] { return CTime(2027, 3, 10, 8, 30, 0); },
         Rule(rtDaily, 1), "FREQ=DAILY"},
        {"weekly Mon Wed Fri", "Europe/Berlin", [] { return CTime(2027, 1, 4, 8, 30, 0); },
         Rule(rtWeekly, 1, MO | WE | FR), "FREQ=WEEKLY;BYDAY=MO,WE,FR;WKST=SU"},
        {"every 2 weeks Sun Sat (weeks from Sunday)", "Europe/Berlin", [] { return CTime(2027, 1, 3, 10, 0, 0); },
         Rule(rtWeekly, 2, SU | SA), "FREQ=WEEKLY;INTERVAL=2;BYDAY=SU,SA;WKST=SU"},
        {"weekly Monday across the spring change", "America/New_York", [] { return CTime(2027, 3, 8, 8, 30, 0); },
         Rule(rtWeekly, 1, MO), "FREQ=WEEKLY;BYDAY=MO;WKST=SU"},
        {"weekly first occurrence off the rule", "Europe/Berlin", [] { return CTime(2027, 1, 6, 8, 30, 0); },
         Rule(rtWeekly, 1, MO), "FREQ=WEEKLY;BYDAY=MO;WKST=SU"},
        {"monthly day 15 every 14 months", "Europe/Berlin", [] { return CTime(2027, 11, 15, 9, 0, 0); },
         Rule(rtMonthly, 14, 0, 15), "FREQ=MONTHLY;INTERVAL=14;BYMONTHDAY=15"},
        {"monthly day 31", "America/New_York", [] { return CTime(2027, 1, 31, 9, 0, 0); }, Rule(rtMonthly, 1, 0, 31),
         "FREQ=MONTHLY;BYMONTHDAY=31"},
        {"monthly second Tuesday", "Europe/Berlin", [] { return CTime(2027, 2, 9, 9, 0, 0); },
         Rule(rtMonthly, 1, TU, 0, woSecond), "FREQ=MONTHLY;BYDAY=2TU"},
        {"monthly last Sunday across the spring change", "Europe/Berlin", [] { return CTime(2027, 2, 28, 9, 0, 0); },
         Rule(rtMonthly, 1, SU, 0, woLast), "FREQ=MONTHLY;BYDAY=-1SU"},
        {"every 3 months the fourth Thursday", "America/New_York", [] { return CTime(2027, 1, 28, 18, 0, 0); },
         Rule(rtMonthly, 3, TH, 0, woFourth), "FREQ=MONTHLY;INTERVAL=3;BYDAY=4TH"},
        {"yearly July 4", "America/New_York", [] { return CTime(2027, 7, 4, 7, 0, 0); }, Rule(rtYearly, 7, 0, 4),
         "FREQ=YEARLY;BYMONTHDAY=4;BYMONTH=7"},
        {"yearly first Monday of September", "Europe/Berlin", [] { return CTime(2027, 9, 6, 7, 0, 0); },
         Rule(rtYearly, 9, MO, 0, woFirst), "FREQ=YEARLY;BYDAY=1MO;BYMONTH=9"},
        {"weekly until an end date in summer time", "Europe/Berlin", [] { return CTime(2027, 1, 4, 8, 30, 0); },
         Rule(rtWeekly, 1, MO, 0, woFirst, Day(2027, 6, 30)), "FREQ=WEEKLY;UNTIL=20270630T215959Z;BYDAY=MO;WKST=SU"},
        {"monthly until an end date on an occurrence", "America/New_York", [] { return CTime(2027, 1, 15, 9, 0, 0); },
         Rule(rtMonthly, 1, 0, 15, woFirst, Day(2027, 5, 15)), "FREQ=MONTHLY;UNTIL=20270516T035959Z;BYMONTHDAY=15"},
    };
    for (const RoundTrip& c : cases) {
        ScopedTimeZone tz(c.pszZone);
        const CAlarmInfo record = Series(c.first(), "Standup", c.rule);
        const CTime now = record.GetTime() - 3600;
        const CalendarExport exported = ExportCalendar({&record}, now);
        EXPECT_EQ(exported.nExported, 1) << c.pszName;
        EXPECT_EQ(LineValue(EventPart(exported.strText), "RRULE"), c.pszRRule) << c.pszName;
        EXPECT_EQ(LineValue(exported.strText, "TZID"), c.pszZone) << c.pszName;
        EXPECT_NE(exported.strText.find("DTSTART;TZID=" + std::string(c.pszZone) + ":"), std::string::npos)
            << c.pszName;

        const CalendarItem item = ImportOne(exported.strText, now);
        EXPECT_EQ(item.outcome, CalendarItem::Outcome::alarm) << c.pszName;
        EXPECT_FALSE(item.bNextOnly) << c.pszName;
        ExpectSameRecord(item.alarm, record, c.pszName);
        EXPECT_EQ(item.strUid, StableUid(record)) << c.pszName;
        EXPECT_EQ(StableUid(item.alarm), StableUid(record)) << c.pszName;
    }
}

namespace {
// A document with one event at start (local clock time of zone pszZone)
// that repeats by pszRRule, with an alarm at its start.
std::string EventText(const char* pszZone, const char* pszStart, const std::string& strRRule)
{
    return std::string("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:x@test\r\n"
                       "DTSTAMP:20270101T000000Z\r\nDTSTART;TZID=") +
           pszZone + ":" + pszStart + "\r\nSUMMARY:Series\r\nRRULE:" + strRRule +
           "\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:PT0S\r\nEND:VALARM\r\nEND:VEVENT\r\n"
           "END:VCALENDAR\r\n";
}
} // namespace

TEST(RuleMapping, OtherFormsOfTheSameRulesReadAsThem)
{
    ScopedTimeZone tz("Europe/Berlin");
    const CTime now(2027, 1, 1, 0, 0, 0);
    const struct {
        const char* pszRRule;
        const char* pszStart;
        CTime first;
        OrvaneRule rule;
    } cases[] = {
        {"FREQ=MONTHLY;BYDAY=TU;BYSETPOS=2", "20270112T090000", CTime(2027, 1, 12, 9, 0, 0),
         Rule(rtMonthly, 1, TU, 0, woSecond)},
        {"FREQ=MONTHLY;BYDAY=FR;BYSETPOS=-1", "20270129T090000", CTime(2027, 1, 29, 9, 0, 0),
         Rule(rtMonthly, 1, FR, 0, woLast)},
        {"FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR", "20270104T073000", CTime(2027, 1, 4, 7, 30, 0),
         Rule(rtWeekly, 1, MO | TU | WE | TH | FR)},
        {"FREQ=WEEKLY", "20270106T073000", CTime(2027, 1, 6, 7, 30, 0), Rule(rtWeekly, 1, WE)},
        {"FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,TH", "20270105T073000", CTime(2027, 1, 5, 7, 30, 0),
         Rule(rtWeekly, 2, TU | TH)},
        {"FREQ=MONTHLY", "20270120T073000", CTime(2027, 1, 20, 7, 30, 0), Rule(rtMonthly, 1, 0, 20)},
        {"FREQ=YEARLY", "20270320T073000", CTime(2027, 3, 20, 7, 30, 0), Rule(rtYearly, 3, 0, 20)},
        {"FREQ=YEARLY;BYMONTH=11;BYDAY=4TH", "20271125T120000", CTime(2027, 11, 25, 12, 0, 0),
         Rule(rtYearly, 11, TH, 0, woFourth)},
        // A count ends the series on the date of its last occurrence.
        {"FREQ=WEEKLY;COUNT=4;BYDAY=MO", "20270104T080000", CTime(2027, 1, 4, 8, 0, 0),
         Rule(rtWeekly, 1, MO, 0, woFirst, Day(2027, 1, 25))},
        {"FREQ=DAILY;UNTIL=20270110T070000Z", "20270104T080000", CTime(2027, 1, 4, 8, 0, 0),
         Rule(rtDaily, 1, 0, 0, woFirst, Day(2027, 1, 10))},
        // Begun long ago: the series goes on at its next occurrence from now.
        {"FREQ=WEEKLY;BYDAY=FR", "20150102T170000", CTime(2027, 1, 1, 17, 0, 0), Rule(rtWeekly, 1, FR)},
        {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=14", "19990214T080000", CTime(2027, 2, 14, 8, 0, 0),
         Rule(rtYearly, 2, 0, 14)},
    };
    for (const auto& c : cases) {
        const CalendarItem item = ImportOne(EventText("Europe/Berlin", c.pszStart, c.pszRRule), now);
        EXPECT_FALSE(item.bNextOnly) << c.pszRRule;
        ExpectSameRecord(item.alarm, Series(c.first, "Series", c.rule), c.pszRRule);
    }
}

TEST(RuleMapping, RulesOrvaneCannotFollowGiveTheirNextOccurrence)
{
    ScopedTimeZone tz("Europe/Berlin");
    const CTime now(2027, 1, 1, 0, 0, 0);
    const struct {
        const char* pszRRule;
        const char* pszStart;
        CTime next;
    } cases[] = {
        // Orvane moves a missing 31st to the month after; a calendar skips it.
        {"FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=31", "20270131T090000", CTime(2027, 1, 31, 9, 0, 0)},
        // Orvane rings on March 29 in the years between.
        {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29", "20240229T090000", CTime(2028, 2, 29, 9, 0, 0)},
        {"FREQ=MONTHLY;BYDAY=5FR", "20270129T090000", CTime(2027, 1, 29, 9, 0, 0)},
        {"FREQ=HOURLY;INTERVAL=5", "20270101T020000", CTime(2027, 1, 1, 2, 0, 0)},
        // Weeks from Monday put the Sunday before the Monday.
        {"FREQ=WEEKLY;INTERVAL=2;BYDAY=SU,MO", "20270103T090000", CTime(2027, 1, 3, 9, 0, 0)},
        {"FREQ=YEARLY;INTERVAL=2", "20270320T073000", CTime(2027, 3, 20, 7, 30, 0)},
        {"FREQ=MONTHLY;BYDAY=MO,FR", "20270104T090000", CTime(2027, 1, 4, 9, 0, 0)},
        {"FREQ=MONTHLY;BYMONTHDAY=-1", "20270131T090000", CTime(2027, 1, 31, 9, 0, 0)},
    };
    for (const auto& c : cases) {
        const CalendarItem item = ImportOne(EventText("Europe/Berlin", c.pszStart, c.pszRRule), now);
        EXPECT_TRUE(item.bNextOnly) << c.pszRRule;
        ExpectSameRecord(item.alarm, OneTime(c.next, "Series"), c.pszRRule);
    }
}

TEST(RuleMapping, ASeriesThatHasEndedIsPast)
{
    ScopedTimeZone tz("Europe/Berlin");
    const CalendarItem item =
        ImportOne(EventText("Europe/Berlin", "20260105T080000", "FREQ=WEEKLY;COUNT=3"), CTime(2027, 1, 1, 0, 0, 0));
    EXPECT_EQ(item.outcome, CalendarItem::Outcome::past);
}

TEST(RuleMapping, WeekdaysCountInTheSeriesZoneAndMoveWithTheAlarm)
{
    ScopedTimeZone tz("Europe/Berlin");
    const CTime now(2027, 1, 1, 0, 0, 0);
    // Tuesdays at 20:00 in New York are Wednesdays at 02:00 here.
    CalendarItem item = ImportOne(EventText("America/New_York", "20270105T200000", "FREQ=WEEKLY;BYDAY=TU"), now);
    EXPECT_FALSE(item.bNextOnly);
    ExpectSameRecord(item.alarm, Series(CTime(2027, 1, 6, 2, 0, 0), "Series", Rule(rtWeekly, 1, WE)), "New York");

    // A reminder a day ahead of each Monday and Thursday: on Sundays and Wednesdays.
    std::string text = EventText("Europe/Berlin", "20270104T090000", "FREQ=WEEKLY;BYDAY=MO,TH");
    text.replace(text.find("TRIGGER:PT0S"), 12, "TRIGGER:-P1D");
    item = ImportOne(text, now);
    ExpectSameRecord(item.alarm, Series(CTime(2027, 1, 3, 9, 0, 0), "Series", Rule(rtWeekly, 1, SU | WE)), "a day ahead");
}

// "Remind me again" on an occurrence of a series: a file holds the one-time
// event it rings as; a calendar kept in step holds the series and that
// occurrence moved (RECURRENCE-ID), and reads back as the same reminder. An
// occurrence another program moved the same way reads as a reminder too.
TEST(RuleMapping, ASnoozedOccurrenceIsTheSeriesWithThatOccurrenceMoved)
{
    ScopedTimeZone tz("Europe/Berlin");
    CAlarmInfo reminder = Series(CTime(2027, 1, 4, 8, 30, 0), "Standup", Rule(rtWeekly, 1, MO | TH));
    reminder.RemindAgain(CTime(2027, 1, 4, 8, 31, 0), 30, tuMinutes, "Standup, really");
    ASSERT_EQ(reminder.GetKind(), akRemindAgain);
    const CTime now(2027, 1, 4, 8, 40, 0);

    const CalendarItem inFile = ImportOne(ExportCalendar({&reminder}, now).strText, now);
    EXPECT_EQ(inFile.alarm.GetKind(), akAlarm);
    EXPECT_EQ(inFile.alarm.GetTime().GetTime(), CTime(2027, 1, 4, 9, 1, 0).GetTime());

    const std::string text = ExportCalendar({&reminder}, now, ReminderForm::seriesWithOverride).strText;
    EXPECT_EQ(LineValue(EventPart(text), "RRULE"), "FREQ=WEEKLY;BYDAY=MO,TH;WKST=SU");
    EXPECT_NE(text.find("RECURRENCE-ID;TZID=Europe/Berlin:20270104T083000"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string(kReminderMark) + ":TRUE"), std::string::npos) << text;
    const CalendarItem read = ImportOne(text, now);
    EXPECT_EQ(read.alarm.GetKind(), akRemindAgain);
    EXPECT_EQ(read.alarm.GetTime().GetTime(), reminder.GetTime().GetTime());
    EXPECT_EQ(read.alarm.GetBaseTime().GetTime(), reminder.GetBaseTime().GetTime());
    EXPECT_EQ(std::string(read.alarm.GetDescription()), "Standup, really");
    EXPECT_EQ(std::string(read.alarm.GetBaseDescription()), "Standup");
    EXPECT_EQ(OrvaneRuleOf(read.alarm), OrvaneRuleOf(reminder));

    // Once its moment has passed, the series alone is still to come.
    const CalendarRead later = ReadCalendar(text, CTime(2027, 1, 4, 9, 5, 0));
    ASSERT_EQ(later.items.size(), 2u);
    EXPECT_EQ(later.items[0].alarm.GetKind(), akRecurring);
    EXPECT_EQ(later.items[0].alarm.GetTime().GetTime(), CTime(2027, 1, 7, 8, 30, 0).GetTime());
    EXPECT_EQ(later.items[1].outcome, CalendarItem::Outcome::past);

    const CalendarItem theirs = ImportOne(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n"
        "BEGIN:VEVENT\r\nUID:pills\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:20270101T070000Z\r\nRRULE:FREQ=DAILY\r\n"
        "SUMMARY:Pills\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\nEND:VALARM\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:pills\r\nDTSTAMP:20270104T070500Z\r\nRECURRENCE-ID:20270104T070000Z\r\n"
        "DTSTART:20270104T080000Z\r\nSUMMARY:Pills, later\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\n"
        "END:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
        now);
    EXPECT_EQ(theirs.alarm.GetKind(), akRemindAgain);
    EXPECT_EQ(theirs.alarm.GetTime().GetTime(), CTime(2027, 1, 4, 9, 0, 0).GetTime());
    EXPECT_EQ(theirs.alarm.GetBaseTime().GetTime(), CTime(2027, 1, 4, 8, 0, 0).GetTime());
    EXPECT_EQ(std::string(theirs.alarm.GetDescription()), "Pills, later");
    EXPECT_EQ(std::string(theirs.alarm.GetBaseDescription()), "Pills");
}
