// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm engine without a window: a screen that answers alerts as the
// test says, a fixed clock and a wake-up the test fires.
#include "model/AlarmEngine.h"
#include "model/AlarmScreen.h"

#include "DocTestSupport.h"

#include <cstdio>
#include <deque>
#include <map>
#include <optional>

namespace {

class ScriptedScreen : public IAlarmScreen {
public:
    std::optional<AlertResult> PresentAlert(const CAlarmInfo& alarm, const CString& strCaption, bool bMaySnooze) override
    {
        // Recording comes before the callback, for two reasons: duringAlert may remove the very
        // record that alarm refers to, and callbacks look at presented.size() to tell which alert
        // they are in, so it is already 1 during the first.
        presented.push_back(std::string(alarm.m_strDescription));
        maySnooze.push_back(bMaySnooze);
        captions.push_back(strCaption);
        if (duringAlert)
            duringAlert();
        // An empty queue and a queued std::nullopt mean different things. The empty queue gives a
        // default AlertResult, which dismisses the alarm; std::nullopt stands for an alert that
        // ended with no answer and leaves the record pending.
        if (answers.empty())
            return AlertResult{}; // dismissed
        // Copied rather than bound by reference, because pop_front destroys the element.
        const std::optional<AlertResult> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<MissedAnswer> PresentMissed(const std::vector<const CAlarmInfo*>& alarms) override
    {
        std::vector<std::string> list;
        for (const CAlarmInfo* p : alarms)
            list.push_back(std::string(p->m_strDescription));
        lists.push_back(list);
        // With nothing queued the list is answered by a default MissedAnswer, which sends the
        // records on to their single alerts, so a test that doesn't script the list still gets
        // through it.
        if (missedAnswers.empty())
            return MissedAnswer{}; // show each
        const std::optional<MissedAnswer> answer = missedAnswers.front();
        missedAnswers.pop_front();
        return answer;
    }
    void StartRinging(const CAlarmInfo& alarm) override { ringing.push_back(std::string(alarm.m_strDescription)); }
    void StopRinging() override { ++nStopRinging; }
    void NextAlarmChanged(const CAlarmInfo* pNext) override
    {
        // A null pointer means that no alarm is coming up; the text "(none)" records that the
        // engine said so, while an empty string means it has not called yet.
        next = pNext ? std::string(pNext->m_strDescription) : std::string("(none)");
    }
    void RowsChanged() override { ++nRowsChanged; }
    void MinimizeWindow() override { ++nMinimized; }
    void RefreshNeeded(bool bNeeded) override { bRefresh = bNeeded; }
    bool SetTimer(int nIDEvent, int nElapse) override
    {
        // Keeps just the latest interval for a timer id. A test that reads an id which is not set
        // gets 0 from operator[], which also adds the entry.
        timers[nIDEvent] = nElapse;
        return true;
    }
    void KillTimer(int nIDEvent) override { timers.erase(nIDEvent); }

    std::deque<std::optional<AlertResult>> answers;
    std::deque<std::optional<MissedAnswer>> missedAnswers;
    std::vector<std::vector<std::string>> lists;
    // Runs inside PresentAlert, at the point where a real alert would be waiting for the user.
    // Unlike the answers it is not used up: it runs again for later alerts until it is replaced,
    // so tests that want it once check the size of presented.
    std::function<void()> duringAlert;
    std::vector<std::string> presented, captions, ringing;
    // The engine's bMaySnooze for each alert, in the same order as presented; alerts raised by
    // CAlarmEngine::Test are in it too.
    std::vector<bool> maySnooze;
    int nStopRinging = 0;
    std::string next;
    std::map<int, int> timers;
    int nRowsChanged = 0;
    int nMinimized = 0;
    bool bRefresh = false;
};

// The leading true is what sets a snooze apart from the default AlertResult, which dismisses. The
// units are the tu... constants, so Snooze(1, tuHours, "tea") is one hour.
AlertResult Snooze(int nAmount, int nUnits, const std::string& strDescription)
{
    return AlertResult{true, nAmount, nUnits, strDescription};
}

// Builds a record that has not been snoozed: due time and base time are equal, and so are the two
// descriptions. Tests make a reminder by changing m_time and m_strDescription alone, which leaves
// the series' own values in the base fields. The daily recurrence is set for all kinds, though
// only the recurring ones are expected to move on by it.
CAlarmInfo Record(AlarmKind nKind, const CTime& time, const std::string& strDescription)
{
    CAlarmInfo alarm(CAlarmInfo::ForLoading{});
    alarm.m_nKind = nKind;
    alarm.m_time = alarm.m_baseTime = time;
    alarm.m_strDescription = alarm.m_strBaseDescription = strDescription;
    alarm.m_nRecurType = rtDaily;
    alarm.m_endDate = CAlarmInfo::GetNeverDate();
    return alarm;
}

// Gives each test an empty document with a path, so that changes reach a file, and an engine whose
// time stands still at 10:17:42 on 11 March 2026 until the test moves it. Members are built in the
// order they are declared: the zone comes before the clock, whose start is worked out from a local
// time, and the engine comes last, so it is destroyed before the document, clock, wake-up and
// screen it was given.
class AlarmEngineTest : public DocFixture {
protected:
    AlarmEngineTest() : zone("America/New_York"), clock(CTime(2026, 3, 11, 10, 17, 42).GetTime())
    {
        doc.OnNewDocument();
        doc.SetPathName(path, false);
        engine.SetScreen(&screen);
    }
    // Stored as a command stores it; the list view tells the engine of every change.
    RecordId Add(const CAlarmInfo& alarm)
    {
        const RecordId id = doc.AddAlarm(alarm);
        engine.AlarmsChanged();
        return id;
    }
    // Dereferences without a check, so the id must still be stored. Where an answer may have
    // deleted the record, look it up with FindAlarm first.
    const CAlarmInfo& At(RecordId id) { return *doc.FindAlarm(id); }

