// SPDX-License-Identifier: GPL-3.0-or-later
// Imports into the document: what is added, what is skipped and why, and
// that importing again, or importing what Orvane exported, doubles nothing.

#include "IcalTestSupport.h"
#include "ical/IcalExport.h"
#include "ical/IcalFile.h"
#include "ical/IcalMerge.h"
#include "ical/IcalUid.h"
#include "model/DocTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {
class ImportMerge : public ::testing::Test {
protected:
    ImportMerge() : m_tz("America/New_York"), m_clock(CTime(2027, 1, 15, 0, 0, 0).GetTime())
    {
        m_doc.SetPathName(m_dir.File("Orvane.ovd"));
    }

    CalendarRead Fixture(const char* pszName) const
    {
        std::string text, strError;
        EXPECT_TRUE(ReadWholeFile(std::string(ORVANE_SOURCE_DIR) + "/tests/ical/data/" + pszName, text, strError));
        return ReadCalendar(text, CTime::GetCurrentTime());
    }

    std::set<std::string> Uids(const COrvaneDoc& doc) const
    {
        std::set<std::string> uids;
        for (const CAlarmInfo& alarm : doc.GetAlarmList())
            uids.insert(StableUid(alarm));
        return uids;
    }

    ScopedTimeZone m_tz;
    FixedClock m_clock;
    RecordingMessageBox m_messages;
    ScriptedDocumentHost m_host;
    TestProfile m_profile;
    TempDir m_dir;
    COrvaneDoc m_doc;
};
} // namespace

