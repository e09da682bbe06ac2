// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppSettings.h"

#include "platform/Profile.h"

#include <algorithm>

namespace {
int GetInt(const char* pszEntry, int nDefault) { return GetProfile().GetProfileInt(kSectionSettings, pszEntry, nDefault); }
void PutInt(const char* pszEntry, int nValue) { GetProfile().WriteProfileInt(kSectionSettings, pszEntry, nValue); }

const char* const kColumnEntries[3] = {"Col1Width", "Col2Width", "Col3Width"};
} // namespace

void LoadSettings(AppSettings& s)
{
    s.m_bStartMinimized = GetInt("StartMinimized", 0) != 0;
    s.m_nNumAlarms = GetInt("NumAlarms", 0);
    s.m_bAutoDelete = GetInt("AutoDelete", 0) != 0;
    s.m_bAutoMinimize = GetInt("AutoMinimize", 0) != 0;
    s.m_bCycleSound = GetInt("CycleSound", 0) != 0;
    s.m_nStopSoundAfter = std::clamp(GetInt("StopSoundAfter", 5), 0, kMaxStopSoundAfter);
    s.m_bRemindUnanswered = GetInt("RemindUnanswered", 0) != 0;
    s.m_bMissedInOneList = GetInt("MissedInOneList", 0) != 0;
    s.m_nDefRemindAmt = GetInt("DefRemindAmt", 5);
    s.m_nDefRemindUnits = GetInt("DefRemindUnits", 0);
    s.m_nDefCountdownAmt = GetInt("DefCountdownAmt", 5);
    s.m_nDefCountdownUnits = GetInt("DefCountdownUnits", 0);
    s.m_nDateFormat = GetInt("DateFormat", 0);
    s.m_nTimeFormat = GetInt("TimeFormat", 0);
    LoadColumnWidths(s.m_nColWidth);
    LoadWindowRect(s.m_rectWindow);
}

void SaveSettings(const AppSettings& s)
{
    PutInt("StartMinimized", s.m_bStartMinimized);
    PutInt("NumAlarms", s.m_nNumAlarms);
    PutInt("AutoDelete", s.m_bAutoDelete);
    PutInt("CycleSound", s.m_bCycleSound);
    PutInt("StopSoundAfter", s.m_nStopSoundAfter);
    PutInt("RemindUnanswered", s.m_bRemindUnanswered);
    PutInt("MissedInOneList", s.m_bMissedInOneList);
    PutInt("AutoMinimize", s.m_bAutoMinimize);
    PutInt("DefRemindAmt", s.m_nDefRemindAmt);
    PutInt("DefRemindUnits", s.m_nDefRemindUnits);
    PutInt("DefCountdownAmt", s.m_nDefCountdownAmt);
    PutInt("DefCountdownUnits", s.m_nDefCountdownUnits);
    PutInt("DateFormat", s.m_nDateFormat);
    PutInt("TimeFormat", s.m_nTimeFormat);
    SaveColumnWidths(s.m_nColWidth);
    SaveWindowRect(s.m_rectWindow);
}

void LoadColumnWidths(int nWidths[3])
{
    for (int i = 0; i < 3; ++i)
        nWidths[i] = GetProfile().GetProfileInt(kSectionWindowPos, kColumnEntries[i], 100);
}

bool WindowPosStored()
{
    constexpr int kNotStored = -0x7fffffff;
    for (const char* pszEntry : {kColumnEntries[0], kColumnEntries[1], kColumnEntries[2], "Left", "Top", "Right", "Bottom"}) {
        if (GetProfile().GetProfileInt(kSectionWindowPos, pszEntry, kNotStored) != kNotStored)
            return true;
    }
    return false;
}

void SaveColumnWidths(const int nWidths[3])
{
    for (int i = 0; i < 3; ++i)
        GetProfile().WriteProfileInt(kSectionWindowPos, kColumnEntries[i], nWidths[i]);
}

int LoadSizedColumns()
{
    return GetProfile().GetProfileInt(kSectionWindowPos, "SizedColumns", 0);
}

void SaveSizedColumns(int nColumns)
{
    GetProfile().WriteProfileInt(kSectionWindowPos, "SizedColumns", nColumns);
}

void LoadWindowRect(CRect& rect)
{
    IProfile& profile = GetProfile();
    rect.left = profile.GetProfileInt(kSectionWindowPos, "Left", 50);
    rect.top = profile.GetProfileInt(kSectionWindowPos, "Top", 50);
    rect.right = profile.GetProfileInt(kSectionWindowPos, "Right", 450);
    rect.bottom = profile.GetProfileInt(kSectionWindowPos, "Bottom", 300);
    ValidateWindowRect(rect);
}

void SaveWindowRect(CRect rect)
{
    ValidateWindowRect(rect);
    IProfile& profile = GetProfile();
    profile.WriteProfileInt(kSectionWindowPos, "Left", rect.left);
    profile.WriteProfileInt(kSectionWindowPos, "Top", rect.top);
    profile.WriteProfileInt(kSectionWindowPos, "Right", rect.right);
    profile.WriteProfileInt(kSectionWindowPos, "Bottom", rect.bottom);
}

void ValidateWindowRect(CRect& rect)
{
    const auto bad = [](int n) { return n < 0 || n > 3000; };
    if (bad(rect.left) || bad(rect.top) || bad(rect.right) || bad(rect.bottom) || rect.right < rect.left ||
        rect.bottom < rect.top)
        rect = CRect{50, 50, 450, 300};
}
