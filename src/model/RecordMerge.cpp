// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordMerge.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace {
bool IsRunningTimer(const CAlarmInfo& alarm) { return alarm.m_nKind == akTimer && !alarm.m_bOccurred; }

// Folds a value into a hash (the boost::hash_combine step, 64-bit).
std::uint64_t Fold(std::uint64_t nHash, std::uint64_t nValue)
{
    return nHash ^ (nValue + 0x9e3779b97f4a7c15ull + (nHash << 6) + (nHash >> 2));
}
std::uint64_t TextHash(std::string_view str) { return std::hash<std::string_view>{}(str); }
} // namespace

bool SameStoredRecord(const CAlarmInfo& a, const CAlarmInfo& b)
{
    return a.m_nKind == b.m_nKind && a.m_bOccurred == b.m_bOccurred && a.m_time == b.m_time &&
           a.m_strDescription == b.m_strDescription &&
           (IsRunningTimer(a) || a.m_baseTime == b.m_baseTime) &&
           a.m_strBaseDescription == b.m_strBaseDescription && a.m_nRecurType == b.m_nRecurType &&
           a.m_nInterval == b.m_nInterval && a.m_byWeekdays == b.m_byWeekdays &&
           a.m_nDayOfMonth == b.m_nDayOfMonth && a.m_nWeekOrdinal == b.m_nWeekOrdinal && a.m_endDate == b.m_endDate;
}

std::uint64_t StoredRecordHash(const CAlarmInfo& alarm)
{
    std::uint64_t nHash = TextHash(alarm.m_strDescription.view());
    nHash = Fold(nHash, (std::uint64_t(alarm.m_nKind) << 1) | (alarm.m_bOccurred ? 1 : 0));
    nHash = Fold(nHash, std::uint32_t(alarm.m_time.GetTime()));
    nHash = Fold(nHash, IsRunningTimer(alarm) ? 0 : std::uint32_t(alarm.m_baseTime.GetTime()));
    // The base text is mostly the text itself: hashed only when it differs.
    if (alarm.m_strBaseDescription != alarm.m_strDescription.view())
        nHash = Fold(nHash, TextHash(alarm.m_strBaseDescription.view()));
    nHash = Fold(nHash, (std::uint64_t(std::uint32_t(alarm.m_nRecurType)) << 32) | std::uint32_t(alarm.m_nInterval));
    nHash = Fold(nHash, (std::uint64_t(alarm.m_byWeekdays) << 32) | std::uint32_t(alarm.m_nDayOfMonth));
    nHash = Fold(nHash, (std::uint64_t(std::uint32_t(alarm.m_nWeekOrdinal)) << 32) |
                            std::uint32_t(alarm.m_endDate.m_lJulianDay));
    return nHash;
}

RecordMerge MergeRecords(CRecordList& mine, CRecordList& theirs, bool bKeepMine)
{
    RecordMerge merge;
    // Mine by hash, and within a hash in their order: of two identical
    // records in each version, the first keeps the first one's id.
    struct Entry {
        std::uint64_t nHash;
        std::uint32_t nIndex; // in mine's order
    };
    std::vector<RecordId> before;
    std::vector<Entry> byHash;
    before.reserve(mine.size());
    byHash.reserve(mine.size());
    for (auto it = mine.begin(); it != mine.end(); ++it) {
        byHash.push_back({StoredRecordHash(*it), std::uint32_t(before.size())});
        before.push_back(mine.IdAt(it));
    }
    std::sort(byHash.begin(), byHash.end(),
              [](const Entry& a, const Entry& b) { return a.nHash != b.nHash ? a.nHash < b.nHash : a.nIndex < b.nIndex; });
    std::vector<bool> taken(before.size(), false);

    std::vector<RecordId> order;
    order.reserve(theirs.size() + (bKeepMine ? mine.size() : 0));
    for (CAlarmInfo& alarm : theirs) {
        const std::uint64_t nHash = StoredRecordHash(alarm);
        auto pos = std::lower_bound(byHash.begin(), byHash.end(), nHash,
                                    [](const Entry& e, std::uint64_t n) { return e.nHash < n; });
        RecordId match = kNoRecord;
        for (; pos != byHash.end() && pos->nHash == nHash; ++pos) {
            if (!taken[pos->nIndex] && SameStoredRecord(*mine.Find(before[pos->nIndex]), alarm)) {
                taken[pos->nIndex] = true;
                match = before[pos->nIndex];
                break;
            }
        }
        if (match == kNoRecord) {
            mine.emplace_back(std::move(alarm));
            match = mine.IdAt(mine.end() - 1);
            ++merge.nArrived;
        }
        order.push_back(match);
    }
    theirs.clear();

    // What only this version holds, in its order.
    for (std::size_t n = 0; n < before.size(); ++n) {
        if (taken[n])
            continue;
        const CAlarmInfo& alarm = *mine.Find(before[n]);
        merge.onlyHere.emplace_back(before[n], alarm);
        if (!bKeepMine)
            continue;
        auto pos = order.begin();
        while (pos != order.end() && !(alarm.m_time < mine.Find(*pos)->m_time))
            ++pos;
        order.insert(pos, before[n]);
    }
    merge.bOrderChanged = order != before;
    mine.SetOrder(order);
    return merge;
}
