// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModifyTimerDlg.h"

#include "DataExchange.h"
#include "dates/IntlDateFormat.h"

CModifyTimerDlg::CModifyTimerDlg(QWidget* pParent) : CDialog(IDD_MODIFY_TIMER, pParent) {}

bool CModifyTimerDlg::DoDataExchange(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DDX_Text(&dx, IDC_MODIFY_TIMER_ELAPSED, m_strElapsed);
    DDX_Date(&dx, IDC_MODIFY_TIMER_END_DATE, m_endDate);
    DDX_Time(&dx, IDC_MODIFY_TIMER_END_TIME, m_endTime, m_formats);
    DDX_Date(&dx, IDC_MODIFY_TIMER_START_DATE, m_startDate);
    DDX_Time(&dx, IDC_MODIFY_TIMER_START_TIME, m_startTime, m_formats);
    DDX_Text(&dx, IDC_MODIFY_TIMER_DESCRIPTION, m_strDescription);
    return dx.Succeeded();
}

bool CModifyTimerDlg::OnInitDialog()
{
    const int nTextKind = DateTextKindForSetting(m_formats.nDateFormat);
    m_endDate.m_nTextKind = nTextKind;
    m_startDate.m_nTextKind = nTextKind;
    CDialog::OnInitDialog();
    if (m_calendar.m_pDialog == nullptr) { // a second DoModal finds its fields set up
        m_calendar.CreatePopup(this);
        m_calendar.AddDateEdit(IDC_MODIFY_TIMER_START_DATE, nTextKind);
        m_calendar.AddDateEdit(IDC_MODIFY_TIMER_END_DATE, nTextKind);
    }
    m_startTimeEdit.SubclassTimeEdit(IDC_MODIFY_TIMER_START_TIME, this, true, m_formats);
    m_endTimeEdit.SubclassTimeEdit(IDC_MODIFY_TIMER_END_TIME, this, true, m_formats);
    return true;
}
