// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single-instance marker as a per-user local socket: whoever listens on
// it holds the marker; a second start connects and writes the wake-up
// message, a line of its own, followed by a blank and the Wayland activation
// token ($XDG_ACTIVATION_TOKEN) when the second start was given one. Only
// messages from the same user are heard.
//
// The wire, one line per connection:
//   <kActivateInstanceMessage> [" " <token>] "\n"
// the token printable ASCII without blanks, at most 255 bytes. A line
// without a token (an older start's, or one launched without a token) wakes
// the same; the window then asks the compositor for a token itself.
//
// The add-alarm request is a message of its own: the line
// "Orvane Add Alarm Request <n>" (n in decimal, at most kMaxAddRequestBytes)
// followed by n bytes. The owner passes them to its add handler, writes the
// answer back (at most kMaxAddAnswerBytes) and closes the connection; the
// sender reads until then, for kAddAnswerTimeoutMs at most. A connection
// whose request is in waits for its answer without the wake-up's time limit
// (the answer may wait on a message box); at most kMaxAwaitingAnswers wait at
// once, and one more is closed unanswered.
//
// The owner never waits on a connection: at most kMaxPendingWakes of them
// wait for their line at once (a new one pushes the oldest out), each for
// kWakeTimeoutMs at most, and when the process runs out of descriptors it
// stops taking connections for a moment instead of asking again and again.

#include "SingleInstance.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <list>
#include <map>
#include <memory>

class QSocketNotifier;

class CQtSingleInstance : public QObject, public ISingleInstance {
    Q_OBJECT
public:
    static constexpr int kMaxPendingWakes = 16;
    static constexpr int kWakeTimeoutMs = 1500;
    // How long listening pauses when no descriptor is left for a connection.
    static constexpr int kAcceptPauseMs = 200;
    static constexpr int kMaxAwaitingAnswers = 16;
    static constexpr int kAddAnswerTimeoutMs = 30000;

    // The socket named after the marker text and the user id, in the first
    // of the folders of the environment that is this user's alone
    // (SocketFolder); when none is, every claim fails.
    CQtSingleInstance();
    // An explicit socket path.
    explicit CQtSingleInstance(const QString& strSocketPath);
    ~CQtSingleInstance() override;

    Claim ClaimOrWake() override;
    void Release() override;
    bool OwnsMarker() const override;
    void SetWakeHandler(std::function<void(const std::string&)> handler) override;
    Request SendAddRequest(const std::string& strRequest, std::string& strAnswer) override;
    bool RunWithoutInstance(const std::function<void()>& work) override;
    void SetAddHandler(AddHandler handler) override;

    const QString& SocketPath() const { return m_strSocketPath; }

    // Where the socket may go, best first.
    struct Folders {
        QString strRuntime; // $XDG_RUNTIME_DIR
        QString strCache;   // $XDG_CACHE_HOME, or ~/.cache
        QString strTemp;    // the temporary folder
    };
    static Folders FoldersFromEnvironment();
    // The first that is a folder of this user's alone (a real folder, not a
    // link, owned by this user, mode 0700, writable) with room for the
    // socket's address: the runtime folder itself, else orvane-<uid> in the
    // cache folder, else orvane-<uid> in the temporary folder; those two are
    // made when missing, and one that is there but fails the check is left
    // alone. Empty when none qualifies.
    static QString SocketFolder(const Folders& folders);
    // The default socket path for a marker text; empty when no folder qualifies.
    static QString SocketPathFor(const std::string& strMarker);
    // The wake-up line for a token (none when empty), and back: false for a
    // line that is no wake-up message.
    static QByteArray WakeLine(const QByteArray& token);
    static bool ParseWakeLine(const QByteArray& line, std::string& strToken);
    // The add-alarm request as it goes over the socket.
    static QByteArray AddRequestMessage(const QByteArray& request);
    // What the bytes a connection sent so far are.
    enum class Message {
        incomplete, // more is to come
        wake,       // a wake-up message, with its token in strToken
        add,        // an add-alarm request, its bytes in request
        invalid,    // nothing of this program's
    };
    static Message ParseMessage(const QByteArray& buffer, std::string& strToken, QByteArray& request);

private:
    class WakeConnection;
    using Pending = std::list<std::unique_ptr<WakeConnection>>;

    bool TryWake() const;
    // A connection to the owner, of this user's; -1 when none listens.
    int ConnectToOwner() const;
    bool Listen();
    void OnNewConnection();
    void PauseAccepting();
    void ResumeAccepting();
    void AddPending(int fd);
    void OnPendingReadable(const QSocketNotifier* pNotifier);
    // Reads what has arrived; a connection that is done is closed.
    void ReadPending(Pending::iterator it);
    void ClosePending(Pending::iterator it);
    void CloseExpired();
    void ArmExpiry();
    void OnAddRequest(int fd, const QByteArray& request);
    void Answer(quint64 nSerial, const std::string& strAnswer);

    QString m_strSocketPath;
    QString m_strNoFolder; // why there is no socket path, when there is none
    int m_nListenFd = -1;  // the listening socket; -1 when the marker is not held
    QSocketNotifier* m_pListenNotifier = nullptr;
    Pending m_pending;     // oldest first
    QTimer m_expiry;       // runs only while connections wait: at the oldest one's deadline
    QTimer m_acceptPause;  // runs only while listening is paused
    std::function<void(const std::string&)> m_wakeHandler;
    AddHandler m_addHandler;
    std::map<quint64, int> m_awaiting; // the connections waiting for their answer, by serial number
    quint64 m_nNextSerial = 1;
};
