// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/AlertPresenter.h"

#include "dialogs/AlarmAlertDlg.h"
#include "dialogs/MissedAlarmsDlg.h"
#include "model/Recurrence.h"
#include "frame/CommandIds.h"
#include "frame/MainFrame.h"
#include "model/AlarmEngine.h"
#include "model/AppSettings.h"
#include "model/OrvaneDoc.h"
#include "platform/MessageBox.h"
#include "platform/Notifications.h"
#include "platform/Sound.h"
#include "view/OrvaneView.h"

#include "view/RefreshTicker.h"

#include <QCoreApplication>

#include <chrono>

namespace {
// The tray's tooltips; its pictures are IDI_TRAY_NORMAL and, while an alert
// flashes, IDI_TRAY_ALERT1 and IDI_TRAY_ALERT2. Between alerts the tip names
// the next alarm (TrayTipNext); with none pending it is the program's name.
constexpr const char* kTrayTipNormal = "Orvane";
// How many missed alarms the notification of their list names.
constexpr std::size_t kSummaryLines = 5;

QString TrayTipNext(const CString& strDue, const CString& strDescription)
{
    //: The tray's tooltip: %1 is the next alarm's due time and date, %2 its description
    return QCoreApplication::translate("CAlertPresenter", "Orvane - next: %1 %2")
        .arg(QString::fromStdString(strDue), QString::fromStdString(strDescription))
        .simplified();
}

QString TrayTipAlarm()
{
    //: The tray's tooltip while an alarm goes off
    return QCoreApplication::translate("CAlertPresenter", "Alarm Going OFF!");
}
} // namespace

CAlertPresenter::CAlertPresenter(COrvaneView& view) : m_view(view), m_strNormalTip(QString::fromLatin1(kTrayTipNormal))
{
    m_ringingTimer.setSingleShot(true);
    QObject::connect(&m_ringingTimer, &QTimer::timeout, [this] { OnRangUnanswered(); });
}

void CAlertPresenter::OnRangUnanswered()
{
    PlayAlarmSound(false);
    if (m_pOpenAlert && m_bMaySnooze) {
        m_bSnoozedItself = true;
        m_pOpenAlert->AnswerRemindAgain();
    }
}

void CAlertPresenter::NextAlarmChanged(const CAlarmInfo* pNext)
{
    QString strTip = QString::fromLatin1(kTrayTipNormal);
    if (pNext)
        strTip = TrayTipNext(pNext->GetDueText(m_view.GetDocument()->GetDisplayFormats()), pNext->m_strDescription);
    if (strTip == m_strNormalTip)
        return;
    m_strNormalTip = strTip;
    if (CMainFrame* pFrame = GetMainFrame())
        pFrame->SetNormalTrayTip(m_strNormalTip, !m_bEffects);
}

CMainFrame* CAlertPresenter::GetMainFrame() const
{
    return qobject_cast<CMainFrame*>(m_view.window());
}

std::optional<AlertResult> CAlertPresenter::PresentAlert(const CAlarmInfo& alarm, const CString& strCaption,
                                                         bool bMaySnooze)
{
    const COrvaneDoc& doc = *m_view.GetDocument();
    CAlarmAlertDlg dlg(m_view.window());
    dlg.m_strDateTime = alarm.GetDueText(doc.GetDisplayFormats());
    dlg.m_strDescription = alarm.m_strDescription;
    dlg.m_nAmount = unsigned(doc.m_nDefRemindAmt);
    dlg.m_nDefRemindUnits = doc.m_nDefRemindUnits;
    dlg.m_strCaption = strCaption;
    // The record may be gone when the dialog's loop ends; its text is kept.
    const CString strShown = dlg.m_strDescription;

    BringUpMainWindow();
    // What rang while a dialog was open rings on into its alert.
    if (!m_bRinging)
        StartAlertEffects();
    m_bRinging = false;
    // The desktop's notification too: a click on it brings the alert
    // forward, its Dismiss is the dialog's Esc.
    const QString strTitle = strCaption.empty() ? dlg.windowTitle() : QString::fromStdString(strCaption);
    ShowNotification(strTitle, dlg.m_strDateTime + "\n" + dlg.m_strDescription,
                     // The dialog is the modal one: the focus goes to it.
                     [this](const std::string& strToken) { BringUpMainWindow(strToken); },
                     [&dlg] { static_cast<QDialog&>(dlg).reject(); });
    m_pOpenAlert = &dlg;
    m_bMaySnooze = bMaySnooze;
    m_bSnoozedItself = false;
    const int nResult = m_view.RunAlertDialog(dlg);
    m_pOpenAlert = nullptr;
    m_view.Seams().notifications.CloseAlert();
    StopAlertEffects();

    // The dialog's loop can also end without an answer, when the program is
    // asked to quit (end of the session) while the alert is open: the alarm
    // then stays pending, to fire at the next start, instead of counting as
    // dismissed.
    if (nResult == COrvaneView::kAlertInterrupted)
        return std::nullopt;
    AlertResult result;
    result.bRemindAgain = dlg.m_nChoice == 0;
    result.nAmount = int(dlg.m_nAmount);
    result.nUnits = dlg.m_nUnits;
    result.strDescription = dlg.m_strDescription;
    result.bDescriptionEdited = dlg.m_strDescription != strShown;
    result.bUnattended = m_bSnoozedItself;
    return result;
}

