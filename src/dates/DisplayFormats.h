// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of dates, times of day and lengths of time that the user reads,
// in the forms that the DateFormat and TimeFormat options choose.

#include "Time.h"

#include <string>

using CString = std::string;

// The options that choose the forms. Zero for both, the system's forms, is
// what a missing option gives.
// DateFormat: 0 system long, 1 system short, 2 "%A, %B %d, %Y",
// 3 "%b. %d, %Y", 4 "%m/%d/%Y", 5 "%m/%d/%y", any other "%x" (the names
// of days and months those write come from the regional settings).
// TimeFormat: 0 system, 1 12-hour, 2 24-hour, 3 24-hour without colon (a
// time meant for a time edit uses the forms of 2), any other "%X".
struct DisplayFormats {
    int nDateFormat = 0;
    int nTimeFormat = 0;

    bool operator==(const DisplayFormats&) const = default;
};

CString FormatDateForDisplay(const CTime& time, const DisplayFormats& formats);
// bForEdit: the text goes into a time edit. Seconds follow the minutes
// after a period.
CString FormatTimeForDisplay(const CTime& time, const DisplayFormats& formats, bool bForEdit, bool bWithSeconds);
// "1 day, 1 hour, 1 minute, 1 second"; all four parts, zero parts included,
// in the user's language.
CString FormatDuration(const long& lSeconds);
