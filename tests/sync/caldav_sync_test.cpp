// SPDX-License-Identifier: GPL-3.0-or-later
// Documents kept in step with a real calendar (Radicale), with python3-caldav
// as another calendar program, and two documents as two Orvanes.
#include "RadicaleServer.h"
#include "ical/IcalExport.h"
#include "ical/IcalTestSupport.h"
#include "model/OrvaneDoc.h"
#include "model/SyncState.h"
#include "support/Fakes.h"
#include "sync/CalDavSync.h"
#include "sync/ResourceCodec.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>

namespace {

CAlarmInfo Alarm(int nDays, const std::string& strText, AlarmKind nKind = akAlarm)
{
    CAlarmInfo alarm(CAlarmInfo::ForLoading{});
    alarm.m_nKind = nKind;
    const std::int32_t t = std::int32_t((std::time(nullptr) / 60 + nDays * 24 * 60) * 60);
    alarm.m_time = alarm.m_baseTime = CTime(t);
    alarm.m_strDescription = alarm.m_strBaseDescription = strText;
    alarm.m_endDate = CAlarmInfo::GetNeverDate();
    return alarm;
}

std::vector<std::string> Texts(const COrvaneDoc& doc)
{
    std::vector<std::string> v;
    for (const CAlarmInfo& alarm : doc.GetAlarmList())
        v.push_back(alarm.GetDescription());
    std::sort(v.begin(), v.end());
    return v;
}

// An event with a reminder, as another calendar program writes it.
std::string TheirEvent(const std::string& uid, const std::string& summary, int nDays)
{
    char start[32];
    const std::time_t t = std::time(nullptr) + nDays * 86400;
    std::strftime(start, sizeof start, "%Y%m%dT%H%M00Z", std::gmtime(&t));
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
           "\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:" + start + "\r\nSUMMARY:" + summary +
           "\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:" + summary +
           "\r\nTRIGGER:PT0S\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// One Orvane: its data file, its side file, its client.
struct Orvane {
    Orvane(const QUrl& url, const QString& strFolder, const std::string& strName)
    {
        doc.SetKeepsLock(false);
        doc.OnNewDocument();
        strPath = (strFolder + QLatin1Char('/')).toStdString() + strName;
        doc.SetPathName(strPath, false);
        client.SetAccount({url, QStringLiteral("alice"), QStringLiteral("secret"), {}});
        sync.SetStatePath(SyncStatePath(strPath));
    }
    DavResult Sync()
    {
        std::optional<DavResult> got;
        const auto c = QObject::connect(&sync, &CalDavSync::Finished, [&](const DavResult& r) { got = r; });
        sync.SyncNow();
        EXPECT_TRUE(AwaitReply([&] { return got.has_value() && !sync.IsRunning(); }));
        QObject::disconnect(c);
        return got.value_or(DavResult{DavError::unreachable, 0, {}});
    }
    RecordId Find(const std::string& strText) const
    {
        for (const CAlarmInfo& alarm : doc.GetAlarmList()) {
            if (alarm.GetDescription() == strText)
                return doc.IdOf(alarm);
        }
        return kNoRecord;
    }
    void Rename(const std::string& strFrom, const std::string& strTo)
    {
        RecordId id = Find(strFrom);
        CAlarmInfo* p = doc.BeginChange(id);
        ASSERT_NE(p, nullptr) << strFrom;
        p->SetDescription(strTo);
        doc.SaveNow();
    }

    COrvaneDoc doc;
    std::string strPath;
    QNetworkAccessManager nam;
    CalDavClient client{nam};
    CIcalResourceCodec codec;
    CalDavSync sync{doc, client, codec};
};

class CalDavSyncTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!server.Running())
            GTEST_SKIP() << "no Radicale server";
    }
    std::unique_ptr<Orvane> Make(const std::string& strName, const QUrl& url = {})
    {
        return std::make_unique<Orvane>(url.isEmpty() ? server.Base() : url, dir.path(), strName);
    }
    // The summaries on the server, sorted, one a line.
    std::string ServerTexts()
    {
        return server.Python("print('\\n'.join(sorted(str(e.vobject_instance.vevent.summary.value) "
                             "for e in cal.events())))\n");
    }

    RadicaleServer server;
    QTemporaryDir dir;
};

