// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The regional-settings seam on a QLocale, by default QLocale::system()
// (which follows LC_ALL, LC_TIME and LANG).

#include "RegionalSettings.h"

#include <QLocale>
#include <QString>

class QtRegionalSettings : public IRegionalSettings {
public:
    explicit QtRegionalSettings(const QLocale& locale = QLocale::system());

    std::string FormatDate(const std::tm& tm, bool bLong) override;
    std::string FormatTime(const std::tm& tm, bool bWithSeconds) override;
    std::string TimeSeparator() override;
    std::string DateSeparator() override;
    std::string ShortDatePicture() override;
    std::string LongDatePicture() override;
    // The names as the locale writes them inside a date (QLocale::monthName
    // and dayName, not the standalone forms); the built-in English names
    // for the "C" locale.
    std::string MonthName(int nMonth, NameLength length) override;
    std::string DayName(int nDay, NameLength length) override;

    // The time pictures in use: the short form without its seconds, and the
    // long form without its time zone.
    QString TimePictureWithoutSeconds() const;
    QString TimePictureWithSeconds() const;

private:
    QLocale m_locale;
};
