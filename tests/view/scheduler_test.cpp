// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler: start-up, the due check with its minute alignment, what an
// answered alert does to its record, the busy flag and the running times.
#include "view/AlarmListModel.h"
#include "view/AlarmRowText.h"

#include "SchedulerTestSupport.h"

#include <QApplication>
#include <QPaintEvent>

#include <fstream>

namespace {
using Strings = std::vector<std::string>;

// The regions a widget was painted in.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* pWidget)
    {
        QApplication::processEvents(); // what is pending already
        pWidget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(pEvent)->region();
        return false;
    }
    QRegion region;
};

class SchedulerTest : public SchedulerTestBase {
protected:
    // Empties the document and the rows that point into it.
    void Clear()
    {
        m_pDoc->DeleteContents();
        View().RefillList(kNoRecord);
    }
};

CAlarmInfo Daily(const CTime& time, const std::string& strDescription, const CDate& endDate)
{
    CAlarmInfo alarm = MakeRecord(akRecurring, time, strDescription);
    alarm.m_nRecurType = rtDaily;
    alarm.m_nInterval = 1;
    alarm.m_endDate = endDate;
    return alarm;
}
} // namespace

TEST_F(SchedulerTest, AlarmsMissedWhileNotRunningFireAtStartUpEarliestFirst)
{
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 9, 30, 0), "third"));
    Add(MakeRecord(akAlarm, CTime(2026, 3, 10, 18, 0, 0), "first"));
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 7, 0, 0), "second"));
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 10, 5, 0), "later"));
    View().OnInitialUpdate();

    EXPECT_EQ(SeenDescriptions(), (Strings{"first", "second", "third"}));
    for (const char* psz : {"first", "second", "third"})
        EXPECT_TRUE(Find(psz)->m_bOccurred) << psz;
    EXPECT_FALSE(Find("later")->m_bOccurred);
    for (const SeenAlert& a : View().seen) {
        EXPECT_TRUE(a.bBusy);
        EXPECT_EQ(a.strCaption, "");
        EXPECT_EQ(a.nAmount, 5u);
    }
    EXPECT_FALSE(View().Engine().IsBusy());
    EXPECT_EQ(View().Engine().GetLastCheck(), CTime(2026, 3, 11, 10, 0, 0));
    EXPECT_TRUE(m_messages.shown.empty());

    // The record on disk is the dismissed one.
    COrvaneDoc reread;
    reread.SetKeepsLock(false); // the running document holds the lock
    ASSERT_TRUE(reread.OnOpenDocument(m_pDoc->GetPathName()));
    int nOccurred = 0;
    for (const CAlarmInfo& a : reread.GetAlarmList())
        nOccurred += a.m_bOccurred ? 1 : 0;
    EXPECT_EQ(nOccurred, 3);
}

TEST_F(SchedulerTest, DailyAlarmMissedFiveDaysFiresOnceAndGoesOnAfterNow)
{
    SetNow(2026, 6, 10, 10, 0); // no daylight-saving change in these days
    Add(Daily(CTime(2026, 6, 6, 8, 0, 0), "pills", CAlarmInfo::GetNeverDate()));
    View().OnInitialUpdate();

    EXPECT_EQ(View().seen.size(), 1u);
    CAlarmInfo* p = Find("pills");
    EXPECT_FALSE(p->m_bOccurred);
    EXPECT_EQ(p->m_nKind, akRecurring);
    EXPECT_EQ(p->m_time, CTime(2026, 6, 11, 8, 0, 0));
}

TEST_F(SchedulerTest, SeriesEndingTodayIsFinishedWhenItFiresToday)
{
    SetNow(2026, 6, 10, 10, 0);
    const CDate today = LocalDateOf(CTime(2026, 6, 10, 0, 0, 0));
    for (bool bAutoDelete : {false, true}) {
        Clear();
        m_pDoc->m_bAutoDelete = bAutoDelete;
        // A missed occurrence of yesterday: it still ends the series today.
        Add(Daily(CTime(2026, 6, 9, 8, 0, 0), "walk", today));
        View().seen.clear();
        View().Engine().CheckDueAlarms();
        EXPECT_EQ(View().seen.size(), 1u) << bAutoDelete;
        if (bAutoDelete) {
            EXPECT_EQ(Find("walk"), nullptr);
            EXPECT_EQ(View().GetListModel()->rowCount(), 0);
        } else {
            ASSERT_NE(Find("walk"), nullptr);
            EXPECT_TRUE(Find("walk")->m_bOccurred);
            EXPECT_EQ(Find("walk")->m_time, CTime(2026, 6, 9, 8, 0, 0)) << "it does not move on";
        }
    }
}

