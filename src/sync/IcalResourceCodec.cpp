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

std::string CIcalResourceCodec::ToICalendar(const CAlarmInfo& alarm, const std::string& strUid) const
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
    char* psz = icalcomponent_as_ical_string_r(calendar);
    std::string text = psz != nullptr ? psz : "";
    std::free(psz);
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
