// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pseudo-translation for layout tests: every text of every context comes
// back 40 % longer with its letters accented ("&Browse..." becomes
// "&Ƀŕöŵśé...ÀÉÎ"), keeping what code depends on: the mnemonic marker
// before its (accented) letter, "&&", %1-style arguments and %n, a
// trailing "..." and a shortcut after "\t". A window built with it shows
// where a longer translation would not fit, or would lose its mnemonics.
//
// The accented letters keep their case pairs, so two texts share a
// mnemonic in the pseudo-translation exactly when they share it in English.

#include "platform/QtTranslate.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <cmath>
#include <memory>

class CPseudoTranslator : public QTranslator {
public:
    CPseudoTranslator() { QCoreApplication::installTranslator(this); }
    ~CPseudoTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char*, const char* pszSource, const char* = nullptr, int = -1) const override
    {
        return pszSource && *pszSource ? Pseudo(QString::fromUtf8(pszSource)) : QString();
    }
    bool isEmpty() const override { return false; }

    static QString Pseudo(const QString& strSource)
    {
        const qsizetype nTab = strSource.indexOf(u'\t');
        QString strLabel = nTab < 0 ? strSource : strSource.left(nTab);
        const QString strShortcut = nTab < 0 ? QString() : strSource.mid(nTab);
        const bool bDots = strLabel.endsWith(QStringLiteral("..."));
        if (bDots)
            strLabel.chop(3);
        QString strOut;
        int nShown = 0;
        for (qsizetype i = 0; i < strLabel.size(); ++i) {
            const QChar c = strLabel[i];
            if (c == u'&' && i + 1 < strLabel.size()) { // "&&" or the marker: kept before what follows
                strOut += c;
                continue;
            }
            if (c == u'%' && i + 1 < strLabel.size()) { // %1 .. %99, %n, %L1, %Ln
                qsizetype nEnd = i + 1;
                if (strLabel[nEnd] == u'L' && nEnd + 1 < strLabel.size())
                    ++nEnd;
                if (strLabel[nEnd] == u'n') {
                    ++nEnd;
                } else {
                    while (nEnd < strLabel.size() && strLabel[nEnd].isDigit())
                        ++nEnd;
                }
                if (nEnd > i + 1 && (strLabel[nEnd - 1] == u'n' || strLabel[nEnd - 1].isDigit())) {
                    strOut += strLabel.mid(i, nEnd - i);
                    i = nEnd - 1;
                    continue;
                }
            }
            strOut += Accented(c);
            ++nShown;
        }
        if (bDots)
            strOut += QStringLiteral("...");
        static const QString kPadding = QStringLiteral(u"ÀÉÎÕÛ");
        const int nPadding = int(std::ceil(0.4 * nShown));
        for (int n = 0; n < nPadding; ++n)
            strOut += kPadding[n % kPadding.size()];
        return strOut + strShortcut;
    }

    static QChar Accented(QChar c)
    {
        static const QString kLower = QStringLiteral(u"áƀçďéƒĝĥíĵķĺḿñöṕɋŕśťüṽŵẋýž");
        if (c >= u'a' && c <= u'z')
            return kLower[c.unicode() - u'a'];
        if (c >= u'A' && c <= u'Z')
            return kLower[c.unicode() - u'A'].toUpper();
        return c;
    }
};

// The program's texts, those of the layers without Qt too, come from Qt's
// translators while it lasts, the pseudo-translation first.
class CScopedPseudoTranslation {
public:
    CScopedPseudoTranslation()
    {
        InstallTranslations(QLocale(QLocale::English)); // no translation of its own, the text seam on Qt's
        m_pTranslator = std::make_unique<CPseudoTranslator>();
    }
    ~CScopedPseudoTranslation()
    {
        m_pTranslator.reset();
        RemoveTranslations();
    }
    CScopedPseudoTranslation(const CScopedPseudoTranslation&) = delete;
    CScopedPseudoTranslation& operator=(const CScopedPseudoTranslation&) = delete;

private:
    std::unique_ptr<CPseudoTranslator> m_pTranslator;
};
