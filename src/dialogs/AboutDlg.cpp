// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutDlg.h"

#include "CreditsDlg.h"

#include <QLabel>

std::string ProgramVersionLine() { return std::string("Orvane ") + ORVANE_VERSION; }

CAboutDlg::CAboutDlg(QWidget* pParent) : CDialog(IDD_ABOUTBOX, pParent) {}

bool CAboutDlg::OnInitDialog()
{
    if (auto* pVersion = GetDlgItem<QLabel>(IDC_ABOUT_VERSION))
        pVersion->setText(QString::fromStdString(ProgramVersionLine()));
    return CDialog::OnInitDialog();
}

void CAboutDlg::OnCommand(int nId)
{
    if (nId == IDC_CREDITS)
        OnCredits();
    else
        CDialog::OnCommand(nId);
}

void CAboutDlg::OnCredits()
{
    CCreditsDlg dlg(this);
    dlg.DoModal();
}
