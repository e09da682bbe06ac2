// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records as an iCalendar document: each one a VEVENT at its moment with a
// VALARM (ACTION:DISPLAY, its text, TRIGGER at the start), a recurring alarm
// with the RRULE of its rule, in the user's time zone with its VTIMEZONE (in
// UTC when libical does not know the zone). A reminder (a snoozed
// occurrence) and a countdown are one-time events at their due moment;
// timers are no calendar items and are left out.

#include "model/AlarmInfo.h"

#include <string>
#include <vector>

struct CalendarExport {
    std::string strText; // the document, lines ending in CR LF
    int nExported = 0;
    int nTimers = 0; // left out
};

// now stamps the events (DTSTAMP).
CalendarExport ExportCalendar(const std::vector<const CAlarmInfo*>& alarms, const CTime& now);
