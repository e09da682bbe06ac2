#pragma once
// "About Orvane" (template 100): the program icon, OK, and "&Credits".

#include "Dialog.h"

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDC_CREDITS = 1074;

class CAboutDlg : public CDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* pParent = nullptr);

protected:
    void OnCommand(int nId) override;
    // "&Credits": the Credits dialog, modal.
    void OnCredits();
};
