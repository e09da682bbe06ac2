// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's notification area through QSystemTrayIcon, one per icon id.

#include "frame/TrayHost.h"

#include <QSystemTrayIcon>

#include <map>
#include <memory>

class CQtTrayHost : public ITrayHost {
public:
    bool AddIcon(const TrayIconData& nid, std::function<void(int nMouse)> onMouse) override;
    bool ModifyIcon(const TrayIconData& nid) override;
    bool DeleteIcon(const TrayIconData& nid) override;
    // The menu becomes the icon's context menu: a StatusNotifierItem host
    // shows it at the icon, an XEmbed tray pops it at the cursor.
    bool SetMenu(const TrayIconData& nid, QMenu* pMenu) override;
    bool WatchForHost(std::function<void()> onAppear) override;

private:
    std::map<int, std::unique_ptr<QSystemTrayIcon>> m_icons;
};
