// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed dates: the text of a date edit (at most 29 characters) read with
// CDate::ParseText, and the range of years that date entry accepts.

#include "platform/Translate.h"

#include <cstddef>
#include <string>

// The message of a date field that names no date of the entry range, shown
// by the dialogs' data exchange as TrText("CDataExchange", kInvalidDateMessage).
inline constexpr const char* kInvalidDateMessage = ORVANE_TR_NOOP(
    "CDataExchange", "Invalid Date Format or Date out of range. Valid dates must be with 1971 and 2035.");

inline constexpr int kFirstEntryYear = 1971;
inline constexpr int kLastEntryYear = 2035;

// The most characters of a date edit's text that are read.
inline constexpr std::size_t kDateWindowTextChars = 29;

// True when lJulianDay is a date of the years 1971 to 2035.
bool IsDateInEntryRange(long lJulianDay);

// Parses the first 29 characters of strWindowText against lBaseJulianDay
// (0 = today), stores the result (possibly 0) in *plJulianDay and returns
// true only for a date in the entry range.
bool ParseDateWindowText(const std::string& strWindowText, long* plJulianDay, long lBaseJulianDay);
