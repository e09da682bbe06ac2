// SPDX-License-Identifier: GPL-3.0-or-later
// The Options sheet: the three pages and what they show of the caller's
// values, the values read back when a page is left and on OK, the amounts
// refused on OK and on leaving the page, values outside the units list and
// the radio groups, pages never opened, and Cancel, Esc and the close box;
// the autostart entry, touched only when its box changed, and sound files
// refused on the Sound page when they cannot be played.
#include "dialogs/OptionsSheet.h"
#include "platform/Autostart.h"
#include "platform/Sound.h"
#include "controls/SpinButtonCtrl.h"
#include "model/AlarmInfo.h"
#include "support/Fakes.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScopedEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <optional>
#include <string>

namespace {
// DoModal's result when the script left the sheet open.
constexpr int kStillOpen = 99;
constexpr int kGeneral = 0, kDate = 1, kTime = 2, kSound = 3;

// Options as the store hands them over, with a window geometry of its own.
AppSettings CallerSettings()
{
    AppSettings s;
    s.m_bStartMinimized = true;
    s.m_bCycleSound = true;
    s.m_nDefRemindAmt = 5;
    s.m_nDefRemindUnits = tuHours;
    s.m_nDefCountdownAmt = 10;
    s.m_nDefCountdownUnits = tuDays;
    s.m_nDateFormat = 3;
    s.m_nTimeFormat = 2;
    s.m_nStopSoundAfter = 7;
    s.m_bMissedInOneList = true;
    s.m_nColWidth[1] = 140;
    s.m_rectWindow = {10, 20, 600, 400};
    return s;
}

std::string ReadText(const std::string& strPath)
{
    std::ifstream in(strPath);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool SameOptions(const AppSettings& a, const AppSettings& b)
{
    return a.m_bStartMinimized == b.m_bStartMinimized && a.m_bAutoDelete == b.m_bAutoDelete &&
           a.m_bAutoMinimize == b.m_bAutoMinimize && a.m_bCycleSound == b.m_bCycleSound &&
           a.m_nDefRemindAmt == b.m_nDefRemindAmt && a.m_nDefRemindUnits == b.m_nDefRemindUnits &&
           a.m_nDefCountdownAmt == b.m_nDefCountdownAmt && a.m_nDefCountdownUnits == b.m_nDefCountdownUnits &&
           a.m_nDateFormat == b.m_nDateFormat && a.m_nTimeFormat == b.m_nTimeFormat &&
           a.m_nStopSoundAfter == b.m_nStopSoundAfter && a.m_bRemindUnanswered == b.m_bRemindUnanswered &&
           a.m_bMissedInOneList == b.m_bMissedInOneList;
}

class OptionsSheetTest : public ::testing::Test {
protected:
    OptionsSheetTest() { m_sheet.SetValues(CallerSettings()); }

    // Runs the sheet; script acts on it once it is open and active. A sheet
    // the script did not close is closed with kStillOpen.
    int Run(const std::function<void()>& script)
    {
        QTimer::singleShot(0, &m_sheet, [this, script] {
            m_sheet.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&m_sheet));
            script();
            if (m_sheet.isVisible())
                m_sheet.done(kStillOpen);
        });
        return m_sheet.DoModal();
    }
    AppSettings Values() const
    {
        AppSettings s;
        m_sheet.GetValues(s);
        return s;
    }

    template <class T = QWidget> T* General(int nId) const { return m_sheet.m_generalPage.GetDlgItem<T>(nId); }
    template <class T = QWidget> T* Sound(int nId) const { return m_sheet.m_soundPage.GetDlgItem<T>(nId); }
    QRadioButton* DateRadio(int nId) const { return m_sheet.m_datePage.GetDlgItem<QRadioButton>(nId); }
    QRadioButton* TimeRadio(int nId) const { return m_sheet.m_timePage.GetDlgItem<QRadioButton>(nId); }
    int Tab() const { return m_sheet.GetTabControl()->currentIndex(); }
    int FocusId() const
    {
        const QWidget* pFocus = QApplication::focusWidget();
        return pFocus ? pFocus->objectName().toInt() : 0;
    }

