// The single-instance socket: the first claim owns it, a second one wakes the
// first, a socket left by a dead instance is taken over, and the marker goes
// with its owner.
#include "platform/QtSingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include "support/SpinUntil.h"

#include <gtest/gtest.h>

namespace {
using Claim = ISingleInstance::Claim;

sockaddr_un AddressOf(const QString& strPath)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(strPath);
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    return addr;
}

// A connection of its own to the socket, as another program would make it; -1 when refused.
int ConnectTo(const sockaddr_un& addr)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

int ConnectTo(const QString& strPath) { return ConnectTo(AddressOf(strPath)); }

bool Send(int fd, const std::string& strText)
{
    return ::send(fd, strText.data(), strText.size(), MSG_NOSIGNAL) == ssize_t(strText.size());
}

void RunEventsAWhile()
{
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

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
        EXPECT_FALSE(QFile::exists(Path()));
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
    const sockaddr_un addr = AddressOf(Path());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(Path()));

    CQtSingleInstance instance(Path());
    int nWakes = 0;
    instance.SetWakeHandler([&](const std::string&) { ++nWakes; });
    ASSERT_EQ(instance.ClaimOrWake(), Claim::owner);
    EXPECT_EQ(CQtSingleInstance(Path()).ClaimOrWake(), Claim::woken);
    EXPECT_TRUE(SpinUntil([&] { return nWakes == 1; }));
}

TEST_F(SingleInstanceTest, TheSocketIsOnlyThisUsers)
{
    CQtSingleInstance first(Path());
    ASSERT_EQ(first.ClaimOrWake(), Claim::owner);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Path()).constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u);
    // Nothing of the folder the socket was made in is left beside it; the
    // lock that two starts take turns with stays, this user's only.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              (QStringList{QStringLiteral("orvane-test"), QStringLiteral("orvane-test.flock")}));
    ASSERT_EQ(::stat(QFile::encodeName(Path() + QStringLiteral(".flock")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);
}

TEST_F(SingleInstanceTest, ForeignTextOnTheSocketWakesNobody)
{
    CQtSingleInstance first(Path());
    int nWakes = 0;
    first.SetWakeHandler([&](const std::string&) { ++nWakes; });
    ASSERT_EQ(first.ClaimOrWake(), Claim::owner);
    const std::string strMessage = kActivateInstanceMessage;
    for (const std::string& strText : {std::string("Hello there, this is not the message\n"),
                                       strMessage + " " + std::string(400, 'x') + "\n", // longer than any
                                       strMessage}) {                                 // closed before its line end
        const int fd = ConnectTo(Path());
        ASSERT_GE(fd, 0);
        EXPECT_TRUE(Send(fd, strText));
        ::close(fd);
        RunEventsAWhile();
    }
    EXPECT_EQ(nWakes, 0);
    EXPECT_EQ(CQtSingleInstance(Path()).ClaimOrWake(), Claim::woken);
    EXPECT_TRUE(SpinUntil([&] { return nWakes == 1; }));
}

TEST_F(SingleInstanceTest, AQuietConnectionHoldsUpNobodyAndPiecesMakeAMessage)
{
    CQtSingleInstance first(Path());
    std::vector<std::string> tokens;
    first.SetWakeHandler([&](const std::string& strToken) { tokens.push_back(strToken); });
    ASSERT_EQ(first.ClaimOrWake(), Claim::owner);
    const int quiet = ConnectTo(Path()); // connects and never writes
    ASSERT_GE(quiet, 0);
    RunEventsAWhile();
    EXPECT_EQ(CQtSingleInstance(Path()).ClaimOrWake(), Claim::woken);
    EXPECT_TRUE(SpinUntil([&] { return tokens.size() == 1; }));

    const int fd = ConnectTo(Path());
    ASSERT_GE(fd, 0);
    const std::string strLine = CQtSingleInstance::WakeLine("tok-9").toStdString();
    EXPECT_TRUE(Send(fd, strLine.substr(0, 10)));
    RunEventsAWhile();
    EXPECT_EQ(tokens.size(), 1u);
    EXPECT_TRUE(Send(fd, strLine.substr(10)));
    EXPECT_TRUE(SpinUntil([&] { return tokens.size() == 2; }));
    EXPECT_EQ(tokens, (std::vector<std::string>{"", "tok-9"}));
    ::close(fd);
    ::close(quiet);
}

TEST_F(SingleInstanceTest, AnotherUsersWakeUpIsNotHeard)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    CQtSingleInstance first(Path());
    int nWakes = 0;
    first.SetWakeHandler([&](const std::string&) { ++nWakes; });
    ASSERT_EQ(first.ClaimOrWake(), Claim::owner);
    // Opened to everyone, so that only the check of the peer stands in the way.
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Path()).constData(), 0777), 0);
    const std::string strLine = CQtSingleInstance::WakeLine("").toStdString();
    const sockaddr_un addr = AddressOf(Path());
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int fd = ConnectTo(addr);
        ::_exit(fd >= 0 && Send(fd, strLine) ? 0 : 1);
    }
    int nStatus = 0;
    ASSERT_EQ(::waitpid(pid, &nStatus, 0), pid);
    ASSERT_TRUE(WIFEXITED(nStatus));
    ASSERT_EQ(WEXITSTATUS(nStatus), 0) << "the other user could not send";
    RunEventsAWhile();
    EXPECT_EQ(nWakes, 0);
    EXPECT_EQ(CQtSingleInstance(Path()).ClaimOrWake(), Claim::woken);
    EXPECT_TRUE(SpinUntil([&] { return nWakes == 1; }));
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
