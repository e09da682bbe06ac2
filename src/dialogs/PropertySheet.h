// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A modal property sheet: a caption, the pages as tabs in the order they
// were added, OK and Cancel. DoModal returns IDOK or IDCANCEL (-1 when a
// page could not be built). Leaving a page for another tab reads the page
// back first; when a field fails, the sheet stays on that page with the
// focus in the field. OK reads back the page showing and closes only when
// it succeeds; Cancel, Esc and the close box close at once. Pages the
// user never opened are neither filled nor read. Tab runs from the page
// tabs through the page showing to OK and Cancel; Ctrl+Tab and
// Ctrl+Shift+Tab turn the pages and leave the keyboard on the tabs.
//
// A sheet is shown once; its pages fill their controls the first time
// they show. The pages belong to the caller and must outlive DoModal;
// the sheet never deletes them.

#include "PropertyPage.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <vector>

class QDialogButtonBox;
class QPushButton;
class QTabWidget;

class CPropertySheet : public QDialog {
    Q_OBJECT
public:
    explicit CPropertySheet(const QString& strCaption, QWidget* pParent = nullptr, int nSelectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* pPage);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    // The page showing, -1 before DoModal.
    int GetActiveIndex() const { return m_nActive; }
    CPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
    // Shows page nPage as a click on its tab does; false when the page
    // showing refuses to be left. Before DoModal, the page it opens on.
    bool SetActivePage(int nPage);

    int DoModal();

    QTabWidget* GetTabControl() const { return m_pTabs; }
    QPushButton* GetOKButton() const;
    QPushButton* GetCancelButton() const;

protected:
    // Runs as the sheet opens, before its first page is shown.
    virtual void OnInitDialog() {}
    virtual void OnOK();
    virtual void OnCancel();

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

private:
    void OnTabChanged(int nIndex);
    // Selects a tab without running the page change.
    void SelectTab(int nIndex);

    QTabWidget* m_pTabs;
    QDialogButtonBox* m_pButtons;
    std::vector<QPointer<CPropertyPage>> m_pages; // a page may go before the sheet
    int m_nStartPage;
    int m_nActive = -1;
    bool m_bSelecting = false;
};
