// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame's resource tables in res/menus (compiled into the program):
// menus, accelerators, toolbar and command prompts.

#include <QByteArray>
#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <vector>

// One entry of a menu: a command item, a separator or a submenu.
struct MenuEntry {
    enum class Kind { item, separator, popup } kind = Kind::item;
    QString strText;
    int nCommand = 0;
    std::vector<MenuEntry> children;
};

struct Accelerator {
    QKeySequence key;
    int nCommand = 0;
};

// A toolbar button (nCommand 0 is a gap) and the name of its picture.
struct ToolbarButton {
    int nCommand = 0;
    QString strPicture;
};

struct CommandPrompt {
    QString strStatus;  // first line: the status bar while the item is pointed at
    QString strToolTip; // second line
};

// Registers the frame's compiled-in resources (menus, pictures, manual);
// the table loaders call it, as must any other reader of them.
void InitFrameResources();

// The tables' texts are in the user's language, looked up in the
// translations under a context per table: "Menu <id>" for a menu (its
// shortcuts stay as they are), kPromptContext for the prompts.
inline constexpr const char* kPromptContext = "Prompts";
QByteArray MenuTextContext(int nId);

// Menu nId (e.g. 128, 169): its top-level entries; nullopt when it cannot be read.
std::optional<std::vector<MenuEntry>> LoadMenuTable(int nId);
std::vector<Accelerator> LoadAcceleratorTable(int nId);
std::vector<ToolbarButton> LoadToolbarTable(int nId);
QMap<int, CommandPrompt> LoadPromptTable();
// ":/icons/toolbar/<name>.svg"
QString ToolbarPicturePath(const QString& strPicture);
