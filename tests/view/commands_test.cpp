// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm commands on the list: their dialogs answered by the test, the
// delete questions by the recording message box, the clipboard in memory.
#include "dialogs/AlarmDlg.h"
#include "dialogs/CountdownDlg.h"
#include "dialogs/ModifyTimerDlg.h"
#include "dialogs/OptionsSheet.h"
#include "dialogs/TimerDlg.h"
#include "frame/CommandIds.h"
#include "frame/MainFrame.h"
#include "dates/DisplayFormats.h"
#include "view/AlarmListModel.h"
#include "view/AlarmRowText.h"
#include "view/AlarmCommands.h"
#include "view/ClipboardText.h"

#include "SchedulerTestSupport.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMap>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <set>

namespace {

// What a command's dialog was opened with.
struct SeenDialog {
    std::string strClass;
    bool bBusy = false;
};

// A list whose command dialogs are answered by the test: answer sets the
// dialog's members and returns how it closed; without one it is cancelled.
class CommandView : public ScriptedView {
public:
    using ScriptedView::ScriptedView;
    std::function<int(QDialog&)> answer;
    std::vector<SeenDialog> dialogs;

    int RunCommandDialog(QDialog& dlg) override
    {
        dialogs.push_back({dlg.metaObject()->className(), Engine().IsBusy()});
        return answer ? answer(dlg) : IDCANCEL;
    }
};

template <class Dlg> std::function<int(QDialog&)> Answer(std::function<int(Dlg&)> fn)
{
    return [fn](QDialog& dlg) {
        auto* p = qobject_cast<Dlg*>(&dlg);
        EXPECT_NE(p, nullptr) << dlg.metaObject()->className();
        return p ? fn(*p) : IDCANCEL;
    };
}

class CommandsTest : public ViewTestBase {
protected:
    CommandsTest()
    {
        // The reader first: the formats follow the document created last.
        m_pReader = std::make_unique<COrvaneDoc>();
        m_pReader->SetKeepsLock(false); // the document under test holds the lock
        const std::string strPath = m_pDoc->GetPathName();
        m_pDoc = std::make_unique<COrvaneDoc>();
        m_pDoc->OnNewDocument();
        m_pDoc->SetPathName(strPath, false);
    }
    CommandView& View()
    {
        if (!m_pView) {
            m_pView = std::make_unique<CommandView>(m_pDoc.get(), Seams(), m_messages);
            m_pView->RefillList(kNoRecord);
        }
        return *m_pView;
    }
    // Selects the rows of these records, nothing else.
    void Select(std::initializer_list<const CAlarmInfo*> alarms)
    {
        CommandView& view = View();
        view.selectionModel()->clearSelection();
        for (const CAlarmInfo* p : alarms) {
            const int nRow = view.GetListModel()->RowOf(Id(p));
            ASSERT_GE(nRow, 0);
            view.selectionModel()->select(view.GetListModel()->index(nRow, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    std::vector<std::string> Descriptions() const
    {
        std::vector<std::string> v;
        for (const CAlarmInfo& a : m_pDoc->GetAlarmList())
            v.push_back(a.m_strDescription);
        return v;
    }
    std::string Cell(const CAlarmInfo* p, int nColumn)
    {
        const int nRow = View().GetListModel()->RowOf(Id(p));
        return View().GetListModel()->index(nRow, nColumn).data().toString().toStdString();
    }
    // The records as a fresh document reads them from the data file.
    std::vector<CAlarmInfo> Saved() const
    {
        EXPECT_TRUE(m_pReader->OnOpenDocument(m_pDoc->GetPathName()));
        return {m_pReader->GetAlarmList().begin(), m_pReader->GetAlarmList().end()};
    }
    bool FileExists() const { return std::filesystem::exists(m_pDoc->GetPathName()); }
    void TearDown() override { m_pView.reset(); }

    std::unique_ptr<COrvaneDoc> m_pReader;
    std::unique_ptr<CommandView> m_pView;
};

using Strings = std::vector<std::string>;

TEST_F(CommandsTest, NewCommandsAddTheirRecordSelectedAndSavedWithoutHoldingTheView)
{
    SetNow(2026, 3, 11, 10, 0, 42);
    m_pDoc->m_nDefCountdownAmt = 10;
    CAlarmInfo* pDue = Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 10, 1, 0), "due meanwhile"));
    CommandView& view = View();

    // New Alarm proposes now to the minute plus the default countdown amount;
    // an alert can open over the editor.
    view.answer = Answer<CAlarmDlg>([&](CAlarmDlg& dlg) {
        EXPECT_EQ(dlg.m_strCaption, "");
        EXPECT_EQ(dlg.m_nKind, akAlarm);
        EXPECT_EQ(CombineDateAndTime(dlg.m_date, dlg.m_time), CTime(2026, 3, 11, 10, 10, 0));
        SetNow(2026, 3, 11, 10, 1, 5);
        view.OnTimer(TIMER_ALARM_CHECK);
        EXPECT_EQ(view.seen.size(), 1u);
        dlg.m_time = CTime(2026, 3, 11, 18, 30, 0);
        dlg.m_strDescription = "Dentist";
        return IDOK;
    });
    view.Commands().OnNewAlarm();
    ASSERT_EQ(view.dialogs.size(), 1u);
    EXPECT_FALSE(view.dialogs[0].bBusy);
    EXPECT_TRUE(pDue->m_bOccurred);
    CAlarmInfo* pNew = m_pDoc->FindAlarm(view.GetSelectedIds().at(0));
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->m_strDescription, "Dentist");
    EXPECT_EQ(pNew->m_nKind, akAlarm);
    EXPECT_EQ(pNew->m_time, CTime(2026, 3, 11, 18, 30, 0));
    EXPECT_EQ(int(view.GetSelectedIds().size()), 1);

