// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ClipboardText.h"

CString ClipboardText(const std::vector<const CAlarmInfo*>& alarms, const DisplayFormats& formats)
{
    CString strText;
    for (const CAlarmInfo* pAlarm : alarms) {
        strText += pAlarm->GetDueText(formats);
        strText += "  ";
        strText += pAlarm->m_strDescription;
        strText += "\r\n";
    }
    return strText;
}
