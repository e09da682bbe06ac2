// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An iCalendar document as records. Every VEVENT and VTODO gives one record
// for each of its VALARMs, at the alarm's moment (an absolute trigger, or
// one relative to the start or the end), with the summary and the
// description as its text. A series whose RRULE Orvane's rules can follow
// (the same occurrences as libical finds) becomes a recurring alarm at its
// next occurrence; any other series gives that next occurrence alone. An
// occurrence of a series moved from a moment that passed to one still to
// come (RECURRENCE-ID) makes the series' record its reminder. An
// item without a VALARM gives a record at its start, which the caller takes
// only when the user wants them.

#include "model/AlarmInfo.h"

#include <string>
#include <string_view>
#include <vector>

struct CalendarItem {
    enum class Outcome {
        alarm,    // alarm holds the record
        past,     // no moment of it is still to come
        noMoment, // it gives no moment Orvane can hold (no date, out of range)
    };
    Outcome outcome = Outcome::alarm;
    CAlarmInfo alarm{CAlarmInfo::ForLoading{}};
    std::string strUid;          // the item's UID (may be empty)
    bool bHasReminder = true;    // false: an item without VALARM, at its start
    bool bNextOnly = false;      // a series Orvane cannot follow: its next occurrence alone
};

struct CalendarRead {
    bool bCalendar = false; // the text holds an iCalendar document
    std::vector<CalendarItem> items;
};

// Reads a document; moments before now are past.
CalendarRead ReadCalendar(std::string_view text, const CTime& now);
