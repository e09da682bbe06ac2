// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard through every dialog in each of its states, with real Tab
// and Shift+Tab presses: the focus goes round all the Tab stops and comes
// back where it started, in the template's order (on the Options sheet:
// the page tabs, the page's controls, then the buttons), both ways alike;
// and every control that can take the focus is a Tab stop, an arrow key
// away from its radio group's stop, or has a mnemonic of its own or of its
// label. The calendar popup of a date field goes round its grid and its
// header buttons.
#include "DialogStates.h"

#include "controls/CalendarWnd.h"
#include "support/Mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string Describe(const QWidget* p)
{
    if (p == nullptr)
        return "nothing";
    std::string str = p->metaObject()->className();
    if (!p->objectName().isEmpty())
        str += " " + p->objectName().toStdString();
    if (const auto* pButton = qobject_cast<const QAbstractButton*>(p))
        str += " \"" + pButton->text().toStdString() + "\"";
    return str;
}

std::string Describe(const std::vector<QWidget*>& widgets)
{
    std::string str;
    for (const QWidget* p : widgets)
        str += (str.empty() ? "" : ", ") + Describe(p);
    return str;
}

// The widgets the focus visits from the one that has it, a key press at a
// time, up to its return (the start is not repeated at the end). Empty with
// a failure when the focus leaves the window or does not come back.
std::vector<QWidget*> TabCycle(QWidget* pWindow, bool bForward, const std::string& strState)
{
    QWidget* pStart = QApplication::focusWidget();
    std::vector<QWidget*> visited{pStart};
    const auto nLimit = pWindow->findChildren<QWidget*>().size() + 2;
    for (qsizetype n = 0; n < nLimit; ++n) {
        QWidget* pFocus = QApplication::focusWidget();
        QTest::keyClick(pFocus, bForward ? Qt::Key_Tab : Qt::Key_Backtab,
                        bForward ? Qt::NoModifier : Qt::ShiftModifier);
        pFocus = QApplication::focusWidget();
        if (pFocus == nullptr || pFocus->window() != pWindow) {
            ADD_FAILURE() << strState << ": " << (bForward ? "Tab" : "Shift+Tab") << " from "
                          << Describe(visited.back()) << " takes the focus out of the window, to " << Describe(pFocus);
            return {};
        }
        if (pFocus == pStart)
            return visited;
        if (std::find(visited.begin(), visited.end(), pFocus) != visited.end()) {
            ADD_FAILURE() << strState << ": " << (bForward ? "Tab" : "Shift+Tab")
                          << " goes round without coming back to " << Describe(pStart) << ": "
                          << Describe(visited) << ", " << Describe(pFocus);
            return {};
        }
        visited.push_back(pFocus);
    }
    ADD_FAILURE() << strState << ": the focus never comes back to " << Describe(pStart);
    return {};
}

// Shown and usable: what a user can reach at all.
bool Usable(const QWidget* p, const QWidget* pWindow)
{
    return p->isEnabled() && p->isVisibleTo(pWindow) && p->focusPolicy() != Qt::NoFocus;
}

// Reached without Tab: a radio button an arrow key from its group's Tab
// stop, or a control whose own text or label has a mnemonic.
bool ReachedOtherwise(QWidget* p, const QWidget* pWindow, const std::vector<QWidget*>& stops)
{
    if (const auto* pButton = qobject_cast<QAbstractButton*>(p)) {
        if (!MnemonicLetter(pButton->text()).isNull())
            return true;
        if (const QButtonGroup* pGroup = pButton->group()) {
            for (QAbstractButton* pOther : pGroup->buttons())
                if (std::find(stops.begin(), stops.end(), pOther) != stops.end())
                    return true;
        }
    }
    for (const QLabel* pLabel : pWindow->findChildren<QLabel*>())
        if (pLabel->buddy() == p && pLabel->isVisibleTo(pWindow) && !MnemonicLetter(pLabel->text()).isNull())
            return true;
    return false;
}

// The Tab stops in the order the window means them: the template's
// controls; on the sheet the page tabs first and the buttons last.
std::vector<QWidget*> IntendedStops(const ShownForm& form)
{
    std::vector<QWidget*> stops;
    const auto* pTabs = form.pWindow->findChild<QTabWidget*>();
    if (pTabs)
        stops.push_back(pTabs->tabBar());
    for (QWidget* p : form.controls) {
        QWidget* pFocus = p->focusProxy() ? p->focusProxy() : p;
        if (Usable(pFocus, form.pWindow) && (pFocus->focusPolicy() & Qt::TabFocus))
            stops.push_back(pFocus);
    }
    if (pTabs) {
        for (QAbstractButton* pButton : form.pWindow->findChild<QDialogButtonBox*>()->buttons())
            if (Usable(pButton, form.pWindow))
                stops.push_back(pButton);
    }
    return stops;
}

