#include "view/ListingLine.h"

#include "dates/DisplayFormats.h"

CString FormatListingLine(const CAlarmInfo& alarm)
{
    CString strLine = alarm.m_bOccurred ? "*Occurred* " : "";
    if (alarm.m_nKind == akTimer)
        strLine += FormatDuration(long(alarm.m_baseTime - alarm.m_time));
    else
        strLine += alarm.GetDueText();
    strLine += ' ';
    strLine += alarm.m_strDescription;
    return strLine;
}
