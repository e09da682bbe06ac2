// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcalExport.h"

#include "IcalRule.h"
#include "IcalText.h"
#include "IcalTime.h"
#include "IcalUid.h"

#include <cstdlib>
#include <memory>

namespace {
struct ComponentFree {
    void operator()(icalcomponent* p) const { icalcomponent_free(p); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// The property with a TZID parameter naming its time's zone as strZone.
icalproperty* WithZone(icalproperty* prop, const icaltimetype& time, const std::string& strZone)
{
    if (time.zone != nullptr && !icaltime_is_utc(time))
        icalproperty_add_parameter(prop, icalparameter_new_tzid(strZone.c_str()));
    return prop;
}

icalcomponent* EventOf(const CAlarmInfo& alarm, const CTime& now, icaltimezone* zone, const std::string& strZone)
{
    icalcomponent* event = icalcomponent_new_vevent();
    const std::string strText = CalendarText(alarm.GetDescription());
    icalcomponent_add_property(event, icalproperty_new_uid(StableUid(alarm).c_str()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(UtcIcalTime(now)));
    const icaltimetype start = ZonedIcalTime(alarm.GetTime(), zone);
    icalcomponent_add_property(event, WithZone(icalproperty_new_dtstart(start), start, strZone));
    icalcomponent_add_property(event, icalproperty_new_summary(strText.c_str()));
    if (ExportsAsSeries(alarm))
        icalcomponent_add_property(event, icalproperty_new_rrule(RecurOf(OrvaneRuleOf(alarm))));

    icalcomponent* valarm = icalcomponent_new_valarm();
    icalcomponent_add_property(valarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(valarm, icalproperty_new_description(strText.c_str()));
    icaltriggertype trigger;
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_null_duration();
    icalcomponent_add_property(valarm, icalproperty_new_trigger(trigger));
    icalcomponent_add_component(event, valarm);
    return event;
}
} // namespace

CalendarExport ExportCalendar(const std::vector<const CAlarmInfo*>& alarms, const CTime& now)
{
    CalendarExport result;
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Quillmar//Orvane//EN"));

    icaltimezone* zone = UserTimeZone();
    const std::string strZone = zone != nullptr ? SystemZoneName() : std::string();
    bool bAnyEvent = false;
    for (const CAlarmInfo* pAlarm : alarms)
        bAnyEvent = bAnyEvent || pAlarm->GetKind() != akTimer;
    if (zone != nullptr && bAnyEvent) {
        // libical's own name for the zone carries a prefix; the file names it as the system does.
        icalcomponent* vtimezone = icalcomponent_new_clone(icaltimezone_get_component(zone));
        if (icalproperty* tzid = icalcomponent_get_first_property(vtimezone, ICAL_TZID_PROPERTY))
            icalproperty_set_tzid(tzid, strZone.c_str());
        icalcomponent_add_component(calendar.get(), vtimezone);
    }
    for (const CAlarmInfo* pAlarm : alarms) {
        if (pAlarm->GetKind() == akTimer) {
            ++result.nTimers;
            continue;
        }
        icalcomponent_add_component(calendar.get(), EventOf(*pAlarm, now, zone, strZone));
        ++result.nExported;
    }
    char* psz = icalcomponent_as_ical_string_r(calendar.get());
    result.strText = psz != nullptr ? psz : "";
    std::free(psz);
    return result;
}
