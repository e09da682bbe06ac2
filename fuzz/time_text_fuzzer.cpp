// SPDX-License-Identifier: GPL-3.0-or-later
// Typed times of day. Whatever the text, the parser either refuses it and
// leaves the result alone, or gives a moment on today's date (or the next day
// for an hour of 24) whose fields are in range; written back as "H:MM.SS"
// that moment parses to the same time of day.

#include "FuzzSupport.h"
#include "dates/TimeParse.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    static ScopedTimeZone tz("Europe/Berlin");
    static FixedClock clock(929016000); // 10 June 1999, 14:00 local
    static const CTime today(1999, 6, 10, 0, 0, 0);

    const std::string text(reinterpret_cast<const char*>(pData), nSize);
    CTime out(-7);
    if (!ParseTimeText(text, out)) {
        FUZZ_CHECK(out == CTime(-7));
        return 0;
    }
    std::tm tm{};
    FUZZ_CHECK(out.GetLocalTm(tm));
    FUZZ_CHECK(tm.tm_hour >= 0 && tm.tm_hour <= 23);
    FUZZ_CHECK(tm.tm_min >= 0 && tm.tm_min <= 59);
    FUZZ_CHECK(tm.tm_sec >= 0 && tm.tm_sec <= 59);
    FUZZ_CHECK(out >= today && out - today < 2 * 86400);

    char szBack[32];
    std::snprintf(szBack, sizeof szBack, "%d:%02d.%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    CTime again(-7);
    FUZZ_CHECK(ParseTimeText(szBack, again));
    FUZZ_CHECK(again.GetHour() == tm.tm_hour && again.GetMinute() == tm.tm_min && again.GetSecond() == tm.tm_sec);
    return 0;
}
