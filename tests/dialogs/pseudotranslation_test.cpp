// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog in each of its states, and the program's message boxes,
// under a pseudo-translation that makes each text 40 % longer
// (support/PseudoTranslator.h), at the scale the test runs at (CTest runs
// these once more with QT_SCALE_FACTOR=2): no text is cut, no control
// lies over another or outside its group box or its dialog, no page is cut
// by its sheet; and no two controls shown together share a mnemonic
// letter, in English or pseudo-translated.
#include "DialogStates.h"
#include "LayoutChecks.h"

#include "platform/QtMessageBox.h"
#include "support/PseudoTranslator.h"

#include <QApplication>
#include <QMessageBox>
#include <QTabBar>

#include <gtest/gtest.h>

#include <map>

namespace {
int MnemonicCount(const std::vector<MnemonicText>& texts)
{
    int n = 0;
    for (const MnemonicText& text : texts)
        n += MnemonicLetter(text.strText).isNull() ? 0 : 1;
    return n;
}
} // namespace

TEST_F(EveryDialogTest, PseudoTranslatedEveryTextFitsAndNoControlCoversAnotherOrLeavesItsFrame)
{
    CScopedPseudoTranslation pseudo;
    ForEveryDialogState([](const ShownForm& shown) {
        const auto tpl = LoadDialogTemplate(shown.nTemplate);
        ASSERT_TRUE(tpl) << shown.strState;
        ASSERT_TRUE(QString::fromStdString(tpl->strCaption).contains(QChar(u'À')))
            << shown.strState << ": the pseudo-translation is not in force: " << tpl->strCaption;
        for (const std::string& strFault : LayoutFaults(shown.pForm, shown.controls, *tpl))
            ADD_FAILURE() << shown.strState << ": " << strFault;
        EXPECT_EQ(CutByParents(shown.pForm, shown.pWindow), "") << shown.strState;
        // The sheet's own buttons, and its tabs side by side without scrolling.
        for (const QPushButton* pButton : shown.pWindow->findChildren<QPushButton*>()) {
            if (pButton->isVisibleTo(shown.pWindow)) {
                EXPECT_EQ(TextMisfit(pButton), "") << shown.strState << ": button " << pButton->text().toStdString();
            }
        }
        for (const QTabBar* pTabs : shown.pWindow->findChildren<QTabBar*>()) {
            for (int i = 0; i < pTabs->count(); ++i)
                EXPECT_TRUE(pTabs->rect().contains(pTabs->tabRect(i))) << shown.strState << ": tab " << i;
        }
    });
}

TEST_F(EveryDialogTest, NoTwoControlsShownTogetherShareAMnemonicInEnglishOrPseudoTranslated)
{
    std::map<std::string, int> englishMnemonics;
    ForEveryDialogState([&](const ShownForm& shown) {
        const std::vector<MnemonicText> texts = ShownMnemonics(shown.pWindow);
        englishMnemonics[shown.strState] = MnemonicCount(texts);
        for (const MnemonicClash& clash : MnemonicClashes(texts))
            ADD_FAILURE() << "English, " << shown.strState << ": " << clash.Describe();
    });
    CScopedPseudoTranslation pseudo;
    ForEveryDialogState([&](const ShownForm& shown) {
        const std::vector<MnemonicText> texts = ShownMnemonics(shown.pWindow);
        EXPECT_EQ(MnemonicCount(texts), englishMnemonics[shown.strState]) << shown.strState << ": mnemonics lost";
        for (const MnemonicClash& clash : MnemonicClashes(texts))
            ADD_FAILURE() << "pseudo-translated, " << shown.strState << ": " << clash.Describe();
    });
}

TEST(PseudoTranslatedMessageBox, TextAndButtonsFitAndTheButtonsKeepTheirMnemonicsApart)
{
    CScopedPseudoTranslation pseudo;
    const QString strText =
        CPseudoTranslator::Pseudo(QStringLiteral("The Date and Time you entered has already passed."));
    for (MbButtons buttons :
         {MbButtons::Ok, MbButtons::OkCancel, MbButtons::YesNo, MbButtons::YesNoCancel, MbButtons::YesNoDefaultNo}) {
        bool bShown = false;
        QTimer::singleShot(0, [&] {
            auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(pBox, nullptr);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(pBox));
            bShown = true;
            EXPECT_EQ(pBox->text(), strText);
            for (const QWidget* pControl : pBox->findChildren<QWidget*>()) {
                const bool bText = qobject_cast<const QLabel*>(pControl) || qobject_cast<const QPushButton*>(pControl);
                if (bText && pControl->isVisibleTo(pBox)) {
                    EXPECT_EQ(TextMisfit(pControl), "") << int(buttons) << " " << pControl->objectName().toStdString();
                }
            }
            for (const MnemonicClash& clash : MnemonicClashes(ShownMnemonics(pBox)))
                ADD_FAILURE() << int(buttons) << ": " << clash.Describe();
            pBox->done(0);
        });
        CQtMessageBox box;
        box.Show(strText.toStdString(), CPseudoTranslator::Pseudo(QStringLiteral("Time Passed")).toStdString(),
                 MbIcon::Stop, buttons);
        EXPECT_TRUE(bShown) << int(buttons);
    }
}