TEST_F(SchedulerTest, EqualMomentsFireInDocumentOrder)
{
    const CTime when(2026, 3, 11, 9, 0, 0);
    Add(MakeRecord(akAlarm, when, "A"));
    Add(MakeRecord(akCountdown, when, "B"));
    Add(MakeRecord(akAlarm, when, "C"));
    Strings order;
    for (const CAlarmInfo& a : m_pDoc->GetAlarmList())
        order.push_back(a.m_strDescription);
    View().Engine().CheckDueAlarms();
    EXPECT_EQ(SeenDescriptions(), order);
}

TEST_F(SchedulerTest, TimersNeverFire)
{
    CAlarmInfo running = MakeRecord(akTimer, CTime(2026, 3, 1, 8, 0, 0), "running");
    CAlarmInfo stopped = MakeRecord(akTimer, CTime(2026, 3, 1, 8, 0, 0), "stopped", true);
    Add(running);
    Add(stopped);
    View().OnInitialUpdate();
    m_clock.Advance(3600);
    View().OnTimer(TIMER_ALARM_CHECK);
    EXPECT_TRUE(View().seen.empty());
    EXPECT_FALSE(m_wakeUp.armed) << "nothing to wait for";
}

TEST_F(SchedulerTest, SnoozeSetsNowToTheMinutePlusTheAmountAndKeepsTheKind)
{
    struct Case {
        AlarmKind nKind;
        int nUnits;
        unsigned int nAmount;
        CTime expected;
    };
    const Case cases[] = {
        {akAlarm, tuMinutes, 5, CTime(2026, 3, 11, 10, 22, 0)},
        {akCountdown, tuHours, 2, CTime(2026, 3, 11, 12, 17, 0)},
        {akAlarm, tuDays, 1, CTime(2026, 3, 12, 10, 17, 0)},
    };
    for (const Case& c : cases) {
        Clear();
        SetNow(2026, 3, 11, 10, 15, 0);
        Add(MakeRecord(c.nKind, CTime(2026, 3, 11, 10, 15, 30), "snooze me"));
        SetNow(2026, 3, 11, 10, 17, 42);
        View().answers.push_back(Snooze(c.nAmount, c.nUnits, "edited"));
        View().seen.clear();
        View().Engine().CheckDueAlarms();
        ASSERT_EQ(View().seen.size(), 1u);
        CAlarmInfo* p = Find("edited");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_time, c.expected);
        EXPECT_EQ(p->m_nKind, c.nKind);
        EXPECT_FALSE(p->m_bOccurred);
        EXPECT_EQ(p->m_strBaseDescription, "snooze me") << "the base is not touched";
    }
}

TEST_F(SchedulerTest, SnoozedRecurringAlarmBecomesAReminderAndItsDismissalStepsFromTheOccurrence)
{
    SetNow(2026, 6, 10, 8, 0, 20);
    Add(Daily(CTime(2026, 6, 10, 8, 0, 0), "standup", CAlarmInfo::GetNeverDate()));
    View().answers.push_back(Snooze(10, tuMinutes, "standup, room 4"));
    View().Engine().CheckDueAlarms();
    CAlarmInfo* p = Find("standup");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_nKind, akRemindAgain);
    EXPECT_EQ(p->m_time, CTime(2026, 6, 10, 8, 10, 0));
    EXPECT_EQ(p->m_baseTime, CTime(2026, 6, 10, 8, 0, 0));
    EXPECT_EQ(p->m_strDescription, "standup, room 4");

    SetNow(2026, 6, 10, 8, 10, 1);
    View().OnTimer(TIMER_ALARM_CHECK);
    ASSERT_EQ(View().seen.size(), 2u);
    EXPECT_EQ(View().seen[1].strDescription, "standup, room 4");
    EXPECT_EQ(p->m_nKind, akRecurring);
    EXPECT_EQ(p->m_time, CTime(2026, 6, 11, 8, 0, 0));
    EXPECT_EQ(p->m_strDescription, "standup");
    EXPECT_FALSE(p->m_bOccurred);
}

