// SPDX-License-Identifier: GPL-3.0-or-later
// The document's record list against a plain list of the same operations:
// the same records in the same order after every step, and every record
// still at the address it was stored at, across slabs and reused places.

#include "model/RecordList.h"

#include <gtest/gtest.h>

#include <iterator>
#include <list>
#include <random>
#include <string>
#include <utility>

namespace {

// Long enough to live on the heap, so a record destroyed twice or never is
// seen by the sanitizer build.
CAlarmInfo Record(int n) { return CAlarmInfo("record number " + std::to_string(n) + " of the test", akAlarm); }

struct Expected {
    std::string strDescription;
    const CAlarmInfo* pAt;
};

void ExpectSame(const CRecordList& records, const std::list<Expected>& expected)
{
    ASSERT_EQ(records.size(), expected.size());
    auto it = records.begin();
    for (const Expected& e : expected) {
        ASSERT_EQ(std::string(it->GetDescription()), e.strDescription);
        ASSERT_EQ(&*it, e.pAt) << "a record moved: " << e.strDescription;
        ++it;
    }
    EXPECT_EQ(it, records.end());
}

TEST(RecordList, FollowsAPlainListThroughRandomEdits)
{
    CRecordList records;
    std::list<Expected> expected;
    std::mt19937 random(7);
    int nNext = 0;
    // Enough records for several slabs, with erasures all along.
    for (int nStep = 0; nStep < 20000; ++nStep) {
        const unsigned nChoice = random() % 10;
        const std::size_t nAt = expected.empty() ? 0 : random() % (expected.size() + 1);
        if (nChoice < 5) {
            CAlarmInfo& added = records.emplace_back(Record(nNext));
            expected.push_back({"record number " + std::to_string(nNext++) + " of the test", &added});
        } else if (nChoice < 8) {
            const auto it = records.insert(records.begin() + std::ptrdiff_t(nAt), Record(nNext));
            expected.insert(std::next(expected.begin(), std::ptrdiff_t(nAt)),
                            {"record number " + std::to_string(nNext++) + " of the test", &*it});
        } else if (!expected.empty() && nAt < expected.size()) {
            const auto next = records.erase(records.begin() + std::ptrdiff_t(nAt));
            const auto expectedNext = expected.erase(std::next(expected.begin(), std::ptrdiff_t(nAt)));
            if (expectedNext != expected.end())
                ASSERT_EQ(&*next, expectedNext->pAt);
            else
                ASSERT_EQ(next, records.end());
        }
        if (nStep % 997 == 0)
            ExpectSame(records, expected);
    }
    ExpectSame(records, expected);
    ASSERT_GT(records.size(), 8192u);

    // Every third record removed at once; the others stay where they are.
    int n = 0;
    const auto nRemoved = records.remove_if([&n](const CAlarmInfo&) { return n++ % 3 == 0; });
    n = 0;
    expected.remove_if([&n](const Expected&) { return n++ % 3 == 0; });
    EXPECT_EQ(records.size() + nRemoved, std::size_t(n));
    ExpectSame(records, expected);

    // Emptied, the list takes records again.
    records.clear();
    EXPECT_TRUE(records.empty());
    records.push_back(Record(1));
    records.pop_front();
    records.push_back(Record(2));
    EXPECT_EQ(std::string(records.front().GetDescription()), "record number 2 of the test");
    EXPECT_EQ(&records.front(), &records.back());
}

} // namespace
