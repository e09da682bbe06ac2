// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Sync page of Options (template 150): whether the alarms are kept in
// step with a CalDAV calendar, its URL (or the server's, the calendar then
// found through the user's principal), the user name and a new password
// (empty: the one kept stays), how often the server is asked (1 to 1440
// minutes), what the last sync said, and a certificate the system does not
// trust, to be trusted from here on by its fingerprint. Plain http:// is
// taken only for this computer.

#include "PropertyPage.h"

#include "platform/Translate.h"

#include <string>

inline constexpr int IDD_SYNC_PAGE = 150;
inline constexpr int IDC_SYNC_ENABLED = 1201;
inline constexpr int IDC_SYNC_URL = 1202;
inline constexpr int IDC_SYNC_USER = 1203;
inline constexpr int IDC_SYNC_PASSWORD = 1204;
inline constexpr int IDC_SYNC_MINUTES = 1205;
inline constexpr int IDC_SYNC_MINUTES_SPIN = 1206;
inline constexpr int IDC_SYNC_STATUS = 1207;
inline constexpr int IDC_SYNC_TRUST = 1208;

class CSyncPage : public CPropertyPage {
    Q_OBJECT
public:
    CSyncPage();

    int m_bEnabled = 0;            // 1201
    std::string m_strUrl;          // 1202
    std::string m_strUser;         // 1203
    std::string m_strPassword;     // 1204: a new one, or empty
    unsigned int m_nMinutes = 5;   // 1205
    int m_bTrust = 0;              // 1208: trust m_strRefusedCertificate

    // Shown, not edited: what the last sync said, and the fingerprint
    // (SHA-256, hex) of a certificate the last sync refused (empty: none).
    std::string m_strStatus;
    std::string m_strRefusedCertificate;

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool bSaveAndValidate) override;

private:
    void ShowState();
};

// The fingerprint as the page shows it: pairs of hex digits with colons.
std::string FingerprintText(const std::string& strHex);