    // New Countdown starts at the default amount and keeps the seconds of OK.
    view.answer = Answer<CCountdownDlg>([&](CCountdownDlg& dlg) {
        EXPECT_EQ(dlg.m_nAmount, 10u);
        EXPECT_EQ(dlg.m_strDescription, "");
        dlg.m_nAmount = 2;
        dlg.m_nUnits = tuHours;
        dlg.m_strDescription = "Tea";
        return IDOK;
    });
    view.Commands().OnNewCountdown();
    pNew = m_pDoc->FindAlarm(view.GetSelectedIds().at(0));
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->m_nKind, akCountdown);
    EXPECT_EQ(pNew->m_time, CTime(2026, 3, 11, 12, 1, 5));

    // New Timer runs from the moment of Start with nothing elapsed.
    view.answer = Answer<CTimerDlg>([](CTimerDlg& dlg) {
        dlg.m_strDescription = "Call";
        return IDOK;
    });
    view.Commands().OnNewTimer();
    pNew = m_pDoc->FindAlarm(view.GetSelectedIds().at(0));
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->m_nKind, akTimer);
    EXPECT_FALSE(pNew->m_bOccurred);
    EXPECT_EQ(pNew->m_time, CTime(2026, 3, 11, 10, 1, 5));
    EXPECT_EQ(pNew->m_baseTime, pNew->m_time);
    EXPECT_EQ(Cell(pNew, lcTime), "0:00.0");

    const std::vector<CAlarmInfo> saved = Saved();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[1].m_strDescription, "Call");
    EXPECT_EQ(saved[3].m_strDescription, "Dentist");

    // Cancel adds nothing.
    view.answer = nullptr;
    view.Commands().OnNewAlarm();
    view.Commands().OnNewCountdown();
    view.Commands().OnNewTimer();
    EXPECT_EQ(m_pDoc->GetAlarmList().size(), 4u);
    for (const SeenDialog& d : view.dialogs)
        EXPECT_FALSE(d.bBusy) << d.strClass;
}

TEST_F(CommandsTest, DeleteAsksOnceForOneTimeAlarmsAndAgainForEachRecurringOne)
{
    CAlarmInfo* a = Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 8, 0, 0), "a"));
    CAlarmInfo* b = Add(MakeRecord(akCountdown, CTime(2026, 3, 12, 9, 0, 0), "b"));
    CAlarmInfo* c = Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 10, 0, 0), "c", true));
    Select({a, b, c});
    View().Commands().OnDelete();
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, "Are you sure you want to delete these 3 alarms?");
    EXPECT_EQ(m_messages.shown[0].caption, "Delete Alarm");
    EXPECT_EQ(m_messages.shown[0].icon, MbIcon::Question);
    EXPECT_EQ(m_messages.shown[0].buttons, MbButtons::YesNo);
    EXPECT_TRUE(m_pDoc->GetAlarmList().empty());
    EXPECT_EQ(View().GetListModel()->rowCount(), 0);
    EXPECT_TRUE(Saved().empty());

    // One-time and recurring: the general question, then the recurring one
    // for the recurring alarm only. No keeps it; it took the place of the
    // deleted row and is the one selected.
    CAlarmInfo* pOnce = Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 8, 0, 0), "once"));
    CAlarmInfo* pSeries = Add(MakeRecord(akRecurring, CTime(2026, 3, 12, 17, 0, 0), "series"));
    View().RefillList(kNoRecord);
    Select({pOnce, pSeries});
    m_messages.shown.clear();
    m_messages.answers = {IDYES, IDNO};
    View().Commands().OnDelete();
    EXPECT_EQ(m_messages.Texts(),
              (Strings{"Are you sure you want to delete these 2 alarms?",
                       "Alarm set for 17:00 03/12/2026 is recurring.  Deleting it removes all of its subsequent "
                       "alarms.\n\nDelete this alarm?"}));
    EXPECT_EQ(m_messages.shown[1].icon, MbIcon::Exclamation);
    EXPECT_EQ(m_messages.shown[1].buttons, MbButtons::YesNo);
    EXPECT_EQ(Descriptions(), Strings{"series"});
    EXPECT_EQ(View().GetSelectedIds(), std::vector<RecordId>{Id(pSeries)});

    // One row asks the singular question; No leaves everything.
    Select({pSeries});
    m_messages.shown.clear();
    m_messages.answers = {IDNO};
    View().Commands().OnDelete();
    EXPECT_EQ(m_messages.Texts(), Strings{"Are you sure you want to delete this alarm?"});
    EXPECT_EQ(Descriptions(), Strings{"series"});
    m_messages.answers = {IDYES, IDYES};
    View().Commands().OnDelete();
    EXPECT_TRUE(m_pDoc->GetAlarmList().empty());
}

