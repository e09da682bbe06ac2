// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm list over a document: rows by range and moment, selection,
// sorting, the document's hooks, the View commands and the settings.
#include "view/AlarmCommands.h"
#include "view/ColumnFitter.h"
#include "view/OrvaneView.h"

#include "frame/CommandIds.h"
#include "frame/MainFrame.h"
#include "view/AlarmListModel.h"
#include "view/AlarmRowText.h"

#include "ViewTestSupport.h"

#include <QAction>
#include <QFocusEvent>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QHeaderView>
#include <QMap>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include <cstdio>

namespace {

class CountingView : public COrvaneView {
public:
    using COrvaneView::COrvaneView;
    // The Modify command's editor, cancelled.
    int RunCommandDialog(QDialog&) override
    {
        ++nModify;
        return IDCANCEL;
    }
    int nModify = 0;
};

class OrvaneViewTest : public ViewTestBase {
protected:
    COrvaneView& View()
    {
        if (!m_pView)
            m_pView = std::make_unique<CountingView>(m_pDoc.get(), Seams());
        return *m_pView;
    }
    std::vector<std::string> Descriptions()
    {
        std::vector<std::string> v;
        for (const RecordId id : View().GetListModel()->Rows())
            v.push_back(m_pDoc->FindAlarm(id)->m_strDescription);
        return v;
    }
    std::string Cell(int nRow, int nColumn)
    {
        return View().model()->index(nRow, nColumn).data().toString().toStdString();
    }
    void Refill(int nRange)
    {
        m_pDoc->m_nViewRange = nRange;
        View().RefillList(kNoRecord);
    }

    std::unique_ptr<CountingView> m_pView;
};

using Strings = std::vector<std::string>;

} // namespace

TEST_F(OrvaneViewTest, CreationBuildsTheColumnsFromTheSettingsAndAttachesToTheDocument)
{
    m_profile.WriteProfileInt("WindowPos", "Col1Width", 120);
    m_profile.WriteProfileInt("WindowPos", "Col3Width", 260);
    COrvaneView& view = View();
    EXPECT_EQ(m_pDoc->m_pView, &view);
    const QStringList headers = {"Date", "Time", "Description"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(view.model()->headerData(i, Qt::Horizontal).toString(), headers[i]);
    EXPECT_EQ(view.header()->sectionSize(0), 120);
    EXPECT_EQ(view.header()->sectionSize(1), 100);
    EXPECT_EQ(view.header()->sectionSize(2), 260);
    EXPECT_TRUE(view.header()->sectionsMovable());
    EXPECT_EQ(view.selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
    ASSERT_EQ(view.GetListModel()->Images().size(), 10);
    for (const QIcon& icon : view.GetListModel()->Images())
        EXPECT_FALSE(icon.pixmap(16, 16).isNull());
}

TEST_F(OrvaneViewTest, RowsAreTheRecordsInRangeSortedByTheWholeMoment)
{
    // Document order is not the listed order: a later edit moved the first record.
    CAlarmInfo* pLate = Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 17, 0, 0), "today 17:00"));
    Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 9, 0, 0), "tomorrow 09:00"));
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 12, 0, 0), "today 12:00"));
    Add(MakeRecord(akAlarm, CTime(1970, 12, 31, 23, 59, 0), "before 1971"));
    Add(MakeRecord(akAlarm, CTime(2035, 2, 5, 0, 0, 0), "after 2035-02-04"));
    Add(MakeRecord(akAlarm, CTime(2035, 2, 4, 23, 59, 0), "last listed minute"));
    Add(MakeRecord(akAlarm, CTime(1971, 1, 1, 0, 0, 0), "first listed moment"));
    pLate->m_time = CTime(2026, 3, 13, 8, 0, 0);
    pLate->m_strDescription = "moved to 03/13";

    Refill(ID_VIEW_ALL);
    EXPECT_EQ(Descriptions(), (Strings{"first listed moment", "today 12:00", "tomorrow 09:00", "moved to 03/13",
                                       "last listed minute"}));
    EXPECT_EQ(Cell(1, 0), "03/11/2026");
    EXPECT_EQ(Cell(1, 1), "12:00");
    EXPECT_EQ(Cell(1, 2), "today 12:00");
    // Cells are formatted when asked for: new options show without a rebuild.
    m_pDoc->m_nDateFormat = 3;
    m_pDoc->m_nTimeFormat = 1;
    EXPECT_EQ(Cell(1, 0), "Mar. 11, 2026");
    EXPECT_EQ(Cell(1, 1), "12:00 PM");
    // A kind this program does not know is listed without a picture.
    pLate->m_nKind = AlarmKind(12);
    EXPECT_TRUE(View().model()->index(3, 0).data(Qt::DecorationRole).isNull());
    EXPECT_EQ(Cell(3, 2), "moved to 03/13");

    // Sorting by Time orders by the whole moment: 09:00 tomorrow after 17:00 today.
    Refill(ID_VIEW_WEEK);
    View().OnColumnClick(lcTime);
    EXPECT_EQ(Descriptions(), (Strings{"today 12:00", "tomorrow 09:00", "moved to 03/13"}));
}

