#include "AlarmInfo.h"

#include "dates/DisplayFormats.h"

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
    return GetDueTimeText(formats) + " " + GetDueDateText(formats);
}
