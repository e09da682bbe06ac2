// SPDX-License-Identifier: GPL-3.0-or-later
// The iCalendar import on arbitrary bytes. Whatever libical makes of them,
// every record read is pending at or after the moment of reading, with a rule
// Orvane can step when it is a series or a series' reminder, and what was
// read exports to a file and to a calendar kept in step that each read back
// as the same records.

#include "FuzzSupport.h"
#include "ical/IcalExport.h"
#include "ical/IcalImport.h"
#include "ical/IcalRule.h"
#include "ical/IcalUid.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A zone with daylight-saving changes, as most users have.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // libical reports errors through its own variable and, by default, an abort in some builds.
    icalerror_set_errors_are_fatal(0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    const CTime now(2027, 1, 15, 12, 0, 0);
    const CalendarRead read = ReadCalendar(std::string(reinterpret_cast<const char*>(pData), nSize), now);
    std::vector<const CAlarmInfo*> alarms;
    for (const CalendarItem& item : read.items) {
        FUZZ_CHECK(read.bCalendar);
        if (item.outcome != CalendarItem::Outcome::alarm)
            continue;
        const CAlarmInfo& alarm = item.alarm;
        FUZZ_CHECK(!alarm.IsOccurred());
        FUZZ_CHECK(alarm.GetTime() >= now);
        FUZZ_CHECK(alarm.GetKind() == akAlarm || alarm.GetKind() == akRecurring || alarm.GetKind() == akRemindAgain);
        if (alarm.GetKind() == akRemindAgain) // a snoozed occurrence: it passed, the reminder is ahead
            FUZZ_CHECK(alarm.GetBaseTime() <= now);
        else
            FUZZ_CHECK(alarm.GetBaseTime() == alarm.GetTime());
        if (alarm.GetKind() != akAlarm) {
            FUZZ_CHECK(OrvaneRuleIsValid(alarm));
            FUZZ_CHECK(!item.bNextOnly);
        }
        alarms.push_back(&alarm);
    }
    if (alarms.empty())
        return 0;

    const CalendarExport exported = ExportCalendar(alarms, now);
    FUZZ_CHECK(exported.nExported == int(alarms.size()));
    const CalendarRead again = ReadCalendar(exported.strText, now);
    FUZZ_CHECK(again.bCalendar);
    FUZZ_CHECK(again.items.size() == alarms.size());
    for (std::size_t i = 0; i < alarms.size(); ++i) {
        const CalendarItem& item = again.items[i];
        FUZZ_CHECK(item.outcome == CalendarItem::Outcome::alarm);
        FUZZ_CHECK(item.strUid == StableUid(*alarms[i]));
        FUZZ_CHECK(StableUid(item.alarm) == StableUid(*alarms[i]));
    }

    // As a calendar kept in step holds them: a reminder is its series with
    // the occurrence moved, and each comes back as it went.
    const CalendarRead kept = ReadCalendar(ExportCalendar(alarms, now, ReminderForm::seriesWithOverride).strText, now);
    FUZZ_CHECK(kept.items.size() == alarms.size());
    for (std::size_t i = 0; i < alarms.size(); ++i) {
        const CAlarmInfo& alarm = kept.items[i].alarm;
        FUZZ_CHECK(kept.items[i].outcome == CalendarItem::Outcome::alarm);
        FUZZ_CHECK(alarm.GetKind() == alarms[i]->GetKind());
        FUZZ_CHECK(alarm.GetTime() == alarms[i]->GetTime());
        FUZZ_CHECK(alarm.GetBaseTime() == alarms[i]->GetBaseTime());
        FUZZ_CHECK(std::string(alarm.GetDescription()) == std::string(alarms[i]->GetDescription()));
    }
    return 0;
}
