// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' data exchange pass over controls built from a template.
#include "dialogs/DataExchange.h"
#include "dialogs/DialogBuilder.h"
#include "dialogs/DialogTemplate.h"
#include "support/Fakes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {
constexpr const char* kTemplate = R"(
900 DIALOG 0, 0, 200, 120
CAPTION "Fields"
BEGIN
    EDITTEXT        10, 5, 5, 40, 12
    EDITTEXT        11, 5, 20, 40, 12
    EDITTEXT        12, 5, 35, 100, 30, ES_MULTILINE
    LTEXT           "", 13, 5, 70, 100, 9
    CONTROL         "A", 20, "Button", BS_AUTORADIOBUTTON | WS_GROUP, 120, 5, 40, 10
    CONTROL         "B", 21, "Button", BS_AUTORADIOBUTTON, 120, 17, 40, 10
    CONTROL         "C", 22, "Button", BS_AUTORADIOBUTTON, 120, 29, 40, 10
    COMBOBOX        30, 120, 45, 60, 50, CBS_DROPDOWNLIST
    ITEMS           "one", "two", "three"
    AUTOCHECKBOX    "Check", 40, 120, 65, 50, 10
END
)";

class DataExchangeTest : public ::testing::Test {
protected:
    DataExchangeTest()
    {
        std::string strError;
        const auto tpl = ParseDialogTemplate(kTemplate, &strError);
        EXPECT_TRUE(tpl) << strError;
        if (tpl)
            BuildDialogControls(&m_dialog, *tpl);
        m_dialog.show();
        m_dialog.activateWindow();
    }
    template <class T = QWidget> T* Item(int nId) { return FindControl<T>(&m_dialog, nId); }
    void Type(int nId, const char* psz) { Item<QLineEdit>(nId)->setText(QString::fromUtf8(psz)); }

    RecordingMessageBox m_messages;
    QDialog m_dialog;
};
} // namespace

TEST_F(DataExchangeTest, UnsignedFieldsAcceptWholeNumbersOnly)
{
    struct Case {
        const char* pszText;
        bool bOk;
        unsigned int nValue;
    };
    const Case cases[] = {
        {"42", true, 42},      {" 7 ", true, 7},     {"+3", true, 3},   {"0", true, 0},
        {"4294967295", true, 4294967295u},           {"4294967296", false, 0},
        {"", false, 0},        {"   ", false, 0},    {"-1", false, 0},  {"12a", false, 0},
        {"1.5", false, 0},     {"++1", false, 0},
    };
    for (const Case& c : cases) {
        m_messages.shown.clear();
        Type(10, c.pszText);
        unsigned int nValue = 99;
        CDataExchange dx(&m_dialog, true);
        DDX_Text(&dx, 10, nValue);
        EXPECT_EQ(dx.Succeeded(), c.bOk) << c.pszText;
        if (c.bOk) {
            EXPECT_EQ(nValue, c.nValue) << c.pszText;
            EXPECT_TRUE(m_messages.shown.empty());
        } else {
            EXPECT_EQ(nValue, 99u) << "a failed field leaves its member alone: " << c.pszText;
            ASSERT_EQ(m_messages.shown.size(), 1u) << c.pszText;
            EXPECT_EQ(m_messages.shown[0].text, "Please enter a positive integer.");
            EXPECT_EQ(m_messages.shown[0].icon, MbIcon::Stop);
            EXPECT_EQ(m_messages.shown[0].caption, "Orvane");
        }
    }
}

TEST_F(DataExchangeTest, SignedFieldsTakeAMinusSign)
{
    Type(10, "-15");
    int nValue = 0;
    CDataExchange dx(&m_dialog, true);
    DDX_Text(&dx, 10, nValue);
    EXPECT_TRUE(dx.Succeeded());
    EXPECT_EQ(nValue, -15);

    Type(10, "x");
    CDataExchange dx2(&m_dialog, true);
    DDX_Text(&dx2, 10, nValue);
    EXPECT_TRUE(dx2.Failed());
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Please enter an integer."});
}

TEST_F(DataExchangeTest, RangeTestNamesItsBoundsAndOnlyRunsWhenSaving)
{
    EXPECT_EQ(RangeMessage(1, 99), "Please enter an integer between 1 and 99.");
    for (unsigned int n : {0u, 100u}) {
        m_messages.shown.clear();
        Type(10, std::to_string(n).c_str());
        unsigned int nValue = 0;
        CDataExchange dx(&m_dialog, true);
        DDX_Text(&dx, 10, nValue);
        DDV_MinMaxUInt(&dx, nValue, 1, 99);
        EXPECT_TRUE(dx.Failed()) << n;
        EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Please enter an integer between 1 and 99."});
    }
    unsigned int nLoaded = 500;
    CDataExchange dxLoad(&m_dialog, false);
    DDX_Text(&dxLoad, 10, nLoaded);
    DDV_MinMaxUInt(&dxLoad, nLoaded, 1, 99);
    EXPECT_TRUE(dxLoad.Succeeded());
    EXPECT_EQ(Item<QLineEdit>(10)->text(), QStringLiteral("500"));

    m_messages.shown.clear();
    CDataExchange dxInt(&m_dialog, true);
    DDV_MinMaxInt(&dxInt, -3, -2, 5);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Please enter an integer between -2 and 5."});
}