TEST_F(OrvaneViewTest, TheLastListedMomentOfADayIs2359)
{
    // The last day of each range: a countdown at 23:59:30 is past its end.
    const struct {
        int nRange;
        int nMonth, nDay;
    } cases[] = {
        {ID_VIEW_TODAY, 3, 11},
        {ID_VIEW_WEEK, 10, 31},  // a Saturday
        {ID_VIEW_MONTH, 10, 31}, // its last day
        {ID_VIEW_YEAR, 12, 31},
    };
    for (const auto& c : cases) {
        m_pDoc->DeleteContents();
        SetNow(2026, c.nMonth, c.nDay, 8, 0);
        Add(MakeRecord(akCountdown, CTime(2026, c.nMonth, c.nDay, 23, 59, 30), "countdown 23:59:30"));
        Add(MakeRecord(akAlarm, CTime(2026, c.nMonth, c.nDay, 23, 59, 0), "alarm 23:59"));
        Refill(c.nRange);
        EXPECT_EQ(Descriptions(), Strings{"alarm 23:59"}) << c.nRange;
    }
}

TEST_F(OrvaneViewTest, WeekRunsFromSundayToSaturday)
{
    Add(MakeRecord(akAlarm, CTime(2026, 3, 7, 12, 0, 0), "Sat before"));
    Add(MakeRecord(akAlarm, CTime(2026, 3, 8, 0, 0, 0), "Sun 00:00"));
    Add(MakeRecord(akAlarm, CTime(2026, 3, 14, 23, 59, 0), "Sat 23:59"));
    Add(MakeRecord(akAlarm, CTime(2026, 3, 15, 0, 0, 0), "Sun after"));
    SetNow(2026, 3, 8, 7, 0); // Sunday
    Refill(ID_VIEW_WEEK);
    EXPECT_EQ(Descriptions(), (Strings{"Sun 00:00", "Sat 23:59"}));
    SetNow(2026, 3, 14, 22, 0); // Saturday
    Refill(ID_VIEW_WEEK);
    EXPECT_EQ(Descriptions(), (Strings{"Sun 00:00", "Sat 23:59"}));
}

TEST_F(OrvaneViewTest, AddingARecordSelectsAndFocusesOnlyItsRowWithoutScrolling)
{
    for (int i = 0; i < 300; ++i) // in due order, as AddAlarm would store them
        m_pDoc->GetAlarmList().push_back(MakeRecord(akAlarm, CTime(2026, 4, 1, 0, 0, 0) + i * 60, "r" + std::to_string(i)));
    COrvaneView& view = View();
    view.resize(400, 200);
    view.show();
    view.RefillList(kNoRecord);
    view.selectionModel()->select(view.model()->index(3, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QApplication::processEvents();

    // New Alarm: the document stores the copy, saves and has the list rebuilt.
    CAlarmInfo* pNew = Add(MakeRecord(akAlarm, CTime(2026, 5, 1, 0, 0, 0), "new"));
    QApplication::processEvents();
    EXPECT_EQ(view.GetSelectedIds(), std::vector<RecordId>{Id(pNew)});
    EXPECT_EQ(view.GetFocusedId(), Id(pNew));
    EXPECT_EQ(view.GetListModel()->RowOf(Id(pNew)), 300);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);

    // A rebuild without a record to select keeps the focused record selected.
    view.RefillList(kNoRecord);
    EXPECT_EQ(view.GetSelectedIds(), std::vector<RecordId>{Id(pNew)});
}

TEST_F(OrvaneViewTest, TakingTheFocusSelectsNothingForTheNextRebuild)
{
    Add(MakeRecord(akAlarm, CTime(2026, 4, 1, 0, 0, 0), "first"));
    Add(MakeRecord(akAlarm, CTime(2026, 4, 2, 0, 0, 0), "second"));
    COrvaneView& view = View();
    view.show();
    view.RefillList(kNoRecord);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&view, &focusIn);
    EXPECT_EQ(view.GetFocusedId(), kNoRecord);
    view.RefillList(kNoRecord);
    EXPECT_EQ(int(view.GetSelectedIds().size()), 0);
}