std::optional<MissedAnswer> CAlertPresenter::PresentMissed(const std::vector<const CAlarmInfo*>& alarms)
{
    const COrvaneDoc& doc = *m_view.GetDocument();
    const DisplayFormats formats = doc.GetDisplayFormats();
    const CTime now = CTime::GetCurrentTime();
    CMissedAlarmsDlg dlg(m_view.window());
    CString strSummary;
    for (const CAlarmInfo* pAlarm : alarms) {
        if (pAlarm == nullptr)
            continue;
        dlg.m_entries.push_back({pAlarm->GetDueText(formats), pAlarm->m_strDescription,
                                 MissedOccurrences(*pAlarm, now)});
        if (dlg.m_entries.size() <= kSummaryLines)
            strSummary += "\n" + dlg.m_entries.back().strDue + " " + pAlarm->m_strDescription;
    }
    if (dlg.m_entries.size() > kSummaryLines)
        strSummary += "\n...";
    dlg.m_nAmount = unsigned(doc.m_nDefRemindAmt);
    dlg.m_nDefRemindUnits = doc.m_nDefRemindUnits;

    BringUpMainWindow();
    if (!m_bRinging)
        StartAlertEffects();
    m_bRinging = false;
    // One notification for them all: a click brings the list forward, its
    // Dismiss dismisses them all.
    //: The desktop notification of the missed alarms, followed by the first of them, one a line
    const QString strIntro = QCoreApplication::translate(
        "CAlertPresenter", "%n alarms went off while nobody could answer them:", nullptr, int(dlg.m_entries.size()));
    ShowNotification(dlg.windowTitle(), strIntro.toStdString() + strSummary,
                     // The dialog is the modal one: the focus goes to it.
                     [this](const std::string& strToken) { BringUpMainWindow(strToken); },
                     [&dlg] { static_cast<QDialog&>(dlg).accept(); });
    const int nResult = m_view.RunCommandDialog(dlg);
    m_view.Seams().notifications.CloseAlert();
    StopAlertEffects();
    if (nResult != IDOK && nResult != IDCANCEL)
        return std::nullopt; // the program is on its way out: they stay pending
    MissedAnswer answer;
    answer.kind = dlg.m_nChoice == CMissedAlarmsDlg::kDismissAll      ? MissedAnswer::Kind::DismissAll
                  : dlg.m_nChoice == CMissedAlarmsDlg::kRemindSelected ? MissedAnswer::Kind::RemindSelected
                                                                       : MissedAnswer::Kind::ShowEach;
    for (const int n : dlg.m_selected)
        answer.selected.push_back(std::size_t(n));
    answer.nAmount = int(dlg.m_nAmount);
    answer.nUnits = dlg.m_nUnits;
    return answer;
}