TEST_F(SchedulerTest, ClosingWithoutOkDismisses)
{
    Add(MakeRecord(akCountdown, CTime(2026, 3, 11, 9, 59, 30), "tea"));
    View().answers.push_back(CloseWithoutOk());
    View().Engine().CheckDueAlarms();
    EXPECT_TRUE(Find("tea")->m_bOccurred);
    EXPECT_EQ(Find("tea")->m_time, CTime(2026, 3, 11, 9, 59, 30));
}

TEST_F(SchedulerTest, AlertLeftUnansweredWhenTheProgramQuitsKeepsTheAlarmPending)
{
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 9, 0, 0), "first"));
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 9, 30, 0), "second"));
    View().answers.push_back(Interrupted());
    View().Engine().CheckDueAlarms();
    EXPECT_EQ(SeenDescriptions(), Strings{"first"}) << "no further alert on the way out";
    EXPECT_FALSE(Find("first")->m_bOccurred);
    EXPECT_EQ(Find("first")->m_time, CTime(2026, 3, 11, 9, 0, 0));
    EXPECT_FALSE(View().Engine().IsBusy());
    EXPECT_FALSE(m_sound.bPlaying);
    EXPECT_FALSE(m_wakeUp.armed);
}

TEST_F(SchedulerTest, WhileBusyNoAlertOpensButTheAlarmRingsAndItsAlertFollowsTheDialog)
{
    View().OnInitialUpdate();
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 10, 1, 0), "meeting"));
    View().Engine().BeginDialog(); // the Options sheet or a Delete question is open
    SetNow(2026, 3, 11, 10, 1, 1);
    View().OnTimer(TIMER_ALARM_CHECK);
    View().OnTimer(TIMER_DISPLAY_REFRESH);
    EXPECT_TRUE(View().seen.empty());
    EXPECT_EQ(View().Engine().GetLastCheck(), CTime(2026, 3, 11, 10, 1, 1)) << "checks go on while busy";
    EXPECT_EQ(View().GetTimerInterval(TIMER_ALERT_FLASH), 700) << "the tray flashes";
    EXPECT_TRUE(m_notifications.bOpen);
    EXPECT_FALSE(m_wakeUp.armed) << "what rings is not waited for again";

    View().Engine().EndDialog(false);
    EXPECT_EQ(SeenDescriptions(), Strings{"meeting"});
    EXPECT_EQ(View().GetTimerInterval(TIMER_ALERT_FLASH), -1);
    EXPECT_FALSE(m_notifications.bOpen);
}

TEST_F(SchedulerTest, ChecksDuringTheAlertStartNoSecondAlert)
{
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 9, 0, 0), "one"));
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 9, 30, 0), "two"));
    int nNested = 0;
    View().duringDialog = [&] {
        if (nNested++ == 0) {
            View().OnTimer(TIMER_ALARM_CHECK);
            EXPECT_EQ(View().seen.size(), 1u);
        }
    };
    View().Engine().CheckDueAlarms();
    EXPECT_EQ(SeenDescriptions(), (Strings{"one", "two"})) << "the second follows the first";
}

