// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm editor: what a new alarm proposes, the recurrence area growing
// and shrinking with its four When panels, the fields' checks and the
// passed-time test on OK, the snoozed record's series kept, the records
// given back unchanged, and the dialog used with the keyboard alone.
#include "AlarmDlgTestSupport.h"

#include "controls/CalendarButton.h"
#include "controls/SpinButtonCtrl.h"
#include "dialogs/DialogBuilder.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {
// 11 June 1999 is a Friday, 14 June a Monday.
const CTime kFriday0900(1999, 6, 11, 9, 0, 0);
const CTime kMonday0830(1999, 6, 14, 8, 30, 0);

QStringList ItemsOf(const QComboBox* pCombo)
{
    QStringList items;
    for (int i = 0; i < pCombo->count(); ++i)
        items << pCombo->itemText(i);
    return items;
}

struct RecurrenceFields {
    RecurType nRecurType;
    std::int32_t nInterval;
    std::uint8_t byWeekdays;
    std::int32_t nDayOfMonth, nWeekOrdinal;
    CDate endDate;
    bool operator==(const RecurrenceFields&) const = default;
};

RecurrenceFields FieldsOf(const CAlarmInfo& a)
{
    return {a.m_nRecurType, a.m_nInterval, a.m_byWeekdays, a.m_nDayOfMonth, a.m_nWeekOrdinal, a.m_endDate};
}

std::ostream& operator<<(std::ostream& os, const RecurrenceFields& f)
{
    return os << "type " << f.nRecurType << " interval " << f.nInterval << " weekdays " << int(f.byWeekdays)
              << " day " << f.nDayOfMonth << " ordinal " << f.nWeekOrdinal << " end " << f.endDate.m_lJulianDay;
}

// The record a New Alarm or Modify builds from the dialog after OK.
CAlarmInfo Stored(const CAlarmDlg& dlg, CAlarmInfo alarm)
{
    alarm.CopyEditableFrom(CAlarmInfo(dlg.m_date, dlg.m_time, dlg.m_strDescription, dlg.m_nKind));
    StoreAlarmDlg(dlg, alarm);
    return alarm;
}

CDate Day(int nMonth, int nDay, int nYear)
{
    return CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(WORD(nMonth), WORD(nDay), WORD(nYear))));
}
} // namespace

