// SPDX-License-Identifier: GPL-3.0-or-later
#include "IntlDateFormat.h"

#include "TextEncoding.h"
#include "platform/Profile.h"
#include "platform/RegionalSettings.h"

#include <algorithm>
#include <cstring>
#include <utility>

CIntlDateFormat g_IntlDateFormat;

namespace {
constexpr const char* kWhiteSpace = " \t\n\v\f\r";

bool IsDateLetterAnyCase(char c)
{
    return c == 'd' || c == 'D' || c == 'm' || c == 'M' || c == 'y' || c == 'Y';
}

// Splits a text at a separator as strtok does: separators before a token
// are skipped and a run of them is one split.
class SeparatedTokens {
public:
    SeparatedTokens(const std::string& strText, const std::string& strSep) : m_strText(strText), m_strSep(strSep) {}
    bool Next(std::string& strToken)
    {
        if (!m_strSep.empty())
            while (m_strText.compare(m_nPos, m_strSep.size(), m_strSep) == 0)
                m_nPos += m_strSep.size();
        if (m_nPos >= m_strText.size())
            return false;
        std::size_t nEnd = m_strSep.empty() ? std::string::npos : m_strText.find(m_strSep, m_nPos);
        if (nEnd == std::string::npos)
            nEnd = m_strText.size();
        strToken = m_strText.substr(m_nPos, nEnd - m_nPos);
        m_nPos = nEnd;
        return true;
    }

private:
    const std::string& m_strText;
    const std::string& m_strSep;
    std::size_t m_nPos = 0;
};

void ReplaceAll(std::string& str, const std::string& strFrom, const std::string& strTo)
{
    if (strFrom.empty())
        return;
    for (std::size_t nPos = str.find(strFrom); nPos != std::string::npos; nPos = str.find(strFrom, nPos + strTo.size()))
        str.replace(nPos, strFrom.size(), strTo);
}

// One value for a template field: a number written with at least
// nMinDigits digits, or a text.
struct TemplateArg {
    long nValue = 0;
    int nMinDigits = 1;
    std::string strText;
    bool bText = false;
};

TemplateArg Number(long nValue, int nMinDigits = 1) { return {nValue, nMinDigits, {}, false}; }

TemplateArg Text(std::string strText) { return {0, 1, std::move(strText), true}; }

std::string NumberText(long nValue, int nMinDigits)
{
    std::string str = std::to_string(nValue);
    if (int(str.size()) < nMinDigits)
        str.insert(0, std::size_t(nMinDigits) - str.size(), '0');
    return str;
}

// Fills the directives of a template with args, one each, in order; a
// directive without an arg writes nothing.
std::string RenderTemplate(const std::string& strTemplate, const std::vector<TemplateArg>& args)
{
    std::string strOut;
    std::size_t nArg = 0;
    for (std::size_t i = 0; i < strTemplate.size();) {
        if (strTemplate[i] != '%') {
            strOut += strTemplate[i++];
            continue;
        }
        int nDirectiveDigits = 0;
        if (strTemplate.compare(i, 2, "%%") == 0) {
            strOut += '%';
            i += 2;
            continue;
        } else if (strTemplate.compare(i, 5, "%0.2d") == 0) {
            nDirectiveDigits = 2;
            i += 5;
        } else if (strTemplate.compare(i, 2, "%d") == 0 || strTemplate.compare(i, 2, "%s") == 0) {
            nDirectiveDigits = 1;
            i += 2;
        } else {
            strOut += strTemplate[i++];
            continue;
        }
        if (nArg >= args.size())
            continue;
        const TemplateArg& arg = args[nArg++];
        strOut += arg.bText ? arg.strText : NumberText(arg.nValue, std::max(nDirectiveDigits, arg.nMinDigits));
    }
    return strOut;
}
} // namespace

int DateTextKindForSetting(int nDateFormat)
{
    switch (nDateFormat) {
    case 0:
    case 2:
    case 3: return dtkLong;
    case 1: return dtkShort;
    case 4: return dtkShortYYYY;
    default: return dtkShortYY;
    }
}

CIntlDateFormat::CIntlDateFormat() { Build(kFallbackSeparator, {}, {}); }

void CIntlDateFormat::Load()
{
    IRegionalSettings& regional = GetRegionalSettings();
    IProfile& profile = GetProfile();
    const std::string strSep = profile.GetProfileString("Intl", "sDate", regional.DateSeparator());
    const std::string strShort = profile.GetProfileString("Intl", "sShortDate", regional.ShortDatePicture());
    const std::string strLong = profile.GetProfileString("Intl", "sLongDate", regional.LongDatePicture());
    Build(strSep, strShort, strLong);
}

void CIntlDateFormat::Build(const std::string& strSeparator, const std::string& strShortPicture,
                            const std::string& strLongPicture)
{
    m_nMonthStyle = 4;
    m_bShortYear4 = true;
    m_szShortFormat.clear();
    m_szLongFormat.clear();
    m_arrLongFields.clear();
    m_szSeparator = Utf8Left(strSeparator, 1);
    if (m_szSeparator.empty())
        m_szSeparator = kFallbackSeparator;
    std::string strShort = strShortPicture, strLong = strLongPicture;
    ParsePicture(true, strShort);
    ParsePicture(false, strLong);
}

