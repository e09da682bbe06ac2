#include "RegionalSettings.h"

#include "CLocaleFormat.h"

namespace {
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
};

CRegionalSettings g_cRegionalSettings;
IRegionalSettings* g_pRegionalSettings = &g_cRegionalSettings;
} // namespace

IRegionalSettings& GetRegionalSettings() { return *g_pRegionalSettings; }

void SetRegionalSettings(IRegionalSettings* pSettings)
{
    g_pRegionalSettings = pSettings ? pSettings : &g_cRegionalSettings;
}