TEST_F(AlarmDlgTest, NewAlarmProposesNowPlusTheDefaultAmountAndTheDueDatesRecurrence)
{
    struct Case {
        int nHour, nMin, nSec;
        const char *pszDate, *pszTime;
        int nWeekdayBox;
        const char *pszWeekday, *pszDay;
        std::uint8_t byWeekday;
        std::int32_t nDay;
    };
    // Across midnight the due date is tomorrow, and the proposed recurrence follows it.
    const Case cases[] = {{12, 0, 0, "6/10/99", "12:05", IDC_ALARM_THU, "Thursday", "10", 0x10, 10},
                          {23, 57, 30, "6/11/99", "00:02", IDC_ALARM_FRI, "Friday", "11", 0x20, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszTime);
        clock.Set(CTime(1999, 6, 10, c.nHour, c.nMin, c.nSec));
        CAlarmInfo alarm;
        alarm.AddAmount(m_doc.m_nDefCountdownAmt, m_doc.m_nDefCountdownUnits);
        CAlarmDlg& dlg = Open(alarm);
        const int nResult = Run([&] {
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("New Alarm"));
            EXPECT_EQ(Text(IDC_ALARM_DATE), QString::fromLatin1(c.pszDate));
            EXPECT_EQ(Text(IDC_ALARM_TIME), QString::fromLatin1(c.pszTime));
            EXPECT_EQ(FocusId(), IDC_ALARM_DATE);
            ASSERT_EQ(dlg.m_calendar.m_buttons.size(), 2u);
            CCalendarButton* pEndButton = dlg.m_calendar.m_buttons[1];

            // Collapsed: the bottom edge seven dialog units below the Recurring button.
            EXPECT_FALSE(Expanded());
            for (int nId : {IDC_ALARM_DAILY, IDC_ALARM_END_DATE, IDC_ALARM_END_LABEL, IDC_ALARM_NEVER,
                            IDC_ALARM_EVERY, IDC_ALARM_PANEL_GROUP})
                EXPECT_FALSE(Shown(nId)) << nId;
            EXPECT_FALSE(pEndButton->isVisible());
            const QRect rcButton = Item(IDC_ALARM_RECURRING)->geometry();
            EXPECT_EQ(dlg.height(), rcButton.y() + rcButton.height() + 7 * (BaseUnitsOf(dlg.font()).cy / 8));
            EXPECT_EQ(Item<QPushButton>(IDC_ALARM_RECURRING)->text(), QStringLiteral("&Recurring >>"));

            Click(IDC_ALARM_RECURRING);
            EXPECT_TRUE(Expanded());
            EXPECT_EQ(dlg.height(), dlg.m_nFullHeight);
            EXPECT_GT(dlg.m_nFullHeight, rcButton.y() + rcButton.height());
            EXPECT_EQ(Item<QPushButton>(IDC_ALARM_RECURRING)->text(), QStringLiteral("<< &Recurring"));
            EXPECT_TRUE(pEndButton->isVisible());
            EXPECT_TRUE(Checked(IDC_ALARM_DAILY));
            EXPECT_EQ(Text(IDC_ALARM_EVERY), QStringLiteral("1"));
            EXPECT_EQ(Item<QLabel>(IDC_ALARM_UNITS)->text(), QStringLiteral("day(s)"));
            EXPECT_EQ(Item<QGroupBox>(IDC_ALARM_PANEL_GROUP)->title(), QStringLiteral("Daily"));
            EXPECT_FALSE(Shown(IDC_ALARM_MON));
            EXPECT_FALSE(Shown(IDC_ALARM_MONTH));
            EXPECT_EQ(dlg.m_everySpin->GetLower(), 1);
            EXPECT_EQ(dlg.m_everySpin->GetUpper(), 99);
            EXPECT_EQ(dlg.m_daySpin->GetLower(), 1);
            EXPECT_EQ(dlg.m_daySpin->GetUpper(), 31);
            // Never is on, and the end date proposes today, greyed out.
            EXPECT_TRUE(Checked(IDC_ALARM_NEVER));
            EXPECT_EQ(Text(IDC_ALARM_END_DATE), QStringLiteral("6/10/99"));
            EXPECT_FALSE(Item(IDC_ALARM_END_DATE)->isEnabled());
            EXPECT_FALSE(Item(IDC_ALARM_END_LABEL)->isEnabled());
            EXPECT_FALSE(pEndButton->isEnabled());

            Click(IDC_ALARM_WEEKLY);
            EXPECT_EQ(Item<QLabel>(IDC_ALARM_UNITS)->text(), QStringLiteral("week(s) on"));
            EXPECT_EQ(Item<QGroupBox>(IDC_ALARM_PANEL_GROUP)->title(), QStringLiteral("Weekly"));
            for (int nId = IDC_ALARM_MON; nId <= IDC_ALARM_SUN; ++nId) {
                EXPECT_TRUE(Shown(nId)) << nId;
                EXPECT_EQ(Checked(nId), nId == c.nWeekdayBox) << nId;
            }

            Click(IDC_ALARM_MONTHLY);
            EXPECT_EQ(Item<QLabel>(IDC_ALARM_UNITS)->text(), QStringLiteral("month(s) on"));
            // The longest units text stands on one line.
            const QLabel* pUnits = Item<QLabel>(IDC_ALARM_UNITS);
            EXPECT_LE(pUnits->heightForWidth(pUnits->width()), pUnits->fontMetrics().height());
            EXPECT_EQ(Item<QGroupBox>(IDC_ALARM_PANEL_GROUP)->title(), QStringLiteral("Monthly"));
            EXPECT_FALSE(Shown(IDC_ALARM_MON));
            // "day" and the due date's day, "the" proposing its weekday in the month.
            EXPECT_FALSE(Checked(IDC_ALARM_THE_RADIO));
            EXPECT_TRUE(Checked(IDC_ALARM_DAY_RADIO));
            EXPECT_EQ(Item<QComboBox>(IDC_ALARM_ORDINAL)->currentText(), QStringLiteral("Second"));
            EXPECT_EQ(Item<QComboBox>(IDC_ALARM_WEEKDAY)->currentText(), QString::fromLatin1(c.pszWeekday));
            EXPECT_EQ(Text(IDC_ALARM_DAY_OF_MONTH), QString::fromLatin1(c.pszDay));
            EXPECT_TRUE(Item(IDC_ALARM_DAY_OF_MONTH)->isEnabled());
            EXPECT_TRUE(dlg.m_daySpin->isEnabled());
            EXPECT_FALSE(Item(IDC_ALARM_ORDINAL)->isEnabled());
            EXPECT_FALSE(Item(IDC_ALARM_WEEKDAY)->isEnabled());

            Click(IDC_ALARM_YEARLY);
            EXPECT_EQ(Item<QGroupBox>(IDC_ALARM_PANEL_GROUP)->title(), QStringLiteral("Yearly"));
            EXPECT_EQ(Item<QComboBox>(IDC_ALARM_MONTH)->currentText(), QStringLiteral("June"));
            for (int nId : {IDC_ALARM_MONTH, IDC_ALARM_MONTH_ON, IDC_ALARM_EVERY_LABEL, IDC_ALARM_THE_RADIO})
                EXPECT_TRUE(Shown(nId)) << nId;
            for (int nId : {IDC_ALARM_EVERY, IDC_ALARM_EVERY_SPIN, IDC_ALARM_UNITS})
                EXPECT_FALSE(Shown(nId)) << nId;
            PressOK();
        });
        ASSERT_EQ(nResult, IDOK);
        EXPECT_TRUE(m_messages.shown.empty());
        EXPECT_EQ(dlg.m_nKind, akRecurring);
        const CAlarmInfo stored = Stored(dlg, CAlarmInfo(dlg.m_date, dlg.m_time, dlg.m_strDescription, dlg.m_nKind));
        EXPECT_EQ(stored.m_time, alarm.m_time);
        EXPECT_EQ(FieldsOf(stored),
                  (RecurrenceFields{rtYearly, 6, c.byWeekday, c.nDay, woSecond, CAlarmInfo::GetNeverDate()}));
    }
}

TEST_F(AlarmDlgTest, TheCombosHoldTheirTemplateItems)
{
    Open(Record(akAlarm, kFriday0900));
    EXPECT_EQ(ItemsOf(Item<QComboBox>(IDC_ALARM_MONTH)),
              (QStringList{"January", "February", "March", "April", "May", "June", "July", "August", "September",
                           "October", "November", "December"}));
    EXPECT_EQ(ItemsOf(Item<QComboBox>(IDC_ALARM_ORDINAL)), (QStringList{"First", "Second", "Third", "Fourth", "Last"}));
    EXPECT_EQ(ItemsOf(Item<QComboBox>(IDC_ALARM_WEEKDAY)),
              (QStringList{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}));
}

TEST_F(AlarmDlgTest, TheOnlyWeekdayThatIsOnCannotBeTurnedOff)
{
    CAlarmInfo alarm = Record(akRecurring, kFriday0900);
    alarm.m_nRecurType = rtWeekly;
    alarm.m_byWeekdays = 0x02; // Monday
    Open(alarm);
    ASSERT_EQ(Run([&] {
                  Click(IDC_ALARM_MON);
                  EXPECT_TRUE(Checked(IDC_ALARM_MON));
                  Click(IDC_ALARM_TUE);
                  Click(IDC_ALARM_MON);
                  EXPECT_FALSE(Checked(IDC_ALARM_MON));
                  // Space on the one box left on leaves it on.
                  Item(IDC_ALARM_TUE)->setFocus(Qt::TabFocusReason);
                  QTest::keyClick(Item(IDC_ALARM_TUE), Qt::Key_Space);
                  EXPECT_TRUE(Checked(IDC_ALARM_TUE));
                  PressOK();
              }),
              IDOK);
    EXPECT_EQ(Stored(*m_pDlg, alarm).m_byWeekdays, 0x04);
}

