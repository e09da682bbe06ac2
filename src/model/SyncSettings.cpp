// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncSettings.h"

#include "platform/Profile.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>

#include <algorithm>

bool IsThisComputer(const std::string& strHost)
{
    if (strcasecmp(strHost.c_str(), "localhost") == 0)
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, strHost.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, strHost.c_str(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
    return false;
}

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
