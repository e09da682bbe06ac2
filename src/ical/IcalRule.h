// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recurring record's rule as an RRULE and back. Only the fields the rule
// reads for its type take part; the others stay at their defaults.
//
//   daily      FREQ=DAILY;INTERVAL=N
//   weekly     FREQ=WEEKLY;INTERVAL=N;BYDAY=<the days>;WKST=SU (weeks run Sunday to Saturday)
//   monthly    FREQ=MONTHLY;INTERVAL=N;BYMONTHDAY=D, or BYDAY=<k><day> (k 1..4, -1 for the last)
//   yearly     FREQ=YEARLY;BYMONTH=M;BYMONTHDAY=D, or BYDAY=<k><day>
//   end date   UNTIL: the end of that day, local time, in UTC ("never" writes none)
//
// Read back, a rule also comes as BYDAY=<day>;BYSETPOS=k, as a daily rule
// on some weekdays, or without the BY parts that its start then gives.

#include "model/AlarmInfo.h"

#include <libical/ical.h>

#include <cstdint>
#include <optional>

struct OrvaneRule {
    RecurType type = rtDaily;
    std::int32_t nInterval = 1;
    std::uint8_t byWeekdays = 0;
    std::int32_t nDayOfMonth = 0;
    std::int32_t nWeekOrdinal = woFirst;
    CDate endDate = CAlarmInfo::GetNeverDate();

    friend bool operator==(const OrvaneRule&, const OrvaneRule&) = default;
};

// Whether a record's rule is one that steps (the recurrence refuses the
// others: an interval below 1, no weekday, a month outside 1..12 ...).
bool OrvaneRuleIsValid(const CAlarmInfo& alarm);
// The live fields of a record's rule (the weekday of the Nth-weekday form
// reduced to the one bit it uses).
OrvaneRule OrvaneRuleOf(const CAlarmInfo& alarm);
// Writes a rule into a record (its other rule fields as ResetRecurrence leaves them).
void ApplyOrvaneRule(CAlarmInfo& alarm, const OrvaneRule& rule);

// The RRULE of a valid rule; UNTIL from its end date.
icalrecurrencetype RecurOf(const OrvaneRule& rule);
// The rule whose occurrences fall nDays days after (before, when negative)
// those of rule: weekdays turn, a day of the month moves within 1..28;
// none for a move no rule of Orvane's can make (the Nth-weekday form).
std::optional<OrvaneRule> ShiftedRule(const OrvaneRule& rule, int nDays);
// The rule an RRULE states, for a series whose first occurrence falls on
// startDay in the series' own time zone (which stands in for the BY parts
// left out, and in which BYDAY counts); none when the
// rule is no such one. The end date is left "never": the caller finds it
// from the occurrences. Whether Orvane's steps then give the same
// occurrences is for the caller to check.
std::optional<OrvaneRule> OrvaneRuleFrom(const icalrecurrencetype& recur, const CDate& startDay);
