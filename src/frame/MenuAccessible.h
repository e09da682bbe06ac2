// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Menu items and toolbar buttons as a screen reader sees them: named by
// their text alone. The menus' texts carry the shortcut after a tab, for
// the menu to show; the reader gets the shortcut from the command's key.

#include <QString>

class QToolBar;

// Installs the menu items' interface once.
void InstallMenuAccessibility();
// A command's text without its mnemonic marker and the shortcut after a tab.
QString AccessibleCommandName(const QString& strText);
// Names each button of pToolBar by its command's text, now and whenever
// the text changes.
void NameToolBarButtons(QToolBar* pToolBar);