TEST_F(AlarmDlgTest, CollapsingARecurringAlarmStoresAOneTimeAlarmWithItsRuleKept)
{
    CAlarmInfo alarm = Record(akRecurring, kMonday0830, "Staff meeting");
    alarm.m_nRecurType = rtWeekly;
    alarm.m_nInterval = 2;
    alarm.m_byWeekdays = 0x0A; // Monday, Wednesday
    alarm.m_endDate = Day(12, 31, 1999);
    CAlarmDlg& dlg = Open(alarm);
    ASSERT_EQ(Run([&] {
                  EXPECT_TRUE(Expanded());
                  EXPECT_EQ(Text(IDC_ALARM_END_DATE), QStringLiteral("12/31/99"));
                  EXPECT_TRUE(Item(IDC_ALARM_END_DATE)->isEnabled());
                  Click(IDC_ALARM_RECURRING);
                  EXPECT_FALSE(Expanded());
                  EXPECT_FALSE(Shown(IDC_ALARM_MON));
                  PressOK();
              }),
              IDOK);
    EXPECT_EQ(dlg.m_nKind, akAlarm);
    const CAlarmInfo stored = Stored(dlg, alarm);
    EXPECT_EQ(stored.m_nKind, akAlarm);
    EXPECT_EQ(stored.m_time, kMonday0830);
    EXPECT_EQ(FieldsOf(stored), (RecurrenceFields{rtWeekly, 2, 0x0A, 0, woFirst, Day(12, 31, 1999)}));
}

TEST_F(AlarmDlgTest, ModifyOfASnoozedRecordKeepsItsSeriesAndSplitsTheDescriptionsOnlyWhenBothDiffer)
{
    struct Case {
        bool bOtherTime, bOtherText, bSplit;
    };
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bOtherTime << c.bOtherText);
        CAlarmInfo alarm = Record(akRecurring, CTime(1999, 6, 10, 11, 0, 0), "Call Ann");
        alarm.m_nKind = akRemindAgain;
        if (c.bOtherTime)
            alarm.m_time = CTime(1999, 6, 10, 12, 10, 0);
        if (c.bOtherText)
            alarm.m_strDescription = "Call Ann (snoozed)";
        if (!c.bOtherTime) // due now would be refused; both moments move on together
            alarm.m_time = alarm.m_baseTime = CTime(1999, 6, 10, 12, 10, 0);
        const CTime baseTime = alarm.m_baseTime;
        CAlarmDlg& dlg = Open(alarm, "Modify");
        ASSERT_EQ(Run([&] {
                      EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Modify"));
                      EXPECT_TRUE(Expanded());
                      EXPECT_EQ(Shown(IDC_ALARM_RECURRING_DESCRIPTION), c.bSplit);
                      EXPECT_EQ(Shown(IDC_ALARM_RECURRING_DESCRIPTION_LABEL), c.bSplit);
                      QWidget* pText = Item(IDC_ALARM_DESCRIPTION);
                      QWidget* pSeries = Item(IDC_ALARM_RECURRING_DESCRIPTION);
                      const int nLeft = pText->x();
                      const int nRight = pSeries->x() + pSeries->width();
                      const int nHalf = (nRight - nLeft) / 2;
                      if (c.bSplit) {
                          EXPECT_EQ(Item<QPlainTextEdit>(IDC_ALARM_RECURRING_DESCRIPTION)->toPlainText(),
                                    QStringLiteral("Call Ann"));
                          EXPECT_EQ(pText->width(), nHalf);
                          EXPECT_EQ(pSeries->x(), nRight - nHalf);
                          EXPECT_EQ(Item(IDC_ALARM_RECURRING_DESCRIPTION_LABEL)->x(), nLeft + nHalf);
                          EXPECT_FALSE(pText->geometry().intersects(pSeries->geometry()));
                          EXPECT_TRUE(Item<QPlainTextEdit>(IDC_ALARM_RECURRING_DESCRIPTION)->isReadOnly());
                      } else {
                          EXPECT_EQ(pText->width(), nRight - nLeft);
                      }
                      PressOK();
                  }),
                  IDOK);
        EXPECT_TRUE(m_messages.shown.empty());
        const CAlarmInfo stored = Stored(dlg, alarm);
        EXPECT_EQ(stored.m_nKind, akRemindAgain);
        EXPECT_EQ(stored.m_time, alarm.m_time);
        EXPECT_EQ(stored.m_baseTime, baseTime);
        EXPECT_EQ(stored.m_strBaseDescription, "Call Ann");
        EXPECT_EQ(stored.m_strDescription, alarm.m_strDescription);
    }
}

TEST_F(AlarmDlgTest, OkRefusesADueMomentThatIsNotLaterThanNow)
{
    struct Case {
        AlarmKind nKind;
        int nNowSec; // now is 12:00 and this many seconds; the alarm is due at 12:00:00
        bool bAccepted;
    };
    // A recurring alarm is refused only when no occurrence is left (FirstOccurrence below).
    const Case cases[] = {{akAlarm, 0, false},  {akAlarm, 1, false},      {akAlarm, -1, true},
                          {akRemindAgain, 0, false}, {akRecurring, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nKind << " " << c.nNowSec);
        clock.Set(CTime(1999, 6, 10, 12, 0, 0) + c.nNowSec);
        m_messages.shown.clear();
        Open(Record(c.nKind, CTime(1999, 6, 10, 12, 0, 0)));
        const int nResult = Run([this] {
            EXPECT_EQ(Text(IDC_ALARM_TIME), QStringLiteral("12:00"));
            PressOK();
        });
        if (c.bAccepted) {
            EXPECT_EQ(nResult, IDOK);
            EXPECT_TRUE(m_messages.shown.empty());
            continue;
        }
        EXPECT_EQ(nResult, kStillOpen);
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_EQ(m_messages.shown[0].text, "The Date and Time you entered has already passed.");
        EXPECT_EQ(m_messages.shown[0].caption, "Time Passed");
        EXPECT_EQ(m_messages.shown[0].icon, MbIcon::Stop);
        EXPECT_EQ(m_messages.shown[0].buttons, MbButtons::Ok);
    }
}

