// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/SystemTray.h"

#include "controls/SvgIcon.h"
#include "frame/MenuBuilder.h"
#include "frame/ResourceTables.h"

#include <QCursor>
#include <QFile>
#include <QMenu>
#include <QWidget>

namespace {

constexpr qsizetype kMaxTipLength = 63;

QAction* DefaultActionOf(const QMenu& menu, int nItem, bool bByPos)
{
    const QList<QAction*> actions = menu.actions();
    if (bByPos)
        return nItem >= 0 && nItem < actions.size() && CommandOf(actions[nItem]) != 0 ? actions[nItem] : nullptr;
    for (QAction* pAction : actions) {
        if (CommandOf(pAction) == nItem)
            return pAction;
    }
    return nullptr;
}

} // namespace

CSystemTray::CSystemTray(QObject* pParent) : QObject(pParent) {}

CSystemTray::~CSystemTray()
{
    DeleteIcon();
    m_pHostMenu.reset();
    delete m_pPopup;
}

void CSystemTray::HandMenuToHost()
{
    std::unique_ptr<QMenu> pMenu = LoadTrayMenu();
    if (!pMenu)
        return;
    QMenu* pShown = pMenu.get();
    connect(pShown, &QMenu::aboutToShow, this, [this, pShown] { PrepareMenu(pShown); });
    if (GetTrayHost().SetMenu(m_nid, pShown))
        m_pHostMenu = std::move(pMenu);
}

void CSystemTray::PrepareMenu(QMenu* pMenu)
{
    pMenu->setDefaultAction(DefaultActionOf(*pMenu, m_nDefaultMenuItem, m_bDefaultByPos));
    emit menuAboutToShow(pMenu);
    auto* pTarget = qobject_cast<QWidget*>(parent());
    if (pTarget && pTarget->isVisible())
        pTarget->activateWindow();
}

bool CSystemTray::CreateTrayIcon(QObject* pOwner, int nCallbackMessage, const QString& strTip, const QIcon& icon, int nId)
{
    RemoveTrayIcon();
    m_bHasOwner = pOwner != nullptr;
    m_nid.uID = nId;
    m_nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    m_nid.uCallbackMessage = nCallbackMessage;
    m_nid.hIcon = icon;
    m_nid.szTip = strTip.left(kMaxTipLength);
    QPointer<CSystemTray> pSelf(this);
    m_bEnabled = GetTrayHost().AddIcon(m_nid, [pSelf](int nMouse) {
        if (pSelf)
            pSelf->OnActivated(nMouse);
    });
    if (m_bEnabled)
        HandMenuToHost();
    return m_bEnabled;
}

bool CSystemTray::DeleteIcon()
{
    if (!m_bEnabled)
        return false;
    m_nid.uFlags = 0;
    GetTrayHost().DeleteIcon(m_nid);
    m_bEnabled = false;
    return true;
}

void CSystemTray::RemoveTrayIcon()
{
    // The menu goes only once the icon no longer refers to it, and after its
    // own handlers have returned: its Exit item is what removes the icon.
    if (DeleteIcon() && m_pHostMenu)
        m_pHostMenu.release()->deleteLater();
}

bool CSystemTray::SetTrayIcon(const QIcon& icon)
{
    if (!m_bEnabled)
        return false;
    m_nid.uFlags = NIF_ICON;
    m_nid.hIcon = icon;
    return GetTrayHost().ModifyIcon(m_nid);
}

bool CSystemTray::SetTrayIcon(int nIconResource, const QString* pTip)
{
    const QIcon icon = LoadTrayIcon(nIconResource);
    if (icon.isNull() || !SetTrayIcon(icon))
        return false;
    return pTip ? SetTrayTip(*pTip) : true;
}

bool CSystemTray::SetTrayTip(const QString& strTip)
{
    if (!m_bEnabled)
        return false;
    m_nid.uFlags = NIF_TIP;
    m_nid.szTip = strTip.left(kMaxTipLength);
    return GetTrayHost().ModifyIcon(m_nid);
}

bool CSystemTray::SetDefaultMenuItem(int nItem, bool bByPos)
{
    if (nItem == m_nDefaultMenuItem && bByPos == m_bDefaultByPos)
        return true;
    m_nDefaultMenuItem = nItem;
    m_bDefaultByPos = bByPos;
    if (m_pHostMenu)
        m_pHostMenu->setDefaultAction(DefaultActionOf(*m_pHostMenu, m_nDefaultMenuItem, m_bDefaultByPos));
    return LoadTrayMenu() != nullptr;
}

std::unique_ptr<QMenu> CSystemTray::LoadTrayMenu()
{
    const auto entries = LoadMenuTable(m_nid.uID);
    if (!entries || entries->empty() || entries->front().kind != MenuEntry::Kind::popup)
        return nullptr;
    auto pMenu = std::make_unique<QMenu>();
    FillMenu(pMenu.get(), entries->front().children, [this](const MenuEntry& item, QMenu* pParent) {
        QAction* pAction = NewCommandAction(item, pParent);
        const int nCommand = item.nCommand;
        connect(pAction, &QAction::triggered, this, [this, nCommand] { emit command(nCommand); });
        return pAction;
    });
    pMenu->setDefaultAction(DefaultActionOf(*pMenu, m_nDefaultMenuItem, m_bDefaultByPos));
    return pMenu;
}

QIcon CSystemTray::LoadTrayIcon(int nIconResource)
{
    InitFrameResources();
    const QString strPath = QStringLiteral(":/icons/tray/icon%1.svg").arg(nIconResource);
    return LoadSvgIcon(strPath);
}

int CSystemTray::HandleTrayNotification(int nId, int nMouse)
{
    if (nId != m_nid.uID)
        return 0;
    auto* pTarget = qobject_cast<QWidget*>(parent());
    if (nMouse == kWmRButtonUp) {
        // A host that holds the menu shows it at the icon on its own.
        if (m_pHostMenu)
            return 1;
        std::unique_ptr<QMenu> pMenu = LoadTrayMenu();
        if (!pMenu)
            return 0;
        delete m_pPopup;
        PrepareMenu(pMenu.get());
        pMenu->setAttribute(Qt::WA_DeleteOnClose);
        m_pPopup = pMenu.release();
        m_pPopup->popup(QCursor::pos());
    } else if (nMouse == kWmLButtonDown || nMouse == kWmLButtonDblClk) {
        int nCommand = m_nDefaultMenuItem;
        if (m_bDefaultByPos) {
            const std::unique_ptr<QMenu> pMenu = LoadTrayMenu();
            if (!pMenu)
                return 0;
            nCommand = CommandOf(pMenu->defaultAction());
        }
        if (pTarget && pTarget->isVisible())
            pTarget->activateWindow();
        if (nCommand != 0)
            emit command(nCommand);
    }
    return 1;
}

void CSystemTray::OnActivated(int nMouse)
{
    if (m_bHasOwner)
        emit trayNotify(m_nid.uID, nMouse);
    else
        HandleTrayNotification(m_nid.uID, nMouse);
}
