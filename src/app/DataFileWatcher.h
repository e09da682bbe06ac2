// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watches the data file for another program's changes: its folder (a new
// version renamed over it, the file removed or made anew) and the file
// itself (rewritten in place), through inotify. A burst of events is looked
// at once, when it has settled; the document then reads the file again if
// its identity moved on. Until the folder exists (no save yet), the nearest
// folder above it is watched, for the folder to appear.

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class COrvaneDoc;

class CDataFileWatcher : public QObject {
    Q_OBJECT
public:
    explicit CDataFileWatcher(COrvaneDoc& doc, QObject* pParent = nullptr);

    // Watches the document's data file (after it was opened or named).
    void Follow();

    // How long events must pause before the file is looked at.
    static constexpr int kSettleMs = 200;

private:
    void OnEvent();
    void OnSettled();

    COrvaneDoc& m_doc;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};
