// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mnemonics shown together (the controls of one dialog, the items of one
// menu level): which of them share a letter, so that Alt and the letter
// cannot reach each one.

#include <QString>

#include <string>
#include <vector>

// The letter a text's '&' underlines, case folded; null when it has none.
// A shortcut after a tab is no part of it, and "&&" is a plain '&'.
inline QChar MnemonicLetter(const QString& strText)
{
    const QString strLabel = strText.section(u'\t', 0, 0);
    for (qsizetype i = 0; i + 1 < strLabel.size(); ++i) {
        if (strLabel[i] != u'&')
            continue;
        if (strLabel[i + 1] != u'&')
            return strLabel[i + 1].toCaseFolded();
        ++i;
    }
    return {};
}

// A text shown with others, under a key that names its control or item the
// same way in every language.
struct MnemonicText {
    QString strKey;
    QString strText;
};

struct MnemonicClash {
    QString strKeyA, strKeyB;
    QString strTextA, strTextB;

    bool SameControls(const MnemonicClash& other) const
    {
        return strKeyA == other.strKeyA && strKeyB == other.strKeyB;
    }
    std::string Describe() const
    {
        return QStringLiteral("%1 \"%2\" and %3 \"%4\" share '%5'")
            .arg(strKeyA, strTextA, strKeyB, strTextB, QString(MnemonicLetter(strTextA)))
            .toStdString();
    }
};

// Every pair of the texts on the same letter, in the order given.
inline std::vector<MnemonicClash> MnemonicClashes(const std::vector<MnemonicText>& texts)
{
    std::vector<MnemonicClash> clashes;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QChar c = MnemonicLetter(texts[i].strText);
        if (c.isNull())
            continue;
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (MnemonicLetter(texts[j].strText) == c)
                clashes.push_back({texts[i].strKey, texts[j].strKey, texts[i].strText, texts[j].strText});
        }
    }
    return clashes;
}

// The clashes of a translation the English texts do not have already: the
// design's own are kept as they are (a repeated letter moves Alt from one
// to the next), a translation must add none.
inline std::vector<std::string> NewMnemonicClashes(const std::vector<MnemonicClash>& translated,
                                                   const std::vector<MnemonicClash>& english)
{
    std::vector<std::string> found;
    for (const MnemonicClash& clash : translated) {
        bool bEnglish = false;
        for (const MnemonicClash& other : english)
            bEnglish = bEnglish || clash.SameControls(other);
        if (!bEnglish)
            found.push_back(clash.Describe());
    }
    return found;
}
