// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncPlan.h"

#include <algorithm>
#include <set>

bool BindLocalRecords(SyncState& state, SyncBinding& binding, const std::vector<SyncLocalRecord>& records,
                      const std::function<std::string(RecordId)>& newUid)
{
    bool bChanged = false;
    std::map<RecordId, const SyncLocalRecord*> here;
    for (const SyncLocalRecord& r : records) {
        if (r.bCalendarItem)
            here[r.id] = &r;
    }
    // Bound records that went.
    std::vector<std::string> went; // their entries, on the server
    for (auto it = binding.begin(); it != binding.end();) {
        if (here.count(it->first)) {
            ++it;
            continue;
        }
        if (SyncEntry* pEntry = state.FindUid(it->second); pEntry && !pEntry->bDeletedHere) {
            pEntry->bDeletedHere = true;
            bChanged = true;
            if (pEntry->IsOnServer())
                went.push_back(pEntry->strUid);
        }
        it = binding.erase(it);
    }
    std::set<std::string> bound;
    for (const auto& [id, uid] : binding)
        bound.insert(uid);
    // Records here: a bound one notes its hash, an unbound one (after a
    // load, or new) takes an unbound entry of its hash or a new entry.
    std::vector<RecordId> created;
    for (const SyncLocalRecord& r : records) {
        if (!r.bCalendarItem)
            continue;
        if (auto it = binding.find(r.id); it != binding.end()) {
            SyncEntry* pEntry = state.FindUid(it->second);
            if (pEntry && pEntry->nLocalHash != r.nHash) {
                pEntry->nLocalHash = r.nHash;
                bChanged = true;
            }
            continue;
        }
        const auto match = std::find_if(state.entries.begin(), state.entries.end(), [&](const SyncEntry& e) {
            return !e.bDeletedHere && e.nLocalHash == r.nHash && !bound.count(e.strUid);
        });
        if (match != state.entries.end()) {
            binding[r.id] = match->strUid;
            bound.insert(match->strUid);
            continue;
        }
        SyncEntry entry;
        entry.strUid = newUid(r.id);
        entry.nLocalHash = r.nHash;
        binding[r.id] = entry.strUid;
        bound.insert(entry.strUid);
        state.entries.push_back(std::move(entry));
        created.push_back(r.id);
        bChanged = true;
    }
    // One record gone and one new in the same change: a record another
    // program changed in the data file (it comes back under a new id). It
    // stays the resource it was, changed.
    if (went.size() == 1 && created.size() == 1) {
        const std::string strNewUid = binding[created.front()];
        SyncEntry* pNew = state.FindUid(strNewUid);
        SyncEntry* pWent = state.FindUid(went.front());
        pWent->bDeletedHere = false;
        pWent->nLocalHash = pNew->nLocalHash;
        binding[created.front()] = pWent->strUid;
        bound.erase(strNewUid);
        bound.insert(pWent->strUid);
        state.entries.erase(state.entries.begin() + (pNew - state.entries.data()));
    }
    // Entries that no record here stands for any longer.
    for (SyncEntry& e : state.entries) {
        if (!bound.count(e.strUid) && !e.bDeletedHere) {
            e.bDeletedHere = true;
            bChanged = true;
        }
    }
    const auto gone = std::remove_if(state.entries.begin(), state.entries.end(),
                                     [](const SyncEntry& e) { return e.bDeletedHere && !e.IsOnServer(); });
    if (gone != state.entries.end()) {
        state.entries.erase(gone, state.entries.end());
        bChanged = true;
    }
    return bChanged;
}

std::vector<PlannedStep> PlanSync(const SyncState& state, const RemoteListing& remote)
{
    std::vector<PlannedStep> steps;
    std::map<std::string, std::string> listed; // href -> ETag
    for (const RemoteResource& r : remote.present)
        listed[r.strHref] = r.strEtag;
    const std::set<std::string> removed(remote.removed.begin(), remote.removed.end());

    std::set<std::string> known;
    for (const SyncEntry& e : state.entries) {
        if (!e.IsOnServer()) {
            steps.push_back({SyncStep::create, e.strUid, {}, {}});
            continue;
        }
        known.insert(e.strHref);
        const auto it = listed.find(e.strHref);
        const bool bGone = removed.count(e.strHref) || (remote.bComplete && it == listed.end());
        if (bGone) {
            if (e.bDeletedHere)
                steps.push_back({SyncStep::forget, e.strUid, e.strHref, {}});
            else if (e.nLocalHash != e.nSyncedHash)
                steps.push_back({SyncStep::create, e.strUid, e.strHref, {}});
            else
                steps.push_back({SyncStep::deleteHere, e.strUid, e.strHref, {}});
            continue;
        }
        if (it != listed.end() && it->second != e.strEtag) {
            steps.push_back({SyncStep::fetch, e.strUid, e.strHref, it->second});
            continue;
        }
        if (e.bDeletedHere)
            steps.push_back({SyncStep::deleteRemote, e.strUid, e.strHref, e.strEtag});
        else if (e.nLocalHash != e.nSyncedHash)
            steps.push_back({SyncStep::upload, e.strUid, e.strHref, e.strEtag});
    }
    std::map<std::string, std::string> foreign;
    for (const ForeignResource& f : state.foreign)
        foreign[f.strHref] = f.strEtag;
    for (const RemoteResource& r : remote.present) {
        const auto it = foreign.find(r.strHref);
        if (!known.count(r.strHref) && (it == foreign.end() || it->second != r.strEtag))
            steps.push_back({SyncStep::fetch, {}, r.strHref, r.strEtag});
    }
    return steps;
}

void PruneForeign(SyncState& state, const RemoteListing& remote)
{
    std::map<std::string, std::string> listed;
    for (const RemoteResource& r : remote.present)
        listed[r.strHref] = r.strEtag;
    const std::set<std::string> removed(remote.removed.begin(), remote.removed.end());
    std::erase_if(state.foreign, [&](const ForeignResource& f) {
        const auto it = listed.find(f.strHref);
        if (it != listed.end())
            return it->second != f.strEtag;
        return remote.bComplete || removed.count(f.strHref) != 0;
    });
}

FetchOutcome ResolveFetched(const SyncEntry* pEntry, std::uint64_t nRemoteHash)
{
    if (!pEntry)
        return FetchOutcome::addHere;
    if (pEntry->bDeletedHere)
        return nRemoteHash == pEntry->nSyncedHash ? FetchOutcome::deleteRemote : FetchOutcome::restoreHere;
    if (nRemoteHash == pEntry->nLocalHash)
        return FetchOutcome::agreed;
    if (pEntry->nLocalHash == pEntry->nSyncedHash)
        return FetchOutcome::replaceHere;
    if (nRemoteHash == pEntry->nSyncedHash)
        return FetchOutcome::upload;
    return FetchOutcome::keepBoth;
}
