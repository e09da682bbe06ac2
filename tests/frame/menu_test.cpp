// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar, accelerators, toolbar and status-bar prompts of the main frame.
#include "FrameTestSupport.h"

#include "frame/CommandIds.h"
#include "frame/KeyStatePanes.h"
#include "frame/ResourceTables.h"
#include "frame/XkbIndicators.h"
#include <QAbstractEventDispatcher>
#include <QActionGroup>

#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cstdint>
#include <cstring>

namespace {

std::vector<std::string> FlattenMenuBar(const QMenuBar* pBar)
{
    std::vector<std::string> out;
    for (const QAction* pTop : pBar->actions())
        FlattenMenu(pTop->menu(), pTop->text() + u'/', out);
    return out;
}

QString Keys(const QAction* pAction)
{
    QStringList keys;
    for (const QKeySequence& key : pAction->shortcuts())
        keys << key.toString(QKeySequence::PortableText);
    return keys.join(u' ');
}

} // namespace

TEST_F(FrameTest, MenuBarHoldsEveryItemWithItsMnemonicShortcutTextAndCommand)
{
    MakeFrame();
    const std::vector<std::string> expected = {
        "&File/&New.../&Alarm...\tCtrl+N=32784",
        "&File/&New.../&Countdown...\tCtrl+D=32792",
        "&File/&New.../&Timer...\tCtrl+I=32786",
        "&File/I&mport...=32840",
        "&File/Exp&ort...=32841",
        "&File/-",
        "&File/&Print...\tCtrl+P=57607",
        "&File/Print Pre&view=57609",
        "&File/P&rint Setup...=57606",
        "&File/-",
        "&File/E&xit=57665",
        "&Edit/Cu&t\tCtrl+X=57635",
        "&Edit/&Copy\tCtrl+C=57634",
        "&Edit/-",
        "&Edit/Sto&p Timer\tCtrl+R=32810",
        "&Edit/Start &Timer\tCtrl+E=32816",
        "&Edit/&Modify\tEnter=32787",
        "&Edit/&Delete=32788",
        "&Edit/Te&st\tCtrl+S=32789",
        "&View/&Toolbar=59392",
        "&View/&Status Bar=59393",
        "&View/-",
        "&View/To&day\tCtrl+T=32797",
        "&View/This &Week\tCtrl+W=32798",
        "&View/This &Month\tCtrl+M=32799",
        "&View/This &Year\tCtrl+Y=32800",
        "&View/&All\tCtrl+A=32801",
        "&View/-",
        "&View/&Options...\tCtrl+O=32782",
        "&Help/&Contents=57667",
        "&Help/-",
        "&Help/&About Orvane...=57664",
    };
    EXPECT_EQ(FlattenMenuBar(frame->menuBar()), expected);
    // Menu items are the frame's command actions, found by id.
    EXPECT_EQ(frame->CommandAction(ID_APP_EXIT)->text(), "E&xit");
    EXPECT_EQ(frame->CommandAction(12345), nullptr);
}