    void ClickTab(int nTab)
    {
        QTabBar* pBar = m_sheet.GetTabControl()->tabBar();
        QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->tabRect(nTab).center());
    }
    // A click on a check box's or radio button's box.
    static void ClickBox(QWidget* pButton) { QTest::mouseClick(pButton, Qt::LeftButton, {}, QPoint(6, pButton->height() / 2)); }
    void Key(int nKey, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(nKey), modifiers);
    }
    // Types text over the whole text of an amount field.
    void Type(int nId, const QString& strText)
    {
        auto* pEdit = General<QLineEdit>(nId);
        QTest::mouseClick(pEdit, Qt::LeftButton, {}, QPoint(4, pEdit->height() / 2));
        pEdit->selectAll();
        QTest::keyClick(pEdit, Qt::Key_Backspace);
        QTest::keyClicks(pEdit, strText);
    }

    ScopedEnv m_configHome{"XDG_CONFIG_HOME"}; // the autostart entry goes there
    TestProfile m_profile;
    RecordingMessageBox m_messages;
    FakeSound m_sound;
    COptionsSheet m_sheet{m_sound};
};
} // namespace

TEST_F(OptionsSheetTest, OpensOnGeneralWithTheCallersValues)
{
    const int nResult = Run([this] {
        EXPECT_EQ(m_sheet.windowTitle(), QStringLiteral("Options"));
        QTabWidget* pTabs = m_sheet.GetTabControl();
        ASSERT_EQ(pTabs->count(), 4);
        EXPECT_EQ(pTabs->tabText(kGeneral), QStringLiteral("General"));
        EXPECT_EQ(pTabs->tabText(kDate), QStringLiteral("Date"));
        EXPECT_EQ(pTabs->tabText(kTime), QStringLiteral("Time"));
        EXPECT_EQ(pTabs->tabText(kSound), QStringLiteral("Sound"));
        EXPECT_EQ(Tab(), kGeneral);
        EXPECT_EQ(FocusId(), IDC_GENERAL_START_MINIMIZED);
        EXPECT_EQ(m_sheet.GetOKButton()->text().remove(QLatin1Char('&')), QStringLiteral("OK"));
        EXPECT_EQ(m_sheet.GetCancelButton()->text().remove(QLatin1Char('&')), QStringLiteral("Cancel"));

        EXPECT_TRUE(General<QCheckBox>(IDC_GENERAL_START_MINIMIZED)->isChecked());
        EXPECT_FALSE(General<QCheckBox>(IDC_GENERAL_AUTO_DELETE)->isChecked());
        EXPECT_FALSE(General<QCheckBox>(IDC_GENERAL_AUTO_MINIMIZE)->isChecked());
        EXPECT_TRUE(General<QCheckBox>(IDC_GENERAL_CYCLE_SOUND)->isChecked());
        EXPECT_EQ(General<QLineEdit>(IDC_GENERAL_REMIND_AMOUNT)->text(), QStringLiteral("5"));
        EXPECT_EQ(General<QLineEdit>(IDC_GENERAL_COUNTDOWN_AMOUNT)->text(), QStringLiteral("10"));
        for (int nId : {IDC_GENERAL_REMIND_UNITS, IDC_GENERAL_COUNTDOWN_UNITS}) {
            QComboBox* pUnits = General<QComboBox>(nId);
            ASSERT_EQ(pUnits->count(), 3) << nId;
            EXPECT_EQ(pUnits->itemText(0), QStringLiteral("minute(s)"));
            EXPECT_EQ(pUnits->itemText(1), QStringLiteral("hour(s)"));
            EXPECT_EQ(pUnits->itemText(2), QStringLiteral("day(s)"));
        }
        EXPECT_EQ(General<QComboBox>(IDC_GENERAL_REMIND_UNITS)->currentIndex(), int(tuHours));
        EXPECT_EQ(General<QComboBox>(IDC_GENERAL_COUNTDOWN_UNITS)->currentIndex(), int(tuDays));
        for (CSpinButtonCtrl* pSpin : {m_sheet.m_generalPage.m_remindSpin, m_sheet.m_generalPage.m_countdownSpin}) {
            ASSERT_NE(pSpin, nullptr);
            EXPECT_EQ(pSpin->GetLower(), 1);
            EXPECT_EQ(pSpin->GetUpper(), 99);
        }
        EXPECT_EQ(m_sheet.m_generalPage.m_remindSpin->GetBuddy(), General<QLineEdit>(IDC_GENERAL_REMIND_AMOUNT));
        EXPECT_EQ(m_sheet.m_generalPage.m_countdownSpin->GetBuddy(), General<QLineEdit>(IDC_GENERAL_COUNTDOWN_AMOUNT));

        ClickTab(kDate);
        EXPECT_EQ(Tab(), kDate);
        EXPECT_TRUE(DateRadio(IDC_DATE_ABBREVIATED)->isChecked());
        ClickTab(kTime);
        EXPECT_TRUE(TimeRadio(IDC_TIME_24_HOUR)->isChecked());
        m_sheet.GetOKButton()->click();
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_TRUE(SameOptions(Values(), CallerSettings()));
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(OptionsSheetTest, EveryPageIsReadBackWhenLeftAndOnOk)
{
    const int nResult = Run([this] {
        ClickBox(General(IDC_GENERAL_START_MINIMIZED));
        ClickBox(General(IDC_GENERAL_AUTO_DELETE));
        ClickBox(General(IDC_GENERAL_AUTO_MINIMIZE));
        EXPECT_TRUE(General<QRadioButton>(IDC_GENERAL_MISSED_IN_ONE_LIST)->isChecked());
        ClickBox(General(IDC_GENERAL_MISSED_ONE_BY_ONE));
        Type(IDC_GENERAL_REMIND_AMOUNT, QStringLiteral("15"));
        Key(Qt::Key_Up); // the spin steps the amount it is attached to
        General(IDC_GENERAL_COUNTDOWN_UNITS)->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Up);
        // Ctrl+Tab goes to the next page from any field, a list box too.
        Key(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Tab(), kDate);
        ClickBox(DateRadio(IDC_DATE_MDYY));
        ClickTab(kTime);
        ClickBox(TimeRadio(IDC_TIME_12_HOUR));
        Key(Qt::Key_Down); // the arrow keys move through the group
        EXPECT_TRUE(TimeRadio(IDC_TIME_24_HOUR)->isChecked());
        // How long an unanswered alert rings, and that it then snoozes.
        ClickTab(kSound);
        EXPECT_EQ(Sound<QLineEdit>(IDC_SOUND_STOP_AFTER)->text(), QStringLiteral("7"));
        EXPECT_FALSE(Sound<QCheckBox>(IDC_SOUND_REMIND_UNANSWERED)->isChecked());
        Sound<QLineEdit>(IDC_SOUND_STOP_AFTER)->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_Down);
        ClickBox(Sound(IDC_SOUND_REMIND_UNANSWERED));
        ClickTab(kGeneral);
        EXPECT_EQ(General<QLineEdit>(IDC_GENERAL_REMIND_AMOUNT)->text(), QStringLiteral("16"));
        Type(IDC_GENERAL_COUNTDOWN_AMOUNT, QStringLiteral("99"));
        Key(Qt::Key_Return); // OK is the sheet's default button
    });
    EXPECT_EQ(nResult, IDOK);
    AppSettings expected = CallerSettings();
    expected.m_bStartMinimized = false;
    expected.m_bAutoDelete = true;
    expected.m_bAutoMinimize = true;
    expected.m_nDefRemindAmt = 16;
    expected.m_nDefCountdownAmt = 99;
    expected.m_nDefCountdownUnits = tuHours;
    expected.m_nDateFormat = 5;
    expected.m_nTimeFormat = 2;
    expected.m_nStopSoundAfter = 6;
    expected.m_bRemindUnanswered = true;
    expected.m_bMissedInOneList = false;
    AppSettings got = CallerSettings();
    m_sheet.GetValues(got);
    EXPECT_TRUE(SameOptions(got, expected));
    // The record's geometry is not the sheet's to change.
    EXPECT_EQ(got.m_nColWidth[1], 140);
    EXPECT_EQ(got.m_rectWindow, (CRect{10, 20, 600, 400}));
    EXPECT_TRUE(m_messages.shown.empty());
}

// Keys only: Ctrl+Tab leaves the keyboard on the page tabs, Tab goes on
// into the page that came up (its radio group's choice), the arrows change
// the choice, Tab after the page's last control reaches OK and Shift+Tab
// goes back the same way.
TEST_F(OptionsSheetTest, CtrlTabThenTabAndTheArrowsChangeThePagesChoice)
{
    QTabBar* pTabs = m_sheet.GetTabControl()->tabBar();
    const int nResult = Run([&] {
        EXPECT_EQ(FocusId(), IDC_GENERAL_START_MINIMIZED);
        Key(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Tab(), kDate);
        EXPECT_EQ(QApplication::focusWidget(), pTabs);
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusId(), IDC_DATE_ABBREVIATED);
        Key(Qt::Key_Down);
        EXPECT_TRUE(DateRadio(IDC_DATE_MDYYYY)->isChecked());
        Key(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(Tab(), kTime);
        EXPECT_EQ(QApplication::focusWidget(), pTabs);
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusId(), IDC_TIME_24_HOUR);
        Key(Qt::Key_Down);
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusId(), IDOK);
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusId(), IDC_TIME_24_HOUR_NO_COLON);
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), pTabs);
        Key(Qt::Key_Return);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(Values().m_nDateFormat, 4);
    EXPECT_EQ(Values().m_nTimeFormat, 3);
}

