// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One calendar kept in step with the document, both ways. A sync finds the
// calendar (once), notes what changed here since the last one, asks the
// server what changed there, reads what it must, brings both versions
// together on the document (SyncPlan's rules), sends what changed here and
// keeps what was agreed in the side file beside the data file. Every step
// waits for its reply through the event loop; nothing blocks. What could
// not be sent stays in the side file and goes with the next sync.

#include "model/RecordId.h"
#include "model/SyncPlan.h"
#include "model/SyncState.h"
#include "sync/CalDavClient.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

class COrvaneDoc;
class CAlarmInfo;
class IResourceCodec;

class CalDavSync : public QObject {
    Q_OBJECT
public:
    CalDavSync(COrvaneDoc& doc, CalDavClient& client, const IResourceCodec& codec, QObject* pParent = nullptr);

    // The side file (SyncStatePath of the data file); read at the next sync.
    void SetStatePath(const std::string& strPath);
    // A sync now; while one runs, another follows it.
    void SyncNow();
    // The records changed (the document's hook): notes the changes in the
    // side file at once, whether the sync is on or off, once this data file
    // was ever synced. True when something now waits to be sent.
    bool LocalChanged();
    // The account changed: the calendar is found again at the next sync.
    void AccountChanged() { m_calendar.clear(); }
    // The document was read (opened, or its file followed anew): its records
    // find their entries now, before any change to them.
    void Attach();
    bool IsRunning() const { return m_bRunning; }
    // Whether changes here wait to be sent.
    bool HasQueuedChanges() const { return m_state.HasLocalChanges(); }
    const SyncState& State() const { return m_state; }
    // The record of the document a UID stands for (kNoRecord: none).
    RecordId RecordOf(const std::string& strUid) const;

signals:
    // A sync ended: result.Ok(), or why it stopped (what is left is queued).
    void Finished(const DavResult& result);
    // Records that changed on both sides: both versions are kept (the texts).
    void BothKept(const QStringList& descriptions);

private:
    void Begin();
    void List();
    void Fetch(const std::vector<PlannedStep>& steps);
    void ApplyFetched(const std::vector<DavResponse>& fetched, const std::vector<PlannedStep>& steps);
    void ApplyRemoval(const PlannedStep& step);
    void SendNext();
    void End(const DavResult& result);
    void ReadAllAgain();
    bool Bind();
    void Load();
    bool Save();
    QUrl ResourceUrl(const SyncEntry& entry) const;
    // The entry's record as the calendar would give it back (nullopt: none here).
    std::optional<std::uint64_t> HashAsCalendarGivesBack(const SyncEntry& entry) const;
    // An entry not sent yet whose record the calendar would give back as
    // nHash; each is taken once (copies: found at the first call of a run).
    SyncEntry* UnsentCopyOf(std::uint64_t nHash, std::optional<std::multimap<std::uint64_t, std::string>>& copies);
    // A record added to the document from the server, bound to strUid.
    RecordId AddHere(const CAlarmInfo& alarm, const std::string& strUid);

    COrvaneDoc& m_doc;
    CalDavClient& m_client;
    const IResourceCodec& m_codec;
    std::string m_strStatePath;
    SyncState m_state;
    SyncBinding m_binding;
    bool m_bLoaded = false;
    bool m_bHasState = false; // a side file exists, or a sync ran
    QUrl m_calendar;
    bool m_bTokens = false;
    bool m_bRunning = false;
    bool m_bAgain = false;
    bool m_bApplying = false; // the document's changes are this sync's own
    bool m_bDocChanged = false; // ... and wait for one save
    int m_nPasses = 0;
    QString m_strNewToken;
    QStringList m_bothKept;
};
