// The alarm commands: new alarms, countdowns and timers; modify, delete,
// test, copy and cut the selection; stop and restart a timer; the Options
// sheet. With the enable rules that keep menus and toolbar in step with the
// selection.
#include "view/OrvaneView.h"

#include "dates/DisplayFormats.h"
#include "dialogs/AlarmDlg.h"
#include "dialogs/CountdownDlg.h"
#include "dialogs/ModifyTimerDlg.h"
#include "dialogs/OptionsSheet.h"
#include "dialogs/TimerDlg.h"
#include "frame/CommandIds.h"
#include "model/AppSettings.h"
#include "model/OrvaneDoc.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "view/AlarmListModel.h"
#include "view/ClipboardText.h"

#include <QAction>
#include <QItemSelectionModel>

namespace {

constexpr const char* kDeleteCaption = "Delete Alarm";
constexpr const char* kTestCaption = "TEST - Changes have no effect";
constexpr const char* kClipboardCaption = "Error";
constexpr const char* kCannotOpenClipboard = "Sorry, unable to copy this alarm to the Clipboard. I can't get it open.";
constexpr const char* kCannotPlaceText = "Sorry, unable to copy this alarm to the Clipboard.";

std::string DeleteQuestion(std::size_t nCount)
{
    if (nCount == 1)
        return "Are you sure you want to delete this alarm?";
    return "Are you sure you want to delete these " + std::to_string(nCount) + " alarms?";
}

std::string RemindAgainNotice(const CString& strDue)
{
    return "Alarm set for " + strDue +
           " is a \"Remind me again\" alarm for a recurring alarm. Deleting it removes ONLY this \"Remind me "
           "again\" alarm.  All recurring alarms will continue to be scheduled.";
}

std::string RecurringQuestion(const CString& strDue)
{
    return "Alarm set for " + strDue + " is recurring.  Deleting it removes all of its subsequent alarms.\n\n"
                                       "Delete this alarm?";
}

} // namespace

CAlarmInfo* COrvaneView::GetFirstSelectedAlarm() const
{
    const std::vector<CAlarmInfo*> selected = GetSelectedAlarms();
    return selected.empty() ? nullptr : selected.front();
}

