// SPDX-License-Identifier: GPL-3.0-or-later
// The New Countdown, New Timer and Modify Timer dialogs: what they open
// with, what OK reads back, the fields they refuse and with which message,
// the timer's description box that stops taking text when full, and the
// elapsed text that stays as the caller wrote it.
#include "dialogs/CountdownDlg.h"
#include "dialogs/ModifyTimerDlg.h"
#include "dialogs/TimerDlg.h"
#include "controls/CalendarButton.h"
#include "controls/DateEdit.h"
#include "controls/SpinButtonCtrl.h"
#include "dates/DisplayFormats.h"
#include "support/JuneTenth.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

namespace {
// DoModal's result when the script left the dialog open.
constexpr int kStillOpen = 99;
constexpr const char* kRangeText = "Please enter an integer between 1 and 99.";
constexpr const char* kPositiveText = "Please enter a positive integer.";
constexpr const char* kDateText = "Invalid Date Format or Date out of range. Valid dates must be with 1971 and 2035.";
constexpr const char* kTimeText = "Invalid Time Format.";

// Today is 10 June 1999, and the short date picture is "M/d/yy".
class TimerDialogsTest : public JuneTenth1999 {
protected:
    void SetUp() override
    {
        g_IntlDateFormat.Build("/", "M/d/yy", "MMMM dd, yyyy");
    }

    // Runs dlg; script acts on it once it is open and active. A dialog the
    // script did not close is closed with kStillOpen.
    static int Run(CDialog& dlg, const std::function<void()>& script)
    {
        QTimer::singleShot(0, &dlg, [&dlg, script] {
            dlg.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
            script();
            if (dlg.isVisible())
                dlg.done(kStillOpen);
        });
        return dlg.DoModal();
    }
    static int FocusId()
    {
        const QWidget* pFocus = QApplication::focusWidget();
        return pFocus ? pFocus->objectName().toInt() : 0;
    }
    static void Click(QWidget* pControl) { QTest::mouseClick(pControl, Qt::LeftButton, {}, pControl->rect().center()); }
    // Types text over the whole text of a line edit.
    static void Type(QLineEdit* pEdit, const QString& strText)
    {
        QTest::mouseClick(pEdit, Qt::LeftButton, {}, QPoint(4, pEdit->height() / 2));
        pEdit->selectAll();
        QTest::keyClick(pEdit, Qt::Key_Backspace);
        QTest::keyClicks(pEdit, strText);
    }
    static void SaveScreenshot(QWidget& dlg, const char* pszName)
    {
        const char* pszDir = std::getenv("ORVANE_DIALOG_SCREENSHOT_DIR");
        QDir().mkpath(QString::fromLocal8Bit(pszDir));
        QApplication::processEvents();
        const QString strPath = QStringLiteral("%1/%2-scale%3.png")
                                    .arg(QString::fromLocal8Bit(pszDir), QString::fromLatin1(pszName))
                                    .arg(dlg.devicePixelRatioF());
        EXPECT_TRUE(dlg.grab().save(strPath)) << strPath.toStdString();
    }

    TestProfile m_profile;
    RecordingMessageBox m_messages;
};

using CountdownDlgTest = TimerDialogsTest;
using TimerDlgTest = TimerDialogsTest;
using ModifyTimerDlgTest = TimerDialogsTest;

// A timer started at 09:00:00 and stopped at 10:30:15 today, as Modify
// fills the dialog from it, in short dates (kind dtkShortYY) and 24-hour times.
void FillFromTimer(CModifyTimerDlg& dlg)
{
    const CTime start(1999, 6, 10, 9, 0, 0), end(1999, 6, 10, 10, 30, 15);
    dlg.m_formats = {.nDateFormat = 5, .nTimeFormat = 2};
    dlg.m_startTime = start;
    dlg.m_endTime = end;
    dlg.m_strElapsed = FormatDuration(long(end - start));
    dlg.m_strDescription = "Report";
}
} // namespace

