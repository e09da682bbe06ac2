// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text Copy and Cut put on the clipboard.

#include "dates/DisplayFormats.h"
#include "model/AlarmInfo.h"

#include <vector>

// One line per record, in the order given: its due text in the display
// formats given (time, a blank, date), two blanks and the whole
// description, each line ending in CR LF. A description with line breaks
// keeps them.
CString ClipboardText(const std::vector<const CAlarmInfo*>& alarms, const DisplayFormats& formats);
