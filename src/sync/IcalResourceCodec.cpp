// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResourceCodec.h"

#include "ical/IcalExport.h"
#include "ical/IcalImport.h"
#include "ical/IcalUid.h"
#include "platform/Clock.h"

#include <QUuid>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <span>
#include <vector>
#include <libical/ical.h>

bool CIcalResourceCodec::IsCalendarItem(const CAlarmInfo& alarm) const
{
    return alarm.GetKind() != akTimer;
}

std::string CIcalResourceCodec::NewUid(const CAlarmInfo&) const
{
    // Unique whatever the record says: two records alike are two resources.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + "@" + kUidDomain;
}

namespace {
// What the record says of an event; the rest of it belongs to whoever put it there.
constexpr icalproperty_kind kRecordProperties[] = {ICAL_DTSTART_PROPERTY, ICAL_DTEND_PROPERTY,
                                                   ICAL_DURATION_PROPERTY, ICAL_RRULE_PROPERTY,
                                                   ICAL_EXDATE_PROPERTY, ICAL_RDATE_PROPERTY,
                                                   ICAL_SUMMARY_PROPERTY, ICAL_DESCRIPTION_PROPERTY,
                                                   ICAL_DTSTAMP_PROPERTY};
// What it says of a series that keeps its dates there.
constexpr icalproperty_kind kTextProperties[] = {ICAL_SUMMARY_PROPERTY, ICAL_DESCRIPTION_PROPERTY,
                                                 ICAL_DTSTAMP_PROPERTY};
// Occurrences looked through for the record's next one.
constexpr int kMaxOccurrences = 100000;

std::string Text(icalcomponent* calendar)
{
    char* psz = icalcomponent_as_ical_string_r(calendar);
    std::string text = psz != nullptr ? psz : "";
    std::free(psz);
    return text;
}

icalcomponent* EventOf(icalcomponent* calendar, const std::string& strUid)
{
    icalcomponent* first = nullptr;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const char* pszUid = icalcomponent_get_uid(event);
        // The series itself, not one of its changed occurrences.
        if (pszUid && strUid == pszUid &&
            !icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY))
            return event;
        if (!first)
            first = event;
    }
    return first;
}

void RemoveAll(icalcomponent* component, icalproperty_kind kind)
{
    while (icalproperty* p = icalcomponent_get_first_property(component, kind)) {
        icalcomponent_remove_property(component, p);
        icalproperty_free(p);
    }
}

// The moment a time stands for; false for a date or a floating time.
bool MomentOf(const icaltimetype& time, std::time_t& moment)
{
    if (icaltime_is_null_time(time) || time.is_date || time.zone == nullptr)
        return false;
    moment = icaltime_as_timet_with_zone(time, time.zone);
    return true;
}

std::string RuleText(icalproperty* rrule)
{
    icalrecurrencetype rule = icalproperty_get_rrule(rrule);
    char* psz = icalrecurrencetype_as_string_r(&rule);
    std::string text = psz != nullptr ? psz : "";
    std::free(psz);
    return text;
}

// Whether the record is the series there, moved on to one of its
// occurrences: the same one rule, its start an occurrence of theirs.
bool FollowsSeries(icalcomponent* theirs, icalcomponent* mine)
{
    icalproperty* theirRule = icalcomponent_get_first_property(theirs, ICAL_RRULE_PROPERTY);
    icalproperty* myRule = icalcomponent_get_first_property(mine, ICAL_RRULE_PROPERTY);
    if (!theirRule || !myRule || icalcomponent_get_next_property(theirs, ICAL_RRULE_PROPERTY) ||
        RuleText(theirRule).empty() || RuleText(theirRule) != RuleText(myRule))
        return false;
    const icaltimetype start = icalcomponent_get_dtstart(theirs);
    std::time_t tStart = 0;
    std::time_t tNext = 0;
    if (!MomentOf(start, tStart) || !MomentOf(icalcomponent_get_dtstart(mine), tNext) || tNext < tStart)
        return false;
    icalrecur_iterator* it = icalrecur_iterator_new(icalproperty_get_rrule(theirRule), start);
    if (!it)
        return false;
    bool bFound = false;
    for (int n = 0; n < kMaxOccurrences; ++n) {
        icaltimetype occurrence = icalrecur_iterator_next(it);
        if (occurrence.zone == nullptr)
            occurrence.zone = start.zone;
        std::time_t t = 0;
        if (!MomentOf(occurrence, t) || t > tNext)
            break;
        if (t == tNext) {
            bFound = true;
            break;
        }
    }
    icalrecur_iterator_free(it);
    return bFound;
}

