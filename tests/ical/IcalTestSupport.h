// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the iCalendar tests: records by their fields, dates, and
// a comparison of records by what they mean.

#include "ical/IcalRule.h"
#include "model/AlarmInfo.h"
#include "support/KindPrinting.h"

#include <gtest/gtest.h>

#include <string>

inline CDate Day(int nYear, int nMonth, int nDay)
{
    return CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(WORD(nMonth), WORD(nDay), WORD(nYear))));
}

inline CAlarmInfo OneTime(const CTime& at, const std::string& strText, AlarmKind kind = akAlarm)
{
    CAlarmInfo alarm(CAlarmInfo::ForLoading{});
    alarm.m_nKind = kind;
    alarm.m_time = at;
    alarm.SetDescription(strText);
    alarm.ResetRecurrence();
    return alarm;
}

inline CAlarmInfo Series(const CTime& at, const std::string& strText, const OrvaneRule& rule)
{
    CAlarmInfo alarm = OneTime(at, strText, akRecurring);
    ApplyOrvaneRule(alarm, rule);
    return alarm;
}

inline OrvaneRule Rule(RecurType type, int nInterval, std::uint8_t byWeekdays = 0, int nDayOfMonth = 0,
                       int nWeekOrdinal = woFirst, CDate endDate = CAlarmInfo::GetNeverDate())
{
    OrvaneRule rule;
    rule.type = type;
    rule.nInterval = nInterval;
    rule.byWeekdays = byWeekdays;
    rule.nDayOfMonth = nDayOfMonth;
    rule.nWeekOrdinal = nWeekOrdinal;
    rule.endDate = endDate;
    return rule;
}

// Weekday bits.
inline constexpr std::uint8_t SU = 0x01, MO = 0x02, TU = 0x04, WE = 0x08, TH = 0x10, FR = 0x20, SA = 0x40;

// The same record as far as a calendar can say: kind, moment, text and the
// fields its rule reads.
inline void ExpectSameRecord(const CAlarmInfo& actual, const CAlarmInfo& expected, const std::string& strWhat)
{
    EXPECT_EQ(actual.GetKind(), expected.GetKind()) << strWhat;
    EXPECT_EQ(actual.GetTime().GetTime(), expected.GetTime().GetTime()) << strWhat;
    EXPECT_EQ(std::string(actual.GetDescription()), std::string(expected.GetDescription())) << strWhat;
    EXPECT_FALSE(actual.IsOccurred()) << strWhat;
    EXPECT_EQ(actual.GetBaseTime().GetTime(), actual.GetTime().GetTime()) << strWhat;
    if (expected.GetKind() == akRecurring) {
        const OrvaneRule a = OrvaneRuleOf(actual), e = OrvaneRuleOf(expected);
        EXPECT_EQ(int(a.type), int(e.type)) << strWhat;
        EXPECT_EQ(a.nInterval, e.nInterval) << strWhat;
        EXPECT_EQ(int(a.byWeekdays), int(e.byWeekdays)) << strWhat;
        EXPECT_EQ(a.nDayOfMonth, e.nDayOfMonth) << strWhat;
        EXPECT_EQ(a.nWeekOrdinal, e.nWeekOrdinal) << strWhat;
        EXPECT_EQ(a.endDate.m_lJulianDay, e.endDate.m_lJulianDay) << strWhat;
    }
}

// The value of the first line of text that starts with strName followed by ':' or ';'.
inline std::string LineValue(const std::string& text, const std::string& strName)
{
    for (std::size_t n = 0; (n = text.find(strName, n)) != std::string::npos; ++n) {
        if ((n == 0 || text[n - 1] == '\n') && n + strName.size() < text.size() &&
            (text[n + strName.size()] == ':' || text[n + strName.size()] == ';')) {
            const std::size_t nEnd = text.find("\r\n", n);
            const std::string strLine = text.substr(n, nEnd - n);
            return strLine.substr(strLine.find(':') + 1);
        }
    }
    return {};
}

// The text from the first VEVENT on.
inline std::string EventPart(const std::string& text)
{
    const std::size_t n = text.find("BEGIN:VEVENT");
    return n == std::string::npos ? std::string() : text.substr(n);
}
