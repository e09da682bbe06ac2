// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimerDlg.h"

#include "DataExchange.h"
#include "FullTextBox.h"

#include <QPlainTextEdit>

CTimerDlg::CTimerDlg(QWidget* pParent) : CDialog(IDD_TIMER, pParent)
{
    if (auto* pDescription = GetDlgItem<QPlainTextEdit>(IDC_TIMER_DESCRIPTION))
        new CFullTextBox(pDescription);
}

bool CTimerDlg::DoDataExchange(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DDX_Text(&dx, IDC_TIMER_DESCRIPTION, m_strDescription);
    return dx.Succeeded();
}
