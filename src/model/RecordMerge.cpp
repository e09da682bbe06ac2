#include "RecordMerge.h"

#include "Archive.h"

#include <deque>
#include <string>
#include <unordered_map>

std::string RecordKey(const CAlarmInfo& alarm)
{
    CAlarmInfo copy = alarm;
    if (copy.m_nKind == akTimer && !copy.m_bOccurred)
        copy.m_baseTime = copy.m_time;
    std::string key;
    CArchive ar(key);
    copy.Serialize(ar);
    return key;
}

RecordMerge MergeRecords(CRecordList& mine, CRecordList& theirs, bool bKeepMine)
{
    RecordMerge merge;
    // Equal records pair off in order: of two identical ones in each
    // version, the first keeps the first one's id.
    std::unordered_map<std::string, std::deque<RecordId>> byKey;
    std::vector<RecordId> before;
    byKey.reserve(mine.size());
    before.reserve(mine.size());
    for (auto it = mine.begin(); it != mine.end(); ++it) {
        byKey[RecordKey(*it)].push_back(mine.IdAt(it));
        before.push_back(mine.IdAt(it));
    }

    std::vector<RecordId> order;
    order.reserve(theirs.size() + (bKeepMine ? mine.size() : 0));
    for (CAlarmInfo& alarm : theirs) {
        const auto found = byKey.find(RecordKey(alarm));
        if (found != byKey.end() && !found->second.empty()) {
            order.push_back(found->second.front());
            found->second.pop_front();
            continue;
        }
        mine.emplace_back(std::move(alarm));
        order.push_back(mine.IdAt(mine.end() - 1));
        ++merge.nArrived;
    }
    theirs.clear();

    // What only this version holds, in its order.
    std::vector<RecordId> onlyHere;
    for (auto it = mine.begin(); it != mine.end(); ++it) {
        const RecordId id = mine.IdAt(it);
        const auto found = byKey.find(RecordKey(*it));
        if (found == byKey.end() || found->second.empty() || found->second.front() != id)
            continue;
        found->second.pop_front();
        onlyHere.push_back(id);
        merge.onlyHere.emplace_back(id, *it);
    }
    if (bKeepMine) {
        for (const RecordId id : onlyHere) {
            const CTime when = mine.Find(id)->m_time;
            auto pos = order.begin();
            while (pos != order.end() && !(when < mine.Find(*pos)->m_time))
                ++pos;
            order.insert(pos, id);
        }
    }

    merge.bOrderChanged = order != before;
    mine.SetOrder(order);
    return merge;
}
