// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/AlarmCommands.h"

#include "dates/DisplayFormats.h"
#include "dialogs/AlarmDlg.h"
#include "dialogs/CountdownDlg.h"
#include "dialogs/ModifyTimerDlg.h"
#include "dialogs/OptionsSheet.h"
#include "dialogs/TimerDlg.h"
#include "frame/CommandIds.h"
#include "frame/MenuBuilder.h"
#include "frame/ResourceTables.h"
#include "model/AlarmEngine.h"
#include "model/AppSettings.h"
#include "model/CalendarSyncModule.h"
#include "model/OrvaneDoc.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "view/AlarmListModel.h"
#include "view/ClipboardText.h"
#include "view/OrvaneView.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>

#include <algorithm>

namespace {

std::string DeleteCaption()
{
    //: The caption of the delete questions
    return CAlarmCommands::tr("Delete Alarm").toStdString();
}

std::string DeleteQuestion(std::size_t nCount)
{
    if (nCount == 1)
        return CAlarmCommands::tr("Are you sure you want to delete this alarm?").toStdString();
    //: Asked for more than one selected alarm
    return CAlarmCommands::tr("Are you sure you want to delete these %n alarms?", nullptr, int(nCount)).toStdString();
}

// strDue: the alarm's due time and date as the list shows them.
std::string RemindAgainNotice(const CString& strDue)
{
    //: %1 is the alarm's due time and date
    return CAlarmCommands::tr("Alarm set for %1 is a \"Remind me again\" alarm for a recurring alarm. Deleting it "
                              "removes ONLY this \"Remind me again\" alarm.  All recurring alarms will continue to "
                              "be scheduled.")
        .arg(QString::fromStdString(strDue))
        .toStdString();
}

std::string RecurringQuestion(const CString& strDue)
{
    //: %1 is the alarm's due time and date
    return CAlarmCommands::tr("Alarm set for %1 is recurring.  Deleting it removes all of its subsequent alarms.\n\n"
                              "Delete this alarm?")
        .arg(QString::fromStdString(strDue))
        .toStdString();
}

std::string ClipboardErrorCaption()
{
    //: The caption of a message that Copy failed
    return CAlarmCommands::tr("Error").toStdString();
}

} // namespace

CAlarmCommands::CAlarmCommands(COrvaneView& view)
    : QObject(&view), m_view(view), m_doc(*view.GetDocument()), m_engine(view.Engine())
{
}

RecordId CAlarmCommands::GetFirstSelected() const
{
    const std::vector<RecordId> selected = m_view.GetSelectedIds();
    return selected.empty() ? kNoRecord : selected.front();
}

