// SPDX-License-Identifier: GPL-3.0-or-later
// The About and Credits dialogs from their templates, and the closing rules
// of every dialog: the closing button's id, Esc as Cancel, OK only after a
// successful data exchange.
#include "dialogs/AboutDlg.h"
#include "dialogs/CreditsDlg.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {
void Press(QWidget* pWidget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &press);
}

// Runs fn once the next modal dialog is up.
void WhenModal(std::function<void(QWidget*)> fn, QWidget* pNotThis = nullptr)
{
    QTimer::singleShot(0, [fn, pNotThis] {
        QWidget* pModal = QApplication::activeModalWidget();
        if (pModal == nullptr || pModal == pNotThis)
            return WhenModal(fn, pNotThis);
        fn(pModal);
    });
}

QRect Units(const CDialog& dlg, int x, int y, int cx, int cy)
{
    return MapDialogRect(QRect(x, y, cx, cy), BaseUnitsOf(dlg.font()));
}

class ExchangeDlg : public CDialog {
public:
    ExchangeDlg() : CDialog(IDD_CREDITS) {}
    std::vector<bool> passes;
    bool bValid = false;

protected:
    bool DoDataExchange(bool bSave) override
    {
        passes.push_back(bSave);
        return !bSave || bValid;
    }
};
} // namespace

TEST(AboutDialog, BuiltFromTemplate100)
{
    CAboutDlg dlg;
    ASSERT_TRUE(dlg.IsBuilt());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("About Orvane"));
    EXPECT_GE(dlg.font().pointSize(), 8);
    EXPECT_EQ(dlg.size(), Units(dlg, 0, 0, 237, 62).size());
    auto* pOk = dlg.GetDlgItem<QPushButton>(IDOK);
    auto* pCredits = dlg.GetDlgItem<QPushButton>(IDC_CREDITS);
    ASSERT_TRUE(pOk && pCredits);
    EXPECT_EQ(pOk->text(), QStringLiteral("OK"));
    EXPECT_TRUE(pOk->isDefault());
    EXPECT_EQ(pOk->geometry(), Units(dlg, 180, 7, 50, 14));
    EXPECT_EQ(pCredits->text(), QStringLiteral("&Credits"));
    EXPECT_EQ(pCredits->geometry(), Units(dlg, 180, 26, 50, 14));
    auto* pIcon = dlg.GetDlgItem<QLabel>(-1);
    ASSERT_NE(pIcon, nullptr);
    EXPECT_EQ(pIcon->geometry(), Units(dlg, 11, 17, 20, 20));
    EXPECT_FALSE(pIcon->pixmap().isNull()); // the program icon
}

TEST(AboutDialog, ShowsTheNameVersionAndWhatItIs)
{
    CAboutDlg dlg;
    QTimer::singleShot(0, &dlg, [&] {
        auto* pVersion = dlg.GetDlgItem<QLabel>(IDC_ABOUT_VERSION);
        ASSERT_NE(pVersion, nullptr);
        EXPECT_EQ(pVersion->text().toStdString(), ProgramVersionLine());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Orvane [0-9]+\\.[0-9]+")).match(pVersion->text()).hasMatch())
            << pVersion->text().toStdString();
        auto* pWhat = dlg.GetDlgItem<QLabel>(1082);
        ASSERT_NE(pWhat, nullptr);
        EXPECT_EQ(pWhat->text(), QStringLiteral("A personal alarm and reminder manager for the desktop."));
        // Beside the icon, clear of the buttons.
        EXPECT_LT(pVersion->geometry().right(), dlg.GetDlgItem(IDOK)->x());
        EXPECT_LT(pWhat->geometry().right(), dlg.GetDlgItem(IDC_CREDITS)->x());
        dlg.done(IDOK);
    });
    dlg.DoModal();
}

