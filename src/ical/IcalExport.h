// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records as an iCalendar document: each one a VEVENT at its moment with a
// VALARM (ACTION:DISPLAY, its text, TRIGGER at the start), a recurring alarm
// with the RRULE of its rule, in the user's time zone with its VTIMEZONE (in
// UTC when libical does not know the zone). A countdown is a one-time event
// at its due moment, and so is a reminder (a snoozed occurrence of a series)
// in a file; a calendar kept in step gets a reminder as its series with the
// snoozed occurrence moved to the reminder's moment (RECURRENCE-ID), so that
// the series stands there for other programs. Timers are no calendar items
// and are left out.

#include "model/AlarmInfo.h"

#include <string>
#include <vector>

struct CalendarExport {
    std::string strText; // the document, lines ending in CR LF
    int nExported = 0;
    int nTimers = 0; // left out
};

enum class ReminderForm {
    oneTime,            // the event it rings as
    seriesWithOverride, // its series, and the snoozed occurrence moved (marked kReminderMark)
};

// The property that marks an occurrence moved by Orvane's "Remind me again".
inline constexpr const char* kReminderMark = "X-ORVANE-REMINDER";

// now stamps the events (DTSTAMP).
CalendarExport ExportCalendar(const std::vector<const CAlarmInfo*>& alarms, const CTime& now,
                              ReminderForm reminders = ReminderForm::oneTime);