void COrvaneView::DeselectRow(const CAlarmInfo* pAlarm)
{
    const int nRow = FindRow(pAlarm);
    if (nRow >= 0)
        selectionModel()->select(m_pModel->index(nRow, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

int COrvaneView::RunCommandDialog(QDialog& dlg)
{
    if (auto* pDialog = qobject_cast<CDialog*>(&dlg))
        return pDialog->DoModal();
    if (auto* pSheet = qobject_cast<CPropertySheet*>(&dlg))
        return pSheet->DoModal();
    return IDCANCEL;
}

void COrvaneView::OnNewAlarm()
{
    // The editor proposes now plus the default countdown amount.
    CAlarmInfo proposal;
    if (m_pDocument)
        proposal.AddAmount(m_pDocument->m_nDefCountdownAmt, m_pDocument->m_nDefCountdownUnits);
    CAlarmDlg dlg(window());
    dlg.m_formats = GetDisplayFormats();
    FillAlarmDlg(dlg, proposal);
    if (RunCommandDialog(dlg) != IDOK || m_pDocument == nullptr)
        return;
    CAlarmInfo alarm(dlg.m_date, dlg.m_time, dlg.m_strDescription, dlg.m_nKind);
    StoreAlarmDlg(dlg, alarm);
    m_pDocument->AddAlarm(alarm);
}

void COrvaneView::OnNewCountdown()
{
    CCountdownDlg dlg(window());
    dlg.m_nAmount = m_pDocument ? unsigned(m_pDocument->m_nDefCountdownAmt) : 0u;
    dlg.m_nDefCountdownUnits = m_pDocument ? m_pDocument->m_nDefCountdownUnits : tuMinutes;
    if (RunCommandDialog(dlg) != IDOK || m_pDocument == nullptr)
        return;
    // From the moment of OK, seconds kept.
    CAlarmInfo alarm(dlg.m_strDescription, akCountdown);
    alarm.AddAmount(int(dlg.m_nAmount), dlg.m_nUnits);
    m_pDocument->AddAlarm(alarm);
}

void COrvaneView::OnNewTimer()
{
    CTimerDlg dlg(window());
    if (RunCommandDialog(dlg) != IDOK || m_pDocument == nullptr)
        return;
    // Runs from the moment of "Start", with nothing elapsed.
    m_pDocument->AddAlarm(CAlarmInfo(dlg.m_strDescription, akTimer));
}

void COrvaneView::OnModify()
{
    CAlarmInfo* pAlarm = GetFirstSelectedAlarm();
    if (pAlarm == nullptr || m_pDocument == nullptr)
        return;
    // Neither dialog touches m_bOccurred: an occurred alarm stays occurred,
    // a stopped timer stays stopped.
    bool bOK = false;
    if (pAlarm->m_nKind == akTimer) {
        CModifyTimerDlg dlg(window());
        dlg.m_formats = GetDisplayFormats();
        dlg.m_startDate = pAlarm->GetDueDate();
        dlg.m_startTime = pAlarm->m_time;
        dlg.m_endDate = pAlarm->GetBaseDate();
        dlg.m_endTime = pAlarm->m_baseTime;
        dlg.m_strElapsed = FormatDuration(long(pAlarm->m_baseTime - pAlarm->m_time));
        dlg.m_strDescription = pAlarm->m_strDescription;
        if (m_bBusy)
            return;
        m_bBusy = true;
        bOK = RunCommandDialog(dlg) == IDOK;
        if (bOK) {
            pAlarm->SetTimeFromDate(dlg.m_startDate, dlg.m_startTime);
            pAlarm->SetBaseTimeFromDate(dlg.m_endDate, dlg.m_endTime);
            pAlarm->SetDescription(dlg.m_strDescription);
        }
    } else {
        CAlarmDlg dlg(window());
        dlg.m_strCaption = "Modify";
        dlg.m_formats = GetDisplayFormats();
        FillAlarmDlg(dlg, *pAlarm);
        if (m_bBusy)
            return;
        m_bBusy = true;
        bOK = RunCommandDialog(dlg) == IDOK;
        if (bOK) {
            pAlarm->CopyEditableFrom(CAlarmInfo(dlg.m_date, dlg.m_time, dlg.m_strDescription, dlg.m_nKind));
            StoreAlarmDlg(dlg, *pAlarm);
        }
    }
    if (bOK)
        m_pDocument->AlarmsChanged(); // the next due record may be another now
    m_bBusy = false;
    // What came due while the dialog was open, or is due as modified, fires now.
    CheckDueAlarms();
    if (!bOK)
        return;
    m_pDocument->SaveNow();
    RefillList(nullptr);
}

void COrvaneView::OnDelete()
{
    const std::vector<CAlarmInfo*> selected = GetSelectedAlarms();
    if (selected.empty() || m_pDocument == nullptr)
        return;
    m_bBusy = true;
    if (AfxMessageBox(DeleteQuestion(selected.size()), MbButtons::YesNo, MbIcon::Question, kDeleteCaption) == IDYES) {
        for (CAlarmInfo* pAlarm : selected) {
            switch (pAlarm->m_nKind) {
            case akRemindAgain:
                // Only the snooze goes: the series continues.
                if (AfxMessageBox(RemindAgainNotice(pAlarm->GetDueText(GetDisplayFormats())), MbButtons::OkCancel,
                                  MbIcon::Information, kDeleteCaption) == IDOK) {
                    pAlarm->CompleteOccurrence(m_timeLastCheck);
                    if (m_pDocument->m_bAutoDelete && pAlarm->IsOccurred()) {
                        m_pDocument->RemoveAlarm(pAlarm);
                        pAlarm = nullptr;
                    }
                    m_pDocument->SaveNow();
                }
                if (pAlarm) {
                    RedrawRow(pAlarm); // the row stays where it is, with its new texts
                    DeselectRow(pAlarm);
                }
                break;
            case akRecurring:
                if (AfxMessageBox(RecurringQuestion(pAlarm->GetDueText(GetDisplayFormats())), MbButtons::YesNo,
                                  MbIcon::Exclamation, kDeleteCaption) == IDYES)
                    m_pDocument->RemoveAlarm(pAlarm);
                else
                    DeselectRow(pAlarm);
                break;
            default:
                m_pDocument->RemoveAlarm(pAlarm);
                break;
            }
        }
    }
    m_bBusy = false;
    // What came due while the questions were open fires now.
    CheckDueAlarms();
}

void COrvaneView::OnTest()
{
    if (CAlarmInfo* pAlarm = GetFirstSelectedAlarm())
        ShowAlert(pAlarm, false, kTestCaption);
}

void COrvaneView::OnEditCopy()
{
    switch (GetClipboard().SetText(ClipboardText(GetSelectedAlarms(), GetDisplayFormats()))) {
    case ClipboardResult::Placed:
        break;
    case ClipboardResult::NotOpened:
        AfxMessageBox(kCannotOpenClipboard, MbButtons::Ok, MbIcon::Exclamation, kClipboardCaption);
        break;
    case ClipboardResult::NotPlaced:
        AfxMessageBox(kCannotPlaceText, MbButtons::Ok, MbIcon::Exclamation, kClipboardCaption);
        break;
    }
}

void COrvaneView::OnEditCut()
{
    // The clipboard keeps the text whatever the delete questions get for answers.
    OnEditCopy();
    OnDelete();
}

void COrvaneView::OnStopTimer()
{
    CAlarmInfo* pAlarm = GetFirstSelectedAlarm();
    if (pAlarm == nullptr || m_pDocument == nullptr)
        return;
    // The end moment stays that of the last refresh: the elapsed time freezes.
    pAlarm->SetOccurred(true);
    pAlarm->MarkStoppedOn(CTime::GetCurrentTime());
    m_pDocument->SaveNow();
    RedrawRow(pAlarm);
    UpdateCommandUI();
}

void COrvaneView::OnStartTimer()
{
    CAlarmInfo* pAlarm = GetFirstSelectedAlarm();
    if (pAlarm == nullptr || m_pDocument == nullptr)
        return;
    // It goes on from the time it had: the start moves by the time it stood.
    pAlarm->SetOccurred(false);
    const std::int64_t nElapsed = pAlarm->m_baseTime - pAlarm->m_time;
    const CTime now = CTime::GetCurrentTime();
    pAlarm->m_baseTime = now;
    pAlarm->m_time = now - nElapsed;
    m_pDocument->SaveNow();
    RedrawRow(pAlarm);
    UpdateCommandUI();
}

void COrvaneView::OnOptions()
{
    AppSettings settings;
    LoadSettings(settings);
    COptionsSheet sheet(window());
    sheet.SetValues(settings);
    m_bBusy = true;
    if (RunCommandDialog(sheet) == IDOK) {
        sheet.GetValues(settings);
        SaveSettings(settings);
        if (m_pDocument) {
            m_pDocument->ApplySettings(settings);
            m_pDocument->SaveNow();
        }
        RefillList(nullptr); // every row in the new date and time forms
    }
    // No due check here, but the wake-up that waited while the sheet was
    // open is armed again: what comes due now is not left to the minute check.
    m_bBusy = false;
    ArmDueTimer();
}

bool COrvaneView::OnUpdateSelection() const
{
    return GetSelectedCount() >= 1;
}

bool COrvaneView::OnUpdateModify() const
{
    const CAlarmInfo* pAlarm = GetSelectedCount() == 1 ? GetFirstSelectedAlarm() : nullptr;
    return pAlarm && pAlarm->m_nKind != akTimer;
}

bool COrvaneView::OnUpdateTest() const
{
    return GetSelectedCount() == 1;
}

bool COrvaneView::OnUpdateStopTimer() const
{
    const CAlarmInfo* pAlarm = GetSelectedCount() == 1 ? GetFirstSelectedAlarm() : nullptr;
    return pAlarm && pAlarm->m_nKind == akTimer && !pAlarm->m_bOccurred;
}

bool COrvaneView::OnUpdateStartTimer() const
{
    const CAlarmInfo* pAlarm = GetSelectedCount() == 1 ? GetFirstSelectedAlarm() : nullptr;
    return pAlarm && pAlarm->m_nKind == akTimer && pAlarm->m_bOccurred;
}

void COrvaneView::UpdateCommandUI()
{
    auto enable = [this](int nId, bool bEnable) {
        if (QAction* pAction = Command(nId))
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

void COrvaneView::AttachAlarmCommands()
{
    const std::pair<int, void (COrvaneView::*)()> commands[] = {
        {ID_ALARM_NEW, &COrvaneView::OnNewAlarm},     {ID_COUNTDOWN_NEW, &COrvaneView::OnNewCountdown},
        {ID_TIMER_NEW, &COrvaneView::OnNewTimer},     {ID_ALARM_MODIFY, &COrvaneView::OnModify},
        {ID_ALARM_DELETE, &COrvaneView::OnDelete},    {ID_ALARM_TEST, &COrvaneView::OnTest},
        {ID_EDIT_COPY, &COrvaneView::OnEditCopy},     {ID_EDIT_CUT, &COrvaneView::OnEditCut},
        {ID_TIMER_STOP, &COrvaneView::OnStopTimer},   {ID_TIMER_START, &COrvaneView::OnStartTimer},
        {ID_OPTIONS, &COrvaneView::OnOptions},
    };
    for (const auto& [nId, pHandler] : commands) {
        if (QAction* pAction = Command(nId)) {
            pAction->setEnabled(true);
            connect(pAction, &QAction::triggered, this, [this, pHandler] { (this->*pHandler)(); });
        }
    }
    // The rules follow the selection and the rows.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &COrvaneView::UpdateCommandUI,
            Qt::UniqueConnection);
    connect(m_pModel, &QAbstractItemModel::modelReset, this, &COrvaneView::UpdateCommandUI, Qt::UniqueConnection);
    connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, &COrvaneView::UpdateCommandUI, Qt::UniqueConnection);
    connect(m_pModel, &QAbstractItemModel::layoutChanged, this, &COrvaneView::UpdateCommandUI, Qt::UniqueConnection);
    UpdateCommandUI();
}
