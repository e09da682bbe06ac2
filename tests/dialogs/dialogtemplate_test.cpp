// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog templates: the text form is read into controls with their styles,
// malformed text is refused with its line, and the builder places every
// control by dialog units through the dialog font, named by its id, in tab order.
#include "dialogs/DialogBuilder.h"
#include "dialogs/DialogTemplate.h"
#include "controls/SpinButtonCtrl.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {
void Press(QWidget* pWidget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &press);
}

const char* const kSample = R"(// a bit of everything
131 DIALOG 0, 0, 207, 120
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION
CAPTION "New ""Alarm"""
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT           "&Every:", 1050, 8, 8, 30, 8
    EDITTEXT        1035, 40, 6, 30, 12, ES_NUMBER | ES_AUTOHSCROLL
    CONTROL         "", 1036, "msctls_updown32", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 70, 6, 10, 12
    COMBOBOX        1055, 90, 6, 64, 74, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
    ITEMS           "January", "February", "March"
    GROUPBOX        "&When", 1046, 8, 24, 60, 50
    CONTROL         "Daily", 1015, "Button", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 13, 34, 50, 11
    CONTROL         "Weekly", 1016, "Button", BS_AUTORADIOBUTTON, 13, 46, 50, 11
    AUTORADIOBUTTON "day", 1051, 80, 34, 32, 9, WS_GROUP
    EDITTEXT        1086, 113, 34, 20, 12
    AUTORADIOBUTTON "the", 1052, 80, 46, 32, 9
    AUTOCHECKBOX    "&Never", 1057, 80, 60, 40, 10, WS_DISABLED
    LISTBOX         1060, 130, 30, 60, 40, NOT WS_VISIBLE
    DEFPUSHBUTTON   "OK", 1, 40, 100, 50, 14
    PUSHBUTTON      "Cancel", 2, 100, 100, 50, 14
END
)";

CDialogTemplate Sample()
{
    std::string strError;
    auto tpl = ParseDialogTemplate(kSample, &strError);
    EXPECT_TRUE(tpl) << strError;
    return tpl.value_or(CDialogTemplate{});
}
} // namespace

TEST(DialogTemplateText, ReadsHeaderControlsStylesAndItems)
{
    const CDialogTemplate tpl = Sample();
    EXPECT_EQ(tpl.nId, 131);
    EXPECT_EQ(tpl.cx, 207);
    EXPECT_EQ(tpl.cy, 120);
    EXPECT_EQ(tpl.strCaption, "New \"Alarm\"");
    EXPECT_EQ(tpl.nPointSize, 8);
    EXPECT_EQ(tpl.strFontFace, "MS Sans Serif");
    ASSERT_EQ(tpl.items.size(), 14u);

    const DlgItemTemplate* pSpin = tpl.FindItem(1036);
    ASSERT_NE(pSpin, nullptr);
    EXPECT_EQ(pSpin->kind, DlgControlKind::UpDown);
    EXPECT_TRUE(pSpin->Has("UDS_ALIGNRIGHT"));
    EXPECT_EQ((std::array{pSpin->x, pSpin->y, pSpin->cx, pSpin->cy}), (std::array{70, 6, 10, 12}));
    EXPECT_EQ(tpl.FindItem(1055)->items, (std::vector<std::string>{"January", "February", "March"}));
    EXPECT_EQ(tpl.FindItem(1015)->kind, DlgControlKind::RadioButton);
    EXPECT_EQ(tpl.FindItem(1057)->kind, DlgControlKind::CheckBox);
    EXPECT_TRUE(tpl.FindItem(1057)->Has("WS_DISABLED"));
    EXPECT_TRUE(tpl.FindItem(1035)->Has("WS_TABSTOP")); // the keyword's own style
    EXPECT_FALSE(tpl.FindItem(1060)->Has("WS_VISIBLE"));
    EXPECT_TRUE(tpl.FindItem(1)->Has("BS_DEFPUSHBUTTON"));
    EXPECT_FALSE(tpl.FindItem(2)->Has("BS_DEFPUSHBUTTON"));
    EXPECT_EQ(tpl.FindItem(4711), nullptr);
}

