// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options and window geometry as the settings store keeps them.

struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const CRect&, const CRect&) = default;
};

struct AppSettings {
    int m_nNumAlarms = 0;
    bool m_bStartMinimized = false;
    bool m_bAutoDelete = false;
    bool m_bAutoMinimize = false;
    int m_nDefRemindAmt = 5;
    int m_nDefRemindUnits = 0;
    int m_nDefCountdownAmt = 5;
    int m_nDefCountdownUnits = 0;
    bool m_bCycleSound = false;
    int m_nStopSoundAfter = 5;       // minutes an unanswered alert rings; 0: until answered
    bool m_bRemindUnanswered = false; // then it is snoozed by the alert's amount
    bool m_bMissedInOneList = false;  // missed alarms in one window, not one by one
    int m_nDateFormat = 0;
    int m_nTimeFormat = 0;
    int m_nColWidth[3] = {100, 100, 100};
    CRect m_rectWindow{50, 50, 450, 300};
};

inline constexpr const char* kSectionSettings = "Settings";
inline constexpr const char* kSectionWindowPos = "WindowPos";
inline constexpr int kDefaultViewRange = 32801;
// The longest an unanswered alert rings, in minutes.
inline constexpr int kMaxStopSoundAfter = 999;

void LoadSettings(AppSettings& settings);
void SaveSettings(const AppSettings& settings);
void LoadColumnWidths(int nWidths[3]);
void SaveColumnWidths(const int nWidths[3]);
// The columns whose width the user has set, one bit a column (1 << index);
// those keep their width when the program fits the others to their texts.
int LoadSizedColumns();
void SaveSizedColumns(int nColumns);
// Whether the window's rectangle or a column width has been stored yet
// (false at a first start).
bool WindowPosStored();
void LoadWindowRect(CRect& rect);
void SaveWindowRect(CRect rect);
void ValidateWindowRect(CRect& rect);