TEST_F(CalDavSyncTest, BothWaysWithAnotherCalendarProgram)
{
    auto a = Make("a.ovd");
    a->doc.AddAlarm(Alarm(1, "Dentist"));
    a->doc.AddAlarm(Alarm(2, "Stopwatch", akTimer));
    ASSERT_TRUE(a->Sync().Ok());
    EXPECT_EQ(ServerTexts(), "Dentist\n"); // the timer stays here
    EXPECT_FALSE(a->sync.HasQueuedChanges());

    // Another program adds one and changes ours.
    ASSERT_EQ(server.Python("cal.save_event(\"\"\"" + TheirEvent("theirs-1", "Call Bob", 3) + "\"\"\")\n"
                            "e = [e for e in cal.events() if e.vobject_instance.vevent.summary.value == 'Dentist'][0]\n"
                            "e.vobject_instance.vevent.summary.value = 'Dentist at ten'\n"
                            "e.save(); print('ok')\n"),
              "ok\n");
    const RecordId dentist = a->Find("Dentist");
    ASSERT_TRUE(a->Sync().Ok());
    EXPECT_EQ(Texts(a->doc), (std::vector<std::string>{"Call Bob", "Dentist at ten", "Stopwatch"}));
    EXPECT_EQ(a->Find("Dentist at ten"), dentist); // the same record, changed

    // Removed here: removed there; removed there: removed here.
    a->doc.RemoveAlarm(a->Find("Dentist at ten"));
    ASSERT_EQ(server.Python("cal.event_by_uid('theirs-1').delete(); print('ok')\n"), "ok\n");
    ASSERT_TRUE(a->Sync().Ok());
    EXPECT_EQ(ServerTexts(), "\n");
    EXPECT_EQ(Texts(a->doc), std::vector<std::string>{"Stopwatch"});
}

TEST_F(CalDavSyncTest, TwoOrvanesAndAChangeOnBothSides)
{
    auto a = Make("a.ovd");
    auto b = Make("b.ovd");
    a->doc.AddAlarm(Alarm(1, "Report"));
    ASSERT_TRUE(a->Sync().Ok());
    ASSERT_TRUE(b->Sync().Ok());
    EXPECT_EQ(Texts(b->doc), std::vector<std::string>{"Report"});

    // Both change it before either syncs: both versions are kept, and told.
    a->Rename("Report", "Report (A)");
    b->Rename("Report", "Report (B)");
    ASSERT_TRUE(a->Sync().Ok());
    QSignalSpy told(&b->sync, &CalDavSync::BothKept);
    ASSERT_TRUE(b->Sync().Ok());
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(0).toStringList(), QStringList{QStringLiteral("Report (B)")});
    EXPECT_EQ(Texts(b->doc), (std::vector<std::string>{"Report (A)", "Report (B)"}));
    ASSERT_TRUE(a->Sync().Ok());
    EXPECT_EQ(Texts(a->doc), (std::vector<std::string>{"Report (A)", "Report (B)"}));
    EXPECT_EQ(ServerTexts(), "Report (A)\nReport (B)\n");

    // The same change on both sides is no conflict.
    a->Rename("Report (B)", "Report (both)");
    b->Rename("Report (B)", "Report (both)");
    ASSERT_TRUE(a->Sync().Ok());
    QSignalSpy toldAgain(&b->sync, &CalDavSync::BothKept);
    ASSERT_TRUE(b->Sync().Ok());
    EXPECT_EQ(toldAgain.count(), 0);
    EXPECT_EQ(Texts(b->doc), (std::vector<std::string>{"Report (A)", "Report (both)"}));
    EXPECT_EQ(ServerTexts(), "Report (A)\nReport (both)\n");
    EXPECT_FALSE(b->sync.HasQueuedChanges());

    // Removed there while changed here: kept here, and sent again.
    a->Rename("Report (A)", "Report (A2)");
    b->doc.RemoveAlarm(b->Find("Report (A)"));
    ASSERT_TRUE(b->Sync().Ok());
    ASSERT_TRUE(a->Sync().Ok());
    EXPECT_EQ(Texts(a->doc), (std::vector<std::string>{"Report (A2)", "Report (both)"}));
    ASSERT_TRUE(b->Sync().Ok());
    EXPECT_EQ(Texts(b->doc), (std::vector<std::string>{"Report (A2)", "Report (both)"}));
}

