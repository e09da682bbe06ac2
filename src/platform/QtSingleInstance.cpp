#include "QtSingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QThread>

#include <unistd.h>

#include <algorithm>

namespace {
constexpr int kConnectTimeoutMs = 1000;
constexpr int kLockTimeoutMs = 5000;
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

// The lock is held only for a moment, so it is asked for often rather than
// with QLockFile's growing pauses.
bool TakeLock(QLockFile& lock)
{
    QElapsedTimer timer;
    timer.start();
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || timer.elapsed() > kLockTimeoutMs)
            return false;
        QThread::msleep(10);
    }
    return true;
}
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
    QLockFile lock(m_strSocketPath + QStringLiteral(".lock"));
    if (!TakeLock(lock))
        return TryWake() ? Claim::woken : Claim::failed;
    if (TryWake())
        return Claim::woken;
    if (Listen())
        return Claim::owner;
    // Nobody answers on the socket: it was left by an instance that died.
    QLocalServer::removeServer(m_strSocketPath);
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
    QLocalSocket socket;
    socket.connectToServer(m_strSocketPath);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    // The token this start was launched with belongs to the window that comes up.
    socket.write(WakeLine(qgetenv("XDG_ACTIVATION_TOKEN")));
    const bool bSent = socket.waitForBytesWritten(kConnectTimeoutMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectTimeoutMs);
    return bSent;
}

bool CQtSingleInstance::Listen()
{
    auto pServer = std::make_unique<QLocalServer>();
    pServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!pServer->listen(m_strSocketPath))
        return false;
    connect(pServer.get(), &QLocalServer::newConnection, this, &CQtSingleInstance::OnNewConnection);
    m_pServer = std::move(pServer);
    return true;
}

void CQtSingleInstance::Release()
{
    if (!m_pServer)
        return;
    m_pServer->close(); // removes the socket file
    m_pServer.reset();
}

bool CQtSingleInstance::OwnsMarker() const { return m_pServer != nullptr; }

void CQtSingleInstance::SetWakeHandler(std::function<void(const std::string&)> handler)
{
    m_wakeHandler = std::move(handler);
}

void CQtSingleInstance::OnNewConnection()
{
    while (QLocalSocket* pSocket = m_pServer->nextPendingConnection()) {
        pSocket->setParent(this);
        QPointer<QLocalSocket> pGuard(pSocket);
        // The message may arrive in pieces; it is complete at its line end.
        // Anything longer than the message is not ours and is dropped.
        auto onData = [this, pGuard]() {
            if (!pGuard)
                return;
            if (pGuard->canReadLine() || pGuard->bytesAvailable() >= MaxWakeLine()) {
                const QByteArray line = pGuard->readLine(MaxWakeLine() + 1);
                pGuard->disconnectFromServer();
                pGuard->deleteLater();
                std::string strToken;
                if (ParseWakeLine(line, strToken) && m_wakeHandler)
                    m_wakeHandler(strToken);
            }
        };
        connect(pSocket, &QLocalSocket::readyRead, this, onData);
        connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        onData();
    }
}
