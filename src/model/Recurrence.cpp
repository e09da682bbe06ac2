// SPDX-License-Identifier: GPL-3.0-or-later
// The recurrence rules: the step of a recurring record to its next
// occurrence, and the completion of an occurrence against the end date.
//
// A rule that cannot advance marks the record occurred instead of stepping:
// an interval below 1 (daily, weekly, monthly), no weekday bit where one is
// needed, an ordinal outside woFirst .. woLast, a negative day of the month,
// a yearly month outside 1..12, an unknown type, and a step whose result
// does not fit the 32-bit moment (past January 2038) or is not strictly
// later than the occurrence just completed. Such a record keeps the moment
// of that occurrence; it would otherwise ring for ever or never ring again.

#include "Recurrence.h"

#include "AlarmInfo.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// More days than the whole 32-bit range of moments holds.
constexpr std::int64_t kMaxStepDays = 50000;
// No 32-bit moment lies in a later year; checking the year first also keeps
// it within the 16-bit fields of the date checks.
constexpr int kLastYear = 2038;
constexpr std::uint8_t kAllWeekdays = 0x7F;

std::optional<CTime> FromSeconds(std::int64_t t)
{
    if (t < std::numeric_limits<std::int32_t>::min() || t > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return CTime(std::int32_t(t));
}

bool DayExists(int nDay, int nMonth, int nYear)
{
    return nDay >= 1 && nDay <= 31 && CDate::IsValidDate(WORD(nMonth), WORD(nDay), WORD(nYear));
}

// The moment of the local fields tm with the day of the month moved on by
// nDays (normalised by the conversion: a time in a spring-forward gap moves
// forward); none when it is outside the 32-bit range.
std::optional<CTime> LocalMomentOf(std::tm tm, std::int64_t nDays)
{
    if (nDays > kMaxStepDays)
        return std::nullopt;
    tm.tm_mday += int(nDays);
    if (const std::optional<std::int32_t> t = TryMakeLocalTime(tm))
        return CTime(*t);
    return std::nullopt;
}

// Year, month (which may be 13) and day at the clock time of local, second 0;
// none when the moment is outside the 32-bit range.
std::optional<CTime> AtClockTimeOf(const std::tm& local, int nYear, int nMonth, int nDay)
{
    std::tm tm{};
    tm.tm_year = nYear - 1900;
    tm.tm_mon = nMonth - 1;
    tm.tm_mday = nDay;
    tm.tm_hour = local.tm_hour;
    tm.tm_min = local.tm_min;
    return LocalMomentOf(tm, 0);
}

// Weekdays 1 = Sunday .. 7 = Saturday; day d has the bit 2^(d-1).
bool HasWeekday(std::uint8_t byMask, int nDay) { return (byMask >> (nDay - 1)) & 1; }

std::optional<CTime> StepDaily(const CAlarmInfo& rule, const CTime& from)
{
    if (rule.m_nInterval < 1)
        return std::nullopt;
    return FromSeconds(from.GetTime() + rule.m_nInterval * kSecondsPerDay);
}

// On local calendar days at the clock time of the completed occurrence, so
// that every masked weekday rings on that weekday at the same clock time
// whatever daylight-saving change lies between.
std::optional<CTime> StepWeekly(const CAlarmInfo& rule, const CTime& from)
{
    const std::uint8_t byMask = rule.m_byWeekdays & kAllWeekdays;
    if (rule.m_nInterval < 1 || byMask == 0)
        return std::nullopt;
    std::tm local{};
    if (!from.GetLocalTm(local))
        return std::nullopt;
    const int nCur = local.tm_wday + 1;
    for (int d = nCur + 1; d <= 7; ++d)
        if (HasWeekday(byMask, d))
            return LocalMomentOf(local, d - nCur);
    int nNext = 1;
    while (!HasWeekday(byMask, nNext))
        ++nNext;
    // This week's Sunday, N weeks on, then the first masked day of that week.
    return LocalMomentOf(local, 7 * std::int64_t(rule.m_nInterval) - (nCur - 1) + (nNext - 1));
}

// The month N months after the local month of local (y, m with m 1..12).
bool TargetMonth(const std::tm& local, int nInterval, int& nYear, int& nMonth)
{
    if (nInterval < 1)
        return false;
    nYear = local.tm_year + 1900;
    nMonth = local.tm_mon + 1;
    if (nInterval > 12) {
        nYear += nInterval / 12;
        nInterval %= 12;
    }
    nMonth += nInterval;
    if (nMonth > 12) {
        nYear += 1;
        nMonth -= 12;
    }
    return true;
}

// Day D of month m of year y, or of the month after when m has no day D; a
// day above 31 is carried on by the normalising conversion.
std::optional<CTime> OnDayOfMonth(const std::tm& local, int nYear, int nMonth, int nDay)
{
    if (!DayExists(nDay, nMonth, nYear))
        ++nMonth;
    return AtClockTimeOf(local, nYear, nMonth, nDay);
}

std::optional<CTime> OnNthWeekday(const CAlarmInfo& rule, const std::tm& local, int nYear, int nMonth)
{
    const int nDay = NthWeekday(rule.m_byWeekdays, rule.m_nWeekOrdinal, nMonth, nYear);
    if (nDay == 0)
        return std::nullopt;
    return AtClockTimeOf(local, nYear, nMonth, nDay);
}

// The rule's day in month m of year y, by day of the month or by weekday, at
// the clock time of local.
std::optional<CTime> OnRuleDay(const CAlarmInfo& rule, const std::tm& local, int nYear, int nMonth)
{
    if (rule.m_nDayOfMonth != 0)
        return OnDayOfMonth(local, nYear, nMonth, rule.m_nDayOfMonth);
    return OnNthWeekday(rule, local, nYear, nMonth);
}

std::optional<CTime> StepMonthlyOrYearly(const CAlarmInfo& rule, const CTime& from)
{
    if (rule.m_nDayOfMonth < 0)
        return std::nullopt;
    std::tm local{};
    if (!from.GetLocalTm(local))
        return std::nullopt;
    int nYear = 0, nMonth = 0;
    if (rule.m_nRecurType == rtMonthly) {
        if (!TargetMonth(local, rule.m_nInterval, nYear, nMonth))
            return std::nullopt;
    } else {
        if (rule.m_nInterval < 1 || rule.m_nInterval > 12)
            return std::nullopt;
        nYear = local.tm_year + 1900 + 1;
        nMonth = rule.m_nInterval;
    }
    if (nYear > kLastYear)
        return std::nullopt;
    return OnRuleDay(rule, local, nYear, nMonth);
}

// The occurrence after from by the rule of rule; none when it cannot advance.
std::optional<CTime> NextOccurrence(const CAlarmInfo& rule, const CTime& from)
{
    std::optional<CTime> next;
    switch (rule.m_nRecurType) {
    case rtDaily: next = StepDaily(rule, from); break;
    case rtWeekly: next = StepWeekly(rule, from); break;
    case rtMonthly:
    case rtYearly: next = StepMonthlyOrYearly(rule, from); break;
    default: break;
    }
    if (next && *next <= from)
        next.reset();
    return next;
}

// The rule's occurrence in the period that holds from, without a step: from
// itself for a daily rule and for a weekly one on a masked day; the rule's
// day of from's month (monthly) or of its month in from's year (yearly), at
// from's clock time. None for a weekly rule on an unmasked day and for a rule
// that cannot advance.
std::optional<CTime> OccurrenceInPeriodOf(const CAlarmInfo& rule, const CTime& from)
{
    if (rule.m_nRecurType != rtYearly && rule.m_nInterval < 1)
        return std::nullopt;
    std::tm local{};
    switch (rule.m_nRecurType) {
    case rtDaily: return from;
    case rtWeekly:
        if (from.GetLocalTm(local) && HasWeekday(rule.m_byWeekdays & kAllWeekdays, local.tm_wday + 1))
            return from;
        return std::nullopt;
    case rtMonthly:
        if (rule.m_nDayOfMonth < 0 || !from.GetLocalTm(local))
            return std::nullopt;
        return OnRuleDay(rule, local, local.tm_year + 1900, local.tm_mon + 1);
    case rtYearly:
        if (rule.m_nDayOfMonth < 0 || rule.m_nInterval < 1 || rule.m_nInterval > 12 || !from.GetLocalTm(local))
            return std::nullopt;
        return OnRuleDay(rule, local, local.tm_year + 1900, rule.m_nInterval);
    default: return std::nullopt;
    }
}

} // namespace

