// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsSheet.h"

#include "platform/Autostart.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/SecretStore.h"
#include "platform/Sound.h"
#include "platform/Translate.h"

#include <QCoreApplication>

COptionsSheet::COptionsSheet(ISound& sound, QWidget* pParent)
    //: The title of the Options sheet (its tabs are the pages' captions, OK and Cancel are Qt's buttons).
    : CPropertySheet(tr("Options"), pParent, 0), m_soundPage(sound)
{
    AddPage(&m_generalPage);
    AddPage(&m_datePage);
    AddPage(&m_timePage);
    AddPage(&m_soundPage);
    AddPage(&m_syncPage);
    m_soundPage.m_strSoundPath = LoadAlarmSoundPath();
    LoadSyncSettings(m_sync);
    m_syncPage.m_bEnabled = m_sync.bEnabled ? 1 : 0;
    m_syncPage.m_strUrl = m_sync.strUrl;
    m_syncPage.m_strUser = m_sync.strUser;
    m_syncPage.m_nMinutes = static_cast<unsigned int>(m_sync.nMinutes);
    m_generalPage.m_bStartAtLogin = IsAutostartEnabled() ? 1 : 0;
}

void COptionsSheet::SetValues(const AppSettings& settings)
{
    m_generalPage.m_bStartMinimized = settings.m_bStartMinimized;
    m_generalPage.m_bAutoDelete = settings.m_bAutoDelete;
    m_generalPage.m_bAutoMinimize = settings.m_bAutoMinimize;
    m_generalPage.m_bCycleSound = settings.m_bCycleSound;
    m_generalPage.m_nRemindAmt = static_cast<unsigned int>(settings.m_nDefRemindAmt);
    m_generalPage.m_nRemindUnits = settings.m_nDefRemindUnits;
    m_generalPage.m_nCountdownAmt = static_cast<unsigned int>(settings.m_nDefCountdownAmt);
    m_generalPage.m_nCountdownUnits = settings.m_nDefCountdownUnits;
    m_datePage.m_nDateFormat = settings.m_nDateFormat;
    m_timePage.m_nTimeFormat = settings.m_nTimeFormat;
    m_soundPage.m_nStopAfter = static_cast<unsigned int>(settings.m_nStopSoundAfter);
    m_soundPage.m_bRemindUnanswered = settings.m_bRemindUnanswered ? 1 : 0;
    m_generalPage.m_nMissed = settings.m_bMissedInOneList ? 1 : 0;
}

void COptionsSheet::SetSyncStatus(const std::string& strStatus, const std::string& strRefusedCertificate)
{
    m_syncPage.m_strStatus = strStatus;
    m_syncPage.m_strRefusedCertificate = strRefusedCertificate;
}

void COptionsSheet::GetValues(AppSettings& settings) const
{
    settings.m_bStartMinimized = m_generalPage.m_bStartMinimized != 0;
    settings.m_bAutoDelete = m_generalPage.m_bAutoDelete != 0;
    settings.m_bAutoMinimize = m_generalPage.m_bAutoMinimize != 0;
    settings.m_bCycleSound = m_generalPage.m_bCycleSound != 0;
    settings.m_nDefRemindAmt = static_cast<int>(m_generalPage.m_nRemindAmt);
    settings.m_nDefRemindUnits = m_generalPage.m_nRemindUnits;
    settings.m_nDefCountdownAmt = static_cast<int>(m_generalPage.m_nCountdownAmt);
    settings.m_nDefCountdownUnits = m_generalPage.m_nCountdownUnits;
    settings.m_nDateFormat = m_datePage.m_nDateFormat;
    settings.m_nTimeFormat = m_timePage.m_nTimeFormat;
    settings.m_nStopSoundAfter = static_cast<int>(m_soundPage.m_nStopAfter);
    settings.m_bRemindUnanswered = m_soundPage.m_bRemindUnanswered != 0;
    settings.m_bMissedInOneList = m_generalPage.m_nMissed == 1;
}

void COptionsSheet::OnInitDialog()
{
    GetValues(m_callerValues);
    m_strSoundAtOpen = m_soundPage.m_strSoundPath;
    m_bStartAtLoginAtOpen = m_generalPage.m_bStartAtLogin;
}

void COptionsSheet::OnOK()
{
    CPropertySheet::OnOK();
    if (!isVisible()) // every page read back: the sheet closed with OK
        ApplyDesktopSettings();
}

void COptionsSheet::ApplyDesktopSettings()
{
    GetProfile().WriteProfileString(kSectionSounds, kEntryAlarmSound, m_soundPage.m_strSoundPath);
    m_sync.bEnabled = m_syncPage.m_bEnabled != 0;
    m_sync.strUrl = m_syncPage.m_strUrl;
    m_sync.strUser = m_syncPage.m_strUser;
    m_sync.nMinutes = static_cast<int>(m_syncPage.m_nMinutes);
    if (m_syncPage.m_bTrust && !m_syncPage.m_strRefusedCertificate.empty())
        m_sync.strCertificate = m_syncPage.m_strRefusedCertificate;
    SaveSyncSettings(m_sync);
    if (!m_syncPage.m_strPassword.empty() && !m_sync.strUser.empty()) {
        GetSecretStore().WriteSecret(kSyncSecretService, m_sync.strUser, m_syncPage.m_strPassword, [](bool bOk) {
            if (!bOk)
                AfxMessageBox(TrText("COptionsSheet", "Unable to keep the password in the keyring."), MbButtons::Ok,
                              MbIcon::Exclamation);
        });
    }
    // The entry is left alone unless the box was changed: an autostart
    // folder that cannot be written only matters to one who asks for it.
    const bool bLogin = m_generalPage.m_bStartAtLogin != 0;
    if (bLogin == (m_bStartAtLoginAtOpen != 0))
        return;
    if (!SetAutostart(bLogin, QCoreApplication::applicationFilePath().toStdString()))
        AfxMessageBox((bLogin ? "Unable to write " : "Unable to remove ") + AutostartEntryPath() + ".");
}

void COptionsSheet::OnCancel()
{
    SetValues(m_callerValues);
    m_soundPage.m_strSoundPath = m_strSoundAtOpen;
    m_generalPage.m_bStartAtLogin = m_bStartAtLoginAtOpen;
    m_syncPage.m_bEnabled = m_sync.bEnabled ? 1 : 0;
    m_syncPage.m_strUrl = m_sync.strUrl;
    m_syncPage.m_strUser = m_sync.strUser;
    m_syncPage.m_strPassword.clear();
    m_syncPage.m_nMinutes = static_cast<unsigned int>(m_sync.nMinutes);
    m_syncPage.m_bTrust = 0;
    CPropertySheet::OnCancel();
}