TEST_F(AlarmDlgTest, ExpandingNearTheBottomOfTheScreenMovesTheDialogUpUntilItFits)
{
    CAlarmDlg& dlg = Open(Record(akAlarm, kFriday0900));
    Run([&] {
        const QRect rcFree = dlg.screen()->availableGeometry();
        // Placed high, the dialog grows down where it stands.
        dlg.move(rcFree.left() + 40, rcFree.top() + 10);
        QApplication::processEvents();
        const QRect rcHigh = dlg.frameGeometry();
        Click(IDC_ALARM_RECURRING);
        EXPECT_EQ(dlg.frameGeometry().topLeft(), rcHigh.topLeft());
        Click(IDC_ALARM_RECURRING);

        // Placed low, it moves up until its bottom edge meets the bottom of the free area.
        dlg.move(rcFree.left() + 40, rcFree.bottom() - dlg.frameGeometry().height() - 10);
        QApplication::processEvents();
        const QRect rcLow = dlg.frameGeometry();
        ASSERT_LE(rcLow.bottom(), rcFree.bottom());
        Click(IDC_ALARM_RECURRING);
        const QRect rcExpanded = dlg.frameGeometry();
        EXPECT_EQ(dlg.height(), dlg.m_nFullHeight);
        EXPECT_EQ(rcExpanded.bottom(), rcFree.bottom());
        EXPECT_LT(rcExpanded.top(), rcLow.top());
        EXPECT_EQ(rcExpanded.left(), rcLow.left());
        EXPECT_EQ(rcExpanded.width(), rcLow.width());
        // Collapsing keeps the top where it now is.
        Click(IDC_ALARM_RECURRING);
        EXPECT_EQ(dlg.frameGeometry().top(), rcExpanded.top());
    });
}

TEST_F(AlarmDlgTest, YearlyKeepsTheMonthInTheInterval)
{
    struct Case {
        int nInterval;
        Qt::Key key;
        const char* pszShown;
        int nStored;
    };
    const Case cases[] = {{1, Qt::Key_Down, "January", 2}, {12, Qt::Key_Up, "December", 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszShown);
        CAlarmInfo alarm = Record(akRecurring, kFriday0900);
        alarm.m_nRecurType = rtYearly;
        alarm.m_nInterval = c.nInterval;
        alarm.m_nDayOfMonth = 11;
        CAlarmDlg& dlg = Open(alarm);
        ASSERT_EQ(Run([&] {
                      EXPECT_EQ(Item<QComboBox>(IDC_ALARM_MONTH)->currentText(), QString::fromLatin1(c.pszShown));
                      // The (hidden) Every field holds the month number too.
                      EXPECT_FALSE(Shown(IDC_ALARM_EVERY));
                      EXPECT_EQ(Text(IDC_ALARM_EVERY), QString::number(c.nInterval));
                      EXPECT_TRUE(Checked(IDC_ALARM_DAY_RADIO));
                      EXPECT_EQ(Text(IDC_ALARM_DAY_OF_MONTH), QStringLiteral("11"));
                      Item(IDC_ALARM_MONTH)->setFocus(Qt::TabFocusReason);
                      QTest::keyClick(Item(IDC_ALARM_MONTH), c.key);
                      PressOK();
                  }),
                  IDOK);
        const CAlarmInfo stored = Stored(dlg, alarm);
        EXPECT_EQ(stored.m_nRecurType, rtYearly);
        EXPECT_EQ(stored.m_nInterval, c.nStored);
        EXPECT_EQ(stored.m_nDayOfMonth, 11);
    }
}

TEST_F(AlarmDlgTest, AWhenClickWithAnInvalidTimeShowsTheMessageAndStillSwitchesThePanel)
{
    CAlarmDlg& dlg = Open(Record(akRecurring, kFriday0900));
    Run([&] {
        Type(IDC_ALARM_TIME, QStringLiteral("25:00"));
        Click(IDC_ALARM_WEEKLY);
        EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Invalid Time Format."});
        EXPECT_EQ(FocusId(), IDC_ALARM_TIME);
        EXPECT_EQ(dlg.m_nWhen, int(rtWeekly));
        EXPECT_TRUE(Shown(IDC_ALARM_MON));
        EXPECT_EQ(Item<QGroupBox>(IDC_ALARM_PANEL_GROUP)->title(), QStringLiteral("Weekly"));
        // The next choice hides the weekly panel again, as the choice was recorded.
        Click(IDC_ALARM_MONTHLY);
        EXPECT_EQ(m_messages.shown.size(), 2u);
        EXPECT_EQ(dlg.m_nWhen, int(rtMonthly));
        EXPECT_FALSE(Shown(IDC_ALARM_MON));
        EXPECT_TRUE(Shown(IDC_ALARM_THE_RADIO));
    });
}