// After a delete the row that took the first deleted one's place is selected
// and current (the last row when the deleted ones were at the end), so the
// commands on a selection stay at hand; a kept row keeps no selection.
TEST_F(CommandsTest, DeleteSelectsTheRowThatTookTheDeletedOnesPlace)
{
    CAlarmInfo* a = Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 8, 0, 0), "a"));
    CAlarmInfo* b = Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 9, 0, 0), "b"));
    CAlarmInfo* c = Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 10, 0, 0), "c"));
    CAlarmInfo* d = Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 11, 0, 0), "d"));
    CAlarmInfo* e = Add(MakeRecord(akRecurring, CTime(2026, 3, 12, 12, 0, 0), "e"));
    CommandView& view = View();
    auto current = [&] {
        const QModelIndex index = view.selectionModel()->currentIndex();
        return index.isValid() ? view.GetListModel()->IdAt(index.row()) : kNoRecord;
    };
    const RecordId idC = Id(c), idE = Id(e);

    Select({b});
    view.Commands().OnDelete();
    EXPECT_EQ(view.GetSelectedIds(), std::vector<RecordId>{idC});
    EXPECT_EQ(current(), idC);

    // Two apart: the place of the first.
    Select({a, d});
    view.Commands().OnDelete();
    EXPECT_EQ(Descriptions(), (Strings{"c", "e"}));
    EXPECT_EQ(view.GetSelectedIds(), std::vector<RecordId>{idC});

    // The recurring one kept, at the end: the last row is selected.
    Select({c, e});
    m_messages.answers = {IDYES, IDNO};
    view.Commands().OnDelete();
    EXPECT_EQ(Descriptions(), Strings{"e"});
    EXPECT_EQ(view.GetSelectedIds(), std::vector<RecordId>{idE});
    EXPECT_EQ(current(), idE);

    // Nothing deleted: nothing selected.
    m_messages.answers = {IDYES, IDNO};
    view.Commands().OnDelete();
    EXPECT_TRUE(view.GetSelectedIds().empty());
}

TEST_F(CommandsTest, DeletingAReminderReturnsItToItsSeriesOrWithAutoDeleteRemovesAFinishedOne)
{
    // A daily series snoozed at its 09:00 occurrence of today.
    CAlarmInfo reminder = MakeRecord(akRemindAgain, CTime(2026, 3, 11, 9, 15, 0), "snoozed");
    reminder.m_baseTime = CTime(2026, 3, 11, 9, 0, 0);
    reminder.m_strBaseDescription = "Standup";
    CAlarmInfo* pReminder = Add(reminder);
    CAlarmInfo* pOther = Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 8, 0, 0), "other"));
    Select({pReminder, pOther});
    m_messages.answers = {IDYES, IDOK};
    View().Commands().OnDelete();
    ASSERT_EQ(m_messages.shown.size(), 2u);
    EXPECT_EQ(m_messages.shown[1].text,
              "Alarm set for 09:15 03/11/2026 is a \"Remind me again\" alarm for a recurring alarm. Deleting it "
              "removes ONLY this \"Remind me again\" alarm.  All recurring alarms will continue to be scheduled.");
    EXPECT_EQ(m_messages.shown[1].icon, MbIcon::Information);
    EXPECT_EQ(m_messages.shown[1].buttons, MbButtons::OkCancel);
    // Back in its series at the next occurrence, its row kept; as the last
    // row left after the other's delete, it is the one selected.
    EXPECT_EQ(Descriptions(), Strings{"Standup"});
    EXPECT_EQ(pReminder->m_nKind, akRecurring);
    EXPECT_EQ(pReminder->m_time, CTime(2026, 3, 12, 9, 0, 0));
    EXPECT_FALSE(pReminder->m_bOccurred);
    EXPECT_GE(View().GetListModel()->RowOf(Id(pReminder)), 0);
    EXPECT_EQ(View().GetSelectedIds(), std::vector<RecordId>{Id(pReminder)});
    EXPECT_EQ(Cell(pReminder, lcDate), "03/12/2026");
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].m_nKind, akRecurring);

    // Cancel leaves the reminder as it is.
    pReminder->m_nKind = akRemindAgain;
    Select({pReminder});
    m_messages.answers = {IDYES, IDCANCEL};
    View().Commands().OnDelete();
    EXPECT_EQ(pReminder->m_nKind, akRemindAgain);
    EXPECT_EQ(int(View().GetSelectedIds().size()), 0);

    // With AutoDelete a reminder whose series has ended goes; the records
    // selected after it are still handled.
    m_pDoc->m_bAutoDelete = true;
    pReminder->m_endDate = CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(3, 10, 2026)));
    CAlarmInfo* pLater = Add(MakeRecord(akAlarm, CTime(2026, 3, 13, 8, 0, 0), "later"));
    Select({pReminder, pLater});
    m_messages.shown.clear();
    m_messages.answers = {IDYES, IDOK};
    View().Commands().OnDelete();
    EXPECT_EQ(m_messages.shown.size(), 2u);
    EXPECT_TRUE(m_pDoc->GetAlarmList().empty());
    EXPECT_EQ(View().GetListModel()->rowCount(), 0);
    EXPECT_TRUE(Saved().empty());
}

