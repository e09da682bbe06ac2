// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// strftime patterns applied to a moment's local fields: the names of
// weekdays and months (%A, %a, %B, %b) from the regional settings, every
// other field as the "C" locale writes it (AM/PM), whatever the user's
// locale is.

#include "Time.h"
#include "platform/CLocaleFormat.h"

#include <string>

// The text of pszPattern for the local date and time of time. A period
// right after an abbreviated name that ends in one is not written twice.
std::string FormatTimePattern(const CTime& time, const char* pszPattern);
