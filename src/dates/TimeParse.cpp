// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeParse.h"

#include <cctype>

namespace {
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A decimal integer as strtol reads it: blanks, a sign, digits up to the
// first other character; no digits give 0. Parts are at most 5 characters.
long ReadPart(const std::string& str)
{
    std::size_t i = 0;
    while (i < str.size() && IsBlank(str[i]))
        ++i;
    bool bNegative = false;
    if (i < str.size() && (str[i] == '+' || str[i] == '-'))
        bNegative = str[i++] == '-';
    long nValue = 0;
    while (i < str.size() && std::isdigit(static_cast<unsigned char>(str[i])))
        nValue = nValue * 10 + (str[i++] - '0');
    return bNegative ? -nValue : nValue;
}
} // namespace

bool ParseTimeText(const std::string& strText, CTime& out)
{
    constexpr std::size_t kMaxPart = 5;
    std::string str = strText;
    // The AM/PM marker: everything from its first letter on is dropped.
    int nMarker = 0; // 1 AM, 2 PM
    for (const char* pszLetters : {"p", "P", "a", "A"}) {
        const auto nPos = str.find(pszLetters[0]);
        if (nPos != std::string::npos) {
            nMarker = (pszLetters[0] == 'p' || pszLetters[0] == 'P') ? 2 : 1;
            str.erase(nPos);
            break;
        }
    }
    const auto nFirst = str.find_first_not_of(" \t\r\n\v\f");
    str = nFirst == std::string::npos ? std::string() : str.substr(nFirst, str.find_last_not_of(" \t\r\n\v\f") - nFirst + 1);

    const std::size_t d = std::min(str.find('.'), str.size());
    const std::size_t c = str.find(':');
    long nHour = 0, nMinute = 0, nSecond = 0;
    if (c == std::string::npos) {
        if (str.size() > kMaxPart)
            return false;
        nHour = ReadPart(str);
    } else {
        const std::string strHour = str.substr(0, c);
        const std::string strMinute = d > c ? str.substr(c + 1, d - c - 1) : std::string();
        if (strHour.size() > kMaxPart || strMinute.size() > kMaxPart)
            return false;
        nHour = ReadPart(strHour);
        nMinute = ReadPart(strMinute);
        if (d + 1 < str.size()) {
            const std::string strSecond = str.substr(d + 1);
            if (strSecond.size() <= kMaxPart)
                nSecond = ReadPart(strSecond);
        }
    }
    if (nHour < 0 || nMinute < 0 || nSecond < 0 || nHour > 24 || nMinute > 59 || nSecond > 59)
        return false;
    if (nHour <= 12) {
        if (nMarker == 1 && nHour == 12)
            nHour = 0;
        else if (nMarker == 2 && nHour < 12)
            nHour += 12;
    }
    std::tm tm{};
    CTime::GetCurrentTime().GetLocalTm(tm);
    tm.tm_hour = int(nHour);
    tm.tm_min = int(nMinute);
    tm.tm_sec = int(nSecond);
    out = CTime(MakeLocalTime(tm));
    return true;
}
