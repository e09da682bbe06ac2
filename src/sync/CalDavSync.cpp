// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalDavSync.h"

#include "model/OrvaneDoc.h"
#include "model/RecordMerge.h"
#include "sync/ResourceCodec.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace {
// Passes one sync may take when the server changed meanwhile (412).
constexpr int kMaxPasses = 3;

QString Q(const std::string& str) { return QString::fromStdString(str); }
} // namespace

CalDavSync::CalDavSync(COrvaneDoc& doc, CalDavClient& client, const IResourceCodec& codec, QObject* pParent)
    : QObject(pParent), m_doc(doc), m_client(client), m_codec(codec)
{
}

void CalDavSync::SetStatePath(const std::string& strPath)
{
    if (strPath == m_strStatePath)
        return;
    m_strStatePath = strPath;
    m_bLoaded = false;
    m_binding.clear();
}

RecordId CalDavSync::RecordOf(const std::string& strUid) const
{
    for (const auto& [id, uid] : m_binding) {
        if (uid == strUid)
            return id;
    }
    return kNoRecord;
}

void CalDavSync::SyncNow()
{
    if (m_bRunning) {
        m_bAgain = true;
        return;
    }
    m_nPasses = 0;
    Begin();
}

bool CalDavSync::Save()
{
    return m_strStatePath.empty() || SaveSyncState(m_strStatePath, m_state);
}

bool CalDavSync::LocalChanged()
{
    if (m_bApplying)
        return false;
    if (m_bRunning) {
        m_bAgain = true;
        return false;
    }
    Load();
    if (!m_bHasState)
        return false; // never synced with this data file: nothing to follow
    if (Bind())
        Save();
    return m_state.HasLocalChanges();
}

void CalDavSync::Attach()
{
    m_bLoaded = false;
    m_binding.clear();
    LocalChanged();
}

void CalDavSync::Load()
{
    if (m_bLoaded)
        return;
    // A side file that cannot be read counts as none: every record is then
    // new to the calendar, and nothing here is removed for it.
    m_state = SyncState{};
    m_bHasState = !m_strStatePath.empty() && std::filesystem::exists(m_strStatePath);
    if (m_bHasState)
        LoadSyncState(m_strStatePath, m_state);
    m_binding.clear();
    m_bLoaded = true;
}

bool CalDavSync::Bind()
{
    std::vector<SyncLocalRecord> records;
    for (const CAlarmInfo& alarm : m_doc.GetAlarmList())
        records.push_back({m_doc.IdOf(alarm), StoredRecordHash(alarm), m_codec.IsCalendarItem(alarm)});
    return BindLocalRecords(m_state, m_binding, records, [this](RecordId id) {
        const CAlarmInfo* pAlarm = m_doc.FindAlarm(id);
        return pAlarm ? m_codec.NewUid(*pAlarm) : std::string();
    });
}

void CalDavSync::Begin()
{
    m_bRunning = true;
    m_bAgain = false;
    ++m_nPasses;
    Load();
    m_bHasState = true; // from now on this data file is followed
    // What changed here is noted before anything is asked of the server,
    // so that it waits on disk when the server cannot be reached.
    Bind();
    Save();
    if (!m_calendar.isEmpty())
        return List();
    m_client.Discover([this](const DavResult& r, const QUrl& calendar, bool bTokens) {
        if (!r.Ok())
            return End(r);
        m_calendar = calendar;
        m_bTokens = bTokens;
        const std::string strUrl = calendar.toString().toStdString();
        if (m_state.strCalendarUrl != strUrl) {
            // Another calendar: what was agreed with the old one says nothing of it.
            m_state = SyncState{};
            m_state.strCalendarUrl = strUrl;
            m_binding.clear();
        }
        List();
    });
}

void CalDavSync::List()
{
    Bind();
    Save();
    m_client.ListChanges(m_calendar, Q(m_state.strSyncToken), m_bTokens,
                         [this](const DavResult& r, const RemoteListing& listing, const QString& strToken) {
                             if (!r.Ok())
                                 return End(r);
                             m_strNewToken = strToken;
                             const std::vector<PlannedStep> steps = PlanSync(m_state, listing);
                             PruneForeign(m_state, listing);
                             m_bApplying = true;
                             m_bDocChanged = false;
                             for (const PlannedStep& step : steps)
                                 ApplyRemoval(step);
                             if (m_bDocChanged)
                                 m_doc.SaveBatch(); // one save for them all
                             m_bApplying = false;
                             Fetch(steps);
                         });
}

