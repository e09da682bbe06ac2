// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moments between Orvane's CTime (local time through the C library) and
// libical's times, and the user's time zone.

#include "dates/Date.h"
#include "dates/Time.h"

#include <libical/ical.h>

#include <optional>
#include <string>

// The name of the system's time zone ("Europe/Berlin"): TZ when it names
// one (also as a path under a zoneinfo folder), else the zone /etc/localtime
// links to, else /etc/timezone; empty when none is found.
std::string SystemZoneName();
// libical's zone of that name from its built-in data; nullptr when it has none.
icaltimezone* UserTimeZone();

// The moment in UTC.
icaltimetype UtcIcalTime(const CTime& time);
// The moment as the local clock time of zone (the C library's local fields),
// bound to zone; in UTC when zone is nullptr.
icaltimetype ZonedIcalTime(const CTime& time, icaltimezone* zone);
// The moment's local clock time (or date) without a zone.
icaltimetype FloatingIcalTime(const CTime& time, bool bDate);
// The last second of a local date.
CTime EndOfDay(const CDate& date);
// The moment a libical time stands for: a date alone is local midnight, a
// time without zone is local clock time. None when it is not valid or lies
// outside the 32-bit range of moments.
std::optional<CTime> MomentOf(const icaltimetype& time);
