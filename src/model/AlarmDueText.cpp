// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmInfo.h"

#include "dates/DisplayFormats.h"
#include "platform/Translate.h"

CString CAlarmInfo::GetDueDateText(const DisplayFormats& formats) const
{
    return FormatDateForDisplay(m_time, formats);
}

CString CAlarmInfo::GetDueTimeText(const DisplayFormats& formats) const
{
    return FormatTimeForDisplay(m_time, formats, false, false);
}

CString CAlarmInfo::GetDueText(const DisplayFormats& formats) const
{
    //: When an alarm is due: %1 its time of day, %2 its date.
    return FormatText(TrText("CAlarmInfo", "%1 %2", "due time and date"),
                      {GetDueTimeText(formats), GetDueDateText(formats)});
}
