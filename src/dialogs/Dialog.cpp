// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialog.h"

#include "DialogLayout.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

CDialog::CDialog(int nIDTemplate, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_nIDTemplate(nIDTemplate)
{
    std::string strError;
    const auto tpl = LoadDialogTemplate(nIDTemplate, &strError);
    if (!tpl) {
        std::fprintf(stderr, "orvane: dialog %d: %s\n", nIDTemplate, strError.c_str());
        return;
    }
    m_controls = BuildDialogControls(this, *tpl);
    m_bBuilt = true;
    for (QWidget* pControl : m_controls) {
        auto* pButton = qobject_cast<QPushButton*>(pControl);
        if (!pButton)
            continue;
        const int nId = pButton->objectName().toInt();
        connect(pButton, &QAbstractButton::clicked, this, [this, nId] { OnCommand(nId); });
    }
}

int CDialog::DoModal()
{
    if (!m_bBuilt)
        return -1;
    if (OnInitDialog())
        FocusFirstControl();
    // Modal to its window only: the tray icon (a window of its own) keeps
    // its tooltip, menu and clicks while a dialog is open.
    if (parentWidget())
        setWindowModality(Qt::WindowModal);
    return exec();
}

void CDialog::EndDialog(int nResult) { done(nResult); }

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::FocusFirstControl()
{
    const auto it = std::find_if(m_controls.begin(), m_controls.end(), [this](QWidget* p) {
        return p->isEnabled() && p->isVisibleTo(this) && (p->focusPolicy() & Qt::TabFocus);
    });
    if (it != m_controls.end())
        (*it)->setFocus(Qt::OtherFocusReason);
}

bool CDialog::UpdateData(bool bSaveAndValidate) { return DoDataExchange(bSaveAndValidate); }

bool CDialog::DoDataExchange(bool) { return true; }

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnCommand(int nId)
{
    if (nId == IDOK)
        OnOK();
    else if (nId == IDCANCEL)
        OnCancel();
}

QWidget* CDialog::SubclassDlgItem(int nId, QWidget* pNew)
{
    const auto it = std::find_if(m_controls.begin(), m_controls.end(),
                                 [nId](QWidget* p) { return p->objectName() == ControlName(nId); });
    if (it == m_controls.end())
        return nullptr;
    QWidget* pOld = *it;
    pNew->setParent(this);
    pNew->setObjectName(pOld->objectName());
    pNew->setGeometry(pOld->geometry());
    pNew->setEnabled(pOld->isEnabled());
    if (!pOld->isVisibleTo(this))
        pNew->hide();
    if (pOld->focusPolicy() != Qt::NoFocus && pNew->focusPolicy() == Qt::NoFocus)
        pNew->setFocusPolicy(pOld->focusPolicy());
    pNew->stackUnder(pOld);
    ReplaceLaidOutControl(pOld, pNew);
    *it = pNew;
    for (QLabel* pLabel : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (pLabel->buddy() == pOld)
            pLabel->setBuddy(pNew);
    delete pOld;
    SetDialogTabOrder(m_controls);
    return pNew;
}
