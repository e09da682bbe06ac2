// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResourceCodec.h"

#include "ical/IcalExport.h"
#include "ical/IcalImport.h"
#include "ical/IcalUid.h"
#include "platform/Clock.h"

#include <QUuid>
#include <cstdlib>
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

// The record's properties, alarms and time zones from fresh written into
// the event of previous; false when previous holds no event to write into.
bool Patch(icalcomponent* previous, icalcomponent* fresh, const std::string& strUid)
{
    icalcomponent* into = EventOf(previous, strUid);
    icalcomponent* from = EventOf(fresh, strUid);
    if (!into || !from)
        return false;
    for (const icalproperty_kind kind : kRecordProperties) {
        RemoveAll(into, kind);
        for (icalproperty* p = icalcomponent_get_first_property(from, kind); p;
             p = icalcomponent_get_next_property(from, kind))
            icalcomponent_add_property(into, icalproperty_new_clone(p));
    }
    while (icalcomponent* alarm = icalcomponent_get_first_component(into, ICAL_VALARM_COMPONENT)) {
        icalcomponent_remove_component(into, alarm);
        icalcomponent_free(alarm);
    }
    for (icalcomponent* alarm = icalcomponent_get_first_component(from, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(from, ICAL_VALARM_COMPONENT))
        icalcomponent_add_component(into, icalcomponent_new_clone(alarm));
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
    const CalendarExport exported = ExportCalendar({&alarm}, CTime(std::int32_t(GetClock().Now())));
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

bool CIcalResourceCodec::FromICalendar(const std::string& strText, CAlarmInfo& alarm, std::string& strUid) const
{
    const CalendarRead read = ReadCalendar(strText, CTime(std::int32_t(GetClock().Now())));
    for (const CalendarItem& item : read.items) {
        if (item.outcome == CalendarItem::Outcome::alarm) {
            alarm = item.alarm;
            strUid = item.strUid;
            return true;
        }
    }
    return false;
}
