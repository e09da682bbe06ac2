// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A notification area that records what the tray icon asks of it, and a
// fixture with the seams the main frame uses.

#include "frame/MainFrame.h"
#include "frame/TrayHost.h"
#include "model/OrvaneDoc.h"
#include "support/Fakes.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FakeTrayHost : public ITrayHost {
public:
    explicit FakeTrayHost(bool bAvailable = true) : m_bAvailable(bAvailable) { SetTrayHost(this); }
    ~FakeTrayHost() override { SetTrayHost(nullptr); }
    bool AddIcon(const TrayIconData& nid, std::function<void(int)> onMouse) override
    {
        calls.push_back("add");
        if (!m_bAvailable)
            return false;
        shown = nid;
        bShown = true;
        mouse = std::move(onMouse);
        return true;
    }
    bool ModifyIcon(const TrayIconData& nid) override
    {
        calls.push_back("modify");
        if (nid.uFlags & NIF_ICON)
            shown.hIcon = nid.hIcon;
        if (nid.uFlags & NIF_TIP)
            shown.szTip = nid.szTip;
        return bShown;
    }
    bool DeleteIcon(const TrayIconData&) override
    {
        calls.push_back("delete");
        bShown = false;
        return true;
    }
    bool SetMenu(const TrayIconData&, QMenu* pMenu) override
    {
        if (!bTakesMenu)
            return false;
        menu = pMenu;
        return true;
    }

    bool m_bAvailable;
    bool bShown = false;
    TrayIconData shown;
    std::function<void(int)> mouse;
    std::vector<std::string> calls;
    // A StatusNotifierItem host takes the menu and shows it itself.
    bool bTakesMenu = false;
    QMenu* menu = nullptr;
};

// The menu's entries as "Parent/Item=command" lines, "Parent/-" for a separator.
inline void FlattenMenu(const QMenu* pMenu, const QString& strPrefix, std::vector<std::string>& out)
{
    for (const QAction* pAction : pMenu->actions()) {
        if (pAction->isSeparator())
            out.push_back((strPrefix + QStringLiteral("-")).toStdString());
        else if (pAction->menu())
            FlattenMenu(pAction->menu(), strPrefix + pAction->text() + u'/', out);
        else
            out.push_back((strPrefix + pAction->text() + u'=' + pAction->data().toString()).toStdString());
    }
}

inline void Flush()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A frame over an empty document, with the profile, message boxes and tray in memory.
class FrameTest : public ::testing::Test {
protected:
    void MakeFrame(bool bTray = true)
    {
        tray = std::make_unique<FakeTrayHost>(bTray);
        frame = std::make_unique<CMainFrame>(&doc);
        Flush(); // start-up is over once the event loop has run
    }
    void TearDown() override
    {
        frame.reset();
        tray.reset();
    }

    TestProfile profile;
    RecordingMessageBox box;
    COrvaneDoc doc;
    std::unique_ptr<FakeTrayHost> tray;
    std::unique_ptr<CMainFrame> frame;
};
