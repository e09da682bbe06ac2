// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a typed time of day: "5:30 pm", "17:30.05", "12 am" ...

#include "Time.h"

#include <string>

// Parses text as a time of day; out is today's local date at that time (an
// hour of 24 carries into the next day). False when the text is no time.
bool ParseTimeText(const std::string& strText, CTime& out);
