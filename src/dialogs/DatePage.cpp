// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatePage.h"

#include "DataExchange.h"

CDatePage::CDatePage() : CPropertyPage(IDD_DATE_PAGE) {}

bool CDatePage::DoDataExchange(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DDX_Radio(&dx, IDC_DATE_SYSTEM_LONG, m_nDateFormat);
    return dx.Succeeded();
}
