// SPDX-License-Identifier: GPL-3.0-or-later
// The notification-area icon, its menu and its mouse events.
#include "FrameTestSupport.h"

#include "frame/CommandIds.h"
#include "frame/MenuBuilder.h"
#include "frame/SystemTray.h"

#include <QImage>

namespace {

std::vector<std::string> Flatten(const QMenu* pMenu)
{
    std::vector<std::string> out;
    FlattenMenu(pMenu, QString(), out);
    return out;
}

QAction* FindItem(const QMenu* pMenu, int nId)
{
    QAction* pFound = nullptr;
    ForEachCommandAction(pMenu, [&](QAction* pItem) {
        if (CommandOf(pItem) == nId)
            pFound = pItem;
    });
    return pFound;
}

} // namespace

TEST(SystemTray, IconAndTipChangesNeedTheIconShown)
{
    FakeTrayHost host(false);
    CSystemTray tray;
    const QIcon icon = CSystemTray::LoadTrayIcon(IDI_TRAY_NORMAL);
    EXPECT_FALSE(icon.isNull());
    EXPECT_FALSE(tray.CreateTrayIcon(nullptr, WM_TRAY_NOTIFY, "Orvane", icon, IDR_TRAYMENU));
    EXPECT_FALSE(tray.IsEnabled());
    EXPECT_FALSE(tray.SetTrayTip("x"));
    EXPECT_FALSE(tray.SetTrayIcon(IDI_TRAY_ALERT1));
    EXPECT_EQ(host.calls, std::vector<std::string>{"add"});

    host.m_bAvailable = true;
    ASSERT_TRUE(tray.CreateTrayIcon(nullptr, WM_TRAY_NOTIFY, "Orvane", icon, IDR_TRAYMENU));
    EXPECT_EQ(host.shown.uID, IDR_TRAYMENU);
    EXPECT_EQ(host.shown.szTip, "Orvane");
    EXPECT_EQ(host.shown.uFlags, NIF_MESSAGE | NIF_ICON | NIF_TIP);

    const QString strAlert = "Alarm Going OFF!";
    EXPECT_TRUE(tray.SetTrayIcon(IDI_TRAY_ALERT2, &strAlert));
    EXPECT_EQ(host.shown.szTip, strAlert);
    EXPECT_EQ(host.shown.hIcon.cacheKey(), tray.IconData().hIcon.cacheKey());
    EXPECT_FALSE(tray.SetTrayIcon(999)); // no such picture
    EXPECT_TRUE(tray.SetTrayTip(QString(80, u'x')));
    EXPECT_EQ(host.shown.szTip.size(), 63);

    tray.RemoveTrayIcon();
    EXPECT_FALSE(host.bShown);
    EXPECT_FALSE(tray.SetTrayTip("Orvane"));
    tray.RemoveTrayIcon(); // a second removal asks nothing
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "delete"), 1);
}

