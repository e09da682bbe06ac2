// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "New Countdown" (template 145): remind me in an amount (1 to 99) of
// minutes, hours or days, with a description. The unit always opens at
// m_nDefCountdownUnits, the default countdown unit, whatever m_nUnits
// holds; a default outside the list opens without a unit and OK gives -1.

#include "Dialog.h"

#include "model/AlarmInfo.h"

class CSpinButtonCtrl;
class QComboBox;

inline constexpr int IDD_COUNTDOWN = 145;
inline constexpr int IDC_COUNTDOWN_DESCRIPTION = 1005;
inline constexpr int IDC_COUNTDOWN_SPIN = 1028;
inline constexpr int IDC_COUNTDOWN_AMOUNT = 1029;
inline constexpr int IDC_COUNTDOWN_UNITS = 1030;

class CCountdownDlg : public CDialog {
    Q_OBJECT
public:
    explicit CCountdownDlg(QWidget* pParent = nullptr);

    unsigned int m_nAmount = 0; // 1029, 1 to 99
    int m_nUnits = -1;          // combo 1030, a TimeUnit
    int m_nDefCountdownUnits = tuMinutes; // the unit 1030 opens at
    CString m_strDescription;   // 1005

    QComboBox* m_unitsCombo = nullptr;
    CSpinButtonCtrl* m_amountSpin = nullptr;

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool bSaveAndValidate) override;
};