bool FirstOccurrenceAtOrAfter(const CAlarmInfo& alarm, const CTime& entered, CTime& first)
{
    std::optional<CTime> at = OccurrenceInPeriodOf(alarm, entered);
    if (!at || *at < entered)
        at = NextOccurrence(alarm, entered);
    if (!at || LocalDateOf(*at) > alarm.m_endDate)
        return false;
    first = *at;
    return true;
}

bool FirstOccurrenceAfter(const CAlarmInfo& alarm, const CTime& entered, const CTime& after, CTime& first)
{
    std::optional<CTime> at;
    CTime start;
    if (FirstOccurrenceAtOrAfter(alarm, entered, start))
        at = start;
    while (at && *at <= after)
        at = NextOccurrence(alarm, *at);
    if (!at || LocalDateOf(*at) > alarm.m_endDate)
        return false;
    first = *at;
    return true;
}

int NthWeekday(std::uint8_t byWeekdays, int nWeekOrdinal, int nMonth, int nYear)
{
    if (nWeekOrdinal < woFirst || nWeekOrdinal > woLast || nMonth < 1 || nMonth > 12 || nYear < 100 ||
        nYear > 9999)
        return 0;
    // Monday (ISO 1) .. Saturday (ISO 6), then Sunday (ISO 7).
    static constexpr std::uint8_t kIsoOrder[7] = {0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x01};
    int nWeekday = 0;
    for (int i = 0; i < 7 && !nWeekday; ++i)
        if (byWeekdays & kIsoOrder[i])
            nWeekday = i + 1;
    if (nWeekday == 0)
        return 0;
    const CDate first = CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(WORD(nMonth), 1, WORD(nYear))));
    const int nFirst = 1 + (nWeekday - first.GetDayOfWeek() + 7) % 7;
    int nDay = nFirst + 7 * (nWeekOrdinal == woLast ? woFourth : nWeekOrdinal);
    if (nWeekOrdinal == woLast && CDate::IsValidDate(WORD(nMonth), WORD(nDay + 7), WORD(nYear)))
        nDay += 7;
    return nDay;
}