TEST_F(CommandsTest, DeleteHoldsTheViewAndItsDueCheckFiresWhatCameDueMeanwhile)
{
    CAlarmInfo* pDue = Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 10, 1, 0), "due"));
    CAlarmInfo* pKept = Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 8, 0, 0), "kept"));
    CommandView& view = View();
    Select({pKept});
    SetNow(2026, 3, 11, 10, 1, 30);
    m_messages.answers = {IDNO};
    view.Commands().OnDelete();
    ASSERT_EQ(view.seen.size(), 1u);
    EXPECT_EQ(view.seen[0].strDescription, "due");
    EXPECT_EQ(view.seen[0].nMessagesBefore, 1u); // after the question
    EXPECT_TRUE(pDue->m_bOccurred);
    EXPECT_FALSE(view.Engine().IsBusy());
}

TEST_F(CommandsTest, CopyPutsOneLinePerSelectedRowAndCutAnsweredNoKeepsTheRecords)
{
    CAlarmInfo* pDentist = Add(MakeRecord(akAlarm, CTime(1999, 2, 28, 8, 30, 0), "Dentist"));
    CAlarmInfo* pCall = Add(MakeRecord(akAlarm, CTime(1999, 3, 1, 17, 0, 0), "Call home"));
    Add(MakeRecord(akAlarm, CTime(1999, 3, 2, 9, 0, 0), "not selected"));
    Select({pCall, pDentist});
    View().Commands().OnEditCopy();
    EXPECT_EQ(m_clipboard.text, "08:30 02/28/1999  Dentist\r\n17:00 03/01/1999  Call home\r\n");
    EXPECT_TRUE(m_messages.shown.empty());

    // The whole description, with its line breaks.
    const std::string strLong = std::string(300, 'x') + "\nsecond line";
    CAlarmInfo* pLong = Add(MakeRecord(akAlarm, CTime(1999, 3, 3, 9, 0, 0), strLong));
    EXPECT_EQ(ClipboardText({pLong}, m_pDoc->GetDisplayFormats()), "09:00 03/03/1999  " + strLong + "\r\n");

    m_clipboard.text.reset();
    View().RefillList(kNoRecord);
    Select({pDentist, pCall});
    m_messages.answers = {IDNO};
    View().Commands().OnEditCut();
    EXPECT_EQ(m_clipboard.text, "08:30 02/28/1999  Dentist\r\n17:00 03/01/1999  Call home\r\n");
    EXPECT_EQ(m_messages.Texts(), Strings{"Are you sure you want to delete these 2 alarms?"});
    EXPECT_EQ(m_pDoc->GetAlarmList().size(), 4u);
}

TEST_F(CommandsTest, ClipboardFailuresShowTheirMessageAndCutStillAsks)
{
    struct Case {
        ClipboardResult result;
        std::string strMessage;
    };
    const Case cases[] = {
        {ClipboardResult::NotOpened, "Sorry, unable to copy this alarm to the Clipboard. I can't get it open."},
        {ClipboardResult::NotPlaced, "Sorry, unable to copy this alarm to the Clipboard."},
    };
    CAlarmInfo* pAlarm = Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 8, 0, 0), "a"));
    for (const Case& c : cases) {
        m_clipboard.result = c.result;
        m_messages.shown.clear();
        Select({pAlarm});
        m_messages.answers = {IDOK, IDNO};
        View().Commands().OnEditCut();
        ASSERT_EQ(m_messages.shown.size(), 2u);
        EXPECT_EQ(m_messages.shown[0].text, c.strMessage);
        EXPECT_EQ(m_messages.shown[0].caption, "Error");
        EXPECT_EQ(m_messages.shown[0].icon, MbIcon::Exclamation);
        EXPECT_EQ(m_messages.shown[0].buttons, MbButtons::Ok);
        EXPECT_EQ(m_messages.shown[1].text, "Are you sure you want to delete this alarm?");
    }
    EXPECT_FALSE(m_clipboard.text.has_value());
}