TEST_F(OptionsSheetTest, ValuesOutsideTheListsOpenWithNothingChosenAndGiveMinusOne)
{
    struct Case {
        int nRemindUnits, nCountdownUnits, nDateFormat, nTimeFormat;
    };
    const Case cases[] = {{3, -1, 6, -1}, {-1, 3, -1, 4}, {100, -7, 1000, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nRemindUnits);
        COptionsSheet sheet(m_sound);
        AppSettings s = CallerSettings();
        s.m_nDefRemindUnits = c.nRemindUnits;
        s.m_nDefCountdownUnits = c.nCountdownUnits;
        s.m_nDateFormat = c.nDateFormat;
        s.m_nTimeFormat = c.nTimeFormat;
        sheet.SetValues(s);
        QTimer::singleShot(0, &sheet, [&] {
            EXPECT_EQ(sheet.m_generalPage.GetDlgItem<QComboBox>(IDC_GENERAL_REMIND_UNITS)->currentIndex(), -1);
            EXPECT_EQ(sheet.m_generalPage.GetDlgItem<QComboBox>(IDC_GENERAL_COUNTDOWN_UNITS)->currentIndex(), -1);
            for (int nPage : {kDate, kTime}) {
                EXPECT_TRUE(sheet.SetActivePage(nPage));
                for (QRadioButton* pRadio : sheet.GetPage(nPage)->findChildren<QRadioButton*>())
                    EXPECT_FALSE(pRadio->isChecked()) << pRadio->text().toStdString();
            }
            sheet.GetOKButton()->click();
        });
        ASSERT_EQ(sheet.DoModal(), IDOK);
        AppSettings got;
        sheet.GetValues(got);
        EXPECT_EQ(got.m_nDefRemindUnits, -1);
        EXPECT_EQ(got.m_nDefCountdownUnits, -1);
        EXPECT_EQ(got.m_nDateFormat, -1);
        EXPECT_EQ(got.m_nTimeFormat, -1);
    }
}

