// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegionalSettings.h"

#include "CLocaleFormat.h"

namespace {
// The "C" name of a month or weekday set in tm, by the strftime pattern of
// its long and short forms; the narrow form is its first letter.
std::string CName(const std::tm& tm, NameLength length, const char* pszLong, const char* pszShort)
{
    const std::string strName = FormatTmPattern(tm, length == NameLength::Long ? pszLong : pszShort);
    return length == NameLength::Narrow ? strName.substr(0, 1) : strName;
}

// Fixed "C" forms for runs without a desktop locale.
class CRegionalSettings final : public IRegionalSettings {
public:
    std::string FormatDate(const std::tm& tm, bool bLong) override
    {
        return FormatTmPattern(tm, bLong ? "%A, %B %d, %Y" : "%m/%d/%y");
    }
    std::string FormatTime(const std::tm& tm, bool bWithSeconds) override
    {
        return FormatTmPattern(tm, bWithSeconds ? "%H:%M:%S" : "%H:%M");
    }
    std::string TimeSeparator() override { return ":"; }
    std::string DateSeparator() override { return {}; }
    std::string ShortDatePicture() override { return {}; }
    std::string LongDatePicture() override { return {}; }
    std::string MonthName(int nMonth, NameLength length) override
    {
        if (nMonth < 1 || nMonth > 12)
            return {};
        std::tm tm{};
        tm.tm_mon = nMonth - 1;
        return CName(tm, length, "%B", "%b");
    }
    std::string DayName(int nDay, NameLength length) override
    {
        if (nDay < 0 || nDay > 6)
            return {};
        std::tm tm{};
        tm.tm_wday = nDay;
        return CName(tm, length, "%A", "%a");
    }
};

CRegionalSettings g_cRegionalSettings;
IRegionalSettings* g_pRegionalSettings = &g_cRegionalSettings;
} // namespace

IRegionalSettings& GetRegionalSettings() { return *g_pRegionalSettings; }

void SetRegionalSettings(IRegionalSettings* pSettings)
{
    g_pRegionalSettings = pSettings ? pSettings : &g_cRegionalSettings;
}

IRegionalSettings& GetBuiltInRegionalSettings() { return g_cRegionalSettings; }
