// SPDX-License-Identifier: GPL-3.0-or-later
#include "PropertyPage.h"

#include <algorithm>
#include <cstdio>

CPropertyPage::CPropertyPage(int nIDTemplate) : m_nIDTemplate(nIDTemplate)
{
    std::string strError;
    const auto tpl = LoadDialogTemplate(nIDTemplate, &strError);
    if (!tpl) {
        std::fprintf(stderr, "orvane: property page %d: %s\n", nIDTemplate, strError.c_str());
        return;
    }
    m_controls = BuildDialogControls(this, *tpl);
    m_bBuilt = true;
}

bool CPropertyPage::OnSetActive()
{
    if (!m_bInitialized) {
        m_bInitialized = true;
        OnInitDialog();
    }
    return true;
}

bool CPropertyPage::OnKillActive() { return !m_bInitialized || UpdateData(true); }

bool CPropertyPage::OnInitDialog()
{
    UpdateData(false);
    return true;
}

bool CPropertyPage::DoDataExchange(bool) { return true; }

void CPropertyPage::FocusFirstControl()
{
    const auto it = std::find_if(m_controls.begin(), m_controls.end(), [this](QWidget* p) {
        return p->isEnabled() && p->isVisibleTo(this) && (p->focusPolicy() & Qt::TabFocus);
    });
    if (it != m_controls.end())
        (*it)->setFocus(Qt::TabFocusReason);
}
