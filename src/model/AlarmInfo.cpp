#include "AlarmInfo.h"

#include "Archive.h"

namespace {
CTime NowWithoutSeconds()
{
    std::tm tm{};
    CTime::GetCurrentTime().GetLocalTm(tm);
    tm.tm_sec = 0;
    return CTime(MakeLocalTime(tm));
}
} // namespace

int TimeUnitSeconds(int nUnit)
{
    switch (nUnit) {
    case tuMinutes: return 60;
    case tuHours: return 3600;
    case tuDays: return 86400;
    default: return 0;
    }
}

CTime CombineDateAndTime(const CDate& date, const CTime& timeOfDay)
{
    std::tm tm{};
    timeOfDay.GetLocalTm(tm);
    WORD m, d, y;
    date.GetMDY(m, d, y);
    return CTime(y, m, d, tm.tm_hour, tm.tm_min, tm.tm_sec, -1);
}

CDate LocalDateOf(const CTime& time)
{
    std::tm tm{};
    time.GetLocalTm(tm);
    return CDate::FromJulianDay(
        std::int32_t(CDate::MakeJulianDay(WORD(tm.tm_mon + 1), WORD(tm.tm_mday), WORD(tm.tm_year + 1900))));
}

CAlarmInfo::CAlarmInfo() : m_time(NowWithoutSeconds())
{
    ResetRecurrence();
}

CAlarmInfo::CAlarmInfo(const CDate& date, const CTime& timeOfDay, const CString& strDescription, int nKind)
    : m_nKind(nKind), m_time(CombineDateAndTime(date, timeOfDay)), m_strDescription(strDescription)
{
    ResetRecurrence();
}

CAlarmInfo::CAlarmInfo(const CString& strDescription, int nKind)
    : m_nKind(nKind),
      m_time(nKind == akCountdown || nKind == akTimer ? CTime::GetCurrentTime() : NowWithoutSeconds()),
      m_strDescription(strDescription)
{
    ResetRecurrence();
}

void CAlarmInfo::ResetRecurrence()
{
    m_nRecurType = rtDaily;
    m_nInterval = 1;
    std::tm tm{};
    m_time.GetLocalTm(tm);
    m_byWeekdays = std::uint8_t(1u << tm.tm_wday);
    m_nDayOfMonth = 0;
    m_nWeekOrdinal = woFirst;
    m_endDate = GetNeverDate();
    m_baseTime = m_time;
    m_strBaseDescription = m_strDescription;
}

CDate CAlarmInfo::GetNeverDate() { return CDate::FromJulianDay(2464728); }

void CAlarmInfo::CopyEditableFrom(const CAlarmInfo& src)
{
    m_nKind = src.m_nKind;
    m_time = src.m_time;
    m_strDescription = src.m_strDescription;
    m_nRecurType = src.m_nRecurType;
    m_nInterval = src.m_nInterval;
    m_byWeekdays = src.m_byWeekdays;
    m_nDayOfMonth = src.m_nDayOfMonth;
    m_nWeekOrdinal = src.m_nWeekOrdinal;
}

void CAlarmInfo::SetToNow(bool bKeepSeconds)
{
    m_time = bKeepSeconds ? CTime::GetCurrentTime() : NowWithoutSeconds();
}

void CAlarmInfo::AddAmount(int nAmount, int nUnit)
{
    m_time += std::int64_t(nAmount) * TimeUnitSeconds(nUnit);
}

void CAlarmInfo::SetTimeFromDate(const CDate& date, const CTime& timeOfDay)
{
    m_time = CombineDateAndTime(date, timeOfDay);
}

void CAlarmInfo::SetBaseTimeFromDate(const CDate& date, const CTime& timeOfDay)
{
    m_baseTime = CombineDateAndTime(date, timeOfDay);
}

void CAlarmInfo::MarkStoppedOn(const CTime& when) { m_endDate = LocalDateOf(when); }

CDate CAlarmInfo::GetDueDate() const { return LocalDateOf(m_time); }

CDate CAlarmInfo::GetBaseDate() const { return LocalDateOf(m_baseTime); }

void CAlarmInfo::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nKind << std::int32_t(m_bOccurred ? 1 : 0) << m_time.GetTime();
        ar.WriteString(m_strDescription);
        ar << m_baseTime.GetTime();
        ar.WriteString(m_strBaseDescription);
        ar << m_nRecurType << m_nInterval << m_byWeekdays << m_nDayOfMonth << m_nWeekOrdinal << m_endDate;
    } else {
        std::int32_t nOccurred = 0, nTime = 0, nBaseTime = 0;
        ar >> m_nKind >> nOccurred >> nTime;
        m_bOccurred = nOccurred != 0;
        m_time = CTime(nTime);
        m_strDescription = ar.ReadString();
        ar >> nBaseTime;
        m_baseTime = CTime(nBaseTime);
        m_strBaseDescription = ar.ReadString();
        ar >> m_nRecurType >> m_nInterval >> m_byWeekdays >> m_nDayOfMonth >> m_nWeekOrdinal >> m_endDate;
    }
}