TEST(SystemTray, DefaultItemByPositionOrCommand)
{
    FakeTrayHost host;
    CSystemTray tray;
    ASSERT_TRUE(tray.CreateTrayIcon(nullptr, WM_TRAY_NOTIFY, "Orvane", QIcon(), IDR_TRAYMENU));
    std::vector<int> sent;
    QObject::connect(&tray, &CSystemTray::command, [&](int nId) { sent.push_back(nId); });

    // By position: item 1 is "&Open"; position 0 is a submenu and sends nothing.
    EXPECT_TRUE(tray.SetDefaultMenuItem(1, true));
    EXPECT_EQ(tray.HandleTrayNotification(IDR_TRAYMENU, kWmLButtonDown), 1);
    EXPECT_TRUE(tray.SetDefaultMenuItem(0, true));
    EXPECT_EQ(tray.HandleTrayNotification(IDR_TRAYMENU, kWmLButtonDown), 1);
    EXPECT_TRUE(tray.SetDefaultMenuItem(ID_APP_ABOUT, false));
    EXPECT_EQ(tray.HandleTrayNotification(IDR_TRAYMENU, kWmLButtonDblClk), 1);
    EXPECT_EQ(sent, (std::vector<int>{ID_TRAY_OPEN, ID_APP_ABOUT}));
    EXPECT_EQ(tray.LoadTrayMenu()->defaultAction()->text(), "&About...");

    // Another icon's events and other buttons do nothing.
    EXPECT_EQ(tray.HandleTrayNotification(170, kWmLButtonDown), 0);
    EXPECT_EQ(tray.HandleTrayNotification(170, kWmRButtonUp), 0);
    EXPECT_EQ(tray.PopupMenu(), nullptr);
    EXPECT_EQ(tray.HandleTrayNotification(IDR_TRAYMENU, kWmMButtonDown), 1);
    EXPECT_EQ(sent.size(), 2u);

    // An icon whose number names no menu has nothing to show.
    CSystemTray other;
    other.CreateTrayIcon(nullptr, WM_TRAY_NOTIFY, "Orvane", QIcon(), 77);
    EXPECT_FALSE(other.SetDefaultMenuItem(1, false));
    EXPECT_EQ(other.HandleTrayNotification(77, kWmRButtonUp), 0);
    EXPECT_EQ(other.HandleTrayNotification(77, kWmLButtonDown), 1);
}

TEST_F(FrameTest, TrayIconShowsOrvaneAndRightClickShowsTheTrayMenu)
{
    MakeFrame();
    ASSERT_TRUE(tray->bShown);
    EXPECT_EQ(tray->shown.uID, IDR_TRAYMENU);
    EXPECT_EQ(tray->shown.szTip, "Orvane");
    EXPECT_EQ(tray->shown.uCallbackMessage, WM_TRAY_NOTIFY);

    QAction* pNewTimer = frame->CommandAction(ID_TIMER_NEW);
    int nTimers = 0;
    QObject::connect(pNewTimer, &QAction::triggered, [&] { ++nTimers; });
    tray->mouse(kWmRButtonUp); // through the frame's notification handler
    QMenu* pMenu = frame->Tray().PopupMenu();
    ASSERT_NE(pMenu, nullptr);
    const std::vector<std::string> expected = {
        "&New.../&Alarm...\tCtrl+N=32784", "&New.../&Countdown...\tCtrl+D=32792", "&New.../&Timer...\tCtrl+I=32786",
        "&Open=32823", "-", "&Help=57667", "&About...=57664", "E&xit=57665"};
    EXPECT_EQ(Flatten(pMenu), expected);
    ASSERT_NE(pMenu->defaultAction(), nullptr);
    EXPECT_EQ(pMenu->defaultAction()->text(), "&Open");
    EXPECT_TRUE(pMenu->isVisible());
    // Items follow the frame's commands: those without a handler yet are disabled.
    EXPECT_FALSE(FindItem(pMenu, ID_TIMER_NEW)->isEnabled());
    EXPECT_TRUE(FindItem(pMenu, ID_TRAY_OPEN)->isEnabled());
    EXPECT_TRUE(FindItem(pMenu, ID_APP_EXIT)->isEnabled());
    pMenu->close();
    Flush();
    EXPECT_EQ(frame->Tray().PopupMenu(), nullptr);

    // Once handled, choosing the item runs the command while the window stays hidden.
    pNewTimer->setEnabled(true);
    tray->mouse(kWmRButtonUp);
    pMenu = frame->Tray().PopupMenu();
    ASSERT_NE(pMenu, nullptr);
    ASSERT_TRUE(FindItem(pMenu, ID_TIMER_NEW)->isEnabled());
    FindItem(pMenu, ID_TIMER_NEW)->trigger();
    EXPECT_EQ(nTimers, 1);
    EXPECT_TRUE(frame->isHidden());
}

