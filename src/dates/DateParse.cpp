// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateParse.h"

#include "Date.h"
#include "IntlDateFormat.h"
#include "TextEncoding.h"

#include <cstring>
#include <limits>
#include <utility>

namespace {
// Character classes of the "C" locale: ASCII only.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return IsLetter(c) || IsDigit(c); }
bool IsSpace(char c) { return c != '\0' && std::strchr(" \t\n\v\f\r", c) != nullptr; }
// A byte of a character beyond ASCII (UTF-8): of a letter of a month's
// name, or of another mark.
bool IsBeyondAscii(char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; }
bool IsWordByte(char c) { return IsLetter(c) || IsBeyondAscii(c); }

bool EqualsNoCase(const char* pszText, const char* pszWord)
{
    for (; *pszText && *pszWord; ++pszText, ++pszWord) {
        const char a = (*pszText >= 'A' && *pszText <= 'Z') ? char(*pszText - 'A' + 'a') : *pszText;
        if (a != *pszWord)
            return false;
    }
    return *pszText == *pszWord;
}

constexpr std::size_t kMaxWord = 30;

// The reading steps over a typed date; each moves the cursor.
class CDateTextReader {
public:
    CDateTextReader(const char* pszText, const std::string& strLongFormat)
        : m_p(pszText), m_strLongFormat(strLongFormat)
    {
    }

    // Passes over a word that the long template carries as literal text
    // ("de" of "%d de %s de %d"), with the white space before it.
    void SkipNoiseWord()
    {
        if (!*m_p || m_strLongFormat.empty())
            return;
        const char* pWord = m_p;
        while (IsSpace(*pWord))
            ++pWord;
        std::size_t nLen = 0;
        while (nLen < kMaxWord && IsAlnum(pWord[nLen]))
            ++nLen;
        if (nLen == 0 || IsBeyondAscii(pWord[nLen]))
            return; // a word that goes on beyond ASCII ("décembre") is a name
        const std::size_t nPos = m_strLongFormat.find(std::string(pWord, nLen));
        if (nPos == std::string::npos)
            return;
        const char cAfter = m_strLongFormat.c_str()[nPos + nLen];
        if (cAfter == '\0' || IsSpace(cAfter))
            m_p = pWord + nLen;
    }

    // A decimal number after any characters that are neither letters nor
    // digits (a month's name that begins beyond ASCII counts as letters);
    // fails on 0 unless at the end of the text.
    bool ReadNumber(unsigned& nValue)
    {
        nValue = 0;
        if (!*m_p)
            return true;
        while (*m_p && !IsAlnum(*m_p)) {
            if (!IsBeyondAscii(*m_p)) {
                ++m_p;
                continue;
            }
            if (CDate::MonthFromName(Word(m_p).c_str()) != 0)
                break;
            while (IsBeyondAscii(*m_p))
                ++m_p;
        }
        while (IsDigit(*m_p) && nValue < 32768)
            nValue = nValue * 10 + unsigned(*m_p++ - '0');
        return nValue != 0;
    }

    // A month's name in the user's language or in English (at least three
    // letters of it); the cursor passes the word even when it names no month.
    bool ReadMonthName(unsigned& nValue)
    {
        nValue = 0;
        if (!*m_p)
            return true;
        while (*m_p && !IsAlnum(*m_p) && !IsBeyondAscii(*m_p))
            ++m_p;
        const std::string strWord = Word(m_p);
        m_p += strWord.size();
        nValue = unsigned(CDate::MonthFromName(strWord.c_str()));
        return nValue != 0;
    }

private:
    // The letters from p on, at most kMaxWord bytes and never part of a character.
    static std::string Word(const char* p)
    {
        std::size_t nLen = 0;
        while (nLen < kMaxWord && IsWordByte(p[nLen]))
            ++nLen;
        if (nLen == kMaxWord) {
            while (nLen > 0 && (static_cast<unsigned char>(p[nLen]) & 0xC0) == 0x80)
                --nLen;
        }
        return std::string(p, nLen);
    }

    const char* m_p;
    const std::string& m_strLongFormat;
};
} // namespace

long CDate::ParseText(const char* pszText, long lBaseJulianDay)
{
    m_lJulianDay = 0;
    if (!pszText)
        return 0;
    if (EqualsNoCase(pszText, "today")) {
        m_lJulianDay = CDate().m_lJulianDay;
        return m_lJulianDay;
    }

    WORD wBaseMonth, wBaseDay, wBaseYear;
    const CDate base = lBaseJulianDay ? FromJulianDay(std::int32_t(lBaseJulianDay)) : CDate();
    base.GetMDY(wBaseMonth, wBaseDay, wBaseYear);

    const CIntlDateFormat& intl = g_IntlDateFormat;
    CDateTextReader reader(pszText, intl.m_szLongFormat);
    unsigned nField1 = 0, nField2 = 0, nField3 = 0;
    int nMonthPos = 0;

    reader.SkipNoiseWord();
    bool bOk = reader.ReadNumber(nField1);
    if (!bOk) {
        bOk = reader.ReadMonthName(nField1);
        if (bOk)
            nMonthPos = 1;
    }
    if (bOk) {
        reader.SkipNoiseWord();
        bOk = reader.ReadNumber(nField2);
    }
    if (!bOk && nMonthPos == 0) {
        bOk = reader.ReadMonthName(nField2);
        if (bOk)
            nMonthPos = 2;
    }
    if (bOk) {
        reader.SkipNoiseWord();
        bOk = reader.ReadNumber(nField3);
    }

    const int nCount = (nField1 != 0) + (nField2 != 0) + (nField3 != 0);
    if (!bOk || nCount < 1 || (nCount < 2 && nMonthPos != 0))
        return 0;

    unsigned nMonth, nDay, nYear;
    if (nCount == 1) {
        nMonth = wBaseMonth;
        nDay = nField1;
        nYear = wBaseYear;
    } else {
        if (nCount == 3 && intl.m_nShortOrder == 1 && nField3 < 32) {
            // Year first: read as year, month, day.
            std::swap(nField1, nField3);
            nMonthPos = 2;
        }
        if (nMonthPos == 0)
            nMonthPos = intl.m_nShortOrder == 0 ? 2 : 1;
        nMonth = nMonthPos == 1 ? nField1 : nField2;
        nDay = nMonthPos == 1 ? nField2 : nField1;
        nYear = nCount == 3 ? nField3 : wBaseYear;
    }
    // Numbers that do not fit a 16-bit field name no date; they must not
    // wrap round into one.
    constexpr unsigned kMaxField = std::numeric_limits<WORD>::max();
    if (nMonth > kMaxField || nDay > kMaxField || nYear > kMaxField)
        return 0;
    m_lJulianDay = std::int32_t(MakeJulianDay(WORD(nMonth), WORD(nDay), WORD(nYear)));
    return m_lJulianDay;
}

bool IsDateInEntryRange(long lJulianDay)
{
    if (lJulianDay == 0)
        return false;
    const int nYear = CDate::FromJulianDay(std::int32_t(lJulianDay)).GetYear();
    return nYear >= kFirstEntryYear && nYear <= kLastEntryYear;
}

bool ParseDateWindowText(const std::string& strWindowText, long* plJulianDay, long lBaseJulianDay)
{
    CDate date = CDate::FromJulianDay(0);
    const long lJulianDay = date.ParseText(Utf8Left(strWindowText, kDateWindowTextChars).c_str(), lBaseJulianDay);
    if (plJulianDay)
        *plJulianDay = lJulianDay;
    return IsDateInEntryRange(lJulianDay);
}
