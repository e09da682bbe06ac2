// SPDX-License-Identifier: GPL-3.0-or-later
// The alert: the dialog's contents, the window brought up, the sound with
// its failure message, the tray flashing, and the alarm sound's entry.
#include "frame/FrameTestSupport.h"
#include "platform/Sound.h"

#include "SchedulerTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Strings = std::vector<std::string>;

// The same picture as tray icon resource nIcon.
bool ShowsIcon(const QIcon& icon, int nIcon)
{
    const QImage shown = icon.pixmap(16, 16).toImage();
    return !shown.isNull() && shown == CSystemTray::LoadTrayIcon(nIcon).pixmap(16, 16).toImage();
}

// Sets XDG_DATA_DIRS for the life of the object.
class ScopedDataDirs {
public:
    explicit ScopedDataDirs(const QString& strDirs)
    {
        const char* pOld = std::getenv("XDG_DATA_DIRS");
        m_bHadOld = pOld != nullptr;
        if (m_bHadOld)
            m_strOld = pOld;
        setenv("XDG_DATA_DIRS", strDirs.toLocal8Bit().constData(), 1);
    }
    ~ScopedDataDirs()
    {
        if (m_bHadOld)
            setenv("XDG_DATA_DIRS", m_strOld.c_str(), 1);
        else
            unsetenv("XDG_DATA_DIRS");
    }

private:
    bool m_bHadOld = false;
    std::string m_strOld;
};

class AlertTest : public SchedulerTestBase {
protected:
    // The view inside a main frame whose tray is recorded.
    void MakeFrame()
    {
        m_pTray = std::make_unique<FakeTrayHost>(true);
        m_pFrame = std::make_unique<CMainFrame>(m_pDoc.get());
        m_pView = std::make_unique<ScriptedView>(m_pDoc.get(), Seams(), m_messages);
        m_pFrame->SetClientView(m_pView.get());
        Flush();
    }
    void UseSound(const std::string& strPath) { m_profile.WriteProfileString("Sounds", "Alarm", strPath); }
    void TearDown() override
    {
        if (m_pFrame) {
            m_pView.release(); // the frame owns its client view
            m_pFrame.reset();
        }
        m_pView.reset();
        m_pTray.reset();
    }

    std::unique_ptr<FakeTrayHost> m_pTray;
    std::unique_ptr<CMainFrame> m_pFrame;
};
} // namespace

TEST_F(AlertTest, DialogShowsTheDueTextDescriptionAndDefaultAmountAndUnit)
{
    m_pDoc->m_nDefRemindAmt = 12;
    m_pDoc->m_nDefRemindUnits = tuHours;
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 8, 30, 0), "Dentist"));
    View().Engine().CheckDueAlarms();
    ASSERT_EQ(View().seen.size(), 1u);
    EXPECT_EQ(View().seen[0].strDateTime, "08:30 03/11/2026"); // in the document's formats
    EXPECT_EQ(View().seen[0].strDescription, "Dentist");
    EXPECT_EQ(View().seen[0].nAmount, 12u);
    EXPECT_EQ(View().seen[0].nDefRemindUnits, int(tuHours));
    EXPECT_EQ(View().seen[0].strCaption, "");
}

TEST_F(AlertTest, SoundPlaysDuringTheDialogOnceOrLoopingAndStopsAfterIt)
{
    UseSound("/sounds/bell.oga");
    for (bool bCycle : {false, true}) {
        m_pDoc->m_bCycleSound = bCycle;
        m_sound.plays.clear();
        m_sound.nStops = 0;
        Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 9, 0, 0), "ring"));
        bool bPlayingInDialog = false;
        View().duringDialog = [&] { bPlayingInDialog = m_sound.bPlaying; };
        View().Engine().CheckDueAlarms();
        ASSERT_EQ(m_sound.plays.size(), 1u);
        EXPECT_EQ(m_sound.plays[0].strPath, "/sounds/bell.oga");
        EXPECT_EQ(m_sound.plays[0].bLoop, bCycle);
        EXPECT_TRUE(bPlayingInDialog);
        EXPECT_FALSE(m_sound.bPlaying);
        EXPECT_GE(m_sound.nStops, 1);
    }
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(AlertTest, UnplayableSoundIsReportedBeforeTheDialogWhichStillOpens)
{
    UseSound("/gone/alarm.wav");
    m_sound.refused = {"/gone/alarm.wav"};
    m_profile.strFileName = "/home/u/.cfg/Quillmar/Orvane.ini";
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 9, 0, 0), "ring"));
    View().Engine().CheckDueAlarms();
    ASSERT_EQ(m_messages.shown.size(), 1u);
    const ShownMessage& m = m_messages.shown[0];
    EXPECT_EQ(m.text, "Unable to play sound specified for Alarm. Check to insure the sound chosen for your alarms is "
                      "valid: the Alarm entry of the [Sounds] section in Orvane's settings file, "
                      "/home/u/.cfg/Quillmar/Orvane.ini.");
    EXPECT_EQ(m.caption, "Orvane");
    EXPECT_EQ(m.icon, MbIcon::None);
    EXPECT_EQ(m.buttons, MbButtons::Ok);
    ASSERT_EQ(View().seen.size(), 1u);
    EXPECT_EQ(View().seen[0].nMessagesBefore, 1u) << "the message comes first";
}

