// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calendar date held as its Julian Day Number; 0 means "no date".

#include <compare>
#include <cstdint>
#include <string>

class CTime;

using WORD = std::uint16_t;

class CDate {
public:
    // Today's local date (from the clock seam).
    explicit CDate(int nTextKind = 0);
    CDate(const CDate& other) : m_lJulianDay(other.m_lJulianDay) {}
    CDate& operator=(const CDate& other)
    {
        m_lJulianDay = other.m_lJulianDay;
        return *this;
    }
    static CDate FromJulianDay(std::int32_t lJulianDay)
    {
        CDate d(0, lJulianDay);
        return d;
    }

    void GetMDY(WORD& wMonth, WORD& wDay, WORD& wYear) const;
    WORD GetMonth() const;
    WORD GetDay() const;
    WORD GetYear() const;
    int GetDayOfWeek() const; // 1 = Monday .. 7 = Sunday
    int GetDayOfYear() const;

    CDate operator-=(long nDays);

    static long MakeJulianDay(WORD wMonth, WORD wDay, WORD wYear);
    static bool IsValidDate(WORD wMonth, WORD wDay, WORD wYear);
    static bool IsLeapYear(WORD wYear);
    static int DaysInYear(WORD wYear);
    static int DaysInMonth(const CDate& date);
    // The long name of month 1..12 as the user's dates write it (the
    // regional settings); "" for any other number.
    static std::string GetMonthName(int nMonth);
    // The month that a word of at least three letters begins the long or
    // short name of, in the user's names or else in English (letters A to Z
    // in either case); 0 for none.
    static int MonthFromName(const char* pszWord);
    // The full year of a two-digit year 0..99, nearest today's year within 50 years.
    static WORD WidenTwoDigitYear(WORD wYear);

    // Sets and returns the date that a typed text names (0 when none);
    // lBaseJulianDay (0 = today) supplies what a partial text leaves out.
    long ParseText(const char* pszText, long lBaseJulianDay);

    friend bool operator==(const CDate& a, const CDate& b) { return a.m_lJulianDay == b.m_lJulianDay; }
    friend auto operator<=>(const CDate& a, const CDate& b) { return a.m_lJulianDay <=> b.m_lJulianDay; }

    std::int32_t m_lJulianDay = 0;
    int m_nTextKind = 0;

private:
    CDate(int nTextKind, std::int32_t lJulianDay) : m_lJulianDay(lJulianDay), m_nTextKind(nTextKind) {}
};

// True when local midnight at the start of date is strictly later than time.
bool DateBeginsAfter(CDate date, const CTime& time);

extern const int g_nDaysPerMonth[13]; // index 1..12, non-leap year
