#pragma once
// The texts of dates, times of day and lengths of time that the user reads,
// in the forms that the DateFormat and TimeFormat option values choose.
// (model/ActiveFormats.h gives them in the active document's options.)

#include "Time.h"

#include <string>

using CString = std::string;

// DateFormat: 0 system long, 1 system short, 2 "%A, %B %d, %Y",
// 3 "%b. %d, %Y", 4 "%m/%d/%Y", 5 "%m/%d/%y", any other "%x".
CString FormatDateForDisplay(const CTime& time, int nDateFormat);
// TimeFormat: 0 system, 1 12-hour, 2 24-hour, 3 24-hour without colon
// (a time meant for a time edit, bForEdit, uses the forms of 2), any other
// "%X". Seconds follow the minutes after a period.
CString FormatTimeForDisplay(const CTime& time, int nTimeFormat, bool bForEdit, bool bWithSeconds);
// "1 day, 1 hour, 1 minute, 1 second"; all four parts, zero parts included.
CString FormatDuration(const long& lSeconds);