TEST_F(OptionsSheetTest, PagesNeverOpenedKeepTheCallersValues)
{
    // Outside their radio groups, so that reading either page would show.
    m_sheet.m_datePage.m_nDateFormat = 9;
    m_sheet.m_timePage.m_nTimeFormat = 7;
    EXPECT_EQ(Run([this] { m_sheet.GetOKButton()->click(); }), IDOK);
    EXPECT_EQ(m_sheet.m_datePage.m_nDateFormat, 9);
    EXPECT_EQ(m_sheet.m_timePage.m_nTimeFormat, 7);
    EXPECT_FALSE(m_sheet.m_datePage.IsInitialized());

    // Only the Date page opened: the Time page still keeps its value.
    EXPECT_EQ(Run([this] {
                  ClickTab(kDate);
                  m_sheet.GetOKButton()->click();
              }),
              IDOK);
    EXPECT_EQ(m_sheet.m_datePage.m_nDateFormat, -1);
    EXPECT_EQ(m_sheet.m_timePage.m_nTimeFormat, 7);
}

TEST_F(OptionsSheetTest, AmountsOutsideOneToNinetyNineKeepTheSheetOnGeneral)
{
    enum Leave { okButton, returnKey, clickDate, ctrlTabToDate, clickTime };
    struct Case {
        int nField;
        const char* pszText;
        Leave leave;
        const char* pszMessage;
    };
    const char* const pszRange = "Please enter an integer between 1 and 99.";
    const Case cases[] = {
        {IDC_GENERAL_COUNTDOWN_AMOUNT, "0", okButton, pszRange},
        {IDC_GENERAL_COUNTDOWN_AMOUNT, "100", clickDate, pszRange},
        {IDC_GENERAL_REMIND_AMOUNT, "100", okButton, pszRange},
        {IDC_GENERAL_REMIND_AMOUNT, "0", clickTime, pszRange},
        {IDC_GENERAL_REMIND_AMOUNT, "0", ctrlTabToDate, pszRange},
        {IDC_GENERAL_COUNTDOWN_AMOUNT, "100", returnKey, pszRange},
        {IDC_GENERAL_REMIND_AMOUNT, "", clickDate, "Please enter a positive integer."},
        {IDC_GENERAL_COUNTDOWN_AMOUNT, "-5", okButton, "Please enter a positive integer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nField) + " \"" + c.pszText + "\" way " + std::to_string(c.leave));
        m_messages.shown.clear();
        COptionsSheet sheet(m_sound);
        sheet.SetValues(CallerSettings());
        QTimer::singleShot(0, &sheet, [&] {
            sheet.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&sheet));
            auto* pEdit = sheet.m_generalPage.GetDlgItem<QLineEdit>(c.nField);
            QTest::mouseClick(pEdit, Qt::LeftButton, {}, QPoint(4, pEdit->height() / 2));
            pEdit->selectAll();
            QTest::keyClick(pEdit, Qt::Key_Backspace);
            QTest::keyClicks(pEdit, QString::fromLatin1(c.pszText));
            QTabBar* pBar = sheet.GetTabControl()->tabBar();
            switch (c.leave) {
            case okButton: QTest::mouseClick(sheet.GetOKButton(), Qt::LeftButton); break;
            case returnKey: QTest::keyClick(pEdit, Qt::Key_Return); break;
            case clickDate: QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->tabRect(kDate).center()); break;
            case ctrlTabToDate: QTest::keyClick(pEdit, Qt::Key_Tab, Qt::ControlModifier); break;
            case clickTime: QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->tabRect(kTime).center()); break;
            }
            EXPECT_TRUE(sheet.isVisible());
            EXPECT_EQ(sheet.GetTabControl()->currentIndex(), kGeneral);
            EXPECT_TRUE(sheet.m_generalPage.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), pEdit);
            EXPECT_EQ(pEdit->selectedText(), QString::fromLatin1(c.pszText));
            EXPECT_FALSE(sheet.m_datePage.IsInitialized());
            EXPECT_FALSE(sheet.m_timePage.IsInitialized());
            // Put right, the page may be left.
            pEdit->setText(QStringLiteral("7"));
            QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->tabRect(kTime).center());
            EXPECT_EQ(sheet.GetTabControl()->currentIndex(), kTime);
            sheet.GetOKButton()->click();
        });
        EXPECT_EQ(sheet.DoModal(), IDOK);
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_EQ(m_messages.shown[0].text, c.pszMessage);
        EXPECT_EQ(m_messages.shown[0].icon, MbIcon::Stop);
        AppSettings got;
        sheet.GetValues(got);
        EXPECT_EQ(c.nField == IDC_GENERAL_REMIND_AMOUNT ? got.m_nDefRemindAmt : got.m_nDefCountdownAmt, 7);
    }
}

