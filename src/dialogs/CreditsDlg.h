// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Credits" (template 156): who wrote the program and who drew its pictures.

#include "Dialog.h"

inline constexpr int IDD_CREDITS = 156;
inline constexpr int IDC_CREDIT_AUTHOR = 1080;

class CCreditsDlg : public CDialog {
    Q_OBJECT
public:
    explicit CCreditsDlg(QWidget* pParent = nullptr) : CDialog(IDD_CREDITS, pParent) {}
};