void CalDavSync::ApplyRemoval(const PlannedStep& step)
{
    SyncEntry* pEntry = m_state.FindUid(step.strUid);
    if (!pEntry)
        return;
    switch (step.step) {
    case SyncStep::deleteHere: {
        const RecordId id = RecordOf(step.strUid);
        m_binding.erase(id);
        m_state.entries.erase(m_state.entries.begin() + (pEntry - m_state.entries.data()));
        if (id != kNoRecord) {
            m_doc.EraseAlarm(id);
            m_bDocChanged = true;
        }
        break;
    }
    case SyncStep::forget:
        m_state.entries.erase(m_state.entries.begin() + (pEntry - m_state.entries.data()));
        break;
    case SyncStep::create:
        // Gone there, changed here: sent again as a new resource at its place.
        pEntry->strEtag.clear();
        break;
    default:
        break;
    }
}

void CalDavSync::Fetch(const std::vector<PlannedStep>& steps)
{
    QStringList hrefs;
    for (const PlannedStep& step : steps) {
        if (step.step == SyncStep::fetch)
            hrefs.append(Q(step.strHref));
    }
    if (hrefs.isEmpty())
        return ApplyFetched({}, steps);
    m_client.Fetch(m_calendar, hrefs, [this, steps](const DavResult& r, const std::vector<DavResponse>& fetched) {
        if (!r.Ok())
            return End(r);
        ApplyFetched(fetched, steps);
    });
}

RecordId CalDavSync::AddHere(const CAlarmInfo& alarm, const std::string& strUid)
{
    const RecordId id = m_doc.InsertAlarm(alarm);
    m_binding[id] = strUid;
    m_bDocChanged = true;
    return id;
}

