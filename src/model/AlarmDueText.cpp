#include "AlarmInfo.h"

#include "ActiveFormats.h"

CString CAlarmInfo::GetDueDateText() const { return FormatDateForDisplay(m_time); }

CString CAlarmInfo::GetDueTimeText() const { return FormatTimeForDisplay(m_time, false, false); }

CString CAlarmInfo::GetDueText() const { return GetDueTimeText() + " " + GetDueDateText(); }
