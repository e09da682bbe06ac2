// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtSingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>

namespace {
constexpr int kConnectTimeoutMs = 1000;
constexpr int kLockTimeoutMs = 5000;
constexpr int kListenBacklog = 50;
// Connections taken per turn of the event loop: a flood of them still
// leaves the rest of the program its turn.
constexpr int kAcceptsPerTurn = 64;
// Activation tokens are short printable words; anything else is not passed on.
constexpr qsizetype kMaxTokenLength = 255;
// What Listen() adds to the socket path for the folder it binds in.
constexpr qsizetype kBindSuffixLength = sizeof ".XXXXXX/s" - 1;

QByteArray WakeMessage() { return QByteArray(kActivateInstanceMessage) + '\n'; }
// The longest line a wake-up may be, its line end included.
qsizetype MaxWakeLine() { return WakeMessage().size() + 1 + kMaxTokenLength; }

bool IsTokenText(const QByteArray& token)
{
    if (token.isEmpty() || token.size() > kMaxTokenLength)
        return false;
    return std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

QString SocketName(const std::string& strMarker)
{
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(strMarker), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("orvane-%1-%2").arg(QString::fromLatin1(hash)).arg(::getuid());
}

// Whether a socket in the folder, and the folder it is bound in first, have
// addresses short enough (every marker's name is as long).
bool HasRoomForSocket(const QString& strFolder)
{
    const qsizetype nLongest = QFile::encodeName(strFolder).size() + 1 + SocketName({}).size() + kBindSuffixLength;
    return nLongest < qsizetype(sizeof sockaddr_un::sun_path);
}

// A real folder (no link), owned by this user, open to nobody else, that
// this user may write in.
bool IsOwnPrivateFolder(const QByteArray& path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 0777) == S_IRWXU && ::faccessat(AT_FDCWD, path.constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// Makes a folder of this user's alone when nothing is there; true when what
// is there then passes the check. A folder found there is never changed.
bool MakeOwnPrivateFolder(const QByteArray& path)
{
    if (::mkdir(path.constData(), S_IRWXU) == 0) {
        // The umask may have taken bits off the new folder.
        const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            [[maybe_unused]] const int nChmod = ::fchmod(fd, S_IRWXU);
            ::close(fd);
        }
    } else if (errno != EEXIST) {
        return false;
    }
    return IsOwnPrivateFolder(path);
}

QString AbsoluteOrNone(const QString& strPath)
{
    return QDir::isAbsolutePath(strPath) ? QDir::cleanPath(strPath) : QString();
}

QString OwnFolderIn(const QString& strBase)
{
    return strBase.isEmpty() ? QString() : strBase + QStringLiteral("/orvane-%1").arg(::getuid());
}

// Held while a start takes the socket over: an flock on a file beside the
// socket. The lock is held only for a moment, so it is asked for often; it
// ends with its holder, so one left by a start that died holds nobody up.
// The file stays (removing it would let two starts lock two different files)
// and nothing is written to it.
class StartLock {
public:
    explicit StartLock(const QString& strPath)
        : m_fd(::open(QFile::encodeName(strPath).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600))
    {
    }
    ~StartLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;

    bool Take()
    {
        if (m_fd < 0)
            return false;
        QElapsedTimer timer;
        timer.start();
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || timer.elapsed() > kLockTimeoutMs)
                return false;
            QThread::msleep(10);
        }
        return true;
    }

private:
    int m_fd;
};

// The address of a socket path; false when the path does not fit in one.
bool ToAddress(const QByteArray& path, sockaddr_un& addr)
{
    addr = sockaddr_un{};
    addr.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    return true;
}

const sockaddr* AsSockaddr(const sockaddr_un& addr) { return reinterpret_cast<const sockaddr*>(&addr); }

// Whether the process on the other end of a connected socket runs as this user.
bool PeerIsThisUser(int fd)
{
    ucred cred{};
    socklen_t nSize = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &nSize) == 0 && nSize == sizeof cred &&
           cred.uid == ::getuid();
}

bool WriteAll(int fd, const QByteArray& data)
{
    qsizetype nDone = 0;
    while (nDone < data.size()) {
        const ssize_t n = ::send(fd, data.constData() + nDone, size_t(data.size() - nDone), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        nDone += n;
    }
    return true;
}
} // namespace

