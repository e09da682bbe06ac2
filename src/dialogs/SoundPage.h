// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Sound page of Options (template 149): the file the alarm plays
// (the Sounds entry of the settings file), chosen with Browse, set to the
// sound theme's alarm with Default or to silence with None, and heard once
// with Play until Stop. An empty path is silence. A file the player cannot
// decode is refused when it is chosen, and the choice before it stays. How
// long an unanswered alert rings, and whether it is then snoozed.

#include "PropertyPage.h"

#include "platform/Sound.h"
#include "platform/Translate.h"

#include <QString>

#include <functional>
#include <string>

inline constexpr int IDD_SOUND_PAGE = 149;
inline constexpr int IDC_SOUND_FILE = 1101;
inline constexpr int IDC_SOUND_BROWSE = 1102;
inline constexpr int IDC_SOUND_DEFAULT = 1103;
inline constexpr int IDC_SOUND_NONE = 1104;
inline constexpr int IDC_SOUND_PLAY = 1105;
inline constexpr int IDC_SOUND_STOP = 1106;
inline constexpr int IDC_SOUND_NOTE = 1107;
inline constexpr int IDC_SOUND_STOP_AFTER = 1108;
inline constexpr int IDC_SOUND_STOP_AFTER_SPIN = 1109;
inline constexpr int IDC_SOUND_REMIND_UNANSWERED = 1110;

// The note under an empty path, shown through tr().
inline constexpr const char* kSilenceNote = ORVANE_TR_NOOP("CSoundPage", "No sound: alarms go off in silence.");

class CSoundPage : public CPropertyPage {
    Q_OBJECT
public:
    // sound: what Play plays the chosen file on, and what tells whether it can.
    explicit CSoundPage(ISound& sound);

    std::string m_strSoundPath; // 1101
    unsigned int m_nStopAfter = 5; // 1108: minutes an unanswered alert rings, 0 until answered
    int m_bRemindUnanswered = 0;   // 1110: then snoozed by the alert's amount

    // Asks for a sound file; the file dialog unless a test answers instead.
    std::function<QString(QWidget* pParent, const QString& strStart)> m_chooseFile;

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool bSaveAndValidate) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void SetPath(const QString& strPath);
    // Shows strPath when the player can play it; otherwise says why not
    // and keeps the file shown.
    void Choose(const QString& strPath);
    void OnBrowse();
    void OnPlay();
    void OnStop();

    ISound& m_sound;
    bool m_bPlaying = false;
};