void CIntlDateFormat::ParsePicture(bool bShort, std::string& strPicture)
{
    if (bShort) {
        if (!TryShortPicture(strPicture)) {
            m_szSeparator = kFallbackSeparator;
            strPicture = kFallbackShortPicture;
            TryShortPicture(strPicture);
        }
    } else if (!TryLongPicture(strPicture)) {
        strPicture = kFallbackLongPicture;
        TryLongPicture(strPicture);
    }
}

bool CIntlDateFormat::TryShortPicture(const std::string& strPicture)
{
    m_szShortFormat.clear();
    bool bMonth = false, bDay = false, bYear = false;
    std::string strCopy = strPicture;
    std::string strToken;
    if (SeparatedTokens(strCopy, m_szSeparator).Next(strToken) && strToken.size() == strCopy.size()) {
        // No separator in the picture: its first other character stands for it.
        std::size_t i = 0;
        while (i < strCopy.size() && IsDateLetterAnyCase(strCopy[i]))
            ++i;
        if (i < strCopy.size())
            ReplaceAll(strCopy, Utf8Left(strCopy.substr(i), 1), m_szSeparator);
    }
    SeparatedTokens tokens(strCopy, m_szSeparator);
    const bool bHave = tokens.Next(strToken);
    if (!bHave || !ParseElement(strToken, &bMonth, &bDay, &bYear, true))
        return false;
    AppendLiteral(m_szShortFormat, m_szSeparator);
    m_nFirstField = bMonth ? dfMonth : bDay ? dfDay : dfYear;
    if (!tokens.Next(strToken) || !ParseElement(strToken, &bMonth, &bDay, &bYear, true))
        return false;
    AppendLiteral(m_szShortFormat, m_szSeparator);
    if (!tokens.Next(strToken) || !ParseElement(strToken, &bMonth, &bDay, &bYear, true))
        return false;
    m_nShortOrder = m_nFirstField == dfDay ? 0 : m_nFirstField == dfYear ? 1 : 2;
    return true;
}

bool CIntlDateFormat::TryLongPicture(const std::string& strPicture)
{
    m_szLongFormat.clear();
    m_arrLongFields.clear();
    m_nFirstField = -1;
    bool bMonth = false, bDay = false, bYear = false;
    bool bDropLiteral = false; // after a day name that began the picture
    std::string strCopy = strPicture;
    std::string strToken;
    while (!strCopy.empty()) {
        const char c = strCopy[0];
        if (c == 'd' || c == 'y' || c == 'M') {
            NextPictureToken(strToken, strCopy, false);
            if (!ParseElement(strToken, &bMonth, &bDay, &bYear, false))
                return false;
            bDropLiteral = false;
            if (m_nFirstField < 0) {
                if (bMonth)
                    m_nFirstField = dfMonth;
                else if (bDay)
                    m_nFirstField = dfDay;
                else if (bYear)
                    m_nFirstField = dfYear;
                else
                    bDropLiteral = true;
            }
            continue;
        }
        NextPictureToken(strToken, strCopy, true);
        if (bDropLiteral) {
            bDropLiteral = false;
            continue;
        }
        if (m_szLongFormat.empty())
            strToken.erase(0, std::min(strToken.find_first_not_of(kWhiteSpace), strToken.size()));
        AppendLiteral(m_szLongFormat, strToken);
    }
    if (!(bMonth && bDay && bYear))
        return false;
    m_nLongOrder = m_nFirstField == dfDay ? 0 : m_nFirstField == dfYear ? 1 : 2;
    return true;
}

bool CIntlDateFormat::ParseElement(const std::string& strToken, bool* pbMonth, bool* pbDay, bool* pbYear, bool bShort)
{
    if (strToken.empty())
        return false;
    const char c = strToken[0];
    const std::size_t n = strToken.size();
    const bool bAllSame = strToken.find_first_not_of(c) == std::string::npos;
    std::string& strTemplate = bShort ? m_szShortFormat : m_szLongFormat;
    switch (c) {
    case 'M':
        if (*pbMonth || n > 4 || !bAllSame)
            return false;
        if (bShort) {
            strTemplate += n == 1 ? "%d" : "%0.2d";
        } else {
            strTemplate += "%s";
            m_nMonthStyle = int(n);
            m_arrLongFields.push_back(dfMonth);
        }
        *pbMonth = true;
        return true;
    case 'd':
        if (n > 4 || !bAllSame)
            return false;
        if (n <= 2) {
            // A second day number clears the mark, so the picture fails
            // unless a third one sets it again.
            strTemplate += n == 1 ? "%d" : "%0.2d";
            if (!bShort)
                m_arrLongFields.push_back(dfDay);
            *pbDay = !*pbDay;
        }
        return true; // a day name (ddd, dddd) is never written
    case 'y':
        if (*pbYear || (n != 2 && n != 4) || !bAllSame)
            return false;
        strTemplate += "%d";
        if (bShort)
            m_bShortYear4 = n == 4;
        else
            m_arrLongFields.push_back(dfYear);
        *pbYear = true;
        return true;
    default:
        return bShort;
    }
}

