// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the calendar sync runs: at once when it is turned on, after each
// change here and when the network comes back (QNetworkInformation), and
// otherwise every few minutes as the user chose. After a failure the wait
// doubles each time (never shorter than the user's choice, at most an
// hour); a refused password or certificate waits for the user instead.
// Off, nothing is sent: changes here are only noted in the side file (once
// the data file was ever synced).

#include "sync/CalDavClient.h"

#include <QObject>
#include <QTimer>

class CalDavSync;

class CSyncScheduler : public QObject {
    Q_OBJECT
public:
    explicit CSyncScheduler(CalDavSync& sync, QObject* pParent = nullptr);

    // Turned on (a sync at once) or off (no timer, no listening).
    void SetEnabled(bool bEnabled, int nMinutes);
    bool IsEnabled() const { return m_bEnabled; }
    // The document's records changed (its hook): looked at once the change
    // is over, from the event loop; a burst of changes is looked at once.
    void LocalChanged();
    // The network's reachability changed (QNetworkInformation's signal).
    void NetworkChanged(bool bOnline);

    // What the last sync answered, for the Sync page.
    const DavResult& LastResult() const { return m_last; }
    // Milliseconds to the next timed sync; -1 when none is due.
    int NextSyncIn() const { return m_timer.isActive() ? m_timer.remainingTime() : -1; }

signals:
    void SyncEnded(const DavResult& result);

private:
    void OnFinished(const DavResult& result);
    void RunNow();
    void LookAtChanges();

    CalDavSync& m_sync;
    QTimer m_timer;
    QTimer m_changed; // zero time: the change that called is over
    bool m_bEnabled = false;
    int m_nMinutes = 5;
    int m_nFailures = 0;
    bool m_bWaitsForUser = false;
    DavResult m_last;
};