TEST(DialogTemplateText, MalformedTextIsRefusedWithItsLine)
{
    const struct {
        const char* pszText;
        const char* pszError;
    } cases[] = {
        {"", "END expected"},
        {"DIALOG 0, 0, 10, 10\nBEGIN\nEND\n", "line 1"},
        {"1 DIALOG 0, 0, 10\nBEGIN\nEND\n", "line 1: dialog position and size expected"},
        {"1 DIALOG 0, 0, 10, 10\nCAPTION \"open\nBEGIN\nEND\n", "line 2: unterminated text"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 5, 1, 2, 3\nEND\n", "line 3: LTEXT: position and size expected"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  SLIDER 5, 1, 2, 3, 4\nEND\n", "line 3: unknown control SLIDER"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  EDITTEXT 5, 1, 2, 3, 4,\nEND\n", "line 3: value expected after ','"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  ITEMS \"x\"\nEND\n", "line 3: ITEMS without a control"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  EDITTEXT 5, 1, 2, 3, 4\n", "END expected"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\nEND\nLTEXT \"a\", 5, 1, 2, 3, 4\n", "line 4: text after END"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  EDITTEXT 5, 1, 2, 3, 4, NOT\nEND\n", "line 3: style name expected"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  EDITTEXT 99999999999, 1, 2, 3, 4\nEND\n", "line 3: bad number"},
    };
    for (const auto& c : cases) {
        std::string strError;
        EXPECT_FALSE(ParseDialogTemplate(c.pszText, &strError)) << c.pszText;
        EXPECT_NE(strError.find(c.pszError), std::string::npos) << c.pszText << " gave " << strError;
    }
}

TEST(DialogTemplateBuild, ControlsPlacedByDialogUnitsThroughTheFont)
{
    QDialog dlg;
    const CDialogTemplate tpl = Sample();
    const std::vector<QWidget*> controls = BuildDialogControls(&dlg, tpl);
    ASSERT_EQ(controls.size(), tpl.items.size());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("New \"Alarm\""));

    const DialogBaseUnits units = BaseUnitsOf(dlg.font());
    ASSERT_GT(units.cx, 2);
    ASSERT_GT(units.cy, 6);
    auto px = [&](int x, int y, int cx, int cy) { return MapDialogRect(QRect(x, y, cx, cy), units); };
    EXPECT_EQ(dlg.size(), px(0, 0, 207, 120).size());
    // Each edge maps on its own: the right edge of 8 + 30 units is at 38 units.
    EXPECT_EQ(px(8, 8, 30, 16), QRect(QPoint(qRound(8 * units.cx / 4.0), units.cy),
                                      QPoint(qRound(38 * units.cx / 4.0) - 1, 3 * units.cy - 1)));

    EXPECT_EQ(FindControl<QPushButton>(&dlg, 1)->geometry(), px(40, 100, 50, 14));
    EXPECT_EQ(FindControl<QGroupBox>(&dlg, 1046)->geometry(), px(8, 24, 60, 50));
    EXPECT_EQ(FindControl<QRadioButton>(&dlg, 1016)->geometry(), px(13, 46, 50, 11));
    EXPECT_EQ(FindControl<QLabel>(&dlg, 1050)->geometry(), px(8, 8, 30, 8));
    // A drop-down list keeps its own closed height; the template's is the open list's.
    auto* pCombo = FindControl<QComboBox>(&dlg, 1055);
    ASSERT_NE(pCombo, nullptr);
    EXPECT_EQ(pCombo->geometry().topLeft(), px(90, 6, 64, 74).topLeft());
    EXPECT_EQ(pCombo->width(), px(90, 6, 64, 74).width());
    EXPECT_LT(pCombo->height(), px(90, 6, 64, 74).height());
    EXPECT_FALSE(pCombo->isEditable());
    EXPECT_EQ(pCombo->count(), 3);
    EXPECT_EQ(pCombo->currentIndex(), -1);

    // The up-down sits inside the right edge of its edit, whose text stops before it.
    auto* pEdit = FindControl<QLineEdit>(&dlg, 1035);
    auto* pSpin = FindControl<CSpinButtonCtrl>(&dlg, 1036);
    ASSERT_TRUE(pEdit && pSpin);
    EXPECT_EQ(pSpin->GetBuddy(), pEdit);
    const int nFrame = pEdit->hasFrame() ? pEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    EXPECT_EQ(pEdit->geometry(), px(40, 6, 30, 12));
    EXPECT_EQ(pSpin->geometry(), pEdit->geometry().adjusted(pEdit->width() - nFrame - pSpin->width(), nFrame, -nFrame, -nFrame));
    EXPECT_EQ(pEdit->textMargins().right(), pSpin->width());

    EXPECT_TRUE(FindControl<QPushButton>(&dlg, 1)->isDefault());
    EXPECT_FALSE(FindControl<QPushButton>(&dlg, 2)->isDefault());
    EXPECT_FALSE(FindControl<QCheckBox>(&dlg, 1057)->isEnabled());
    EXPECT_FALSE(FindControl<QListWidget>(&dlg, 1060)->isVisibleTo(&dlg));
    EXPECT_TRUE(FindControl<QCheckBox>(&dlg, 1057)->isVisibleTo(&dlg));
    EXPECT_EQ(FindControl<QLabel>(&dlg, 1050)->buddy(), pEdit);
}

