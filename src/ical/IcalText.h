// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts between records and calendars: line breaks are line feeds alone
// (libical writes a line feed as \n; a carriage return would end the line
// of the file in the middle of the text).

#include <string>

std::string WithLineFeeds(const std::string& str);
