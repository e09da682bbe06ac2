// The single-instance socket: the first claim owns it, a second one wakes the
// first, a socket left by a dead instance is taken over, and the marker goes
// with its owner.
#include "platform/QtSingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include "support/SpinUntil.h"

#include <gtest/gtest.h>

namespace {
using Claim = ISingleInstance::Claim;

class SingleInstanceTest : public ::testing::Test {
protected:
    QString Path() const { return m_dir.filePath(QStringLiteral("orvane-test")); }
    QTemporaryDir m_dir;
};
} // namespace

TEST_F(SingleInstanceTest, SecondClaimWakesTheFirstAndDoesNotOwn)
{
    CQtSingleInstance first(Path());
    int nWakes = 0;
    first.SetWakeHandler([&](const std::string&) { ++nWakes; });
    ASSERT_EQ(first.ClaimOrWake(), Claim::owner);
    EXPECT_TRUE(first.OwnsMarker());

    CQtSingleInstance second(Path());
    EXPECT_EQ(second.ClaimOrWake(), Claim::woken);
    EXPECT_FALSE(second.OwnsMarker());
    EXPECT_TRUE(SpinUntil([&] { return nWakes == 1; }));

    EXPECT_EQ(CQtSingleInstance(Path()).ClaimOrWake(), Claim::woken);
    EXPECT_TRUE(SpinUntil([&] { return nWakes == 2; }));
}

TEST_F(SingleInstanceTest, ReleaseLetsTheNextStartOwn)
{
    {
        CQtSingleInstance first(Path());
        ASSERT_EQ(first.ClaimOrWake(), Claim::owner);
        first.Release();
        EXPECT_FALSE(first.OwnsMarker());
        CQtSingleInstance second(Path());
        EXPECT_EQ(second.ClaimOrWake(), Claim::owner);
    } // the owner going away releases too
    CQtSingleInstance third(Path());
    EXPECT_EQ(third.ClaimOrWake(), Claim::owner);
}

TEST_F(SingleInstanceTest, StaleSocketOfADeadInstanceIsTakenOver)
{
    // A bound socket file that nobody listens on, as a crashed instance leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(Path());
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(Path()));

    CQtSingleInstance instance(Path());
    int nWakes = 0;
    instance.SetWakeHandler([&](const std::string&) { ++nWakes; });
    ASSERT_EQ(instance.ClaimOrWake(), Claim::owner);
    EXPECT_EQ(CQtSingleInstance(Path()).ClaimOrWake(), Claim::woken);
    EXPECT_TRUE(SpinUntil([&] { return nWakes == 1; }));
}