TEST(DialogTemplateBuild, TabOrderFollowsTheTemplateAndGroupsStartAtWsGroup)
{
    QDialog dlg;
    BuildDialogControls(&dlg, Sample());
    std::vector<QString> order;
    QWidget* pWidget = FindControl<QLineEdit>(&dlg, 1035);
    for (int i = 0; i < 10 && pWidget; ++i, pWidget = pWidget->nextInFocusChain()) {
        while (pWidget && (pWidget->objectName().isEmpty() || pWidget->focusPolicy() == Qt::NoFocus))
            pWidget = pWidget->nextInFocusChain();
        if (pWidget)
            order.push_back(pWidget->objectName());
    }
    EXPECT_EQ(order, (std::vector<QString>{"1035", "1055", "1015", "1016", "1051", "1086", "1052", "1057", "1060", "1"}));

    // Two radio groups: choosing in one leaves the other alone.
    auto* pDaily = FindControl<QRadioButton>(&dlg, 1015);
    auto* pWeekly = FindControl<QRadioButton>(&dlg, 1016);
    auto* pDay = FindControl<QRadioButton>(&dlg, 1051);
    ASSERT_TRUE(pDaily && pWeekly && pDay);
    ASSERT_NE(pDaily->group(), nullptr);
    EXPECT_EQ(pDaily->group(), pWeekly->group());
    EXPECT_NE(pDaily->group(), pDay->group());
    // An edit between two radio buttons does not end their group.
    EXPECT_EQ(pDay->group(), FindControl<QRadioButton>(&dlg, 1052)->group());
    pDaily->click();
    pDay->click();
    pWeekly->click();
    EXPECT_FALSE(pDaily->isChecked());
    EXPECT_TRUE(pWeekly->isChecked());
    EXPECT_TRUE(pDay->isChecked());
    pWeekly->click(); // choosing the one that is on keeps it on
    EXPECT_TRUE(pWeekly->isChecked());
    // The dialog may turn every button of a group off, or another on.
    pWeekly->setChecked(false);
    EXPECT_FALSE(pDaily->isChecked() || pWeekly->isChecked());
    pDaily->setChecked(true);
    EXPECT_TRUE(pDaily->isChecked());
    // Arrow keys move to the next button of the group and choose it.
    Press(pDaily, Qt::Key_Down);
    EXPECT_TRUE(pWeekly->isChecked());
    EXPECT_FALSE(pDaily->isChecked());
    Press(pWeekly, Qt::Key_Down); // round to the first again
    EXPECT_TRUE(pDaily->isChecked());
    EXPECT_TRUE(pDay->isChecked()); // the other group is untouched
}

