// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmAlertDlg.h"

#include "DataExchange.h"
#include "UnitsCombo.h"
#include "controls/SpinButtonCtrl.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

CAlarmAlertDlg::CAlarmAlertDlg(QWidget* pParent) : CDialog(IDD_ALARM_ALERT, pParent)
{
    if (auto* pRemind = GetDlgItem<QRadioButton>(IDC_REMIND_AGAIN))
        connect(pRemind, &QRadioButton::clicked, this, &CAlarmAlertDlg::OnRemindAgain);
    if (auto* pDont = GetDlgItem<QRadioButton>(IDC_DONT_REMIND))
        connect(pDont, &QRadioButton::clicked, this, &CAlarmAlertDlg::OnDontRemind);
    if (QWidget* pDescription = GetDlgItem(IDC_ALERT_DESCRIPTION))
        //: The name a screen reader gives the alert's description field
        pDescription->setAccessibleName(tr("Description"));
}

bool CAlarmAlertDlg::DoDataExchange(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DDX_Control(&dx, IDC_REMIND_UNITS, m_unitsCombo);
    DDX_Control(&dx, IDC_REMIND_SPIN, m_amountSpin);
    DDX_Text(&dx, IDC_ALERT_DATETIME, m_strDateTime);
    DDX_Text(&dx, IDC_ALERT_DESCRIPTION, m_strDescription);
    DDX_Radio(&dx, IDC_REMIND_AGAIN, m_nChoice);
    // The amount counts only with "Remind me again in:" on; greyed out, it
    // is neither read nor tested.
    if (!bSaveAndValidate || m_nChoice == 0) {
        DDX_Text(&dx, IDC_REMIND_AMOUNT, m_nAmount);
        DDV_MinMaxUInt(&dx, m_nAmount, 1, 99);
    }
    DDX_CBIndex(&dx, IDC_REMIND_UNITS, m_nUnits);
    return dx.Succeeded();
}

bool CAlarmAlertDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_strCaption.empty())
        setWindowTitle(QString::fromStdString(m_strCaption));
    // A screen reader announces the alert with its due line and its
    // description, the focus staying on OK.
    QString strAnnounced = QString::fromStdString(m_strDateTime);
    if (const QString strDescription = QString::fromStdString(m_strDescription).trimmed(); !strDescription.isEmpty())
        strAnnounced += QLatin1Char('\n') + strDescription;
    setAccessibleDescription(strAnnounced);
    if (m_amountSpin)
        m_amountSpin->SetRange(1, 99);
    if (m_unitsCombo)
        FillUnitsCombo(m_unitsCombo, m_nDefRemindUnits);
    auto* pRemind = GetDlgItem<QRadioButton>(IDC_REMIND_AGAIN);
    auto* pDont = GetDlgItem<QRadioButton>(IDC_DONT_REMIND);
    if (pRemind)
        pRemind->setChecked(false);
    if (pDont)
        pDont->setChecked(true);
    OnDontRemind();
    return true;
}

void CAlarmAlertDlg::showEvent(QShowEvent* pEvent)
{
    CDialog::showEvent(pEvent);
    m_keyGuard.Start(m_nKeyGuardMs);
}

void CAlarmAlertDlg::hideEvent(QHideEvent* pEvent)
{
    m_keyGuard.Stop();
    CDialog::hideEvent(pEvent);
}

void CAlarmAlertDlg::OnRemindAgain() { EnableAmountControls(true); }

void CAlarmAlertDlg::AnswerRemindAgain()
{
    if (auto* pRemind = GetDlgItem<QRadioButton>(IDC_REMIND_AGAIN))
        pRemind->setChecked(true);
    OnRemindAgain();
    OnOK();
}

void CAlarmAlertDlg::OnDontRemind() { EnableAmountControls(false); }

void CAlarmAlertDlg::EnableAmountControls(bool bEnable)
{
    for (int nId : {IDC_REMIND_AMOUNT, IDC_REMIND_SPIN, IDC_REMIND_UNITS}) {
        if (QWidget* pControl = GetDlgItem(nId))
            pControl->setEnabled(bEnable);
    }
}