TEST_F(AlertTest, EmptySoundPathIsSilence)
{
    UseSound("");
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 9, 0, 0), "quiet"));
    View().Engine().CheckDueAlarms();
    EXPECT_EQ(View().seen.size(), 1u);
    EXPECT_TRUE(m_sound.plays.empty());
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(AlertTest, TrayFlashesWhileTheDialogIsOpenAndReturnsToNormalAfter)
{
    MakeFrame();
    UseSound("");
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 9, 0, 0), "flash"));
    std::vector<int> icons;
    std::vector<QString> tips;
    View().duringDialog = [&] {
        EXPECT_EQ(View().GetTimerInterval(TIMER_ALERT_FLASH), 700);
        EXPECT_TRUE(ShowsIcon(m_pTray->shown.hIcon, 166)) << "the first 700 ms keep the normal icon";
        for (int i = 0; i < 3; ++i) {
            View().OnTimer(TIMER_ALERT_FLASH);
            icons.push_back(ShowsIcon(m_pTray->shown.hIcon, 131) ? 131 : ShowsIcon(m_pTray->shown.hIcon, 130) ? 130 : 0);
            tips.push_back(m_pTray->shown.szTip);
        }
    };
    View().Engine().CheckDueAlarms();
    EXPECT_EQ(icons, (std::vector<int>{131, 130, 131}));
    for (const QString& str : tips)
        EXPECT_EQ(str, QStringLiteral("Alarm Going OFF!"));
    EXPECT_TRUE(ShowsIcon(m_pTray->shown.hIcon, 166));
    EXPECT_EQ(m_pTray->shown.szTip, QStringLiteral("Orvane"));
    EXPECT_EQ(View().GetTimerInterval(TIMER_ALERT_FLASH), -1);
    EXPECT_FALSE(View().Alerts().GetFlashPhase());
}

TEST_F(AlertTest, HiddenWindowComesUpForTheAlert)
{
    MakeFrame();
    UseSound("");
    m_pFrame->ShowAtStartup();
    m_pFrame->hide();
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 9, 0, 0), "up"));
    bool bVisible = false;
    View().duringDialog = [&] { bVisible = m_pFrame->isVisible() && !m_pFrame->isMinimized(); };
    View().Engine().CheckDueAlarms();
    EXPECT_TRUE(bVisible);
}

TEST_F(AlertTest, SoundEntryIsCreatedOnceAndSeededFromTheThemeWhenItHasTheSound)
{
    QTemporaryDir themeDir, emptyDir;
    const QString strStereo = themeDir.path() + QStringLiteral("/sounds/freedesktop/stereo");
    ASSERT_TRUE(QDir().mkpath(strStereo));
    QFile wav(strStereo + QStringLiteral("/alarm-clock-elapsed.wav"));
    ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
    wav.close();
    QFile oga(strStereo + QStringLiteral("/alarm-clock-elapsed.oga"));
    ASSERT_TRUE(oga.open(QIODevice::WriteOnly));
    oga.close();
    {
        ScopedDataDirs dirs(emptyDir.path() + QStringLiteral(":") + themeDir.path());
        EXPECT_EQ(View().Alerts().GetAlarmSoundPath(), (strStereo + QStringLiteral("/alarm-clock-elapsed.oga")).toStdString());
        EXPECT_EQ(m_profile.GetProfileString("Sounds", "Alarm", "?"), View().Alerts().GetAlarmSoundPath());
    }
    // Once it exists the entry is the user's: no new seed.
    m_profile.WriteProfileString("Sounds", "Alarm", "/home/me/gong.wav");
    ScopedDataDirs dirs(themeDir.path());
    EXPECT_EQ(View().Alerts().GetAlarmSoundPath(), "/home/me/gong.wav");
}

