// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What this machine last agreed with the calendar it keeps its alarms in
// step with, kept in a side file beside the data file (".<name>.sync"): per
// record its UID, its resource and the resource's ETag, the record as it was
// when both sides last held the same (its stored hash), and the record as it
// is here now. Where the two hashes differ, or the record went here, a
// change waits to be sent: the entries are the queue, and it outlives the
// program. The data file keeps no field for any of this.

#include <cstdint>
#include <string>
#include <vector>

struct SyncEntry {
    std::string strUid;
    std::string strHref;          // the resource's path on the server; empty: not there yet
    std::string strEtag;          // its ETag when last read or written; empty: unknown
    std::uint64_t nSyncedHash = 0; // the record as both sides last held it (0: never both)
    std::uint64_t nLocalHash = 0;  // the record as it is here now
    bool bDeletedHere = false;     // the record went here; the resource is to go too
    std::string strResource;       // the resource as last read or written; empty: none kept

    bool IsOnServer() const { return !strHref.empty(); }
    // A change here that the server has not had yet.
    bool HasLocalChange() const { return bDeletedHere || !IsOnServer() || nLocalHash != nSyncedHash; }
    bool operator==(const SyncEntry&) const = default;
};

// A resource of the calendar that gives no record here (nothing of it
// still to come, or nothing Orvane can hold): left alone, and read again
// only when it changes.
struct ForeignResource {
    std::string strHref;
    std::string strEtag;
    bool operator==(const ForeignResource&) const = default;
};

struct SyncState {
    std::string strCalendarUrl; // the calendar the entries belong to
    std::string strSyncToken;   // the collection's token when last synced; empty: none
    std::vector<SyncEntry> entries;
    std::vector<ForeignResource> foreign;

    SyncEntry* FindUid(const std::string& strUid);
    SyncEntry* FindHref(const std::string& strHref);
    bool HasLocalChanges() const;
    bool operator==(const SyncState&) const = default;
};

// The side file's path for a data file: ".<name>.sync" in its folder.
std::string SyncStatePath(const std::string& strDataPath);

// The text of the side file and back. Parsing rejects (false) anything not
// written by SerializeSyncState; state is then left empty.
std::string SerializeSyncState(const SyncState& state);
bool ParseSyncState(const std::string& strText, SyncState& state);

// Reads the side file; a missing file is an empty state (true), an
// unreadable one false (and an empty state).
bool LoadSyncState(const std::string& strPath, SyncState& state);
// Writes it safely (a new file renamed over the old); false on failure.
bool SaveSyncState(const std::string& strPath, const SyncState& state);