TEST_F(DataExchangeTest, FirstFailingFieldTakesFocusWithItsTextSelectedAndStopsThePass)
{
    Type(10, "5");
    Type(11, "abc");
    Item<QPlainTextEdit>(12)->setPlainText(QStringLiteral("typed"));
    unsigned int nFirst = 0, nSecond = 0, nThird = 0;
    std::string strText = "before";
    CDataExchange dx(&m_dialog, true);
    DDX_Text(&dx, 10, nFirst);
    DDX_Text(&dx, 11, nSecond);
    DDX_Text(&dx, 10, nThird);
    DDV_MinMaxUInt(&dx, nThird, 100, 200);
    DDX_Text(&dx, 12, strText);
    EXPECT_TRUE(dx.Failed());
    EXPECT_EQ(nFirst, 5u);
    EXPECT_EQ(nThird, 0u);
    EXPECT_EQ(strText, "before");
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Please enter a positive integer."});
    EXPECT_EQ(dx.LastControl(), Item(11));
    EXPECT_EQ(m_dialog.focusWidget(), Item(11));
    EXPECT_EQ(Item<QLineEdit>(11)->selectedText(), QStringLiteral("abc"));
}

TEST_F(DataExchangeTest, TextsRadioGroupsChecksAndComboIndexGoBothWays)
{
    std::string strLine = "line", strMulti = "two\nlines", strStatic = "10:00 AM  03/11/2026";
    int nRadio = -1, nCheck = 1, nCombo = 2;
    {
        CDataExchange dx(&m_dialog, false);
        DDX_Text(&dx, 10, strLine);
        DDX_Text(&dx, 12, strMulti);
        DDX_Text(&dx, 13, strStatic);
        DDX_Radio(&dx, 20, nRadio);
        DDX_Check(&dx, 40, nCheck);
        DDX_CBIndex(&dx, 30, nCombo);
        EXPECT_TRUE(dx.Succeeded());
    }
    EXPECT_EQ(Item<QLineEdit>(10)->text(), QStringLiteral("line"));
    EXPECT_EQ(Item<QPlainTextEdit>(12)->toPlainText(), QStringLiteral("two\nlines"));
    EXPECT_EQ(Item<QLabel>(13)->text(), QStringLiteral("10:00 AM  03/11/2026"));
    for (int nId : {20, 21, 22})
        EXPECT_FALSE(Item<QRadioButton>(nId)->isChecked()) << "index -1 turns every button off";
    EXPECT_TRUE(Item<QCheckBox>(40)->isChecked());
    EXPECT_EQ(Item<QComboBox>(30)->currentIndex(), 2);

    Item<QRadioButton>(22)->click();
    Item<QCheckBox>(40)->setChecked(false);
    Item<QComboBox>(30)->setCurrentIndex(0);
    Item<QLineEdit>(10)->setText(QStringLiteral("edited"));
    {
        CDataExchange dx(&m_dialog, true);
        DDX_Text(&dx, 10, strLine);
        DDX_Radio(&dx, 20, nRadio);
        DDX_Check(&dx, 40, nCheck);
        DDX_CBIndex(&dx, 30, nCombo);
        EXPECT_TRUE(dx.Succeeded());
    }
    EXPECT_EQ(strLine, "edited");
    EXPECT_EQ(nRadio, 2);
    EXPECT_EQ(nCheck, 0);
    EXPECT_EQ(nCombo, 0);

    // A radio index or combo index outside the controls selects nothing.
    nRadio = 7;
    nCombo = 3;
    CDataExchange dx(&m_dialog, false);
    DDX_Radio(&dx, 20, nRadio);
    DDX_CBIndex(&dx, 30, nCombo);
    for (int nId : {20, 21, 22})
        EXPECT_FALSE(Item<QRadioButton>(nId)->isChecked());
    EXPECT_EQ(Item<QComboBox>(30)->currentIndex(), -1);
}

TEST_F(DataExchangeTest, MissingOrMismatchedControlFailsTheSavingPassWithoutAMessage)
{
    int nIndex = 0;
    QComboBox* pCombo = nullptr;
    QLineEdit* pWrong = nullptr;
    CDataExchange dx(&m_dialog, true);
    DDX_Control(&dx, 30, pCombo);
    EXPECT_EQ(pCombo, Item<QComboBox>(30));
    EXPECT_TRUE(dx.Succeeded());
    DDX_CBIndex(&dx, 10, nIndex); // an edit, not a combo box
    EXPECT_TRUE(dx.Failed());

    CDataExchange dx2(&m_dialog, true);
    DDX_Control(&dx2, 999, pWrong);
    EXPECT_EQ(pWrong, nullptr);
    EXPECT_TRUE(dx2.Failed());
    EXPECT_TRUE(m_messages.shown.empty());
}
