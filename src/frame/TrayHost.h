// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notification area as the tray icon sees it: add, modify and delete an
// icon, and the mouse events on it. The desktop's host is the default; tests
// install their own.

#include <QIcon>
#include <QString>

#include <functional>

class QMenu;

// Which fields of TrayIconData an add or modify carries.
inline constexpr int NIF_MESSAGE = 0x1;
inline constexpr int NIF_ICON = 0x2;
inline constexpr int NIF_TIP = 0x4;

// What goes with every add, change and delete of the icon.
struct TrayIconData {
    int uID = 0;
    int uFlags = 0;
    int uCallbackMessage = 0;
    QIcon hIcon;
    QString szTip; // at most 63 characters
};

class ITrayHost {
public:
    virtual ~ITrayHost() = default;
    // Shows the icon; onMouse gets the kWm* mouse message of every event on it.
    // False when no notification area takes it.
    virtual bool AddIcon(const TrayIconData& nid, std::function<void(int nMouse)> onMouse) = 0;
    virtual bool ModifyIcon(const TrayIconData& nid) = 0;
    virtual bool DeleteIcon(const TrayIconData& nid) = 0;
    // Hands the icon's menu to the host, which then shows it at the icon
    // itself (the menu stays ours and must outlive the icon). False when the
    // host leaves showing a menu to the program.
    virtual bool SetMenu(const TrayIconData& /*nid*/, QMenu* /*pMenu*/) { return false; }
    // Calls onAppear whenever a notification area starts later; false when
    // that cannot be seen here.
    virtual bool WatchForHost(std::function<void()> /*onAppear*/) { return false; }
};

ITrayHost& GetTrayHost();
// nullptr restores the desktop's host.
void SetTrayHost(ITrayHost* pHost);