TEST_F(AlertTest, FirstStartWithoutAThemeSoundCreatesAnEmptyEntryAndStaysSilent)
{
    QTemporaryDir emptyDir;
    ScopedDataDirs dirs(emptyDir.path());
    EXPECT_FALSE(m_profile.Has("Sounds", "Alarm"));
    View().OnInitialUpdate();
    EXPECT_TRUE(m_profile.Has("Sounds", "Alarm")) << "start-up creates the entry";
    EXPECT_EQ(m_profile.GetProfileString("Sounds", "Alarm", "?"), "");
    Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 9, 0, 0), "silent"));
    View().Engine().CheckDueAlarms();
    EXPECT_EQ(View().seen.size(), 1u);
    EXPECT_TRUE(m_sound.plays.empty());
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(AlertTest, EveryAlertHasADesktopNotificationClosedWithItsDialog)
{
    FakeNotifications& notifications = m_notifications;
    // However the dialog ends: OK, Esc or the close box, the program quitting.
    const AlertAnswer answers[] = {Dismiss(), CloseWithoutOk(), Interrupted()};
    for (const AlertAnswer& answer : answers) {
        notifications.shown.clear();
        notifications.nCloses = 0;
        CAlarmInfo* p = Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 8, 30, 0), "Dentist"));
        bool bShownDuringDialog = false;
        View().duringDialog = [&] { bShownDuringDialog = notifications.bOpen; };
        View().answers = {answer};
        View().Engine().CheckDueAlarms();
        ASSERT_EQ(notifications.shown.size(), 1u) << answer.nChoice;
        EXPECT_EQ(notifications.shown[0].strSummary, "Alarm");
        EXPECT_EQ(notifications.shown[0].strBody, p->GetDueText(m_pDoc->GetDisplayFormats()) + "\nDentist");
        EXPECT_TRUE(bShownDuringDialog);
        EXPECT_EQ(notifications.nCloses, 1) << answer.nChoice;
        EXPECT_FALSE(notifications.bOpen);
        m_pDoc->GetAlarmList().clear();
    }
    // The Test alert carries its own caption.
    CAlarmInfo* p = Add(MakeRecord(akAlarm, CTime(2026, 12, 1, 8, 30, 0), "Later"));
    notifications.shown.clear();
    View().Engine().Test(Id(p));
    ASSERT_EQ(notifications.shown.size(), 1u);
    EXPECT_EQ(notifications.shown[0].strSummary, "TEST - Changes have no effect");
}

TEST_F(AlertTest, ClickingTheNotificationRaisesTheDialogAndDismissIsEsc)
{
    FakeNotifications& notifications = m_notifications;
    MakeFrame();
    m_pFrame->show();
    CAlarmInfo* p = Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 8, 30, 0), "Dentist"));
    bool bRaised = false;
    View().withRealDialog = [&](CAlarmAlertDlg& dlg) {
        QWidget other;
        other.show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
        ASSERT_TRUE(notifications.activate);
        notifications.activate("");
        bRaised = QTest::qWaitForWindowActive(&dlg);
        // Dismiss: the dialog closes as with Esc, not to remind again.
        notifications.dismiss();
    };
    View().Engine().CheckDueAlarms();
    EXPECT_TRUE(bRaised);
    EXPECT_EQ(notifications.nCloses, 1);
    EXPECT_TRUE(p->m_bOccurred);
}

TEST_F(AlertTest, BetweenAlertsTheTrayTipNamesTheNextAlarm)
{
    MakeFrame();
    UseSound("");
    m_pFrame->show();
    Flush();
    const auto tip = [this] { return m_pTray->shown.szTip.toStdString(); };
    View().OnInitialUpdate();
    EXPECT_EQ(tip(), "Orvane") << "nothing pending";

    // Added, the next one is named; an earlier one takes its place.
    CAlarmInfo* pDentist = Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 12, 0, 0), "Dentist"));
    EXPECT_EQ(tip(), "Orvane - next: 12:00 03/11/2026 Dentist");
    CAlarmInfo* pTea = Add(MakeRecord(akCountdown, CTime(2026, 3, 11, 10, 5, 0), "Tea"));
    EXPECT_EQ(tip(), "Orvane - next: 10:05 03/11/2026 Tea");
    // Snoozed at its moment: the tip says "Alarm Going OFF!" while it rings,
    // then names what comes next.
    SetNow(2026, 3, 11, 10, 5, 0);
    View().answers.push_back(Snooze(1, tuHours, "Tea again"));
    View().duringDialog = [&] {
        View().OnTimer(TIMER_ALERT_FLASH);
        EXPECT_EQ(tip(), "Alarm Going OFF!");
    };
    ASSERT_TRUE(m_wakeUp.Fire());
    EXPECT_EQ(tip(), "Orvane - next: 11:05 03/11/2026 Tea again");
    // Answered at its moment, and deleted: the next again.
    SetNow(2026, 3, 11, 11, 5, 0);
    View().duringDialog = nullptr;
    ASSERT_TRUE(m_wakeUp.Fire());
    EXPECT_TRUE(pTea->m_bOccurred);
    EXPECT_EQ(tip(), "Orvane - next: 12:00 03/11/2026 Dentist");
    m_pDoc->RemoveAlarm(Id(pDentist));
    EXPECT_EQ(tip(), "Orvane");
}

