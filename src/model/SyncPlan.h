// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deciding what one sync does, from what this machine last agreed with the
// calendar (SyncState), what the records here are now, and what the server
// says changed. Nothing here talks to a server or touches the document: the
// client carries the steps out and reports back through SyncState.
//
// The rules, for a record both sides knew:
//
//   here \ server   unchanged        changed                 gone
//   unchanged       -                read it, replace here   remove here
//   changed         send it          read it: keep both      send it again (kept here)
//   removed         remove there     read it: keep theirs    forget it
//
// "read it" decides once the server's version is known (ResolveFetched): a
// version that equals one side's is no conflict. Nothing that changed on
// either side is lost.

#include "RecordId.h"
#include "SyncState.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A record of the document as the sync sees it.
struct SyncLocalRecord {
    RecordId id = kNoRecord;
    std::uint64_t nHash = 0; // StoredRecordHash
    bool bCalendarItem = true; // false: stays local (timers)
};

// Which entry stands for which record of the document, for this run.
using SyncBinding = std::map<RecordId, std::string>;

// Brings the entries in line with the records here: a bound record's hash
// is noted, a record that went (or is no calendar item now) marks its entry
// removed here (an entry never sent just goes), and a record without an
// entry takes an unbound one of its hash (after a load) or a new entry whose
// UID newUid gives. A bound record gone and a new one in the same call are
// one record changed by another program that wrote the data file: the new
// one takes the entry. Returns true when the state changed.
bool BindLocalRecords(SyncState& state, SyncBinding& binding, const std::vector<SyncLocalRecord>& records,
                      const std::function<std::string(RecordId)>& newUid);

// A resource as the server lists it.
struct RemoteResource {
    std::string strHref;
    std::string strEtag;
};

// What the server said: every resource with its ETag (bComplete: what is
// not listed is gone), or what changed since the sync token (present
// changed or new, removed gone; what is not mentioned is unchanged).
struct RemoteListing {
    bool bComplete = true;
    std::vector<RemoteResource> present;
    std::vector<std::string> removed;
};

enum class SyncStep {
    fetch,        // read the resource (new there, or changed there)
    upload,       // PUT with If-Match: the entry's ETag
    create,       // PUT with If-None-Match: * (at the entry's href, or a new one when it has none)
    deleteRemote, // DELETE with If-Match: the entry's ETag
    deleteHere,   // the server removed it and nothing changed here: the record goes
    forget,       // gone on both sides: the entry goes
};

struct PlannedStep {
    SyncStep step;
    std::string strUid;  // empty for a resource no entry knows
    std::string strHref;
    std::string strEtag; // fetch: the ETag listed; upload, deleteRemote: the entry's
    bool operator==(const PlannedStep&) const = default;
};

// A foreign resource is read again only when its ETag changed.
std::vector<PlannedStep> PlanSync(const SyncState& state, const RemoteListing& remote);
// Forgets the foreign resources the server no longer has, and those to be
// read again (they are foreign again only if they still give no record).
void PruneForeign(SyncState& state, const RemoteListing& remote);

// Once a fetched resource is read: what to do with the server's version.
enum class FetchOutcome {
    addHere,      // no entry knows it: a new record here
    replaceHere,  // unchanged here: the record becomes the server's version
    agreed,       // both hold the same now: only the ETag is taken
    upload,       // the server's content is what was agreed; the change here is sent (new ETag)
    keepBoth,     // both changed: the server's version comes in beside the record here, which is sent as a new resource
    restoreHere,  // removed here but changed there: the server's version comes back here
    deleteRemote, // removed here, only the ETag changed there: removed there with the new ETag
};

FetchOutcome ResolveFetched(const SyncEntry* pEntry, std::uint64_t nRemoteHash);
