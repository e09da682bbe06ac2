// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Follows the accessibility bus's status (org.a11y.Status on the session
// bus's org.a11y.Bus): when a screen reader is switched on after the
// program started, Qt's AT-SPI bridge is brought up then, since Qt 6.4
// reads that status only once, at start-up. It listens for the status's
// PropertiesChanged signal and never asks on its own.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class CReaderWatch : public QObject {
    Q_OBJECT
public:
    explicit CReaderWatch(QObject* pParent = nullptr);

private slots:
    void OnPropertiesChanged(const QString& strInterface, const QVariantMap& changed, const QStringList& invalidated);

private:
    // Asks Qt's bridge to read the status again; false when this Qt has no
    // bridge to ask.
    static bool BringUpBridge();
};