    ScopedTimeZone zone;
    FixedClock clock;
    FakeWakeUp wakeUp;
    COrvaneDoc doc;
    ScriptedScreen screen;
    CAlarmEngine engine{doc, clock, &wakeUp};
};

// What each answer does to each kind that fires.
TEST_F(AlarmEngineTest, EachKindAndAnswer)
{
    const CTime dueAt(2026, 3, 11, 8, 0, 0);
    struct Case {
        const char* pszName;
        AlarmKind nKind;
        std::optional<AlertResult> answer; // none: dismissed
        AlarmKind nKindAfter;
        bool bOccurred;
        CTime timeAfter;
        const char* pszDescriptionAfter;
        CTime baseAfter;
    };
    // Snoozes count from now, 10:17:42, not from the due time of 8:00, and the seconds are
    // dropped: 5 minutes give 10:22:00, an hour 11:17:00, two days 10:17:00 on 13 March. A snooze
    // leaves the base time at 8:00. A snoozed series turns into akRemindAgain, and dismissing that
    // turns it back into akRecurring at its next occurrence, 8:00 on 12 March.
    const Case cases[] = {
        {"alarm dismissed", akAlarm, std::nullopt, akAlarm, true, dueAt, "Pills", dueAt},
        {"alarm snoozed", akAlarm, Snooze(5, tuMinutes, "later"), akAlarm, false, CTime(2026, 3, 11, 10, 22, 0),
         "later", dueAt},
        {"countdown dismissed", akCountdown, std::nullopt, akCountdown, true, dueAt, "Pills", dueAt},
        {"countdown snoozed", akCountdown, Snooze(1, tuHours, "tea"), akCountdown, false,
         CTime(2026, 3, 11, 11, 17, 0), "tea", dueAt},
        {"series dismissed", akRecurring, std::nullopt, akRecurring, false, CTime(2026, 3, 12, 8, 0, 0), "Pills",
         CTime(2026, 3, 12, 8, 0, 0)},
        {"series snoozed", akRecurring, Snooze(10, tuMinutes, "soon"), akRemindAgain, false,
         CTime(2026, 3, 11, 10, 27, 0), "soon", dueAt},
        {"reminder dismissed", akRemindAgain, std::nullopt, akRecurring, false, CTime(2026, 3, 12, 8, 0, 0),
         "Pills", CTime(2026, 3, 12, 8, 0, 0)},
        {"reminder snoozed", akRemindAgain, Snooze(2, tuDays, "again"), akRemindAgain, false,
         CTime(2026, 3, 13, 10, 17, 0), "again", dueAt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Empties the document between cases, so that the front record of the file read back
        // further down is this case's record.
        doc.DeleteContents();
        CAlarmInfo alarm = Record(c.nKind, dueAt, "Pills");
        // The base fields keep 8:00 and "Pills" while the visible ones hold the snooze. A
        // dismissal must therefore restore the description and work out the next occurrence from
        // the base fields, not from 10:00.
        if (c.nKind == akRemindAgain) { // a snooze of this morning's occurrence
            alarm.m_time = CTime(2026, 3, 11, 10, 0, 0);
            alarm.m_strDescription = "snoozed";
        }
        const RecordId id = Add(alarm);
        // A case without an answer is queued as a default AlertResult. Queuing the std::nullopt
        // itself would mean an unanswered alert, and the record would stay pending instead of
        // being dismissed.
        screen.answers = {c.answer ? c.answer : AlertResult{}};
        engine.CheckDueAlarms();
        ASSERT_NE(doc.FindAlarm(id), nullptr);
        const CAlarmInfo& after = At(id);
        EXPECT_EQ(after.m_nKind, c.nKindAfter);
        EXPECT_EQ(after.m_bOccurred, c.bOccurred);
        EXPECT_EQ(after.m_time, c.timeAfter);
        EXPECT_EQ(after.m_strDescription, c.pszDescriptionAfter);
        EXPECT_EQ(after.m_baseTime, c.baseAfter);
        EXPECT_EQ(after.m_strBaseDescription, "Pills");
        // Saved: the file holds the answered record.
        COrvaneDoc reread;
        reread.SetKeepsLock(false); // the running document holds the lock
        ASSERT_TRUE(reread.OnOpenDocument(path));
        ExpectSameRecord(reread.m_alarmList.front(), after);
    }
}

TEST_F(AlarmEngineTest, MissedAlarmsFireAtStartEarliestFirstAndASeriesOnceGoingOnAfterNow)
{
    clock.Set(CTime(2026, 3, 11, 10, 0, 0));
    const RecordId late = Add(Record(akAlarm, CTime(2026, 3, 10, 9, 0, 0), "late"));
    const RecordId early = Add(Record(akAlarm, CTime(2026, 3, 9, 9, 0, 0), "early"));
    const RecordId series = Add(Record(akRecurring, CTime(2026, 3, 8, 8, 0, 0), "daily"));
    Add(Record(akAlarm, CTime(2026, 3, 11, 11, 0, 0), "future"));
    Add(Record(akTimer, CTime(2026, 3, 1, 8, 0, 0), "timer"));

    engine.Start();
    // The order is by due time, not by the order of adding. The daily series has missed 8:00 on
    // four days, 8 to 11 March, yet it is presented once and goes on to 12 March, the first
    // occurrence after now.
    EXPECT_EQ(screen.presented, (std::vector<std::string>{"daily", "early", "late"}));
    EXPECT_TRUE(At(late).m_bOccurred);
    EXPECT_TRUE(At(early).m_bOccurred);
    EXPECT_EQ(At(series).m_time, CTime(2026, 3, 12, 8, 0, 0));
    EXPECT_EQ(screen.nRowsChanged, 3);
    // The wake-up waits for the next one, the check for the next minute.
    EXPECT_EQ(wakeUp.armed, CTime(2026, 3, 11, 11, 0, 0).GetTime());
    // At 10:00:00 the next minute is 60000 ms away, and the first wait is 100 ms longer than that.
    // The check made at 10:01:00 then goes over to a plain 60000 ms.
    EXPECT_EQ(screen.timers[TIMER_ALARM_CHECK], 60100);
    clock.Set(CTime(2026, 3, 11, 10, 1, 0));
    engine.OnTimer(TIMER_ALARM_CHECK);
    EXPECT_EQ(screen.timers[TIMER_ALARM_CHECK], 60000);
    EXPECT_TRUE(engine.IsMinuteAligned());
}

// Seven alarms missed over a week away: one of each pending kind, a series
// missed many times, a snooze of one.
void AddWeekAway(COrvaneDoc& doc)
{
    doc.AddAlarm(Record(akAlarm, CTime(2026, 3, 4, 9, 0, 0), "Dentist"));
    doc.AddAlarm(Record(akCountdown, CTime(2026, 3, 5, 12, 30, 15), "Tea"));
    doc.AddAlarm(Record(akRecurring, CTime(2026, 3, 4, 8, 0, 0), "Pills"));
    // 6 March 2026 is a Friday, so the stored time falls on one of the chosen days. By the morning
    // of Wednesday the 11th the series has missed Friday and Monday; that day's 18:00 is still to
    // come.
    CAlarmInfo weekly = Record(akRecurring, CTime(2026, 3, 6, 18, 0, 0), "Gym");
    weekly.m_nRecurType = rtWeekly;
    weekly.m_byWeekdays = 0x2A; // Monday, Wednesday, Friday
    doc.AddAlarm(weekly);
    CAlarmInfo snoozed = Record(akRecurring, CTime(2026, 3, 7, 7, 0, 0), "Walk");
    snoozed.m_nKind = akRemindAgain;
    // The time that counts for being missed and for the order is the snoozed 7:10, while the base
    // time stays at 7:00.
    snoozed.m_time = CTime(2026, 3, 7, 7, 10, 0);
    snoozed.m_strDescription = "Walk, later";
    doc.AddAlarm(snoozed);
    doc.AddAlarm(Record(akAlarm, CTime(2026, 3, 10, 23, 0, 0), "Call home"));
    doc.AddAlarm(Record(akAlarm, CTime(2026, 3, 11, 10, 17, 0), "Standup")); // 42 s ago: on time
    doc.AddAlarm(Record(akAlarm, CTime(2026, 3, 12, 9, 0, 0), "Tomorrow"));
    doc.AddAlarm(Record(akTimer, CTime(2026, 3, 1, 9, 0, 0), "Laundry"));
}

TEST_F(AlarmEngineTest, MissedAlarmsInOneListAreDismissedAsEachAlertWouldDismissThem)
{
    AddWeekAway(doc);
    doc.m_bMissedInOneList = true;
    screen.missedAnswers = {MissedAnswer{MissedAnswer::Kind::DismissAll, {}, 0, 0}};
    engine.Start();
    ASSERT_EQ(screen.lists.size(), 1u);
    // "Pills" at 8:00 comes before "Dentist" at 9:00 on the same day, although it was added later.
    // "Tomorrow" is not due, "Laundry" is a timer, and "Standup" is too recent to count as missed.
    EXPECT_EQ(screen.lists[0], (std::vector<std::string>{"Pills", "Dentist", "Tea", "Gym", "Walk, later", "Call home"}))
        << "the missed ones, earliest first";
    EXPECT_EQ(screen.presented, std::vector<std::string>{"Standup"}) << "on time, it comes alone";

    // The same file answered one alert at a time.
    COrvaneDoc oneByOne;
    // A path of its own keeps the two documents from saving over each other's file.
    oneByOne.SetPathName(dir.File("one-by-one.ovd"), false);
    AddWeekAway(oneByOne);
    ScriptedScreen eachScreen;
    // This engine has no wake-up; its Start call alone has to bring up what is due.
    CAlarmEngine each(oneByOne, clock, nullptr);
    each.SetScreen(&eachScreen);
    each.Start();
    EXPECT_TRUE(eachScreen.lists.empty());
    EXPECT_EQ(eachScreen.presented.size(), 7u) << "a series missed many times comes once";
    // Must be an ASSERT: the loop below walks both lists but tests the end of the first alone, so
    // a shorter second list would be read past its end.
    ASSERT_EQ(doc.m_alarmList.size(), oneByOne.m_alarmList.size());
    for (auto a = doc.m_alarmList.begin(), b = oneByOne.m_alarmList.begin(); a != doc.m_alarmList.end(); ++a, ++b) {
        SCOPED_TRACE(std::string(a->m_strDescription));
        ExpectSameRecord(*a, *b);
    }
}

TEST_F(AlarmEngineTest, MissedAlarmsInOneListRemindTheSelectedOnesOrComeEachInItsAlert)
{
    AddWeekAway(doc);
    doc.m_bMissedInOneList = true;
    // Remind the first two again in an hour: the other four come again in a list.
    screen.missedAnswers = {MissedAnswer{MissedAnswer::Kind::RemindSelected, {0, 1}, 1, tuHours},
                            MissedAnswer{MissedAnswer::Kind::ShowEach, {}, 0, 0}};
    engine.Start();
    ASSERT_EQ(screen.lists.size(), 2u);
    EXPECT_EQ(screen.lists[1], (std::vector<std::string>{"Tea", "Gym", "Walk, later", "Call home"}));
    EXPECT_EQ(screen.presented, (std::vector<std::string>{"Tea", "Gym", "Walk, later", "Call home", "Standup"}))
        << "Show Each: each in its own alert";
    for (const char* psz : {"Pills", "Dentist"}) {
        const auto it = std::find_if(doc.m_alarmList.begin(), doc.m_alarmList.end(),
                                     [&](const CAlarmInfo& a) { return a.m_strDescription == psz; });
        ASSERT_NE(it, doc.m_alarmList.end());
        // One hour from 10:17:42 with the seconds dropped, for the series and the single alarm
        // alike.
        EXPECT_EQ(it->m_time, CTime(2026, 3, 11, 11, 17, 0)) << psz;
        EXPECT_FALSE(it->m_bOccurred) << psz;
    }
    // Off, the same file comes one alert at a time.
    screen.lists.clear();
    doc.m_bMissedInOneList = false;
    // By noon on 12 March several records are overdue again, the two reminders from 11:17 the day
    // before and "Tomorrow" among them. With the option on they would have made a list.
    clock.Set(CTime(2026, 3, 12, 12, 0, 0));
    engine.CheckDueAlarms();
    EXPECT_TRUE(screen.lists.empty());
}

TEST_F(AlarmEngineTest, TheWakeUpFiresTheNextRecordOnItsSecondAndTimersNever)
{
    Add(Record(akTimer, CTime(2026, 3, 11, 9, 0, 0), "timer"));
    const RecordId egg = Add(Record(akCountdown, CTime(2026, 3, 11, 10, 20, 5), "egg"));
    engine.Start();
    EXPECT_TRUE(screen.presented.empty());
    EXPECT_EQ(wakeUp.armed, CTime(2026, 3, 11, 10, 20, 5).GetTime());
    clock.Set(CTime(2026, 3, 11, 10, 20, 5));
    ASSERT_TRUE(wakeUp.Fire());
    EXPECT_EQ(screen.presented, std::vector<std::string>{"egg"});
    EXPECT_TRUE(At(egg).m_bOccurred);
    EXPECT_FALSE(wakeUp.armed) << "nothing left to wait for";
}

TEST_F(AlarmEngineTest, WhileADialogIsOpenADueAlarmRingsOnTimeAndItsAlertFollowsTheDialog)
{
    const RecordId meeting = Add(Record(akAlarm, CTime(2026, 3, 11, 10, 18, 0), "meeting"));
    Add(Record(akAlarm, CTime(2026, 3, 11, 10, 18, 30), "call"));
    engine.Start();
    // From here until EndDialog a due alarm may ring but must not bring up its alert.
    engine.BeginDialog(); // the Options sheet, say: it runs no check when it closes
    EXPECT_EQ(wakeUp.armed, CTime(2026, 3, 11, 10, 18, 0).GetTime()) << "waited for while the dialog is open";
    clock.Set(CTime(2026, 3, 11, 10, 18, 0));
    ASSERT_TRUE(wakeUp.Fire());
    EXPECT_EQ(screen.ringing, std::vector<std::string>{"meeting"}) << "on its second";
    EXPECT_TRUE(screen.presented.empty());
    EXPECT_FALSE(wakeUp.armed) << "what rings is not waited for again";
    // "call", due at 10:18:30, is overdue by now as well, but "meeting" is still ringing, so no
    // second ringing is started.
    clock.Set(CTime(2026, 3, 11, 10, 19, 0));
    engine.OnTimer(TIMER_ALARM_CHECK);
    EXPECT_EQ(screen.ringing.size(), 1u) << "it rings once, the next one with it";
    EXPECT_EQ(engine.GetLastCheck(), CTime(2026, 3, 11, 10, 19, 0)) << "checks go on";

    // Closing the dialog brings up both alerts in order of their due times, including "call",
    // which never started a ringing of its own.
    engine.EndDialog(false);
    EXPECT_EQ(screen.presented, (std::vector<std::string>{"meeting", "call"}));
    EXPECT_TRUE(At(meeting).m_bOccurred);
    EXPECT_EQ(engine.GetRinging(), kNoRecord);
    EXPECT_EQ(screen.nStopRinging, 0) << "the ringing went on into the alert";

    // A ringing record that the dialog moved away goes quiet when it closes.
    const RecordId later = Add(Record(akAlarm, CTime(2026, 3, 11, 10, 20, 0), "later"));
    engine.BeginDialog();
    clock.Set(CTime(2026, 3, 11, 10, 20, 0));
    ASSERT_TRUE(wakeUp.Fire());
    EXPECT_EQ(engine.GetRinging(), later);
    // The record is edited in a copy and handed back through the engine, as At gives const access.
    // Now that it is due at 11:00 it is no longer due at 10:20, so closing the dialog has to stop
    // the ringing, present nothing and arm the wake-up for the new time.
    CAlarmInfo moved = At(later);
    moved.m_time = CTime(2026, 3, 11, 11, 0, 0);
    engine.Modify(later, moved);
    engine.EndDialog(true);
    EXPECT_EQ(screen.nStopRinging, 1);
    EXPECT_EQ(screen.presented.size(), 2u);
    EXPECT_EQ(wakeUp.armed, CTime(2026, 3, 11, 11, 0, 0).GetTime());
}

TEST_F(AlarmEngineTest, AnAnswerGoesOnlyToARecordStillStoredAndAnUnansweredAlertStopsTheChecks)
{
    const RecordId gone = Add(Record(akAlarm, CTime(2026, 3, 11, 9, 0, 0), "gone"));
    Add(Record(akAlarm, CTime(2026, 3, 11, 9, 30, 0), "pending"));
    screen.duringAlert = [&] {
        if (screen.presented.size() == 1)
            doc.RemoveAlarm(gone); // another file opened meanwhile, say
    };
    // The first answer comes back for a record that has been removed during its alert, so it must
    // be dropped and must not bring the record back. The second is no answer at all, which leaves
    // the record's m_bOccurred false.
    screen.answers = {Snooze(5, tuMinutes, "x"), std::nullopt};
    engine.CheckDueAlarms();
    EXPECT_EQ(doc.FindAlarm(gone), nullptr);
    // The second alert ended without an answer: it stays pending, nothing waits.
    EXPECT_EQ(screen.presented, (std::vector<std::string>{"gone", "pending"}));
    // With "gone" removed, the front record is "pending".
    EXPECT_FALSE(doc.m_alarmList.front().m_bOccurred);
    EXPECT_FALSE(wakeUp.armed);
}

// Another program's version of the data file, renamed over it while an alert
// is open: what it added is kept by the answer's save; a record it changed
// that the answer also changes is kept in both versions.
TEST_F(AlarmEngineTest, AnotherProgramsChangesWhileAnAlertIsOpenSurviveTheAnswer)
{
    const CAlarmInfo pills = Record(akAlarm, CTime(2026, 3, 11, 8, 0, 0), "Pills");
    const CAlarmInfo later = Record(akAlarm, CTime(2026, 3, 11, 12, 0, 0), "Later");
    Add(pills);
    Add(later);
    // Puts the records straight into the other document's list, since AddAlarm would save, and
    // builds the bytes without touching the path. When bSeenAtOnce is false, the running document
    // first meets the new file while saving the answer.
    const auto writeOver = [this](const std::vector<CAlarmInfo>& alarms, bool bSeenAtOnce) {
        COrvaneDoc other;
        other.SetKeepsLock(false);
        for (const CAlarmInfo& alarm : alarms)
            other.m_alarmList.push_back(alarm);
        WriteFileBytes(path + ".new", other.SaveToBytes());
        ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
        if (bSeenAtOnce)
            doc.ReadAgainIfChanged(); // as the folder's watcher does
    };
    // Reads the file with a separate document that takes no lock, so the result shows what was
    // saved and not what the running document holds in memory. It uses EXPECT_TRUE because
    // ASSERT_TRUE can't be used in a function that returns a value.
    const auto onDisk = [this] {
        COrvaneDoc reread;
        reread.SetKeepsLock(false);
        EXPECT_TRUE(reread.OnOpenDocument(path));
        std::vector<std::string> v;
        for (const CAlarmInfo& alarm : reread.m_alarmList)
            v.push_back(std::string(alarm.m_strDescription) + (alarm.m_bOccurred ? " (done)" : ""));
        return v;
    };

    // Seen at once or only by the answer: the added record stays.
    for (const bool bSeenAtOnce : {false, true}) {
        SCOPED_TRACE(bSeenAtOnce ? "seen at once" : "seen by the answer");
        CAlarmInfo pending = pills;
        pending.m_time = pending.m_baseTime = CTime(2026, 3, 11, 9, 0, 0);
        doc.DeleteContents();
        Add(pending);
        Add(later);
        // The other version holds the alert's own record unchanged, so the dismissal applies to it
        // without a conflict and "New" is the one difference to take over.
        screen.duringAlert = [&] { writeOver({pending, later, Record(akAlarm, CTime(2026, 3, 11, 13, 0, 0), "New")},
                                             bSeenAtOnce); };
        screen.answers = {AlertResult{}};
        engine.CheckDueAlarms();
        EXPECT_EQ(onDisk(), (std::vector<std::string>{"Pills (done)", "Later", "New"}));
    }
    EXPECT_TRUE(messages.shown.empty());

    // The alert's own record changed by the other program: both stay, the
    // other program's version comes due in its turn, and the user is told.
    doc.DeleteContents();
    const CAlarmInfo tea = Record(akAlarm, CTime(2026, 3, 11, 9, 0, 0), "Tea");
    CAlarmInfo edited = tea;
    edited.m_strDescription = "Tea (edited)";
    Add(tea);
    screen.presented.clear();
    screen.duringAlert = [&] {
        // Only the first alert writes. Writing again during the second would replace the file once
        // more and drop the "Tea later" that the first answer saved.
        if (screen.presented.size() == 1)
            writeOver({edited}, true);
    };
    // The snooze goes to the version that was on the screen. "Tea (edited)" is still due at 9:00,
    // so the same check presents it next, and it takes the dismissal.
    screen.answers = {Snooze(5, tuMinutes, "Tea later"), AlertResult{}};
    engine.CheckDueAlarms();
    EXPECT_EQ(screen.presented, (std::vector<std::string>{"Tea", "Tea (edited)"}));
    EXPECT_EQ(onDisk(), (std::vector<std::string>{"Tea later", "Tea (edited) (done)"}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("Both versions"), std::string::npos);
}

TEST_F(AlarmEngineTest, AutoDeleteAndAutoMinimizeFollowAnAnswerButNotATest)
{
    doc.m_bAutoDelete = true;
    doc.m_bAutoMinimize = true;
    const RecordId future = Add(Record(akAlarm, CTime(2026, 3, 11, 12, 0, 0), "future"));
    screen.answers = {Snooze(10, tuMinutes, "changed in the test")};
    // Uses up the queued snooze and must leave the record as it was. The queue is empty
    // afterwards, so the real alert at 12:00 is answered by the default dismissal.
    engine.Test(future);
    EXPECT_EQ(screen.captions, std::vector<std::string>{kTestCaption});
    EXPECT_EQ(At(future).m_strDescription, "future");
    EXPECT_EQ(At(future).m_time, CTime(2026, 3, 11, 12, 0, 0));
    EXPECT_EQ(screen.nMinimized, 0);

    clock.Set(CTime(2026, 3, 11, 12, 0, 0));
    engine.CheckDueAlarms();
    EXPECT_EQ(doc.FindAlarm(future), nullptr) << "dismissed and deleted";
    EXPECT_EQ(screen.nMinimized, 1);
    EXPECT_TRUE(doc.m_alarmList.empty());
}

TEST_F(AlarmEngineTest, AnAlarmNobodyAnswersSnoozesItselfThreeTimesInARowThenWaits)
{
    doc.m_bRemindUnanswered = true;
    const RecordId id = Add(Record(akAlarm, CTime(2026, 3, 11, 10, 0, 0), "Pills"));
    AlertResult unattended = Snooze(5, tuMinutes, "Pills");
    unattended.bUnattended = true;
    screen.answers = {unattended, unattended, unattended};
    // The check at 10:17:42 snoozes to 10:22:00, the next two to 10:27:00 and 10:32:00; each round
    // moves the clock to the new due time. The fourth alert finds the queue empty and is
    // dismissed. Reading the record after that works because AutoDelete is off.
    for (int i = 0; i < 4; ++i) {
        engine.CheckDueAlarms();
        clock.Set(At(id).m_time);
    }
    EXPECT_EQ(screen.maySnooze, (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(At(id).m_bOccurred) << "the fourth alert was answered (dismissed) at last";

    // Answered by someone, the count starts again; a test alert never snoozes itself.
    const RecordId next = Add(Record(akAlarm, CTime(std::int32_t(clock.Now())), "Next"));
    screen.answers = {unattended, Snooze(5, tuMinutes, "Next"), unattended};
    engine.CheckDueAlarms();
    clock.Set(At(next).m_time);
    engine.CheckDueAlarms();
    clock.Set(At(next).m_time);
    engine.CheckDueAlarms();
    engine.Test(next);
    // Skips the four entries that belong to "Pills". The next three come from the checks and the
    // last from the test alert.
    EXPECT_EQ(std::vector<bool>(screen.maySnooze.begin() + 4, screen.maySnooze.end()),
              (std::vector<bool>{true, true, true, false}));
    doc.m_bRemindUnanswered = false;
    engine.Test(next);
    EXPECT_FALSE(screen.maySnooze.back());
}

TEST_F(AlarmEngineTest, TimersStopAndRunOnWithTheTimeTheyHad)
{
    CAlarmInfo timer = Record(akTimer, CTime(2026, 3, 11, 10, 0, 0), "laundry");
    // A timer's counted time is m_baseTime minus m_time, here 10:05 minus 10:00.
    timer.m_baseTime = CTime(2026, 3, 11, 10, 5, 0); // five minutes counted
    const RecordId id = Add(timer);
    engine.StopTimer(id);
    EXPECT_TRUE(At(id).m_bOccurred);
    // For a stopped timer the end date holds the day it was stopped.
    EXPECT_EQ(At(id).m_endDate, CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(3, 11, 2026))));
    clock.Set(CTime(2026, 3, 11, 11, 0, 0));
    engine.StartTimer(id);
    EXPECT_FALSE(At(id).m_bOccurred);
    EXPECT_EQ(At(id).m_baseTime, CTime(2026, 3, 11, 11, 0, 0));
    // Starting sets the base time to now and puts m_time back by the time already counted: 11:00
    // minus 5 minutes is 10:55. Neither the hour's pause nor the minutes between 10:05 and the
    // stop at 10:17:42 are added.
    EXPECT_EQ(At(id).m_time, CTime(2026, 3, 11, 10, 55, 0));
    EXPECT_TRUE(doc.HasTickingAlarms());
}

TEST_F(AlarmEngineTest, DeletingAReminderEndsOnlyTheSnooze)
{
    CAlarmInfo reminder = Record(akRemindAgain, CTime(2026, 3, 11, 8, 0, 0), "Pills");
    reminder.m_time = CTime(2026, 3, 11, 10, 30, 0);
    reminder.m_strDescription = "snoozed";
    const RecordId id = Add(reminder);
    // Returns true when the series lives on. It goes back to its base values and to the next
    // occurrence after now, 8:00 on 12 March.
    EXPECT_TRUE(engine.DeleteReminder(id));
    EXPECT_EQ(At(id).m_nKind, akRecurring);
    EXPECT_EQ(At(id).m_time, CTime(2026, 3, 12, 8, 0, 0));
    EXPECT_EQ(At(id).m_strDescription, "Pills");

    // With AutoDelete on, a series that ends with it goes.
    doc.m_bAutoDelete = true;
    CAlarmInfo last = reminder;
    // The series ends on 11 March, so the occurrence on the 12th lies beyond its end and nothing
    // is left to go back to. DeleteReminder then returns false, as it does for an id that is not
    // stored.
    last.m_endDate = CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(3, 11, 2026)));
    const RecordId lastId = Add(last);
    EXPECT_FALSE(engine.DeleteReminder(lastId));
    EXPECT_EQ(doc.FindAlarm(lastId), nullptr);
    // Operations on an id no longer stored do nothing.
    engine.Dismiss(lastId);
    engine.StopTimer(lastId);
    EXPECT_FALSE(engine.DeleteReminder(lastId));
    EXPECT_EQ(doc.m_alarmList.size(), 1u);
}

TEST_F(AlarmEngineTest, IdsAreNotHandedOutAgain)
{
    const RecordId first = Add(Record(akAlarm, CTime(2026, 3, 12, 9, 0, 0), "first"));
    doc.RemoveAlarm(first);
    const RecordId second = Add(Record(akAlarm, CTime(2026, 3, 12, 9, 0, 0), "second"));
    EXPECT_NE(first, second) << "the place is reused, the id is not";
    EXPECT_EQ(doc.FindAlarm(first), nullptr);
    // Emptying the document must not start the ids afresh, or the old id in second would find
    // "third".
    doc.DeleteContents();
    const RecordId third = Add(Record(akAlarm, CTime(2026, 3, 12, 9, 0, 0), "third"));
    EXPECT_EQ(doc.FindAlarm(second), nullptr);
    EXPECT_EQ(doc.IdOf(At(third)), third);
    EXPECT_EQ(doc.FindAlarm(kNoRecord), nullptr);
}

} // namespace
