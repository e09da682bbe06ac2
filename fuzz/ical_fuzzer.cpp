// SPDX-License-Identifier: GPL-3.0-or-later
// The iCalendar import on arbitrary bytes. Whatever libical makes of them,
// every record read is pending at or after the moment of reading, with a rule
// Orvane can step when it is a series, and what was read exports to a
// document that reads back as the same records.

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
        FUZZ_CHECK(alarm.GetBaseTime() == alarm.GetTime());
        FUZZ_CHECK(alarm.GetKind() == akAlarm || alarm.GetKind() == akRecurring);
        if (alarm.GetKind() == akRecurring) {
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
    return 0;
}