// A recurring rule with an interval of 0 or a day outside 1 to 31 never
// comes due where the user meant it; the expanded dialog refuses them.
TEST_F(AlarmDlgTest, TheEveryAndDayFieldsOfARecurringAlarmKeepToTheirRanges)
{
    struct Case {
        AlarmKind nKind;
        RecurType nWhen;
        int nDayOfMonth; // day 0: "the" is chosen
        int nField;
        const char* pszText;
        const char* pszMessage; // nullptr: accepted
    };
    const char* const kEvery = "Please enter an integer between 1 and 99.";
    const char* const kDay = "Please enter an integer between 1 and 31.";
    const char* const kNumber = "Please enter a positive integer.";
    const Case cases[] = {
        {akRecurring, rtDaily, 0, IDC_ALARM_EVERY, "0", kEvery},
        {akRecurring, rtWeekly, 0, IDC_ALARM_EVERY, "100", kEvery},
        {akRecurring, rtMonthly, 0, IDC_ALARM_EVERY, "0", kEvery},
        {akRecurring, rtMonthly, 0, IDC_ALARM_EVERY, "99", nullptr},
        {akRecurring, rtDaily, 0, IDC_ALARM_EVERY, "x", kNumber},
        {akRecurring, rtYearly, 0, IDC_ALARM_EVERY, "0", nullptr}, // a yearly rule has no Every
        {akRecurring, rtMonthly, 15, IDC_ALARM_DAY_OF_MONTH, "32", kDay},
        {akRecurring, rtYearly, 15, IDC_ALARM_DAY_OF_MONTH, "0", kDay},
        {akRecurring, rtMonthly, 15, IDC_ALARM_DAY_OF_MONTH, "31", nullptr},
        {akRecurring, rtMonthly, 0, IDC_ALARM_DAY_OF_MONTH, "0", nullptr}, // "the" does not use the day
        {akRemindAgain, rtWeekly, 0, IDC_ALARM_EVERY, "0", kEvery},
        // A one-time alarm does not test its hidden rule, but reads it.
        {akAlarm, rtDaily, 0, IDC_ALARM_EVERY, "0", nullptr},
        {akAlarm, rtMonthly, 15, IDC_ALARM_DAY_OF_MONTH, "40", nullptr},
        {akAlarm, rtDaily, 0, IDC_ALARM_EVERY, "", kNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nKind << " " << c.nWhen << " " << c.nField << " '" << c.pszText << "'");
        m_messages.shown.clear();
        CAlarmInfo alarm = Record(c.nKind, kFriday0900);
        alarm.m_nRecurType = c.nWhen;
        alarm.m_nInterval = c.nWhen == rtYearly ? 6 : 1;
        alarm.m_nDayOfMonth = c.nDayOfMonth;
        Open(alarm);
        const int nResult = Run([&] {
            if (Shown(c.nField) && Item(c.nField)->isEnabled()) {
                Type(c.nField, QString::fromLatin1(c.pszText));
            } else {
                Item<QLineEdit>(c.nField)->setText(QString::fromLatin1(c.pszText));
                Item(IDC_ALARM_DATE)->setFocus(Qt::TabFocusReason);
            }
            const bool bShown = Shown(c.nField);
            PressOK();
            if (c.pszMessage && bShown) {
                EXPECT_EQ(FocusId(), c.nField);
            }
        });
        if (!c.pszMessage) {
            EXPECT_EQ(nResult, IDOK);
            // At most the question that names a first occurrence after the 11th.
            for (const ShownMessage& m : m_messages.shown)
                EXPECT_EQ(m.icon, MbIcon::Question) << m.text;
            continue;
        }
        EXPECT_EQ(nResult, kStillOpen);
        ASSERT_EQ(m_messages.shown.size(), 1u);
        EXPECT_EQ(m_messages.shown[0].text, c.pszMessage);
        EXPECT_EQ(m_messages.shown[0].icon, MbIcon::Stop);
    }
}

TEST_F(AlarmDlgTest, FillThenStoreGivesBackEveryRecurrenceField)
{
    auto rule = [](AlarmKind nKind, const CTime& due, RecurType nType, int nInterval, std::uint8_t byWeekdays, int nDay,
                   int nOrdinal, CDate end) {
        CAlarmInfo a = Record(nKind, due, "Rule");
        a.m_nRecurType = nType;
        a.m_nInterval = nInterval;
        a.m_byWeekdays = byWeekdays;
        a.m_nDayOfMonth = nDay;
        a.m_nWeekOrdinal = nOrdinal;
        a.m_endDate = end;
        return a;
    };
    const CDate never = CAlarmInfo::GetNeverDate();
    // A rule by day number carries the weekday bit of its due moment, as every
    // record made here or reset holds it.
    std::vector<CAlarmInfo> records = {
        Record(akAlarm, kFriday0900),
        Record(akCountdown, CTime(1999, 6, 10, 12, 25, 17)),
        rule(akRecurring, kMonday0830, rtDaily, 3, 0x02, 0, woFirst, never),
        rule(akRecurring, kMonday0830, rtWeekly, 2, 0x2A, 0, woFirst, Day(12, 31, 1999)),
        rule(akRecurring, CTime(1999, 6, 12, 8, 30, 0), rtWeekly, 1, 0x41, 0, woFirst, never),
        rule(akRecurring, CTime(1999, 8, 31, 9, 0, 0), rtMonthly, 1, 0x04, 31, woFirst, never),
        rule(akRecurring, CTime(1999, 6, 25, 9, 0, 0), rtMonthly, 2, 0x20, 0, woLast, Day(6, 30, 2001)),
        rule(akRecurring, CTime(2004, 2, 29, 7, 0, 0), rtYearly, 2, 0x01, 29, woFirst, never),
        rule(akRecurring, CTime(1999, 9, 20, 7, 0, 0), rtYearly, 9, 0x02, 0, woThird, never),
        rule(akRemindAgain, CTime(1999, 6, 10, 12, 30, 0), rtWeekly, 1, 0x10, 0, woFirst, never),
    };
    records.back().m_baseTime = CTime(1999, 6, 10, 8, 0, 0);
    for (const CAlarmInfo& alarm : records) {
        SCOPED_TRACE(testing::Message() << FieldsOf(alarm));
        m_messages.shown.clear();
        CAlarmDlg& dlg = Open(alarm);
        CAlarmInfo direct = alarm;
        StoreAlarmDlg(dlg, direct);
        EXPECT_EQ(FieldsOf(direct), FieldsOf(alarm));

        // Through the open dialog and OK, with no edit.
        ASSERT_EQ(Run([this] { PressOK(); }), IDOK) << testing::PrintToString(m_messages.Texts());
        EXPECT_TRUE(m_messages.shown.empty()) << testing::PrintToString(m_messages.Texts());
        const CAlarmInfo stored = Stored(dlg, alarm);
        EXPECT_EQ(FieldsOf(stored), FieldsOf(alarm));
        EXPECT_EQ(stored.m_nKind, alarm.m_nKind);
        EXPECT_EQ(stored.m_strDescription, alarm.m_strDescription);
        EXPECT_EQ(stored.m_baseTime, alarm.m_nKind == akRemindAgain ? alarm.m_baseTime : alarm.m_time);
        // The time field shows no seconds unless the time has them.
        EXPECT_EQ(stored.m_time, alarm.m_time);
    }
}