// The same data file on two machines, or records already imported into the
// calendar: the first sync takes the resources that hold them, and a record
// made alike on both sides before either synced is one record too. Records
// alike within one file stay two.
TEST_F(CalDavSyncTest, AFirstSyncTakesTheCopiesTheCalendarHolds)
{
    auto a = Make("a.ovd");
    auto b = Make("b.ovd");
    const CAlarmInfo dentist = Alarm(1, "Dentist");
    const CAlarmInfo gym = Alarm(2, "Gym");
    for (Orvane* p : {a.get(), b.get()}) {
        p->doc.AddAlarm(dentist);
        p->doc.AddAlarm(gym);
        p->doc.AddAlarm(gym);
    }
    b->doc.AddAlarm(Alarm(3, "Only on B"));
    ASSERT_TRUE(a->Sync().Ok());
    ASSERT_TRUE(b->Sync().Ok());
    ASSERT_TRUE(a->Sync().Ok());
    const std::vector<std::string> all{"Dentist", "Gym", "Gym", "Only on B"};
    EXPECT_EQ(Texts(a->doc), all);
    EXPECT_EQ(Texts(b->doc), all);
    EXPECT_EQ(ServerTexts(), "Dentist\nGym\nGym\nOnly on B\n");
    EXPECT_FALSE(b->sync.HasQueuedChanges());

    // Each copy now follows the other.
    b->Rename("Dentist", "Dentist at ten");
    ASSERT_TRUE(b->Sync().Ok());
    ASSERT_TRUE(a->Sync().Ok());
    EXPECT_EQ(Texts(a->doc), (std::vector<std::string>{"Dentist at ten", "Gym", "Gym", "Only on B"}));
    EXPECT_EQ(ServerTexts(), "Dentist at ten\nGym\nGym\nOnly on B\n");
}

TEST_F(CalDavSyncTest, ChangesMadeWhileTheServerIsAwayWaitOnDisk)
{
    // First agreed with the server, then the server cannot be reached.
    {
        auto a = Make("a.ovd");
        a->doc.AddAlarm(Alarm(1, "Kept"));
        ASSERT_TRUE(a->Sync().Ok());
        a->doc.SaveNow();
    }
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QUrl away(QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort()));
    probe.close();
    {
        auto a = Make("a.ovd", away);
        ASSERT_TRUE(a->doc.OnOpenDocument(a->strPath));
        a->sync.Attach();
        a->doc.AddAlarm(Alarm(2, "Written offline"));
        a->Rename("Kept", "Changed offline");
        EXPECT_EQ(a->Sync().error, DavError::unreachable);
        EXPECT_TRUE(a->sync.HasQueuedChanges());
    }
    // The next run, with the server back, sends them.
    auto a = Make("a.ovd");
    ASSERT_TRUE(a->doc.OnOpenDocument(a->strPath));
    ASSERT_TRUE(a->Sync().Ok());
    EXPECT_EQ(ServerTexts(), "Changed offline\nWritten offline\n");
    EXPECT_EQ(Texts(a->doc), (std::vector<std::string>{"Changed offline", "Written offline"}));
    EXPECT_FALSE(a->sync.HasQueuedChanges());
}