TEST_F(OrvaneViewTest, HeaderClickSortsAscendingUntilTheNextRebuild)
{
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 9, 0, 0), "apple"));
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 10, 0, 0), "Zebra"));
    CAlarmInfo* pMango = Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 11, 0, 0), "mango"));
    COrvaneView& view = View();
    view.RefillList(Id(pMango));

    view.header()->sectionClicked(lcDescription);
    EXPECT_EQ(Descriptions(), (Strings{"Zebra", "apple", "mango"}));
    view.OnColumnClick(lcDescription); // again: the same ascending order
    EXPECT_EQ(Descriptions(), (Strings{"Zebra", "apple", "mango"}));
    // The selection and the focus moved with the record.
    EXPECT_EQ(view.GetSelectedIds(), std::vector<RecordId>{Id(pMango)});
    EXPECT_EQ(view.GetFocusedId(), Id(pMango));

    view.RefillList(kNoRecord);
    EXPECT_EQ(Descriptions(), (Strings{"apple", "Zebra", "mango"}));
}

TEST_F(OrvaneViewTest, RemovingARecordDeletesOnlyItsRow)
{
    CAlarmInfo* pFirst = Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 9, 0, 0), "first"));
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 10, 0, 0), "second"));
    COrvaneView& view = View();
    view.RefillList(kNoRecord);
    view.OnColumnClick(lcDescription);
    Add(MakeRecord(akAlarm, CTime(2035, 6, 1, 0, 0, 0), "never listed"));
    ASSERT_EQ(Descriptions(), (Strings{"first", "second"}));

    m_pDoc->RemoveAlarm(Id(pFirst));
    EXPECT_EQ(Descriptions(), Strings{"second"});
    // A record without a row goes without touching the rows.
    m_pDoc->RemoveAlarm(Id(&m_pDoc->GetAlarmList().back()));
    EXPECT_EQ(Descriptions(), Strings{"second"});
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(OrvaneViewTest, ViewCommandsCheckTheirItemStoreTheRangeAndRebuild)
{
    QMap<int, QAction*> actions;
    QObject owner;
    for (int nId : {ID_VIEW_TODAY, ID_VIEW_WEEK, ID_VIEW_MONTH, ID_VIEW_YEAR, ID_VIEW_ALL, ID_FILE_PRINT})
        actions[nId] = new QAction(&owner);
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 18, 0, 0), "today"));
    Add(MakeRecord(akAlarm, CTime(2026, 3, 20, 18, 0, 0), "this month"));
    m_pDoc->m_nViewRange = 4711; // shows All
    COrvaneView& view = View();
    view.AttachCommands([&actions](int nId) { return actions.value(nId); });
    EXPECT_TRUE(actions[ID_VIEW_ALL]->isChecked());
    EXPECT_TRUE(actions[ID_FILE_PRINT]->isEnabled());

    actions[ID_VIEW_TODAY]->trigger();
    EXPECT_EQ(m_pDoc->m_nViewRange, ID_VIEW_TODAY);
    EXPECT_EQ(m_profile.GetProfileInt("Settings", "ViewRange", 0), ID_VIEW_TODAY);
    EXPECT_EQ(Descriptions(), Strings{"today"});
    for (int nId = ID_VIEW_TODAY; nId <= ID_VIEW_ALL; ++nId)
        EXPECT_EQ(actions[nId]->isChecked(), nId == ID_VIEW_TODAY) << nId;

    actions[ID_VIEW_TODAY]->trigger(); // choosing the checked item keeps it checked
    EXPECT_TRUE(actions[ID_VIEW_TODAY]->isChecked());
    view.SetViewRange(ID_VIEW_MONTH);
    EXPECT_EQ(Descriptions(), (Strings{"today", "this month"}));
    EXPECT_TRUE(actions[ID_VIEW_MONTH]->isChecked());
    EXPECT_FALSE(actions[ID_VIEW_TODAY]->isChecked());
}

