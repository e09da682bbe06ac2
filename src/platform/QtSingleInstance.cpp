#include "QtSingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int kConnectTimeoutMs = 1000;
constexpr int kLockTimeoutMs = 5000;
constexpr int kListenBacklog = 50;
// Activation tokens are short printable words; anything else is not passed on.
constexpr qsizetype kMaxTokenLength = 255;

QByteArray WakeMessage() { return QByteArray(kActivateInstanceMessage) + '\n'; }
// The longest line a wake-up may be, its line end included.
qsizetype MaxWakeLine() { return WakeMessage().size() + 1 + kMaxTokenLength; }

bool IsTokenText(const QByteArray& token)
{
    if (token.isEmpty() || token.size() > kMaxTokenLength)
        return false;
    return std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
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

// One accepted connection, read whenever data arrives until its line is
// complete, then closed. A peer that writes nothing holds only its socket.
class WakeConnection : public QObject {
public:
    WakeConnection(int fd, std::function<void(const QByteArray&)> onLine, QObject* pParent)
        : QObject(pParent), m_fd(fd), m_notifier(fd, QSocketNotifier::Read, this), m_onLine(std::move(onLine))
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &WakeConnection::OnReadable);
    }
    ~WakeConnection() override
    {
        m_notifier.setEnabled(false);
        ::close(m_fd);
    }

private:
    void OnReadable()
    {
        char chunk[512];
        for (;;) {
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n > 0) {
                m_buffer.append(chunk, n);
                // Anything longer than the message is not ours and is cut off.
                const qsizetype nEnd = m_buffer.indexOf('\n');
                if (nEnd >= 0 || m_buffer.size() >= MaxWakeLine()) {
                    Finish(m_buffer.left(nEnd >= 0 ? std::min(nEnd + 1, MaxWakeLine()) : MaxWakeLine()));
                    return;
                }
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return; // the rest comes later
            // Closed before its line end: an unfinished message wakes nobody.
            Finish({});
            return;
        }
    }

    void Finish(const QByteArray& line)
    {
        m_notifier.setEnabled(false);
        deleteLater();
        if (!line.isEmpty())
            m_onLine(line);
    }

    int m_fd;
    QSocketNotifier m_notifier;
    QByteArray m_buffer;
    std::function<void(const QByteArray&)> m_onLine;
};
} // namespace

CQtSingleInstance::CQtSingleInstance() : CQtSingleInstance(SocketPathFor(kInstanceMarkerText)) {}

CQtSingleInstance::CQtSingleInstance(const QString& strSocketPath) : m_strSocketPath(strSocketPath) {}

CQtSingleInstance::~CQtSingleInstance() { Release(); }

QString CQtSingleInstance::SocketPathFor(const std::string& strMarker)
{
    QString strDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (strDir.isEmpty() || !QDir(strDir).exists())
        strDir = QDir::tempPath();
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(strMarker), QCryptographicHash::Sha1).toHex().left(16);
    return strDir + QStringLiteral("/orvane-%1-%2").arg(QString::fromLatin1(hash)).arg(::getuid());
}

ISingleInstance::Claim CQtSingleInstance::ClaimOrWake()
{
    if (OwnsMarker())
        return Claim::owner;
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

bool CQtSingleInstance::TryWake() const
{
    sockaddr_un addr;
    if (!ToAddress(QFile::encodeName(m_strSocketPath), addr))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // The connect and the write block, each for at most the send timeout: a
    // running owner takes the connection at once, or at least within it.
    const timeval timeout{kConnectTimeoutMs / 1000, (kConnectTimeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    // The token this start was launched with belongs to the window that
    // comes up: it goes to an owner of this user only.
    const bool bSent = ::connect(fd, AsSockaddr(addr), sizeof addr) == 0 && PeerIsThisUser(fd) &&
                       WriteAll(fd, WakeLine(qgetenv("XDG_ACTIVATION_TOKEN")));
    ::close(fd); // what was written stays readable for the owner
    return bSent;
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

void CQtSingleInstance::OnNewConnection()
{
    for (;;) {
        const int fd = ::accept4(m_nListenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // none left
        }
        // Another user's program could reach the socket only through a
        // folder opened to it; what it sends is not listened to.
        if (!PeerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        new WakeConnection(fd, [this](const QByteArray& line) { OnWakeLine(line); }, this);
    }
}

void CQtSingleInstance::OnWakeLine(const QByteArray& line) const
{
    std::string strToken;
    if (ParseWakeLine(line, strToken) && m_wakeHandler)
        m_wakeHandler(strToken);
}
