// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmInfo.h"

#include "Archive.h"

namespace {
CTime WithoutSeconds(const CTime& time)
{
    std::tm tm{};
    time.GetLocalTm(tm);
    tm.tm_sec = 0;
    return CTime(MakeLocalTime(tm));
}

CTime NowWithoutSeconds() { return WithoutSeconds(CTime::GetCurrentTime()); }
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

CAlarmInfo::CAlarmInfo(const CDate& date, const CTime& timeOfDay, const CString& strDescription, AlarmKind nKind)
    : m_nKind(nKind), m_strDescription(strDescription), m_time(CombineDateAndTime(date, timeOfDay))
{
    ResetRecurrence();
}

CAlarmInfo::CAlarmInfo(const CString& strDescription, AlarmKind nKind)
    : m_nKind(nKind),
      m_strDescription(strDescription),
      m_time(nKind == akCountdown || nKind == akTimer ? CTime::GetCurrentTime() : NowWithoutSeconds())
{
    ResetRecurrence();
}

CAlarmInfo CAlarmInfo::Countdown(const CString& strDescription, int nAmount, int nUnit)
{
    CAlarmInfo alarm(strDescription, akCountdown);
    alarm.AddAmount(nAmount, nUnit);
    return alarm;
}

CAlarmInfo CAlarmInfo::Proposal(int nAmount, int nUnit)
{
    CAlarmInfo alarm;
    alarm.AddAmount(nAmount, nUnit);
    return alarm;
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

static_assert(sizeof(CAlarmInfo) == 64, "a record's fields are laid out without padding");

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

void CAlarmInfo::StopTimer(const CTime& now)
{
    m_bOccurred = true;
    MarkStoppedOn(now);
}

void CAlarmInfo::RestartTimer(const CTime& now)
{
    m_bOccurred = false;
    const std::int64_t nElapsed = m_baseTime - m_time;
    m_baseTime = now;
    m_time = now - nElapsed;
}

void CAlarmInfo::RemindAgain(const CTime& now, int nAmount, int nUnit, const CString& strDescription)
{
    m_time = WithoutSeconds(now);
    m_strDescription = strDescription;
    AddAmount(nAmount, nUnit);
    if (m_nKind == akRecurring)
        m_nKind = akRemindAgain;
}

void CAlarmInfo::Dismiss(const CTime& reference)
{
    if (m_nKind == akRecurring || m_nKind == akRemindAgain)
        CompleteOccurrence(reference);
    else
        m_bOccurred = true;
}

void CAlarmInfo::KeepEditedDescription(const CString& strDescription)
{
    m_strBaseDescription = strDescription;
    if (m_nKind != akRemindAgain) // a reminder shows its snooze text until it is answered
        m_strDescription = strDescription;
}

CDate CAlarmInfo::GetDueDate() const { return LocalDateOf(m_time); }

CDate CAlarmInfo::GetBaseDate() const { return LocalDateOf(m_baseTime); }

void CAlarmInfo::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The fixed-size runs between the strings are written in one step each.
        std::uint8_t head[12], tail[21];
        CArchive::StoreU32(head, std::uint32_t(m_nKind));
        CArchive::StoreU32(head + 4, m_bOccurred ? 1 : 0);
        CArchive::StoreU32(head + 8, std::uint32_t(m_time.GetTime()));
        ar.Append(head, sizeof head);
        ar.WriteString(m_strDescription);
        CArchive::StoreU32(head, std::uint32_t(m_baseTime.GetTime()));
        ar.Append(head, 4);
        ar.WriteString(m_strBaseDescription);
        CArchive::StoreU32(tail, std::uint32_t(m_nRecurType));
        CArchive::StoreU32(tail + 4, std::uint32_t(m_nInterval));
        tail[8] = m_byWeekdays;
        CArchive::StoreU32(tail + 9, std::uint32_t(m_nDayOfMonth));
        CArchive::StoreU32(tail + 13, std::uint32_t(m_nWeekOrdinal));
        CArchive::StoreU32(tail + 17, std::uint32_t(m_endDate.m_lJulianDay));
        ar.Append(tail, sizeof tail);
    } else {
        // The fixed-size runs between the strings are read in one step each.
        const std::uint8_t* p = ar.Take(12);
        m_nKind = AlarmKind(std::int32_t(CArchive::LoadU32(p)));
        m_bOccurred = CArchive::LoadU32(p + 4) != 0;
        m_time = CTime(std::int32_t(CArchive::LoadU32(p + 8)));
        ar.ReadString(m_strDescription);
        m_baseTime = CTime(std::int32_t(CArchive::LoadU32(ar.Take(4))));
        ar.ReadString(m_strBaseDescription, &m_strDescription); // mostly the same text
        p = ar.Take(21);
        m_nRecurType = RecurType(std::int32_t(CArchive::LoadU32(p)));
        m_nInterval = std::int32_t(CArchive::LoadU32(p + 4));
        m_byWeekdays = p[8];
        m_nDayOfMonth = std::int32_t(CArchive::LoadU32(p + 9));
        m_nWeekOrdinal = std::int32_t(CArchive::LoadU32(p + 13));
        m_endDate.m_lJulianDay = std::int32_t(CArchive::LoadU32(p + 17));
    }
}
