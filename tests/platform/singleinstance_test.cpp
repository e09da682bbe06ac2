// SPDX-License-Identifier: GPL-3.0-or-later
// The single-instance socket: the first claim owns it, a second one wakes the
// first, a socket left by a dead instance is taken over, and the marker goes
// with its owner.
#include "platform/QtSingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <optional>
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

// Runs the event loop, waiting for events as the program does, for a while.
void RunEventLoopFor(int nMs)
{
    QEventLoop loop;
    QTimer::singleShot(nMs, &loop, &QEventLoop::quit);
    loop.exec();
}

// Whether the other end has closed a connection that is never written to.
bool ClosedByPeer(int fd)
{
    char c;
    return ::recv(fd, &c, 1, MSG_DONTWAIT) == 0;
}

// Sets an environment variable, or removes it for a null value, until the
// end of the scope.
class EnvFor {
public:
    EnvFor(const char* pszName, const std::optional<QString>& value)
        : m_pszName(pszName), m_bHad(qEnvironmentVariableIsSet(pszName)), m_old(qgetenv(pszName))
    {
        if (value)
            qputenv(pszName, QFile::encodeName(*value));
        else
            qunsetenv(pszName);
    }
    ~EnvFor()
    {
        if (m_bHad)
            qputenv(m_pszName, m_old);
        else
            qunsetenv(m_pszName);
    }
    EnvFor(const EnvFor&) = delete;
    EnvFor& operator=(const EnvFor&) = delete;

private:
    const char* m_pszName;
    bool m_bHad;
    QByteArray m_old;
};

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

TEST(SingleInstancePath, NamedAfterMarkerAndUserInTheFolderTheEnvironmentGives)
{
    QTemporaryDir runtime, cache, home; // each made mode 0700
    const QString strName = QStringLiteral("/orvane-%1").arg(::getuid());
    {
        EnvFor run("XDG_RUNTIME_DIR", runtime.path());
        const QString strPath = CQtSingleInstance::SocketPathFor(kInstanceMarkerText);
        EXPECT_TRUE(strPath.startsWith(runtime.path() + QStringLiteral("/orvane-"))) << strPath.toStdString();
        EXPECT_TRUE(strPath.endsWith(QStringLiteral("-%1").arg(::getuid())));
        EXPECT_NE(strPath, CQtSingleInstance::SocketPathFor("another marker"));
    }
    EnvFor run("XDG_RUNTIME_DIR", std::nullopt);
    EnvFor homeVar("HOME", home.path());
    {
        EnvFor cacheVar("XDG_CACHE_HOME", cache.path());
        EXPECT_EQ(CQtSingleInstance::SocketFolder(CQtSingleInstance::FoldersFromEnvironment()), cache.path() + strName);
        EXPECT_TRUE(CQtSingleInstance::SocketPathFor(kInstanceMarkerText).startsWith(cache.path() + strName + '/'));
    }
    // Without $XDG_CACHE_HOME, or with a relative one, the cache folder is in
    // the home folder (and made when missing).
    for (const std::optional<QString>& cacheHome : {std::optional<QString>(), std::optional(QStringLiteral("rel"))}) {
        EnvFor cacheVar("XDG_CACHE_HOME", cacheHome);
        EXPECT_EQ(CQtSingleInstance::SocketFolder(CQtSingleInstance::FoldersFromEnvironment()),
                  home.path() + QStringLiteral("/.cache") + strName);
    }
}

namespace {
// Folders as another local user, or a mistake, may leave them where the
// instance socket could go.
class SocketFolderTest : public ::testing::Test {
public: // to the table's steps too
    enum Choice { runtime, cache, temp, none };
    using Folders = CQtSingleInstance::Folders;

