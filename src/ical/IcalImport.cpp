// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcalImport.h"

#include "IcalRule.h"
#include "IcalText.h"
#include "IcalTime.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>

namespace {
struct ComponentFree {
    void operator()(icalcomponent* p) const { icalcomponent_free(p); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;
struct IteratorFree {
    void operator()(icalrecur_iterator* p) const { icalrecur_iterator_free(p); }
};

// How many occurrences after the next one Orvane's steps must match.
constexpr int kCheckedSteps = 60;
// How many occurrences of a series are looked at, at most.
constexpr int kMaxOccurrences = 50000;

// The last moment an occurrence may have: the end of the date that means "never".
CTime LastMoment() { return EndOfDay(CAlarmInfo::GetNeverDate()); }

std::string Text(const char* psz) { return psz != nullptr ? CalendarText(psz) : ""; }

// The zone a date-time property's TZID names: libical's built-in zone of
// that name (the system's zone data, kept up to date, where calendars often
// write a partial VTIMEZONE), else the document's VTIMEZONE of that TZID;
// nullptr when there is neither.
icaltimezone* ZoneOf(icalcomponent* item, icalproperty* prop)
{
    icalparameter* param = icalproperty_get_first_parameter(prop, ICAL_TZID_PARAMETER);
    const char* pszTzid = param != nullptr ? icalparameter_get_tzid(param) : nullptr;
    if (pszTzid == nullptr || *pszTzid == '\0')
        return nullptr;
    if (icaltimezone* zone = icaltimezone_get_builtin_timezone(pszTzid))
        return zone;
    if (icaltimezone* zone = icaltimezone_get_builtin_timezone_from_tzid(pszTzid))
        return zone;
    for (icalcomponent* c = item; c != nullptr; c = icalcomponent_get_parent(c))
        if (icalcomponent_isa(c) == ICAL_VCALENDAR_COMPONENT)
            if (icaltimezone* zone = icalcomponent_get_timezone(c, pszTzid))
                return zone;
    return nullptr;
}

icaltimetype Bound(icaltimetype t, const icaltimezone* zone)
{
    if (zone != nullptr && !t.is_date && !icaltime_is_utc(t))
        t = icaltime_set_timezone(&t, zone);
    return t;
}

// The item's text: its summary, and its description when that says more;
// else the alarm's own description.
std::string TextOf(icalcomponent* item, icalcomponent* valarm)
{
    const std::string strSummary = Text(icalcomponent_get_summary(item));
    const std::string strDescription = Text(icalcomponent_get_description(item));
    if (strSummary.empty() && strDescription.empty() && valarm != nullptr)
        return Text(icalcomponent_get_description(valarm));
    if (strSummary.empty())
        return strDescription;
    if (strDescription.empty() || strDescription == strSummary)
        return strSummary;
    return strSummary + " - " + strDescription;
}

// The moments an item's alarm comes at, from now on.
struct Occurrences {
    std::optional<CTime> next;
    std::vector<CTime> following; // up to kCheckedSteps after next
    std::optional<CTime> last;    // the last one, when the series ends before LastMoment
    bool bEnds = false;
};

// The date of a moment in the time zone of like (local time for a time without one).
CDate DayInZoneOf(const CTime& moment, const icaltimetype& like)
{
    if (like.zone == nullptr && !icaltime_is_utc(like))
        return LocalDateOf(moment);
    const icaltimetype t = icaltime_from_timet_with_zone(
        moment.GetTime(), 0, like.zone != nullptr ? like.zone : icaltimezone_get_utc_timezone());
    return CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(WORD(t.month), WORD(t.day), WORD(t.year))));
}

// An occurrence answered at its moment.
void Answer(CAlarmInfo& alarm)
{
    const CTime at = alarm.m_time; // not a reference to the field the step moves
    alarm.CompleteOccurrence(at);
}

bool IsNull(const icaltimetype& t) { return icaltime_is_null_time(t) != 0; }

class ItemReader {
public:
    ItemReader(icalcomponent* item, const CTime& now) : m_item(item), m_now(now) {}