void CalDavSync::ApplyFetched(const std::vector<DavResponse>& fetched, const std::vector<PlannedStep>& steps)
{
    std::map<std::string, const DavResponse*> byHref;
    for (const DavResponse& x : fetched)
        byHref[x.strHref.toStdString()] = &x;
    m_bApplying = true;
    m_bDocChanged = false;
    std::optional<std::multimap<std::uint64_t, std::string>> unsentCopies;
    for (const PlannedStep& step : steps) {
        if (step.step != SyncStep::fetch)
            continue;
        const auto found = byHref.find(step.strHref);
        if (found == byHref.end())
            continue; // gone meanwhile: the next listing says so
        const DavResponse& x = *found->second;
        const std::string strEtag = x.strEtag.toStdString();
        const std::string strResource = x.strCalendarData.toStdString();
        SyncEntry* pEntry = step.strUid.empty() ? m_state.FindHref(step.strHref) : m_state.FindUid(step.strUid);
        CAlarmInfo theirs(CAlarmInfo::ForLoading{});
        std::string strUid;
        bool bRead = m_codec.FromICalendar(strResource, theirs, strUid);
        // A change to a record here whose moment came while it was on its
        // way (a reminder made elsewhere a minute ahead) is still to ring;
        // one whose moment had passed when it was written was answered there.
        if (!bRead && pEntry && !pEntry->bDeletedHere)
            bRead = m_codec.FromICalendarAsWritten(strResource, theirs, strUid);
        if (!bRead) {
            // Nothing of it to come here. A record it stood for keeps what
            // changed here (and sends it); one unchanged here is done with.
            if (!pEntry) {
                m_state.foreign.push_back({step.strHref, strEtag});
                continue;
            }
            pEntry->strEtag = strEtag;
            if (!pEntry->bDeletedHere && pEntry->nLocalHash == pEntry->nSyncedHash) {
                RecordId id = RecordOf(pEntry->strUid);
                if (CAlarmInfo* pAlarm = m_doc.BeginChange(id)) {
                    pAlarm->SetOccurred(true);
                    m_bDocChanged = true;
                    m_binding.erase(RecordOf(pEntry->strUid));
                    m_binding[id] = pEntry->strUid;
                    pEntry->nLocalHash = pEntry->nSyncedHash = StoredRecordHash(*pAlarm);
                }
            }
            continue;
        }
        const std::uint64_t nTheirs = StoredRecordHash(theirs);
        // The record here as the calendar would give it back: the same as
        // theirs is no change on either side, however each came to it.
        if (pEntry && !pEntry->bDeletedHere) {
            if (HashAsCalendarGivesBack(*pEntry) == nTheirs) {
                pEntry->strEtag = strEtag;
                pEntry->strResource = strResource;
                pEntry->nSyncedHash = pEntry->nLocalHash;
                continue;
            }
        }
        switch (ResolveFetched(pEntry, nTheirs)) {
        case FetchOutcome::addHere: {
            if (strUid.empty() || m_state.FindUid(strUid))
                strUid = step.strHref; // a UID each entry has of its own
            if (SyncEntry* pCopy = UnsentCopyOf(nTheirs, unsentCopies)) {
                // The calendar holds this record already (a copy of the same
                // data file synced from another machine, or imported there):
                // the record here takes that resource instead of a second one.
                const RecordId id = RecordOf(pCopy->strUid);
                pCopy->strUid = strUid;
                pCopy->strHref = step.strHref;
                pCopy->strEtag = strEtag;
                pCopy->nSyncedHash = pCopy->nLocalHash;
                m_binding[id] = strUid;
                break;
            }
            const RecordId id = AddHere(theirs, strUid);
            const std::uint64_t nHash = StoredRecordHash(*m_doc.FindAlarm(id));
            m_state.entries.push_back({strUid, step.strHref, strEtag, nHash, nHash, false, strResource});
            break;
        }
        case FetchOutcome::replaceHere: {
            RecordId id = RecordOf(pEntry->strUid);
            m_binding.erase(id);
            if (CAlarmInfo* pAlarm = m_doc.BeginChange(id)) {
                *pAlarm = theirs;
                m_bDocChanged = true;
                m_binding[id] = pEntry->strUid;
                pEntry->nLocalHash = pEntry->nSyncedHash = StoredRecordHash(*pAlarm);
            } else {
                // It went here meanwhile: theirs comes back.
                const RecordId added = AddHere(theirs, pEntry->strUid);
                pEntry->nLocalHash = pEntry->nSyncedHash = StoredRecordHash(*m_doc.FindAlarm(added));
            }
            pEntry->strEtag = strEtag;
            break;
        }
        case FetchOutcome::agreed:
            pEntry->strEtag = strEtag;
            pEntry->nSyncedHash = pEntry->nLocalHash;
            break;
        case FetchOutcome::upload:
        case FetchOutcome::deleteRemote:
            pEntry->strEtag = strEtag; // sent below with the ETag now known
            break;
        case FetchOutcome::keepBoth: {
            // The record here becomes a resource of its own; the server's
            // version comes in beside it under the old UID.
            const RecordId mine = RecordOf(pEntry->strUid);
            const std::string strOldUid = pEntry->strUid;
            SyncEntry moved;
            if (const CAlarmInfo* pMine = m_doc.FindAlarm(mine)) {
                moved.strUid = m_codec.NewUid(*pMine);
                moved.nLocalHash = pEntry->nLocalHash;
                m_binding[mine] = moved.strUid;
                m_bothKept.append(Q(pMine->GetDescription()));
            }
            const RecordId added = AddHere(theirs, strOldUid);
            pEntry = m_state.FindUid(strOldUid);
            pEntry->strEtag = strEtag;
            pEntry->nLocalHash = pEntry->nSyncedHash = StoredRecordHash(*m_doc.FindAlarm(added));
            if (!moved.strUid.empty())
                m_state.entries.push_back(std::move(moved));
            break;
        }
        case FetchOutcome::restoreHere: {
            const RecordId added = AddHere(theirs, pEntry->strUid);
            pEntry->bDeletedHere = false;
            pEntry->strEtag = strEtag;
            pEntry->nLocalHash = pEntry->nSyncedHash = StoredRecordHash(*m_doc.FindAlarm(added));
            break;
        }
        }
        // What other programs put on it is kept when the record goes back.
        if (SyncEntry* pRead = m_state.FindHref(step.strHref))
            pRead->strResource = strResource;
    }
    if (m_bDocChanged)
        m_doc.SaveBatch(); // one save for them all
    m_bApplying = false;
    // Records this sync added or changed are known: binding them finds nothing new.
    Bind();
    if (!m_strNewToken.isEmpty())
        m_state.strSyncToken = m_strNewToken.toStdString();
    Save();
    SendNext();
}

std::optional<std::uint64_t> CalDavSync::HashAsCalendarGivesBack(const SyncEntry& entry) const
{
    const CAlarmInfo* pMine = m_doc.FindAlarm(RecordOf(entry.strUid));
    CAlarmInfo mine(CAlarmInfo::ForLoading{});
    std::string strUid;
    if (pMine && m_codec.FromICalendar(m_codec.ToICalendar(*pMine, entry.strUid), mine, strUid))
        return StoredRecordHash(mine);
    return std::nullopt;
}

