// SPDX-License-Identifier: GPL-3.0-or-later
// When the sync runs: at once when turned on and after a change here, then
// as the user chose, waiting longer after each failure, and not at all for
// a password the server refused until the user acts.
#include "RadicaleServer.h"
#include "model/OrvaneDoc.h"
#include "sync/CalDavSync.h"
#include "sync/ResourceCodec.h"
#include "sync/SyncScheduler.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

struct Rig {
    explicit Rig(const QUrl& url, const QString& strPassword = QStringLiteral("secret"))
    {
        doc.SetKeepsLock(false);
        doc.OnNewDocument();
        doc.SetPathName((dir.path() + QStringLiteral("/a.ovd")).toStdString(), false);
        client.SetAccount({url, QStringLiteral("alice"), strPassword, {}});
        doc.m_fnAlarmsChanged = [this] { scheduler.LocalChanged(); };
    }
    ~Rig() { doc.m_fnAlarmsChanged = nullptr; }
    QTemporaryDir dir;
    COrvaneDoc doc;
    QNetworkAccessManager nam;
    CalDavClient client{nam};
    CIcalResourceCodec codec;
    CalDavSync sync{doc, client, codec};
    CSyncScheduler scheduler{sync};
    QSignalSpy ended{&scheduler, &CSyncScheduler::SyncEnded};
};

QUrl NobodyListens()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort()));
    probe.close();
    return url;
}

// The wait to the next timed sync in whole minutes (a coarse timer may be
// a little late); -1 when none is due.
int MinutesToNext(const CSyncScheduler& s)
{
    const int n = s.NextSyncIn();
    return n < 0 ? -1 : int(n / 60000.0 + 0.5);
}

TEST(SyncScheduler, WaitsLongerAfterEachFailureAndGoesAtOnceWhenTheNetworkIsBack)
{
    Rig rig(NobodyListens());
    EXPECT_EQ(rig.scheduler.NextSyncIn(), -1);
    rig.scheduler.SetEnabled(true, 5);
    ASSERT_TRUE(AwaitReply([&] { return rig.ended.count() == 1; }));
    EXPECT_EQ(rig.scheduler.LastResult().error, DavError::unreachable);
    EXPECT_EQ(MinutesToNext(rig.scheduler), 5);

    rig.scheduler.NetworkChanged(true);
    ASSERT_TRUE(AwaitReply([&] { return rig.ended.count() == 2; }));
    EXPECT_EQ(MinutesToNext(rig.scheduler), 10);

    // A change here tries at once too (and fails once more).
    CAlarmInfo alarm("Call", akAlarm);
    rig.doc.AddAlarm(alarm);
    ASSERT_TRUE(AwaitReply([&] { return rig.ended.count() == 3; }));
    EXPECT_EQ(MinutesToNext(rig.scheduler), 20);

    rig.scheduler.SetEnabled(false, 5);
    EXPECT_EQ(rig.scheduler.NextSyncIn(), -1);
    rig.doc.AddAlarm(alarm);
    rig.scheduler.NetworkChanged(true);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(rig.ended.count(), 3);
}

TEST(SyncScheduler, ARefusedPasswordWaitsForTheUser)
{
    RadicaleServer server;
    if (!server.Running())
        GTEST_SKIP() << "no Radicale server";
    Rig rig(server.Base(), QStringLiteral("wrong"));
    rig.scheduler.SetEnabled(true, 5);
    ASSERT_TRUE(AwaitReply([&] { return rig.ended.count() == 1; }));
    EXPECT_EQ(rig.scheduler.LastResult().error, DavError::authFailed);
    EXPECT_EQ(rig.scheduler.NextSyncIn(), -1);
    rig.doc.AddAlarm(CAlarmInfo("Call", akAlarm));
    rig.scheduler.NetworkChanged(true);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(rig.ended.count(), 1);

    // The right password, and the user turns it on again: it syncs, then waits the chosen time.
    rig.client.SetAccount({server.Base(), QStringLiteral("alice"), QStringLiteral("secret"), {}});
    rig.scheduler.SetEnabled(true, 7);
    ASSERT_TRUE(AwaitReply([&] { return rig.ended.count() == 2; }));
    EXPECT_TRUE(rig.scheduler.LastResult().Ok());
    EXPECT_EQ(MinutesToNext(rig.scheduler), 7);
    EXPECT_FALSE(rig.sync.HasQueuedChanges());
}

} // namespace