TEST_F(FrameTest, AcceleratorsSitOnTheirCommands)
{
    MakeFrame();
    const std::vector<std::pair<int, QString>> table = {
        {ID_ALARM_NEW, "Ctrl+N"},          {ID_COUNTDOWN_NEW, "Ctrl+D"},       {ID_TIMER_NEW, "Ctrl+I"},
        {ID_FILE_PRINT, "Ctrl+P"},         {ID_EDIT_CUT, "Ctrl+X Shift+Del"},  {ID_EDIT_COPY, "Ctrl+C Ctrl+Ins"},
        {ID_TIMER_STOP, "Ctrl+R"},         {ID_TIMER_START, "Ctrl+E"},         {ID_ALARM_MODIFY, "Return Enter"},
        {ID_ALARM_DELETE, "Del"},          {ID_ALARM_TEST, "Ctrl+S"},          {ID_VIEW_TODAY, "Ctrl+T"},
        {ID_VIEW_WEEK, "Ctrl+W"},          {ID_VIEW_MONTH, "Ctrl+M"},          {ID_VIEW_YEAR, "Ctrl+Y"},
        {ID_VIEW_ALL, "Ctrl+A"},           {ID_OPTIONS, "Ctrl+O"},             {ID_HELP, "F1"},
        {ID_APP_EXIT, ""},                 {ID_FILE_PRINT_PREVIEW, ""},
    };
    for (const auto& [nId, strKeys] : table) {
        ASSERT_NE(frame->CommandAction(nId), nullptr) << nId;
        EXPECT_EQ(Keys(frame->CommandAction(nId)), strKeys) << nId;
        // Shortcuts work while the menu bar and toolbar are hidden.
        EXPECT_TRUE(frame->actions().contains(frame->CommandAction(nId))) << nId;
    }
}

TEST_F(FrameTest, CommandsHandledLaterStartDisabledFrameCommandsWork)
{
    MakeFrame();
    for (int nId : {ID_ALARM_NEW, ID_ALARM_MODIFY, ID_ALARM_DELETE, ID_EDIT_COPY, ID_VIEW_ALL, ID_OPTIONS, ID_FILE_PRINT})
        EXPECT_FALSE(frame->CommandAction(nId)->isEnabled()) << nId;
    EXPECT_FALSE(frame->OnCommand(ID_ALARM_NEW));
    for (int nId : {ID_APP_EXIT, ID_APP_ABOUT, ID_HELP_INDEX, ID_HELP, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_TRAY_OPEN})
        EXPECT_TRUE(frame->CommandAction(nId)->isEnabled()) << nId;

    int nAbout = 0;
    QObject::connect(frame.get(), &CMainFrame::aboutRequested, [&] { ++nAbout; });
    EXPECT_TRUE(frame->OnCommand(ID_APP_ABOUT));
    EXPECT_EQ(nAbout, 1);

    // A handler from elsewhere connects by id and enables the command.
    int nNew = 0;
    QAction* pNew = frame->CommandAction(ID_ALARM_NEW);
    QObject::connect(pNew, &QAction::triggered, [&] { ++nNew; });
    pNew->setEnabled(true);
    EXPECT_TRUE(frame->OnCommand(ID_ALARM_NEW));
    EXPECT_EQ(nNew, 1);
}

