// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcalMerge.h"

#include "IcalUid.h"

#include "model/OrvaneDoc.h"
#include "platform/Translate.h"

#include <set>

int CountWithoutReminder(const CalendarRead& read)
{
    int n = 0;
    for (const CalendarItem& item : read.items)
        n += !item.bHasReminder && item.outcome == CalendarItem::Outcome::alarm;
    return n;
}

std::set<std::string> ExportUids(const COrvaneDoc& doc)
{
    std::set<std::string> uids;
    for (const CAlarmInfo& alarm : doc.GetAlarmList())
        uids.insert(StableUid(alarm));
    return uids;
}

ImportCounts ImportIntoDocument(COrvaneDoc& doc, const CalendarRead& read, bool bWithoutReminders)
{
    // What another program wrote meanwhile is what the new records meet.
    doc.ReadAgainIfChanged();
    return ImportRecords(ExportUids(doc), read, bWithoutReminders, [&doc](const CAlarmInfo& alarm) {
        doc.AddAlarm(alarm);
        return true;
    });
}

ImportCounts ImportRecords(std::set<std::string> known, const CalendarRead& read, bool bWithoutReminders,
                           const std::function<bool(const CAlarmInfo&)>& add)
{
    ImportCounts counts;
    for (const CalendarItem& item : read.items) {
        if (!item.bHasReminder && !bWithoutReminders) {
            ++counts.nWithoutReminder;
            continue;
        }
        switch (item.outcome) {
        case CalendarItem::Outcome::past: ++counts.nPast; continue;
        case CalendarItem::Outcome::noMoment: ++counts.nNoMoment; continue;
        case CalendarItem::Outcome::alarm: break;
        }
        const std::string strUid = StableUid(item.alarm);
        if (known.count(strUid) != 0 || known.count(item.strUid) != 0) {
            ++counts.nAlready;
            continue;
        }
        if (!add(item.alarm)) {
            ++counts.nNotAdded;
            continue;
        }
        known.insert(strUid);
        ++counts.nImported;
        counts.nNextOnly += item.bNextOnly;
    }
    return counts;
}

std::string ImportSummaryText(const ImportCounts& counts, const std::string& strFileName)
{
    //: After an import from an iCalendar file: %n is the number of alarms added, %1 the file's name
    std::string str = FormatText(TrText("IcalImport", "%n alarm(s) imported from %1.", nullptr, counts.nImported),
                                 {strFileName});
    if (counts.nNextOnly > 0)
        //: After an import, below the number imported: %n of those are repeating events imported once
        str += "\n" + TrText("IcalImport",
                             "%n of them repeat in a way Orvane cannot follow and were imported at their next "
                             "occurrence only.",
                             nullptr, counts.nNextOnly);
    const struct {
        int n;
        const char* pszText;
    } skipped[] = {
        //: A line of the import's summary, under "Skipped:"
        {counts.nAlready, ORVANE_TR_NOOP("IcalImport", "%n already in the list")},
        //: A line of the import's summary, under "Skipped:"
        {counts.nPast, ORVANE_TR_NOOP("IcalImport", "%n with no alarm still to come")},
        //: A line of the import's summary, under "Skipped:"
        {counts.nNoMoment, ORVANE_TR_NOOP("IcalImport", "%n without a date and time Orvane can use")},
        //: A line of the import's summary, under "Skipped:"
        {counts.nWithoutReminder, ORVANE_TR_NOOP("IcalImport", "%n event(s) or to-do(s) without a reminder")},
        //: A line of the import's summary, under "Skipped:"
        {counts.nNotAdded, ORVANE_TR_NOOP("IcalImport", "%n that the running Orvane did not take")},
    };
    std::string strSkipped;
    for (const auto& line : skipped)
        if (line.n > 0)
            strSkipped += "\n" + TrText("IcalImport", line.pszText, nullptr, line.n);
    if (!strSkipped.empty())
        //: The heading of the lines that say which items of an iCalendar file were not imported
        str += "\n\n" + TrText("IcalImport", "Skipped:") + strSkipped;
    return str;
}

std::string ExportSummaryText(int nExported, int nTimers, const std::string& strFileName)
{
    //: After an export to an iCalendar file: %n is the number of alarms written, %1 the file's name
    std::string str =
        FormatText(TrText("IcalExport", "%n alarm(s) exported to %1.", nullptr, nExported), {strFileName});
    if (nTimers > 0)
        str += "\n" + TrText("IcalExport", "%n timer(s) left out: a timer is no calendar item.", nullptr, nTimers);
    return str;
}

std::string WithoutReminderQuestion(int nCount, const std::string& strFileName)
{
    //: %1 is an iCalendar file's name, %n how many of its events and to-dos have no reminder
    return FormatText(TrText("IcalImport",
                             "%1 holds %n event(s) or to-do(s) without a reminder.\n\n"
                             "Import them too, each as an alarm at its start?",
                             nullptr, nCount),
                      {strFileName});
}

std::string NotACalendarText(const std::string& strFileName)
{
    //: %1 is the name of a file given to import
    return FormatText(TrText("IcalImport", "%1 holds no iCalendar data; nothing was imported."), {strFileName});
}
