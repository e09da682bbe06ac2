// SPDX-License-Identifier: GPL-3.0-or-later
// The alert dialog: how it opens, what OK reads back, the amount's messages,
// and Esc or the close box meaning "do not remind".
#include "dialogs/AlarmAlertDlg.h"
#include "controls/SpinButtonCtrl.h"
#include "support/Fakes.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {
// DoModal's result when the script left the dialog open.
constexpr int kStillOpen = 99;

class AlertDlgTest : public ::testing::Test {
protected:
    AlertDlgTest()
    {
        m_dlg.m_nDefRemindUnits = tuHours;
        m_dlg.m_nKeyGuardMs = 0; // the keys of these tests come at once
        m_dlg.m_strDateTime = "8:30 AM 03/11/2026";
        m_dlg.m_strDescription = "Dentist";
        m_dlg.m_nAmount = 7;
    }

    // Runs the dialog; script acts on it once it is open. A dialog the
    // script did not close is closed with kStillOpen.
    int Run(const std::function<void()>& script)
    {
        QTimer::singleShot(0, &m_dlg, [this, script] {
            script();
            if (m_dlg.isVisible())
                m_dlg.done(kStillOpen);
        });
        return m_dlg.DoModal();
    }
    template <class T = QWidget> T* Item(int nId) { return m_dlg.GetDlgItem<T>(nId); }
    void PressOK() { Item<QPushButton>(1)->click(); }
    void PressEsc()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&m_dlg, &press);
    }

    TestProfile m_profile;
    RecordingMessageBox m_messages;
    CAlarmAlertDlg m_dlg;
};
} // namespace

