#include "AboutDlg.h"

#include "CreditsDlg.h"

CAboutDlg::CAboutDlg(QWidget* pParent) : CDialog(IDD_ABOUTBOX, pParent) {}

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
