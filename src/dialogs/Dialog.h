// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A modal dialog built from its template. DoModal returns the id of the
// button that closed it (IDOK 1, IDCANCEL 2, or any other the dialog ends
// with), or -1 when the template cannot be built. OK runs the data exchange
// from the controls and closes only when it succeeds; Esc and the close box
// are Cancel.

#include "DialogBuilder.h"
#include "DialogTemplate.h"

#include <QDialog>

#include <vector>

class CDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDialog(int nIDTemplate, QWidget* pParent = nullptr);

    int DoModal();
    void EndDialog(int nResult);

    int GetTemplateId() const { return m_nIDTemplate; }
    bool IsBuilt() const { return m_bBuilt; }
    // Control nId, or nullptr.
    template <class T = QWidget> T* GetDlgItem(int nId) const { return FindControl<T>(this, nId); }
    // The controls in tab order.
    const std::vector<QWidget*>& Controls() const { return m_controls; }
    // Puts pNew in the place of control nId (geometry, name, tab position)
    // and deletes the old one; returns pNew, or nullptr when there is no nId.
    QWidget* SubclassDlgItem(int nId, QWidget* pNew);

    // The data exchange: false copies the members into the controls, true
    // the controls into the members and tells whether every field was valid.
    bool UpdateData(bool bSaveAndValidate = true);

protected:
    // Runs before the dialog shows: the exchange into the controls. True
    // gives the focus to the first control that takes it; false when the
    // dialog has placed the focus itself.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // A push button was clicked; the base handles IDOK and IDCANCEL.
    virtual void OnCommand(int nId);
    // Copies each field between its member and its control, in the
    // dialog's field order; on a failing field shows its message, gives it
    // the focus and returns false.
    virtual bool DoDataExchange(bool bSaveAndValidate);

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

private:
    void FocusFirstControl();

    int m_nIDTemplate;
    bool m_bBuilt = false;
    std::vector<QWidget*> m_controls;
};