TEST_F(SingleInstanceTest, ForeignTextOnTheSocketWakesNobody)
{
    CQtSingleInstance first(Path());
    int nWakes = 0;
    first.SetWakeHandler([&](const std::string&) { ++nWakes; });
    ASSERT_EQ(first.ClaimOrWake(), Claim::owner);
    auto sent = std::async(std::launch::async, [&] {
        QLocalSocket socket;
        socket.connectToServer(Path());
        if (!socket.waitForConnected(1000))
            return false;
        socket.write("Hello there, this is not the message\n");
        return socket.waitForBytesWritten(1000);
    });
    SpinUntil([&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    ASSERT_TRUE(sent.get());
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(nWakes, 0);
}

TEST_F(SingleInstanceTest, TheSecondStartsActivationTokenReachesTheFirst)
{
    CQtSingleInstance first(Path());
    std::vector<std::string> tokens;
    first.SetWakeHandler([&](const std::string& strToken) { tokens.push_back(strToken); });
    ASSERT_EQ(first.ClaimOrWake(), Claim::owner);
    const QByteArray saved = qgetenv("XDG_ACTIVATION_TOKEN");
    const bool bHadToken = qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN");
    qputenv("XDG_ACTIVATION_TOKEN", "sway-7f3a_token-42");
    EXPECT_EQ(CQtSingleInstance(Path()).ClaimOrWake(), Claim::woken);
    qunsetenv("XDG_ACTIVATION_TOKEN");
    EXPECT_EQ(CQtSingleInstance(Path()).ClaimOrWake(), Claim::woken);
    if (bHadToken)
        qputenv("XDG_ACTIVATION_TOKEN", saved);
    EXPECT_TRUE(SpinUntil([&] { return tokens.size() == 2; }));
    EXPECT_EQ(tokens, (std::vector<std::string>{"sway-7f3a_token-42", ""}));
}

TEST(SingleInstanceWakeLine, OldAndNewFormsAreReadAndOthersRefused)
{
    const std::string strMessage = kActivateInstanceMessage;
    const struct {
        std::string line;
        bool bWake;
        std::string token;
    } cases[] = {
        {strMessage + "\n", true, ""},                      // as earlier versions send it
        {strMessage + " abc-123\n", true, "abc-123"},
        {strMessage + " " + std::string(255, 'x') + "\n", true, std::string(255, 'x')},
        {strMessage + " " + std::string(256, 'x') + "\n", false, ""},
        {strMessage + " two words\n", false, ""},
        {strMessage + " \n", false, ""},
        {strMessage + " abc", false, ""},                    // no line end
        {strMessage + "x\n", false, ""},
        {"Hello\n", false, ""},
    };
    for (const auto& c : cases) {
        std::string strToken = "left over";
        EXPECT_EQ(CQtSingleInstance::ParseWakeLine(QByteArray::fromStdString(c.line), strToken), c.bWake) << c.line;
        EXPECT_EQ(strToken, c.token) << c.line;
    }
    // What is sent: a token only when it can be read back.
    EXPECT_EQ(CQtSingleInstance::WakeLine("t-1").toStdString(), strMessage + " t-1\n");
    EXPECT_EQ(CQtSingleInstance::WakeLine("").toStdString(), strMessage + "\n");
    EXPECT_EQ(CQtSingleInstance::WakeLine("a b").toStdString(), strMessage + "\n");
}

TEST_F(SingleInstanceTest, StartsAtTheSameMomentEndWithOneOwner)
{
    // Separate processes race for the socket; exactly one may own it.
    constexpr int kStarts = 6;
    int pipes[kStarts][2];
    std::vector<pid_t> children;
    for (int i = 0; i < kStarts; ++i) {
        ASSERT_EQ(::pipe(pipes[i]), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // No Qt event loop here: the owner keeps its socket open until
            // every start has answered and it is ended.
            CQtSingleInstance instance(Path());
            const char c = instance.ClaimOrWake() == Claim::owner ? 'o' : 'w';
            [[maybe_unused]] auto n = ::write(pipes[i][1], &c, 1);
            if (c == 'o')
                ::sleep(60);
            ::_exit(0);
        }
        children.push_back(pid);
    }
    int nOwners = 0, nWoken = 0;
    for (int i = 0; i < kStarts; ++i) {
        char c = 0;
        ASSERT_EQ(::read(pipes[i][0], &c, 1), 1);
        nOwners += c == 'o';
        nWoken += c == 'w';
        ::close(pipes[i][0]);
        ::close(pipes[i][1]);
    }
    for (pid_t pid : children) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    EXPECT_EQ(nOwners, 1);
    EXPECT_EQ(nWoken, kStarts - 1);
}

TEST(SingleInstancePath, NamedAfterMarkerAndUserInTheRuntimeFolder)
{
    QTemporaryDir dir;
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    const QString strPath = CQtSingleInstance::SocketPathFor(kInstanceMarkerText);
    EXPECT_TRUE(strPath.startsWith(dir.path() + QLatin1Char('/')));
    EXPECT_TRUE(strPath.endsWith(QStringLiteral("-%1").arg(::getuid())));
    EXPECT_NE(strPath, CQtSingleInstance::SocketPathFor("another marker"));
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(CQtSingleInstance::SocketPathFor(kInstanceMarkerText).startsWith(QDir::tempPath()));
    if (!old.isEmpty())
        qputenv("XDG_RUNTIME_DIR", old);
}