TEST_F(FrameTest, ViewCommandsShowAndHideTheBars)
{
    MakeFrame();
    frame->show();
    EXPECT_TRUE(frame->CommandAction(ID_VIEW_TOOLBAR)->isChecked());
    frame->OnCommand(ID_VIEW_TOOLBAR);
    frame->OnCommand(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(frame->ToolBar()->isVisible());
    EXPECT_FALSE(frame->statusBar()->isVisible());
    frame->OnCommand(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(frame->ToolBar()->isVisible());
    EXPECT_TRUE(frame->CommandAction(ID_VIEW_TOOLBAR)->isChecked());

    // Hiding the window to the tray leaves the bars' state alone.
    frame->windowHandle()->close();
    Flush();
    frame->OnActivateInstance();
    Flush();
    EXPECT_TRUE(frame->ToolBar()->isVisible());
    EXPECT_TRUE(frame->CommandAction(ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_FALSE(frame->statusBar()->isVisible());
    EXPECT_FALSE(frame->CommandAction(ID_VIEW_STATUS_BAR)->isChecked());
}

TEST_F(FrameTest, ToolbarHasTenButtonsWithGapsTooltipsAndPictures)
{
    MakeFrame();
    std::vector<std::string> layout;
    for (QAction* pAction : frame->ToolBar()->actions()) {
        if (pAction->isSeparator()) {
            layout.push_back("|");
            continue;
        }
        const auto* pButton = qobject_cast<QToolButton*>(frame->ToolBar()->widgetForAction(pAction));
        ASSERT_NE(pButton, nullptr);
        layout.push_back(pAction->data().toString().toStdString() + " " + pButton->toolTip().toStdString());
        // The pictures are vector drawings, sharp at any size.
        for (int nSize : {16, 48})
            EXPECT_EQ(pAction->icon().pixmap(nSize, nSize).width(), nSize) << layout.back();
    }
    const std::vector<std::string> expected = {
        "32784 New Alarm", "32792 New Countdown", "|", "32786 New Timer", "|", "32816 Start Timer",
        "32810 Stop Timer", "32787 Modify", "32788 Delete", "32789 Test", "|", "57635 Cut", "|", "57607 Print"};
    EXPECT_EQ(layout, expected);
}

TEST_F(FrameTest, StatusBarShowsReadyThePromptOfWhatIsPointedAtAndTheKeyPanes)
{
    MakeFrame();
    frame->resize(900, 400); // wide enough for every prompt
    frame->show();
    EXPECT_EQ(frame->MessagePane()->text(), "Ready");
    EXPECT_TRUE(frame->MessagePane()->isVisible());

    // A menu item pointed at.
    frame->CommandAction(ID_APP_EXIT)->showStatusText(frame->menuBar());
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Quit Orvane. No alarms will be displayed.");
    EXPECT_FALSE(frame->MessagePane()->isVisible());

    // A toolbar button pointed at, then left.
    QWidget* pButton = frame->ToolBar()->widgetForAction(frame->CommandAction(ID_COUNTDOWN_NEW));
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(pButton, &enter);
    EXPECT_EQ(frame->statusBar()->currentMessage(), "Setup an alarm to be displayed in a specified time interval");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(pButton, &leave);
    EXPECT_EQ(frame->statusBar()->currentMessage(), "");
    EXPECT_TRUE(frame->MessagePane()->isVisible());

    CKeyStatePanes* pKeys = frame->KeyStatePanes();
    ASSERT_NE(pKeys, nullptr);
    EXPECT_EQ(pKeys->Pane(0)->text(), "CAP");
    EXPECT_EQ(pKeys->Pane(1)->text(), "NUM");
    EXPECT_EQ(pKeys->Pane(2)->text(), "SCRL");
}

TEST_F(FrameTest, WhereNothingTellsTheLockStateTheKeyPanesAreHidden)
{
    // Offscreen, as on Wayland, no keyboard indicators can be read.
    MakeFrame();
    frame->ShowAtStartup();
    Flush();
    CKeyStatePanes* pKeys = frame->KeyStatePanes();
    ASSERT_TRUE(frame->statusBar()->isVisible());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(pKeys->Pane(i)->isVisible()) << i;
    // A lock key pressed at the window is no reason to show a guess.
    QKeyEvent caps(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
    QApplication::sendEvent(frame->windowHandle(), &caps);
    EXPECT_FALSE(pKeys->Pane(0)->isVisible());
    EXPECT_FALSE(pKeys->IsCapsOn());

    // Once the indicators tell, the panes show what they tell.
    const bool bInitial[CXkbIndicators::kCount] = {true, false, false};
    pKeys->FollowIndicators(new CXkbIndicators(CXkbIndicators::Layout{}, bInitial, pKeys));
    Flush();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pKeys->Pane(i)->isVisible()) << i;
    EXPECT_TRUE(pKeys->IsCapsOn());
    EXPECT_FALSE(pKeys->Pane(1)->isEnabled()); // greyed while off
}

TEST(KeyStatePanes, FollowTheKeyboardIndicatorEventsWithoutATimer)
{
    CKeyStatePanes panes;
    CXkbIndicators::Layout layout;
    layout.nEventBase = 85;
    layout.nIndex[CXkbIndicators::kCaps] = 0;
    layout.nIndex[CXkbIndicators::kNum] = 1;
    layout.nIndex[CXkbIndicators::kScroll] = 2;
    const bool bInitial[CXkbIndicators::kCount] = {false, true, false};
    panes.FollowIndicators(new CXkbIndicators(layout, bInitial, &panes));
    EXPECT_FALSE(panes.IsCapsOn());
    EXPECT_TRUE(panes.IsNumOn());

    // An X event as the XKB extension sends it: the indicator state by bits.
    auto deliver = [](std::uint8_t nType, std::uint8_t nKind, std::uint32_t nState) {
        std::uint8_t event[32] = {nType, nKind};
        std::memcpy(event + 12, &nState, sizeof nState);
        qintptr nResult = 0;
        return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event, &nResult);
    };
    EXPECT_FALSE(deliver(85, 4, 0b101)) << "the event goes on to Qt";
    EXPECT_TRUE(panes.IsCapsOn());
    EXPECT_FALSE(panes.IsNumOn());
    EXPECT_TRUE(panes.IsScrollOn());
    deliver(85, 2, 0); // another kind of XKB event
    deliver(86, 4, 0); // another extension's event
    EXPECT_TRUE(panes.IsCapsOn());
    EXPECT_TRUE(panes.IsScrollOn());
    deliver(85 | 0x80, 4, 0b010); // sent by a client, it counts all the same
    EXPECT_FALSE(panes.IsCapsOn());
    EXPECT_TRUE(panes.IsNumOn());

    EXPECT_TRUE(panes.findChildren<QTimer*>().isEmpty()) << "nothing polls";
    // Key presses are not counted any more: the indicators tell.
    QWidget window;
    window.show();
    QKeyEvent caps(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &caps);
    EXPECT_FALSE(panes.IsCapsOn());
}

TEST(ResourceTables, EveryMenuTableLoadsAndAMissingOneIsReported)
{
    for (int nId : {128, 160, 169}) {
        const auto entries = LoadMenuTable(nId);
        ASSERT_TRUE(entries.has_value()) << nId;
        EXPECT_FALSE(entries->empty()) << nId;
    }
    EXPECT_EQ(LoadMenuTable(160)->front().children.size(), 7u);
    EXPECT_FALSE(LoadMenuTable(999).has_value());
    EXPECT_TRUE(LoadAcceleratorTable(999).empty());
}

TEST_F(FrameTest, ViewRangesAreOneRadioChoice)
{
    MakeFrame();
    QAction* pToday = frame->CommandAction(ID_VIEW_TODAY);
    QAction* pAll = frame->CommandAction(ID_VIEW_ALL);
    ASSERT_TRUE(pToday && pAll);
    ASSERT_NE(pToday->actionGroup(), nullptr);
    EXPECT_TRUE(pToday->actionGroup()->isExclusive()); // drawn as radio items
    for (int nId = ID_VIEW_TODAY; nId <= ID_VIEW_ALL; ++nId)
        EXPECT_EQ(frame->CommandAction(nId)->actionGroup(), pToday->actionGroup()) << nId;
    pToday->setChecked(true);
    pAll->setChecked(true);
    EXPECT_FALSE(pToday->isChecked());
}

TEST_F(FrameTest, AStatusPromptTooLongForTheBarEndsInAnEllipsis)
{
    MakeFrame();
    frame->resize(260, 200);
    frame->show();
    Flush();
    frame->CommandAction(ID_APP_EXIT)->showStatusText(frame->menuBar());
    const QString strShown = frame->statusBar()->currentMessage();
    EXPECT_TRUE(strShown.endsWith(QChar(0x2026))) << strShown.toStdString();
    EXPECT_TRUE(QString("Quit Orvane. No alarms will be displayed.").startsWith(strShown.chopped(1)));
    EXPECT_LE(frame->statusBar()->fontMetrics().horizontalAdvance(strShown),
              frame->statusBar()->width() - frame->KeyStatePanes()->width());
}
