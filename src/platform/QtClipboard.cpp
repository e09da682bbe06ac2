// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

ClipboardResult CQtClipboard::SetText(const std::string& strText)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return ClipboardResult::NotOpened;
    QClipboard* pClipboard = QGuiApplication::clipboard();
    const QString str = QString::fromStdString(strText);
    pClipboard->setText(str, QClipboard::Clipboard);
    // When another program keeps the selection, the clipboard shows its text.
    return pClipboard->text(QClipboard::Clipboard) == str ? ClipboardResult::Placed : ClipboardResult::NotPlaced;
}
