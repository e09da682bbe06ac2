// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar popup as a screen reader sees it: a table named by the
// month it shows, a child of the dialog that owns it, with its four header
// buttons and its 42 day cells, each named by its full date; every move of
// the mark and every change of month is told to the reader.

#include <QString>

class CCalendarWnd;
class CDate;

// Installs the calendar's interface once.
void InstallCalendarAccessibility();
// A day as a reader says it, "Sunday, 3 January 2027", with the names of
// the regional settings.
QString AccessibleDayName(const CDate& date);
// Tells the reader that the mark or the month changed: the marked day takes
// the focus and the selection; a new month renames the calendar.
void NotifyCalendarMoved(CCalendarWnd* pCalendar, bool bMonthChanged);
