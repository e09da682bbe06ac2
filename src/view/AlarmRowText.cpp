// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/AlarmRowText.h"

#include "dates/TextEncoding.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

CString FormatRunningTime(long long nSeconds)
{
    const long long nHours = nSeconds / 3600;
    const long long nMinutes = nSeconds / 60 - nHours * 60;
    char szMinutes[32];
    std::snprintf(szMinutes, sizeof szMinutes, nMinutes < 10 ? "0%lld" : "%lld", nMinutes);
    char szText[96];
    std::snprintf(szText, sizeof szText, "%lld:%s.%lld", nHours, szMinutes, nSeconds % 60);
    return szText;
}

CString AlarmCellText(const CAlarmInfo& alarm, int nColumn, const CTime& now, const DisplayFormats& formats)
{
    switch (nColumn) {
    case lcDate:
        return FormatDateForDisplay(alarm.m_time, formats);
    case lcTime:
        if (alarm.m_nKind == akTimer)
            return FormatRunningTime(alarm.m_baseTime - alarm.m_time);
        // An overdue countdown waits for its alert (behind another one, say):
        // it shows no time left, never a negative one.
        if (alarm.m_nKind == akCountdown && !alarm.m_bOccurred)
            return FormatRunningTime(std::max<long long>(0, alarm.m_time - now));
        return FormatTimeForDisplay(alarm.m_time, formats, false, false);
    case lcDescription:
        return Utf8Left(alarm.m_strDescription, kMaxListDescription);
    default:
        return {};
    }
}

std::vector<CString> ColumnSampleTexts(int nColumn, const DisplayFormats& formats)
{
    std::vector<CString> texts;
    if (nColumn == lcDate) {
        // The 22nd to the 28th of each month: every weekday with every month.
        for (int nMonth = 1; nMonth <= 12; ++nMonth) {
            for (int nDay = 22; nDay <= 28; ++nDay)
                texts.push_back(FormatDateForDisplay(CTime(2026, nMonth, nDay, 12, 0, 0), formats));
        }
    } else if (nColumn == lcTime) {
        for (int nHour : {0, 10, 12, 22, 23})
            texts.push_back(FormatTimeForDisplay(CTime(2026, 1, 1, nHour, 58, 58), formats, false, false));
        texts.push_back(FormatRunningTime(99 * 3600 + 58 * 60 + 58));
    }
    return texts;
}

int AlarmImageIndex(const CAlarmInfo& alarm)
{
    return int(alarm.m_nKind) + (alarm.m_bOccurred ? 5 : 0);
}

int CompareAlarms(const CAlarmInfo* pAlarm1, const CAlarmInfo* pAlarm2, int nColumn)
{
    switch (nColumn) {
    case lcDate:
    case lcTime:
        return pAlarm1->m_time < pAlarm2->m_time ? -1 : (pAlarm2->m_time < pAlarm1->m_time ? 1 : 0);
    case lcDescription:
        return std::strcmp(pAlarm1->m_strDescription.c_str(), pAlarm2->m_strDescription.c_str());
    default:
        return 0;
    }
}
