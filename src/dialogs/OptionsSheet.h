// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Options": the property sheet of the General, Date, Time and Sound
// pages, in that order, General showing first. Besides the options it
// shows and, on OK, sets the alarm sound (the Sounds entry of the settings
// store) and, when its box was changed, start at login (the autostart entry).
//
//   AppSettings settings;
//   LoadSettings(settings);
//   COptionsSheet sheet;
//   sheet.SetValues(settings);          // or set the pages' members one by one
//   if (sheet.DoModal() == IDOK) {
//       sheet.GetValues(settings);      // the option fields; the geometry stays
//       SaveSettings(settings);
//   }
//
// After Cancel, Esc or the close box the pages' members hold again what
// the caller set, whatever was changed or read back on the way.

#include "DatePage.h"
#include "GeneralPage.h"
#include "PropertySheet.h"
#include "SoundPage.h"
#include "SyncPage.h"
#include "TimePage.h"

#include "model/AppSettings.h"
#include "model/SyncSettings.h"

class COptionsSheet : public CPropertySheet {
    Q_OBJECT
public:
    // sound: what the Sound page plays its sound on.
    explicit COptionsSheet(ISound& sound, QWidget* pParent = nullptr);

    // The option fields of a settings record into the pages' members, and back.
    void SetValues(const AppSettings& settings);
    void GetValues(AppSettings& settings) const;
    // The Sync page: what the last sync said and a certificate it refused
    // (its fingerprint; empty: none). The sync options themselves are read
    // here and, on OK, stored with a new password (in the Secret Service).
    void SetSyncStatus(const std::string& strStatus, const std::string& strRefusedCertificate);
    // The sync options as OK stored them.
    const SyncSettings& GetSyncSettings() const { return m_sync; }
    // The password typed on the Sync page; empty when the kept one stays.
    const std::string& GetNewSyncPassword() const { return m_syncPage.m_strPassword; }

    CGeneralPage m_generalPage;
    CDatePage m_datePage;
    CTimePage m_timePage;
    CSoundPage m_soundPage;
    CSyncPage m_syncPage;

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // What is no option value: the sound entry and the autostart entry.
    void ApplyDesktopSettings();

    AppSettings m_callerValues; // as the sheet opened
    std::string m_strSoundAtOpen;
    int m_bStartAtLoginAtOpen = 0;
    SyncSettings m_sync;
};
