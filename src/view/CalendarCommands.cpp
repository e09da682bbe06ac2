// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/CalendarCommands.h"

#include "frame/CommandIds.h"
#include "ical/IcalSession.h"
#include "model/OrvaneDoc.h"
#include "platform/MessageBox.h"
#include "platform/Translate.h"
#include "view/OrvaneView.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>

namespace {
QString CalendarFilter()
{
    //: The file type of the Import and Export file dialogs
    return CCalendarCommands::tr("iCalendar Files (*.ics *.ical)");
}
} // namespace

CCalendarCommands::CCalendarCommands(COrvaneView& view, COrvaneDoc& doc) : QObject(&view), m_view(view), m_doc(doc) {}

void CCalendarCommands::AttachCommands(const std::function<QAction*(int nCommandId)>& lookup)
{
    const std::pair<int, void (CCalendarCommands::*)()> commands[] = {
        {ID_FILE_IMPORT, &CCalendarCommands::OnFileImport},
        {ID_FILE_EXPORT, &CCalendarCommands::OnFileExport},
    };
    for (const auto& [nId, pHandler] : commands) {
        if (QAction* pAction = lookup ? lookup(nId) : nullptr) {
            pAction->setEnabled(true);
            connect(pAction, &QAction::triggered, this, [this, pHandler] { (this->*pHandler)(); });
        }
    }
}

void CCalendarCommands::OnFileImport()
{
    //: The title of the file dialog of File > Import...
    const QString strPath =
        QFileDialog::getOpenFileName(m_view.window(), tr("Import"), QDir::homePath(), CalendarFilter());
    if (!strPath.isEmpty())
        ImportFile(QFile::encodeName(strPath).toStdString());
}

void CCalendarCommands::OnFileExport()
{
    std::vector<RecordId> ids = m_view.GetSelectedIds();
    if (!ids.empty() && ids.size() < m_doc.GetAlarmList().size()) {
        //: Asked by File > Export... when some alarms are selected: %n is how many
        const int nAnswer = AfxMessageBox(TrText("CCalendarCommands",
                                                 "Export only the %n selected alarm(s)?\n\n"
                                                 "No exports every alarm of the list.",
                                                 nullptr, int(ids.size())),
                                          MbButtons::YesNoCancel, MbIcon::Question);
        if (nAnswer == IDCANCEL)
            return;
        if (nAnswer == IDNO)
            ids.clear();
    } else {
        ids.clear();
    }
    //: The title of the file dialog of File > Export...
    const QString strPath = QFileDialog::getSaveFileName(
        m_view.window(), tr("Export"), QDir::home().filePath(QStringLiteral("Orvane.ics")), CalendarFilter());
    if (!strPath.isEmpty())
        ExportFile(QFile::encodeName(strPath).toStdString(), ids);
}

void CCalendarCommands::ImportFile(const std::string& strPath)
{
    if (const std::optional<ImportCounts> counts = ImportCalendarFile(m_doc, strPath, WithoutReminders::ask))
        AfxMessageBox(ImportSummaryText(*counts, FileNameOf(strPath)), MbButtons::Ok, MbIcon::Information);
}

void CCalendarCommands::ExportFile(const std::string& strPath, const std::vector<RecordId>& ids)
{
    std::vector<const CAlarmInfo*> alarms;
    if (ids.empty()) {
        for (const CAlarmInfo& alarm : m_doc.GetAlarmList())
            alarms.push_back(&alarm);
    } else {
        for (RecordId id : ids)
            if (const CAlarmInfo* pAlarm = m_doc.FindAlarm(id))
                alarms.push_back(pAlarm);
    }
    if (const std::optional<CalendarExport> result = ExportCalendarFile(alarms, strPath))
        AfxMessageBox(ExportSummaryText(result->nExported, result->nTimers, FileNameOf(strPath)), MbButtons::Ok,
                      MbIcon::Information);
}