TEST_F(AlertTest, AnUnansweredAlertStopsRingingAfterItsTimeAndMaySnoozeItself)
{
    MakeFrame();
    UseSound("/sounds/bell.oga");
    m_pDoc->m_bCycleSound = true;
    m_pDoc->m_nStopSoundAfter = 2;
    m_pDoc->m_nDefRemindAmt = 10;
    for (bool bRemind : {false, true}) {
        SCOPED_TRACE(bRemind);
        m_pDoc->m_bRemindUnanswered = bRemind;
        CAlarmInfo* p = Add(MakeRecord(akAlarm, CTime(2026, 3, 11, 9, 0, 0), "Pills"));
        bool bStillOpen = false;
        View().withRealDialog = [&](CAlarmAlertDlg& dlg) {
            EXPECT_TRUE(View().Alerts().RingingTimer().isActive());
            EXPECT_EQ(View().Alerts().RingingTimer().intervalAsDuration(), std::chrono::minutes(2));
            View().Alerts().OnRangUnanswered(); // as the timer does after two minutes
            EXPECT_FALSE(m_sound.bPlaying) << "the sound stops";
            bStillOpen = dlg.isVisible();
            if (bStillOpen) {
                EXPECT_EQ(View().GetTimerInterval(TIMER_ALERT_FLASH), 700) << "the tray goes on flashing";
                static_cast<QDialog&>(dlg).reject();
            }
        };
        View().Engine().CheckDueAlarms();
        EXPECT_EQ(bStillOpen, !bRemind);
        if (bRemind) {
            EXPECT_FALSE(p->m_bOccurred);
            EXPECT_EQ(p->m_time, CTime(2026, 3, 11, 10, 10, 0)) << "snoozed by the amount the alert showed";
        } else {
            EXPECT_TRUE(p->m_bOccurred);
        }
        EXPECT_FALSE(View().Alerts().RingingTimer().isActive());
        m_pDoc->GetAlarmList().clear();
        m_pDoc->AlarmsChanged();
    }
}

// A description edited in the alert stays with the record wherever it goes
// on: the snooze, a series' next occurrence, a one-time alarm kept done.
// Closed with Esc, the alert keeps nothing of it.
TEST_F(AlertTest, AnEditedDescriptionIsKeptWithTheRecord)
{
    enum Answer { kDontRemind, kRemindAgain, kEsc };
    struct Case {
        const char* pszName;
        AlarmKind nKind;
        Answer answer;
        const char* pszDescription; // afterwards
        const char* pszSeries;      // m_strBaseDescription afterwards
        CTime due;                  // afterwards
    };
    const Case cases[] = {
        {"series, don't remind: the next occurrence", akRecurring, kDontRemind, "Standup in room 4", "Standup in room 4",
         CTime(2026, 3, 12, 8, 30, 0)},
        {"series, remind again: the reminder", akRecurring, kRemindAgain, "Standup in room 4", "Standup",
         CTime(2026, 3, 11, 10, 5, 0)},
        {"one-time, don't remind: kept done", akAlarm, kDontRemind, "Standup in room 4", "Standup in room 4",
         CTime(2026, 3, 11, 8, 30, 0)},
        {"series, Esc: dropped", akRecurring, kEsc, "Standup", "Standup", CTime(2026, 3, 12, 8, 30, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CAlarmInfo* p = Add(MakeRecord(c.nKind, CTime(2026, 3, 11, 8, 30, 0), "Standup"));
        View().withRealDialog = [&](CAlarmAlertDlg& dlg) {
            auto* pText = dlg.GetDlgItem<QPlainTextEdit>(IDC_ALERT_DESCRIPTION);
            ASSERT_NE(pText, nullptr);
            pText->setPlainText(QStringLiteral("Standup in room 4"));
            if (c.answer == kEsc)
                return static_cast<QDialog&>(dlg).reject();
            if (c.answer == kRemindAgain)
                dlg.GetDlgItem<QRadioButton>(IDC_REMIND_AGAIN)->click();
            dlg.GetDlgItem<QPushButton>(IDOK)->click();
        };
        View().Engine().CheckDueAlarms();
        EXPECT_EQ(p->m_strDescription, c.pszDescription);
        EXPECT_EQ(p->m_strBaseDescription, c.pszSeries);
        EXPECT_EQ(p->m_time, c.due);
        m_pDoc->GetAlarmList().clear();
        m_pDoc->AlarmsChanged();
    }
}
