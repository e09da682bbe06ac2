// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// strftime patterns in the "C" locale (English day and month names, AM/PM),
// whatever the user's locale is.

#include <ctime>
#include <string>

// The text of pszPattern for the local fields tm.
std::string FormatTmPattern(const std::tm& tm, const char* pszPattern);
