// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Alarm" (template 140): the alert's popup with the due time and date, the
// editable description, and "&Remind me again in:" an amount of units or
// "D&on't remind me again.". The caller sets the members, runs DoModal and
// reads them back whatever it returned: m_nChoice 0 is remind again, 1 or
// -1 (closed without OK) is do not remind. For its first moments on screen
// it takes no keys, so that a key meant for another program does not answer
// it unseen; the mouse answers it at once.

#include "Dialog.h"

#include "KeyGuard.h"
#include "model/AlarmInfo.h"

class CSpinButtonCtrl;
class QComboBox;

inline constexpr int IDD_ALARM_ALERT = 140;
inline constexpr int IDC_ALERT_DESCRIPTION = 1005;
inline constexpr int IDC_REMIND_AGAIN = 1016;
inline constexpr int IDC_DONT_REMIND = 1017;
inline constexpr int IDC_REMIND_SPIN = 1018;
inline constexpr int IDC_REMIND_AMOUNT = 1019;
inline constexpr int IDC_REMIND_UNITS = 1020;
inline constexpr int IDC_ALERT_DATETIME = 1024;

class CAlarmAlertDlg : public CDialog {
    Q_OBJECT
public:
    explicit CAlarmAlertDlg(QWidget* pParent = nullptr);

    CString m_strCaption;     // replaces the title "Alarm" when not empty
    CString m_strDateTime;    // 1024
    CString m_strDescription; // 1005
    int m_nChoice = -1;       // radio group 1016, 1017
    unsigned int m_nAmount = 0; // 1019, 1 to 99
    int m_nUnits = -1;        // combo 1020, a TimeUnit
    int m_nDefRemindUnits = tuMinutes; // the unit 1020 opens at, whatever m_nUnits holds
    int m_nKeyGuardMs = 1000;          // how long after it shows keys are ignored

    QComboBox* m_unitsCombo = nullptr;
    CSpinButtonCtrl* m_amountSpin = nullptr;

    // Closes it as if "&Remind me again in:" had been chosen with OK, with the
    // amount and unit it shows.
    void AnswerRemindAgain();

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool bSaveAndValidate) override;
    void OnRemindAgain();
    void OnDontRemind();
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void EnableAmountControls(bool bEnable);

    CKeyGuard m_keyGuard{*this};
};
