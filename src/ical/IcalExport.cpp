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

// An event at the record's moment with its text; strUid names it.
icalcomponent* EventOf(const CAlarmInfo& alarm, const std::string& strUid, const CTime& now, icaltimezone* zone,
                       const std::string& strZone)
{
    icalcomponent* event = icalcomponent_new_vevent();
    const std::string strText = CalendarText(alarm.GetDescription());
    icalcomponent_add_property(event, icalproperty_new_uid(strUid.c_str()));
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

// A reminder whose series Orvane can write: the series at the snoozed
// occurrence with its own text, and that occurrence moved to the reminder.
bool AddSeriesWithOverride(icalcomponent* calendar, const CAlarmInfo& reminder, const CTime& now, icaltimezone* zone,
                           const std::string& strZone)
{
    CAlarmInfo series = reminder;
    series.m_nKind = akRecurring;
    series.m_time = reminder.GetBaseTime();
    series.SetDescription(reminder.GetBaseDescription());
    if (!ExportsAsSeries(series))
        return false;
    const std::string strUid = StableUid(series);
    icalcomponent_add_component(calendar, EventOf(series, strUid, now, zone, strZone));
    CAlarmInfo moved = reminder;
    moved.m_nKind = akAlarm;
    icalcomponent* event = EventOf(moved, strUid, now, zone, strZone);
    const icaltimetype occurrence = ZonedIcalTime(reminder.GetBaseTime(), zone);
    icalcomponent_add_property(event, WithZone(icalproperty_new_recurrenceid(occurrence), occurrence, strZone));
    icalproperty* mark = icalproperty_new_x("TRUE");
    icalproperty_set_x_name(mark, kReminderMark);
    icalcomponent_add_property(event, mark);
    icalcomponent_add_component(calendar, event);
    return true;
}
} // namespace

CalendarExport ExportCalendar(const std::vector<const CAlarmInfo*>& alarms, const CTime& now, ReminderForm reminders)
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
        ++result.nExported;
        if (reminders == ReminderForm::seriesWithOverride && pAlarm->GetKind() == akRemindAgain &&
            AddSeriesWithOverride(calendar.get(), *pAlarm, now, zone, strZone))
            continue;
        icalcomponent_add_component(calendar.get(), EventOf(*pAlarm, StableUid(*pAlarm), now, zone, strZone));
    }
    char* psz = icalcomponent_as_ical_string_r(calendar.get());
    result.strText = psz != nullptr ? psz : "";
    std::free(psz);
    return result;
}
