#pragma once
// The display formats of dates and times in the active document's DateFormat
// and TimeFormat options, read at every call (format 0 when there is no
// document). FormatDuration and the forms for given option values come with
// dates/DisplayFormats.h.

#include "dates/DisplayFormats.h"

CString FormatDateForDisplay(const CTime& time);
CString FormatTimeForDisplay(const CTime& time, bool bForEdit, bool bWithSeconds);