// A calendar of many events comes in with one save of the data file, not
// one for each: a first sync must not hold the program up. It is read in
// parts of 100; every part arrives.
TEST_F(CalDavSyncTest, ManyEventsComeInWithOneSave)
{
    std::string code;
    for (int i = 0; i < 250; ++i)
        code += "cal.save_event(\"\"\"" + TheirEvent("many-" + std::to_string(i), "Event " + std::to_string(i), 1 + i % 20) +
                "\"\"\")\n";
    ASSERT_EQ(server.Python(code + "print('ok')\n"), "ok\n");
    auto a = Make("a.ovd");
    int nChanges = 0;
    a->doc.m_fnAlarmsChanged = [&] { ++nChanges; };
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(a->Sync().Ok());
    std::printf("250 events in: %lld ms\n", static_cast<long long>(timer.elapsed()));
    a->doc.m_fnAlarmsChanged = nullptr;
    EXPECT_EQ(a->doc.GetAlarmList().size(), 250u);
    EXPECT_LE(nChanges, 2);
}

// A change there that no listing showed yet (the token was given after
// it): the write is refused (412), everything is listed again, and both
// versions are kept.
TEST_F(CalDavSyncTest, ARefusedWriteReadsAgainAndKeepsBoth)
{
    {
        auto a = Make("a.ovd");
        a->doc.AddAlarm(Alarm(1, "Report"));
        ASSERT_TRUE(a->Sync().Ok());
    }
    ASSERT_EQ(server.Python("e = cal.events()[0]\n"
                            "e.vobject_instance.vevent.summary.value = 'Report (theirs)'\n"
                            "e.save(); print('ok')\n"),
              "ok\n");
    // The side file takes the token the calendar gives now, its ETag stays the old one.
    std::optional<QString> token;
    {
        QNetworkAccessManager nam;
        CalDavClient client(nam);
        client.SetAccount({server.Base(), QStringLiteral("alice"), QStringLiteral("secret"), {}});
        client.ListChanges(server.Calendar(), {}, true,
                           [&](const DavResult&, const RemoteListing&, const QString& t) { token = t; });
        ASSERT_TRUE(AwaitReply([&] { return token.has_value(); }));
    }
    const std::string statePath = SyncStatePath((dir.path() + QStringLiteral("/a.ovd")).toStdString());
    SyncState state;
    ASSERT_TRUE(LoadSyncState(statePath, state));
    state.strSyncToken = token->toStdString();
    ASSERT_TRUE(SaveSyncState(statePath, state));

    auto a = Make("a.ovd");
    ASSERT_TRUE(a->doc.OnOpenDocument(a->strPath));
    a->sync.Attach(); // as the program does once it read the file
    a->Rename("Report", "Report (mine)");
    QSignalSpy told(&a->sync, &CalDavSync::BothKept);
    ASSERT_TRUE(a->Sync().Ok());
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(Texts(a->doc), (std::vector<std::string>{"Report (mine)", "Report (theirs)"}));
    EXPECT_EQ(ServerTexts(), "Report (mine)\nReport (theirs)\n");
}

TEST_F(CalDavSyncTest, WhatAnotherProgramPutOnTheEventOutlivesAChangeHere)
{
    auto a = Make("a.ovd");
    a->doc.AddAlarm(Alarm(1, "Dentist"));
    ASSERT_TRUE(a->Sync().Ok());
    ASSERT_EQ(server.Python("e = cal.events()[0]\n"
                            "e.vobject_instance.vevent.add('location').value = 'Room 4'\n"
                            "e.vobject_instance.vevent.add('x-other-app').value = 'kept'\n"
                            "e.save(); print('ok')\n"),
              "ok\n");
    ASSERT_TRUE(a->Sync().Ok());
    a->Rename("Dentist", "Dentist at ten");
    ASSERT_TRUE(a->Sync().Ok());
    // And again, from the resource as this program wrote it last.
    a->Rename("Dentist at ten", "Dentist at eleven");
    ASSERT_TRUE(a->Sync().Ok());
    EXPECT_EQ(server.Python("v = cal.events()[0].vobject_instance.vevent\n"
                            "print(v.summary.value, v.location.value, v.x_other_app.value, len(v.contents['valarm']))\n"),
              "Dentist at eleven Room 4 kept 1\n");

    // A daily event of theirs, its start in UTC, written back from here.
    std::string daily = TheirEvent("theirs-daily", "Standup", 1);
    daily.insert(daily.find("SUMMARY:"), "RRULE:FREQ=DAILY\r\nLOCATION:Hall\r\n");
    ASSERT_EQ(server.Python("cal.save_event(\"\"\"" + daily + "\"\"\")\nprint('ok')\n"), "ok\n");
    ASSERT_TRUE(a->Sync().Ok());
    a->Rename("Standup", "Standup moved");
    const DavResult written = a->Sync();
    EXPECT_TRUE(written.Ok()) << written.nHttpStatus;
    EXPECT_EQ(server.Python("v = cal.event_by_uid('theirs-daily').vobject_instance.vevent\n"
                            "print(v.summary.value, v.location.value, v.rrule.value)\n"),
              "Standup moved Hall FREQ=DAILY\n");
}

