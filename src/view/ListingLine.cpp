#include "view/ListingLine.h"

CString FormatListingLine(const CAlarmInfo& alarm, const DisplayFormats& formats)
{
    CString strLine = alarm.m_bOccurred ? "*Occurred* " : "";
    if (alarm.m_nKind == akTimer)
        strLine += FormatDuration(long(alarm.m_baseTime - alarm.m_time));
    else
        strLine += alarm.GetDueText(formats);
    strLine += ' ';
    strLine += alarm.m_strDescription;
    return strLine;
}
