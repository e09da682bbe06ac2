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

// How many times a pending record has gone off unanswered by now: 1 for a
// due one-time alarm or countdown, and for a series the occurrences from the
// one it waits to be answered for up to now (at most kMaxCountedMisses);
// 0 when it is not due.
inline constexpr int kMaxCountedMisses = 9999;
int MissedOccurrences(const CAlarmInfo& alarm, const CTime& now);
