// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "New Timer" (template 148): the description of a stopwatch that starts
// on "Start". The description box does not scroll: typing stops when it
// is full.

#include "Dialog.h"

#include "model/AlarmInfo.h"

inline constexpr int IDD_TIMER = 148;
inline constexpr int IDC_TIMER_DESCRIPTION = 1005;

class CTimerDlg : public CDialog {
    Q_OBJECT
public:
    explicit CTimerDlg(QWidget* pParent = nullptr);

    CString m_strDescription; // 1005

protected:
    bool DoDataExchange(bool bSaveAndValidate) override;
};