// The occurrences of a calendar that Orvane's "Remind me again" moved.
std::vector<icalcomponent*> MovedByReminder(icalcomponent* calendar)
{
    std::vector<icalcomponent*> moved;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_X_PROPERTY)) {
            if (const char* pszName = icalproperty_get_x_name(p); pszName && std::strcmp(pszName, kReminderMark) == 0) {
                moved.push_back(event);
                break;
            }
        }
    }
    return moved;
}

// The record's properties, alarms and time zones from fresh written into
// the event of previous; false when previous holds no event to write into.
// A series the record still follows keeps its start, rule and dates: an
// answered occurrence moves the record on, not the series.
bool Patch(icalcomponent* previous, icalcomponent* fresh, const std::string& strUid)
{
    icalcomponent* into = EventOf(previous, strUid);
    icalcomponent* from = EventOf(fresh, strUid);
    if (!into || !from)
        return false;
    const bool bKeepDates = FollowsSeries(into, from);
    // An event moved to a new start keeps its length.
    std::optional<icaldurationtype> length;
    if (!bKeepDates && !icalcomponent_get_first_property(from, ICAL_DTEND_PROPERTY) &&
        !icalcomponent_get_first_property(from, ICAL_DURATION_PROPERTY) &&
        (icalcomponent_get_first_property(into, ICAL_DTEND_PROPERTY) ||
         icalcomponent_get_first_property(into, ICAL_DURATION_PROPERTY)))
        length = icalcomponent_get_duration(into);
    const auto kinds = bKeepDates ? std::span<const icalproperty_kind>(kTextProperties)
                                  : std::span<const icalproperty_kind>(kRecordProperties);
    for (const icalproperty_kind kind : kinds) {
        RemoveAll(into, kind);
        for (icalproperty* p = icalcomponent_get_first_property(from, kind); p;
             p = icalcomponent_get_next_property(from, kind))
            icalcomponent_add_property(into, icalproperty_new_clone(p));
    }
    if (length && !length->is_neg && !icaldurationtype_is_bad_duration(*length) &&
        !icaldurationtype_is_null_duration(*length))
        icalcomponent_add_property(into, icalproperty_new_duration(*length));
    while (icalcomponent* alarm = icalcomponent_get_first_component(into, ICAL_VALARM_COMPONENT)) {
        icalcomponent_remove_component(into, alarm);
        icalcomponent_free(alarm);
    }
    for (icalcomponent* alarm = icalcomponent_get_first_component(from, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(from, ICAL_VALARM_COMPONENT))
        icalcomponent_add_component(into, icalcomponent_new_clone(alarm));
    // The occurrence "Remind me again" moved is the record's: the one written
    // before goes, the record's own (if it is a reminder now) comes.
    for (icalcomponent* moved : MovedByReminder(previous)) {
        icalcomponent_remove_component(previous, moved);
        icalcomponent_free(moved);
    }
    const std::vector<icalcomponent*> moved = MovedByReminder(fresh);
    for (icalcomponent* event : moved)
        icalcomponent_add_component(previous, icalcomponent_new_clone(event));
    if (bKeepDates && moved.empty())
        return true;
    for (icalcomponent* zone = icalcomponent_get_first_component(fresh, ICAL_VTIMEZONE_COMPONENT); zone;
         zone = icalcomponent_get_next_component(fresh, ICAL_VTIMEZONE_COMPONENT)) {
        icalproperty* id = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
        if (id && !icalcomponent_get_timezone(previous, icalproperty_get_tzid(id)))
            icalcomponent_add_component(previous, icalcomponent_new_clone(zone));
    }
    return true;
}
} // namespace

