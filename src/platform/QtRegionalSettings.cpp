// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtRegionalSettings.h"

#include <QDate>
#include <QList>
#include <QTime>

namespace {
// A piece of a QLocale time picture: a run of one picture letter, a quoted
// literal (quotes kept) or other literal text.
struct PictureToken {
    QString strText;
    QChar cLetter; // the element's letter; null for a literal
    bool IsElement() const { return !cLetter.isNull(); }
    bool IsElement(QLatin1Char c) const { return cLetter == c; }
};

bool IsAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

QList<PictureToken> SplitPicture(const QString& strPicture)
{
    QList<PictureToken> tokens;
    qsizetype i = 0;
    while (i < strPicture.size()) {
        const QChar c = strPicture[i];
        qsizetype j = i + 1;
        PictureToken token;
        if (c == QLatin1Char('\'')) {
            const qsizetype nClose = strPicture.indexOf(QLatin1Char('\''), j);
            j = nClose < 0 ? strPicture.size() : nClose + 1;
        } else if (IsAsciiLetter(c)) {
            while (j < strPicture.size() && strPicture[j] == c)
                ++j;
            token.cLetter = c;
        } else {
            while (j < strPicture.size() && !IsAsciiLetter(strPicture[j]) && strPicture[j] != QLatin1Char('\''))
                ++j;
        }
        token.strText = strPicture.mid(i, j - i);
        tokens.append(token);
        i = j;
    }
    return tokens;
}

QString JoinPicture(const QList<PictureToken>& tokens)
{
    QString str;
    for (const PictureToken& token : tokens)
        str += token.strText;
    return str.trimmed();
}

bool IsBlankOrBracket(const PictureToken& token)
{
    if (token.IsElement())
        return false;
    for (QChar c : token.strText)
        if (!c.isSpace() && c != QLatin1Char('(') && c != QLatin1Char(')') && c != QLatin1Char('[') &&
            c != QLatin1Char(']'))
            return false;
    return true;
}

// Removes the seconds (and fractions) with the literal that joins them to
// the element before, or else the one after ("ss秒").
QString RemoveSeconds(const QString& strPicture)
{
    QList<PictureToken> tokens = SplitPicture(strPicture);
    for (qsizetype i = 0; i < tokens.size();) {
        if (!tokens[i].IsElement(QLatin1Char('s')) && !tokens[i].IsElement(QLatin1Char('z'))) {
            ++i;
            continue;
        }
        tokens.removeAt(i);
        if (i >= 2 && !tokens[i - 1].IsElement() && tokens[i - 2].IsElement()) {
            tokens.removeAt(i - 1);
            --i;
        } else if (i < tokens.size() && !tokens[i].IsElement()) {
            tokens.removeAt(i);
        }
    }
    return JoinPicture(tokens);
}

// Removes the time zone with the blanks and brackets around it.
QString RemoveTimeZone(const QString& strPicture)
{
    QList<PictureToken> tokens = SplitPicture(strPicture);
    for (qsizetype i = 0; i < tokens.size();) {
        if (!tokens[i].IsElement(QLatin1Char('t'))) {
            ++i;
            continue;
        }
        tokens.removeAt(i);
        if (i < tokens.size() && IsBlankOrBracket(tokens[i]))
            tokens.removeAt(i);
        if (i >= 1 && IsBlankOrBracket(tokens[i - 1])) {
            tokens.removeAt(i - 1);
            --i;
        }
    }
    return JoinPicture(tokens);
}

std::string Utf8(const QString& str) { return str.toUtf8().toStdString(); }

QLocale::FormatType FormatOf(NameLength length)
{
    switch (length) {
    case NameLength::Long: return QLocale::LongFormat;
    case NameLength::Short: return QLocale::ShortFormat;
    case NameLength::Narrow: return QLocale::NarrowFormat;
    }
    return QLocale::LongFormat;
}
} // namespace

QtRegionalSettings::QtRegionalSettings(const QLocale& locale) : m_locale(locale) {}

std::string QtRegionalSettings::FormatDate(const std::tm& tm, bool bLong)
{
    const QDate date(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return Utf8(m_locale.toString(date, bLong ? QLocale::LongFormat : QLocale::ShortFormat));
}

std::string QtRegionalSettings::FormatTime(const std::tm& tm, bool bWithSeconds)
{
    const QTime time(tm.tm_hour, tm.tm_min, tm.tm_sec);
    return Utf8(m_locale.toString(time, bWithSeconds ? TimePictureWithSeconds() : TimePictureWithoutSeconds()));
}

QString QtRegionalSettings::TimePictureWithoutSeconds() const
{
    return RemoveSeconds(m_locale.timeFormat(QLocale::ShortFormat));
}

QString QtRegionalSettings::TimePictureWithSeconds() const
{
    return RemoveTimeZone(m_locale.timeFormat(QLocale::LongFormat));
}

std::string QtRegionalSettings::TimeSeparator()
{
    // The first character after an element that is neither a letter nor a
    // blank ("AP h:mm" has ':').
    for (const PictureToken& token : SplitPicture(m_locale.timeFormat(QLocale::ShortFormat))) {
        if (token.IsElement() || token.strText.startsWith(QLatin1Char('\'')))
            continue;
        for (QChar c : token.strText)
            if (!c.isSpace() && !c.isLetter())
                return Utf8(QString(c));
    }
    return ":";
}

std::string QtRegionalSettings::DateSeparator()
{
    for (QChar c : m_locale.dateFormat(QLocale::ShortFormat))
        if (c != QLatin1Char('d') && c != QLatin1Char('M') && c != QLatin1Char('y') && c != QLatin1Char('\''))
            return Utf8(QString(c));
    return {};
}

std::string QtRegionalSettings::ShortDatePicture() { return Utf8(m_locale.dateFormat(QLocale::ShortFormat)); }

std::string QtRegionalSettings::LongDatePicture() { return Utf8(m_locale.dateFormat(QLocale::LongFormat)); }

// Qt's "C" locale has digits for narrow weekday names: there the built-in
// English names stand.
std::string QtRegionalSettings::MonthName(int nMonth, NameLength length)
{
    if (m_locale.language() == QLocale::C)
        return GetBuiltInRegionalSettings().MonthName(nMonth, length);
    if (nMonth < 1 || nMonth > 12)
        return {};
    return Utf8(m_locale.monthName(nMonth, FormatOf(length)));
}

std::string QtRegionalSettings::DayName(int nDay, NameLength length)
{
    if (m_locale.language() == QLocale::C)
        return GetBuiltInRegionalSettings().DayName(nDay, length);
    if (nDay < 0 || nDay > 6)
        return {};
    // QLocale counts 1 Monday .. 7 Sunday.
    return Utf8(m_locale.dayName(nDay == 0 ? 7 : nDay, FormatOf(length)));
}
