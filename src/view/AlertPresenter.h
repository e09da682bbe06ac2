// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alert on screen, for the alarm engine: the window brought up, the
// sound and the tray flashing, the desktop notification and the alert
// dialog, whose answer goes back to the engine. Also what the engine asks of
// the list after an answer.

#include "model/AlarmScreen.h"
#include "platform/Notifications.h"

#include <QIcon>
#include <QTimer>

#include <functional>
#include <map>

class CAlarmAlertDlg;
class COrvaneView;
class CMainFrame;

class CAlertPresenter : public IAlarmScreen {
public:
    explicit CAlertPresenter(COrvaneView& view);

    std::optional<AlertResult> PresentAlert(const CAlarmInfo& alarm, const CString& strCaption,
                                            bool bMaySnooze) override;
    std::optional<MissedAnswer> PresentMissed(const std::vector<const CAlarmInfo*>& alarms) override;
    void StartRinging(const CAlarmInfo& alarm) override;
    void StopRinging() override;
    void NextAlarmChanged(const CAlarmInfo* pNext) override;
    void RowsChanged() override;
    void MinimizeWindow() override;
    void RefreshNeeded(bool bNeeded) override;
    bool SetTimer(int nIDEvent, int nElapse) override;
    void KillTimer(int nIDEvent) override;

    // Sound and flashing on and off.
    void StartAlertEffects();
    void StopAlertEffects();
    // Starts (true) or stops (false) the alarm sound.
    void PlayAlarmSound(bool bStart);
    // The alarm sound's file; empty for silence. Creates the entry first.
    CString GetAlarmSoundPath();
    // A tick of the flash timer: the other alarm picture.
    void OnAlertFlash();
    // The ringing time of the options is over with nobody answering: the
    // sound stops (the tray flashes on) and, where allowed, the open alert
    // snoozes itself by the amount it shows.
    void OnRangUnanswered();
    // The ringing time's timer; it runs while sound and flashing do.
    const QTimer& RingingTimer() const { return m_ringingTimer; }
    bool GetFlashPhase() const { return m_bFlashPhase; }

private:
    void SetTray(int nIconResource, const QString& strTip);
    // The desktop notification of an alert titled strTitle.
    void ShowNotification(const QString& strTitle, const CString& strBody, INotifications::ActivateHandler onActivate,
                          std::function<void()> onDismiss);
    // strActivationToken: the Wayland activation token to ask for the focus with, if any.
    void BringUpMainWindow(const std::string& strActivationToken = {});
    CMainFrame* GetMainFrame() const;

    COrvaneView& m_view;
    bool m_bFlashPhase = false;       // the next flash shows icon 131 when false
    bool m_bRinging = false;          // sound and flashing run before the alert opens
    bool m_bEffects = false;          // sound and flashing run
    QString m_strNormalTip;           // the tray's tooltip between alerts
    QTimer m_ringingTimer;            // the ringing time of an unanswered alert
    CAlarmAlertDlg* m_pOpenAlert = nullptr; // the alert dialog while it runs
    bool m_bMaySnooze = false;        // it may snooze itself unanswered
    bool m_bSnoozedItself = false;    // it did
    std::map<int, QIcon> m_trayIcons; // the tray pictures of an alert, by resource
};