TEST_F(OptionsSheetTest, BothAmountsWrongNamesTheCountdownAmountFirst)
{
    Run([this] {
        Type(IDC_GENERAL_REMIND_AMOUNT, QStringLiteral("0"));
        Type(IDC_GENERAL_COUNTDOWN_AMOUNT, QStringLiteral("100"));
        m_sheet.GetOKButton()->click();
        EXPECT_EQ(FocusId(), IDC_GENERAL_COUNTDOWN_AMOUNT);
    });
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Please enter an integer between 1 and 99."});
}

TEST_F(OptionsSheetTest, CancelEscAndTheCloseBoxHandBackNothing)
{
    enum Way { cancelButton, escKey, closeBox };
    for (Way way : {cancelButton, escKey, closeBox}) {
        SCOPED_TRACE(way);
        const int nResult = Run([&] {
            ClickBox(General(IDC_GENERAL_AUTO_DELETE));
            Type(IDC_GENERAL_REMIND_AMOUNT, QStringLiteral("42"));
            ClickTab(kDate); // General is read back here
            ClickBox(DateRadio(IDC_DATE_SYSTEM_LONG));
            ClickTab(kTime);
            ClickBox(TimeRadio(IDC_TIME_SYSTEM));
            switch (way) {
            case cancelButton: QTest::mouseClick(m_sheet.GetCancelButton(), Qt::LeftButton); break;
            case escKey: Key(Qt::Key_Escape); break;
            case closeBox: m_sheet.close(); break;
            }
        });
        EXPECT_EQ(nResult, IDCANCEL);
        EXPECT_TRUE(SameOptions(Values(), CallerSettings()));
    }
    EXPECT_TRUE(m_messages.shown.empty());
}