// Today is Thursday 10 June 1999, 12:00. A recurring alarm starts at the
// first occurrence its rule allows at or after the entered date and time, or
// after now when that has passed; the user is told when that is another day.
TEST_F(AlarmDlgTest, ARecurringAlarmStartsAtItsFirstOccurrence)
{
    struct Case {
        const char* pszName;
        RecurType nType;
        int nInterval;
        std::uint8_t byWeekdays;
        int nDay, nOrdinal;
        const char *pszDate, *pszTime;
        const char* pszFirstDay; // the day the question names; nullptr: no question
        CTime first;             // the due moment after OK; CTime(): "Time Passed"
        CDate endDate = CAlarmInfo::GetNeverDate();
    };
    const Case cases[] = {
        {"weekly Mon Wed Fri entered on a Saturday", rtWeekly, 1, 0x2A, 0, woFirst, "6/12/99", "08:30",
         "Monday, June 14, 1999", CTime(1999, 6, 14, 8, 30, 0)},
        {"weekly on the entered day", rtWeekly, 1, 0x2A, 0, woFirst, "6/14/99", "08:30", nullptr,
         CTime(1999, 6, 14, 8, 30, 0)},
        {"weekly across a year end", rtWeekly, 1, 0x02, 0, woFirst, "12/30/99", "08:30", "Monday, January 03, 2000",
         CTime(2000, 1, 3, 8, 30, 0)},
        {"daily entered an hour ago", rtDaily, 1, 0, 0, woFirst, "6/10/99", "11:00", "Friday, June 11, 1999",
         CTime(1999, 6, 11, 11, 0, 0)},
        {"monthly on day 14", rtMonthly, 1, 0x20, 14, woFirst, "6/10/99", "09:00", "Monday, June 14, 1999",
         CTime(1999, 6, 14, 9, 0, 0)},
        {"monthly last Friday, today at a time past", rtMonthly, 1, 0x20, 0, woLast, "6/10/99", "11:00",
         "Friday, June 25, 1999", CTime(1999, 6, 25, 11, 0, 0)},
        {"monthly second Tuesday across a month end", rtMonthly, 1, 0x04, 0, woSecond, "6/20/99", "09:00",
         "Tuesday, July 13, 1999", CTime(1999, 7, 13, 9, 0, 0)},
        {"yearly March 14 across a year end", rtYearly, 3, 0x20, 14, woFirst, "6/10/99", "13:00",
         "Tuesday, March 14, 2000", CTime(2000, 3, 14, 13, 0, 0)},
        {"an end date that leaves no occurrence", rtWeekly, 1, 0x02, 0, woFirst, "6/11/99", "08:30", nullptr, CTime(),
         Day(6, 13, 1999)},
        {"an end date passed", rtDaily, 1, 0, 0, woFirst, "6/9/99", "08:30", nullptr, CTime(), Day(6, 9, 1999)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_messages.shown.clear();
        CAlarmInfo alarm = Record(akRecurring, kFriday0900, "Rule");
        alarm.m_nRecurType = c.nType;
        alarm.m_nInterval = c.nInterval;
        alarm.m_byWeekdays = c.byWeekdays;
        alarm.m_nDayOfMonth = c.nDay;
        alarm.m_nWeekOrdinal = c.nOrdinal;
        alarm.m_endDate = c.endDate;
        CAlarmDlg& dlg = Open(alarm);
        const int nResult = Run([&] {
            Type(IDC_ALARM_DATE, QString::fromLatin1(c.pszDate));
            Type(IDC_ALARM_TIME, QString::fromLatin1(c.pszTime));
            PressOK();
        });
        if (c.first == CTime()) {
            EXPECT_EQ(nResult, kStillOpen);
            EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"The Date and Time you entered has already passed."});
            continue;
        }
        ASSERT_EQ(nResult, IDOK) << testing::PrintToString(m_messages.Texts());
        if (c.pszFirstDay) {
            ASSERT_EQ(m_messages.shown.size(), 1u);
            EXPECT_EQ(m_messages.shown[0].text, std::string("The first alarm will be on ") + c.pszFirstDay);
            EXPECT_EQ(m_messages.shown[0].buttons, MbButtons::OkCancel);
        } else {
            EXPECT_TRUE(m_messages.shown.empty()) << testing::PrintToString(m_messages.Texts());
        }
        const CAlarmInfo stored = Stored(dlg, alarm);
        EXPECT_EQ(stored.m_time, c.first) << stored.m_time.GetTime() - c.first.GetTime();
        EXPECT_EQ(stored.m_baseTime, c.first);
        EXPECT_EQ(FieldsOf(stored), FieldsOf(alarm));
    }
}

TEST_F(AlarmDlgTest, CancelOnTheFirstOccurrenceQuestionReturnsToTheDialog)
{
    CAlarmInfo alarm = Record(akRecurring, kFriday0900, "Gym");
    alarm.m_nRecurType = rtWeekly;
    alarm.m_byWeekdays = 0x2A;
    CAlarmDlg& dlg = Open(alarm);
    m_messages.answers = {IDCANCEL, IDOK};
    ASSERT_EQ(Run([&] {
                  Type(IDC_ALARM_DATE, QStringLiteral("6/12/99"));
                  PressOK();
                  EXPECT_TRUE(dlg.isVisible());
                  EXPECT_EQ(Text(IDC_ALARM_DATE), QStringLiteral("6/12/99"));
                  // The user ticks Saturday and the alarm starts on the day entered.
                  Click(IDC_ALARM_SAT);
                  PressOK();
              }),
              IDOK);
    EXPECT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(Stored(dlg, alarm).m_time, CTime(1999, 6, 12, 9, 0, 0));
    EXPECT_EQ(Stored(dlg, alarm).m_byWeekdays, 0x6A);
}

