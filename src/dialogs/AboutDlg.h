// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "About Orvane" (template 100): the program icon, its name and version,
// what it is, OK, and "&Credits".

#include "Dialog.h"

#include <string>

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDC_CREDITS = 1074;
inline constexpr int IDC_ABOUT_VERSION = 1081;

// "Orvane 0.1.0": the program's name and version, as About and --version show them.
std::string ProgramVersionLine();

class CAboutDlg : public CDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* pParent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnCommand(int nId) override;
    // "&Credits": the Credits dialog, modal.
    void OnCredits();
};