TEST_F(CommandsTest, ModifyEditsTheRecordInTheAlarmEditorAndKeepsItOccurred)
{
    CAlarmInfo* pAlarm = Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 9, 0, 0), "went off", true));
    CAlarmInfo* pDue = Add(MakeRecord(akCountdown, CTime(2026, 3, 11, 10, 0, 30), "countdown"));
    CommandView& view = View();
    Select({pAlarm});
    view.answer = Answer<CAlarmDlg>([&](CAlarmDlg& dlg) {
        EXPECT_EQ(dlg.m_strCaption, "Modify");
        EXPECT_EQ(dlg.m_strDescription, "went off");
        EXPECT_EQ(CombineDateAndTime(dlg.m_date, dlg.m_time), CTime(2026, 3, 11, 9, 0, 0));
        // Due while the dialog is open: no alert over it.
        SetNow(2026, 3, 11, 10, 0, 40);
        view.OnTimer(TIMER_ALARM_CHECK);
        EXPECT_TRUE(view.seen.empty());
        dlg.m_date = CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(3, 20, 2026)));
        dlg.m_time = CTime(2026, 3, 11, 7, 45, 0);
        dlg.m_strDescription = "moved";
        return IDOK;
    });
    view.Commands().OnModify();
    ASSERT_EQ(view.dialogs.size(), 1u);
    EXPECT_TRUE(view.dialogs[0].bBusy);
    EXPECT_FALSE(view.Engine().IsBusy());
    EXPECT_EQ(pAlarm->m_time, CTime(2026, 3, 20, 7, 45, 0));
    EXPECT_EQ(pAlarm->m_strDescription, "moved");
    EXPECT_TRUE(pAlarm->m_bOccurred);
    // The check at its end fired what came due meanwhile, not the occurred alarm.
    EXPECT_EQ(view.seen.size(), 1u);
    EXPECT_TRUE(pDue->m_bOccurred);
    ASSERT_EQ(Saved().size(), 2u);
    EXPECT_EQ(Saved()[0].m_strDescription, "moved"); // the file keeps the document's order
    EXPECT_EQ(Cell(pAlarm, lcDate), "03/20/2026");

    // Without a selected row, or cancelled, nothing changes.
    view.selectionModel()->clearSelection();
    view.Commands().OnModify();
    EXPECT_EQ(view.dialogs.size(), 1u);
    Select({pAlarm});
    view.answer = nullptr;
    std::remove(m_pDoc->GetPathName().c_str());
    view.Commands().OnModify();
    EXPECT_EQ(view.dialogs.size(), 2u);
    EXPECT_EQ(pAlarm->m_strDescription, "moved");
    EXPECT_FALSE(FileExists());
}

TEST_F(CommandsTest, CommandDialogsOpenInTheDocumentsFormatsAndDefaultCountdownUnit)
{
    m_pDoc->m_nDateFormat = 3;
    m_pDoc->m_nTimeFormat = 1;
    m_pDoc->m_nDefCountdownUnits = tuDays;
    CAlarmInfo* pTimer = Add(MakeRecord(akTimer, CTime(2026, 3, 10, 8, 0, 0), "run", true));
    CAlarmInfo* pAlarm = Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 9, 0, 0), "Dentist"));
    CommandView& view = View();
    std::vector<DisplayFormats> formats;
    int nCountdownUnits = -1;
    view.answer = [&](QDialog& dlg) {
        if (auto* pAlarmDlg = qobject_cast<CAlarmDlg*>(&dlg))
            formats.push_back(pAlarmDlg->m_formats);
        if (auto* pTimerDlg = qobject_cast<CModifyTimerDlg*>(&dlg))
            formats.push_back(pTimerDlg->m_formats);
        if (auto* pCountdownDlg = qobject_cast<CCountdownDlg*>(&dlg))
            nCountdownUnits = pCountdownDlg->m_nDefCountdownUnits;
        return IDCANCEL;
    };
    view.Commands().OnNewAlarm();
    Select({pAlarm});
    view.Commands().OnModify();
    Select({pTimer});
    view.Commands().OnModify();
    view.Commands().OnNewCountdown();
    EXPECT_EQ(formats, std::vector<DisplayFormats>(3, {.nDateFormat = 3, .nTimeFormat = 1}));
    EXPECT_EQ(nCountdownUnits, int(tuDays));
}

TEST_F(CommandsTest, ModifyOfATimerUsesTheModifyTimerDialogAndKeepsItStopped)
{
    CAlarmInfo timer = MakeRecord(akTimer, CTime(2026, 3, 10, 8, 0, 0), "run", true);
    timer.m_baseTime = CTime(2026, 3, 10, 9, 2, 5);
    CAlarmInfo* pTimer = Add(timer);
    CommandView& view = View();
    Select({pTimer});
    view.answer = Answer<CModifyTimerDlg>([](CModifyTimerDlg& dlg) {
        EXPECT_EQ(dlg.m_startDate.m_lJulianDay, std::int32_t(CDate::MakeJulianDay(3, 10, 2026)));
        EXPECT_EQ(dlg.m_startTime, CTime(2026, 3, 10, 8, 0, 0));
        EXPECT_EQ(dlg.m_endTime, CTime(2026, 3, 10, 9, 2, 5));
        EXPECT_EQ(dlg.m_strElapsed, FormatDuration(3725L));
        EXPECT_EQ(dlg.m_strDescription, "run");
        dlg.m_startTime = CTime(2026, 3, 10, 8, 30, 0);
        dlg.m_strDescription = "walk";
        return IDOK;
    });
    view.Commands().OnModify();
    ASSERT_EQ(view.dialogs.size(), 1u);
    EXPECT_TRUE(view.dialogs[0].bBusy);
    EXPECT_EQ(pTimer->m_time, CTime(2026, 3, 10, 8, 30, 0));
    EXPECT_EQ(pTimer->m_baseTime, CTime(2026, 3, 10, 9, 2, 5));
    EXPECT_EQ(pTimer->m_strDescription, "walk");
    EXPECT_TRUE(pTimer->m_bOccurred);
    EXPECT_EQ(Cell(pTimer, lcTime), "0:32.5");
    EXPECT_EQ(Saved()[0].m_strDescription, "walk");
}

