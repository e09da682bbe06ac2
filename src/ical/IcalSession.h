// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Import and export of a whole .ics file, as the commands and the command
// line run them: a failure is told through the message box (standard error
// without a window) and changes nothing.

#include "IcalExport.h"
#include "IcalMerge.h"

#include <optional>
#include <string>
#include <vector>

class COrvaneDoc;

// What becomes of items without a reminder.
enum class WithoutReminders { ask, take, leave };

// A calendar read from a file, and whether its items without a reminder are wanted.
struct CalendarChoice {
    CalendarRead read;
    bool bWithoutReminders = false;
};
// Reads the file at strPath (and asks, with ask); none when it cannot be
// read or holds no calendar (told).
std::optional<CalendarChoice> ReadCalendarFile(const std::string& strPath, WithoutReminders without);
// Reads the file at strPath and imports its alarms into doc; none when the
// file cannot be read or holds no calendar (told, and the document is as it was).
std::optional<ImportCounts> ImportCalendarFile(COrvaneDoc& doc, const std::string& strPath, WithoutReminders without);
// Writes alarms to the file at strPath; none when it cannot be written (told).
std::optional<CalendarExport> ExportCalendarFile(const std::vector<const CAlarmInfo*>& alarms,
                                                 const std::string& strPath);
// The last part of a path, for messages.
std::string FileNameOf(const std::string& strPath);
