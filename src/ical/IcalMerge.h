// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Imported records into the document, without doubling any: an item is left
// out when the record it gives, or the event it comes from, carries the UID
// an export gives a record already stored (StableUid). So a file imported
// again, or one Orvane wrote, adds nothing that is there; the data file
// needs no field of its own for it.

#include "IcalImport.h"

#include <functional>
#include <set>
#include <string>

class COrvaneDoc;

struct ImportCounts {
    int nImported = 0;
    int nNextOnly = 0;       // of those: a series as its next occurrence alone
    int nAlready = 0;        // skipped: in the list already
    int nPast = 0;           // skipped: nothing of it still to come
    int nNoMoment = 0;       // skipped: no moment Orvane can hold
    int nWithoutReminder = 0; // skipped: items without a VALARM, not wanted
    int nNotAdded = 0;       // skipped: the running program did not take them
};

// How many items without a VALARM would give a record (for the question).
int CountWithoutReminder(const CalendarRead& read);
// The UIDs an export gives the records of a document.
std::set<std::string> ExportUids(const COrvaneDoc& doc);
// Hands the records of read that none of known stands for to add (false:
// it was not added), those of items without a VALARM only with bWithoutReminders.
ImportCounts ImportRecords(std::set<std::string> known, const CalendarRead& read, bool bWithoutReminders,
                           const std::function<bool(const CAlarmInfo&)>& add);
// ImportRecords into doc through AddAlarm (each is saved), after reading
// again what another program wrote to its file.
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