// With ORVANE_DIALOG_SCREENSHOT_DIR set, saves each page of the sheet.
TEST_F(OptionsSheetTest, Screenshots)
{
    const char* pszDir = std::getenv("ORVANE_DIALOG_SCREENSHOT_DIR");
    if (pszDir == nullptr)
        GTEST_SKIP() << "ORVANE_DIALOG_SCREENSHOT_DIR is not set";
    QDir().mkpath(QString::fromLocal8Bit(pszDir));
    Run([&] {
        const char* const names[] = {"general", "date", "time", "sound"};
        for (int nPage : {kGeneral, kDate, kTime, kSound}) {
            ClickTab(nPage);
            QApplication::processEvents();
            const QString strPath = QStringLiteral("%1/options-%2-scale%3.png")
                                        .arg(QString::fromLocal8Bit(pszDir), names[nPage])
                                        .arg(m_sheet.devicePixelRatioF());
            EXPECT_TRUE(m_sheet.grab().save(strPath)) << strPath.toStdString();
        }
    });
}

TEST_F(OptionsSheetTest, StartAtLoginShowsTheEntryAndOkWritesOrRemovesIt)
{
    // The sheet of the fixture was made before the entry existed.
    ASSERT_TRUE(SetAutostart(true, "/usr/bin/orvane"));
    {
        COptionsSheet sheet(m_sound);
        EXPECT_EQ(sheet.m_generalPage.m_bStartAtLogin, 1);
    }
    ASSERT_TRUE(SetAutostart(false, ""));
    const struct {
        bool bTurnOn;
        bool bOK;
        bool bEntryAfter;
    } cases[] = {{true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        COptionsSheet sheet(m_sound);
        sheet.SetValues(CallerSettings());
        QTimer::singleShot(0, &sheet, [&] {
            QCheckBox* pBox = sheet.m_generalPage.GetDlgItem<QCheckBox>(IDC_GENERAL_START_AT_LOGIN);
            ASSERT_NE(pBox, nullptr);
            EXPECT_EQ(pBox->text(), QStringLiteral("Start at &login"));
            EXPECT_FALSE(pBox->isChecked());
            if (c.bTurnOn)
                ClickBox(pBox);
            (c.bOK ? sheet.GetOKButton() : sheet.GetCancelButton())->click();
            if (sheet.isVisible())
                sheet.done(kStillOpen);
        });
        sheet.DoModal();
        EXPECT_EQ(IsAutostartEnabled(), c.bEntryAfter) << c.bOK;
    }
    const std::string strEntry = AutostartEntryText(QCoreApplication::applicationFilePath().toStdString());
    std::ifstream in(AutostartEntryPath());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), strEntry);
    // Turned off again on OK, the entry goes.
    COptionsSheet sheet(m_sound);
    sheet.SetValues(CallerSettings());
    QTimer::singleShot(0, &sheet, [&] {
        ClickBox(sheet.m_generalPage.GetDlgItem<QCheckBox>(IDC_GENERAL_START_AT_LOGIN));
        sheet.GetOKButton()->click();
        if (sheet.isVisible())
            sheet.done(kStillOpen);
    });
    sheet.DoModal();
    EXPECT_FALSE(IsAutostartEnabled());
}

