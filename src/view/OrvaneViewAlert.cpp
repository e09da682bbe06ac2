// The alert: the window brought up, the sound and the tray flashing, the
// alert dialog, and what follows its close.
#include "view/OrvaneView.h"

#include "dialogs/AlarmAlertDlg.h"
#include "frame/CommandIds.h"
#include "frame/MainFrame.h"
#include "model/OrvaneDoc.h"
#include "platform/MessageBox.h"
#include "platform/Notifications.h"
#include "platform/Sound.h"

#include <algorithm>

CMainFrame* COrvaneView::GetMainFrame() const
{
    return qobject_cast<CMainFrame*>(window());
}

void COrvaneView::ShowAlert(CAlarmInfo* pAlarm, bool bApply, const CString& strCaption)
{
    PresentAlert(*pAlarm, bApply, strCaption);
    CheckDueAlarms();
}

bool COrvaneView::PresentAlert(CAlarmInfo& alarm, bool bApply, const CString& strCaption)
{
    m_bBusy = true;

    CAlarmAlertDlg dlg(window());
    dlg.m_strDateTime = alarm.GetDueText(GetDisplayFormats());
    dlg.m_strDescription = alarm.m_strDescription;
    dlg.m_nAmount = m_pDocument ? unsigned(m_pDocument->m_nDefRemindAmt) : 5u;
    dlg.m_nDefRemindUnits = m_pDocument ? m_pDocument->m_nDefRemindUnits : tuMinutes;
    dlg.m_strCaption = strCaption;

    BringUpMainWindow();
    StartAlertEffects();
    // The desktop's notification too: a click on it brings the alert
    // forward, its Dismiss is the dialog's Esc.
    const QString strTitle = strCaption.empty() ? dlg.windowTitle() : QString::fromStdString(strCaption);
    GetNotifications().ShowAlert(strTitle.toStdString(), dlg.m_strDateTime + "\n" + dlg.m_strDescription,
                                 [this, &dlg] {
                                     BringUpMainWindow();
                                     dlg.raise();
                                     dlg.activateWindow();
                                 },
                                 [&dlg] { static_cast<QDialog&>(dlg).reject(); });
    const int nResult = RunAlertDialog(dlg);
    GetNotifications().CloseAlert();
    m_bBusy = false;
    StopAlertEffects();

    // The dialog's loop can also end without an answer, when the program is
    // asked to quit (end of the session) while the alert is open: the alarm
    // then stays pending, to fire at the next start, instead of counting as
    // dismissed.
    if (nResult == kAlertInterrupted)
        return false;
    if (!bApply)
        return true;
    // The dialog's loop ran the program's other work meanwhile: apply the
    // answer only to a record the document still holds.
    if (m_pDocument) {
        auto& list = m_pDocument->GetAlarmList();
        if (std::none_of(list.begin(), list.end(), [&](const CAlarmInfo& a) { return &a == &alarm; }))
            return true;
    }
    AlertResult result;
    result.bRemindAgain = dlg.m_nChoice == 0;
    result.nAmount = int(dlg.m_nAmount);
    result.nUnits = dlg.m_nUnits;
    result.strDescription = dlg.m_strDescription;
    ApplyAlertOutcome(&alarm, result);
    return true;
}

int COrvaneView::RunAlertDialog(CAlarmAlertDlg& dlg)
{
    return dlg.DoModal();
}

void COrvaneView::BringUpMainWindow()
{
    if (CMainFrame* pFrame = GetMainFrame()) {
        pFrame->ActivateFrame(CMainFrame::kSwShowNormal);
        if (pFrame->isVisible()) {
            pFrame->raise();
            pFrame->activateWindow();
        }
    }
}

void COrvaneView::MinimizeMainWindow()
{
    window()->showMinimized();
}

void COrvaneView::StartAlertEffects()
{
    PlayAlarmSound(true);
    m_bFlashPhase = false;
    SetTimer(TIMER_ALERT_FLASH, 700);
}

void COrvaneView::StopAlertEffects()
{
    PlayAlarmSound(false);
    KillTimer(TIMER_ALERT_FLASH);
    SetTray(IDI_TRAY_NORMAL, kTrayTipNormal);
    m_bFlashPhase = false;
}

void COrvaneView::OnAlertFlash()
{
    if (m_bFlashPhase) {
        SetTray(IDI_TRAY_ALERT2, kTrayTipAlarm);
        m_bFlashPhase = false;
    } else {
        SetTray(IDI_TRAY_ALERT1, kTrayTipAlarm);
        m_bFlashPhase = true;
    }
}

void COrvaneView::SetTray(int nIconResource, const char* pszTip)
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
        pFrame->Tray().SetTrayTip(QString::fromLatin1(pszTip));
}

void COrvaneView::PlayAlarmSound(bool bStart)
{
    if (!bStart) {
        GetSound().Stop();
        return;
    }
    const CString strPath = GetAlarmSoundPath();
    if (strPath.empty())
        return;
    const bool bLoop = m_pDocument && m_pDocument->m_bCycleSound;
    if (!GetSound().Play(strPath, bLoop))
        AfxMessageBox(kSoundFailedText, MbButtons::Ok, MbIcon::None, kAppName);
}

CString COrvaneView::GetAlarmSoundPath()
{
    return LoadAlarmSoundPath();
}