// One accepted connection waiting for its line: its socket (non-blocking),
// what arrived so far and the moment it is given up.
class CQtSingleInstance::WakeConnection {
public:
    WakeConnection(int fd, QObject* pOwner)
        : m_fd(fd), m_pNotifier(new QSocketNotifier(fd, QSocketNotifier::Read, pOwner)), m_deadline(kWakeTimeoutMs)
    {
    }
    ~WakeConnection()
    {
        // Closed at once; the notifier goes once it is out of its signal.
        m_pNotifier->setEnabled(false);
        m_pNotifier->deleteLater();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    WakeConnection(const WakeConnection&) = delete;
    WakeConnection& operator=(const WakeConnection&) = delete;

    QSocketNotifier* Notifier() const { return m_pNotifier; }
    const QDeadlineTimer& Deadline() const { return m_deadline; }

    // Reads what has arrived. False while the message is still to come;
    // true when the connection is done, with what it sent (invalid when it
    // ended before its message was whole).
    bool Read(Message& message, std::string& strToken, QByteArray& request)
    {
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n > 0) {
                m_buffer.append(chunk, n);
                message = ParseMessage(m_buffer, strToken, request);
                if (message != Message::incomplete)
                    return true;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return false; // the rest comes later
            message = Message::invalid;
            return true;
        }
    }

    // Hands the socket over (to wait for an answer): it is no longer closed here.
    int TakeSocket()
    {
        m_pNotifier->setEnabled(false);
        return std::exchange(m_fd, -1);
    }

private:
    int m_fd;
    QSocketNotifier* m_pNotifier;
    QDeadlineTimer m_deadline;
    QByteArray m_buffer;
};

CQtSingleInstance::CQtSingleInstance() : CQtSingleInstance(SocketPathFor(kInstanceMarkerText))
{
    if (m_strSocketPath.isEmpty()) {
        const Folders folders = FoldersFromEnvironment();
        const auto Named = [](const QString& strFolder, const QString& strNone) {
            return strFolder.isEmpty() ? strNone : strFolder;
        };
        //: Printed after "orvane: " when the program cannot start. %1 is the runtime folder (or "not set"), %2 and
        //: %3 the folders tried in the cache and the temporary folders (or that there is none).
        m_strNoFolder = tr("no folder of this user's alone (mode 0700, not a link) for the instance socket: tried "
                           "$XDG_RUNTIME_DIR (%1), %2 and %3")
                            .arg(Named(folders.strRuntime, tr("not set")),
                                 Named(OwnFolderIn(folders.strCache), tr("no cache folder")),
                                 Named(OwnFolderIn(folders.strTemp), tr("no temporary folder")));
    }
}

CQtSingleInstance::CQtSingleInstance(const QString& strSocketPath) : m_strSocketPath(strSocketPath)
{
    m_expiry.setSingleShot(true);
    m_expiry.setTimerType(Qt::PreciseTimer); // never early: it would find nothing to close
    connect(&m_expiry, &QTimer::timeout, this, &CQtSingleInstance::CloseExpired);
    m_acceptPause.setSingleShot(true);
    m_acceptPause.setInterval(kAcceptPauseMs);
    connect(&m_acceptPause, &QTimer::timeout, this, &CQtSingleInstance::ResumeAccepting);
}

CQtSingleInstance::~CQtSingleInstance() { Release(); }

CQtSingleInstance::Folders CQtSingleInstance::FoldersFromEnvironment()
{
    Folders folders;
    folders.strRuntime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    folders.strCache = AbsoluteOrNone(qEnvironmentVariable("XDG_CACHE_HOME"));
    if (folders.strCache.isEmpty()) {
        QString strHome = qEnvironmentVariable("HOME");
        if (strHome.isEmpty()) {
            if (const passwd* pw = ::getpwuid(::getuid()))
                strHome = QFile::decodeName(pw->pw_dir);
        }
        strHome = AbsoluteOrNone(strHome);
        if (!strHome.isEmpty())
            folders.strCache = strHome + QStringLiteral("/.cache");
    }
    folders.strTemp = AbsoluteOrNone(QDir::tempPath());
    return folders;
}

QString CQtSingleInstance::SocketFolder(const Folders& folders)
{
    // The runtime folder is the session's: it is used as it is or not at all.
    const QString strRuntime = AbsoluteOrNone(folders.strRuntime);
    if (!strRuntime.isEmpty() && HasRoomForSocket(strRuntime) && IsOwnPrivateFolder(QFile::encodeName(strRuntime)))
        return strRuntime;
    // Otherwise a folder of a fixed name per user, so that every start finds
    // the same one. In the cache folder nobody else can make it first; in the
    // temporary folder someone can, and then there is none.
    const QString strCache = AbsoluteOrNone(folders.strCache);
    const QString strInCache = OwnFolderIn(strCache);
    if (!strInCache.isEmpty() && HasRoomForSocket(strInCache)) {
        ::mkdir(QFile::encodeName(strCache).constData(), S_IRWXU); // the cache folder itself, when missing
        if (MakeOwnPrivateFolder(QFile::encodeName(strInCache)))
            return strInCache;
    }
    const QString strInTemp = OwnFolderIn(AbsoluteOrNone(folders.strTemp));
    if (!strInTemp.isEmpty() && HasRoomForSocket(strInTemp) && MakeOwnPrivateFolder(QFile::encodeName(strInTemp)))
        return strInTemp;
    return {};
}

