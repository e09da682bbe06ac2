// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calendar helpers of the recurrence rules; the steps themselves are
// CAlarmInfo::AdvanceToNextOccurrence and CAlarmInfo::CompleteOccurrence.

#include <cstdint>

// The day of the month (1..31) of the rule's weekday in the week that
// nWeekOrdinal names (woFirst .. woFourth: days 1-7 .. 22-28; woLast: the
// fifth such weekday when the month has one, else the fourth). The weekday is
// the first bit of byWeekdays in the order Monday .. Saturday, Sunday.
// 0 when byWeekdays holds no weekday bit, nWeekOrdinal is not woFirst ..
// woLast, or nMonth / nYear is outside 1..12 / 100..9999.
int NthWeekday(std::uint8_t byWeekdays, int nWeekOrdinal, int nMonth, int nYear);

class CAlarmInfo;
class CTime;

// The first moment at or after entered that the rule of alarm allows, at
// entered's clock time: entered itself for a daily rule and for a weekly one
// on a masked day; else the rule's day in entered's month (monthly) or in
// its month of entered's year (yearly) when that is not before entered, else
// the rule's step from entered (so the interval counts from entered's week or
// month). False when that moment falls after the end date, and for a rule
// that cannot advance.
bool FirstOccurrenceAtOrAfter(const CAlarmInfo& alarm, const CTime& entered, CTime& first);
// The first occurrence later than after of the series that starts at the
// first occurrence at or after entered; false when none falls on or before
// the end date.
bool FirstOccurrenceAfter(const CAlarmInfo& alarm, const CTime& entered, const CTime& after, CTime& first);

// How many times a pending record has gone off unanswered by now: 1 for a
// due one-time alarm or countdown, and for a series the occurrences from the
// one it waits to be answered for up to now (at most kMaxCountedMisses);
// 0 when it is not due.
inline constexpr int kMaxCountedMisses = 9999;
int MissedOccurrences(const CAlarmInfo& alarm, const CTime& now);