TEST_F(OrvaneViewTest, DestroySavesTheWidthsByColumnIndexAndTheDocument)
{
    COrvaneView& view = View();
    view.header()->resizeSection(0, 111);
    view.header()->resizeSection(1, 122);
    view.header()->resizeSection(2, 133);
    view.header()->moveSection(2, 0); // Description shown first
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 18, 0, 0), "kept"));
    view.RefillList(kNoRecord);
    // The display order and the widths survive a rebuild.
    EXPECT_EQ(view.header()->visualIndex(2), 0);
    EXPECT_EQ(view.header()->sectionSize(2), 133);

    std::remove(m_pDoc->GetPathName().c_str());
    m_pView.reset();
    EXPECT_EQ(m_profile.GetProfileInt("WindowPos", "Col1Width", 0), 111);
    EXPECT_EQ(m_profile.GetProfileInt("WindowPos", "Col2Width", 0), 122);
    EXPECT_EQ(m_profile.GetProfileInt("WindowPos", "Col3Width", 0), 133);
    EXPECT_EQ(m_pDoc->m_pView, nullptr);
    COrvaneDoc reread;
    reread.SetKeepsLock(false); // the running document holds the lock
    ASSERT_TRUE(reread.OnOpenDocument(m_pDoc->GetPathName()));
    EXPECT_EQ(reread.GetAlarmList().size(), 1u);
}

TEST_F(OrvaneViewTest, DoubleClickRunsModifyAndTheContextMenuUsesTheFrameCommands)
{
    Add(MakeRecord(akTimer, CTime(2026, 3, 11, 9, 0, 0), "timer"));
    auto* pView = static_cast<CountingView*>(&View());
    pView->resize(300, 200);
    pView->show();
    pView->RefillList(kNoRecord);
    QApplication::processEvents();
    const QPoint pt = pView->visualRect(pView->model()->index(0, 0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, pt, pView->viewport()->mapToGlobal(pt), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, pt, pView->viewport()->mapToGlobal(pt), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pView->viewport(), &press);
    QApplication::sendEvent(pView->viewport(), &dbl);
    EXPECT_EQ(pView->nModify, 1);

    QObject owner;
    QMap<int, QAction*> actions;
    for (int nId : {ID_EDIT_CUT, ID_EDIT_COPY, ID_TIMER_STOP, ID_ALARM_MODIFY, ID_ALARM_DELETE, ID_ALARM_TEST})
        actions[nId] = new QAction(&owner);
    pView->AttachCommands([&actions](int nId) { return actions.value(nId); });
    const std::unique_ptr<QMenu> pMenu = pView->Commands().CreateContextMenu();
    std::vector<QAction*> items;
    for (QAction* pItem : pMenu->actions())
        items.push_back(pItem->isSeparator() ? nullptr : pItem);
    EXPECT_EQ(items, (std::vector<QAction*>{actions[ID_EDIT_CUT], actions[ID_EDIT_COPY], nullptr,
                                            actions[ID_TIMER_STOP], actions[ID_ALARM_MODIFY],
                                            actions[ID_ALARM_DELETE], actions[ID_ALARM_TEST]}));
}

TEST_F(OrvaneViewTest, AttachedToTheFrameItAnswersTheViewAndPrintCommands)
{
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 18, 0, 0), "today"));
    Add(MakeRecord(akAlarm, CTime(2026, 3, 20, 18, 0, 0), "this month"));
    CMainFrame frame(m_pDoc.get());
    auto* pView = new COrvaneView(m_pDoc.get(), Seams());
    frame.SetClientView(pView);
    pView->AttachToFrame(&frame);
    pView->RefillList(kNoRecord);
    EXPECT_TRUE(frame.CommandAction(ID_VIEW_ALL)->isChecked());

    EXPECT_TRUE(frame.OnCommand(ID_VIEW_TODAY));
    EXPECT_EQ(m_pDoc->m_nViewRange, ID_VIEW_TODAY);
    ASSERT_EQ(pView->model()->rowCount(), 1);
    EXPECT_EQ(pView->GetListModel()->RecordAt(0)->m_strDescription, "today");
    EXPECT_TRUE(frame.CommandAction(ID_VIEW_TODAY)->isChecked());
    EXPECT_FALSE(frame.CommandAction(ID_VIEW_ALL)->isChecked());
    for (int nId : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP})
        EXPECT_TRUE(frame.CommandAction(nId)->isEnabled()) << nId;

    const std::unique_ptr<QMenu> pMenu = pView->Commands().CreateContextMenu();
    ASSERT_EQ(pMenu->actions().size(), 7);
    EXPECT_EQ(pMenu->actions()[0], frame.CommandAction(ID_EDIT_CUT));
    EXPECT_EQ(pMenu->actions()[6], frame.CommandAction(ID_ALARM_TEST));
}