TEST_F(CountdownDlgTest, OpensWithTheDefaultAmountAndAlwaysTheDefaultUnit)
{
    struct Case {
        int nDefUnits, nUnitsBefore, nShown;
    };
    // The unit comes from the option whatever m_nUnits holds; outside the
    // list none is chosen and OK gives -1 (a countdown due at once).
    const Case cases[] = {{tuDays, tuMinutes, tuDays}, {tuMinutes, tuHours, tuMinutes}, {3, tuHours, -1}, {-1, tuMinutes, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nDefUnits);
        CCountdownDlg dlg;
        dlg.m_nDefCountdownUnits = c.nDefUnits;
        dlg.m_nAmount = 15;
        dlg.m_nUnits = c.nUnitsBefore;
        const int nResult = Run(dlg, [&] {
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("New Countdown"));
            EXPECT_EQ(FocusId(), IDC_COUNTDOWN_AMOUNT);
            EXPECT_EQ(dlg.GetDlgItem<QLineEdit>(IDC_COUNTDOWN_AMOUNT)->text(), QStringLiteral("15"));
            QComboBox* pUnits = dlg.GetDlgItem<QComboBox>(IDC_COUNTDOWN_UNITS);
            ASSERT_EQ(pUnits->count(), 3);
            EXPECT_EQ(pUnits->itemText(2), QStringLiteral("day(s)"));
            EXPECT_EQ(pUnits->currentIndex(), c.nShown);
            EXPECT_EQ(dlg.m_amountSpin->GetLower(), 1);
            EXPECT_EQ(dlg.m_amountSpin->GetUpper(), 99);
            EXPECT_EQ(dlg.m_amountSpin->GetBuddy(), dlg.GetDlgItem<QLineEdit>(IDC_COUNTDOWN_AMOUNT));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(nResult, IDOK);
        EXPECT_EQ(dlg.m_nAmount, 15u);
        EXPECT_EQ(dlg.m_nUnits, c.nShown);
    }
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(CountdownDlgTest, RefusesAnAmountOutsideOneToNinetyNineAndReadsTheRest)
{
    struct Case {
        const char *pszAmount, *pszMessage;
    };
    const Case cases[] = {{"0", kRangeText}, {"100", kRangeText}, {"", kPositiveText}, {"ten", kPositiveText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszAmount);
        m_messages.shown.clear();
        CCountdownDlg dlg;
        dlg.m_nAmount = 5;
        const int nResult = Run(dlg, [&] {
            auto* pAmount = dlg.GetDlgItem<QLineEdit>(IDC_COUNTDOWN_AMOUNT);
            Type(pAmount, QString::fromLatin1(c.pszAmount));
            Click(dlg.GetDlgItem(IDOK));
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(FocusId(), IDC_COUNTDOWN_AMOUNT);
            EXPECT_EQ(pAmount->selectedText(), QString::fromLatin1(c.pszAmount));
            // Put right: 98, one up with the arrow key.
            Type(pAmount, QStringLiteral("98"));
            QTest::keyClick(pAmount, Qt::Key_Up);
            auto* pDescription = dlg.GetDlgItem<QPlainTextEdit>(IDC_COUNTDOWN_DESCRIPTION);
            Click(pDescription);
            QTest::keyClicks(pDescription, QStringLiteral("Tea"));
            QTest::keyClick(pDescription, Qt::Key_Tab); // no tab stop of its own: on to OK
            EXPECT_EQ(FocusId(), IDOK);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        });
        EXPECT_EQ(nResult, IDOK);
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_EQ(m_messages.shown[0].text, c.pszMessage);
        EXPECT_EQ(m_messages.shown[0].icon, MbIcon::Stop);
        EXPECT_EQ(dlg.m_nAmount, 99u);
        EXPECT_EQ(dlg.m_strDescription, "Tea");
        EXPECT_EQ(dlg.m_nUnits, int(tuMinutes));
    }
}

TEST_F(TimerDlgTest, StartReadsTheDescriptionAndCancelStartsNothing)
{
    CTimerDlg dlg;
    EXPECT_EQ(Run(dlg,
                  [&] {
                      EXPECT_EQ(dlg.windowTitle(), QStringLiteral("New Timer"));
                      auto* pStart = dlg.GetDlgItem<QPushButton>(IDOK);
                      EXPECT_EQ(pStart->text(), QStringLiteral("Start"));
                      EXPECT_TRUE(pStart->isDefault());
                      EXPECT_EQ(FocusId(), IDC_TIMER_DESCRIPTION);
                      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Call Ann"));
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                  }),
              IDCANCEL);
    EXPECT_EQ(dlg.m_strDescription, "");

    EXPECT_EQ(Run(dlg,
                  [&] {
                      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Call Bob"));
                      Click(dlg.GetDlgItem(IDOK));
                  }),
              IDOK);
    EXPECT_EQ(dlg.m_strDescription, "Call Bob");
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(TimerDlgTest, TheDescriptionStopsTakingTextWhenTheBoxIsFull)
{
    CTimerDlg dlg;
    Run(dlg, [&] {
        auto* pText = dlg.GetDlgItem<QPlainTextEdit>(IDC_TIMER_DESCRIPTION);
        // Far more than the box holds, wrapping at its width.
        QTest::keyClicks(pText, QString(800, QLatin1Char('x')));
        const QString strFull = pText->toPlainText();
        EXPECT_GT(strFull.size(), 40);
        EXPECT_LT(strFull.size(), 800);
        EXPECT_EQ(pText->verticalScrollBar()->value(), 0) << "the first line stays in view";
        // Nothing more goes in: neither a new line at the start nor a paste.
        pText->moveCursor(QTextCursor::Start);
        QTest::keyClick(pText, Qt::Key_Return, Qt::ControlModifier);
        QApplication::clipboard()->setText(QStringLiteral("more"));
        pText->paste();
        EXPECT_EQ(pText->toPlainText(), strFull);
        EXPECT_EQ(pText->textCursor().position(), 0) << "the caret stays where it was";
        // What fits still goes in.
        pText->moveCursor(QTextCursor::End);
        QTest::keyClick(pText, Qt::Key_Backspace);
        EXPECT_EQ(pText->toPlainText(), strFull.chopped(1));
        QTest::keyClicks(pText, QStringLiteral("xx"));
        EXPECT_EQ(pText->toPlainText(), strFull);

        // Lines (Ctrl+Enter: Enter alone is Start) stop at the last one too.
        pText->clear();
        for (int n = 0; n < 40; ++n) {
            QTest::keyClicks(pText, QStringLiteral("line%1").arg(n));
            QTest::keyClick(pText, Qt::Key_Return, Qt::ControlModifier);
        }
        const QString strLines = pText->toPlainText();
        EXPECT_TRUE(strLines.startsWith(QStringLiteral("line0\nline1\n"))) << strLines.toStdString();
        EXPECT_GT(strLines.count(QLatin1Char('\n')), 2);
        EXPECT_LT(strLines.count(QLatin1Char('\n')), 20);
        EXPECT_EQ(pText->verticalScrollBar()->value(), 0);
        Click(dlg.GetDlgItem(IDOK));
    });
    EXPECT_TRUE(QString::fromStdString(dlg.m_strDescription).startsWith(QStringLiteral("line0\nline1\n")));

    // A description set before the dialog opens is shown whole, whatever its length.
    CTimerDlg longDlg;
    longDlg.m_strDescription = std::string(2000, 'w');
    EXPECT_EQ(Run(longDlg, [&] { Click(longDlg.GetDlgItem(IDOK)); }), IDOK);
    EXPECT_EQ(longDlg.m_strDescription, std::string(2000, 'w'));
}

TEST_F(ModifyTimerDlgTest, ShowsTheTimerWithSecondsAndTheElapsedTextAsGiven)
{
    CModifyTimerDlg dlg;
    FillFromTimer(dlg);
    const int nResult = Run(dlg, [&] {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Modify Timer"));
        auto* pElapsed = dlg.GetDlgItem<QLabel>(IDC_MODIFY_TIMER_ELAPSED);
        EXPECT_EQ(pElapsed->text(), QStringLiteral("0 days, 1 hour, 30 minutes, 15 seconds"));
        EXPECT_EQ(dlg.GetDlgItem<QLineEdit>(IDC_MODIFY_TIMER_START_DATE)->text(), QStringLiteral("6/10/99"));
        EXPECT_EQ(dlg.GetDlgItem<QLineEdit>(IDC_MODIFY_TIMER_END_DATE)->text(), QStringLiteral("6/10/99"));
        EXPECT_EQ(dlg.GetDlgItem<QLineEdit>(IDC_MODIFY_TIMER_END_TIME)->text(), QStringLiteral("10:30.15"));
        // A time whose seconds are 0 opens without them, and gets them once
        // the focus has been in the field.
        auto* pStart = dlg.GetDlgItem<QLineEdit>(IDC_MODIFY_TIMER_START_TIME);
        EXPECT_EQ(pStart->text(), QStringLiteral("09:00"));
        EXPECT_EQ(dlg.GetDlgItem<QPlainTextEdit>(IDC_MODIFY_TIMER_DESCRIPTION)->toPlainText(), QStringLiteral("Report"));
        // Both dates have the calendar, both times a spin.
        for (int nId : {IDC_MODIFY_TIMER_START_DATE, IDC_MODIFY_TIMER_END_DATE}) {
            const auto& edits = dlg.m_calendar.m_dateEdits;
            EXPECT_TRUE(std::any_of(edits.begin(), edits.end(), [&](const auto& p) {
                return p->GetEdit() == dlg.GetDlgItem(nId) && p->m_nButtonID != 0 &&
                       dlg.GetDlgItem<CCalendarButton>(p->m_nButtonID) != nullptr && p->m_nTextKind == dtkShortYY;
            })) << nId;
        }
        ASSERT_NE(dlg.m_startTimeEdit.GetSpin(), nullptr);
        ASSERT_NE(dlg.m_endTimeEdit.GetSpin(), nullptr);
        Click(pStart);
        Type(dlg.GetDlgItem<QLineEdit>(IDC_MODIFY_TIMER_END_TIME), QStringLiteral("11:45.30"));
        EXPECT_EQ(pStart->text(), QStringLiteral("09:00.00"));
        // The spin steps the start's hours; the elapsed text stays.
        pStart->setCursorPosition(0);
        dlg.m_startTimeEdit.GetSpin()->Step(+1);
        EXPECT_EQ(pStart->text(), QStringLiteral("10:00.00"));
        Type(dlg.GetDlgItem<QLineEdit>(IDC_MODIFY_TIMER_END_DATE), QStringLiteral("6/11/99"));
        EXPECT_EQ(pElapsed->text(), QStringLiteral("0 days, 1 hour, 30 minutes, 15 seconds"));
        Click(dlg.GetDlgItem(IDOK));
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_EQ(dlg.m_strElapsed, "0 days, 1 hour, 30 minutes, 15 seconds");
    EXPECT_EQ(dlg.m_startDate.m_lJulianDay, CDate::MakeJulianDay(6, 10, 1999));
    EXPECT_EQ(dlg.m_endDate.m_lJulianDay, CDate::MakeJulianDay(6, 11, 1999));
    EXPECT_EQ(dlg.m_startTime.GetHour(), 10);
    EXPECT_EQ(dlg.m_startTime.GetMinute(), 0);
    EXPECT_EQ(dlg.m_endTime.GetHour(), 11);
    EXPECT_EQ(dlg.m_endTime.GetMinute(), 45);
    EXPECT_EQ(dlg.m_endTime.GetSecond(), 30);
    EXPECT_EQ(dlg.m_strDescription, "Report");
}

TEST_F(ModifyTimerDlgTest, RefusesABadDateOrTimeWithItsMessage)
{
    struct Case {
        int nField;
        const char *pszText, *pszMessage;
    };
    const Case cases[] = {
        {IDC_MODIFY_TIMER_START_DATE, "2/30/99", kDateText},
        {IDC_MODIFY_TIMER_END_DATE, "1/1/2036", kDateText},
        {IDC_MODIFY_TIMER_START_DATE, "12/31/1970", kDateText},
        {IDC_MODIFY_TIMER_END_TIME, "25:00", kTimeText},
        {IDC_MODIFY_TIMER_START_TIME, "noon-ish", kTimeText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        m_messages.shown.clear();
        CModifyTimerDlg dlg;
        FillFromTimer(dlg);
        const int nResult = Run(dlg, [&] {
            Type(dlg.GetDlgItem<QLineEdit>(c.nField), QString::fromLatin1(c.pszText));
            Click(dlg.GetDlgItem(IDOK));
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(FocusId(), c.nField);
        });
        EXPECT_EQ(nResult, kStillOpen);
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_EQ(m_messages.shown[0].text, c.pszMessage);
        EXPECT_EQ(m_messages.shown[0].icon, MbIcon::Stop);
    }
}

TEST_F(ModifyTimerDlgTest, TheEndIsCheckedBeforeTheStartAndMayLieBeforeIt)
{
    CModifyTimerDlg dlg;
    FillFromTimer(dlg);
    const int nResult = Run(dlg, [&] {
        Type(dlg.GetDlgItem<QLineEdit>(IDC_MODIFY_TIMER_START_TIME), QStringLiteral("??"));
        Type(dlg.GetDlgItem<QLineEdit>(IDC_MODIFY_TIMER_END_DATE), QStringLiteral("??"));
        Click(dlg.GetDlgItem(IDOK));
        EXPECT_EQ(FocusId(), IDC_MODIFY_TIMER_END_DATE);
        Type(dlg.GetDlgItem<QLineEdit>(IDC_MODIFY_TIMER_END_DATE), QStringLiteral("6/1/99"));
        Type(dlg.GetDlgItem<QLineEdit>(IDC_MODIFY_TIMER_START_TIME), QStringLiteral("9:15"));
        Click(dlg.GetDlgItem(IDOK));
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{kDateText});
    EXPECT_EQ(dlg.m_endDate.m_lJulianDay, CDate::MakeJulianDay(6, 1, 1999));
}

// With ORVANE_DIALOG_SCREENSHOT_DIR set, saves the three dialogs.
TEST_F(TimerDialogsTest, Screenshots)
{
    if (std::getenv("ORVANE_DIALOG_SCREENSHOT_DIR") == nullptr)
        GTEST_SKIP() << "ORVANE_DIALOG_SCREENSHOT_DIR is not set";
    CCountdownDlg countdown;
    countdown.m_nDefCountdownUnits = tuHours;
    countdown.m_nAmount = 5;
    countdown.m_strDescription = "Take the cake out";
    Run(countdown, [&] { SaveScreenshot(countdown, "countdown"); });
    CTimerDlg timer;
    timer.m_strDescription = "Phone call with the bank";
    Run(timer, [&] { SaveScreenshot(timer, "timer"); });
    CModifyTimerDlg modify;
    FillFromTimer(modify);
    Run(modify, [&] { SaveScreenshot(modify, "modify-timer"); });
}
