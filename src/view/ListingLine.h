// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of the printed listing of the alarms (also written by --list).

#include "dates/DisplayFormats.h"
#include "model/AlarmInfo.h"

// "*Occurred* " when occurred, then for a timer its running time as a
// duration and for every other record its due time and date in the display
// formats given, one blank and the whole description.
CString FormatListingLine(const CAlarmInfo& alarm, const DisplayFormats& formats);