TEST_F(CommandsTest, StartTimerGoesOnFromItsElapsedTimeAndStopFreezesIt)
{
    // Stopped at 5 minutes 3 seconds.
    CAlarmInfo timer = MakeRecord(akTimer, CTime(2026, 3, 11, 9, 0, 0), "tea", true);
    timer.m_baseTime = CTime(2026, 3, 11, 9, 5, 3);
    CAlarmInfo* pTimer = Add(timer);
    CommandView& view = View();
    Select({pTimer});
    view.Commands().OnStartTimer();
    EXPECT_EQ(Cell(pTimer, lcTime), "0:05.3");
    EXPECT_FALSE(pTimer->m_bOccurred);
    EXPECT_EQ(pTimer->m_baseTime, CTime(2026, 3, 11, 10, 0, 0));
    EXPECT_FALSE(Saved()[0].m_bOccurred);

    m_clock.Advance(20);
    view.OnTimer(TIMER_DISPLAY_REFRESH);
    EXPECT_EQ(Cell(pTimer, lcTime), "0:05.23");

    view.Commands().OnStopTimer();
    EXPECT_TRUE(pTimer->m_bOccurred);
    EXPECT_EQ(pTimer->m_endDate.m_lJulianDay, std::int32_t(CDate::MakeJulianDay(3, 11, 2026)));
    m_clock.Advance(60);
    view.OnTimer(TIMER_DISPLAY_REFRESH);
    EXPECT_EQ(Cell(pTimer, lcTime), "0:05.23");
    EXPECT_TRUE(Saved()[0].m_bOccurred);
}

TEST_F(CommandsTest, EnableRulesFollowTheFirstSelectedRowAndTheCount)
{
    QObject owner;
    QMap<int, QAction*> actions;
    const int ids[] = {ID_ALARM_NEW, ID_COUNTDOWN_NEW, ID_TIMER_NEW, ID_EDIT_CUT, ID_EDIT_COPY, ID_TIMER_STOP,
                       ID_TIMER_START, ID_ALARM_MODIFY, ID_ALARM_DELETE, ID_ALARM_TEST, ID_OPTIONS};
    for (int nId : ids)
        actions[nId] = new QAction(&owner);
    CAlarmInfo* pRunning = Add(MakeRecord(akTimer, CTime(2026, 3, 11, 9, 0, 0), "running"));
    CAlarmInfo* pStopped = Add(MakeRecord(akTimer, CTime(2026, 3, 11, 9, 30, 0), "stopped", true));
    CAlarmInfo* pAlarm = Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 8, 0, 0), "alarm"));
    CommandView& view = View();
    view.AttachCommands([&actions](int nId) { return actions.value(nId); });
    auto enabled = [&] {
        std::set<int> s;
        for (int nId : ids)
            if (actions[nId]->isEnabled())
                s.insert(nId);
        return s;
    };
    const std::set<int> always = {ID_ALARM_NEW, ID_COUNTDOWN_NEW, ID_TIMER_NEW, ID_OPTIONS};
    auto with = [&](std::initializer_list<int> more) {
        std::set<int> s = always;
        s.insert(more);
        return s;
    };
    EXPECT_EQ(enabled(), always);
    // A timer is modified as any record is.
    Select({pRunning});
    EXPECT_EQ(enabled(),
              with({ID_EDIT_CUT, ID_EDIT_COPY, ID_ALARM_DELETE, ID_ALARM_TEST, ID_ALARM_MODIFY, ID_TIMER_STOP}));
    Select({pStopped});
    EXPECT_EQ(enabled(),
              with({ID_EDIT_CUT, ID_EDIT_COPY, ID_ALARM_DELETE, ID_ALARM_TEST, ID_ALARM_MODIFY, ID_TIMER_START}));
    Select({pAlarm});
    EXPECT_EQ(enabled(), with({ID_EDIT_CUT, ID_EDIT_COPY, ID_ALARM_DELETE, ID_ALARM_TEST, ID_ALARM_MODIFY}));
    Select({pAlarm, pRunning});
    EXPECT_EQ(enabled(), with({ID_EDIT_CUT, ID_EDIT_COPY, ID_ALARM_DELETE}));

    // Stopping and starting turn the rules over at once; a rebuild clears them.
    Select({pRunning});
    actions[ID_TIMER_STOP]->trigger();
    EXPECT_EQ(enabled(),
              with({ID_EDIT_CUT, ID_EDIT_COPY, ID_ALARM_DELETE, ID_ALARM_TEST, ID_ALARM_MODIFY, ID_TIMER_START}));
    actions[ID_TIMER_START]->trigger();
    EXPECT_TRUE(actions[ID_TIMER_STOP]->isEnabled());
    view.RefillList(kNoRecord);
    view.selectionModel()->clearSelection();
    view.RefillList(kNoRecord);
    EXPECT_EQ(enabled(), always);

    // Each action runs its command.
    actions[ID_ALARM_NEW]->trigger();
    actions[ID_OPTIONS]->trigger();
    ASSERT_EQ(view.dialogs.size(), 2u);
    EXPECT_EQ(view.dialogs[0].strClass, "CAlarmDlg");
    EXPECT_EQ(view.dialogs[1].strClass, "COptionsSheet");
}

