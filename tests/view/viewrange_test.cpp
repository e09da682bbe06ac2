// SPDX-License-Identifier: GPL-3.0-or-later
// The bounds of the View ranges around the current moment.
#include "frame/CommandIds.h"
#include "view/ViewRange.h"

#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace {
std::string Local(const CTime& t)
{
    std::tm tm{};
    t.GetLocalTm(tm);
    char sz[32];
    std::strftime(sz, sizeof sz, "%Y-%m-%d %H:%M:%S", &tm);
    return sz;
}
} // namespace

TEST(GetViewRangeBounds, EachRangeFromItsFirstDayToItsLastAt2359)
{
    const ScopedTimeZone zone("Europe/Berlin");
    const struct {
        int nRange;
        CTime now;
        const char* pszFrom;
        const char* pszTo;
    } cases[] = {
        {ID_VIEW_TODAY, CTime(2026, 3, 11, 10, 0, 0), "2026-03-11 00:00:00", "2026-03-11 23:59:00"},
        // Wednesday: the Sunday before to the Saturday after.
        {ID_VIEW_WEEK, CTime(2026, 3, 11, 10, 0, 0), "2026-03-08 00:00:00", "2026-03-14 23:59:00"},
        // A Sunday starts its week, a Saturday ends it.
        {ID_VIEW_WEEK, CTime(2026, 3, 8, 0, 0, 0), "2026-03-08 00:00:00", "2026-03-14 23:59:00"},
        {ID_VIEW_WEEK, CTime(2026, 3, 14, 23, 59, 59), "2026-03-08 00:00:00", "2026-03-14 23:59:00"},
        // Weeks across a month and a year end, and across the spring change of clocks.
        {ID_VIEW_WEEK, CTime(2026, 1, 1, 12, 0, 0), "2025-12-28 00:00:00", "2026-01-03 23:59:00"},
        {ID_VIEW_WEEK, CTime(2026, 3, 30, 12, 0, 0), "2026-03-29 00:00:00", "2026-04-04 23:59:00"},
        {ID_VIEW_MONTH, CTime(2024, 2, 10, 9, 0, 0), "2024-02-01 00:00:00", "2024-02-29 23:59:00"},
        {ID_VIEW_MONTH, CTime(2026, 2, 28, 9, 0, 0), "2026-02-01 00:00:00", "2026-02-28 23:59:00"},
        {ID_VIEW_MONTH, CTime(2026, 12, 31, 23, 0, 0), "2026-12-01 00:00:00", "2026-12-31 23:59:00"},
        {ID_VIEW_YEAR, CTime(2026, 7, 4, 9, 0, 0), "2026-01-01 00:00:00", "2026-12-31 23:59:00"},
        {ID_VIEW_ALL, CTime(2026, 7, 4, 9, 0, 0), "1971-01-01 00:00:00", "2035-02-04 23:59:00"},
        {0, CTime(2026, 7, 4, 9, 0, 0), "1971-01-01 00:00:00", "2035-02-04 23:59:00"},
        {32802, CTime(2026, 7, 4, 9, 0, 0), "1971-01-01 00:00:00", "2035-02-04 23:59:00"},
    };
    for (const auto& c : cases) {
        CTime from, to;
        GetViewRangeBounds(c.nRange, c.now, from, to);
        EXPECT_EQ(Local(from), c.pszFrom) << c.nRange << " at " << Local(c.now);
        EXPECT_EQ(Local(to), c.pszTo) << c.nRange << " at " << Local(c.now);
    }
}
