// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimePattern.h"

#include "platform/RegionalSettings.h"

namespace {
// The name a directive stands for, or false for any other directive.
bool NameOf(char cDirective, const std::tm& tm, std::string& strName)
{
    IRegionalSettings& regional = GetRegionalSettings();
    switch (cDirective) {
    case 'A': strName = regional.DayName(tm.tm_wday, NameLength::Long); return true;
    case 'a': strName = regional.DayName(tm.tm_wday, NameLength::Short); return true;
    case 'B': strName = regional.MonthName(tm.tm_mon + 1, NameLength::Long); return true;
    case 'b': strName = regional.MonthName(tm.tm_mon + 1, NameLength::Short); return true;
    default: return false;
    }
}

// The pattern with the names written into it as literal text.
std::string WithNames(const std::tm& tm, const char* pszPattern)
{
    std::string strOut;
    for (const char* p = pszPattern; *p; ++p) {
        std::string strName;
        if (*p != '%' || !p[1] || !NameOf(p[1], tm, strName)) {
            strOut += *p;
            if (*p == '%' && p[1])
                strOut += *++p; // "%%" and the other directives as they are
            continue;
        }
        const bool bShort = p[1] == 'a' || p[1] == 'b';
        ++p;
        for (const char c : strName)
            strOut += c == '%' ? "%%" : std::string(1, c);
        if (bShort && !strName.empty() && strName.back() == '.' && p[1] == '.')
            ++p;
    }
    return strOut;
}
} // namespace

std::string FormatTimePattern(const CTime& time, const char* pszPattern)
{
    std::tm tm{};
    time.GetLocalTm(tm);
    return FormatTmPattern(tm, WithNames(tm, pszPattern).c_str());
}
