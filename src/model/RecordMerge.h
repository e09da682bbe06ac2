// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bringing the records in line with another version of the data file that
// another program wrote: what both versions hold keeps its id (and so its
// row, its selection and an open alert), what only the other version holds
// comes in, and what only this one holds goes or, when it has changes that
// were never saved, stays beside the other version's records.

#include "AlarmInfo.h"
#include "RecordId.h"
#include "RecordList.h"

#include <cstdint>
#include <utility>
#include <vector>

struct RecordMerge {
    // Records this version held that the other does not, as they were;
    // still in the list when they were kept.
    std::vector<std::pair<RecordId, CAlarmInfo>> onlyHere;
    std::size_t nArrived = 0; // records only the other version held
    bool bOrderChanged = false;

    bool Changed() const { return bOrderChanged || nArrived != 0 || !onlyHere.empty(); }
};

// Whether two records are stored alike, a running timer's end moment aside
// (it is "now" whenever it is looked at); and a hash that agrees with it.
bool SameStoredRecord(const CAlarmInfo& a, const CAlarmInfo& b);
std::uint64_t StoredRecordHash(const CAlarmInfo& alarm);

// Makes mine what theirs holds, in theirs' order, leaving theirs empty.
// bKeepMine keeps the records only mine holds, each before the first record
// due after it.
RecordMerge MergeRecords(CRecordList& mine, CRecordList& theirs, bool bKeepMine);