QString CQtSingleInstance::SocketPathFor(const std::string& strMarker)
{
    const QString strFolder = SocketFolder(FoldersFromEnvironment());
    return strFolder.isEmpty() ? QString() : strFolder + QLatin1Char('/') + SocketName(strMarker);
}

ISingleInstance::Claim CQtSingleInstance::ClaimOrWake()
{
    if (OwnsMarker())
        return Claim::owner;
    if (m_strSocketPath.isEmpty()) {
        if (!m_strNoFolder.isEmpty())
            std::fprintf(stderr, "orvane: %s\n", m_strNoFolder.toLocal8Bit().constData());
        return Claim::failed;
    }
    if (TryWake())
        return Claim::woken;
    // Taking the socket over and listening happen under a lock, so that of
    // two starts at the same moment one listens and the other then finds it.
    StartLock lock(m_strSocketPath + QStringLiteral(".flock"));
    if (!lock.Take())
        return TryWake() ? Claim::woken : Claim::failed;
    if (TryWake())
        return Claim::woken;
    if (Listen())
        return Claim::owner;
    // Nobody answers on the socket: it was left by an instance that died.
    QFile::remove(m_strSocketPath);
    return Listen() ? Claim::owner : Claim::failed;
}

QByteArray CQtSingleInstance::WakeLine(const QByteArray& token)
{
    if (!IsTokenText(token))
        return WakeMessage();
    return QByteArray(kActivateInstanceMessage) + ' ' + token + '\n';
}

bool CQtSingleInstance::ParseWakeLine(const QByteArray& line, std::string& strToken)
{
    strToken.clear();
    if (line == WakeMessage())
        return true;
    const QByteArray prefix = QByteArray(kActivateInstanceMessage) + ' ';
    if (!line.startsWith(prefix) || !line.endsWith('\n'))
        return false;
    const QByteArray token = line.mid(prefix.size(), line.size() - prefix.size() - 1);
    if (!IsTokenText(token))
        return false;
    strToken = token.toStdString();
    return true;
}

QByteArray CQtSingleInstance::AddRequestMessage(const QByteArray& request)
{
    return QByteArray(kAddAlarmMessage) + ' ' + QByteArray::number(request.size()) + '\n' + request;
}