void CAlarmInfo::AdvanceToNextOccurrence()
{
    m_strDescription = m_strBaseDescription;
    m_time = m_baseTime;
    if (const std::optional<CTime> next = NextOccurrence(*this, m_time))
        m_time = *next;
    else
        m_bOccurred = true;
    m_baseTime = m_time;
}

void CAlarmInfo::CompleteOccurrence(const CTime& reference)
{
    m_nKind = akRecurring;
    if (!DateBeginsAfter(m_endDate, reference)) {
        m_bOccurred = true;
        return;
    }
    // Occurrences missed meanwhile are not answered one by one: the series
    // goes on at its first occurrence after the reference.
    do
        AdvanceToNextOccurrence();
    while (!m_bOccurred && m_time <= reference);
    if (GetDueDate() > m_endDate)
        m_bOccurred = true;
}

int MissedOccurrences(const CAlarmInfo& alarm, const CTime& now)
{
    if (alarm.m_bOccurred || (alarm.m_nKind != akRecurring && alarm.m_nKind != akRemindAgain))
        return alarm.m_bOccurred || now < alarm.m_time ? 0 : 1;
    int nMissed = 0;
    for (std::optional<CTime> at = alarm.m_baseTime; at && *at <= now && LocalDateOf(*at) <= alarm.m_endDate;
         at = NextOccurrence(alarm, *at)) {
        if (++nMissed == kMaxCountedMisses)
            break;
    }
    return std::max(nMissed, now < alarm.m_time ? 0 : 1);
}
