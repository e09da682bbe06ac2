// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop notification of an alert against a notification server of the
// test's own on a private session bus: the click hands on the activation
// token the server sent with it, Dismiss is told apart, and a token belongs
// to its notification and its one action.
#include "platform/QtNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

} // namespace

// The server: shows every notification as the next id and keeps nothing.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    uint nNextId = 7;
    uint nShown = 0;

public slots:
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    uint Notify(const QString&, uint, const QString&, const QString&, const QString&, const QStringList&,
                const QVariantMap&, int)
    {
        nShown = nNextId++;
        return nShown;
    }
    void CloseNotification(uint) {}
};

class NotificationsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The program's connection is the session bus: it must be this one
        // before anything asks for it.
        const QString strDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        ASSERT_FALSE(strDaemon.isEmpty()) << "dbus-daemon is not installed (scripts/install-deps test)";
        s_pBus = new QProcess;
        s_pBus->start(strDaemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                                  QStringLiteral("--print-address")});
        ASSERT_TRUE(s_pBus->waitForStarted(5000));
        ASSERT_TRUE(s_pBus->waitForReadyRead(5000));
        const QByteArray address = s_pBus->readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    }
    static void TearDownTestSuite()
    {
        if (s_pBus) {
            s_pBus->terminate();
            s_pBus->waitForFinished(5000);
            delete s_pBus;
            s_pBus = nullptr;
        }
    }
    void SetUp() override
    {
        m_server = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(
            QString::fromLatin1(qgetenv("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("server")));
        ASSERT_TRUE(m_server->isConnected());
        ASSERT_TRUE(m_server->registerObject(kPath, &m_fake, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(m_server->registerService(kService));
    }
    void TearDown() override
    {
        m_server->unregisterService(kService);
        m_server->unregisterObject(kPath);
        m_server.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
    }
    // A signal of the server's, as it sends them to every listener.
    void Emit(const QString& strName, const QVariantList& args)
    {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kService, strName);
        signal.setArguments(args);
        ASSERT_TRUE(m_server->send(signal));
    }
    // Shows an alert and waits until the server has it.
    void Show(CQtNotifications& notifications)
    {
        const uint nBefore = m_fake.nShown;
        notifications.ShowAlert("Alarm", "8:30 Dentist", [this](const std::string& strToken) { m_activated = strToken; },
                                [this] { ++m_nDismissed; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_fake.nShown != nBefore; }, 5000));
        QTest::qWait(50); // the reply with the id reaches the program
    }

    static QProcess* s_pBus;
    FakeNotificationServer m_fake;
    std::unique_ptr<QDBusConnection> m_server;
    std::optional<std::string> m_activated;
    int m_nDismissed = 0;
};

QProcess* NotificationsTest::s_pBus = nullptr;

TEST_F(NotificationsTest, TheClickHandsOnTheTokenSentWithIt)
{
    CQtNotifications notifications;
    Show(notifications);
    const uint nId = m_fake.nShown;

    // A token for another notification is not this one's.
    Emit(QStringLiteral("ActivationToken"), {nId + 100, QStringLiteral("token-of-another")});
    Emit(QStringLiteral("ActivationToken"), {nId, QStringLiteral("token-of-the-click")});
    Emit(QStringLiteral("ActionInvoked"), {nId, QStringLiteral("default")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_activated.has_value(); }, 5000));
    EXPECT_EQ(*m_activated, "token-of-the-click");

    // The token went with its click: a second click without one has none.
    m_activated.reset();
    Emit(QStringLiteral("ActionInvoked"), {nId, QStringLiteral("default")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_activated.has_value(); }, 5000));
    EXPECT_EQ(*m_activated, "");

    // A token before Dismiss is not kept for a later click.
    Emit(QStringLiteral("ActivationToken"), {nId, QStringLiteral("token-of-dismiss")});
    Emit(QStringLiteral("ActionInvoked"), {nId, QStringLiteral("dismiss")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_nDismissed == 1; }, 5000));
    m_activated.reset();
    Emit(QStringLiteral("ActionInvoked"), {nId, QStringLiteral("default")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_activated.has_value(); }, 5000));
    EXPECT_EQ(*m_activated, "");
}

TEST_F(NotificationsTest, AServerWithoutTokensStillBringsTheAlertForward)
{
    CQtNotifications notifications;
    Show(notifications);
    Emit(QStringLiteral("ActionInvoked"), {m_fake.nShown, QStringLiteral("default")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_activated.has_value(); }, 5000));
    EXPECT_EQ(*m_activated, "");
    EXPECT_EQ(m_nDismissed, 0);
}

#include "notifications_test.moc"