// A record changed elsewhere to a moment that has passed by the time it is
// read here: written before that moment (a reminder made a minute ahead),
// it is still to ring here; written after it (answered there), it is done.
TEST_F(CalDavSyncTest, AMomentPassedOnTheWayStillRingsOneAnsweredThereIsDone)
{
    auto a = Make("a.ovd");
    ASSERT_EQ(server.Python("cal.save_event(\"\"\"" + TheirEvent("theirs-1", "Call Bob", 1) + "\"\"\")\nprint('ok')\n"),
              "ok\n");
    ASSERT_TRUE(a->Sync().Ok());
    const std::time_t moment = std::time(nullptr) / 60 * 60 - 60;
    const auto utc = [](std::time_t t) {
        char sz[32];
        std::strftime(sz, sizeof sz, "%Y%m%dT%H%M%SZ", std::gmtime(&t));
        return std::string(sz);
    };
    // The event written again by the other program, at moment, stamped written.
    const auto change = [&](std::time_t written) {
        std::string event = TheirEvent("theirs-1", "Call Bob", 1);
        const std::size_t stamp = event.find("DTSTAMP:") + 8;
        event.replace(stamp, 16, utc(written));
        const std::size_t start = event.find("DTSTART:") + 8;
        event.replace(start, 16, utc(moment));
        return server.Python("cal.save_event(\"\"\"" + event + "\"\"\")\nprint('ok')\n");
    };
    ASSERT_EQ(change(moment - 60), "ok\n");
    ASSERT_TRUE(a->Sync().Ok());
    const CAlarmInfo* pCall = a->doc.FindAlarm(a->Find("Call Bob"));
    ASSERT_NE(pCall, nullptr);
    EXPECT_FALSE(pCall->IsOccurred());
    EXPECT_EQ(pCall->GetTime().GetTime(), moment);
    EXPECT_FALSE(a->sync.HasQueuedChanges());

    ASSERT_EQ(change(moment + 30), "ok\n");
    ASSERT_TRUE(a->Sync().Ok());
    pCall = a->doc.FindAlarm(a->Find("Call Bob"));
    ASSERT_NE(pCall, nullptr);
    EXPECT_TRUE(pCall->IsOccurred());
}

// A series written back from here keeps its start there while the record
// follows it (an answered occurrence, a new text); a new time here moves it,
// its length with it.
TEST_F(CalDavSyncTest, ASeriesKeepsItsStartThereUntilItsTimeChangesHere)
{
    std::string daily = TheirEvent("theirs-daily", "Standup", -2);
    daily.insert(daily.find("SUMMARY:"), "RRULE:FREQ=DAILY\r\nDURATION:PT30M\r\n");
    ASSERT_EQ(server.Python("cal.save_event(\"\"\"" + daily + "\"\"\")\nprint('ok')\n"), "ok\n");
    const auto serverStart = [&] {
        return server.Python("v = cal.event_by_uid('theirs-daily').vobject_instance.vevent\n"
                             "print(int(v.dtstart.value.timestamp()), v.rrule.value, v.summary.value, "
                             "int(v.duration.value.total_seconds()))\n");
    };
    const std::string before = serverStart();
    auto a = Make("a.ovd");
    ASSERT_TRUE(a->Sync().Ok());
    RecordId id = a->Find("Standup");
    CAlarmInfo* p = a->doc.BeginChange(id);
    ASSERT_NE(p, nullptr);
    const std::int64_t nNext = p->GetTime().GetTime();
    p->Dismiss(p->GetTime()); // the next occurrence answered: on to the one after
    p->SetDescription("Standup daily");
    a->doc.SaveNow();
    ASSERT_TRUE(a->Sync().Ok());
    EXPECT_EQ(serverStart(), before.substr(0, before.find(' ')) + " FREQ=DAILY Standup daily 1800\n");

    p = a->doc.BeginChange(id);
    ASSERT_NE(p, nullptr);
    p->m_time = p->m_baseTime = CTime(std::int32_t(nNext + 3600));
    a->doc.SaveNow();
    ASSERT_TRUE(a->Sync().Ok());
    EXPECT_EQ(serverStart(), std::to_string(nNext + 3600) + " FREQ=DAILY Standup daily 1800\n"); // its length kept
}

} // namespace

