// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneralPage.h"

#include "DataExchange.h"
#include "UnitsCombo.h"
#include "controls/SpinButtonCtrl.h"

#include <QComboBox>

CGeneralPage::CGeneralPage() : CPropertyPage(IDD_GENERAL_PAGE) {}

bool CGeneralPage::DoDataExchange(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DDX_Control(&dx, IDC_GENERAL_COUNTDOWN_UNITS, m_countdownUnitsCombo);
    DDX_Control(&dx, IDC_GENERAL_REMIND_UNITS, m_remindUnitsCombo);
    DDX_Control(&dx, IDC_GENERAL_REMIND_SPIN, m_remindSpin);
    DDX_Control(&dx, IDC_GENERAL_COUNTDOWN_SPIN, m_countdownSpin);
    DDX_Check(&dx, IDC_GENERAL_START_MINIMIZED, m_bStartMinimized);
    DDX_CBIndex(&dx, IDC_GENERAL_COUNTDOWN_UNITS, m_nCountdownUnits);
    DDX_Text(&dx, IDC_GENERAL_COUNTDOWN_AMOUNT, m_nCountdownAmt);
    DDV_MinMaxUInt(&dx, m_nCountdownAmt, 1, 99);
    DDX_Text(&dx, IDC_GENERAL_REMIND_AMOUNT, m_nRemindAmt);
    DDV_MinMaxUInt(&dx, m_nRemindAmt, 1, 99);
    DDX_CBIndex(&dx, IDC_GENERAL_REMIND_UNITS, m_nRemindUnits);
    DDX_Check(&dx, IDC_GENERAL_AUTO_DELETE, m_bAutoDelete);
    DDX_Check(&dx, IDC_GENERAL_AUTO_MINIMIZE, m_bAutoMinimize);
    DDX_Check(&dx, IDC_GENERAL_CYCLE_SOUND, m_bCycleSound);
    DDX_Check(&dx, IDC_GENERAL_START_AT_LOGIN, m_bStartAtLogin);
    DDX_Radio(&dx, IDC_GENERAL_MISSED_ONE_BY_ONE, m_nMissed);
    return dx.Succeeded();
}

bool CGeneralPage::OnInitDialog()
{
    // The combos are still empty here: the units are chosen once they are filled.
    CPropertyPage::OnInitDialog();
    if (m_remindSpin)
        m_remindSpin->SetRange(1, 99);
    if (m_remindUnitsCombo)
        FillUnitsCombo(m_remindUnitsCombo, m_nRemindUnits);
    if (m_countdownSpin)
        m_countdownSpin->SetRange(1, 99);
    if (m_countdownUnitsCombo)
        FillUnitsCombo(m_countdownUnitsCombo, m_nCountdownUnits);
    return true;
}
