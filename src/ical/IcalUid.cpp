// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcalUid.h"

#include "IcalRule.h"
#include "IcalText.h"

#include <cstdint>
#include <cstdio>

namespace {
// FNV-1a, 64 bits: stable across builds and machines, unlike std::hash.
class Fnv {
public:
    void Add(const std::string& str)
    {
        for (unsigned char c : str)
            Byte(c);
        Byte(0); // a separator, so that "ab","c" and "a","bc" differ
    }
    void Add(std::int64_t n) { Add(std::to_string(n)); }
    std::uint64_t Value() const { return m_hash; }

private:
    void Byte(unsigned char c)
    {
        m_hash ^= c;
        m_hash *= 0x100000001b3ULL;
    }
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
};
} // namespace

bool ExportsAsSeries(const CAlarmInfo& alarm)
{
    return alarm.GetKind() == akRecurring && OrvaneRuleIsValid(alarm);
}

std::string StableUid(const CAlarmInfo& alarm)
{
    Fnv fnv;
    fnv.Add(alarm.GetTime().GetTime());
    // The text as a calendar holds it, so that the record read back from one has the same UID.
    fnv.Add(CalendarText(std::string(alarm.GetDescription())));
    if (alarm.GetKind() == akTimer) {
        fnv.Add("timer");
    } else if (ExportsAsSeries(alarm)) {
        // The fields the rule reads, not those it leaves as they were.
        const OrvaneRule rule = OrvaneRuleOf(alarm);
        fnv.Add("series");
        fnv.Add(std::int64_t(rule.type));
        fnv.Add(rule.nInterval);
        fnv.Add(rule.byWeekdays);
        fnv.Add(rule.nDayOfMonth);
        fnv.Add(rule.nWeekOrdinal);
        fnv.Add(rule.endDate.m_lJulianDay);
    }
    char sz[17];
    std::snprintf(sz, sizeof sz, "%016llx", static_cast<unsigned long long>(fnv.Value()));
    return std::string(sz) + "@" + kUidDomain;
}
