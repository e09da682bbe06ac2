// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimePage.h"

#include "DataExchange.h"

CTimePage::CTimePage() : CPropertyPage(IDD_TIME_PAGE) {}

bool CTimePage::DoDataExchange(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DDX_Radio(&dx, IDC_TIME_SYSTEM, m_nTimeFormat);
    return dx.Succeeded();
}