namespace {

// The user drags the right edge of a column's header by dx pixels.
void DragColumnEdge(QTreeView& view, int nColumn, int dx)
{
    QHeaderView* pHeader = view.header();
    const QPoint from(pHeader->sectionViewportPosition(nColumn) + pHeader->sectionSize(nColumn) - 1,
                      pHeader->height() / 2);
    const QPoint to = from + QPoint(dx, 0);
    auto send = [pHeader](QEvent::Type type, QPoint pt, Qt::MouseButtons buttons) {
        QMouseEvent event(type, pt, pHeader->viewport()->mapToGlobal(pt), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(pHeader->viewport(), &event);
    };
    send(QEvent::MouseMove, from, Qt::NoButton);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// The width the list itself finds its rows need in a column.
int NeededWidth(const QAbstractItemView& view, int nColumn)
{
    return view.sizeHintForColumn(nColumn);
}

int TotalWidth(const QTreeView& view)
{
    int nTotal = 0;
    for (int i = 0; i < kListColumnCount; ++i)
        nTotal += view.header()->sectionSize(i);
    return nTotal;
}

} // namespace

TEST_F(OrvaneViewTest, AFirstStartFitsTheColumnsToTheFormatsAndTheLastOneFillsTheWidth)
{
    m_pDoc->m_nDateFormat = 2; // "Wednesday, September 23, 2026"
    m_pDoc->m_nTimeFormat = 1; // "10:58 PM"
    COrvaneView& view = View();
    view.header()->moveSection(2, 0); // Description first: Time is the last column shown
    view.resize(700, 300);
    new CColumnFitter(view, *m_pDoc, true);
    EXPECT_EQ(view.header()->sectionSize(0), 100); // nothing happens before the list shows
    view.show();

    const QFontMetrics metrics(view.font());
    const int nLongest = metrics.horizontalAdvance(QStringLiteral("Wednesday, September 23, 2026"));
    EXPECT_GT(view.header()->sectionSize(lcDate), nLongest + view.iconSize().width());
    EXPECT_GE(view.header()->sectionSize(lcDescription), view.header()->sectionSizeHint(lcDescription));
    EXPECT_GT(view.header()->sectionSize(lcTime), metrics.horizontalAdvance(QStringLiteral("10:58 PM")));
    EXPECT_EQ(TotalWidth(view), view.viewport()->width());

    // The window made wider (a compositor sizing it after it shows): the
    // last column still takes the rest.
    view.resize(1000, 300);
    EXPECT_EQ(TotalWidth(view), view.viewport()->width());

    // Once the user sizes a column, what they made of them stays.
    DragColumnEdge(view, lcDate, -40);
    const int nDateWidth = view.header()->sectionSize(lcDate);
    const int nTimeWidth = view.header()->sectionSize(lcTime);
    EXPECT_LT(nDateWidth, nLongest);
    view.resize(700, 300);
    view.hide();
    view.show();
    EXPECT_EQ(view.header()->sectionSize(lcDate), nDateWidth);
    EXPECT_EQ(view.header()->sectionSize(lcTime), nTimeWidth);
}

TEST_F(OrvaneViewTest, OtherFormatsFitTheDateAndTimeColumnsAgainUnlessTheUserSizedThem)
{
    // Rows with the widest texts of each form: the list's own measure of
    // them is what the columns must hold.
    for (int nHour : {0, 10, 12, 22, 23})
        Add(MakeRecord(akAlarm, CTime(2026, 9, 23, nHour, 58, 0), "row"));
    m_pDoc->m_nDateFormat = 5; // "09/23/26"
    m_pDoc->m_nTimeFormat = 2; // "22:58"
    m_profile.WriteProfileInt("WindowPos", "Col2Width", 30); // narrow, as a fit to "22:58" might leave it
    COrvaneView& view = View();
    view.resize(700, 300);
    new CColumnFitter(view, *m_pDoc, false); // a later start: the stored widths stand
    view.show();
    view.RefillList(kNoRecord);
    EXPECT_EQ(view.header()->sectionSize(lcTime), 30);
    const int nDescription = view.header()->sectionSize(lcDescription);

    // The Options sheet's choices: 12-hour times, then long and short dates.
    m_pDoc->m_nTimeFormat = 1; // "10:58 PM"
    m_pDoc->m_nDateFormat = 2; // "Wednesday, September 23, 2026"
    view.RefillList(kNoRecord);
    QApplication::processEvents();
    ASSERT_EQ(Cell(3, lcTime), "10:58 PM");
    EXPECT_GE(view.header()->sectionSize(lcTime), NeededWidth(view, lcTime));
    EXPECT_GE(view.header()->sectionSize(lcDate), NeededWidth(view, lcDate));
    EXPECT_GE(view.header()->sectionSize(lcDescription), nDescription);
    const int nLongDate = view.header()->sectionSize(lcDate);

    m_pDoc->m_nDateFormat = 4; // "09/23/2026"
    view.RefillList(kNoRecord);
    EXPECT_LT(view.header()->sectionSize(lcDate), nLongDate - 50);
    EXPECT_GE(view.header()->sectionSize(lcDate), NeededWidth(view, lcDate));
    EXPECT_EQ(TotalWidth(view), view.viewport()->width()); // the last column took the room freed

    // A column the user sized keeps its width, also in a later start's list.
    DragColumnEdge(view, lcTime, 25);
    const int nUserTime = view.header()->sectionSize(lcTime);
    EXPECT_EQ(m_profile.GetProfileInt("WindowPos", "SizedColumns", 0), 1 << lcTime);
    m_pDoc->m_nTimeFormat = 2;
    m_pDoc->m_nDateFormat = 2;
    view.RefillList(kNoRecord);
    EXPECT_EQ(view.header()->sectionSize(lcTime), nUserTime);
    EXPECT_GE(view.header()->sectionSize(lcDate), NeededWidth(view, lcDate));

    m_pView.reset();
    COrvaneView& later = View();
    later.resize(700, 300);
    new CColumnFitter(later, *m_pDoc, false);
    later.show();
    const int nStoredTime = later.header()->sectionSize(lcTime);
    m_pDoc->m_nTimeFormat = 1;
    m_pDoc->m_nDateFormat = 5;
    later.RefillList(kNoRecord);
    EXPECT_EQ(later.header()->sectionSize(lcTime), nStoredTime);
    EXPECT_GE(later.header()->sectionSize(lcDate), NeededWidth(later, lcDate));
    EXPECT_LT(later.header()->sectionSize(lcDate), nLongDate - 50);
}

TEST_F(OrvaneViewTest, CtrlCIsTheCopyCommandOnlyNotTheViewsOwnCellCopy)
{
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 18, 0, 0), "secret"));
    COrvaneView& view = View();
    view.RefillList(kNoRecord);
    view.setCurrentIndex(view.model()->index(0, 2));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QApplication::sendEvent(&view, &press);
    EXPECT_FALSE(press.isAccepted()); // left to the frame's shortcut
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
}
