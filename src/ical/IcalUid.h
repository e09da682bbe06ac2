// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The UID an exported record carries: a hash of what its event says (the
// moment, the text and, for a series, its rule), so that exporting the same
// records again gives the same UIDs, and an imported event that makes the
// same record as one already stored is known as that one.

#include "model/AlarmInfo.h"

#include <string>

// The domain part of every UID Orvane writes.
inline constexpr const char* kUidDomain = "orvane.quillmar.com";

// "<16 hex digits>@orvane.quillmar.com". Timers have one too, though they
// are never exported.
std::string StableUid(const CAlarmInfo& alarm);
// Whether a record is exported as a series (with its rule) rather than as
// one moment: a recurring alarm whose rule a calendar can state.
bool ExportsAsSeries(const CAlarmInfo& alarm);
