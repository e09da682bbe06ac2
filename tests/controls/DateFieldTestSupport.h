// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shown dialog with a date field (1003) and a plain edit (1004), its
// calendar made and the field added, on 10 June 1999 under the pictures
// 'M/d/yy' and 'MMMM dd, yyyy'.

#include "controls/CalendarButton.h"
#include "controls/CalendarWnd.h"
#include "controls/DateEdit.h"
#include "dialogs/DialogBuilder.h"
#include "dialogs/DialogTemplate.h"
#include "support/JuneTenth.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

inline constexpr int IDC_TEST_DATE = 1003;
inline constexpr int IDC_TEST_OTHER = 1004;

class DateFieldTest : public JuneTenth1999 {
protected:
    explicit DateFieldTest(int nTextKind = dtkShortYY) : m_nTextKind(nTextKind) {}

    void SetUp() override
    {
        g_IntlDateFormat.Build("/", "M/d/yy", "MMMM dd, yyyy");
        std::string strError;
        const auto tpl = ParseDialogTemplate(R"(200 DIALOG 0, 0, 160, 80
CAPTION "Dates"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT           "&Date:", 1050, 7, 9, 30, 8
    EDITTEXT        1003, 40, 7, 81, 14, ES_AUTOHSCROLL
    EDITTEXT        1004, 40, 27, 57, 14, ES_AUTOHSCROLL
    DEFPUSHBUTTON   "OK", 1, 40, 60, 50, 14
END
)",
                                             &strError);
        ASSERT_TRUE(tpl) << strError;
        BuildDialogControls(&m_dialog, *tpl);
        m_calendar.CreatePopup(&m_dialog);
        m_bButton = m_calendar.AddDateEdit(IDC_TEST_DATE, m_nTextKind);
        m_dialog.move(100, 100);
        m_dialog.show();
        m_dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    }
    void TearDown() override
    {
        m_calendar.hide();
        JuneTenth1999::TearDown();
    }

    QLineEdit* Edit(int nId = IDC_TEST_DATE) const { return FindControl<QLineEdit>(&m_dialog, nId); }
    CCalendarButton* Button() const
    {
        return m_calendar.m_buttons.empty() ? nullptr : m_calendar.m_buttons.front().data();
    }
    // Types text into the date field and leaves it with Tab.
    QString TypeAndLeave(const QString& strText)
    {
        QLineEdit* pEdit = Edit();
        pEdit->setFocus(Qt::TabFocusReason);
        pEdit->clear();
        QTest::keyClicks(pEdit, strText);
        Edit(IDC_TEST_OTHER)->setFocus(Qt::TabFocusReason);
        return pEdit->text();
    }
    // Opens the calendar with a click on the field's button.
    void Open()
    {
        ASSERT_NE(Button(), nullptr);
        QTest::mouseClick(Button(), Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(m_calendar.isVisible());
    }
    // The client point at the centre of a day cell.
    QPoint CellCentre(int nColumn, int nRow) const
    {
        return m_calendar.CellRect(nColumn, nRow).center() + m_calendar.ClientOrigin();
    }

    int m_nTextKind;
    QDialog m_dialog;
    CCalendarWnd m_calendar;
    bool m_bButton = false;
};