TEST_F(AlertDlgTest, OpensWithDontRemindOnAndTheAmountControlsDisabled)
{
    ASSERT_TRUE(m_dlg.IsBuilt());
    const int nResult = Run([this] {
        EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("Alarm"));
        EXPECT_EQ(Item<QLabel>(IDC_ALERT_DATETIME)->text(), QStringLiteral("8:30 AM 03/11/2026"));
        EXPECT_EQ(Item<QPlainTextEdit>(IDC_ALERT_DESCRIPTION)->toPlainText(), QStringLiteral("Dentist"));
        EXPECT_TRUE(Item<QRadioButton>(IDC_DONT_REMIND)->isChecked());
        EXPECT_FALSE(Item<QRadioButton>(IDC_REMIND_AGAIN)->isChecked());
        EXPECT_EQ(Item<QLineEdit>(IDC_REMIND_AMOUNT)->text(), QStringLiteral("7"));
        QComboBox* pUnits = Item<QComboBox>(IDC_REMIND_UNITS);
        ASSERT_EQ(pUnits->count(), 3);
        EXPECT_EQ(pUnits->itemText(0), QStringLiteral("minute(s)"));
        EXPECT_EQ(pUnits->itemText(1), QStringLiteral("hour(s)"));
        EXPECT_EQ(pUnits->itemText(2), QStringLiteral("day(s)"));
        EXPECT_EQ(pUnits->currentIndex(), int(tuHours));
        for (int nId : {IDC_REMIND_AMOUNT, IDC_REMIND_SPIN, IDC_REMIND_UNITS})
            EXPECT_FALSE(Item(nId)->isEnabled()) << nId;
        EXPECT_EQ(m_dlg.m_amountSpin->GetLower(), 1);
        EXPECT_EQ(m_dlg.m_amountSpin->GetUpper(), 99);
        PressOK();
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(m_dlg.m_nChoice, 1) << "OK at once means do not remind";
    EXPECT_EQ(m_dlg.m_nAmount, 7u);
    EXPECT_EQ(m_dlg.m_nUnits, int(tuHours));
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(AlertDlgTest, RemindAgainEnablesTheAmountAndOkReadsEveryField)
{
    m_dlg.m_strCaption = "TEST - Changes have no effect";
    const int nResult = Run([this] {
        EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("TEST - Changes have no effect"));
        Item<QRadioButton>(IDC_REMIND_AGAIN)->click();
        for (int nId : {IDC_REMIND_AMOUNT, IDC_REMIND_SPIN, IDC_REMIND_UNITS})
            EXPECT_TRUE(Item(nId)->isEnabled()) << nId;
        EXPECT_FALSE(Item<QRadioButton>(IDC_DONT_REMIND)->isChecked());
        m_dlg.m_amountSpin->Step(+1);
        EXPECT_EQ(Item<QLineEdit>(IDC_REMIND_AMOUNT)->text(), QStringLiteral("8"));
        Item<QComboBox>(IDC_REMIND_UNITS)->setCurrentIndex(tuDays);
        Item<QPlainTextEdit>(IDC_ALERT_DESCRIPTION)->setPlainText(QStringLiteral("Dentist, call first"));
        PressOK();
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(m_dlg.m_nChoice, 0);
    EXPECT_EQ(m_dlg.m_nAmount, 8u);
    EXPECT_EQ(m_dlg.m_nUnits, int(tuDays));
    EXPECT_EQ(m_dlg.m_strDescription, "Dentist, call first");

    // Choosing "Don't remind" again disables the three controls.
    Run([this] {
        Item<QRadioButton>(IDC_REMIND_AGAIN)->click();
        Item<QRadioButton>(IDC_DONT_REMIND)->click();
        EXPECT_FALSE(Item(IDC_REMIND_AMOUNT)->isEnabled());
        EXPECT_FALSE(Item(IDC_REMIND_UNITS)->isEnabled());
    });
}

TEST_F(AlertDlgTest, AmountOutsideOneToNinetyNineOrNotANumberKeepsTheDialogOpen)
{
    struct Case {
        const char* pszAmount;
        const char* pszMessage;
    };
    const Case cases[] = {
        {"0", "Please enter an integer between 1 and 99."},
        {"100", "Please enter an integer between 1 and 99."},
        {"", "Please enter a positive integer."},
        {"-3", "Please enter a positive integer."},
    };
    for (const Case& c : cases) {
        m_messages.shown.clear();
        const int nResult = Run([&] {
            Item<QRadioButton>(IDC_REMIND_AGAIN)->click();
            Item<QLineEdit>(IDC_REMIND_AMOUNT)->setText(QString::fromLatin1(c.pszAmount));
            PressOK();
            EXPECT_EQ(m_dlg.focusWidget(), Item(IDC_REMIND_AMOUNT)) << c.pszAmount;
            EXPECT_EQ(Item<QLineEdit>(IDC_REMIND_AMOUNT)->selectedText(), QString::fromLatin1(c.pszAmount));
        });
        EXPECT_EQ(nResult, kStillOpen) << c.pszAmount;
        ASSERT_EQ(m_messages.shown.size(), 1u) << c.pszAmount;
        EXPECT_EQ(m_messages.shown[0].text, c.pszMessage);
        EXPECT_EQ(m_messages.shown[0].icon, MbIcon::Stop);
    }
    // With "Don't remind" on, the greyed amount is not tested: OK closes.
    m_dlg.m_nAmount = 0;
    m_messages.shown.clear();
    EXPECT_EQ(Run([this] { PressOK(); }), IDOK);
    EXPECT_TRUE(m_messages.shown.empty());
    EXPECT_EQ(m_dlg.m_nChoice, 1);
}

TEST_F(AlertDlgTest, EscAndTheCloseBoxMeanDoNotRemindAndDropAnEditedDescription)
{
    for (bool bEsc : {true, false}) {
        m_dlg.m_nChoice = -1;
        const int nResult = Run([&] {
            Item<QRadioButton>(IDC_REMIND_AGAIN)->click();
            Item<QLineEdit>(IDC_REMIND_AMOUNT)->setText(QStringLiteral("30"));
            Item<QPlainTextEdit>(IDC_ALERT_DESCRIPTION)->setPlainText(QStringLiteral("changed"));
            if (bEsc)
                PressEsc();
            else
                m_dlg.close();
        });
        EXPECT_EQ(nResult, IDCANCEL) << (bEsc ? "Esc" : "close box");
        EXPECT_EQ(m_dlg.m_nChoice, -1);
        EXPECT_EQ(m_dlg.m_nAmount, 7u);
        EXPECT_EQ(m_dlg.m_strDescription, "Dentist");
    }
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(AlertDlgTest, DefaultUnitsOutsideTheListOpenWithoutASelection)
{
    m_dlg.m_nDefRemindUnits = 3;
    Run([this] { EXPECT_EQ(Item<QComboBox>(IDC_REMIND_UNITS)->currentIndex(), -1); });
    m_dlg.m_nDefRemindUnits = -1;
    Run([this] { EXPECT_EQ(Item<QComboBox>(IDC_REMIND_UNITS)->currentIndex(), -1); });
}

TEST_F(AlertDlgTest, KeysTypedInItsFirstMomentsDoNotAnswerItAClickDoes)
{
    const auto type = [this](Qt::Key key) {
        QWidget* pFocus = QApplication::focusWidget();
        QTest::keyClick(pFocus && m_dlg.isAncestorOf(pFocus) ? pFocus : &m_dlg, key);
    };
    m_dlg.m_nKeyGuardMs = 300;
    int nResult = Run([&] {
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape})
            type(key);
        EXPECT_TRUE(m_dlg.isVisible()) << "a stray key answered the alert";
        QTest::qWait(350);
        type(Qt::Key_Return);
    });
    EXPECT_EQ(nResult, IDOK) << "Return after the first moments answers it";

    m_dlg.m_nKeyGuardMs = 10000;
    nResult = Run([&] {
        type(Qt::Key_Return);
        EXPECT_TRUE(m_dlg.isVisible());
        PressOK(); // the mouse at once
    });
    EXPECT_EQ(nResult, IDOK);
}