    void Read(std::vector<CalendarItem>& out);

private:
    // The start of the item (a to-do without one: its due moment) and the
    // seconds to its end.
    void ReadTimes();
    CalendarItem ItemFor(icalcomponent* valarm);
    // The occurrences of the item's alarm: each start plus nOffset.
    Occurrences OccurrencesFrom(std::int64_t nOffset) const;
    void AddMoment(Occurrences& occ, const CTime& moment) const;
    void Finish(CalendarItem& item, const Occurrences& occ, std::int64_t nOffset) const;
    // The rule of Orvane's that gives the occurrences (each start plus nOffset); none when none does.
    std::optional<OrvaneRule> FollowedRule(const Occurrences& occ, std::int64_t nOffset) const;
    bool StepsMeet(const OrvaneRule& rule, const Occurrences& occ) const;

    icalcomponent* m_item;
    CTime m_now;
    icaltimetype m_start = icaltime_null_time();
    std::int64_t m_nDuration = 0;
    std::optional<icalrecurrencetype> m_rule;
    bool m_bOtherDates = false; // RDATE, EXDATE or a second RRULE: no rule of Orvane's
    std::set<std::int32_t> m_exdates;
    std::vector<CTime> m_rdates;
    std::string m_strText;
};

// The value of an item's date-time property, bound to its zone; null when it has none.
icaltimetype TimeOf(icalcomponent* item, icalproperty_kind kind)
{
    icalproperty* prop = icalcomponent_get_first_property(item, kind);
    if (prop == nullptr)
        return icaltime_null_time();
    icalvalue* value = icalproperty_get_value(prop);
    if (value == nullptr)
        return icaltime_null_time();
    const icalvalue_kind valueKind = icalvalue_isa(value);
    if (valueKind != ICAL_DATETIME_VALUE && valueKind != ICAL_DATE_VALUE)
        return icaltime_null_time();
    return Bound(icalvalue_get_datetime(value), ZoneOf(item, prop));
}

void ItemReader::ReadTimes()
{
    const bool bTodo = icalcomponent_isa(m_item) == ICAL_VTODO_COMPONENT;
    const icaltimetype start = TimeOf(m_item, ICAL_DTSTART_PROPERTY);
    const icaltimetype endOrDue = TimeOf(m_item, bTodo ? ICAL_DUE_PROPERTY : ICAL_DTEND_PROPERTY);
    m_start = !IsNull(start) ? start : bTodo ? endOrDue : start;
    if (IsNull(m_start))
        return;
    const std::optional<CTime> startMoment = MomentOf(m_start);
    std::optional<CTime> endMoment = IsNull(endOrDue) ? startMoment : MomentOf(endOrDue);
    if (icalproperty* duration = icalcomponent_get_first_property(m_item, ICAL_DURATION_PROPERTY);
        duration != nullptr && IsNull(endOrDue) && startMoment)
        endMoment = *startMoment + icaldurationtype_as_int(icalproperty_get_duration(duration));
    if (startMoment && endMoment)
        m_nDuration = *endMoment - *startMoment;
    for (icalproperty* p = icalcomponent_get_first_property(m_item, ICAL_RRULE_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(m_item, ICAL_RRULE_PROPERTY)) {
        if (m_rule)
            m_bOtherDates = true;
        else
            m_rule = icalproperty_get_rrule(p);
    }
    for (icalproperty* p = icalcomponent_get_first_property(m_item, ICAL_EXDATE_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(m_item, ICAL_EXDATE_PROPERTY)) {
        m_bOtherDates = true;
        if (const std::optional<CTime> t = MomentOf(Bound(icalproperty_get_exdate(p), ZoneOf(m_item, p))))
            m_exdates.insert(t->GetTime());
    }
    for (icalproperty* p = icalcomponent_get_first_property(m_item, ICAL_RDATE_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(m_item, ICAL_RDATE_PROPERTY)) {
        m_bOtherDates = true;
        const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
        const icaltimetype t = IsNull(value.time) ? value.period.start : value.time;
        if (const std::optional<CTime> moment = MomentOf(Bound(t, ZoneOf(m_item, p))))
            m_rdates.push_back(*moment);
    }
}

void ItemReader::AddMoment(Occurrences& occ, const CTime& moment) const
{
    if (moment < m_now)
        return;
    if (!occ.next)
        occ.next = moment;
    else if (occ.following.size() < std::size_t(kCheckedSteps))
        occ.following.push_back(moment);
    occ.last = moment;
}

Occurrences ItemReader::OccurrencesFrom(std::int64_t nOffset) const
{
    Occurrences occ;
    std::vector<CTime> starts = m_rdates;
    const std::optional<CTime> first = MomentOf(m_start);
    if (!m_rule) {
        if (first)
            starts.push_back(*first);
        occ.bEnds = true;
    } else if (first) {
        // The start is the first occurrence, whether the rule holds it or not.
        starts.push_back(*first);
        std::unique_ptr<icalrecur_iterator, IteratorFree> it(icalrecur_iterator_new(*m_rule, m_start));
        if (it) {
            // A long series without a count starts near now.
            const std::int64_t nSkipTo = std::int64_t(m_now.GetTime()) - nOffset - 2 * 86400;
            if (m_rule->count == 0 && first->GetTime() < nSkipTo) {
                icaltimetype from;
                if (m_start.zone != nullptr || icaltime_is_utc(m_start))
                    from = icaltime_from_timet_with_zone(
                        nSkipTo, m_start.is_date,
                        m_start.zone != nullptr ? m_start.zone : icaltimezone_get_utc_timezone());
                else
                    from = FloatingIcalTime(CTime(std::int32_t(nSkipTo)), m_start.is_date);
                icalrecur_iterator_set_start(it.get(), from);
            }
            occ.bEnds = true;
            const bool bMayFollow = !m_bOtherDates && m_rule->freq >= ICAL_DAILY_RECURRENCE &&
                                    m_rule->freq <= ICAL_YEARLY_RECURRENCE;
            int nComing = 0;
            for (int n = 0; n < kMaxOccurrences; ++n) {
                icaltimetype t = icalrecur_iterator_next(it.get());
                if (IsNull(t))
                    break;
                t.zone = m_start.zone;
                t.is_date = m_start.is_date;
                const std::optional<CTime> moment = MomentOf(t);
                if (!moment || *moment > LastMoment() || n + 1 == kMaxOccurrences) {
                    occ.bEnds = false;
                    break;
                }
                starts.push_back(*moment);
                // A rule no rule of Orvane's can be needs its next occurrences alone, not its end.
                if (!bMayFollow && std::int64_t(moment->GetTime()) + nOffset >= m_now.GetTime() &&
                    ++nComing > kCheckedSteps + 1) {
                    occ.bEnds = false;
                    break;
                }
            }
        }
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    for (const CTime& start : starts) {
        if (m_exdates.count(start.GetTime()) != 0)
            continue;
        const std::int64_t t = std::int64_t(start.GetTime()) + nOffset;
        if (t < INT32_MIN || t > INT32_MAX)
            continue;
        AddMoment(occ, CTime(std::int32_t(t)));
    }
    if (!occ.bEnds)
        occ.last.reset();
    return occ;
}

bool ItemReader::StepsMeet(const OrvaneRule& rule, const Occurrences& occ) const
{
    // Orvane's own steps from the next occurrence must meet the same dates,
    // within an hour: the daily step is 24 hours whatever daylight-saving
    // change lies between, and the libraries place a clock time near a change
    // each their own way (libical moves some that exist by an hour).
    CAlarmInfo probe(CAlarmInfo::ForLoading{});
    probe.m_nKind = akRecurring;
    probe.m_time = *occ.next;
    ApplyOrvaneRule(probe, rule);
    for (const CTime& expected : occ.following) {
        Answer(probe);
        if (probe.m_bOccurred || LocalDateOf(probe.m_time) != LocalDateOf(expected))
            return false;
        const std::int64_t nDiff = probe.m_time - expected;
        if (std::abs(nDiff) > 3600)
            return false;
    }
    if (occ.bEnds && occ.following.size() < std::size_t(kCheckedSteps)) {
        Answer(probe);
        if (!probe.m_bOccurred)
            return false;
    }
    return true;
}

std::optional<OrvaneRule> ItemReader::FollowedRule(const Occurrences& occ, std::int64_t nOffset) const
{
    if (!m_rule || m_bOtherDates || occ.following.empty())
        return std::nullopt;
    // The rule of the starts, in the series' time zone, moved by the days
    // between a start there and its alarm here.
    const CDate startDay = DayInZoneOf(*occ.next - nOffset, m_start);
    std::optional<OrvaneRule> rule = OrvaneRuleFrom(*m_rule, startDay);
    if (!rule)
        return std::nullopt;
    rule = ShiftedRule(*rule, LocalDateOf(*occ.next).m_lJulianDay - startDay.m_lJulianDay);
    if (!rule)
        return std::nullopt;
    if (!occ.bEnds)
        return StepsMeet(*rule, occ) ? rule : std::nullopt;
    // The end date: the day UNTIL names (where the last alarm may fall), or
    // else the day of the last occurrence.
    std::vector<CDate> ends;
    if (!IsNull(m_rule->until)) {
        const icaltimetype until = Bound(m_rule->until, m_start.zone);
        std::optional<CTime> moment = MomentOf(until);
        if (moment && until.is_date)
            moment = EndOfDay(LocalDateOf(*moment));
        if (moment && std::int64_t(moment->GetTime()) + nOffset <= INT32_MAX &&
            std::int64_t(moment->GetTime()) + nOffset >= INT32_MIN)
            ends.push_back(std::min(LocalDateOf(*moment + nOffset), CAlarmInfo::GetNeverDate()));
    }
    ends.push_back(LocalDateOf(*occ.last));
    for (const CDate& end : ends) {
        rule->endDate = end;
        if (StepsMeet(*rule, occ))
            return rule;
    }
    return std::nullopt;
}

void ItemReader::Finish(CalendarItem& item, const Occurrences& occ, std::int64_t nOffset) const
{
    if (!occ.next) {
        item.outcome = CalendarItem::Outcome::past;
        return;
    }
    CAlarmInfo alarm(CAlarmInfo::ForLoading{});
    alarm.m_nKind = akAlarm;
    alarm.m_time = *occ.next;
    alarm.SetDescription(m_strText);
    if (const std::optional<OrvaneRule> rule = FollowedRule(occ, nOffset)) {
        alarm.m_nKind = akRecurring;
        ApplyOrvaneRule(alarm, *rule);
    } else {
        alarm.ResetRecurrence();
        item.bNextOnly = !occ.following.empty();
    }
    item.alarm = alarm;
}

CalendarItem ItemReader::ItemFor(icalcomponent* valarm)
{
    CalendarItem item;
    item.strUid = Text(icalcomponent_get_uid(m_item));
    item.bHasReminder = valarm != nullptr;
    m_strText = TextOf(m_item, valarm);
    std::int64_t nOffset = 0;
    if (valarm != nullptr) {
        icalproperty* prop = icalcomponent_get_first_property(valarm, ICAL_TRIGGER_PROPERTY);
        if (prop == nullptr) {
            item.outcome = CalendarItem::Outcome::noMoment;
            return item;
        }
        const icaltriggertype trigger = icalproperty_get_trigger(prop);
        if (!IsNull(trigger.time)) {
            // At a moment of its own: once, whatever the item repeats.
            const std::optional<CTime> moment = MomentOf(Bound(trigger.time, ZoneOf(m_item, prop)));
            if (!moment) {
                item.outcome = CalendarItem::Outcome::noMoment;
                return item;
            }
            Occurrences occ;
            occ.bEnds = true;
            AddMoment(occ, *moment);
            Finish(item, occ, 0);
            return item;
        }
        nOffset = icaldurationtype_as_int(trigger.duration);
        icalparameter* related = icalproperty_get_first_parameter(prop, ICAL_RELATED_PARAMETER);
        if (related != nullptr && icalparameter_get_related(related) == ICAL_RELATED_END)
            nOffset += m_nDuration;
    }
    if (IsNull(m_start) || !MomentOf(m_start)) {
        item.outcome = CalendarItem::Outcome::noMoment;
        return item;
    }
    Finish(item, OccurrencesFrom(nOffset), nOffset);
    return item;
}

void ItemReader::Read(std::vector<CalendarItem>& out)
{
    ReadTimes();
    icalcomponent* valarm = icalcomponent_get_first_component(m_item, ICAL_VALARM_COMPONENT);
    if (valarm == nullptr) {
        out.push_back(ItemFor(nullptr));
        return;
    }
    for (; valarm != nullptr; valarm = icalcomponent_get_next_component(m_item, ICAL_VALARM_COMPONENT))
        out.push_back(ItemFor(valarm));
}

// An occurrence of a series moved from a moment that passed to a later one
// still to come (an item with RECURRENCE-ID) is the series' reminder, as
// "Remind me again" makes one: the series' record takes it, and the item of
// the moved occurrence goes. from holds the component each item came from.
void TakeSnoozedOccurrences(std::vector<CalendarItem>& items, std::vector<icalcomponent*>& from, const CTime& now)
{
    const auto isAlarm = [](const CalendarItem& item, AlarmKind kind) {
        return item.outcome == CalendarItem::Outcome::alarm && item.alarm.GetKind() == kind && !item.strUid.empty();
    };
    std::vector<bool> taken(items.size(), false); // a moved occurrence its series took
    std::vector<bool> took(items.size(), false);  // a series that took one
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CalendarItem& moved = items[i];
        const icaltimetype recurrenceId = TimeOf(from[i], ICAL_RECURRENCEID_PROPERTY);
        if (!isAlarm(moved, akAlarm) || IsNull(recurrenceId))
            continue;
        const std::optional<CTime> occurrence = MomentOf(recurrenceId);
        if (!occurrence || *occurrence > now || *occurrence >= moved.alarm.GetTime())
            continue;
        for (std::size_t j = 0; j < items.size(); ++j) {
            CalendarItem& series = items[j];
            if (took[j] || series.strUid != moved.strUid || !isAlarm(series, akRecurring) ||
                !IsNull(TimeOf(from[j], ICAL_RECURRENCEID_PROPERTY)))
                continue;
            CAlarmInfo& alarm = series.alarm;
            alarm.m_nKind = akRemindAgain;
            alarm.m_baseTime = *occurrence;
            alarm.m_time = moved.alarm.GetTime();
            alarm.SetDescription(moved.alarm.GetDescription());
            series.bHasReminder = true;
            taken[i] = took[j] = true;
            break;
        }
    }
    std::size_t nKept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (taken[i])
            continue;
        if (nKept != i) {
            items[nKept] = std::move(items[i]);
            from[nKept] = from[i];
        }
        ++nKept;
    }
    items.resize(nKept);
    from.resize(nKept);
}

void ReadCalendarComponent(icalcomponent* calendar, const CTime& now, std::vector<CalendarItem>& out)
{
    // Taken first: reading an item looks up zones in the calendar.
    std::vector<icalcomponent*> components;
    for (const icalcomponent_kind kind : {ICAL_VEVENT_COMPONENT, ICAL_VTODO_COMPONENT}) {
        for (icalcomponent* item = icalcomponent_get_first_component(calendar, kind); item != nullptr;
             item = icalcomponent_get_next_component(calendar, kind))
            components.push_back(item);
    }
    std::vector<CalendarItem> items;
    std::vector<icalcomponent*> from;
    for (icalcomponent* component : components) {
        ItemReader(component, now).Read(items);
        from.resize(items.size(), component);
    }
    TakeSnoozedOccurrences(items, from, now);
    for (CalendarItem& item : items)
        out.push_back(std::move(item));
}
} // namespace

CalendarRead ReadCalendar(std::string_view text, const CTime& now)
{
    CalendarRead result;
    const std::string strText(text);
    Component root(icalparser_parse_string(strText.c_str()));
    if (!root)
        return result;
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        result.bCalendar = true;
        ReadCalendarComponent(root.get(), now, result.items);
        return result;
    }
    // Several documents in one file.
    for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c != nullptr;
         c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT)) {
        result.bCalendar = true;
        ReadCalendarComponent(c, now, result.items);
    }
    return result;
}
