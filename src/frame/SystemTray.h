// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon in the notification area with its tooltip and menu 169.
// Mouse events on the icon become the tray menu or its default command.

#include "frame/TrayHost.h"

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

// The mouse messages a tray notification carries.
inline constexpr int kWmLButtonDown = 0x0201;
inline constexpr int kWmLButtonDblClk = 0x0203;
inline constexpr int kWmRButtonUp = 0x0205;
inline constexpr int kWmMButtonDown = 0x0207;

// The message the tray icon sends its owner for mouse events.
inline constexpr int WM_TRAY_NOTIFY = 0x0400 + 4;

// The target of the tray's commands is its QObject parent (the main window).
class CSystemTray : public QObject {
    Q_OBJECT
public:
    explicit CSystemTray(QObject* pParent = nullptr);
    ~CSystemTray() override;

    // Adds the icon to the notification area (GetTrayHost); pOwner receives
    // trayNotify (or this object handles the notifications itself when pOwner
    // is nullptr). False when no notification area takes the icon.
    bool CreateTrayIcon(QObject* pOwner, int nCallbackMessage, const QString& strTip, const QIcon& icon, int nId);
    void RemoveTrayIcon();
    bool SetTrayIcon(const QIcon& icon);
    // Icon resource 166, 131 or 130; the tooltip too when one is given.
    bool SetTrayIcon(int nIconResource, const QString* pTip = nullptr);
    bool SetTrayTip(const QString& strTip);
    bool SetDefaultMenuItem(int nItem, bool bByPos);
    // nId: the icon id of the event; nMouse: one of the kWm* messages. 1 when handled.
    int HandleTrayNotification(int nId, int nMouse);

    // The tray menu (the first submenu of the menu whose number is the icon
    // id), with the stored default item applied; nullptr when it cannot be loaded.
    std::unique_ptr<QMenu> LoadTrayMenu();
    // The menu shown by the last right click while it is open.
    QMenu* PopupMenu() const { return m_pPopup; }
    // The menu handed to the notification area, which shows it at the icon
    // itself; nullptr when the host leaves it to the right click.
    QMenu* HostMenu() const { return m_pHostMenu.get(); }

    bool IsEnabled() const { return m_bEnabled; }
    const TrayIconData& IconData() const { return m_nid; }

    static QIcon LoadTrayIcon(int nIconResource);

signals:
    // The icon's callback message to its owner: icon id and mouse message.
    void trayNotify(int nId, int nMouse);
    // A command for the main window, as chosen from a menu.
    void command(int nCommandId);
    // Just before the tray menu pops up, so the owner can set which items are enabled.
    void menuAboutToShow(QMenu* pMenu);

private:
    // Takes the icon out of the notification area; false when it was not there.
    bool DeleteIcon();
    void OnActivated(int nReason);
    // Gives the host the tray menu to show at the icon.
    void HandMenuToHost();
    // The owner's chance to update the items, and the main window to the front.
    void PrepareMenu(QMenu* pMenu);

    bool m_bEnabled = false;
    bool m_bHasOwner = false;
    TrayIconData m_nid;
    int m_nDefaultMenuItem = 0;
    bool m_bDefaultByPos = true;
    QPointer<QMenu> m_pPopup;
    std::unique_ptr<QMenu> m_pHostMenu;
};
