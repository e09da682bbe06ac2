// SPDX-License-Identifier: GPL-3.0-or-later
// Menu items and toolbar buttons are named by their text alone; the
// shortcut the menu shows after a tab is the item's accelerator.
#include "frame/MenuAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QToolBar>

#include <gtest/gtest.h>

TEST(MenuAccessibility, ItemsAndButtonsNamedByTheirTextAlone)
{
    InstallMenuAccessibility();
    QMenu menu;
    QAction alarm(QStringLiteral("&Alarm...\tCtrl+N"));
    alarm.setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    QAction modify(QStringLiteral("&Modify\tEnter"));
    QAction salt(QStringLiteral("Salt && &pepper"));
    menu.addAction(&alarm);
    menu.addSeparator();
    menu.addAction(&modify);
    menu.addAction(&salt);
    QAccessibleInterface* pMenu = QAccessible::queryAccessibleInterface(&menu);
    ASSERT_NE(pMenu, nullptr);
    ASSERT_EQ(pMenu->childCount(), 4);
    const struct {
        int nIndex;
        QAccessible::Role role;
        const char* pszName;
        const char* pszAccelerator;
    } kCases[] = {
        {0, QAccessible::MenuItem, "Alarm...", "Ctrl+N"}, // from the key
        {1, QAccessible::Separator, "", ""},
        {2, QAccessible::MenuItem, "Modify", "Enter"},    // from the text, without a key
        {3, QAccessible::MenuItem, "Salt & pepper", ""},
    };
    for (const auto& c : kCases) {
        QAccessibleInterface* pItem = pMenu->child(c.nIndex);
        ASSERT_NE(pItem, nullptr) << c.nIndex;
        EXPECT_EQ(pItem->role(), c.role) << c.nIndex;
        EXPECT_EQ(pItem->text(QAccessible::Name).toStdString(), c.pszName);
        EXPECT_EQ(pItem->text(QAccessible::Accelerator).toStdString(), c.pszAccelerator);
        EXPECT_EQ(pItem->parent(), pMenu);
        EXPECT_EQ(pMenu->indexOfChild(pItem), c.nIndex);
    }

    QToolBar toolBar;
    toolBar.addAction(&alarm);
    NameToolBarButtons(&toolBar);
    QWidget* pButton = toolBar.widgetForAction(&alarm);
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(pButton)->text(QAccessible::Name), QStringLiteral("Alarm..."));
    alarm.setText(QStringLiteral("&Countdown...\tCtrl+D")); // a new language
    EXPECT_EQ(QAccessible::queryAccessibleInterface(pButton)->text(QAccessible::Name), QStringLiteral("Countdown..."));
}
