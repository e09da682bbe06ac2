// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar popup and the time field as a screen reader sees them.
#include "DateFieldTestSupport.h"
#include "controls/CalendarAccessible.h"
#include "controls/TimeEdit.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace {
class CalendarAccessibilityTest : public DateFieldTest {
protected:
    QAccessibleInterface* Calendar() { return QAccessible::queryAccessibleInterface(&m_calendar); }
    void Open()
    {
        Edit()->setFocus();
        QTest::keyClick(Edit(), Qt::Key_F4);
        ASSERT_TRUE(m_calendar.isVisible());
    }
};
} // namespace

TEST_F(CalendarAccessibilityTest, ATableOfNamedDaysUnderItsDialog)
{
    Edit()->setText("1/3/27");
    Open();
    QAccessibleInterface* pCalendar = Calendar();
    ASSERT_NE(pCalendar, nullptr);
    EXPECT_EQ(pCalendar->role(), QAccessible::Table);
    EXPECT_EQ(pCalendar->text(QAccessible::Name), QStringLiteral("January 2027"));
    // Shown, it is the dialog's child, and the dialog is its parent.
    QAccessibleInterface* pDialog = QAccessible::queryAccessibleInterface(&m_dialog);
    ASSERT_EQ(pCalendar->parent(), pDialog);
    const int nIndex = pDialog->indexOfChild(pCalendar);
    ASSERT_GE(nIndex, 0);
    EXPECT_EQ(pDialog->child(nIndex), pCalendar);

    QStringList buttons, days;
    for (int i = 0; i < pCalendar->childCount(); ++i) {
        QAccessibleInterface* pChild = pCalendar->child(i);
        ASSERT_NE(pChild, nullptr);
        EXPECT_EQ(pCalendar->indexOfChild(pChild), i);
        EXPECT_EQ(pChild->parent(), pCalendar);
        (pChild->role() == QAccessible::Cell ? days : buttons) << pChild->text(QAccessible::Name);
    }
    EXPECT_EQ(buttons.size(), 4);
    for (const char* pszName : {"Previous year", "Next year", "Previous month", "Next month"})
        EXPECT_TRUE(buttons.contains(QLatin1String(pszName))) << pszName;
    ASSERT_EQ(days.size(), 42);
    // Sunday first: the days of the months before and after fill the rows.
    EXPECT_EQ(days.front(), QStringLiteral("Sunday, 27 December 2026"));
    EXPECT_EQ(days[5], QStringLiteral("Friday, 1 January 2027"));
    EXPECT_EQ(days.back(), QStringLiteral("Saturday, 6 February 2027"));

    // The marked day is the focus child, and follows the keys.
    QAccessibleInterface* pFocus = pCalendar->focusChild();
    ASSERT_NE(pFocus, nullptr);
    EXPECT_EQ(pFocus->text(QAccessible::Name), QStringLiteral("Sunday, 3 January 2027"));
    EXPECT_TRUE(pFocus->state().selected);
    QTest::keyClick(&m_calendar, Qt::Key_Down);
    ASSERT_NE(pCalendar->focusChild(), nullptr);
    EXPECT_EQ(pCalendar->focusChild()->text(QAccessible::Name), QStringLiteral("Sunday, 10 January 2027"));
    EXPECT_FALSE(pFocus->state().selected);
    QTest::keyClick(&m_calendar, Qt::Key_PageUp);
    EXPECT_EQ(pCalendar->text(QAccessible::Name), QStringLiteral("February 2027"));

    QTest::keyClick(&m_calendar, Qt::Key_Escape);
    EXPECT_EQ(pDialog->indexOfChild(pCalendar), -1);
}

TEST_F(CalendarAccessibilityTest, DateFieldTellsHowToOpenTheCalendar)
{
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Edit())->text(QAccessible::Description).contains("F4"));
}

TEST_F(CalendarAccessibilityTest, TimeFieldIsASpinButtonWithTheTimeAsValue)
{
    Edit(IDC_TEST_OTHER)->setText("5:30 PM");
    // Asked before the take-over, the field was a plain text.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Edit(IDC_TEST_OTHER))->role(), QAccessible::EditableText);
    CTimeEdit timeEdit;
    ASSERT_TRUE(timeEdit.SubclassTimeEdit(IDC_TEST_OTHER, &m_dialog, false, DisplayFormats{}));
    QAccessibleInterface* pIface = QAccessible::queryAccessibleInterface(Edit(IDC_TEST_OTHER));
    ASSERT_NE(pIface, nullptr);
    EXPECT_EQ(pIface->role(), QAccessible::SpinBox);
    ASSERT_NE(pIface->valueInterface(), nullptr);
    EXPECT_EQ(pIface->valueInterface()->currentValue().toInt(), 17 * 3600 + 30 * 60);
    ASSERT_NE(pIface->textInterface(), nullptr);
    EXPECT_EQ(pIface->textInterface()->text(0, 7), QStringLiteral("5:30 PM"));
    Edit(IDC_TEST_OTHER)->setText("no time");
    EXPECT_FALSE(pIface->valueInterface()->currentValue().isValid());
}
