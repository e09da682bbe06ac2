// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A record as a calendar resource and back, for the sync.

#include "model/AlarmInfo.h"

#include <string>

class IResourceCodec {
public:
    virtual ~IResourceCodec() = default;
    // Whether the record goes to the calendar at all (timers stay here).
    virtual bool IsCalendarItem(const CAlarmInfo& alarm) const = 0;
    // A new UID for a record that was never on the calendar.
    virtual std::string NewUid(const CAlarmInfo& alarm) const = 0;
    // The resource's text: one calendar object carrying strUid. Given the
    // resource as last read (strPrevious), what the record says is written
    // into it and what other programs put there stays.
    virtual std::string ToICalendar(const CAlarmInfo& alarm, const std::string& strUid,
                                    const std::string& strPrevious = {}) const = 0;
    // The record a resource gives here and the resource's UID; false when it
    // gives none (nothing of it still to come, or nothing Orvane can hold).
    virtual bool FromICalendar(const std::string& strText, CAlarmInfo& alarm, std::string& strUid) const = 0;
    // As FromICalendar, but with the moments read as of when the resource was
    // written (its DTSTAMP, or LAST-MODIFIED when later): a moment that came
    // after it was written, though before now, is still to ring; false when
    // none was still to come then, or the resource says nothing of it.
    virtual bool FromICalendarAsWritten(const std::string& strText, CAlarmInfo& alarm,
                                        std::string& strUid) const = 0;
};

// The codec on the iCalendar mapping (libical), in the user's time zone,
// moments before the clock's now being past.
class CIcalResourceCodec : public IResourceCodec {
public:
    bool IsCalendarItem(const CAlarmInfo& alarm) const override;
    std::string NewUid(const CAlarmInfo& alarm) const override;
    std::string ToICalendar(const CAlarmInfo& alarm, const std::string& strUid,
                            const std::string& strPrevious = {}) const override;
    bool FromICalendar(const std::string& strText, CAlarmInfo& alarm, std::string& strUid) const override;
    bool FromICalendarAsWritten(const std::string& strText, CAlarmInfo& alarm, std::string& strUid) const override;
};
