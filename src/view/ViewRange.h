// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moments a view range lets into the alarm list.

#include "dates/Time.h"

// Inclusive bounds of the range nViewRange (a View command number) around
// the moment now, in local time: the first day at 00:00:00 up to the last
// day at 23:59:00. Weeks run from Sunday to Saturday; any value other than
// Today, This Week, This Month or This Year is All, which is fixed to
// 1971-01-01 00:00:00 .. 2035-02-04 23:59:00.
void GetViewRangeBounds(int nViewRange, const CTime& now, CTime& timeFrom, CTime& timeTo);
