// SPDX-License-Identifier: GPL-3.0-or-later
#include "Date.h"

#include "Time.h"
#include "platform/RegionalSettings.h"

#include <string_view>

namespace {
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// True when word begins strName, A to Z in either case; other characters
// as they stand.
bool BeginsName(const std::string& strName, std::string_view word)
{
    if (word.size() > strName.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (LowerAscii(word[i]) != LowerAscii(strName[i]))
            return false;
    }
    return true;
}

std::size_t CodePoints(std::string_view str)
{
    std::size_t n = 0;
    for (const char c : str)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The last month (December first) whose long or short name word begins.
int MonthNamedBy(IRegionalSettings& regional, std::string_view word)
{
    for (const NameLength length : {NameLength::Long, NameLength::Short}) {
        for (int nMonth = 12; nMonth >= 1; --nMonth) {
            if (BeginsName(regional.MonthName(nMonth, length), word))
                return nMonth;
        }
    }
    return 0;
}
} // namespace

const int g_nDaysPerMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

CDate::CDate(int nTextKind) : m_nTextKind(nTextKind)
{
    std::tm tm{};
    GetTodayTm(tm);
    m_lJulianDay = std::int32_t(MakeJulianDay(WORD(tm.tm_mon + 1), WORD(tm.tm_mday), WORD(tm.tm_year + 1900)));
}

WORD CDate::WidenTwoDigitYear(WORD wYear)
{
    if (wYear > 99)
        return wYear;
    std::tm tm{};
    GetTodayTm(tm);
    const int nToday = tm.tm_year + 1900;
    int nCentury = (nToday / 100) * 100;
    const int nRest = nToday - nCentury;
    const int nDiff = nRest - int(wYear);
    if (nDiff > 50 || nDiff < -50)
        nCentury += (nRest > wYear) ? 100 : -100;
    return WORD(wYear + nCentury);
}

long CDate::MakeJulianDay(WORD wMonth, WORD wDay, WORD wYear)
{
    wYear = WidenTwoDigitYear(wYear);
    if (!IsValidDate(wMonth, wDay, wYear))
        return 0;
    std::uint32_t m, y;
    if (wMonth <= 2) {
        m = wMonth + 9u;
        y = wYear - 1u;
    } else {
        m = wMonth - 3u;
        y = wYear;
    }
    const std::uint32_t c = y / 100, a = y % 100;
    return long((146097u * c) / 4 + (1461u * a) / 4 + (153u * m + 2) / 5 + wDay + 1721119u);
}

void CDate::GetMDY(WORD& wMonth, WORD& wDay, WORD& wYear) const
{
    const std::int64_t j = std::int64_t(m_lJulianDay) - 1721119;
    const std::int64_t c = (4 * j - 1) / 146097;
    const std::int64_t t = ((4 * j - 1 - 146097 * c) / 4) * 4;
    const std::int64_t y = (t + 3) / 1461;
    const std::int64_t d = (t + 3 - 1461 * y + 4) / 4;
    const std::int64_t m = (5 * d - 3) / 153;
    wDay = WORD((5 * d - 3 - 153 * m + 5) / 5);
    std::int64_t year = 100 * c + y;
    if (m < 10) {
        wMonth = WORD(m + 3);
    } else {
        wMonth = WORD(m - 9);
        ++year;
    }
    wYear = WORD(year);
}

WORD CDate::GetMonth() const
{
    WORD m, d, y;
    GetMDY(m, d, y);
    return m;
}

WORD CDate::GetDay() const
{
    WORD m, d, y;
    GetMDY(m, d, y);
    return d;
}

WORD CDate::GetYear() const
{
    WORD m, d, y;
    GetMDY(m, d, y);
    return y;
}

int CDate::GetDayOfWeek() const
{
    return int((((std::int64_t(m_lJulianDay) + 1) % 7) + 6) % 7 + 1);
}

int CDate::GetDayOfYear() const
{
    return int(m_lJulianDay - MakeJulianDay(12, 31, WORD(GetYear() - 1)));
}

CDate CDate::operator-=(long nDays)
{
    m_lJulianDay -= std::int32_t(nDays);
    return FromJulianDay(m_lJulianDay);
}

bool CDate::IsValidDate(WORD wMonth, WORD wDay, WORD wYear)
{
    if (wMonth < 1 || wMonth > 12 || wDay < 1)
        return false;
    const int nDays = (wMonth == 2 && IsLeapYear(wYear)) ? 29 : g_nDaysPerMonth[wMonth];
    return wDay <= nDays;
}

bool CDate::IsLeapYear(WORD wYear)
{
    return (wYear % 4 == 0 && wYear % 100 != 0) || wYear % 400 == 0;
}

int CDate::DaysInYear(WORD wYear) { return IsLeapYear(wYear) ? 366 : 365; }

int CDate::DaysInMonth(const CDate& date)
{
    WORD m, d, y;
    date.GetMDY(m, d, y);
    CDate next = FromJulianDay(std::int32_t(m == 12 ? MakeJulianDay(1, 1, WORD(y + 1)) : MakeJulianDay(WORD(m + 1), 1, y)));
    next.m_lJulianDay -= 1;
    return next.GetDay();
}

std::string CDate::GetMonthName(int nMonth) { return GetRegionalSettings().MonthName(nMonth, NameLength::Long); }

int CDate::MonthFromName(const char* pszWord)
{
    if (!pszWord)
        return 0;
    const std::string_view word(pszWord);
    if (CodePoints(word) < 3)
        return 0;
    IRegionalSettings& regional = GetRegionalSettings();
    IRegionalSettings& english = GetBuiltInRegionalSettings();
    if (const int nMonth = MonthNamedBy(regional, word))
        return nMonth;
    return &regional == &english ? 0 : MonthNamedBy(english, word);
}

bool DateBeginsAfter(CDate date, const CTime& time)
{
    WORD m, d, y;
    date.GetMDY(m, d, y);
    return CTime(y, m, d, 0, 0, 0, -1) > time;
}