TEST_F(SchedulerTest, AutoMinimizeAfterAScheduledAlertButNotAfterATest)
{
    m_pDoc->m_bAutoMinimize = true;
    CAlarmInfo* p = Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 11, 0, 0), "future"));
    View().show();
    View().answers.push_back(Snooze(10, tuMinutes, "changed in the test"));
    View().Engine().Test(Id(p));
    ASSERT_EQ(View().seen.size(), 1u);
    EXPECT_EQ(View().seen[0].strCaption, "TEST - Changes have no effect");
    EXPECT_FALSE(View().isMinimized());
    EXPECT_EQ(p->m_strDescription, "future");
    EXPECT_EQ(p->m_time, CTime(2026, 3, 11, 11, 0, 0));
    EXPECT_FALSE(p->m_bOccurred);

    SetNow(2026, 3, 11, 11, 0, 0);
    View().Engine().CheckDueAlarms();
    EXPECT_EQ(View().seen.size(), 2u);
    EXPECT_TRUE(View().isMinimized());
}

TEST_F(SchedulerTest, TheCheckWaitsForTheNextMinuteThenRunsOnceAMinute)
{
    // One wake-up at the minute's start, not one a second until then.
    SetNow(2026, 3, 11, 10, 0, 57);
    View().OnInitialUpdate();
    EXPECT_EQ(View().GetTimerInterval(TIMER_ALARM_CHECK), 3100);
    EXPECT_EQ(View().GetTimerInterval(TIMER_DISPLAY_REFRESH), -1) << "nothing to refresh";
    EXPECT_EQ(View().GetTimerInterval(TIMER_ALERT_FLASH), -1);
    EXPECT_FALSE(View().Engine().IsMinuteAligned());
    m_clock.Advance(3); // 10:01:00
    View().OnTimer(TIMER_ALARM_CHECK);
    EXPECT_TRUE(View().Engine().IsMinuteAligned());
    EXPECT_EQ(View().GetTimerInterval(TIMER_ALARM_CHECK), 60000);

    // Another data file opened later: the check waits for the next minute
    // again, and a countdown fires on its second through the wake-up.
    SetNow(2026, 3, 11, 10, 2, 30);
    View().OnInitialUpdate();
    EXPECT_EQ(View().GetTimerInterval(TIMER_ALARM_CHECK), 30100);
    Add(MakeRecord(akCountdown, CTime(2026, 3, 11, 10, 3, 7), "egg"));
    SetNow(2026, 3, 11, 10, 3, 7);
    EXPECT_TRUE(m_wakeUp.Fire());
    EXPECT_EQ(SeenDescriptions(), Strings{"egg"});
}

TEST_F(SchedulerTest, RefusedTimersAreReportedAndStartUpGoesOn)
{
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 9, 0, 0), "missed"));
    View().refusedTimers = {TIMER_ALARM_CHECK, TIMER_DISPLAY_REFRESH};
    View().OnInitialUpdate();
    ASSERT_EQ(m_messages.shown.size(), 2u);
    for (const ShownMessage& m : m_messages.shown) {
        EXPECT_EQ(m.text, "Unable to initialize timers - no alarms will sound!");
        EXPECT_EQ(m.caption, "Fatal Error");
        EXPECT_EQ(m.icon, MbIcon::Stop);
        EXPECT_EQ(m.buttons, MbButtons::Ok);
    }
    EXPECT_EQ(SeenDescriptions(), Strings{"missed"}) << "the first check still runs";
}

TEST_F(SchedulerTest, OnInitialUpdateAppliesTheStoredViewRange)
{
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 12, 0, 0), "today"));
    Add(MakeRecord(akAlarm, CTime(2026, 4, 20, 12, 0, 0), "april"));
    m_pDoc->m_nViewRange = 32797; // Today
    View().OnInitialUpdate();
    EXPECT_EQ(View().GetListModel()->rowCount(), 1);
    m_pDoc->m_nViewRange = 12345; // anything else is All
    View().OnInitialUpdate();
    EXPECT_EQ(View().GetListModel()->rowCount(), 2);
    EXPECT_EQ(m_pDoc->m_nViewRange, 32801);
}

