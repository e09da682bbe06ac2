// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a row of the alarm list shows for a record: the texts of its three
// columns, its picture, and the order of rows by a column.

#include "dates/DisplayFormats.h"
#include "model/AlarmInfo.h"

#include <vector>

// Columns of the list (column index = the record's field shown).
enum ListColumn { lcDate = 0, lcTime = 1, lcDescription = 2 };
inline constexpr int kListColumnCount = 3;
// Descriptions longer than this many characters are cut in the list.
inline constexpr std::size_t kMaxListDescription = 255;

// "H:MM.S" of a signed count of seconds, truncating toward zero: hours are
// not reduced to days and the seconds have no leading zero (65 -> "0:01.5").
CString FormatRunningTime(long long nSeconds);

// The text of one cell in the display formats given; now is the moment a
// pending countdown counts down to.
CString AlarmCellText(const CAlarmInfo& alarm, int nColumn, const CTime& now, const DisplayFormats& formats);
// Texts as wide as a date or time cell can be in the display formats given
// (every month and weekday name, morning and afternoon hours), for sizing a
// column before it holds rows; none for the description.
std::vector<CString> ColumnSampleTexts(int nColumn, const DisplayFormats& formats);
// The picture of a row: the kind, plus 5 once occurred (a timer: stopped).
int AlarmImageIndex(const CAlarmInfo& alarm);

// The row order: columns 0 and 1 by the whole moment, column 2 by the
// descriptions as unsigned bytes (strcmp); any other column: equal.
// Negative, zero or positive; always ascending.
int CompareAlarms(const CAlarmInfo* pAlarm1, const CAlarmInfo* pAlarm2, int nColumn);
