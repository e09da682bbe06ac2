// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar sync's options, in the section "Sync" of the settings file.
// The password is never among them: it lives in the desktop's Secret
// Service (service kSyncSecretService, the user name as the account).

#include <string>

inline constexpr const char* kSectionSync = "Sync";
inline constexpr const char* kSyncSecretService = "Orvane CalDAV";
inline constexpr int kDefaultSyncMinutes = 5;
inline constexpr int kMinSyncMinutes = 1;
inline constexpr int kMaxSyncMinutes = 1440;

struct SyncSettings {
    std::string strUrl;          // the calendar, or the server
    std::string strUser;
    bool bEnabled = false;       // nothing is sent anywhere until the user turns it on
    int nMinutes = kDefaultSyncMinutes; // how often the server is asked
    std::string strCertificate;  // the SHA-256 fingerprint of a certificate the user accepted (hex)

    bool operator==(const SyncSettings&) const = default;
    // Enough to sync with: turned on, with a URL and a user.
    bool Usable() const { return bEnabled && !strUrl.empty() && !strUser.empty(); }
};

// Whether a URL's host is this computer: "localhost" or a loopback address
// (127.0.0.0/8, ::1), the only hosts plain http:// is used for.
bool IsThisComputer(const std::string& strHost);

void LoadSyncSettings(SyncSettings& settings);
void SaveSyncSettings(const SyncSettings& settings);