TEST(DialogTemplateBuild, UpDownStepsItsBuddyWithinItsRange)
{
    QDialog dlg;
    BuildDialogControls(&dlg, Sample());
    auto* pEdit = FindControl<QLineEdit>(&dlg, 1035);
    auto* pSpin = FindControl<CSpinButtonCtrl>(&dlg, 1036);
    pSpin->SetRange(1, 99);
    pSpin->SetPos(98);
    EXPECT_EQ(pEdit->text(), QStringLiteral("98"));
    Press(pEdit, Qt::Key_Up);
    Press(pEdit, Qt::Key_Up);
    EXPECT_EQ(pEdit->text(), QStringLiteral("99")); // no wrap
    pEdit->setText(QStringLiteral("2"));             // typed: the next step starts from it
    Press(pEdit, Qt::Key_Down);
    Press(pEdit, Qt::Key_Down);
    EXPECT_EQ(pEdit->text(), QStringLiteral("1"));
    EXPECT_EQ(pSpin->GetPos(), 1);
    pSpin->SetPos(1000);
    EXPECT_EQ(pEdit->text(), QStringLiteral("99"));
}

TEST(DialogTemplateBuild, RegisteredWindowClassesMakeTheirOwnWidgets)
{
    RegisterDialogControlClass("OrvaneTestSwatch", [](QWidget* pParent, const DlgItemTemplate& item) {
        auto* pButton = new QPushButton(QString::fromStdString(item.strText) + QStringLiteral("!"), pParent);
        return pButton;
    });
    const auto tpl = ParseDialogTemplate("7 DIALOG 0, 0, 100, 40\nBEGIN\n"
                                         "  CONTROL \"Pick\", 1001, \"OrvaneTestSwatch\", WS_TABSTOP, 5, 5, 40, 14\n"
                                         "  CONTROL \"\", 1002, \"UnknownClass\", WS_TABSTOP, 5, 20, 40, 14\n"
                                         "END\n");
    ASSERT_TRUE(tpl);
    QDialog dlg;
    BuildDialogControls(&dlg, *tpl);
    auto* pSwatch = FindControl<QPushButton>(&dlg, 1001);
    ASSERT_NE(pSwatch, nullptr);
    EXPECT_EQ(pSwatch->text(), QStringLiteral("Pick!"));
    EXPECT_EQ(pSwatch->geometry(), MapDialogRect(QRect(5, 5, 40, 14), BaseUnitsOf(dlg.font())));
    // An unknown class leaves a place holder of the right size for the dialog to replace.
    QWidget* pHolder = FindControl<QWidget>(&dlg, 1002);
    ASSERT_NE(pHolder, nullptr);
    EXPECT_EQ(pHolder->geometry(), MapDialogRect(QRect(5, 20, 40, 14), BaseUnitsOf(dlg.font())));
}

TEST(DialogTemplateBuild, KeysAsInADialogRadioStopsGroupMnemonicsAndMultiLineEdits)
{
    const auto tpl = ParseDialogTemplate(R"(902 DIALOG 0, 0, 160, 110
BEGIN
    EDITTEXT        1005, 7, 7, 100, 30, ES_MULTILINE
    GROUPBOX        "&When", 1046, 7, 40, 60, 50
    AUTORADIOBUTTON "Daily", 1015, 12, 50, 45, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Weekly", 1016, 12, 62, 45, 10
    EDITTEXT        1035, 80, 50, 30, 12
    DEFPUSHBUTTON   "OK", 1, 100, 90, 50, 14
END
)");
    ASSERT_TRUE(tpl);
    QDialog dlg;
    BuildDialogControls(&dlg, *tpl);
    int nOK = 0;
    QObject::connect(FindControl<QPushButton>(&dlg, 1), &QPushButton::clicked, [&] { ++nOK; });
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    auto* pText = FindControl<QPlainTextEdit>(&dlg, 1005);
    auto* pWeekly = FindControl<QRadioButton>(&dlg, 1016);
    ASSERT_TRUE(pText && pWeekly);
    pWeekly->setChecked(true);

    // Without ES_WANTRETURN: Ctrl+Enter is a new line, Enter is OK, Tab moves on
    // to the radio group's button that is on.
    pText->setFocus();
    QTest::keyClicks(pText, "a");
    QTest::keyClick(pText, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(pText, "b");
    QTest::keyClick(pText, Qt::Key_Return);
    EXPECT_EQ(pText->toPlainText(), "a\nb");
    EXPECT_EQ(nOK, 1);
    QTest::keyClick(pText, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), pWeekly);

    // The group box's mnemonic leads to its choice too.
    FindControl<QLineEdit>(&dlg, 1035)->setFocus();
    QTest::keyClick(&dlg, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), pWeekly);
}
