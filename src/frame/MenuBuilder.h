// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns a menu table into Qt menus. Each command item's QAction keeps its
// command number as data.

#include "frame/ResourceTables.h"

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

// Gives the action of a command item; it is added to the menu being filled.
using MenuActionFactory = std::function<QAction*(const MenuEntry& item, QMenu* pMenu)>;

void FillMenu(QMenu* pMenu, const std::vector<MenuEntry>& entries, const MenuActionFactory& makeAction);
void FillMenuBar(QMenuBar* pBar, const std::vector<MenuEntry>& entries, const MenuActionFactory& makeAction);
// A new action with the item's text and command number, owned by pOwner.
QAction* NewCommandAction(const MenuEntry& item, QObject* pOwner);
// The command number an action carries; 0 for separators, submenus and others.
int CommandOf(const QAction* pAction);
// Calls fn for every command action of the menu and its submenus.
void ForEachCommandAction(const QMenu* pMenu, const std::function<void(QAction*)>& fn);
