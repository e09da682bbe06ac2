// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Missed Alarms" (template 157): the alarms that went off while nobody
// could answer them (the program did not run, the machine slept, the clock
// was set), each with its due text and description, and how many times a
// series went off; answered all at once. The caller fills m_entries and the
// amount, runs DoModal and reads m_nChoice, m_selected, m_nAmount and
// m_nUnits. Like the alert, it takes no keys in its first moments on screen.

#include "Dialog.h"
#include "KeyGuard.h"
#include "model/AlarmInfo.h"

#include <vector>

class CSpinButtonCtrl;
class QComboBox;
class QTreeWidget;

inline constexpr int IDD_MISSED_ALARMS = 157;
inline constexpr int IDC_MISSED_LIST = 1201;
inline constexpr int IDC_MISSED_AMOUNT = 1202;
inline constexpr int IDC_MISSED_SPIN = 1203;
inline constexpr int IDC_MISSED_UNITS = 1204;
inline constexpr int IDC_MISSED_REMIND = 1205;
inline constexpr int IDC_MISSED_SHOW_EACH = 1206;

class CMissedAlarmsDlg : public CDialog {
    Q_OBJECT
public:
    explicit CMissedAlarmsDlg(QWidget* pParent = nullptr);

    struct Entry {
        CString strDue;
        CString strDescription;
        int nMissed = 1; // how many times it went off unanswered
    };
    enum Choice { kDismissAll = 0, kRemindSelected = 1, kShowEach = 2 };

    std::vector<Entry> m_entries;        // the rows, in this order
    unsigned int m_nAmount = 5;          // 1202, 1 to 99
    int m_nUnits = -1;                   // combo 1204, a TimeUnit
    int m_nDefRemindUnits = tuMinutes;   // the unit 1204 opens at
    int m_nKeyGuardMs = 1000;            // how long after it shows keys are ignored
    int m_nChoice = kShowEach;           // closed any other way: each in its own alert
    std::vector<int> m_selected;         // with kRemindSelected: the rows chosen

    QTreeWidget* m_list = nullptr;
    QComboBox* m_unitsCombo = nullptr;
    CSpinButtonCtrl* m_amountSpin = nullptr;

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool bSaveAndValidate) override;
    void OnOK() override;
    void OnCancel() override;
    void OnCommand(int nId) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    CKeyGuard m_keyGuard{*this};
};

// A row's text, in the user's language, of how many times a series went off
// unanswered; empty for once.
CString MissedTimesText(int nMissed);