// For a new alarm the monthly and yearly choices and the weekday boxes follow
// the date typed, until the user sets them; a record's own rule stays.
TEST_F(AlarmDlgTest, TheRecurrenceChoicesFollowTheTypedDateUntilTheUserSetsThem)
{
    {
        SCOPED_TRACE("a birthday");
        CAlarmDlg& dlg = Open(Record(akAlarm, kFriday0900, "Birthday"));
        ASSERT_EQ(Run([&] {
                      Click(IDC_ALARM_RECURRING);
                      Click(IDC_ALARM_YEARLY);
                      Type(IDC_ALARM_DATE, QStringLiteral("8/14/99"));
                      EXPECT_EQ(Item<QComboBox>(IDC_ALARM_MONTH)->currentText(), QStringLiteral("August"));
                      EXPECT_TRUE(Checked(IDC_ALARM_DAY_RADIO));
                      EXPECT_EQ(Text(IDC_ALARM_DAY_OF_MONTH), QStringLiteral("14"));
                      EXPECT_TRUE(Item(IDC_ALARM_DAY_OF_MONTH)->isEnabled());
                      // August 14, 1999 is the second Saturday.
                      EXPECT_EQ(Item<QComboBox>(IDC_ALARM_ORDINAL)->currentText(), QStringLiteral("Second"));
                      EXPECT_EQ(Item<QComboBox>(IDC_ALARM_WEEKDAY)->currentText(), QStringLiteral("Saturday"));
                      PressOK();
                  }),
                  IDOK)
            << testing::PrintToString(m_messages.Texts());
        EXPECT_TRUE(m_messages.shown.empty()) << testing::PrintToString(m_messages.Texts());
        const CAlarmInfo stored = Stored(dlg, Record(akAlarm, kFriday0900, "Birthday"));
        EXPECT_EQ(stored.m_time, CTime(1999, 8, 14, 9, 0, 0));
        EXPECT_EQ(stored.m_nRecurType, rtYearly);
        EXPECT_EQ(stored.m_nInterval, 8);
        EXPECT_EQ(stored.m_nDayOfMonth, 14);
    }
    {
        SCOPED_TRACE("weekly and monthly, then set by the user");
        Open(Record(akAlarm, kFriday0900));
        Run([&] {
            Click(IDC_ALARM_RECURRING);
            Click(IDC_ALARM_WEEKLY);
            Type(IDC_ALARM_DATE, QStringLiteral("6/15/99")); // a Tuesday
            for (int nId = IDC_ALARM_MON; nId <= IDC_ALARM_SUN; ++nId)
                EXPECT_EQ(Checked(nId), nId == IDC_ALARM_TUE) << nId;
            Click(IDC_ALARM_THU);
            Click(IDC_ALARM_MONTHLY);
            EXPECT_EQ(Text(IDC_ALARM_DAY_OF_MONTH), QStringLiteral("15"));
            Type(IDC_ALARM_DAY_OF_MONTH, QStringLiteral("20"));
            Type(IDC_ALARM_DATE, QStringLiteral("7/2/99"));
            EXPECT_EQ(Text(IDC_ALARM_DAY_OF_MONTH), QStringLiteral("20"));
            EXPECT_TRUE(Checked(IDC_ALARM_TUE));
            EXPECT_TRUE(Checked(IDC_ALARM_THU));
            EXPECT_FALSE(Checked(IDC_ALARM_FRI));
        });
    }
    {
        SCOPED_TRACE("a recurring record keeps its rule");
        CAlarmInfo alarm = Record(akRecurring, kFriday0900);
        alarm.m_nRecurType = rtYearly;
        alarm.m_nInterval = 6;
        alarm.m_nDayOfMonth = 11;
        Open(alarm);
        Run([&] {
            Type(IDC_ALARM_DATE, QStringLiteral("8/14/99"));
            EXPECT_EQ(Item<QComboBox>(IDC_ALARM_MONTH)->currentText(), QStringLiteral("June"));
            EXPECT_EQ(Text(IDC_ALARM_DAY_OF_MONTH), QStringLiteral("11"));
        });
    }
}

// A radio group is one stop, on the button that is on.
TEST_F(AlarmDlgTest, TabReachesEveryVisibleControlInTemplateOrder)
{
    struct Case {
        AlarmKind nKind;
        RecurType nWhen;
        bool bNever, bSplit;
        std::vector<int> order;
    };
    const std::vector<int> kCollapsed = {IDC_ALARM_DATE, IDC_ALARM_TIME, IDC_ALARM_DESCRIPTION, IDC_ALARM_RECURRING,
                                         IDOK, IDCANCEL};
    auto expanded = [](bool bEnd, RecurType nWhen, std::vector<int> panel, bool bSplit) {
        std::vector<int> order = {IDC_ALARM_DATE, IDC_ALARM_TIME, IDC_ALARM_DESCRIPTION, IDC_ALARM_RECURRING};
        if (bEnd)
            order.push_back(IDC_ALARM_END_DATE);
        order.push_back(IDC_ALARM_DAILY + int(nWhen));
        order.insert(order.end(), panel.begin(), panel.end());
        order.insert(order.end(), {IDOK, IDCANCEL, IDC_ALARM_NEVER});
        if (bSplit)
            order.push_back(IDC_ALARM_RECURRING_DESCRIPTION);
        return order;
    };
    const Case cases[] = {
        {akAlarm, rtDaily, true, false, kCollapsed},
        {akRecurring, rtDaily, true, false, expanded(false, rtDaily, {IDC_ALARM_EVERY}, false)},
        {akRecurring, rtWeekly, false, false,
         expanded(true, rtWeekly,
                  {IDC_ALARM_EVERY, IDC_ALARM_MON, IDC_ALARM_TUE, IDC_ALARM_WED, IDC_ALARM_THU, IDC_ALARM_FRI,
                   IDC_ALARM_SAT, IDC_ALARM_SUN},
                  false)},
        {akRecurring, rtMonthly, true, false,
         expanded(false, rtMonthly, {IDC_ALARM_EVERY, IDC_ALARM_THE_RADIO, IDC_ALARM_ORDINAL, IDC_ALARM_WEEKDAY},
                  false)},
        {akRemindAgain, rtYearly, true, true,
         expanded(false, rtYearly, {IDC_ALARM_MONTH, IDC_ALARM_THE_RADIO, IDC_ALARM_ORDINAL, IDC_ALARM_WEEKDAY},
                  true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nKind << " " << c.nWhen);
        CAlarmInfo alarm = Record(c.nKind, kFriday0900, "Series");
        alarm.m_nRecurType = c.nWhen;
        alarm.m_nInterval = c.nWhen == rtYearly ? 6 : 1;
        if (!c.bNever)
            alarm.m_endDate = Day(12, 31, 1999);
        if (c.bSplit) {
            alarm.m_time = CTime(1999, 6, 11, 9, 30, 0);
            alarm.m_strDescription = "Series (snoozed)";
        }
        Open(alarm);
        Run([&] {
            std::vector<int> seen = {FocusId()};
            for (int n = 0; n < 40; ++n) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                if (FocusId() == seen.front())
                    break;
                seen.push_back(FocusId());
            }
            EXPECT_EQ(seen, c.order);
        });
    }
}

