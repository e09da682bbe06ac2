// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderWatch.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QMetaObject>

#if defined(ORVANE_HAVE_QT_ACCESSIBILITY_BRIDGE) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include <QtCore/private/qobject_p.h>
#include <QtCore/private/qobject_p_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#endif

namespace {
constexpr char kA11yService[] = "org.a11y.Bus";
constexpr char kA11yPath[] = "/org/a11y/bus";
constexpr char kStatusInterface[] = "org.a11y.Status";
} // namespace

CReaderWatch::CReaderWatch(QObject* pParent) : QObject(pParent)
{
    QDBusConnection::sessionBus().connect(QLatin1String(kA11yService), QLatin1String(kA11yPath),
                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                          QStringLiteral("PropertiesChanged"), this,
                                          SLOT(OnPropertiesChanged(QString, QVariantMap, QStringList)));
}

void CReaderWatch::OnPropertiesChanged(const QString& strInterface, const QVariantMap& changed, const QStringList&)
{
    if (strInterface != QLatin1String(kStatusInterface) || QAccessible::isActive())
        return;
    const bool bOn = changed.value(QStringLiteral("IsEnabled")).toBool()
                     || changed.value(QStringLiteral("ScreenReaderEnabled")).toBool();
    if (bOn)
        BringUpBridge();
}

bool CReaderWatch::BringUpBridge()
{
#if defined(ORVANE_HAVE_QT_ACCESSIBILITY_BRIDGE) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // The bridge's connection object reads the status when the bus's
    // service appears; it is the sender of the bridge's enabledChanged.
    // Asked to read it again, it connects to the accessibility bus and
    // switches the bridge on as at a start with the reader on.
    // The layouts read here are those of the Qt it was built with, exactly.
    if (qstrcmp(qVersion(), QT_VERSION_STR) != 0)
        return false;
    QSpiAccessibleBridge* pBridge = QSpiAccessibleBridge::instance();
    if (pBridge == nullptr)
        return false;
    QObjectPrivate::ConnectionData* pData = QObjectPrivate::get(pBridge)->connections.loadRelaxed();
    for (QObjectPrivate::Connection* c = pData ? pData->senders : nullptr; c != nullptr; c = c->next) {
        if (c->sender && qstrcmp(c->sender->metaObject()->className(), "DBusConnection") == 0)
            return QMetaObject::invokeMethod(c->sender, "serviceRegistered", Qt::QueuedConnection);
    }
    return false;
#else
    // Qt 6.5 and later follow the status themselves.
    return false;
#endif
}