    SocketFolderTest() { Empty(); }
    // Nothing but the temporary folder, shared as /tmp is: anyone may make names in it.
    void Empty()
    {
        ASSERT_TRUE(QDir(m_root.path()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(Temp()));
        ASSERT_EQ(::chmod(Enc(Temp()), 01777), 0);
    }

    QString At(const QString& strName) const { return m_root.filePath(strName); }
    QString Run() const { return At(QStringLiteral("run")); }
    QString Cache() const { return At(QStringLiteral("cache")); }
    QString Temp() const { return At(QStringLiteral("tmp")); }
    static QString Own(const QString& strBase) { return strBase + QStringLiteral("/orvane-%1").arg(::getuid()); }
    Folders Usual() const { return {Run(), Cache(), Temp()}; }
    static QByteArray Enc(const QString& strPath) { return QFile::encodeName(strPath); }

    static void MakeFolder(const QString& strPath, mode_t mode)
    {
        ASSERT_EQ(::mkdir(Enc(strPath), 0700), 0) << strPath.toStdString();
        ASSERT_EQ(::chmod(Enc(strPath), mode), 0);
    }
    // A folder of the user's own elsewhere and a link to it at the path.
    void MakeLink(const QString& strPath)
    {
        const QString strTarget = At(QStringLiteral("target%1").arg(++m_nTargets));
        MakeFolder(strTarget, 0700);
        ASSERT_EQ(::symlink(Enc(strTarget), Enc(strPath)), 0);
    }
    static void MakeOthers(const QString& strPath)
    {
        MakeFolder(strPath, 0700);
        ASSERT_EQ(::chown(Enc(strPath), 65534, 65534), 0);
    }

    QTemporaryDir m_root;
    int m_nTargets = 0;
};
} // namespace

TEST_F(SocketFolderTest, OnlyAFolderOfTheUsersAloneIsTaken)
{
    const QString strLong = QString(80, QLatin1Char('l'));
    const struct {
        const char* pszWhat;
        bool bNeedsRoot;
        std::function<Folders(SocketFolderTest&)> arrange;
        Choice expected;
    } cases[] = {
        {"a runtime folder of the user's", false, [](auto& t) { t.MakeFolder(t.Run(), 0700); return t.Usual(); }, runtime},
        {"no runtime folder set", false, [](auto& t) { return Folders{{}, t.Cache(), t.Temp()}; }, cache},
        {"a missing runtime folder", false, [](auto& t) { return t.Usual(); }, cache},
        {"a relative runtime folder", false,
         [](auto& t) { t.MakeFolder(t.Run(), 0700); return Folders{QStringLiteral("run"), t.Cache(), t.Temp()}; }, cache},
        {"a read-only runtime folder", false, [](auto& t) { t.MakeFolder(t.Run(), 0500); return t.Usual(); }, cache},
        {"a runtime folder others may read", false, [](auto& t) { t.MakeFolder(t.Run(), 0755); return t.Usual(); }, cache},
        {"a runtime folder others may write", false, [](auto& t) { t.MakeFolder(t.Run(), 0777); return t.Usual(); }, cache},
        {"a runtime folder that is a link", false, [](auto& t) { t.MakeLink(t.Run()); return t.Usual(); }, cache},
        {"another user's runtime folder", true, [](auto& t) { t.MakeOthers(t.Run()); return t.Usual(); }, cache},
        {"a runtime folder too deep for a socket address", false,
         [&](auto& t) {
             t.MakeFolder(t.At(strLong), 0700);
             return Folders{t.At(strLong), t.Cache(), t.Temp()};
         },
         cache},
        {"a cache folder of the user's found again", false,
         [](auto& t) { t.MakeFolder(t.Cache(), 0700); t.MakeFolder(t.Own(t.Cache()), 0700); return t.Usual(); }, cache},
        {"no cache folder", false, [](auto& t) { return Folders{t.Run(), {}, t.Temp()}; }, temp},
        {"a cache folder in a folder that is not there", false,
         [](auto& t) { return Folders{t.Run(), t.At(QStringLiteral("no/cache")), t.Temp()}; }, temp},
        {"a cache folder too deep for a socket address", false,
         [&](auto& t) { return Folders{t.Run(), t.At(strLong), t.Temp()}; }, temp},
        {"a link in the cache folder", false,
         [](auto& t) { t.MakeFolder(t.Cache(), 0700); t.MakeLink(t.Own(t.Cache())); return t.Usual(); }, temp},
        {"a folder others may enter in the cache folder", false,
         [](auto& t) { t.MakeFolder(t.Cache(), 0700); t.MakeFolder(t.Own(t.Cache()), 0711); return t.Usual(); }, temp},
        {"another user's folder in the cache folder", true,
         [](auto& t) { t.MakeFolder(t.Cache(), 0755); t.MakeOthers(t.Own(t.Cache())); return t.Usual(); }, temp},
        {"a plain file in the cache folder's place", false,
         [](auto& t) {
             t.MakeFolder(t.Cache(), 0700);
             QFile file(t.Own(t.Cache()));
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             return t.Usual();
         },
         temp},
        // The name in the temporary folder is one per user: taken first by
        // someone else, there is none.
        {"a link planted in the temporary folder", false,
         [](auto& t) { t.MakeLink(t.Own(t.Temp())); return Folders{{}, {}, t.Temp()}; }, none},
        {"another user's folder in the temporary folder", true,
         [](auto& t) { t.MakeOthers(t.Own(t.Temp())); return Folders{{}, {}, t.Temp()}; }, none},
        {"a folder others may write in the temporary folder", false,
         [](auto& t) { t.MakeFolder(t.Own(t.Temp()), 0777); return Folders{{}, {}, t.Temp()}; }, none},
        {"nowhere at all", false, [](auto&) { return Folders{}; }, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        if (c.bNeedsRoot && ::geteuid() != 0)
            continue; // making another user's folder needs root
        Empty();
        const Folders folders = c.arrange(*this);
        // What was found is left as it was.
        struct stat before[3] {};
        const QString paths[3] = {folders.strRuntime, Own(folders.strCache), Own(folders.strTemp)};
        for (int i = 0; i < 3; ++i)
            ::lstat(Enc(paths[i]), &before[i]);

        const QString strChosen = CQtSingleInstance::SocketFolder(folders);
        const QString expected[] = {folders.strRuntime, Own(folders.strCache), Own(folders.strTemp), QString()};
        EXPECT_EQ(strChosen, expected[c.expected]);
        for (int i = 0; i < 3; ++i) {
            struct stat after {};
            if (before[i].st_ino != 0 && i != c.expected && ::lstat(Enc(paths[i]), &after) == 0) {
                EXPECT_EQ(after.st_mode, before[i].st_mode) << paths[i].toStdString();
            }
        }
        if (!strChosen.isEmpty()) {
            struct stat st {};
            ASSERT_EQ(::lstat(Enc(strChosen), &st), 0);
            EXPECT_TRUE(S_ISDIR(st.st_mode));
            EXPECT_EQ(st.st_mode & 0777, 0700u);
            EXPECT_EQ(st.st_uid, ::geteuid());
        }
    }
}

TEST_F(SocketFolderTest, WithoutAFolderEveryClaimFails)
{
    MakeFolder(Cache(), 0700);
    MakeLink(Own(Cache()));
    MakeLink(Own(Temp()));
    EnvFor run("XDG_RUNTIME_DIR", std::nullopt);
    EnvFor cacheVar("XDG_CACHE_HOME", Cache());
    EnvFor tmp("TMPDIR", Temp());
    CQtSingleInstance instance;
    EXPECT_TRUE(instance.SocketPath().isEmpty());
    EXPECT_EQ(instance.ClaimOrWake(), Claim::failed);
    EXPECT_FALSE(instance.OwnsMarker());
    // Nothing was put in the folders the links lead to.
    for (const QString& strTarget : {At(QStringLiteral("target1")), At(QStringLiteral("target2"))})
        EXPECT_TRUE(QDir(strTarget).isEmpty()) << strTarget.toStdString();
}

TEST_F(SingleInstanceTest, IdleConnectionsAreCappedAndTimedOut)
{
    CQtSingleInstance first(Path());
    int nWakes = 0;
    first.SetWakeHandler([&](const std::string&) { ++nWakes; });
    ASSERT_EQ(first.ClaimOrWake(), Claim::owner);
    // More connections that never write than may wait at once.
    constexpr int kIdle = CQtSingleInstance::kMaxPendingWakes + 24;
    std::vector<int> idle;
    for (int i = 0; i < kIdle; ++i) {
        idle.push_back(ConnectTo(Path()));
        ASSERT_GE(idle.back(), 0);
    }
    QElapsedTimer sinceConnected;
    sinceConnected.start();
    RunEventsAWhile();
    // The ones that waited longest went; the newest wait still.
    for (int i = 0; i < kIdle; ++i)
        EXPECT_EQ(ClosedByPeer(idle[size_t(i)]), i < kIdle - CQtSingleInstance::kMaxPendingWakes) << i;

    // A real second start is heard meanwhile.
    EXPECT_EQ(CQtSingleInstance(Path()).ClaimOrWake(), Claim::woken);
    EXPECT_TRUE(SpinUntil([&] { return nWakes == 1; }));
    if (sinceConnected.elapsed() < CQtSingleInstance::kWakeTimeoutMs - 200) {
        EXPECT_FALSE(ClosedByPeer(idle.back()));
    }

    // Those left are given up after the timeout.
    RunEventLoopFor(std::max(0, CQtSingleInstance::kWakeTimeoutMs - int(sinceConnected.elapsed())) + 300);
    for (int i = 0; i < kIdle; ++i)
        EXPECT_TRUE(ClosedByPeer(idle[size_t(i)])) << i;
    for (int fd : idle)
        ::close(fd);
    EXPECT_EQ(CQtSingleInstance(Path()).ClaimOrWake(), Claim::woken);
    EXPECT_TRUE(SpinUntil([&] { return nWakes == 2; }));
}

TEST_F(SingleInstanceTest, OutOfDescriptorsTheEventLoopRestsAndRecovers)
{
    CQtSingleInstance first(Path());
    int nWakes = 0;
    first.SetWakeHandler([&](const std::string&) { ++nWakes; });
    ASSERT_EQ(first.ClaimOrWake(), Claim::owner);
    // A wake-up that waits in the socket's queue ...
    const int client = ConnectTo(Path());
    ASSERT_GE(client, 0);
    ASSERT_TRUE(Send(client, CQtSingleInstance::WakeLine("").toStdString()));

    // ... while every descriptor the process may have is taken.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    int nHighest = 0;
    for (const QString& strFd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System))
        nHighest = std::max(nHighest, strFd.toInt());
    rlimit low = old;
    low.rlim_cur = rlim_t(nHighest + 16);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> fillers;
    for (int fd; (fd = ::dup(client)) >= 0;)
        fillers.push_back(fd);
    const int nFillError = errno;

    rusage before{}, after{};
    ::getrusage(RUSAGE_THREAD, &before);
    RunEventLoopFor(500);
    ::getrusage(RUSAGE_THREAD, &after);
    const auto Ms = [](const rusage& r) {
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000;
    };
    const long nCpuMs = Ms(after) - Ms(before);

    for (int fd : fillers)
        ::close(fd);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &old), 0);
    ASSERT_EQ(nFillError, EMFILE);
    EXPECT_LT(nCpuMs, 100) << "the event loop spun on a connection it could not take";
    EXPECT_EQ(nWakes, 0);
    // Once descriptors are free again, the waiting wake-up is heard.
    EXPECT_TRUE(SpinUntil([&] { return nWakes == 1; }));
    ::close(client);
    EXPECT_EQ(CQtSingleInstance(Path()).ClaimOrWake(), Claim::woken);
    EXPECT_TRUE(SpinUntil([&] { return nWakes == 2; }));
}
