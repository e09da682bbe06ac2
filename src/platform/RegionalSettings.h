// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Regional-settings seam: the user's date and time forms and the names of
// months and weekdays. The GUI installs the system-locale implementation;
// without one, fixed "C" forms with English names are used and the date
// pictures are empty (so the fallback pictures apply).

#include <ctime>
#include <string>

// How much of a month's or weekday's name: "January", "Jan", "J".
enum class NameLength { Long, Short, Narrow };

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
    // The name of month nMonth (1 January .. 12 December) and of weekday
    // nDay (0 Sunday .. 6 Saturday) in the form the user's dates write it;
    // "" for any other number.
    virtual std::string MonthName(int nMonth, NameLength length) = 0;
    virtual std::string DayName(int nDay, NameLength length) = 0;
};

IRegionalSettings& GetRegionalSettings();
// nullptr restores the built-in "C" forms.
void SetRegionalSettings(IRegionalSettings* pSettings);
// The built-in "C" forms, whichever settings are in use: the English names.
IRegionalSettings& GetBuiltInRegionalSettings();
