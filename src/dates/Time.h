// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A moment: a signed 32-bit count of seconds since 1970-01-01 00:00:00 UTC.
// Local calendar fields go through localtime_r; moments are built from local
// fields with mktime and tm_isdst = -1, which normalises out-of-range fields.

#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>

class CTime {
public:
    CTime() = default;
    constexpr explicit CTime(std::int32_t t) : m_time(t) {}
    // Local fields: month 1..12. nDST is passed to mktime as tm_isdst.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);

    // The current moment from the clock seam, in whole seconds (narrowed to
    // 32 bits: past January 2038 it is not a real moment; see GetTodayTm).
    static CTime GetCurrentTime();

    std::int32_t GetTime() const { return m_time; }

    // Local calendar fields (localtime). Month 1..12, day-of-week 1 = Sunday.
    bool GetLocalTm(std::tm& tm) const;
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;

    CTime operator+(std::int64_t nSecs) const { return CTime(static_cast<std::int32_t>(m_time + nSecs)); }
    CTime operator-(std::int64_t nSecs) const { return CTime(static_cast<std::int32_t>(m_time - nSecs)); }
    std::int64_t operator-(CTime other) const { return std::int64_t(m_time) - other.m_time; }
    CTime& operator+=(std::int64_t nSecs) { *this = *this + nSecs; return *this; }
    CTime& operator-=(std::int64_t nSecs) { *this = *this - nSecs; return *this; }

    friend bool operator==(CTime a, CTime b) { return a.m_time == b.m_time; }
    friend auto operator<=>(CTime a, CTime b) { return a.m_time <=> b.m_time; }

private:
    std::int32_t m_time = 0;
};

// mktime on local fields (month 0..11 as in struct tm) with tm_isdst = nDST;
// none when mktime fails or the result does not fit the 32-bit range.
std::optional<std::int32_t> TryMakeLocalTime(std::tm tm, int nDST = -1);
// The same with -1 for none.
std::int32_t MakeLocalTime(std::tm tm, int nDST = -1);

// The local fields of the clock seam's current time, taken at its full
// width, so that today's date stays right past January 2038.
bool GetTodayTm(std::tm& tm);