SyncEntry* CalDavSync::UnsentCopyOf(std::uint64_t nHash, std::optional<std::multimap<std::uint64_t, std::string>>& copies)
{
    if (!copies) {
        // Taken once a run: the records here the calendar has not had, by
        // what the calendar would give back for them.
        copies.emplace();
        for (const SyncEntry& e : m_state.entries) {
            if (!e.IsOnServer() && !e.bDeletedHere)
                if (const std::optional<std::uint64_t> n = HashAsCalendarGivesBack(e))
                    copies->emplace(*n, e.strUid);
        }
    }
    const auto it = copies->find(nHash);
    if (it == copies->end())
        return nullptr;
    SyncEntry* pEntry = m_state.FindUid(it->second);
    copies->erase(it);
    return pEntry != nullptr && !pEntry->IsOnServer() && !pEntry->bDeletedHere ? pEntry : nullptr;
}

QUrl CalDavSync::ResourceUrl(const SyncEntry& entry) const
{
    if (entry.IsOnServer())
        return m_calendar.resolved(QUrl(Q(entry.strHref)));
    // A name of the UID's own characters that any server takes.
    QString name;
    for (const QChar c : Q(entry.strUid))
        name += c.isLetterOrNumber() && c.unicode() < 128 ? c : QChar(u'-');
    return m_calendar.resolved(QUrl(name + QStringLiteral(".ics")));
}

// The changes here, one request at a time, each noted once it is answered.
void CalDavSync::SendNext()
{
    const auto it = std::find_if(m_state.entries.begin(), m_state.entries.end(),
                                 [](const SyncEntry& e) { return e.HasLocalChange(); });
    if (it == m_state.entries.end())
        return End({});
    const SyncEntry entry = *it;
    const QUrl url = ResourceUrl(entry);
    const std::string strHref = NormalHref(m_calendar, url.toString()).toStdString();
    const std::string strUid = entry.strUid;

    if (entry.bDeletedHere) {
        m_client.Delete(url, Q(entry.strEtag), [this, strUid](const DavResult& r) {
            SyncEntry* pEntry = m_state.FindUid(strUid);
            if (r.Ok() || r.error == DavError::notFound) {
                if (pEntry)
                    m_state.entries.erase(m_state.entries.begin() + (pEntry - m_state.entries.data()));
                Save();
                return SendNext();
            }
            if (r.error == DavError::precondition)
                ReadAllAgain();
            End(r);
        });
        return;
    }
    const CAlarmInfo* pAlarm = m_doc.FindAlarm(RecordOf(strUid));
    if (!pAlarm)
        return End({DavError::badAnswer, 0, {}});
    const std::uint64_t nSent = entry.nLocalHash;
    const std::string strSent = m_codec.ToICalendar(*pAlarm, strUid, entry.strResource);
    const QByteArray ics = QByteArray::fromStdString(strSent);
    m_client.Put(url, ics, Q(entry.strEtag), [this, strUid, strHref, nSent, strSent](const DavResult& r,
                                                                                   const QString& strEtag) {
        SyncEntry* pEntry = m_state.FindUid(strUid);
        if (r.Ok() && pEntry) {
            pEntry->strHref = strHref;
            pEntry->strEtag = strEtag.toStdString();
            pEntry->strResource = strSent;
            pEntry->nSyncedHash = nSent;
            Save();
            return SendNext();
        }
        if (r.error == DavError::notFound && pEntry) {
            // Gone there: created again at its place.
            pEntry->strEtag.clear();
            m_bAgain = true;
        }
        if (r.error == DavError::precondition)
            ReadAllAgain();
        End(r);
    });
}

// The resource changed there since it was last read: the next pass lists
// every ETag (a token may well have been given after that change), reads
// what differs and brings it together with the change here.
void CalDavSync::ReadAllAgain()
{
    m_state.strSyncToken.clear();
    Save();
}

void CalDavSync::End(const DavResult& result)
{
    Save();
    if (!m_bothKept.isEmpty()) {
        const QStringList texts = m_bothKept;
        m_bothKept.clear();
        emit BothKept(texts);
    }
    // A precondition that failed: the server changed meanwhile, read it again.
    const bool bRetry = (result.error == DavError::precondition || (result.Ok() && m_bAgain) ||
                         (result.error == DavError::notFound && m_bAgain)) &&
                        m_nPasses < kMaxPasses;
    if (bRetry)
        return Begin();
    m_bRunning = false;
    emit Finished(result);
    if (m_bAgain && result.Ok()) {
        m_nPasses = 0;
        Begin();
    }
}
