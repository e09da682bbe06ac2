// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Notifications through the freedesktop notification service
// (org.freedesktop.Notifications on the session D-Bus), with asynchronous
// calls only: the GUI thread never waits for the service. A server that
// sends ActivationToken before ActionInvoked (notification servers of
// protocol version 1.2 and later) hands the click's token on to the
// program's window.

#include "Notifications.h"

#include <QObject>
#include <QString>

class CQtNotifications : public QObject, public INotifications {
    Q_OBJECT
public:
    CQtNotifications();
    ~CQtNotifications() override;

    void ShowAlert(const std::string& strSummary, const std::string& strBody, ActivateHandler onActivate,
                   std::function<void()> onDismiss) override;
    void CloseAlert() override;

private slots:
    void OnActivationToken(uint nId, const QString& strToken);
    void OnActionInvoked(uint nId, const QString& strAction);
    void OnNotificationClosed(uint nId, uint nReason);

private:
    bool Connect();
    void Notify(const QString& strSummary, const QString& strBody, bool bActions);
    void CloseNotification(uint nId);

    bool m_bTried = false;
    bool m_bConnected = false;
    // Which ShowAlert the answers belong to: a later one or a close makes
    // the replies of the earlier calls stale.
    unsigned m_nAlert = 0;
    bool m_bOpen = false;
    uint m_nShownId = 0;
    // The token the server sent for the shown notification's next action
    // (it comes just before ActionInvoked).
    QString m_strActivationToken;
    ActivateHandler m_onActivate;
    std::function<void()> m_onDismiss;
};
