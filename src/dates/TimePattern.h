#pragma once
// strftime patterns applied to a moment's local fields in the "C" locale
// (English day and month names, AM/PM), whatever the user's locale is.

#include "Time.h"
#include "platform/CLocaleFormat.h"

#include <string>

// The text of pszPattern for the local date and time of time.
std::string FormatTimePattern(const CTime& time, const char* pszPattern);
