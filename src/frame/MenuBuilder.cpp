// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/MenuBuilder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

void FillMenu(QMenu* pMenu, const std::vector<MenuEntry>& entries, const MenuActionFactory& makeAction)
{
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Kind::separator:
            pMenu->addSeparator();
            break;
        case MenuEntry::Kind::popup:
            FillMenu(pMenu->addMenu(entry.strText), entry.children, makeAction);
            break;
        case MenuEntry::Kind::item:
            pMenu->addAction(makeAction(entry, pMenu));
            break;
        }
    }
}

void FillMenuBar(QMenuBar* pBar, const std::vector<MenuEntry>& entries, const MenuActionFactory& makeAction)
{
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Kind::popup)
            FillMenu(pBar->addMenu(entry.strText), entry.children, makeAction);
        else if (entry.kind == MenuEntry::Kind::item)
            pBar->addAction(makeAction(entry, nullptr));
    }
}

QAction* NewCommandAction(const MenuEntry& item, QObject* pOwner)
{
    auto* pAction = new QAction(item.strText, pOwner);
    pAction->setData(item.nCommand);
    return pAction;
}

int CommandOf(const QAction* pAction)
{
    if (pAction == nullptr || pAction->isSeparator() || pAction->menu() != nullptr)
        return 0;
    bool bOk = false;
    const int nId = pAction->data().toInt(&bOk);
    return bOk ? nId : 0;
}

void ForEachCommandAction(const QMenu* pMenu, const std::function<void(QAction*)>& fn)
{
    for (QAction* pAction : pMenu->actions()) {
        if (const QMenu* pSub = pAction->menu())
            ForEachCommandAction(pSub, fn);
        else if (CommandOf(pAction) != 0)
            fn(pAction);
    }
}
