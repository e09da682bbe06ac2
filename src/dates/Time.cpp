// SPDX-License-Identifier: GPL-3.0-or-later
#include "Time.h"

#include "platform/Clock.h"

#include <limits>

std::optional<std::int32_t> TryMakeLocalTime(std::tm tm, int nDST)
{
    tm.tm_isdst = nDST;
    // mktime sets the weekday only when it succeeds; -1 alone is also a real moment.
    tm.tm_wday = -1;
    const std::time_t t = std::mktime(&tm);
    if (tm.tm_wday == -1 || t < std::numeric_limits<std::int32_t>::min() ||
        t > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(t);
}

std::int32_t MakeLocalTime(std::tm tm, int nDST) { return TryMakeLocalTime(tm, nDST).value_or(-1); }

bool GetTodayTm(std::tm& tm)
{
    const std::time_t now = GetClock().Now();
    return localtime_r(&now, &tm) != nullptr;
}

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    std::tm tm{};
    tm.tm_year = nYear - 1900;
    tm.tm_mon = nMonth - 1;
    tm.tm_mday = nDay;
    tm.tm_hour = nHour;
    tm.tm_min = nMin;
    tm.tm_sec = nSec;
    m_time = MakeLocalTime(tm, nDST);
}

CTime CTime::GetCurrentTime()
{
    return CTime(static_cast<std::int32_t>(GetClock().Now()));
}

bool CTime::GetLocalTm(std::tm& tm) const
{
    const std::time_t t = m_time;
    return localtime_r(&t, &tm) != nullptr;
}

namespace {
std::tm Local(const CTime& t)
{
    std::tm tm{};
    t.GetLocalTm(tm);
    return tm;
}
} // namespace

int CTime::GetYear() const { return Local(*this).tm_year + 1900; }
int CTime::GetMonth() const { return Local(*this).tm_mon + 1; }
int CTime::GetDay() const { return Local(*this).tm_mday; }
int CTime::GetHour() const { return Local(*this).tm_hour; }
int CTime::GetMinute() const { return Local(*this).tm_min; }
int CTime::GetSecond() const { return Local(*this).tm_sec; }
int CTime::GetDayOfWeek() const { return Local(*this).tm_wday + 1; }