std::string CIcalResourceCodec::ToICalendar(const CAlarmInfo& alarm, const std::string& strUid,
                                            const std::string& strPrevious) const
{
    const CalendarExport exported = ExportCalendar({&alarm}, CTime(std::int32_t(GetClock().Now())),
                                                   ReminderForm::seriesWithOverride);
    // The export names the event by what it says; a resource keeps its UID
    // through every change.
    icalcomponent* calendar = icalparser_parse_string(exported.strText.c_str());
    if (calendar == nullptr)
        return {};
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
        icalcomponent_set_uid(event, strUid.c_str());
    std::string text;
    if (!strPrevious.empty()) {
        if (icalcomponent* previous = icalparser_parse_string(strPrevious.c_str())) {
            if (icalcomponent_isa(previous) == ICAL_VCALENDAR_COMPONENT && Patch(previous, calendar, strUid))
                text = Text(previous);
            icalcomponent_free(previous);
        }
    }
    if (text.empty())
        text = Text(calendar);
    icalcomponent_free(calendar);
    return text;
}

namespace {
bool FirstAlarm(const std::string& strText, const CTime& now, CAlarmInfo& alarm, std::string& strUid)
{
    const CalendarRead read = ReadCalendar(strText, now);
    for (const CalendarItem& item : read.items) {
        if (item.outcome == CalendarItem::Outcome::alarm) {
            alarm = item.alarm;
            strUid = item.strUid;
            return true;
        }
    }
    return false;
}

// The latest DTSTAMP or LAST-MODIFIED of the resource's items; 0: none.
std::time_t WrittenAt(const std::string& strText)
{
    icalcomponent* calendar = icalparser_parse_string(strText.c_str());
    if (!calendar)
        return 0;
    std::time_t latest = 0;
    for (icalcomponent* item = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); item;
         item = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(item);
        if (kind != ICAL_VEVENT_COMPONENT && kind != ICAL_VTODO_COMPONENT)
            continue;
        if (icalproperty* p = icalcomponent_get_first_property(item, ICAL_DTSTAMP_PROPERTY))
            latest = std::max(latest, icaltime_as_timet_with_zone(icalproperty_get_dtstamp(p),
                                                                  icaltimezone_get_utc_timezone()));
        if (icalproperty* p = icalcomponent_get_first_property(item, ICAL_LASTMODIFIED_PROPERTY))
            latest = std::max(latest, icaltime_as_timet_with_zone(icalproperty_get_lastmodified(p),
                                                                  icaltimezone_get_utc_timezone()));
    }
    icalcomponent_free(calendar);
    return latest;
}
} // namespace

bool CIcalResourceCodec::FromICalendar(const std::string& strText, CAlarmInfo& alarm, std::string& strUid) const
{
    const std::time_t now = std::time_t(GetClock().Now());
    if (!FirstAlarm(strText, CTime(std::int32_t(now)), alarm, strUid))
        return false;
    // A series' reminder still to come when it was written, read after its
    // moment, still rings here.
    if (alarm.GetKind() == akRecurring) {
        const std::time_t written = WrittenAt(strText);
        CAlarmInfo asWritten(CAlarmInfo::ForLoading{});
        std::string strWrittenUid;
        if (written > 0 && written < now && written <= INT32_MAX &&
            FirstAlarm(strText, CTime(std::int32_t(written)), asWritten, strWrittenUid) &&
            asWritten.GetKind() == akRemindAgain && strWrittenUid == strUid)
            alarm = asWritten;
    }
    return true;
}

bool CIcalResourceCodec::FromICalendarAsWritten(const std::string& strText, CAlarmInfo& alarm,
                                                std::string& strUid) const
{
    const std::time_t written = WrittenAt(strText);
    const std::time_t now = std::time_t(GetClock().Now());
    if (written <= 0 || written >= now || written > INT32_MAX)
        return false;
    return FirstAlarm(strText, CTime(std::int32_t(written)), alarm, strUid);
}