TEST_F(ImportMerge, ImportingTheSameFileAgainAddsNothing)
{
    const CalendarRead read = Fixture("python-reminders.ics");
    EXPECT_EQ(CountWithoutReminder(read), 1);

    const ImportCounts first = ImportIntoDocument(m_doc, read, false);
    EXPECT_EQ(first.nImported, 7);
    EXPECT_EQ(first.nNextOnly, 1);
    EXPECT_EQ(first.nAlready, 0);
    EXPECT_EQ(first.nPast, 1);
    EXPECT_EQ(first.nWithoutReminder, 1);
    EXPECT_EQ(m_doc.GetAlarmList().size(), 7u);
    // Stored in due order, and saved.
    EXPECT_EQ(std::string(m_doc.GetAlarmList().begin()->GetDescription()), "Board meeting");
    COrvaneDoc reread;
    reread.SetKeepsLock(false);
    ASSERT_TRUE(reread.OnOpenDocument(m_dir.File("Orvane.ovd")));
    EXPECT_EQ(reread.GetAlarmList().size(), 7u);

    const ImportCounts again = ImportIntoDocument(m_doc, read, false);
    EXPECT_EQ(again.nImported, 0);
    EXPECT_EQ(again.nAlready, 7);
    EXPECT_EQ(m_doc.GetAlarmList().size(), 7u);

    // Wanted now: the event without a reminder comes at its start, once.
    EXPECT_EQ(ImportIntoDocument(m_doc, read, true).nImported, 1);
    EXPECT_EQ(ImportIntoDocument(m_doc, read, true).nImported, 0);
    EXPECT_EQ(m_doc.GetAlarmList().size(), 8u);
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(ImportMerge, WhatOrvaneExportedImportsAsTheSameRecordsAndNotTwice)
{
    const CTime now = CTime::GetCurrentTime();
    m_doc.AddAlarm(OneTime(CTime(2027, 2, 1, 9, 0, 0), "Dentist"));
    m_doc.AddAlarm(OneTime(now + 600, "Tea", akCountdown));
    m_doc.AddAlarm(Series(CTime(2027, 1, 18, 8, 30, 0), "Standup", Rule(rtWeekly, 1, MO | WE | FR)));
    m_doc.AddAlarm(Series(CTime(2027, 1, 29, 17, 0, 0), "Report", Rule(rtMonthly, 1, FR, 0, woLast, Day(2027, 12, 31))));
    CAlarmInfo snoozed = Series(CTime(2027, 1, 14, 8, 0, 0), "Pills", Rule(rtDaily, 1));
    snoozed.RemindAgain(now, 30, tuMinutes, "Pills, really");
    m_doc.AddAlarm(snoozed);
    m_doc.AddAlarm(CAlarmInfo("Stopwatch", akTimer));

    std::vector<const CAlarmInfo*> all;
    for (const CAlarmInfo& alarm : m_doc.GetAlarmList())
        all.push_back(&alarm);
    const CalendarExport exported = ExportCalendar(all, now);
    EXPECT_EQ(exported.nExported, 5);
    EXPECT_EQ(exported.nTimers, 1);
    // Exporting again gives the same UIDs.
    EXPECT_EQ(LineValue(ExportCalendar(all, now + 60).strText, "UID"), LineValue(exported.strText, "UID"));

    // Into another data file: the same records, the countdown and the snooze as alarms at their moments.
    COrvaneDoc other;
    other.SetPathName(m_dir.File("Other.ovd"));
    const ImportCounts counts = ImportIntoDocument(other, ReadCalendar(exported.strText, now), false);
    EXPECT_EQ(counts.nImported, 5);
    std::set<std::string> expected = Uids(m_doc);
    expected.erase(StableUid(**std::find_if(all.begin(), all.end(), [](const CAlarmInfo* p) {
        return p->GetKind() == akTimer;
    })));
    EXPECT_EQ(Uids(other), expected);
    for (const CAlarmInfo& alarm : other.GetAlarmList())
        EXPECT_TRUE(alarm.GetKind() == akAlarm || alarm.GetKind() == akRecurring) << alarm.GetDescription();

    // Back into the file it came from: nothing doubles.
    const ImportCounts back = ImportIntoDocument(m_doc, ReadCalendar(exported.strText, now), false);
    EXPECT_EQ(back.nImported, 0);
    EXPECT_EQ(back.nAlready, 5);
    EXPECT_EQ(m_doc.GetAlarmList().size(), 6u);
}

TEST(ImportSummary, SaysWhatWasImportedAndWhyTheRestWasSkipped)
{
    ImportCounts counts;
    counts.nImported = 3;
    counts.nNextOnly = 1;
    counts.nAlready = 2;
    counts.nWithoutReminder = 1;
    EXPECT_EQ(ImportSummaryText(counts, "week.ics"),
              "3 alarm(s) imported from week.ics.\n"
              "1 of them repeat in a way Orvane cannot follow and were imported at their next occurrence only.\n\n"
              "Skipped:\n2 already in the list\n1 event(s) or to-do(s) without a reminder");
    EXPECT_EQ(ImportSummaryText(ImportCounts{}, "empty.ics"), "0 alarm(s) imported from empty.ics.");
    EXPECT_EQ(ExportSummaryText(4, 1, "all.ics"),
              "4 alarm(s) exported to all.ics.\n1 timer(s) left out: a timer is no calendar item.");
}

TEST(IcalFile, AFailedReadOrWriteSaysWhyAndLeavesTheOldFile)
{
    TempDir dir;
    std::string text, strError;
    EXPECT_FALSE(ReadWholeFile(dir.File("none.ics"), text, strError));
    EXPECT_EQ(strError, dir.File("none.ics") + " was not found.");
    EXPECT_FALSE(ReadWholeFile(dir.Path().string(), text, strError));

    WriteFileBytes(dir.File("old.ics"), "old");
    EXPECT_TRUE(WriteWholeFile(dir.File("old.ics"), "new", strError));
    EXPECT_EQ(ReadFileBytes(dir.File("old.ics")), "new");
    EXPECT_FALSE(WriteWholeFile(dir.File("no/such/folder.ics"), "x", strError));
    EXPECT_EQ(strError, dir.File("no/such/folder.ics") + " was not found.");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}
