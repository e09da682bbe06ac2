// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One page of a property sheet, built from its template: a child widget
// whose tab title is the template's caption. Its values live in public
// members; the page fills its controls from them the first time it is
// shown (OnInitDialog) and reads them back when the sheet leaves it or
// closes with OK while it shows (OnKillActive).

#include "DialogBuilder.h"
#include "DialogTemplate.h"

#include <QString>
#include <QWidget>

#include <vector>

class CPropertyPage : public QWidget {
    Q_OBJECT
public:
    explicit CPropertyPage(int nIDTemplate);

    int GetTemplateId() const { return m_nIDTemplate; }
    bool IsBuilt() const { return m_bBuilt; }
    // The tab title: the template's caption.
    QString GetTitle() const { return windowTitle(); }
    template <class T = QWidget> T* GetDlgItem(int nId) const { return FindControl<T>(this, nId); }
    const std::vector<QWidget*>& Controls() const { return m_controls; }
    // True once the page has been shown and filled its controls.
    bool IsInitialized() const { return m_bInitialized; }

    bool UpdateData(bool bSaveAndValidate = true) { return DoDataExchange(bSaveAndValidate); }

    // The sheet shows the page: the first time, OnInitDialog.
    virtual bool OnSetActive();
    // The sheet leaves the page or closes with OK on it: the controls are
    // read back; false keeps the page, with the focus in the failing field.
    virtual bool OnKillActive();
    // Gives the focus to the first control that takes it.
    void FocusFirstControl();

protected:
    // The exchange into the controls.
    virtual bool OnInitDialog();
    virtual bool DoDataExchange(bool bSaveAndValidate);

private:
    int m_nIDTemplate;
    bool m_bBuilt = false;
    bool m_bInitialized = false;
    std::vector<QWidget*> m_controls;
};
