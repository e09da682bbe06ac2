// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ListingLine.h"

#include "platform/Translate.h"

CString FormatListingLine(const CAlarmInfo& alarm, const DisplayFormats& formats)
{
    CString strLine = alarm.m_nKind == akTimer ? FormatDuration(long(alarm.m_baseTime - alarm.m_time))
                                               : alarm.GetDueText(formats);
    strLine += ' ';
    strLine += alarm.m_strDescription;
    if (!alarm.m_bOccurred)
        return strLine;
    //: A line of the printed alarm list of an alarm that went off: %1 is its time and description
    return FormatText(TrText("ListingLine", "*Occurred* %1"), {strLine});
}
