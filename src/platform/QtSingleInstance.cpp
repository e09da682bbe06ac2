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

namespace {
constexpr int kConnectTimeoutMs = 1000;
constexpr int kLockTimeoutMs = 5000;

QByteArray WakeMessage() { return QByteArray(kActivateInstanceMessage) + '\n'; }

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

bool CQtSingleInstance::TryWake() const
{
    QLocalSocket socket;
    socket.connectToServer(m_strSocketPath);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(WakeMessage());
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

void CQtSingleInstance::SetWakeHandler(std::function<void()> handler) { m_wakeHandler = std::move(handler); }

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
            if (pGuard->canReadLine() || pGuard->bytesAvailable() >= WakeMessage().size()) {
                const QByteArray line = pGuard->readLine(WakeMessage().size() + 1);
                pGuard->disconnectFromServer();
                pGuard->deleteLater();
                if (line == WakeMessage() && m_wakeHandler)
                    m_wakeHandler();
            }
        };
        connect(pSocket, &QLocalSocket::readyRead, this, onData);
        connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
        onData();
    }
}
