// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Imported records into the document, without doubling any: an item is left
// out when the record it gives, or the event it comes from, carries the UID
// an export gives a record already stored (StableUid). So a file imported
// again, or one Orvane wrote, adds nothing that is there; the data file
// needs no field of its own for it.

#include "IcalImport.h"

#include <string>

class COrvaneDoc;

struct ImportCounts {
    int nImported = 0;
    int nNextOnly = 0;       // of those: a series as its next occurrence alone
    int nAlready = 0;        // skipped: in the list already
    int nPast = 0;           // skipped: nothing of it still to come
    int nNoMoment = 0;       // skipped: no moment Orvane can hold
    int nWithoutReminder = 0; // skipped: items without a VALARM, not wanted
};

// How many items without a VALARM would give a record (for the question).
int CountWithoutReminder(const CalendarRead& read);
// Adds the records of read to doc through AddAlarm (each is saved), those
// of items without a VALARM only with bWithoutReminders.
ImportCounts ImportIntoDocument(COrvaneDoc& doc, const CalendarRead& read, bool bWithoutReminders);

// What the import did, for the user: how many were imported from
// strFileName, how many were skipped and why.
std::string ImportSummaryText(const ImportCounts& counts, const std::string& strFileName);
// What an export did: how many were written to strFileName, and the timers left out.
std::string ExportSummaryText(int nExported, int nTimers, const std::string& strFileName);
// The question whether items without a reminder are imported too.
std::string WithoutReminderQuestion(int nCount, const std::string& strFileName);
// A file that holds no iCalendar document.
std::string NotACalendarText(const std::string& strFileName);