TEST_F(CommandsTest, TestShowsTheAlertWithItsCaptionAndChangesNothing)
{
    CAlarmInfo* pAlarm = Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 8, 0, 0), "Dentist"));
    CommandView& view = View();
    Select({pAlarm});
    std::remove(m_pDoc->GetPathName().c_str());
    view.answers = {Snooze(10, tuMinutes, "changed")};
    view.Commands().OnTest();
    ASSERT_EQ(view.seen.size(), 1u);
    EXPECT_EQ(view.seen[0].strCaption, "TEST - Changes have no effect");
    EXPECT_EQ(view.seen[0].strDescription, "Dentist");
    EXPECT_EQ(pAlarm->m_time, CTime(2026, 3, 12, 8, 0, 0));
    EXPECT_EQ(pAlarm->m_strDescription, "Dentist");
    EXPECT_FALSE(pAlarm->m_bOccurred);
    EXPECT_FALSE(FileExists());
}

TEST_F(CommandsTest, OptionsOkShowsTheNewFormsAtOnceAndCancelWritesNothing)
{
    CAlarmInfo* pFirst = Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 8, 0, 0), "first"));
    CAlarmInfo* pSecond = Add(MakeRecord(akAlarm, CTime(2026, 4, 1, 17, 0, 0), "second"));
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 10, 0, 30), "due"));
    CommandView& view = View();
    std::remove(m_pDoc->GetPathName().c_str());
    SetNow(2026, 3, 11, 10, 1, 0);

    view.answer = Answer<COptionsSheet>([](COptionsSheet& sheet) {
        EXPECT_EQ(sheet.m_datePage.m_nDateFormat, 4);
        EXPECT_EQ(sheet.m_timePage.m_nTimeFormat, 2);
        sheet.m_datePage.m_nDateFormat = 3; // edited, then cancelled
        return IDCANCEL;
    });
    view.Commands().OnOptions();
    EXPECT_EQ(m_profile.GetProfileInt("Settings", "DateFormat", 0), 4);
    EXPECT_FALSE(m_profile.Has("Settings", "AutoDelete"));
    EXPECT_FALSE(FileExists());
    EXPECT_EQ(Cell(pFirst, lcDate), "03/12/2026");

    view.answer = Answer<COptionsSheet>([](COptionsSheet& sheet) {
        sheet.m_datePage.m_nDateFormat = 3;
        sheet.m_generalPage.m_bAutoDelete = 1;
        return IDOK;
    });
    view.Commands().OnOptions();
    ASSERT_EQ(view.dialogs.size(), 2u);
    EXPECT_TRUE(view.dialogs[1].bBusy);
    EXPECT_FALSE(view.Engine().IsBusy());
    EXPECT_EQ(m_profile.GetProfileInt("Settings", "DateFormat", 0), 3);
    EXPECT_EQ(m_profile.GetProfileInt("Settings", "AutoDelete", 0), 1);
    EXPECT_EQ(m_pDoc->m_nDateFormat, 3);
    EXPECT_TRUE(m_pDoc->m_bAutoDelete);
    EXPECT_EQ(Cell(pFirst, lcDate), "Mar. 12, 2026");
    EXPECT_EQ(Cell(pSecond, lcDate), "Apr. 01, 2026");
    EXPECT_TRUE(FileExists());
    // No due check: what is due waits for the next one.
    EXPECT_TRUE(view.seen.empty());
    view.OnTimer(TIMER_ALARM_CHECK);
    EXPECT_EQ(view.seen.size(), 1u);
}

TEST_F(CommandsTest, AnAlarmRingsOnTimeWhileTheOptionsSheetIsOpenAndItsAlertFollowsTheSheet)
{
    CAlarmInfo* pNext = Add(MakeRecord(akCountdown, CTime(2026, 3, 11, 10, 1, 20), "tea"));
    m_profile.WriteProfileString("Sounds", "Alarm", "/sounds/bell.oga");
    CommandView& view = View();
    SetNow(2026, 3, 11, 10, 1, 0);
    view.Engine().CheckDueAlarms();
    ASSERT_EQ(m_wakeUp.armed, std::optional<std::time_t>(pNext->m_time.GetTime()));
    std::optional<std::time_t> armedDuringSheet;
    bool bRangDuringSheet = false, bNotifiedDuringSheet = false;
    view.answer = Answer<COptionsSheet>([&](COptionsSheet&) {
        m_pDoc->AlarmsChanged();
        armedDuringSheet = m_wakeUp.armed;
        SetNow(2026, 3, 11, 10, 1, 20);
        m_wakeUp.Fire();
        bRangDuringSheet = m_sound.bPlaying;
        bNotifiedDuringSheet = m_notifications.bOpen;
        EXPECT_TRUE(view.seen.empty()) << "the alert waits for the sheet";
        return IDCANCEL;
    });
    view.Commands().OnOptions();
    EXPECT_EQ(armedDuringSheet, std::optional<std::time_t>(pNext->m_time.GetTime()));
    EXPECT_TRUE(bRangDuringSheet);
    EXPECT_TRUE(bNotifiedDuringSheet);
    // Closed, the alert comes at once, the sound going on into it.
    ASSERT_EQ(view.seen.size(), 1u);
    EXPECT_EQ(view.seen[0].strDescription, "tea");
    EXPECT_EQ(m_sound.plays.size(), 1u);
    EXPECT_TRUE(pNext->m_bOccurred);
}

