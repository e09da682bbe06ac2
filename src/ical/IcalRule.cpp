// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcalRule.h"

#include "IcalTime.h"

#include <cstdlib>
#include <vector>

namespace {
// The weekdays of the Nth-weekday form in the order the rule picks its one.
constexpr std::uint8_t kNthOrder[] = {0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x01};

std::uint8_t BitOfIcalWeekday(int nDay) { return std::uint8_t(1u << (nDay - ICAL_SUNDAY_WEEKDAY)); }

icalrecurrencetype_weekday IcalWeekdayOfBit(std::uint8_t bit)
{
    for (int d = 0; d < 7; ++d)
        if (bit == (1u << d))
            return icalrecurrencetype_weekday(ICAL_SUNDAY_WEEKDAY + d);
    return ICAL_NO_WEEKDAY;
}

std::uint8_t NthBit(std::uint8_t byWeekdays)
{
    for (std::uint8_t bit : kNthOrder)
        if (byWeekdays & bit)
            return bit;
    return 0;
}

// libical's BYDAY value: the weekday plus 8 times the position, signed.
short EncodeDay(icalrecurrencetype_weekday day, int nPos)
{
    const int n = std::abs(nPos) * 8 + int(day);
    return short(nPos < 0 ? -n : n);
}

std::vector<short> Values(const short* p, int nMax)
{
    std::vector<short> v;
    for (int i = 0; i < nMax && p[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        v.push_back(p[i]);
    return v;
}

void Terminate(short* p, std::size_t n) { p[n] = ICAL_RECURRENCE_ARRAY_MAX; }

// The ordinal of a position 1..4 or -1; none for any other.
std::optional<std::int32_t> OrdinalOf(int nPos)
{
    if (nPos >= 1 && nPos <= 4)
        return nPos - 1;
    if (nPos == -1)
        return std::int32_t(woLast);
    return std::nullopt;
}

// The day of the month or the Nth weekday of a monthly or yearly rule.
bool ReadDayOfMonth(const icalrecurrencetype& r, const CDate& first, OrvaneRule& rule)
{
    const std::vector<short> days = Values(r.by_day, ICAL_BY_DAY_SIZE);
    const std::vector<short> monthDays = Values(r.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    const std::vector<short> setPos = Values(r.by_set_pos, ICAL_BY_SETPOS_SIZE);
    if (days.empty() && monthDays.empty() && setPos.empty()) {
        rule.nDayOfMonth = first.GetDay();
        return true;
    }
    if (days.empty() && monthDays.size() == 1 && setPos.empty()) {
        if (monthDays[0] < 1 || monthDays[0] > 31)
            return false;
        rule.nDayOfMonth = monthDays[0];
        return true;
    }
    if (days.size() != 1 || !monthDays.empty() || setPos.size() > 1)
        return false;
    // The position in BYDAY (2TU) or, for a plain weekday, in BYSETPOS.
    const int nPos = icalrecurrencetype_day_position(days[0]);
    if ((nPos != 0) == !setPos.empty())
        return false;
    const std::optional<std::int32_t> ordinal = OrdinalOf(setPos.empty() ? nPos : setPos[0]);
    if (!ordinal)
        return false;
    rule.nDayOfMonth = 0;
    rule.nWeekOrdinal = *ordinal;
    rule.byWeekdays = BitOfIcalWeekday(icalrecurrencetype_day_day_of_week(days[0]));
    return true;
}
} // namespace

bool OrvaneRuleIsValid(const CAlarmInfo& alarm)
{
    switch (alarm.m_nRecurType) {
    case rtDaily: return alarm.m_nInterval >= 1;
    case rtWeekly: return alarm.m_nInterval >= 1 && (alarm.m_byWeekdays & 0x7F) != 0;
    case rtMonthly:
    case rtYearly: {
        if (alarm.m_nRecurType == rtMonthly ? alarm.m_nInterval < 1 : alarm.m_nInterval < 1 || alarm.m_nInterval > 12)
            return false;
        if (alarm.m_nDayOfMonth != 0)
            return alarm.m_nDayOfMonth >= 1 && alarm.m_nDayOfMonth <= 31;
        return NthBit(alarm.m_byWeekdays) != 0 && alarm.m_nWeekOrdinal >= woFirst && alarm.m_nWeekOrdinal <= woLast;
    }
    }
    return false;
}

OrvaneRule OrvaneRuleOf(const CAlarmInfo& alarm)
{
    OrvaneRule rule;
    rule.type = alarm.m_nRecurType;
    rule.nInterval = alarm.m_nInterval;
    rule.endDate = alarm.m_endDate;
    if (rule.type == rtWeekly)
        rule.byWeekdays = alarm.m_byWeekdays & 0x7F;
    if (rule.type == rtMonthly || rule.type == rtYearly) {
        rule.nDayOfMonth = alarm.m_nDayOfMonth;
        if (rule.nDayOfMonth == 0) {
            rule.byWeekdays = NthBit(alarm.m_byWeekdays);
            rule.nWeekOrdinal = alarm.m_nWeekOrdinal;
        }
    }
    return rule;
}

void ApplyOrvaneRule(CAlarmInfo& alarm, const OrvaneRule& rule)
{
    alarm.ResetRecurrence();
    alarm.m_nRecurType = rule.type;
    alarm.m_nInterval = rule.nInterval;
    if (rule.byWeekdays != 0)
        alarm.m_byWeekdays = rule.byWeekdays;
    alarm.m_nDayOfMonth = rule.nDayOfMonth;
    alarm.m_nWeekOrdinal = rule.nWeekOrdinal;
    alarm.m_endDate = rule.endDate;
}

icalrecurrencetype RecurOf(const OrvaneRule& rule)
{
    icalrecurrencetype r;
    icalrecurrencetype_clear(&r);
    switch (rule.type) {
    case rtDaily: r.freq = ICAL_DAILY_RECURRENCE; break;
    case rtWeekly: r.freq = ICAL_WEEKLY_RECURRENCE; break;
    case rtMonthly: r.freq = ICAL_MONTHLY_RECURRENCE; break;
    case rtYearly: r.freq = ICAL_YEARLY_RECURRENCE; break;
    }
    r.interval = short(rule.type == rtYearly ? 1 : rule.nInterval);
    if (rule.type == rtWeekly) {
        std::size_t n = 0;
        for (int d = 0; d < 7; ++d)
            if (rule.byWeekdays & (1u << d))
                r.by_day[n++] = EncodeDay(icalrecurrencetype_weekday(ICAL_SUNDAY_WEEKDAY + d), 0);
        Terminate(r.by_day, n);
        r.week_start = ICAL_SUNDAY_WEEKDAY;
    }
    if (rule.type == rtYearly) {
        r.by_month[0] = short(rule.nInterval);
        Terminate(r.by_month, 1);
    }
    if (rule.type == rtMonthly || rule.type == rtYearly) {
        if (rule.nDayOfMonth != 0) {
            r.by_month_day[0] = short(rule.nDayOfMonth);
            Terminate(r.by_month_day, 1);
        } else {
            const int nPos = rule.nWeekOrdinal == woLast ? -1 : rule.nWeekOrdinal + 1;
            r.by_day[0] = EncodeDay(IcalWeekdayOfBit(rule.byWeekdays), nPos);
            Terminate(r.by_day, 1);
        }
    }
    if (rule.endDate != CAlarmInfo::GetNeverDate())
        r.until = UtcIcalTime(EndOfDay(rule.endDate));
    return r;
}

std::optional<OrvaneRule> ShiftedRule(const OrvaneRule& rule, int nDays)
{
    if (nDays == 0 || rule.type == rtDaily)
        return rule;
    OrvaneRule shifted = rule;
    if (rule.type == rtWeekly) {
        const int nTurn = ((nDays % 7) + 7) % 7;
        const unsigned mask = rule.byWeekdays & 0x7Fu;
        shifted.byWeekdays = std::uint8_t(((mask << nTurn) | (mask >> (7 - nTurn))) & 0x7Fu);
        return shifted;
    }
    if (rule.nDayOfMonth == 0)
        return std::nullopt;
    shifted.nDayOfMonth = rule.nDayOfMonth + nDays;
    if (shifted.nDayOfMonth < 1 || shifted.nDayOfMonth > 28 || (nDays > 0 && rule.nDayOfMonth > 28))
        return std::nullopt;
    return shifted;
}

// The weekday bit of a date.
std::uint8_t BitOfDate(const CDate& date) { return std::uint8_t(1u << (date.GetDayOfWeek() % 7)); }

std::optional<OrvaneRule> OrvaneRuleFrom(const icalrecurrencetype& r, const CDate& first)
{
    // Parts no rule of Orvane's has.
    if (r.by_second[0] != ICAL_RECURRENCE_ARRAY_MAX || r.by_minute[0] != ICAL_RECURRENCE_ARRAY_MAX ||
        r.by_hour[0] != ICAL_RECURRENCE_ARRAY_MAX || r.by_year_day[0] != ICAL_RECURRENCE_ARRAY_MAX ||
        r.by_week_no[0] != ICAL_RECURRENCE_ARRAY_MAX || r.interval < 1 ||
        (r.rscale != nullptr && *r.rscale != '\0'))
        return std::nullopt;
    const std::vector<short> days = Values(r.by_day, ICAL_BY_DAY_SIZE);
    const std::vector<short> months = Values(r.by_month, ICAL_BY_MONTH_SIZE);
    const bool bNoMonthDays = r.by_month_day[0] == ICAL_RECURRENCE_ARRAY_MAX;
    const bool bNoSetPos = r.by_set_pos[0] == ICAL_RECURRENCE_ARRAY_MAX;
    OrvaneRule rule;
    rule.nInterval = r.interval;
    switch (r.freq) {
    case ICAL_DAILY_RECURRENCE:
        if (!months.empty() || !bNoMonthDays || !bNoSetPos)
            return std::nullopt;
        if (days.empty()) {
            rule.type = rtDaily;
            return rule;
        }
        // Every day but on some weekdays: weekly on them.
        if (r.interval != 1)
            return std::nullopt;
        rule.nInterval = 1;
        [[fallthrough]];
    case ICAL_WEEKLY_RECURRENCE:
        if (!months.empty() || !bNoMonthDays || !bNoSetPos)
            return std::nullopt;
        rule.type = rtWeekly;
        for (short day : days) {
            if (icalrecurrencetype_day_position(day) != 0)
                return std::nullopt;
            rule.byWeekdays |= BitOfIcalWeekday(icalrecurrencetype_day_day_of_week(day));
        }
        if (rule.byWeekdays == 0)
            rule.byWeekdays = BitOfDate(first);
        return rule;
    case ICAL_MONTHLY_RECURRENCE:
        if (!months.empty())
            return std::nullopt;
        rule.type = rtMonthly;
        if (!ReadDayOfMonth(r, first, rule))
            return std::nullopt;
        return rule;
    case ICAL_YEARLY_RECURRENCE:
        if (r.interval != 1 || months.size() > 1)
            return std::nullopt;
        // Positions of a weekday count in the year without a month.
        if (months.empty() && !days.empty())
            return std::nullopt;
        rule.type = rtYearly;
        rule.nInterval = months.empty() ? first.GetMonth() : months[0];
        if (rule.nInterval < 1 || rule.nInterval > 12 || !ReadDayOfMonth(r, first, rule))
            return std::nullopt;
        return rule;
    default: return std::nullopt;
    }
}
