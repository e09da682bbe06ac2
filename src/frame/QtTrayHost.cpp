// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/QtTrayHost.h"

#include "frame/SystemTray.h"
#include "frame/XTrayWatcher.h"

namespace {

int MouseMessageOf(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Context:
        return kWmRButtonUp;
    case QSystemTrayIcon::Trigger:
        return kWmLButtonDown;
    case QSystemTrayIcon::DoubleClick:
        return kWmLButtonDblClk;
    case QSystemTrayIcon::MiddleClick:
        return kWmMButtonDown;
    default:
        return 0;
    }
}

ITrayHost* g_pTrayHost = nullptr;

} // namespace

bool CQtTrayHost::AddIcon(const TrayIconData& nid, std::function<void(int nMouse)> onMouse)
{
    if (!QSystemTrayIcon::isSystemTrayAvailable() || m_icons.count(nid.uID) != 0)
        return false;
    auto pIcon = std::make_unique<QSystemTrayIcon>(nid.hIcon);
    pIcon->setToolTip(nid.szTip);
    QObject::connect(pIcon.get(), &QSystemTrayIcon::activated, pIcon.get(),
                     [onMouse](QSystemTrayIcon::ActivationReason reason) { onMouse(MouseMessageOf(reason)); });
    pIcon->show();
    if (!pIcon->isVisible())
        return false;
    m_icons[nid.uID] = std::move(pIcon);
    return true;
}

bool CQtTrayHost::ModifyIcon(const TrayIconData& nid)
{
    const auto it = m_icons.find(nid.uID);
    if (it == m_icons.end())
        return false;
    if (nid.uFlags & NIF_ICON)
        it->second->setIcon(nid.hIcon);
    if (nid.uFlags & NIF_TIP)
        it->second->setToolTip(nid.szTip);
    return true;
}

bool CQtTrayHost::DeleteIcon(const TrayIconData& nid)
{
    return m_icons.erase(nid.uID) != 0;
}

bool CQtTrayHost::SetMenu(const TrayIconData& nid, QMenu* pMenu)
{
    const auto it = m_icons.find(nid.uID);
    if (it == m_icons.end())
        return false;
    it->second->setContextMenu(pMenu);
    return true;
}

bool CQtTrayHost::WatchForHost(std::function<void()> onAppear)
{
    return WatchForXTrayManager(std::move(onAppear));
}

ITrayHost& GetTrayHost()
{
    static CQtTrayHost s_desktopHost;
    return g_pTrayHost ? *g_pTrayHost : s_desktopHost;
}

void SetTrayHost(ITrayHost* pHost)
{
    g_pTrayHost = pHost;
}
