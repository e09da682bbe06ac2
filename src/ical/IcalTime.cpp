// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcalTime.h"

#include "model/AlarmInfo.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>

namespace {
// The zone name after the zoneinfo folder of a path; the path itself when it has none.
std::string AfterZoneinfo(const std::string& strPath)
{
    const std::string strMark = "zoneinfo/";
    const std::size_t n = strPath.rfind(strMark);
    return n == std::string::npos ? strPath : strPath.substr(n + strMark.size());
}

std::string LinkTarget(const char* pszPath)
{
    char sz[PATH_MAX];
    const ssize_t n = readlink(pszPath, sz, sizeof sz - 1);
    return n > 0 ? std::string(sz, std::size_t(n)) : std::string();
}

// The moment a clock time of its zone stands for. libical takes the second
// of a clock time that comes twice; RFC 5545 means the first, an offset's
// change earlier.
long long FirstMomentOfClockTime(const icaltimetype& time)
{
    const long long t = icaltime_as_timet_with_zone(time, time.zone);
    icaltimezone* zone = const_cast<icaltimezone*>(time.zone);
    icaltimetype asUtc = time;
    asUtc.zone = icaltimezone_get_utc_timezone();
    const long long nFields = icaltime_as_timet(asUtc); // the clock time read as UTC
    const auto offsetAt = [zone](long long moment) {
        icaltimetype at = icaltime_from_timet_with_zone(time_t(moment), 0, icaltimezone_get_utc_timezone());
        return icaltimezone_get_utc_offset_of_utc_time(zone, &at, nullptr);
    };
    const long long nEarlier = nFields - offsetAt(t - 12 * 3600);
    if (nEarlier < t) {
        const icaltimetype back = icaltime_from_timet_with_zone(time_t(nEarlier), 0, zone);
        if (back.year == time.year && back.month == time.month && back.day == time.day && back.hour == time.hour &&
            back.minute == time.minute && back.second == time.second)
            return nEarlier;
    }
    return t;
}

std::optional<CTime> FromSeconds(long long t)
{
    if (t < INT32_MIN || t > INT32_MAX)
        return std::nullopt;
    return CTime(std::int32_t(t));
}
} // namespace

std::string SystemZoneName()
{
    if (const char* pszTz = std::getenv("TZ"); pszTz != nullptr && *pszTz != '\0') {
        std::string str = *pszTz == ':' ? pszTz + 1 : pszTz;
        return AfterZoneinfo(str);
    }
    if (const std::string strLink = LinkTarget("/etc/localtime"); !strLink.empty())
        return AfterZoneinfo(strLink);
    std::ifstream in("/etc/timezone");
    std::string strName;
    std::getline(in, strName);
    return strName;
}

icaltimezone* UserTimeZone()
{
    const std::string strName = SystemZoneName();
    if (strName.empty() || strName.front() == '/')
        return nullptr;
    return icaltimezone_get_builtin_timezone(strName.c_str());
}

icaltimetype UtcIcalTime(const CTime& time)
{
    return icaltime_from_timet_with_zone(time.GetTime(), 0, icaltimezone_get_utc_timezone());
}

icaltimetype ZonedIcalTime(const CTime& time, icaltimezone* zone)
{
    if (zone == nullptr)
        return UtcIcalTime(time);
    icaltimetype t = FloatingIcalTime(time, false);
    t = icaltime_set_timezone(&t, zone);
    // The second of a clock time that comes twice (the hour the clocks go
    // back) reads as the first: that one is written in UTC.
    if (MomentOf(t) != std::optional<CTime>(time))
        return UtcIcalTime(time);
    return t;
}

icaltimetype FloatingIcalTime(const CTime& time, bool bDate)
{
    std::tm tm{};
    icaltimetype t = icaltime_null_time();
    if (!time.GetLocalTm(tm))
        return t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    if (bDate) {
        t.is_date = 1;
    } else {
        t.hour = tm.tm_hour;
        t.minute = tm.tm_min;
        t.second = tm.tm_sec;
    }
    return t;
}

CTime EndOfDay(const CDate& date)
{
    return CombineDateAndTime(date, CTime(2000, 1, 1, 23, 59, 59));
}

std::optional<CTime> MomentOf(const icaltimetype& time)
{
    if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time) || time.year < 1900 || time.year > 2100 ||
        time.month < 1 || time.month > 12 || time.day < 1 || time.day > 31)
        return std::nullopt;
    if (time.is_date || (time.zone == nullptr && !icaltime_is_utc(time))) {
        std::tm tm{};
        tm.tm_year = time.year - 1900;
        tm.tm_mon = time.month - 1;
        tm.tm_mday = time.day;
        if (!time.is_date) {
            tm.tm_hour = time.hour;
            tm.tm_min = time.minute;
            tm.tm_sec = time.second;
        }
        const std::optional<std::int32_t> t = TryMakeLocalTime(tm);
        return t ? std::optional<CTime>(CTime(*t)) : std::nullopt;
    }
    if (icaltime_is_utc(time))
        return FromSeconds(icaltime_as_timet(time));
    return FromSeconds(FirstMomentOfClockTime(time));
}
