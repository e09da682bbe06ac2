// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFileWatcher.h"

#include "model/OrvaneDoc.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

CDataFileWatcher::CDataFileWatcher(COrvaneDoc& doc, QObject* pParent) : QObject(pParent), m_doc(doc)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &CDataFileWatcher::OnSettled);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &CDataFileWatcher::OnEvent);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &CDataFileWatcher::OnEvent);
}

void CDataFileWatcher::Follow()
{
    QStringList wanted;
    const QString strPath = QString::fromStdString(m_doc.GetPathName());
    if (!strPath.isEmpty()) {
        const QFileInfo file(strPath);
        if (file.exists())
            wanted << file.absoluteFilePath();
        QString strFolder = file.absolutePath();
        while (!QFileInfo(strFolder).isDir() && strFolder != QDir::rootPath())
            strFolder = QFileInfo(strFolder).absolutePath();
        wanted << strFolder;
    }
    QStringList stale = m_watcher.files() + m_watcher.directories();
    for (const QString& strWanted : std::as_const(wanted))
        stale.removeAll(strWanted);
    if (!stale.isEmpty())
        m_watcher.removePaths(stale);
    QStringList missing;
    for (const QString& strWanted : std::as_const(wanted))
        if (!m_watcher.files().contains(strWanted) && !m_watcher.directories().contains(strWanted))
            missing << strWanted;
    if (!missing.isEmpty())
        m_watcher.addPaths(missing);
}

void CDataFileWatcher::OnEvent() { m_settle.start(); }

void CDataFileWatcher::OnSettled()
{
    if (m_doc.ReadAgainIfChanged() == COrvaneDoc::DiskChange::removed)
        m_doc.SaveNow(); // nothing of it is lost: the records are written again
    // A new version renamed into place is another file to watch.
    Follow();
}
