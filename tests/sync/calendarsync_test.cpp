// SPDX-License-Identifier: GPL-3.0-or-later
// The program's sync as the options set it up: off sends nothing, on it
// takes the kept password (or the one just typed) and follows the
// document's changes; what each result tells the user.
#include "RadicaleServer.h"
#include "model/OrvaneDoc.h"
#include "platform/SecretStore.h"
#include "sync/CalendarSync.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

struct Program {
    Program()
    {
        doc.SetKeepsLock(false);
        doc.OnNewDocument();
        doc.SetPathName((dir.path() + QStringLiteral("/Orvane.ovd")).toStdString(), false);
    }
    QTemporaryDir dir;
    COrvaneDoc doc;
    CCalendarSync sync{doc};
    QSignalSpy ended{&sync.Scheduler(), &CSyncScheduler::SyncEnded};
};

TEST(CalendarSync, OffSendsNothingOnTakesTheKeptOrTheTypedPassword)
{
    RadicaleServer server;
    if (!server.Running())
        GTEST_SKIP() << "no Radicale server";
    Program p;
    const SyncSettings on{server.Base().toString().toStdString(), "alice", true, 5, ""};
    SyncSettings off = on;
    off.bEnabled = false;
    p.sync.Apply(off);
    p.doc.AddAlarm(CAlarmInfo("Call", akAlarm));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(p.sync.IsOn());
    EXPECT_EQ(p.ended.count(), 0);
    EXPECT_EQ(p.sync.StatusText(), "");

    // The kept password.
    bool bWritten = false;
    GetSecretStore().WriteSecret(kSyncSecretService, "alice", "secret", [&](bool b) { bWritten = b; });
    ASSERT_TRUE(bWritten);
    p.sync.Apply(on);
    ASSERT_TRUE(AwaitReply([&] { return p.ended.count() == 1; }));
    EXPECT_TRUE(p.sync.Scheduler().LastResult().Ok());
    EXPECT_EQ(p.sync.StatusText().rfind("Last synced ", 0), 0u) << p.sync.StatusText();
    EXPECT_EQ(server.Python("print(len(cal.events()))\n"), "1\n");

    // A change here goes at once.
    p.doc.AddAlarm(CAlarmInfo("Second", akAlarm));
    ASSERT_TRUE(AwaitReply([&] { return p.ended.count() == 2; }));
    EXPECT_EQ(server.Python("print(len(cal.events()))\n"), "2\n");

    // Another address: the calendar is found again there.
    SyncSettings elsewhere = on;
    elsewhere.strUrl = "http://127.0.0.1:1/";
    p.sync.Apply(elsewhere);
    ASSERT_TRUE(AwaitReply([&] { return p.ended.count() == 3; }));
    EXPECT_EQ(p.sync.Scheduler().LastResult().error, DavError::unreachable);
    p.sync.Apply(on);
    ASSERT_TRUE(AwaitReply([&] { return p.ended.count() == 4; }));
    EXPECT_TRUE(p.sync.Scheduler().LastResult().Ok());

    // A wrong password just typed is the one used; the page then says why.
    p.sync.Apply(on, "wrong");
    ASSERT_TRUE(AwaitReply([&] { return p.ended.count() == 5; }));
    EXPECT_EQ(p.sync.Scheduler().LastResult().error, DavError::authFailed);
    EXPECT_EQ(p.sync.StatusText(), "The server refused the user name or the password.");
    GetSecretStore().DeleteSecret(kSyncSecretService, "alice", [](bool) {});
}

TEST(CalendarSync, EveryFailureIsToldInWords)
{
    for (DavError e : {DavError::insecureUrl, DavError::unreachable, DavError::certificateRefused,
                       DavError::authFailed, DavError::notFound, DavError::precondition, DavError::noCalendar,
                       DavError::badAnswer, DavError::server})
        EXPECT_FALSE(SyncResultText({e, 500, {}}).isEmpty()) << int(e);
    EXPECT_TRUE(SyncResultText({}).isEmpty());
}

} // namespace