void CheckTabChain(const ShownForm& form)
{
    const std::string& strState = form.strState;
    QWidget* pWindow = form.pWindow;
    ASSERT_NE(QApplication::focusWidget(), nullptr) << strState << ": nothing has the focus as it opens";
    ASSERT_EQ(QApplication::focusWidget()->window(), pWindow) << strState;
    const std::vector<QWidget*> forward = TabCycle(pWindow, true, strState);
    const std::vector<QWidget*> backward = TabCycle(pWindow, false, strState);
    if (forward.empty() || backward.empty())
        return;

    // Shift+Tab visits the same stops the other way round.
    std::vector<QWidget*> reversed(forward.rbegin(), forward.rend() - 1);
    reversed.insert(reversed.begin(), forward.front());
    EXPECT_EQ(Describe(backward), Describe(reversed)) << strState << ": Shift+Tab does not retrace Tab";

    // In the intended order, starting from the same stop.
    std::vector<QWidget*> intended = IntendedStops(form);
    const auto itStart = std::find(intended.begin(), intended.end(), forward.front());
    if (itStart != intended.end())
        std::rotate(intended.begin(), itStart, intended.end());
    EXPECT_EQ(Describe(forward), Describe(intended)) << strState << ": the Tab order";

    // Nothing usable out of reach.
    for (QWidget* p : pWindow->findChildren<QWidget*>()) {
        if (!Usable(p, pWindow) || p->focusProxy() || qobject_cast<QTabWidget*>(p))
            continue;
        if (std::find(forward.begin(), forward.end(), p) != forward.end())
            continue;
        EXPECT_TRUE(ReachedOtherwise(p, pWindow, forward))
            << strState << ": " << Describe(p) << " is neither a Tab stop nor has a mnemonic";
    }
}

// The calendar of each date field, opened from the field by Alt+Down: the
// grid and its four header buttons go round with Tab and Shift+Tab, and
// Escape hands the focus back to the field. Returns how many it opened.
int CheckCalendarPopups(const ShownForm& form)
{
    int nOpened = 0;
    for (QWidget* pControl : form.controls) {
        auto* pEdit = qobject_cast<QLineEdit*>(pControl);
        if (pEdit == nullptr || !Usable(pEdit, form.pWindow))
            continue;
        pEdit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pEdit, Qt::Key_Down, Qt::AltModifier);
        auto* pCalendar = qobject_cast<CCalendarWnd*>(QApplication::focusWidget());
        if (pCalendar == nullptr)
            continue; // no date field
        ++nOpened;
        const std::string strState = form.strState + " calendar of " + pEdit->objectName().toStdString();
        EXPECT_TRUE(pCalendar->isVisible()) << strState;
        const std::vector<QWidget*> forward = TabCycle(pCalendar, true, strState);
        const std::vector<QWidget*> backward = TabCycle(pCalendar, false, strState);
        const std::vector<QWidget*> intended = {pCalendar, pCalendar->m_pPrevYearButton, pCalendar->m_pNextYearButton,
                                                pCalendar->m_pPrevMonthButton, pCalendar->m_pNextMonthButton};
        EXPECT_EQ(Describe(forward), Describe(intended)) << strState;
        const std::vector<QWidget*> reversed = {pCalendar, pCalendar->m_pNextMonthButton, pCalendar->m_pPrevMonthButton,
                                                pCalendar->m_pNextYearButton, pCalendar->m_pPrevYearButton};
        EXPECT_EQ(Describe(backward), Describe(reversed)) << strState;
        // Space on a header button pages, and the focus stays on it.
        const QString strShown = pCalendar->TitleText();
        QTest::keyClick(pCalendar, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_NE(pCalendar->TitleText(), strShown) << strState;
        EXPECT_EQ(QApplication::focusWidget(), pCalendar->m_pPrevYearButton) << strState;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(pCalendar->isVisible()) << strState;
        EXPECT_EQ(form.pWindow->focusWidget(), pEdit) << strState;
        // The offscreen platform does not give the dialog its activation
        // back from a popup as a window system does.
        form.pWindow->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.pWindow)) << strState;
    }
    return nOpened;
}

class TabChainTest : public EveryDialogTest {};

TEST_F(TabChainTest, TabGoesRoundEveryControlOfEveryDialogAndComesBack)
{
    int nCalendars = 0;
    ForEveryDialogState([&nCalendars](const ShownForm& form) {
        CheckTabChain(form);
        nCalendars += CheckCalendarPopups(form);
        // The alert's amount and unit, enabled by "Remind me again".
        if (auto* pAlert = qobject_cast<CAlarmAlertDlg*>(form.pWindow)) {
            pAlert->GetDlgItem<QAbstractButton>(IDC_REMIND_AGAIN)->click();
            QApplication::processEvents();
            ShownForm remind = form;
            remind.strState += " remind again";
            CheckTabChain(remind);
        }
        // The alarm editor's end date, on once "Never" is off.
        if (form.strState == "131 daily") {
            auto* pNever = static_cast<CAlarmDlg*>(form.pWindow)->GetDlgItem<QAbstractButton>(IDC_ALARM_NEVER);
            pNever->click();
            QApplication::processEvents();
            ShownForm ends = form;
            ends.strState += " with an end date";
            CheckTabChain(ends);
            nCalendars += CheckCalendarPopups(ends);
            pNever->click();
        }
    });
    // The alarm editor's date in each of its six states, its date and end
    // date once more with an end date, Modify Timer's start and end dates.
    EXPECT_EQ(nCalendars, 6 + 2 + 2);
}

} // namespace