void CAlertPresenter::StartRinging(const CAlarmInfo& alarm)
{
    m_bRinging = true;
    StartAlertEffects();
    // A click on the notification brings the window (and the open dialog)
    // forward; its Dismiss silences the sound until the alert opens.
    const COrvaneDoc& doc = *m_view.GetDocument();
    //: The title of the desktop notification of an alarm going off
    ShowNotification(QCoreApplication::translate("CAlertPresenter", "Alarm"),
                     alarm.GetDueText(doc.GetDisplayFormats()) + "\n" + alarm.m_strDescription,
                     [this](const std::string& strToken) { BringUpMainWindow(strToken); },
                     [this] { PlayAlarmSound(false); });
}

void CAlertPresenter::StopRinging()
{
    if (!m_bRinging)
        return;
    m_bRinging = false;
    m_view.Seams().notifications.CloseAlert();
    StopAlertEffects();
}

void CAlertPresenter::ShowNotification(const QString& strTitle, const CString& strBody,
                                       INotifications::ActivateHandler onActivate, std::function<void()> onDismiss)
{
    m_view.Seams().notifications.ShowAlert(strTitle.toStdString(), strBody, std::move(onActivate),
                                           std::move(onDismiss));
}

void CAlertPresenter::RowsChanged()
{
    m_view.RefillList(kNoRecord);
}

void CAlertPresenter::MinimizeWindow()
{
    m_view.window()->showMinimized();
}

void CAlertPresenter::RefreshNeeded(bool bNeeded)
{
    m_view.Refresh().SetNeeded(bNeeded);
}

bool CAlertPresenter::SetTimer(int nIDEvent, int nElapse)
{
    return m_view.SetTimer(nIDEvent, nElapse);
}

void CAlertPresenter::KillTimer(int nIDEvent)
{
    m_view.KillTimer(nIDEvent);
}

void CAlertPresenter::BringUpMainWindow(const std::string& strActivationToken)
{
    // The window and, when one is open over it, the modal dialog (an alert,
    // the Options): that one takes the focus.
    if (CMainFrame* pFrame = GetMainFrame())
        pFrame->ActivateFrame(CMainFrame::kSwShowNormal, QString::fromStdString(strActivationToken));
}

void CAlertPresenter::StartAlertEffects()
{
    m_bEffects = true;
    PlayAlarmSound(true);
    const int nMinutes = m_view.GetDocument()->m_nStopSoundAfter;
    if (nMinutes > 0)
        m_ringingTimer.start(std::chrono::minutes(nMinutes));
    m_bFlashPhase = false;
    m_view.SetTimer(TIMER_ALERT_FLASH, 700);
}

void CAlertPresenter::StopAlertEffects()
{
    m_ringingTimer.stop();
    PlayAlarmSound(false);
    m_view.KillTimer(TIMER_ALERT_FLASH);
    SetTray(IDI_TRAY_NORMAL, m_strNormalTip);
    m_bFlashPhase = false;
    m_bEffects = false;
}

void CAlertPresenter::OnAlertFlash()
{
    if (m_bFlashPhase) {
        SetTray(IDI_TRAY_ALERT2, TrayTipAlarm());
        m_bFlashPhase = false;
    } else {
        SetTray(IDI_TRAY_ALERT1, TrayTipAlarm());
        m_bFlashPhase = true;
    }
}

void CAlertPresenter::SetTray(int nIconResource, const QString& strTip)
{
    CMainFrame* pFrame = GetMainFrame();
    if (pFrame == nullptr)
        return;
    // The flashing swaps the pictures every 700 ms: each is loaded once, and
    // the icon keeps what it drew of it.
    QIcon& icon = m_trayIcons[nIconResource];
    if (icon.isNull())
        icon = CSystemTray::LoadTrayIcon(nIconResource);
    if (!icon.isNull() && pFrame->Tray().SetTrayIcon(icon))
        pFrame->Tray().SetTrayTip(strTip);
}

void CAlertPresenter::PlayAlarmSound(bool bStart)
{
    if (!bStart) {
        m_view.Seams().sound.Stop();
        return;
    }
    const CString strPath = GetAlarmSoundPath();
    if (strPath.empty())
        return;
    if (!m_view.Seams().sound.Play(strPath, m_view.GetDocument()->m_bCycleSound))
        AfxMessageBox(SoundFailedText(), MbButtons::Ok, MbIcon::None, kAppName);
}

CString CAlertPresenter::GetAlarmSoundPath()
{
    return LoadAlarmSoundPath();
}