TEST_F(SchedulerTest, RefreshMovesRunningTimersAndRepaintsTheirTimeColumn)
{
    CAlarmInfo* pRunning = Add(MakeRecord(akTimer, CTime(2026, 3, 11, 9, 0, 0), "running"));
    CAlarmInfo* pStopped = Add(MakeRecord(akTimer, CTime(2026, 3, 11, 9, 0, 0), "stopped", true));
    CAlarmInfo* pCountdown = Add(MakeRecord(akCountdown, CTime(2026, 3, 11, 10, 30, 0), "countdown"));
    View().resize(500, 300);
    View().show();
    View().RefillList(kNoRecord);
    PaintRecorder painted(View().viewport());

    m_clock.Advance(65);
    View().OnTimer(TIMER_DISPLAY_REFRESH);
    EXPECT_EQ(pRunning->m_baseTime, CTime(2026, 3, 11, 10, 1, 5));
    EXPECT_EQ(pStopped->m_baseTime, CTime(2026, 3, 11, 9, 0, 0));
    QApplication::processEvents();
    for (const CAlarmInfo* p : {pRunning, pCountdown}) {
        const QModelIndex time = View().model()->index(View().GetListModel()->RowOf(Id(p)), lcTime);
        EXPECT_TRUE(painted.region.contains(View().visualRect(time))) << p->m_strDescription;
        EXPECT_FALSE(painted.region.intersects(View().visualRect(time.siblingAtColumn(lcDescription))));
    }
    EXPECT_EQ(View().model()->index(View().GetListModel()->RowOf(Id(pCountdown)), lcTime).data().toString().toStdString(),
              AlarmCellText(*pCountdown, lcTime, CTime::GetCurrentTime(), m_pDoc->GetDisplayFormats()));

    // Nothing on screen runs: nothing is repainted.
    pRunning->m_bOccurred = pCountdown->m_bOccurred = true;
    painted.region = {};
    View().OnTimer(TIMER_DISPLAY_REFRESH);
    QApplication::processEvents();
    EXPECT_TRUE(painted.region.isEmpty());
}

TEST_F(SchedulerTest, CountdownWithSecondsFiresAtItsMomentNotAtTheNextMinuteCheck)
{
    SetNow(2026, 3, 11, 10, 0, 5);
    View().OnInitialUpdate();
    Add(MakeRecord(akCountdown, CTime(2026, 3, 11, 10, 0, 37), "egg"));
    EXPECT_EQ(View().Engine().GetWakeUpMoment(), CTime(2026, 3, 11, 10, 0, 37).GetTime()) << "armed when it is added";
    ASSERT_EQ(m_wakeUp.armed, CTime(2026, 3, 11, 10, 0, 37).GetTime());
    EXPECT_TRUE(View().seen.empty());

    // Without any check timer, the wake-up fires it at its moment, also when
    // that moment passed while the machine was suspended.
    SetNow(2026, 3, 11, 10, 4, 12);
    ASSERT_TRUE(m_wakeUp.Fire());
    EXPECT_EQ(SeenDescriptions(), Strings{"egg"});
    EXPECT_TRUE(Find("egg")->m_bOccurred);
    EXPECT_FALSE(m_wakeUp.armed);
}

