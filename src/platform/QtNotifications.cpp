// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtNotifications.h"

#include "AppId.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDefaultAction = QStringLiteral("default");
const QString kDismissAction = QStringLiteral("dismiss");
constexpr uchar kUrgencyCritical = 2;

QDBusMessage Call(const QString& strMethod) { return QDBusMessage::createMethodCall(kService, kPath, kInterface, strMethod); }
} // namespace

CQtNotifications::CQtNotifications() = default;

bool CQtNotifications::Connect()
{
    // On the first alert, not at start-up: the session bus is no concern of an idle program.
    if (m_bTried)
        return m_bConnected;
    m_bTried = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_bConnected = bus.isConnected();
    if (m_bConnected) {
        bus.connect(kService, kPath, kInterface, QStringLiteral("ActivationToken"), this,
                    SLOT(OnActivationToken(uint, QString)));
        bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                    SLOT(OnActionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                    SLOT(OnNotificationClosed(uint, uint)));
    }
    return m_bConnected;
}

CQtNotifications::~CQtNotifications() { CloseAlert(); }

void CQtNotifications::ShowAlert(const std::string& strSummary, const std::string& strBody,
                                 ActivateHandler onActivate, std::function<void()> onDismiss)
{
    CloseAlert();
    m_bOpen = true;
    m_onActivate = std::move(onActivate);
    m_onDismiss = std::move(onDismiss);
    if (!Connect())
        return;
    // Dismiss is offered only by a server that shows actions.
    const unsigned nAlert = m_nAlert;
    auto* pWatcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(Call(QStringLiteral("GetCapabilities"))), this);
    const QString strS = QString::fromStdString(strSummary), strB = QString::fromStdString(strBody);
    connect(pWatcher, &QDBusPendingCallWatcher::finished, this, [this, pWatcher, nAlert, strS, strB] {
        pWatcher->deleteLater();
        const QDBusPendingReply<QStringList> reply = *pWatcher;
        if (reply.isError() || nAlert != m_nAlert || !m_bOpen)
            return; // no service, or the alert is over already
        Notify(strS, strB, reply.value().contains(QStringLiteral("actions")));
    });
}

void CQtNotifications::Notify(const QString& strSummary, const QString& strBody, bool bActions)
{
    //: The button of an alarm's desktop notification that brings the alarm forward.
    QStringList actions{kDefaultAction, tr("Show")};
    if (bActions) {
        //: The button of an alarm's desktop notification that dismisses the alarm (not to remind again).
        actions << kDismissAction << tr("Dismiss");
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(kUrgencyCritical));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-orvane.alarm"));
    hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(kAppId));
    QDBusMessage message = Call(QStringLiteral("Notify"));
    // The app's name, no notification replaced, the icon, the texts, the
    // actions, the hints and no expiry while the alert is open.
    message << QStringLiteral("Orvane") << uint(0) << QString::fromLatin1(kAppId) << strSummary << strBody << actions
            << hints << int(0);
    const unsigned nAlert = m_nAlert;
    auto* pWatcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message), this);
    connect(pWatcher, &QDBusPendingCallWatcher::finished, this, [this, pWatcher, nAlert] {
        pWatcher->deleteLater();
        const QDBusPendingReply<uint> reply = *pWatcher;
        if (reply.isError())
            return;
        if (nAlert != m_nAlert || !m_bOpen)
            CloseNotification(reply.value()); // the alert closed while the call was on its way
        else
            m_nShownId = reply.value();
    });
}

void CQtNotifications::CloseAlert()
{
    ++m_nAlert;
    m_bOpen = false;
    m_onActivate = nullptr;
    m_onDismiss = nullptr;
    m_strActivationToken.clear();
    if (m_nShownId != 0)
        CloseNotification(m_nShownId);
    m_nShownId = 0;
}

void CQtNotifications::CloseNotification(uint nId)
{
    if (!m_bConnected)
        return;
    QDBusMessage message = Call(QStringLiteral("CloseNotification"));
    message << nId;
    QDBusConnection::sessionBus().asyncCall(message);
}

void CQtNotifications::OnActivationToken(uint nId, const QString& strToken)
{
    if (nId != 0 && nId == m_nShownId)
        m_strActivationToken = strToken;
}

void CQtNotifications::OnActionInvoked(uint nId, const QString& strAction)
{
    if (nId == 0 || nId != m_nShownId)
        return;
    // The token belongs to this action alone.
    const std::string strToken = m_strActivationToken.toStdString();
    m_strActivationToken.clear();
    // Copies: the action may close the alert, which clears the callbacks.
    if (strAction == kDefaultAction) {
        if (const ActivateHandler activate = m_onActivate)
            activate(strToken);
    } else if (strAction == kDismissAction) {
        if (const std::function<void()> dismiss = m_onDismiss)
            dismiss();
    }
}

void CQtNotifications::OnNotificationClosed(uint nId, uint)
{
    // Closed by the user or the server: the alert goes on as it is.
    if (nId != 0 && nId == m_nShownId)
        m_nShownId = 0;
}