// "Remind me again" on an occurrence of a series: the other Orvane gets the
// reminder, and the calendar keeps the series with that occurrence moved, so
// that other programs still see the series. The reminder answered there
// brings the series back on both, still to come.
TEST_F(CalDavSyncTest, AReminderOfASeriesLeavesTheSeriesStanding)
{
    auto a = Make("a.ovd");
    auto b = Make("b.ovd");
    const CTime rang((std::time(nullptr) / 60 - 2) * 60);
    RecordId onB = b->doc.AddAlarm(Series(rang, "Standup", Rule(rtDaily, 1)));
    ASSERT_TRUE(b->Sync().Ok());
    ASSERT_TRUE(a->Sync().Ok());
    const auto events = [this] {
        return server.Python("cs = cal.events()[0].icalendar_instance.walk('VEVENT')\n"
                             "print(len(cs), sum('RRULE' in c for c in cs), sum('RECURRENCE-ID' in c for c in cs))\n");
    };

    CAlarmInfo* pSnoozed = b->doc.BeginChange(onB);
    ASSERT_NE(pSnoozed, nullptr);
    pSnoozed->RemindAgain(CTime(std::int32_t(std::time(nullptr))), 30, tuMinutes, "Standup, later");
    const CAlarmInfo reminder = *pSnoozed;
    b->doc.SaveNow();
    ASSERT_TRUE(b->Sync().Ok());
    EXPECT_EQ(events(), "2 1 1\n"); // the series, and its occurrence moved

    ASSERT_TRUE(a->Sync().Ok());
    ASSERT_EQ(a->doc.GetAlarmList().size(), 1u);
    const CAlarmInfo& onA = a->doc.GetAlarmList().front();
    EXPECT_EQ(onA.GetKind(), akRemindAgain);
    EXPECT_EQ(onA.GetTime().GetTime(), reminder.GetTime().GetTime());
    EXPECT_EQ(onA.GetBaseTime().GetTime(), rang.GetTime());
    EXPECT_EQ(std::string(onA.GetDescription()), "Standup, later");

    // Answered on A: the series goes on there, on the calendar and on B.
    RecordId idOnA = a->doc.IdOf(onA);
    CAlarmInfo* pAnswered = a->doc.BeginChange(idOnA);
    ASSERT_NE(pAnswered, nullptr);
    pAnswered->Dismiss(reminder.GetTime());
    a->doc.SaveNow();
    ASSERT_TRUE(a->Sync().Ok());
    EXPECT_EQ(events(), "1 1 0\n");
    ASSERT_TRUE(b->Sync().Ok());
    for (Orvane* p : {a.get(), b.get()}) {
        ASSERT_EQ(p->doc.GetAlarmList().size(), 1u);
        const CAlarmInfo& alarm = p->doc.GetAlarmList().front();
        EXPECT_EQ(alarm.GetKind(), akRecurring);
        EXPECT_FALSE(alarm.IsOccurred());
        EXPECT_EQ(alarm.GetTime().GetTime(), rang.GetTime() + 86400);
        EXPECT_EQ(std::string(alarm.GetDescription()), "Standup");
    }
}