CQtSingleInstance::Message CQtSingleInstance::ParseMessage(const QByteArray& buffer, std::string& strToken,
                                                           QByteArray& request)
{
    strToken.clear();
    request.clear();
    const qsizetype nEnd = buffer.indexOf('\n');
    // Anything longer than a wake-up before its line end is not ours.
    if (nEnd < 0 || nEnd >= MaxWakeLine())
        return buffer.size() >= MaxWakeLine() ? Message::invalid : Message::incomplete;
    const QByteArray line = buffer.left(nEnd + 1);
    if (ParseWakeLine(line, strToken))
        return Message::wake;
    const QByteArray prefix = QByteArray(kAddAlarmMessage) + ' ';
    const QByteArray number = line.mid(prefix.size(), line.size() - prefix.size() - 1);
    if (!line.startsWith(prefix) || number.isEmpty() || number.size() > 9 ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return Message::invalid;
    const qsizetype nSize = number.toLongLong();
    if (nSize > qsizetype(kMaxAddRequestBytes))
        return Message::invalid;
    if (buffer.size() - line.size() < nSize)
        return Message::incomplete;
    request = buffer.mid(line.size(), nSize);
    return Message::add;
}

int CQtSingleInstance::ConnectToOwner() const
{
    sockaddr_un addr;
    if (!ToAddress(QFile::encodeName(m_strSocketPath), addr))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // The connect and the writes block, each for at most the send timeout: a
    // running owner takes the connection at once, or at least within it.
    const timeval timeout{kConnectTimeoutMs / 1000, (kConnectTimeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    // What a start sends goes to an owner of this user only.
    if (::connect(fd, AsSockaddr(addr), sizeof addr) != 0 || !PeerIsThisUser(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool CQtSingleInstance::TryWake() const
{
    const int fd = ConnectToOwner();
    if (fd < 0)
        return false;
    // The token this start was launched with belongs to the window that comes up.
    const bool bSent = WriteAll(fd, WakeLine(qgetenv("XDG_ACTIVATION_TOKEN")));
    ::close(fd); // what was written stays readable for the owner
    return bSent;
}

ISingleInstance::Request CQtSingleInstance::SendAddRequest(const std::string& strRequest, std::string& strAnswer)
{
    strAnswer.clear();
    if (m_strSocketPath.isEmpty() || strRequest.size() > kMaxAddRequestBytes)
        return Request::noInstance;
    const int fd = ConnectToOwner();
    if (fd < 0)
        return Request::noInstance;
    // A request not taken whole was not heard: as if nobody listened.
    if (!WriteAll(fd, AddRequestMessage(QByteArray::fromStdString(strRequest)))) {
        ::close(fd);
        return Request::noInstance;
    }
    QDeadlineTimer deadline(kAddAnswerTimeoutMs);
    char chunk[4096];
    for (;;) {
        pollfd pfd{fd, POLLIN, 0};
        const int nReady = ::poll(&pfd, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        if (nReady < 0 && errno == EINTR)
            continue;
        if (nReady <= 0)
            break; // no answer in time
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            return strAnswer.empty() ? Request::noAnswer : Request::answered;
        }
        strAnswer.append(chunk, size_t(std::min<ssize_t>(n, ssize_t(kMaxAddAnswerBytes - strAnswer.size()))));
        if (strAnswer.size() >= kMaxAddAnswerBytes)
            break;
    }
    ::close(fd);
    if (strAnswer.size() >= kMaxAddAnswerBytes)
        return Request::answered;
    strAnswer.clear();
    return Request::noAnswer;
}

bool CQtSingleInstance::RunWithoutInstance(const std::function<void()>& work)
{
    if (OwnsMarker())
        return false;
    // Without a socket folder no instance can be found; one that runs all
    // the same holds its data file's lock.
    if (m_strSocketPath.isEmpty()) {
        work();
        return true;
    }
    // A start that takes the marker meanwhile waits for the lock; the data
    // file's own lock still keeps two writers apart when this one cannot
    // be had.
    StartLock lock(m_strSocketPath + QStringLiteral(".flock"));
    lock.Take();
    const int fd = ConnectToOwner();
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    work();
    return true;
}

bool CQtSingleInstance::Listen()
{
    // The socket is bound in a new folder that only this user may enter,
    // given the user's permissions alone, and only then moved into place:
    // nobody else can reach it at any moment. The move replaces a socket
    // file left there.
    const QByteArray path = QFile::encodeName(m_strSocketPath);
    QByteArray folder = path + ".XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr)
        return false;
    const QByteArray tempPath = folder + "/s";
    sockaddr_un addr;
    int fd = -1;
    bool bOk = ToAddress(tempPath, addr);
    if (bOk) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        bOk = fd >= 0 && ::bind(fd, AsSockaddr(addr), sizeof addr) == 0 &&
              ::chmod(tempPath.constData(), S_IRWXU) == 0 && ::listen(fd, kListenBacklog) == 0 &&
              ::rename(tempPath.constData(), path.constData()) == 0;
    }
    ::unlink(tempPath.constData()); // only there when the move failed
    ::rmdir(folder.constData());
    if (!bOk) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    m_nListenFd = fd;
    m_pListenNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_pListenNotifier, &QSocketNotifier::activated, this, &CQtSingleInstance::OnNewConnection);
    return true;
}

void CQtSingleInstance::Release()
{
    if (m_nListenFd < 0)
        return;
    m_pending.clear();
    for (const auto& [nSerial, fd] : m_awaiting)
        ::close(fd);
    m_awaiting.clear();
    m_expiry.stop();
    m_acceptPause.stop();
    delete m_pListenNotifier;
    m_pListenNotifier = nullptr;
    ::close(m_nListenFd);
    m_nListenFd = -1;
    QFile::remove(m_strSocketPath);
}

bool CQtSingleInstance::OwnsMarker() const { return m_nListenFd >= 0; }

void CQtSingleInstance::SetWakeHandler(std::function<void(const std::string&)> handler)
{
    m_wakeHandler = std::move(handler);
}

void CQtSingleInstance::SetAddHandler(AddHandler handler) { m_addHandler = std::move(handler); }

void CQtSingleInstance::OnNewConnection()
{
    for (int i = 0; i < kAcceptsPerTurn; ++i) {
        const int fd = ::accept4(m_nListenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                PauseAccepting(); // out of descriptors or memory
            return;
        }
        // Another user's program could reach the socket only through a
        // folder opened to it; what it sends is not listened to.
        if (!PeerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        AddPending(fd);
    }
}

// A connection that cannot be taken stays queued, and the socket stays
// readable: listening pauses until a descriptor is freed here, or for a
// moment when none of this one's own are open.
void CQtSingleInstance::PauseAccepting()
{
    m_pListenNotifier->setEnabled(false);
    m_acceptPause.start();
}

void CQtSingleInstance::ResumeAccepting()
{
    m_acceptPause.stop();
    if (m_pListenNotifier)
        m_pListenNotifier->setEnabled(true);
}

void CQtSingleInstance::AddPending(int fd)
{
    // A real second start writes its line at once; when too many wait, the
    // one that has waited longest is the least likely to be one.
    if (m_pending.size() >= size_t(kMaxPendingWakes))
        ClosePending(m_pending.begin());
    m_pending.push_back(std::make_unique<WakeConnection>(fd, this));
    const QSocketNotifier* pNotifier = m_pending.back()->Notifier();
    connect(pNotifier, &QSocketNotifier::activated, this, [this, pNotifier] { OnPendingReadable(pNotifier); });
    ReadPending(std::prev(m_pending.end())); // the line is often there already
}

void CQtSingleInstance::OnPendingReadable(const QSocketNotifier* pNotifier)
{
    const auto it = std::find_if(m_pending.begin(), m_pending.end(),
                                 [pNotifier](const auto& pWake) { return pWake->Notifier() == pNotifier; });
    if (it != m_pending.end())
        ReadPending(it);
}

void CQtSingleInstance::ReadPending(Pending::iterator it)
{
    Message message = Message::incomplete;
    std::string strToken;
    QByteArray request;
    if (!(*it)->Read(message, strToken, request)) {
        if (!m_expiry.isActive())
            ArmExpiry();
        return;
    }
    const int fd = message == Message::add ? (*it)->TakeSocket() : -1;
    ClosePending(it);
    if (message == Message::wake && m_wakeHandler)
        m_wakeHandler(strToken);
    else if (message == Message::add)
        OnAddRequest(fd, request);
}

void CQtSingleInstance::OnAddRequest(int fd, const QByteArray& request)
{
    if (!m_addHandler || m_awaiting.size() >= size_t(kMaxAwaitingAnswers)) {
        ::close(fd); // the sender hears that nobody answered
        return;
    }
    const quint64 nSerial = m_nNextSerial++;
    m_awaiting.emplace(nSerial, fd);
    QPointer<CQtSingleInstance> pThis(this);
    m_addHandler(request.toStdString(), [pThis, nSerial](const std::string& strAnswer) {
        if (pThis)
            pThis->Answer(nSerial, strAnswer);
    });
}

void CQtSingleInstance::Answer(quint64 nSerial, const std::string& strAnswer)
{
    const auto it = m_awaiting.find(nSerial);
    if (it == m_awaiting.end())
        return; // answered already, or the marker was given up
    const int fd = it->second;
    m_awaiting.erase(it);
    // Written whole, waiting a moment at most for a sender that reads slowly.
    const int nFlags = ::fcntl(fd, F_GETFL);
    if (nFlags >= 0)
        ::fcntl(fd, F_SETFL, nFlags & ~O_NONBLOCK);
    const timeval timeout{kConnectTimeoutMs / 1000, (kConnectTimeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    WriteAll(fd, QByteArray::fromStdString(strAnswer).left(qsizetype(kMaxAddAnswerBytes)));
    ::close(fd);
}

void CQtSingleInstance::ClosePending(Pending::iterator it)
{
    const bool bOldest = it == m_pending.begin();
    m_pending.erase(it);
    if (bOldest)
        ArmExpiry();
    if (m_acceptPause.isActive())
        ResumeAccepting(); // a descriptor was freed
}

void CQtSingleInstance::CloseExpired()
{
    while (!m_pending.empty() && m_pending.front()->Deadline().hasExpired())
        m_pending.pop_front();
    ArmExpiry();
    if (m_acceptPause.isActive())
        ResumeAccepting();
}

// The expiry timer is set for the oldest connection's deadline, and runs
// only while one waits.
void CQtSingleInstance::ArmExpiry()
{
    if (m_pending.empty())
        m_expiry.stop();
    else
        m_expiry.start(std::max<qint64>(0, m_pending.front()->Deadline().remainingTime()));
}

