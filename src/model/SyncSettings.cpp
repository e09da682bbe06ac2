// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncSettings.h"

#include "platform/Profile.h"

#include <algorithm>

void LoadSyncSettings(SyncSettings& settings)
{
    IProfile& profile = GetProfile();
    settings.strUrl = profile.GetProfileString(kSectionSync, "Url", "");
    settings.strUser = profile.GetProfileString(kSectionSync, "User", "");
    settings.bEnabled = profile.GetProfileInt(kSectionSync, "Enabled", 0) != 0;
    settings.nMinutes = std::clamp(profile.GetProfileInt(kSectionSync, "Minutes", kDefaultSyncMinutes),
                                   kMinSyncMinutes, kMaxSyncMinutes);
    settings.strCertificate = profile.GetProfileString(kSectionSync, "Certificate", "");
}

void SaveSyncSettings(const SyncSettings& settings)
{
    IProfile& profile = GetProfile();
    profile.WriteProfileString(kSectionSync, "Url", settings.strUrl);
    profile.WriteProfileString(kSectionSync, "User", settings.strUser);
    profile.WriteProfileInt(kSectionSync, "Enabled", settings.bEnabled ? 1 : 0);
    profile.WriteProfileInt(kSectionSync, "Minutes", settings.nMinutes);
    profile.WriteProfileString(kSectionSync, "Certificate", settings.strCertificate);
}