TEST_F(SchedulerTest, WakeUpIsArmedAgainOnlyWhenTheNextDueRecordChanges)
{
    CAlarmInfo* pLater = Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 12, 0, 0), "noon"));
    View().OnInitialUpdate();
    EXPECT_EQ(m_wakeUp.armed, CTime(2026, 3, 11, 12, 0, 0).GetTime());
    const int nArms = m_wakeUp.nArms;

    // Checks, refreshes and a record that comes later change nothing.
    for (int i = 0; i < 5; ++i) {
        m_clock.Advance(60);
        View().OnTimer(TIMER_ALARM_CHECK);
        View().OnTimer(TIMER_DISPLAY_REFRESH);
    }
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 13, 0, 0), "one"));
    EXPECT_EQ(m_wakeUp.nArms, nArms);

    // An earlier one is waited for, and after its removal the one before.
    CAlarmInfo* pEarlier = Add(MakeRecord(akCountdown, CTime(2026, 3, 11, 10, 30, 15), "tea"));
    EXPECT_EQ(m_wakeUp.armed, CTime(2026, 3, 11, 10, 30, 15).GetTime());
    m_pDoc->RemoveAlarm(Id(pEarlier));
    EXPECT_EQ(m_wakeUp.armed, CTime(2026, 3, 11, 12, 0, 0).GetTime());

    // A record changed and saved, as every command does.
    pLater->m_time = CTime(2026, 3, 11, 11, 0, 0);
    m_pDoc->SaveNow();
    EXPECT_EQ(m_wakeUp.armed, CTime(2026, 3, 11, 11, 0, 0).GetTime());

    // An alert's outcome: the one after it is waited for.
    SetNow(2026, 3, 11, 11, 0, 0);
    ASSERT_TRUE(m_wakeUp.Fire());
    EXPECT_EQ(SeenDescriptions(), Strings{"noon"});
    EXPECT_EQ(m_wakeUp.armed, CTime(2026, 3, 11, 13, 0, 0).GetTime());

    // Another file opened: its records are waited for.
    const std::string strOther = m_dir.filePath(QStringLiteral("other.ovd")).toStdString();
    {
        COrvaneDoc other;
        other.m_alarmList.push_back(MakeRecord(akAlarm, CTime(2026, 3, 12, 9, 0, 0), "tomorrow"));
        std::ofstream(strOther, std::ios::binary) << other.SaveToBytes();
    }
    ASSERT_TRUE(m_pDoc->OnOpenDocument(strOther));
    EXPECT_EQ(m_wakeUp.armed, CTime(2026, 3, 12, 9, 0, 0).GetTime());
    View().OnInitialUpdate();
    EXPECT_EQ(m_wakeUp.armed, CTime(2026, 3, 12, 9, 0, 0).GetTime());
}

TEST_F(SchedulerTest, ClockSetWhileWaitingRunsTheDueCheckAtOnce)
{
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 12, 0, 0), "noon"));
    View().OnInitialUpdate();
    m_wakeUp.ClockSet(); // nothing due by the clock yet
    EXPECT_TRUE(View().seen.empty());
    EXPECT_EQ(m_wakeUp.armed, CTime(2026, 3, 11, 12, 0, 0).GetTime());
    SetNow(2026, 3, 11, 12, 30, 0); // the clock is put forward
    m_wakeUp.ClockSet();
    EXPECT_EQ(SeenDescriptions(), Strings{"noon"});
}

TEST_F(SchedulerTest, RefreshRunsExactlyWhileATimerRunsOrACountdownIsPendingInTheShownList)
{
    auto refreshing = [this] { return View().GetTimerInterval(TIMER_DISPLAY_REFRESH) == 1000; };
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 12, 0, 0), "alarm"));
    Add(MakeRecord(akTimer, CTime(2026, 3, 11, 9, 0, 0), "stopped timer", true));
    View().resize(500, 300);
    View().show();
    View().OnInitialUpdate();
    EXPECT_FALSE(refreshing()) << "nothing to refresh";

    CAlarmInfo* pTimer = Add(MakeRecord(akTimer, CTime(2026, 3, 11, 9, 30, 0), "timer"));
    EXPECT_TRUE(refreshing());
    pTimer->m_bOccurred = true; // Stop Timer
    m_pDoc->SaveNow();
    EXPECT_FALSE(refreshing());

    CAlarmInfo* pCountdown = Add(MakeRecord(akCountdown, CTime(2026, 3, 11, 10, 5, 0), "countdown"));
    EXPECT_TRUE(refreshing());
    SetNow(2026, 3, 11, 10, 5, 0);
    View().Engine().CheckDueAlarms(); // dismissed: it has occurred
    EXPECT_TRUE(pCountdown->m_bOccurred);
    EXPECT_FALSE(refreshing());

    // While the list is hidden a running timer is not refreshed, but it is
    // brought up to now before a save and before the list shows again.
    pTimer->m_bOccurred = false; // Start Timer
    m_pDoc->SaveNow();
    EXPECT_TRUE(refreshing());
    View().hide();
    EXPECT_FALSE(refreshing());
    m_clock.Advance(600);
    m_pDoc->SaveNow();
    EXPECT_EQ(pTimer->m_baseTime, CTime::GetCurrentTime());
    m_clock.Advance(30);
    View().show();
    EXPECT_EQ(pTimer->m_baseTime, CTime::GetCurrentTime());
    EXPECT_TRUE(refreshing());
}

