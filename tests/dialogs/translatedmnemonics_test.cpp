// SPDX-License-Identifier: GPL-3.0-or-later
// The German and French translations (translations/orvane_*.ts, compiled
// into the program) with Qt's own: no dialog state shows two controls on
// one mnemonic letter unless the English texts put them there already. A
// text not yet translated shows in English, and is checked as it shows.
#include "DialogStates.h"
#include "LayoutChecks.h"

#include "platform/QtTranslate.h"

#include <gtest/gtest.h>

#include <map>

TEST_F(EveryDialogTest, TranslationsPutNoTwoControlsShownTogetherOnOneMnemonic)
{
    std::map<std::string, std::vector<MnemonicClash>> english;
    ForEveryDialogState([&](const ShownForm& shown) {
        english[shown.strState] = MnemonicClashes(ShownMnemonics(shown.pWindow));
    });
    for (const QLocale::Language language : {QLocale::German, QLocale::French}) {
        InstallTranslations(QLocale(language));
        int nStates = 0;
        ForEveryDialogState([&](const ShownForm& shown) {
            ++nStates;
            ASSERT_TRUE(english.count(shown.strState)) << shown.strState;
            const auto clashes = MnemonicClashes(ShownMnemonics(shown.pWindow));
            for (const std::string& strClash : NewMnemonicClashes(clashes, english[shown.strState]))
                ADD_FAILURE() << QLocale::languageToString(language).toStdString() << ", " << shown.strState << ": "
                              << strClash;
        });
        EXPECT_EQ(std::size_t(nStates), english.size());
        RemoveTranslations();
    }
}
