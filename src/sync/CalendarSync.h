// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar sync of the running program: the client, the sync of the
// document and when it runs, set up from the Sync options and the password
// in the Secret Service. Off (the default) it sends nothing anywhere.

#include "model/SyncSettings.h"
#include "sync/CalDavClient.h"
#include "sync/CalDavSync.h"
#include "sync/ResourceCodec.h"
#include "sync/SyncScheduler.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <string>

class COrvaneDoc;

class CCalendarSync : public QObject {
    Q_OBJECT
public:
    explicit CCalendarSync(COrvaneDoc& doc, QObject* pParent = nullptr);
    ~CCalendarSync() override;

    // The side file follows the document's data file (after an open or a new file).
    void FollowDataFile();
    // Takes these options: off stops it; on syncs with strNewPassword, or
    // when it is empty with the password the Secret Service keeps.
    void Apply(const SyncSettings& settings, const std::string& strNewPassword = {});
    bool IsOn() const { return m_scheduler.IsEnabled(); }

    // What the last sync said, for the Sync page; empty before the first.
    std::string StatusText() const;
    // The fingerprint of a certificate the last sync refused; empty: none.
    std::string RefusedCertificate() const;

    CalDavSync& Sync() { return m_sync; }
    CSyncScheduler& Scheduler() { return m_scheduler; }

private:
    void TellBothKept(const QStringList& descriptions);

    COrvaneDoc& m_doc;
    QNetworkAccessManager m_nam;
    CalDavClient m_client{m_nam};
    CIcalResourceCodec m_codec;
    CalDavSync m_sync;
    CSyncScheduler m_scheduler{m_sync};
    unsigned m_nApplied = 0; // answers of the keyring for older options are dropped
    bool m_bSynced = false;
    QString m_strLastSync;
};

// What a sync's result says to the user.
QString SyncResultText(const DavResult& result);
