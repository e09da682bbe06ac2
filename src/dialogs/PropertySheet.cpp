// SPDX-License-Identifier: GPL-3.0-or-later
#include "PropertySheet.h"

#include "PropertyPage.h"
#include "controls/ControlIds.h"
#include "platform/MessageBox.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

CPropertySheet::CPropertySheet(const QString& strCaption, QWidget* pParent, int nSelectPage)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_pTabs(new QTabWidget(this)),
      m_pButtons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)),
      m_nStartPage(nSelectPage)
{
    setWindowTitle(strCaption);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    pLayout->addWidget(m_pTabs);
    pLayout->addWidget(m_pButtons);
    // The buttons carry the ids of a dialog's OK and Cancel.
    GetOKButton()->setObjectName(ControlName(IDOK));
    GetOKButton()->setDefault(true);
    GetCancelButton()->setObjectName(ControlName(IDCANCEL));
    connect(m_pButtons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(m_pButtons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CPropertySheet::OnTabChanged);
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from any field, also from
    // the fields that would take the key for themselves (a drop-down list
    // searches its items with it). The keyboard is then on the page tabs,
    // so that Tab goes on into the page that came up; a page that refuses
    // to be left keeps it in its failing field.
    for (const auto& [key, nStep] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                     std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1}}) {
        auto* pShortcut = new QShortcut(key, this);
        connect(pShortcut, &QShortcut::activated, this, [this, nStep = nStep] {
            const int nCount = m_pTabs->count();
            if (nCount < 2)
                return;
            const int nTurnTo = (m_pTabs->currentIndex() + nStep + nCount) % nCount;
            m_pTabs->setCurrentIndex(nTurnTo);
            if (m_pTabs->currentIndex() == nTurnTo)
                m_pTabs->tabBar()->setFocus(Qt::TabFocusReason);
        });
    }
}

CPropertySheet::~CPropertySheet()
{
    // The pages are the caller's.
    for (CPropertyPage* pPage : m_pages)
        if (pPage)
            pPage->setParent(nullptr);
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (m_pages.empty())
        setFont(pPage->font()); // the tabs and buttons in the pages' font
    m_pages.push_back(pPage);
    m_bSelecting = true;
    m_pTabs->addTab(pPage, pPage->GetTitle());
    m_bSelecting = false;
    // A page joins the focus chain at its end, after the buttons. They go
    // back behind it, the way a widget given a parent again goes to the end
    // of its window's chain, so that Tab runs from the page tabs through
    // the page showing to OK and Cancel, and Shift+Tab the other way. The
    // whole box moves, not only its buttons: it stands in the chain for its
    // default button.
    m_pButtons->setParent(nullptr);
    m_pButtons->setParent(this);
    layout()->addWidget(m_pButtons);
    m_pButtons->show();
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[std::size_t(nPage)] : nullptr;
}

QPushButton* CPropertySheet::GetOKButton() const { return m_pButtons->button(QDialogButtonBox::Ok); }

QPushButton* CPropertySheet::GetCancelButton() const { return m_pButtons->button(QDialogButtonBox::Cancel); }

void CPropertySheet::SelectTab(int nIndex)
{
    m_bSelecting = true;
    m_pTabs->setCurrentIndex(nIndex);
    m_bSelecting = false;
}

bool CPropertySheet::SetActivePage(int nPage)
{
    if (GetPage(nPage) == nullptr)
        return false;
    if (m_nActive < 0) { // not open yet: the page it opens on
        m_nStartPage = nPage;
        SelectTab(nPage);
        return true;
    }
    m_pTabs->setCurrentIndex(nPage);
    return m_pTabs->currentIndex() == nPage;
}

int CPropertySheet::DoModal()
{
    if (m_pages.empty())
        return -1;
    for (CPropertyPage* pPage : m_pages)
        if (!pPage || !pPage->IsBuilt())
            return -1;
    OnInitDialog();
    const int nStart = GetPage(m_nStartPage) ? m_nStartPage : 0;
    SelectTab(nStart);
    m_nActive = nStart;
    CPropertyPage* pPage = GetActivePage();
    pPage->OnSetActive();
    pPage->FocusFirstControl();
    // Modal to its window only, as every dialog: the tray icon keeps its
    // menu and clicks meanwhile.
    if (parentWidget())
        setWindowModality(Qt::WindowModal);
    const int nResult = exec();
    m_nActive = -1;
    return nResult;
}

void CPropertySheet::OnTabChanged(int nIndex)
{
    if (m_bSelecting || m_nActive < 0 || nIndex == m_nActive)
        return;
    // The page being left stays in view while it is read back, so that a
    // failing field is shown where it is.
    SelectTab(m_nActive);
    if (!GetActivePage()->OnKillActive())
        return;
    SelectTab(nIndex);
    m_nActive = nIndex;
    GetActivePage()->OnSetActive();
}

void CPropertySheet::OnOK()
{
    if (CPropertyPage* pPage = GetActivePage(); pPage && !pPage->OnKillActive())
        return;
    done(IDOK);
}

void CPropertySheet::OnCancel() { done(IDCANCEL); }
