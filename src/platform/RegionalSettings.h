#pragma once
// Regional-settings seam: the user's date and time forms. The GUI installs
// the system-locale implementation; without one, fixed "C" forms are used
// and the date pictures are empty (so the fallback pictures apply).

#include <ctime>
#include <string>

class IRegionalSettings {
public:
    virtual ~IRegionalSettings() = default;
    // The local date of tm in the user's long (bLong) or short date form.
    virtual std::string FormatDate(const std::tm& tm, bool bLong) = 0;
    // The local time of tm without seconds in the user's time form, or with
    // seconds in the locale's full time form without the time zone.
    virtual std::string FormatTime(const std::tm& tm, bool bWithSeconds) = 0;
    // The separator between hours and minutes (usually one character).
    virtual std::string TimeSeparator() = 0;
    // The date separator and the short and long date pictures; "" when unknown.
    virtual std::string DateSeparator() = 0;
    virtual std::string ShortDatePicture() = 0;
    virtual std::string LongDatePicture() = 0;
};

IRegionalSettings& GetRegionalSettings();
// nullptr restores the built-in "C" forms.
void SetRegionalSettings(IRegionalSettings* pSettings);
