// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewRange.h"

#include "dates/Date.h"
#include "frame/CommandIds.h"

void GetViewRangeBounds(int nViewRange, const CTime& now, CTime& timeFrom, CTime& timeTo)
{
    const int nYear = now.GetYear();
    const int nMonth = now.GetMonth();
    const int nDay = now.GetDay();
    // Local fields out of their range are normalised by mktime, so day 0 or
    // day 35 lands in the neighbouring month.
    auto dayStart = [&](int nMon, int nMday) { return CTime(nYear, nMon, nMday, 0, 0, 0); };
    auto dayEnd = [&](int nMon, int nMday) { return CTime(nYear, nMon, nMday, 23, 59, 0); };
    switch (nViewRange) {
    case ID_VIEW_TODAY:
        timeFrom = dayStart(nMonth, nDay);
        timeTo = dayEnd(nMonth, nDay);
        return;
    case ID_VIEW_WEEK: {
        const int nSunday = nDay - (now.GetDayOfWeek() - 1);
        timeFrom = dayStart(nMonth, nSunday);
        timeTo = dayEnd(nMonth, nSunday + 6);
        return;
    }
    case ID_VIEW_MONTH: {
        const CDate first = CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(WORD(nMonth), 1, WORD(nYear))));
        timeFrom = dayStart(nMonth, 1);
        timeTo = dayEnd(nMonth, CDate::DaysInMonth(first));
        return;
    }
    case ID_VIEW_YEAR:
        timeFrom = dayStart(1, 1);
        timeTo = dayEnd(12, 31);
        return;
    default:
        timeFrom = CTime(1971, 1, 1, 0, 0, 0);
        timeTo = CTime(2035, 2, 4, 23, 59, 0);
        return;
    }
}