TEST_F(FrameTest, AHostThatTakesTheMenuShowsItAtTheIconAndLeftClickStillOpens)
{
    tray = std::make_unique<FakeTrayHost>(true);
    tray->bTakesMenu = true;
    frame = std::make_unique<CMainFrame>(&doc);
    Flush();
    QMenu* pMenu = tray->menu;
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(pMenu, frame->Tray().HostMenu());
    EXPECT_EQ(Flatten(pMenu).size(), 8u);
    ASSERT_NE(pMenu->defaultAction(), nullptr);
    EXPECT_EQ(pMenu->defaultAction()->text(), "&Open");

    // The host pops the menu itself: a right click pops nothing of ours.
    EXPECT_EQ(frame->OnTrayNotification(IDR_TRAYMENU, kWmRButtonUp), 1);
    EXPECT_EQ(frame->Tray().PopupMenu(), nullptr);

    // Its items follow the frame's commands each time it is about to show.
    QAction* pNewTimer = frame->CommandAction(ID_TIMER_NEW);
    emit pMenu->aboutToShow();
    EXPECT_FALSE(FindItem(pMenu, ID_TIMER_NEW)->isEnabled());
    pNewTimer->setEnabled(true);
    emit pMenu->aboutToShow();
    EXPECT_TRUE(FindItem(pMenu, ID_TIMER_NEW)->isEnabled());

    tray->mouse(kWmLButtonDown);
    EXPECT_TRUE(frame->isVisible());
    frame->hide();
    FindItem(pMenu, ID_TRAY_OPEN)->trigger();
    EXPECT_TRUE(frame->isVisible());

    // The menu goes with the icon.
    frame->Tray().RemoveTrayIcon();
    EXPECT_EQ(frame->Tray().HostMenu(), nullptr);
}

TEST_F(FrameTest, LeftClickOnTheTrayIconOpensTheWindow)
{
    MakeFrame();
    EXPECT_TRUE(frame->isHidden());
    tray->mouse(kWmLButtonDown);
    EXPECT_TRUE(frame->isVisible());
    frame->showMinimized();
    Flush();
    tray->mouse(kWmLButtonDown);
    Flush();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(frame->isMinimized());
}

TEST_F(FrameTest, TrayExitAsksFirst)
{
    MakeFrame();
    int nExits = 0;
    QObject::connect(frame.get(), &CMainFrame::exitConfirmed, [&] { ++nExits; });
    tray->mouse(kWmRButtonUp);
    QMenu* pMenu = frame->Tray().PopupMenu();
    ASSERT_NE(pMenu, nullptr);
    box.answers = {IDNO, IDYES};
    FindItem(pMenu, ID_APP_EXIT)->trigger();
    EXPECT_EQ(nExits, 0);
    EXPECT_TRUE(tray->bShown);
    FindItem(pMenu, ID_APP_EXIT)->trigger();
    EXPECT_EQ(nExits, 1);
    EXPECT_FALSE(tray->bShown);
    EXPECT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[1].caption, "Exit");
}

TEST(SystemTray, AlertPicturesAreTheTwinBellClockWithARedAndAWhiteFace)
{
    // Sampled at 32 pixels: the face at the clock's centre, left of the
    // hands; a bell at the top left corner, which a plain face leaves empty.
    const struct {
        int nIcon;
        bool bRedFace;
    } pictures[] = {{131, true}, {130, false}};
    for (const auto& p : pictures) {
        const QImage image = CSystemTray::LoadTrayIcon(p.nIcon).pixmap(32, 32).toImage();
        ASSERT_FALSE(image.isNull()) << p.nIcon;
        const QColor face = image.pixelColor(12, 20);
        if (p.bRedFace) {
            EXPECT_GT(face.red(), 200) << p.nIcon;
            EXPECT_LT(face.green(), 100) << p.nIcon;
        } else {
            EXPECT_GT(face.lightness(), 240) << p.nIcon;
        }
        const QColor bell = image.pixelColor(4, 6);
        EXPECT_GT(bell.alpha(), 200) << p.nIcon;
        EXPECT_GT(bell.red(), 180) << p.nIcon; // golden
        EXPECT_GT(bell.green(), 120) << p.nIcon;
        EXPECT_LT(bell.blue(), 100) << p.nIcon;
    }
}