// A reminder written while it was still to come and read after its moment
// still rings here; once answered and written again, the series alone is read.
TEST(IcalResourceCodec, AReminderReadAfterItsMomentStillRings)
{
    ScopedTimeZone tz("Europe/Berlin");
    FixedClock clock(CTime(2027, 1, 4, 8, 40, 0).GetTime());
    CAlarmInfo reminder = Series(CTime(2027, 1, 4, 8, 30, 0), "Standup", Rule(rtDaily, 1));
    reminder.RemindAgain(CTime(2027, 1, 4, 8, 31, 0), 30, tuMinutes, "Standup, later");
    const CIcalResourceCodec codec;
    const std::string text = codec.ToICalendar(reminder, "standup@test", {});
    clock.Set(CTime(2027, 1, 4, 9, 20, 0));
    CAlarmInfo read(CAlarmInfo::ForLoading{});
    std::string strUid;
    ASSERT_TRUE(codec.FromICalendar(text, read, strUid));
    EXPECT_EQ(strUid, "standup@test");
    EXPECT_EQ(read.GetKind(), akRemindAgain);
    EXPECT_EQ(read.GetTime().GetTime(), CTime(2027, 1, 4, 9, 1, 0).GetTime());

    read.Dismiss(CTime(2027, 1, 4, 9, 21, 0));
    const std::string answered = codec.ToICalendar(read, strUid, text);
    EXPECT_EQ(answered.find(kReminderMark), std::string::npos) << answered;
    clock.Set(CTime(2027, 1, 4, 9, 30, 0));
    CAlarmInfo series(CAlarmInfo::ForLoading{});
    ASSERT_TRUE(codec.FromICalendar(answered, series, strUid));
    EXPECT_EQ(series.GetKind(), akRecurring);
    EXPECT_EQ(series.GetTime().GetTime(), CTime(2027, 1, 5, 8, 30, 0).GetTime());
}

// Another program (an Orvane on a shared folder, say) changes a record in
// the data file: read again here, the record travels as a change of its
// event, which keeps its UID and what other programs put on it.
TEST_F(CalDavSyncTest, ARecordChangedInTheDataFileByAnotherProgramIsAChangeThere)
{
    auto a = Make("a.ovd");
    a->doc.AddAlarm(Alarm(1, "Dentist"));
    a->doc.AddAlarm(Alarm(2, "Gym"));
    a->doc.SaveNow();
    ASSERT_TRUE(a->Sync().Ok());
    ASSERT_EQ(server.Python("e = [e for e in cal.events() if e.vobject_instance.vevent.summary.value == 'Dentist'][0]\n"
                            "e.vobject_instance.vevent.add('location').value = 'Room 4'\n"
                            "e.save(); print('ok')\n"),
              "ok\n");
    ASSERT_TRUE(a->Sync().Ok());

    {
        COrvaneDoc other;
        other.SetKeepsLock(false);
        ASSERT_TRUE(other.OnOpenDocument(a->strPath));
        other.SetPathName(a->strPath, false);
        RecordId id = kNoRecord;
        for (const CAlarmInfo& alarm : other.GetAlarmList())
            if (alarm.GetDescription() == "Dentist")
                id = other.IdOf(alarm);
        CAlarmInfo* p = other.BeginChange(id);
        ASSERT_NE(p, nullptr);
        p->SetDescription("Dentist at ten");
        ASSERT_TRUE(other.SaveNow());
    }
    ASSERT_EQ(a->doc.ReadAgainIfChanged(), COrvaneDoc::DiskChange::readAgain);
    EXPECT_TRUE(a->sync.LocalChanged());
    ASSERT_TRUE(a->Sync().Ok());
    EXPECT_EQ(server.Python("print(len(cal.events()), *sorted(e.vobject_instance.vevent.summary.value + '/' + "
                            "str(getattr(e.vobject_instance.vevent, 'location', None) and "
                            "e.vobject_instance.vevent.location.value) for e in cal.events()))\n"),
              "2 Dentist at ten/Room 4 Gym/None\n");
}
