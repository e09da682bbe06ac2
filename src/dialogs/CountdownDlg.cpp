// SPDX-License-Identifier: GPL-3.0-or-later
#include "CountdownDlg.h"

#include "DataExchange.h"
#include "UnitsCombo.h"
#include "controls/SpinButtonCtrl.h"

#include <QComboBox>

CCountdownDlg::CCountdownDlg(QWidget* pParent) : CDialog(IDD_COUNTDOWN, pParent) {}

bool CCountdownDlg::DoDataExchange(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DDX_Control(&dx, IDC_COUNTDOWN_UNITS, m_unitsCombo);
    DDX_Control(&dx, IDC_COUNTDOWN_SPIN, m_amountSpin);
    DDX_Text(&dx, IDC_COUNTDOWN_AMOUNT, m_nAmount);
    DDV_MinMaxUInt(&dx, m_nAmount, 1, 99);
    DDX_Text(&dx, IDC_COUNTDOWN_DESCRIPTION, m_strDescription);
    DDX_CBIndex(&dx, IDC_COUNTDOWN_UNITS, m_nUnits);
    return dx.Succeeded();
}

bool CCountdownDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_amountSpin)
        m_amountSpin->SetRange(1, 99);
    if (m_unitsCombo)
        FillUnitsCombo(m_unitsCombo, m_nDefCountdownUnits);
    return true;
}
