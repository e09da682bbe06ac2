// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts between records and calendars, as an iCalendar text may hold them:
// line breaks are line feeds alone (libical writes a line feed as \n; a
// carriage return would end the line of the file in the middle of the text),
// and the other control characters but the tab are left out, as RFC 5545
// allows none of them. Blanks at its end are left out too: libical reads a
// line without them.

#include <string>

std::string CalendarText(const std::string& str);