TEST_F(OptionsSheetTest, OkTouchesTheAutostartEntryOnlyWhenTheBoxChanged)
{
    // A new sheet, its start-at-login box clicked nClicks times, and OK.
    const auto okAfterClicks = [this](int nClicks) {
        COptionsSheet sheet(m_sound);
        sheet.SetValues(CallerSettings());
        QTimer::singleShot(0, &sheet, [&] {
            for (int i = 0; i < nClicks; ++i)
                ClickBox(sheet.m_generalPage.GetDlgItem<QCheckBox>(IDC_GENERAL_START_AT_LOGIN));
            sheet.GetOKButton()->click();
            if (sheet.isVisible())
                sheet.done(kStillOpen);
        });
        EXPECT_EQ(sheet.DoModal(), IDOK);
    };
    const std::string strEntry = AutostartEntryPath();
    const std::filesystem::path dir = std::filesystem::path(strEntry).parent_path();
    // An entry written for another path stays as it is, box turned off and on again or not.
    ASSERT_TRUE(SetAutostart(true, "/opt/old/orvane"));
    for (int nClicks : {0, 2})
        okAfterClicks(nClicks);
    EXPECT_EQ(ReadText(strEntry), AutostartEntryText("/opt/old/orvane"));
    EXPECT_TRUE(m_messages.shown.empty());

    // A folder that cannot be changed says so on the OK that changed the box only.
    enum Folder { aFile, readOnly };
    for (Folder folder : {aFile, readOnly}) {
        SCOPED_TRACE(folder == aFile ? "the folder is a file" : "the folder is read-only");
        std::filesystem::remove_all(dir);
        std::optional<ReadOnlyFolder> guard;
        if (folder == aFile) {
            std::ofstream(dir) << "a file\n";
        } else {
            ASSERT_TRUE(SetAutostart(true, "/opt/old/orvane"));
            guard.emplace(dir.string());
            if (!guard->Done())
                GTEST_SKIP() << "could not make " << dir << " read-only";
        }
        const std::string strBefore = ReadText(folder == aFile ? dir.string() : strEntry);
        for (int nClicks : {0, 2, 1}) {
            m_messages.shown.clear();
            okAfterClicks(nClicks);
            std::vector<std::string> expected;
            if (nClicks == 1)
                expected.push_back((folder == aFile ? "Unable to write " : "Unable to remove ") + strEntry + ".");
            EXPECT_EQ(m_messages.Texts(), expected) << nClicks << " clicks";
        }
        EXPECT_EQ(ReadText(folder == aFile ? dir.string() : strEntry), strBefore);
    }
}

