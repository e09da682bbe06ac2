#pragma once
// The single-instance marker as a per-user local socket: whoever listens on
// it holds the marker; a second start connects and writes the wake-up
// message, a line of its own, followed by a blank and the Wayland activation
// token ($XDG_ACTIVATION_TOKEN) when the second start was given one. Only
// messages from the same user are heard.

#include "SingleInstance.h"

#include <QObject>
#include <QString>

class QSocketNotifier;

class CQtSingleInstance : public QObject, public ISingleInstance {
    Q_OBJECT
public:
    // The socket named after the marker text and the user id, in
    // $XDG_RUNTIME_DIR (or the temporary folder when that is not set).
    CQtSingleInstance();
    // An explicit socket path.
    explicit CQtSingleInstance(const QString& strSocketPath);
    ~CQtSingleInstance() override;

    Claim ClaimOrWake() override;
    void Release() override;
    bool OwnsMarker() const override;
    void SetWakeHandler(std::function<void(const std::string&)> handler) override;

    const QString& SocketPath() const { return m_strSocketPath; }
    // The default socket path for a marker text.
    static QString SocketPathFor(const std::string& strMarker);
    // The wake-up line for a token (none when empty), and back: false for a
    // line that is no wake-up message.
    static QByteArray WakeLine(const QByteArray& token);
    static bool ParseWakeLine(const QByteArray& line, std::string& strToken);

private:
    bool TryWake() const;
    bool Listen();
    void OnNewConnection();
    void OnWakeLine(const QByteArray& line) const;

    QString m_strSocketPath;
    int m_nListenFd = -1; // the listening socket; -1 when the marker is not held
    QSocketNotifier* m_pListenNotifier = nullptr;
    std::function<void(const std::string&)> m_wakeHandler;
};
