// SPDX-License-Identifier: GPL-3.0-or-later
// The mnemonics of every menu table of res/menus, level by level (the menu
// bar, each menu, each submenu), built as the frame builds them: which two
// items of a level share a letter in English (the design has one such pair),
// and that neither the pseudo-translation (support/PseudoTranslator.h) nor
// the German and French translations add a pair or lose a mnemonic.
#include "frame/MenuBuilder.h"
#include "frame/ResourceTables.h"
#include "platform/QtTranslate.h"
#include "support/Mnemonics.h"
#include "support/PseudoTranslator.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// One level of a menu, named by positions so that every language names it alike.
struct MenuLevel {
    std::string strName; // "menu 128 > 1": the second menu of the bar of table 128
    std::vector<MnemonicText> texts; // keyed by their positions
};

void AddLevels(const QList<QAction*>& actions, const std::string& strName, std::vector<MenuLevel>& levels)
{
    MenuLevel level{strName, {}};
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QAction* pAction = actions[i];
        if (pAction->isSeparator())
            continue;
        level.texts.push_back({QString::number(i), pAction->text()});
        if (pAction->menu())
            AddLevels(pAction->menu()->actions(), strName + " > " + std::to_string(i), levels);
    }
    levels.push_back(std::move(level));
}

// Every level of every menu table, in the language in force.
std::vector<MenuLevel> EveryMenuLevel()
{
    InitFrameResources();
    std::vector<MenuLevel> levels;
    const QStringList names = QDir(QStringLiteral(":/menus")).entryList({QStringLiteral("menu*.txt")});
    EXPECT_FALSE(names.isEmpty());
    for (const QString& strName : names) {
        const int nId = strName.mid(4).section(u'.', 0, 0).toInt();
        const auto entries = LoadMenuTable(nId);
        EXPECT_TRUE(entries) << nId;
        if (!entries)
            continue;
        QMenuBar bar;
        FillMenuBar(&bar, *entries, [&bar](const MenuEntry& item, QMenu*) { return NewCommandAction(item, &bar); });
        AddLevels(bar.actions(), "menu " + std::to_string(nId), levels);
    }
    return levels;
}

std::vector<std::vector<MnemonicClash>> ClashesOf(const std::vector<MenuLevel>& levels)
{
    std::vector<std::vector<MnemonicClash>> clashes;
    for (const MenuLevel& level : levels)
        clashes.push_back(MnemonicClashes(level.texts));
    return clashes;
}
} // namespace

TEST(MenuMnemonics, InEnglishOnlyTheEditMenusCutAndStartTimerShareALetter)
{
    // Alt+T in the Edit menu goes to "Cu&t" first and on to "Start &Timer".
    std::vector<std::string> found;
    for (const MenuLevel& level : EveryMenuLevel())
        for (const MnemonicClash& clash : MnemonicClashes(level.texts))
            found.push_back(level.strName + ": " + clash.Describe());
    EXPECT_EQ(found,
              std::vector<std::string>{"menu 128 > 1: 0 \"Cu&t\tCtrl+X\" and 4 \"Start &Timer\tCtrl+E\" share 't'"});
}

TEST(MenuMnemonics, PseudoTranslatedEveryItemKeepsItsMnemonicAndShortcutAndNoPairIsAdded)
{
    const std::vector<MenuLevel> english = EveryMenuLevel();
    std::vector<MenuLevel> pseudo;
    {
        CScopedPseudoTranslation translation;
        pseudo = EveryMenuLevel();
    }
    ASSERT_EQ(pseudo.size(), english.size());
    for (std::size_t n = 0; n < english.size(); ++n) {
        ASSERT_EQ(pseudo[n].texts.size(), english[n].texts.size()) << english[n].strName;
        for (std::size_t i = 0; i < english[n].texts.size(); ++i) {
            const QString& strEnglish = english[n].texts[i].strText;
            const QString& strPseudo = pseudo[n].texts[i].strText;
            EXPECT_NE(strPseudo, strEnglish) << english[n].strName;
            EXPECT_EQ(MnemonicLetter(strPseudo).isNull(), MnemonicLetter(strEnglish).isNull())
                << strPseudo.toStdString();
            EXPECT_EQ(strPseudo.section(u'\t', 1), strEnglish.section(u'\t', 1)) << strPseudo.toStdString();
        }
        for (const std::string& strClash : NewMnemonicClashes(MnemonicClashes(pseudo[n].texts), ClashesOf(english)[n]))
            ADD_FAILURE() << pseudo[n].strName << ": " << strClash;
    }
}

TEST(MenuMnemonics, TranslationsPutNoTwoItemsOfALevelOnOneLetter)
{
    // A text not yet translated shows in English, and is checked as it shows.
    const std::vector<MenuLevel> english = EveryMenuLevel();
    const std::vector<std::vector<MnemonicClash>> englishClashes = ClashesOf(english);
    for (const QLocale::Language language : {QLocale::German, QLocale::French}) {
        InstallTranslations(QLocale(language));
        const std::vector<MenuLevel> translated = EveryMenuLevel();
        RemoveTranslations();
        ASSERT_EQ(translated.size(), english.size());
        for (std::size_t n = 0; n < translated.size(); ++n) {
            const auto clashes = MnemonicClashes(translated[n].texts);
            for (const std::string& strClash : NewMnemonicClashes(clashes, englishClashes[n]))
                ADD_FAILURE() << QLocale::languageToString(language).toStdString() << ", " << translated[n].strName
                              << ": " << strClash;
        }
    }
}