TEST_F(AlarmDlgTest, AltAndAMnemonicMovesToItsControl)
{
    CAlarmInfo alarm = Record(akRecurring, kFriday0900);
    alarm.m_nRecurType = rtMonthly;
    alarm.m_endDate = Day(12, 31, 1999);
    CAlarmDlg& dlg = Open(alarm);
    Run([&] {
        struct Case {
            Qt::Key key;
            int nFocus;
        };
        const Case cases[] = {{Qt::Key_T, IDC_ALARM_TIME},        {Qt::Key_S, IDC_ALARM_DESCRIPTION},
                              {Qt::Key_E, IDC_ALARM_END_DATE},    {Qt::Key_W, IDC_ALARM_MONTHLY},
                              {Qt::Key_D, IDC_ALARM_DATE},        {Qt::Key_N, IDC_ALARM_NEVER}};
        for (const Case& c : cases) {
            QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
            QTest::qWait(150); // a button's mnemonic presses it for a moment
            EXPECT_EQ(FocusId(), c.nFocus) << char(c.key);
        }
        // "&Never" turned the end date off; "&Recurring" presses its button,
        // collapsing the dialog and leaving the focus where it was.
        EXPECT_TRUE(Checked(IDC_ALARM_NEVER));
        EXPECT_FALSE(Item(IDC_ALARM_END_DATE)->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        QTest::qWait(150);
        EXPECT_FALSE(Expanded());
        EXPECT_EQ(FocusId(), IDC_ALARM_DATE);
        EXPECT_EQ(dlg.m_nKind, akAlarm);
    });
}

TEST_F(AlarmDlgTest, EnterIsOkAndEscIsCancel)
{
    struct Case {
        int nFrom;
        Qt::Key key;
        int nResult;
    };
    const Case cases[] = {{IDC_ALARM_DATE, Qt::Key_Return, IDOK},
                          {IDC_ALARM_DESCRIPTION, Qt::Key_Return, IDOK},
                          {IDC_ALARM_DESCRIPTION, Qt::Key_Enter, IDOK},
                          {IDC_ALARM_DATE, Qt::Key_Escape, IDCANCEL},
                          {IDC_ALARM_DESCRIPTION, Qt::Key_Escape, IDCANCEL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nFrom << " " << c.key);
        CAlarmDlg& dlg = Open(Record(akAlarm, kFriday0900));
        const int nResult = Run([&] {
            auto* pText = Item<QPlainTextEdit>(IDC_ALARM_DESCRIPTION);
            pText->setFocus(Qt::TabFocusReason);
            pText->moveCursor(QTextCursor::End);
            QTest::keyClicks(pText, QStringLiteral(" at 9"));
            Item(c.nFrom)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Item(c.nFrom), c.key);
        });
        EXPECT_EQ(nResult, c.nResult);
        EXPECT_EQ(dlg.m_strDescription, c.nResult == IDOK ? "Dentist at 9" : "Dentist");
    }
    // Ctrl+Enter starts a new line of the description, as the box says; the
    // read-only series description has no such hint.
    CAlarmDlg& dlg = Open(Record(akAlarm, kFriday0900));
    ASSERT_EQ(Run([&] {
                  auto* pText = Item<QPlainTextEdit>(IDC_ALARM_DESCRIPTION);
                  EXPECT_EQ(pText->toolTip(), QStringLiteral("Ctrl+Enter starts a new line"));
                  EXPECT_EQ(pText->statusTip(), QStringLiteral("Ctrl+Enter starts a new line"));
                  EXPECT_TRUE(Item(IDC_ALARM_RECURRING_DESCRIPTION)->toolTip().isEmpty());
                  pText->setFocus(Qt::TabFocusReason);
                  pText->moveCursor(QTextCursor::End);
                  QTest::keyClick(pText, Qt::Key_Return, Qt::ControlModifier);
                  QTest::keyClicks(pText, QStringLiteral("bring the card"));
                  QTest::keyClick(pText, Qt::Key_Return);
              }),
              IDOK);
    EXPECT_EQ(dlg.m_strDescription, "Dentist\nbring the card");
}

// With ORVANE_DIALOG_SCREENSHOT_DIR set, saves the dialog collapsed, with
// each When panel, and with the two descriptions side by side.
TEST_F(AlarmDlgTest, Screenshots)
{
    const char* pszDir = std::getenv("ORVANE_DIALOG_SCREENSHOT_DIR");
    if (pszDir == nullptr)
        GTEST_SKIP() << "ORVANE_DIALOG_SCREENSHOT_DIR is not set";
    QDir().mkpath(QString::fromLocal8Bit(pszDir));
    CAlarmInfo alarm = Record(akRemindAgain, CTime(1999, 6, 10, 8, 30, 0), "Staff meeting");
    alarm.m_time = CTime(1999, 6, 11, 9, 0, 0);
    alarm.m_strDescription = "Staff meeting (bring the figures)";
    alarm.m_endDate = Day(12, 31, 1999);
    CAlarmDlg& dlg = Open(alarm, "Modify");
    Run([&] {
        const QString strScale = QString::number(dlg.devicePixelRatioF());
        auto save = [&](const char* pszName) {
            QApplication::processEvents();
            const QString strPath =
                QStringLiteral("%1/131-%2@%3x.png").arg(QString::fromLocal8Bit(pszDir), pszName, strScale);
            EXPECT_TRUE(dlg.grab().save(strPath)) << strPath.toStdString();
        };
        const char* const names[] = {"daily", "weekly", "monthly", "yearly"};
        for (int n = 0; n < 4; ++n) {
            Click(IDC_ALARM_DAILY + n);
            save(names[n]);
        }
        Click(IDC_ALARM_RECURRING);
        save("collapsed");
    });
}