void CIntlDateFormat::NextPictureToken(std::string& strOut, std::string& strPicture, bool bLiteral)
{
    strOut.clear();
    if (strPicture.empty())
        return;
    std::size_t nTaken;
    if (!bLiteral) {
        nTaken = std::min(strPicture.find_first_not_of(strPicture[0]), strPicture.size());
        strOut = strPicture.substr(0, nTaken);
    } else if (strPicture[0] == '\'') {
        const std::size_t nClose = strPicture.find('\'', 1);
        if (nClose == std::string::npos) {
            strOut = strPicture.substr(1);
            nTaken = strPicture.size();
        } else {
            strOut = strPicture.substr(1, nClose - 1);
            nTaken = nClose + 1;
        }
    } else if (strPicture[0] != '\0' && std::strchr(kWhiteSpace, strPicture[0])) {
        // (strchr also finds the terminator: a zero byte is no white space.)
        nTaken = std::min(strPicture.find_first_not_of(kWhiteSpace), strPicture.size());
        strOut = strPicture.substr(0, nTaken);
    } else {
        // Up to the next blank, element letter or quoted text, with the
        // white space that follows.
        std::size_t nEnd = std::min(strPicture.find_first_of(" \tMdy'"), strPicture.size());
        nTaken = std::min(strPicture.find_first_not_of(kWhiteSpace, nEnd), strPicture.size());
        strOut = strPicture.substr(0, nTaken);
    }
    strPicture.erase(0, nTaken);
}

void CIntlDateFormat::AppendLiteral(std::string& strTemplate, const std::string& strText)
{
    std::string strEscaped = strText;
    ReplaceAll(strEscaped, "%", "%%");
    strTemplate += strEscaped;
}

std::string CIntlDateFormat::FormatMonthText(CDate date) const
{
    const int nMonth = date.GetMonth();
    switch (m_nMonthStyle) {
    case 1: return NumberText(nMonth, 1);
    case 2: return NumberText(nMonth, 2);
    case 3: return GetRegionalSettings().MonthName(nMonth, NameLength::Short);
    default: return CDate::GetMonthName(nMonth);
    }
}

std::string CIntlDateFormat::FormatLongText(CDate date) const
{
    WORD wMonth, wDay, wYear;
    date.GetMDY(wMonth, wDay, wYear);
    std::vector<TemplateArg> args;
    for (int nField : m_arrLongFields) {
        switch (nField) {
        case dfDay: args.push_back(Number(wDay)); break;
        case dfMonth: args.push_back(Text(FormatMonthText(date))); break;
        default: args.push_back(Number(wYear)); break;
        }
    }
    return RenderTemplate(m_szLongFormat, args);
}

std::string CIntlDateFormat::FormatShortText(CDate date, bool bYear4) const
{
    WORD wMonth, wDay, wYear;
    date.GetMDY(wMonth, wDay, wYear);
    // The two-digit year always has two digits, whatever the picture says.
    const TemplateArg year = bYear4 ? Number(wYear) : Number(wYear % 100, 2);
    const TemplateArg month = Number(wMonth), day = Number(wDay);
    switch (m_nShortOrder) {
    case 0: return RenderTemplate(m_szShortFormat, {day, month, year});
    case 1: return RenderTemplate(m_szShortFormat, {year, month, day});
    default: return RenderTemplate(m_szShortFormat, {month, day, year});
    }
}

std::string CIntlDateFormat::FormatDateText(CDate date, int nTextKind) const
{
    if (date.m_lJulianDay == 0)
        return {};
    if (nTextKind == dtkShort)
        nTextKind = m_bShortYear4 ? dtkShortYYYY : dtkShortYY;
    switch (nTextKind) {
    case dtkLong: return FormatLongText(date);
    case dtkShortYY: return FormatShortText(date, false);
    case dtkShortYYYY: return FormatShortText(date, true);
    default: return {};
    }
}

int CIntlDateFormat::FormatDateText(CDate date, char* pszBuf, int nBufSize, int nTextKind) const
{
    if (!pszBuf || nBufSize <= 0)
        return 0;
    std::memset(pszBuf, 0, std::size_t(nBufSize));
    if (nTextKind == dtkLong && nBufSize < 28)
        return 0;
    const std::string strText = FormatDateText(date, nTextKind);
    // A text longer than the buffer is cut before a whole character.
    std::size_t nLen = std::min(strText.size(), std::size_t(nBufSize - 1));
    while (nLen > 0 && nLen < strText.size() && (static_cast<unsigned char>(strText[nLen]) & 0xC0) == 0x80)
        --nLen;
    std::memcpy(pszBuf, strText.data(), nLen);
    return int(nLen);
}