TEST_F(CommandsTest, TheFrameCommandsReachTheViewWithTheirRules)
{
    CAlarmInfo* pTimer = Add(MakeRecord(akTimer, CTime(2026, 3, 11, 9, 0, 0), "timer"));
    CMainFrame frame(m_pDoc.get());
    auto* pView = new CommandView(m_pDoc.get(), Seams(), m_messages);
    frame.SetClientView(pView);
    pView->AttachToFrame(&frame);
    pView->RefillList(Id(pTimer));
    EXPECT_TRUE(frame.CommandAction(ID_TIMER_STOP)->isEnabled());
    EXPECT_TRUE(frame.OnCommand(ID_ALARM_MODIFY));
    EXPECT_TRUE(frame.OnCommand(ID_COUNTDOWN_NEW));
    ASSERT_EQ(pView->dialogs.size(), 2u);
    EXPECT_EQ(pView->dialogs[0].strClass, "CModifyTimerDlg");
    EXPECT_EQ(pView->dialogs[1].strClass, "CCountdownDlg");
    m_messages.answers = {IDYES};
    EXPECT_TRUE(frame.OnCommand(ID_ALARM_DELETE));
    EXPECT_TRUE(m_pDoc->GetAlarmList().empty());
    EXPECT_FALSE(frame.CommandAction(ID_ALARM_DELETE)->isEnabled());
}

// Enter on the focused row, the Modify command and a double click open the
// same editor for every kind of record, a timer's as well.
TEST_F(CommandsTest, EnterOnARowOpensItsEditorAsADoubleClickDoes)
{
    struct Case {
        CAlarmInfo record;
        const char* pszDialog;
    };
    CAlarmInfo stopped = MakeRecord(akTimer, CTime(2026, 3, 11, 8, 0, 0), "stopped timer", true);
    stopped.m_baseTime = CTime(2026, 3, 11, 8, 5, 0);
    const Case cases[] = {
        {MakeRecord(akTimer, CTime(2026, 3, 11, 9, 0, 0), "running timer"), "CModifyTimerDlg"},
        {stopped, "CModifyTimerDlg"},
        {MakeRecord(akAlarm, CTime(2026, 3, 12, 8, 0, 0), "alarm"), "CAlarmDlg"},
        {MakeRecord(akCountdown, CTime(2026, 3, 11, 10, 30, 0), "countdown"), "CAlarmDlg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.m_strDescription);
        m_pDoc->DeleteContents();
        const RecordId id = m_pDoc->AddAlarm(c.record);
        CMainFrame frame(m_pDoc.get());
        auto* pView = new CommandView(m_pDoc.get(), Seams(), m_messages);
        frame.SetClientView(pView);
        pView->AttachToFrame(&frame);
        pView->RefillList(id);
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        pView->setFocus();
        EXPECT_TRUE(frame.CommandAction(ID_ALARM_MODIFY)->isEnabled());
        // What the editor is opened with, and OK taken as an answer: the
        // record changes as a double click would change it.
        pView->answer = [](QDialog& dlg) {
            if (auto* pTimer = qobject_cast<CModifyTimerDlg*>(&dlg))
                pTimer->m_strDescription += " (key)";
            else if (auto* pAlarm = qobject_cast<CAlarmDlg*>(&dlg))
                pAlarm->m_strDescription += " (key)";
            return IDOK;
        };
        QTest::keyClick(pView, Qt::Key_Return);
        QTest::keyClick(pView, Qt::Key_Enter, Qt::KeypadModifier);
        frame.CommandAction(ID_ALARM_MODIFY)->trigger();
        pView->answer = nullptr;
        pView->Commands().OnModify(); // the double click's way
        ASSERT_EQ(pView->dialogs.size(), 4u);
        for (const SeenDialog& seen : pView->dialogs)
            EXPECT_EQ(seen.strClass, c.pszDialog);
        const CAlarmInfo* pAfter = m_pDoc->FindAlarm(id);
        ASSERT_NE(pAfter, nullptr);
        EXPECT_EQ(pAfter->m_strDescription, c.record.m_strDescription + " (key) (key) (key)");
        EXPECT_EQ(pAfter->m_bOccurred, c.record.m_bOccurred);
        frame.close();
    }
}

} // namespace