void CAlarmCommands::DeselectRow(RecordId id)
{
    const int nRow = m_view.GetListModel()->RowOf(id);
    if (nRow >= 0)
        m_view.selectionModel()->select(m_view.GetListModel()->index(nRow, 0),
                                        QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

void CAlarmCommands::SelectRowAfterDelete(int nRow)
{
    const CAlarmListModel* pModel = m_view.GetListModel();
    const int nCount = pModel->rowCount();
    if (nRow < 0 || nCount == 0 || m_view.selectionModel()->hasSelection())
        return;
    m_view.selectionModel()->setCurrentIndex(pModel->index(std::min(nRow, nCount - 1), 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CAlarmCommands::OnNewAlarm()
{
    // The editor proposes now plus the default countdown amount.
    CAlarmDlg dlg(m_view.window());
    dlg.m_formats = m_doc.GetDisplayFormats();
    FillAlarmDlg(dlg, CAlarmInfo::Proposal(m_doc.m_nDefCountdownAmt, m_doc.m_nDefCountdownUnits));
    if (m_view.RunCommandDialog(dlg) != IDOK)
        return;
    CAlarmInfo alarm(dlg.m_date, dlg.m_time, dlg.m_strDescription, dlg.m_nKind);
    StoreAlarmDlg(dlg, alarm);
    m_doc.AddAlarm(alarm);
}

void CAlarmCommands::OnNewCountdown()
{
    CCountdownDlg dlg(m_view.window());
    dlg.m_nAmount = unsigned(m_doc.m_nDefCountdownAmt);
    dlg.m_nDefCountdownUnits = m_doc.m_nDefCountdownUnits;
    if (m_view.RunCommandDialog(dlg) != IDOK)
        return;
    // From the moment of OK, seconds kept.
    m_doc.AddAlarm(CAlarmInfo::Countdown(dlg.m_strDescription, int(dlg.m_nAmount), dlg.m_nUnits));
}

void CAlarmCommands::OnNewTimer()
{
    CTimerDlg dlg(m_view.window());
    if (m_view.RunCommandDialog(dlg) != IDOK)
        return;
    // Runs from the moment of "Start", with nothing elapsed.
    m_doc.AddAlarm(CAlarmInfo(dlg.m_strDescription, akTimer));
}

void CAlarmCommands::OnModify()
{
    const RecordId id = GetFirstSelected();
    const CAlarmInfo* pAlarm = m_doc.FindAlarm(id);
    if (pAlarm == nullptr || m_engine.IsBusy())
        return;
    // The dialog edits a copy, which replaces the record on OK. Neither
    // dialog touches m_bOccurred: an occurred alarm stays occurred, a
    // stopped timer stays stopped.
    CAlarmInfo edited = *pAlarm;
    bool bOK = false;
    m_engine.BeginDialog();
    if (pAlarm->m_nKind == akTimer) {
        CModifyTimerDlg dlg(m_view.window());
        dlg.m_formats = m_doc.GetDisplayFormats();
        FillModifyTimerDlg(dlg, edited);
        bOK = m_view.RunCommandDialog(dlg) == IDOK;
        if (bOK)
            StoreModifyTimerDlg(dlg, edited);
    } else {
        CAlarmDlg dlg(m_view.window());
        //: The caption of the alarm editor when it changes an alarm
        dlg.m_strCaption = tr("Modify").toStdString();
        dlg.m_formats = m_doc.GetDisplayFormats();
        FillAlarmDlg(dlg, edited);
        bOK = m_view.RunCommandDialog(dlg) == IDOK;
        if (bOK) {
            edited.CopyEditableFrom(CAlarmInfo(dlg.m_date, dlg.m_time, dlg.m_strDescription, dlg.m_nKind));
            StoreAlarmDlg(dlg, edited);
        }
    }
    if (bOK)
        m_engine.Modify(id, edited);
    // What came due while the dialog was open, or is due as modified, fires now.
    m_engine.EndDialog(true);
    if (bOK)
        m_view.RefillList(kNoRecord);
}

void CAlarmCommands::OnDelete()
{
    const std::vector<RecordId> selected = m_view.GetSelectedIds();
    if (selected.empty())
        return;
    m_engine.BeginDialog();
    const std::string strCaption = DeleteCaption();
    if (AfxMessageBox(DeleteQuestion(selected.size()), MbButtons::YesNo, MbIcon::Question, strCaption) == IDYES) {
        int nFirstRemovedRow = -1;
        for (const RecordId id : selected) {
            const CAlarmInfo* pAlarm = m_doc.FindAlarm(id);
            if (pAlarm == nullptr)
                continue;
            const int nRow = m_view.GetListModel()->RowOf(id);
            switch (pAlarm->m_nKind) {
            case akRemindAgain:
                // Only the snooze goes: the series continues.
                if (AfxMessageBox(RemindAgainNotice(pAlarm->GetDueText(m_doc.GetDisplayFormats())),
                                  MbButtons::OkCancel, MbIcon::Information, strCaption) != IDOK ||
                    m_engine.DeleteReminder(id)) {
                    m_view.GetListModel()->RecordChanged(id); // the row stays where it is, with its new texts
                    DeselectRow(id);
                }
                break;
            case akRecurring:
                if (AfxMessageBox(RecurringQuestion(pAlarm->GetDueText(m_doc.GetDisplayFormats())), MbButtons::YesNo,
                                  MbIcon::Exclamation, strCaption) == IDYES)
                    m_engine.Delete(id);
                else
                    DeselectRow(id);
                break;
            default:
                m_engine.Delete(id);
                break;
            }
            if (nFirstRemovedRow < 0 && m_view.GetListModel()->RowOf(id) < 0)
                nFirstRemovedRow = nRow;
        }
        SelectRowAfterDelete(nFirstRemovedRow);
    }
    // What came due while the questions were open fires now.
    m_engine.EndDialog(true);
}

void CAlarmCommands::OnTest()
{
    const RecordId id = GetFirstSelected();
    if (id != kNoRecord)
        m_engine.Test(id);
}

void CAlarmCommands::OnEditCopy()
{
    std::vector<const CAlarmInfo*> alarms;
    for (const RecordId id : m_view.GetSelectedIds()) {
        if (const CAlarmInfo* pAlarm = m_doc.FindAlarm(id))
            alarms.push_back(pAlarm);
    }
    switch (m_view.Seams().clipboard.SetText(ClipboardText(alarms, m_doc.GetDisplayFormats()))) {
    case ClipboardResult::Placed:
        break;
    case ClipboardResult::NotOpened:
        AfxMessageBox(tr("Sorry, unable to copy this alarm to the Clipboard. I can't get it open.").toStdString(),
                      MbButtons::Ok, MbIcon::Exclamation, ClipboardErrorCaption());
        break;
    case ClipboardResult::NotPlaced:
        AfxMessageBox(tr("Sorry, unable to copy this alarm to the Clipboard.").toStdString(), MbButtons::Ok,
                      MbIcon::Exclamation, ClipboardErrorCaption());
        break;
    }
}

void CAlarmCommands::OnEditCut()
{
    // The clipboard keeps the text whatever the delete questions get for answers.
    OnEditCopy();
    OnDelete();
}

void CAlarmCommands::OnStopTimer()
{
    const RecordId id = GetFirstSelected();
    if (id == kNoRecord)
        return;
    m_engine.StopTimer(id);
    m_view.GetListModel()->RecordChanged(id);
    UpdateCommandUI();
}

void CAlarmCommands::OnStartTimer()
{
    const RecordId id = GetFirstSelected();
    if (id == kNoRecord)
        return;
    m_engine.StartTimer(id);
    m_view.GetListModel()->RecordChanged(id);
    UpdateCommandUI();
}

void CAlarmCommands::OnOptions()
{
    AppSettings settings;
    LoadSettings(settings);
    COptionsSheet sheet(m_view.Seams().sound, m_view.window());
    sheet.SetValues(settings);
    // The Sync page shows what the sync said, and OK may store a password:
    // the sync's module is loaded with the sheet.
    ICalendarSync* pSync = m_view.Seams().calendarSync ? m_view.Seams().calendarSync() : nullptr;
    if (pSync)
        sheet.SetSyncStatus(pSync->StatusText(), pSync->RefusedCertificate());
    m_engine.BeginDialog();
    if (m_view.RunCommandDialog(sheet) == IDOK) {
        if (pSync)
            pSync->Apply(sheet.GetSyncSettings(), sheet.GetNewSyncPassword());
        sheet.GetValues(settings);
        SaveSettings(settings);
        m_doc.ApplySettings(settings);
        m_doc.ReadAgainIfChanged(); // no record changed here: another program's version is taken as it is
        m_doc.SaveNow();
        m_view.RefillList(kNoRecord); // every row in the new date and time forms
    }
    // No due check here, but the wake-up that waited while the sheet was
    // open is armed again: what comes due now is not left to the minute check.
    m_engine.EndDialog(false);
}

bool CAlarmCommands::OnUpdateSelection() const
{
    return m_view.selectionModel()->hasSelection();
}

const CAlarmInfo* CAlarmCommands::GetOnlySelected() const
{
    const std::vector<RecordId> selected = m_view.GetSelectedIds();
    return selected.size() == 1 ? m_doc.FindAlarm(selected.front()) : nullptr;
}

bool CAlarmCommands::OnUpdateModify() const
{
    // A timer too: Enter, the menu and the toolbar open Modify Timer as a
    // double click does, so that the keyboard reaches it.
    return GetOnlySelected() != nullptr;
}

bool CAlarmCommands::OnUpdateTest() const
{
    return m_view.GetSelectedIds().size() == 1;
}

bool CAlarmCommands::OnUpdateStopTimer() const
{
    const CAlarmInfo* pAlarm = GetOnlySelected();
    return pAlarm && pAlarm->m_nKind == akTimer && !pAlarm->m_bOccurred;
}

bool CAlarmCommands::OnUpdateStartTimer() const
{
    const CAlarmInfo* pAlarm = GetOnlySelected();
    return pAlarm && pAlarm->m_nKind == akTimer && pAlarm->m_bOccurred;
}

void CAlarmCommands::UpdateCommandUI()
{
    auto enable = [this](int nId, bool bEnable) {
        if (QAction* pAction = m_view.Command(nId))
            pAction->setEnabled(bEnable);
    };
    const bool bSelection = OnUpdateSelection();
    enable(ID_EDIT_CUT, bSelection);
    enable(ID_EDIT_COPY, bSelection);
    enable(ID_ALARM_DELETE, bSelection);
    enable(ID_ALARM_MODIFY, OnUpdateModify());
    enable(ID_ALARM_TEST, OnUpdateTest());
    enable(ID_TIMER_STOP, OnUpdateStopTimer());
    enable(ID_TIMER_START, OnUpdateStartTimer());
}

void CAlarmCommands::AttachCommands()
{
    const std::pair<int, void (CAlarmCommands::*)()> commands[] = {
        {ID_ALARM_NEW, &CAlarmCommands::OnNewAlarm},   {ID_COUNTDOWN_NEW, &CAlarmCommands::OnNewCountdown},
        {ID_TIMER_NEW, &CAlarmCommands::OnNewTimer},   {ID_ALARM_MODIFY, &CAlarmCommands::OnModify},
        {ID_ALARM_DELETE, &CAlarmCommands::OnDelete},  {ID_ALARM_TEST, &CAlarmCommands::OnTest},
        {ID_EDIT_COPY, &CAlarmCommands::OnEditCopy},   {ID_EDIT_CUT, &CAlarmCommands::OnEditCut},
        {ID_TIMER_STOP, &CAlarmCommands::OnStopTimer}, {ID_TIMER_START, &CAlarmCommands::OnStartTimer},
        {ID_OPTIONS, &CAlarmCommands::OnOptions},
    };
    for (const auto& [nId, pHandler] : commands) {
        if (QAction* pAction = m_view.Command(nId)) {
            pAction->setEnabled(true);
            connect(pAction, &QAction::triggered, this, [this, pHandler] { (this->*pHandler)(); });
        }
    }
    // The rules follow the selection and the rows.
    connect(m_view.selectionModel(), &QItemSelectionModel::selectionChanged, this, &CAlarmCommands::UpdateCommandUI,
            Qt::UniqueConnection);
    const CAlarmListModel* pModel = m_view.GetListModel();
    connect(pModel, &QAbstractItemModel::modelReset, this, &CAlarmCommands::UpdateCommandUI, Qt::UniqueConnection);
    connect(pModel, &QAbstractItemModel::rowsRemoved, this, &CAlarmCommands::UpdateCommandUI, Qt::UniqueConnection);
    connect(pModel, &QAbstractItemModel::layoutChanged, this, &CAlarmCommands::UpdateCommandUI, Qt::UniqueConnection);
    UpdateCommandUI();
}

std::unique_ptr<QMenu> CAlarmCommands::CreateContextMenu()
{
    auto pMenu = std::make_unique<QMenu>(&m_view);
    pMenu->setObjectName(QStringLiteral("menu%1").arg(IDR_LIST_CONTEXT));
    const auto entries = LoadMenuTable(IDR_LIST_CONTEXT);
    if (!entries || entries->empty())
        return pMenu;
    QMenu* pOwner = pMenu.get();
    FillMenu(pOwner, entries->front().children, [this, pOwner](const MenuEntry& item, QMenu*) {
        if (QAction* pAction = m_view.Command(item.nCommand))
            return pAction;
        QAction* pAction = NewCommandAction(item, pOwner);
        pAction->setEnabled(false); // nothing handles it without a frame
        return pAction;
    });
    return pMenu;
}

void CAlarmCommands::OnRClick(const QPoint& ptScreen)
{
    const std::unique_ptr<QMenu> pMenu = CreateContextMenu();
    if (!pMenu->isEmpty())
        pMenu->exec(ptScreen);
}
