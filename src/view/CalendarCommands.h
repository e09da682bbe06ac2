// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File > Import... and File > Export...: the alarms of an iCalendar file
// into the list, and the selected alarms (or all of them) into one.

#include "model/RecordId.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class COrvaneDoc;
class COrvaneView;
class QAction;

class CCalendarCommands : public QObject {
    Q_OBJECT
public:
    CCalendarCommands(COrvaneView& view, COrvaneDoc& doc);

    // Connects the two commands to the actions a lookup gives and enables them.
    void AttachCommands(const std::function<QAction*(int nCommandId)>& lookup);

    // Asks for a file and imports it.
    void OnFileImport();
    // Asks which alarms (when some are selected) and for a file, and exports them.
    void OnFileExport();

    // Imports strPath, asking whether items without a reminder come too, and
    // shows what was imported and skipped.
    void ImportFile(const std::string& strPath);
    // Exports the records of ids (every record when empty) to strPath and
    // shows how many, and the timers left out.
    void ExportFile(const std::string& strPath, const std::vector<RecordId>& ids);

private:
    COrvaneView& m_view;
    COrvaneDoc& m_doc;
};