TEST(AboutDialog, CreditsOpensModallyAndOkCloses)
{
    CAboutDlg dlg;
    QString strCreditsTitle;
    WhenModal([&](QWidget* pAbout) {
        WhenModal(
            [&, pAbout](QWidget* pCredits) {
                strCreditsTitle = pCredits->windowTitle();
                FindControl<QPushButton>(pCredits, IDOK)->click();
                QTimer::singleShot(0, [pAbout] { FindControl<QPushButton>(pAbout, IDOK)->click(); });
            },
            pAbout);
        FindControl<QPushButton>(pAbout, IDC_CREDITS)->click();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(strCreditsTitle, QStringLiteral("Credits"));
}

TEST(CreditsDialog, BuiltFromTemplate156WithBothLinesOnOneLineEach)
{
    CCreditsDlg dlg;
    ASSERT_TRUE(dlg.IsBuilt());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Credits"));
    EXPECT_EQ(dlg.size(), Units(dlg, 0, 0, 170, 63).size());
    EXPECT_EQ(dlg.GetDlgItem<QPushButton>(IDOK)->geometry(), Units(dlg, 53, 42, 50, 14));
    auto* pAuthor = dlg.GetDlgItem<QLabel>(IDC_CREDIT_AUTHOR);
    auto* pDesigner = dlg.GetDlgItem<QLabel>(-1);
    ASSERT_TRUE(pAuthor && pDesigner);
    EXPECT_EQ(pAuthor->geometry(), Units(dlg, 7, 7, 62, 8));
    EXPECT_EQ(pDesigner->geometry(), Units(dlg, 7, 20, 106, 8));
    const QFontMetrics fm(dlg.font());
    for (QLabel* pLabel : {pAuthor, pDesigner}) {
        EXPECT_FALSE(pLabel->text().isEmpty());
        EXPECT_LE(fm.horizontalAdvance(pLabel->text()), pLabel->width()) << pLabel->text().toStdString();
    }
}

TEST(DialogClosing, EscIsCancelAndOkWaitsForAValidExchange)
{
    {
        CCreditsDlg dlg;
        WhenModal([](QWidget* p) { Press(p, Qt::Key_Escape); });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    ExchangeDlg dlg;
    WhenModal([&](QWidget* p) {
        auto* pOk = FindControl<QPushButton>(p, IDOK);
        pOk->click(); // refused: the dialog stays
        QTimer::singleShot(0, [&dlg, pOk] {
            EXPECT_TRUE(dlg.isVisible());
            dlg.bValid = true;
            pOk->click();
        });
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.passes, (std::vector<bool>{false, true, true}));
}

TEST(DialogClosing, MissingTemplateGivesMinusOne)
{
    CDialog dlg(9999);
    EXPECT_FALSE(dlg.IsBuilt());
    EXPECT_EQ(dlg.DoModal(), -1);
}

TEST(DialogControls, SubclassedControlTakesThePlaceNameAndTabPositionAndFocusAtOpen)
{
    CCreditsDlg dlg;
    QPointer<QLabel> pOld = dlg.GetDlgItem<QLabel>(IDC_CREDIT_AUTHOR);
    ASSERT_TRUE(pOld);
    const QRect rect = pOld->geometry();
    auto* pEdit = new QLineEdit;
    EXPECT_EQ(dlg.SubclassDlgItem(IDC_CREDIT_AUTHOR, pEdit), pEdit);
    EXPECT_TRUE(pOld.isNull());
    EXPECT_EQ(dlg.GetDlgItem<QLineEdit>(IDC_CREDIT_AUTHOR), pEdit);
    EXPECT_EQ(pEdit->geometry(), rect);
    EXPECT_EQ(dlg.Controls().front(), pEdit);
    QLineEdit stray;
    EXPECT_EQ(dlg.SubclassDlgItem(4711, &stray), nullptr);
    EXPECT_EQ(stray.parent(), nullptr);

    QWidget* pFocusAtOpen = nullptr;
    WhenModal([&](QWidget* p) {
        pFocusAtOpen = p->focusWidget();
        FindControl<QPushButton>(p, IDOK)->click();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(pFocusAtOpen, pEdit); // the first control that takes the focus
    QWidget* pNext = pEdit->nextInFocusChain();
    while (pNext != pEdit && !(pNext->focusPolicy() & Qt::TabFocus))
        pNext = pNext->nextInFocusChain();
    EXPECT_EQ(pNext, dlg.GetDlgItem(IDOK)); // Tab goes on from it as from the label's place
}
