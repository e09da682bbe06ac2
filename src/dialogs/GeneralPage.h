// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The General page of Options (template 102): start minimized, auto
// delete, auto minimize, cycle the sound and start at login, and the
// default amount (1 to 99) and unit of "Remind me again" and of a new countdown,
// and whether missed alarms come one by one or in one list.

#include "PropertyPage.h"

class CSpinButtonCtrl;
class QComboBox;

inline constexpr int IDD_GENERAL_PAGE = 102;
inline constexpr int IDC_GENERAL_START_MINIMIZED = 1008;
inline constexpr int IDC_GENERAL_REMIND_AMOUNT = 1009;
inline constexpr int IDC_GENERAL_COUNTDOWN_AMOUNT = 1010;
inline constexpr int IDC_GENERAL_COUNTDOWN_SPIN = 1011;
inline constexpr int IDC_GENERAL_REMIND_SPIN = 1012;
inline constexpr int IDC_GENERAL_COUNTDOWN_UNITS = 1013;
inline constexpr int IDC_GENERAL_DEFAULTS = 1014;
inline constexpr int IDC_GENERAL_REMIND_UNITS = 1031;
inline constexpr int IDC_GENERAL_AUTO_DELETE = 1033;
inline constexpr int IDC_GENERAL_AUTO_MINIMIZE = 1066;
inline constexpr int IDC_GENERAL_CYCLE_SOUND = 1094;
inline constexpr int IDC_GENERAL_START_AT_LOGIN = 1095;
inline constexpr int IDC_GENERAL_MISSED_ONE_BY_ONE = 1096;
inline constexpr int IDC_GENERAL_MISSED_IN_ONE_LIST = 1097;

class CGeneralPage : public CPropertyPage {
    Q_OBJECT
public:
    CGeneralPage();

    int m_bStartMinimized = 0;         // 1008
    int m_bAutoDelete = 0;             // 1033
    int m_bAutoMinimize = 0;           // 1066
    int m_bCycleSound = 0;             // 1094
    int m_bStartAtLogin = 0;           // 1095
    unsigned int m_nRemindAmt = 0;     // 1009, 1 to 99
    int m_nRemindUnits = -1;           // combo 1031, a TimeUnit
    unsigned int m_nCountdownAmt = 0;  // 1010, 1 to 99
    int m_nCountdownUnits = -1;        // combo 1013, a TimeUnit
    int m_nMissed = 0;                 // radios 1096, 1097: missed alarms one by one, in one list

    QComboBox* m_countdownUnitsCombo = nullptr;
    QComboBox* m_remindUnitsCombo = nullptr;
    CSpinButtonCtrl* m_remindSpin = nullptr;
    CSpinButtonCtrl* m_countdownSpin = nullptr;

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool bSaveAndValidate) override;
};
