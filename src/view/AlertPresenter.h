#pragma once
// The alert on screen, for the alarm engine: the window brought up, the
// sound and the tray flashing, the desktop notification and the alert
// dialog, whose answer goes back to the engine. Also what the engine asks of
// the list after an answer.

#include "model/AlarmScreen.h"

#include <QIcon>

#include <functional>
#include <map>

class COrvaneView;
class CMainFrame;

class CAlertPresenter : public IAlarmScreen {
public:
    explicit CAlertPresenter(COrvaneView& view);

    std::optional<AlertResult> PresentAlert(const CAlarmInfo& alarm, const CString& strCaption) override;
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
    bool GetFlashPhase() const { return m_bFlashPhase; }

private:
    void SetTray(int nIconResource, const QString& strTip);
    // The desktop notification of an alert titled strTitle.
    void ShowNotification(const QString& strTitle, const CString& strBody, std::function<void()> onActivate,
                          std::function<void()> onDismiss);
    void BringUpMainWindow();
    CMainFrame* GetMainFrame() const;

    COrvaneView& m_view;
    bool m_bFlashPhase = false;       // the next flash shows icon 131 when false
    bool m_bRinging = false;          // sound and flashing run before the alert opens
    bool m_bEffects = false;          // sound and flashing run
    QString m_strNormalTip;           // the tray's tooltip between alerts
    std::map<int, QIcon> m_trayIcons; // the tray pictures of an alert, by resource
};