TEST_F(OptionsSheetTest, TheSoundPageChoosesHearsAndOnOkSetsTheAlarmSound)
{
    m_profile.WriteProfileString("Sounds", "Alarm", "/sounds/bell.oga");
    COptionsSheet sheet(m_sound);
    sheet.SetValues(CallerSettings());
    QStringList starts; // where the file dialog opened
    sheet.m_soundPage.m_chooseFile = [&starts](QWidget*, const QString& strStart) {
        starts << strStart;
        return QStringLiteral("/home/me/gong.wav");
    };
    m_sound.refused = {"/home/me/gong.wav"};
    QTimer::singleShot(0, &sheet, [&] {
        sheet.SetActivePage(kSound);
        CSoundPage& page = sheet.m_soundPage;
        auto* pFile = page.GetDlgItem<QLineEdit>(IDC_SOUND_FILE);
        ASSERT_NE(pFile, nullptr);
        EXPECT_EQ(pFile->text(), QStringLiteral("/sounds/bell.oga"));
        EXPECT_TRUE(pFile->isReadOnly());
        // Play once, Stop.
        page.GetDlgItem<QPushButton>(IDC_SOUND_PLAY)->click();
        ASSERT_EQ(m_sound.plays.size(), 1u);
        EXPECT_EQ(m_sound.plays[0].strPath, "/sounds/bell.oga");
        EXPECT_FALSE(m_sound.plays[0].bLoop);
        page.GetDlgItem<QPushButton>(IDC_SOUND_STOP)->click();
        EXPECT_FALSE(m_sound.bPlaying);
        // None: silence, nothing to play.
        page.GetDlgItem<QPushButton>(IDC_SOUND_NONE)->click();
        EXPECT_EQ(pFile->text(), QString());
        EXPECT_EQ(page.GetDlgItem<QLabel>(IDC_SOUND_NOTE)->text(), QString::fromLatin1(kSilenceNote));
        EXPECT_FALSE(page.GetDlgItem<QPushButton>(IDC_SOUND_PLAY)->isEnabled());
        // Browse to a file that cannot be played: Play says so.
        page.GetDlgItem<QPushButton>(IDC_SOUND_BROWSE)->click();
        page.GetDlgItem<QPushButton>(IDC_SOUND_BROWSE)->click();
        EXPECT_EQ(pFile->text(), QStringLiteral("/home/me/gong.wav"));
        EXPECT_EQ(starts, QStringList({QString(), QStringLiteral("/home/me")})); // the current file's folder
        page.GetDlgItem<QPushButton>(IDC_SOUND_PLAY)->click();
        EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{SoundFailedText()});
        sheet.GetOKButton()->click();
        if (sheet.isVisible())
            sheet.done(kStillOpen);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(m_profile.GetProfileString("Sounds", "Alarm", "?"), "/home/me/gong.wav");

    // Default is the theme's alarm; Cancel writes nothing.
    COptionsSheet again(m_sound);
    again.SetValues(CallerSettings());
    QTimer::singleShot(0, &again, [&] {
        again.SetActivePage(kSound);
        again.m_soundPage.GetDlgItem<QPushButton>(IDC_SOUND_DEFAULT)->click();
        EXPECT_EQ(again.m_soundPage.GetDlgItem<QLineEdit>(IDC_SOUND_FILE)->text().toStdString(), FindThemeAlarmSound());
        again.GetCancelButton()->click();
    });
    again.DoModal();
    EXPECT_EQ(m_profile.GetProfileString("Sounds", "Alarm", "?"), "/home/me/gong.wav");
}

TEST_F(OptionsSheetTest, TheSoundPageRefusesAFileThePlayerCannotPlayAndKeepsTheChoice)
{
    m_profile.WriteProfileString("Sounds", "Alarm", "/sounds/bell.oga");
    const std::string strTheme = FindThemeAlarmSound();
    ASSERT_FALSE(strTheme.empty()) << "no freedesktop alarm sound (package sound-theme-freedesktop)";
    const struct {
        const char* pszPath; // "" for Default, the theme's alarm
        const char* pszWhy;
    } refusals[] = {
        {"/home/me/deep 32-bit.wav", "its sample format is not supported"},
        {"/home/me/float.wav", "its sample format is not supported"},
        {"/home/me/notes.txt", "it is not a WAV or Ogg Vorbis sound, or it is damaged"},
        {"", "there is no such file"},
    };
    for (const auto& r : refusals)
        m_sound.undecodable[*r.pszPath ? r.pszPath : strTheme] = r.pszWhy;
    COptionsSheet sheet(m_sound);
    sheet.SetValues(CallerSettings());
    QString strNext;
    sheet.m_soundPage.m_chooseFile = [&strNext](QWidget*, const QString&) { return strNext; };
    // The checks apart from closing, so that a failed one still closes the sheet.
    const auto checks = [&] {
        sheet.SetActivePage(kSound);
        CSoundPage& page = sheet.m_soundPage;
        const auto* pFile = page.GetDlgItem<QLineEdit>(IDC_SOUND_FILE);
        for (const auto& r : refusals) {
            SCOPED_TRACE(r.pszPath);
            m_messages.shown.clear();
            const std::string strPath = *r.pszPath ? r.pszPath : strTheme;
            strNext = QString::fromStdString(strPath);
            page.GetDlgItem<QPushButton>(*r.pszPath ? IDC_SOUND_BROWSE : IDC_SOUND_DEFAULT)->click();
            ASSERT_EQ(m_messages.shown.size(), 1u);
            EXPECT_EQ(m_messages.shown[0].text, "The sound file " + strPath + " cannot be played: " + r.pszWhy +
                                                    ". Choose a WAV file of 8- or 16-bit samples, or an Ogg Vorbis "
                                                    "file (.ogg, .oga).");
            EXPECT_EQ(m_messages.shown[0].icon, MbIcon::Exclamation);
            EXPECT_EQ(pFile->text(), QStringLiteral("/sounds/bell.oga"));
            EXPECT_EQ(page.GetDlgItem<QLabel>(IDC_SOUND_NOTE)->text(), QStringLiteral("bell.oga"));
        }
        EXPECT_TRUE(m_sound.plays.empty()); // checked, not played
        // A file it can play is taken at once, and silence is never asked about.
        m_messages.shown.clear();
        strNext = QStringLiteral("/home/me/chime 16-bit.wav");
        page.GetDlgItem<QPushButton>(IDC_SOUND_BROWSE)->click();
        EXPECT_EQ(pFile->text(), strNext);
        page.GetDlgItem<QPushButton>(IDC_SOUND_NONE)->click();
        page.GetDlgItem<QPushButton>(IDC_SOUND_BROWSE)->click();
        EXPECT_TRUE(m_messages.shown.empty());
        EXPECT_EQ(m_sound.checks, (std::vector<std::string>{"/home/me/deep 32-bit.wav", "/home/me/float.wav",
                                                            "/home/me/notes.txt", strTheme, "/home/me/chime 16-bit.wav",
                                                            "/home/me/chime 16-bit.wav"}));
    };
    QTimer::singleShot(0, &sheet, [&] {
        checks();
        sheet.GetOKButton()->click();
        if (sheet.isVisible())
            sheet.done(kStillOpen);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(m_profile.GetProfileString("Sounds", "Alarm", "?"), "/home/me/chime 16-bit.wav");
}
