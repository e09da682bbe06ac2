// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncScheduler.h"

#include "sync/CalDavSync.h"

#include <QNetworkInformation>
#include <algorithm>

namespace {
constexpr int kMaxWaitMinutes = 60;

bool NeedsTheUser(DavError error)
{
    return error == DavError::authFailed || error == DavError::certificateRefused ||
           error == DavError::insecureUrl || error == DavError::noCalendar;
}
} // namespace

CSyncScheduler::CSyncScheduler(CalDavSync& sync, QObject* pParent) : QObject(pParent), m_sync(sync)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CSyncScheduler::RunNow);
    m_changed.setSingleShot(true);
    m_changed.setInterval(0);
    connect(&m_changed, &QTimer::timeout, this, &CSyncScheduler::LookAtChanges);
    connect(&m_sync, &CalDavSync::Finished, this, &CSyncScheduler::OnFinished);
}

void CSyncScheduler::SetEnabled(bool bEnabled, int nMinutes)
{
    m_bEnabled = bEnabled;
    m_nMinutes = std::max(1, nMinutes);
    m_nFailures = 0;
    m_bWaitsForUser = false;
    m_timer.stop();
    if (!bEnabled)
        return;
    // The network's state, where the system tells it; without a backend
    // the timed syncs and the changes here carry on alone.
    if (QNetworkInformation::instance() || QNetworkInformation::loadDefaultBackend()) {
        if (QNetworkInformation* pInfo = QNetworkInformation::instance()) {
            connect(pInfo, &QNetworkInformation::reachabilityChanged, this,
                    [this](QNetworkInformation::Reachability r) {
                        NetworkChanged(r == QNetworkInformation::Reachability::Online ||
                                       r == QNetworkInformation::Reachability::Site ||
                                       r == QNetworkInformation::Reachability::Local);
                    }, Qt::UniqueConnection);
        }
    }
    RunNow();
}

void CSyncScheduler::RunNow()
{
    if (!m_bEnabled)
        return;
    m_timer.stop();
    m_sync.SyncNow();
}

void CSyncScheduler::LocalChanged()
{
    m_changed.start();
}

// Noted also while off, so that turning it on again sends them as changes.
void CSyncScheduler::LookAtChanges()
{
    if (m_sync.LocalChanged() && m_bEnabled && !m_bWaitsForUser)
        RunNow();
}

void CSyncScheduler::NetworkChanged(bool bOnline)
{
    // Back on the network after a failure: what waits goes at once.
    if (m_bEnabled && bOnline && m_nFailures > 0 && !m_bWaitsForUser)
        RunNow();
}

void CSyncScheduler::OnFinished(const DavResult& result)
{
    m_last = result;
    emit SyncEnded(result);
    if (!m_bEnabled)
        return;
    if (NeedsTheUser(result.error)) {
        m_bWaitsForUser = true;
        m_timer.stop();
        return;
    }
    int nMinutes = m_nMinutes;
    if (result.Ok()) {
        m_nFailures = 0;
    } else {
        ++m_nFailures;
        for (int i = 1; i < m_nFailures && nMinutes < kMaxWaitMinutes; ++i)
            nMinutes *= 2;
        nMinutes = std::max(m_nMinutes, std::min(nMinutes, kMaxWaitMinutes));
    }
    m_timer.start(nMinutes * 60 * 1000);
}
