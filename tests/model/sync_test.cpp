// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SyncPlan.h"
#include "model/SyncState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

SyncEntry Entry(const std::string& uid, const std::string& href, const std::string& etag, std::uint64_t synced,
                std::uint64_t local, bool deleted = false)
{
    return SyncEntry{uid, href, etag, synced, local, deleted, {}};
}

std::string UidOf(RecordId id) { return "new-" + std::to_string(std::uint64_t(id)); }

RecordId Id(std::uint64_t n) { return RecordId{n}; }

// Each row: one entry, what the server says of it, the step planned.
struct PlanCase {
    const char* name;
    SyncEntry entry;
    RemoteListing remote;
    std::vector<PlannedStep> expected;
};

TEST(SyncPlan, OneEntryAgainstWhatTheServerSays)
{
    const RemoteListing same{true, {{"/c/a.ics", "e1"}}, {}};
    const RemoteListing changed{true, {{"/c/a.ics", "e2"}}, {}};
    const RemoteListing gone{true, {}, {}};
    const RemoteListing deltaSilent{false, {}, {}};
    const RemoteListing deltaRemoved{false, {}, {"/c/a.ics"}};
    const RemoteListing deltaChanged{false, {{"/c/a.ics", "e2"}}, {}};
    const PlanCase cases[] = {
        {"unchanged both", Entry("a", "/c/a.ics", "e1", 7, 7), same, {}},
        {"unchanged both, token says nothing", Entry("a", "/c/a.ics", "e1", 7, 7), deltaSilent, {}},
        {"changed there", Entry("a", "/c/a.ics", "e1", 7, 7), changed, {{SyncStep::fetch, "a", "/c/a.ics", "e2"}}},
        {"changed there by token", Entry("a", "/c/a.ics", "e1", 7, 7), deltaChanged,
         {{SyncStep::fetch, "a", "/c/a.ics", "e2"}}},
        {"gone there", Entry("a", "/c/a.ics", "e1", 7, 7), gone, {{SyncStep::deleteHere, "a", "/c/a.ics", ""}}},
        {"gone there by token", Entry("a", "/c/a.ics", "e1", 7, 7), deltaRemoved,
         {{SyncStep::deleteHere, "a", "/c/a.ics", ""}}},
        {"changed here", Entry("a", "/c/a.ics", "e1", 7, 8), same, {{SyncStep::upload, "a", "/c/a.ics", "e1"}}},
        {"changed here, token silent", Entry("a", "/c/a.ics", "e1", 7, 8), deltaSilent,
         {{SyncStep::upload, "a", "/c/a.ics", "e1"}}},
        {"changed both: read first", Entry("a", "/c/a.ics", "e1", 7, 8), changed,
         {{SyncStep::fetch, "a", "/c/a.ics", "e2"}}},
        {"changed here, gone there: sent again", Entry("a", "/c/a.ics", "e1", 7, 8), gone,
         {{SyncStep::create, "a", "/c/a.ics", ""}}},
        {"removed here", Entry("a", "/c/a.ics", "e1", 7, 7, true), same,
         {{SyncStep::deleteRemote, "a", "/c/a.ics", "e1"}}},
        {"removed here, changed there: read first", Entry("a", "/c/a.ics", "e1", 7, 7, true), changed,
         {{SyncStep::fetch, "a", "/c/a.ics", "e2"}}},
        {"removed on both", Entry("a", "/c/a.ics", "e1", 7, 7, true), deltaRemoved,
         {{SyncStep::forget, "a", "/c/a.ics", ""}}},
        {"new here", Entry("a", "", "", 0, 8), gone, {{SyncStep::create, "a", "", ""}}},
    };
    for (const PlanCase& c : cases) {
        SyncState state;
        state.entries.push_back(c.entry);
        EXPECT_EQ(PlanSync(state, c.remote), c.expected) << c.name;
    }
}

TEST(SyncPlan, ResourcesNoEntryKnowsAreRead)
{
    SyncState state;
    state.entries.push_back(Entry("a", "/c/a.ics", "e1", 7, 7));
    const RemoteListing remote{true, {{"/c/a.ics", "e1"}, {"/c/b.ics", "x"}}, {}};
    const std::vector<PlannedStep> expected{{SyncStep::fetch, "", "/c/b.ics", "x"}};
    EXPECT_EQ(PlanSync(state, remote), expected);

    // One that gave no record here is read again only once it changed, and
    // forgotten once it is gone.
    state.foreign = {{"/c/b.ics", "x"}, {"/c/old.ics", "y"}};
    EXPECT_EQ(PlanSync(state, remote), std::vector<PlannedStep>{});
    PruneForeign(state, remote);
    EXPECT_EQ(state.foreign, (std::vector<ForeignResource>{{"/c/b.ics", "x"}}));
    const RemoteListing changed{false, {{"/c/b.ics", "x2"}}, {}};
    EXPECT_EQ(PlanSync(state, changed), (std::vector<PlannedStep>{{SyncStep::fetch, "", "/c/b.ics", "x2"}}));
    PruneForeign(state, changed);
    EXPECT_TRUE(state.foreign.empty());
}

TEST(SyncPlan, TheServersVersionOnceRead)
{
    // synced 7, here 8 (or 7), the server's version hashes to the column.
    struct Row {
        const char* name;
        SyncEntry entry;
        std::uint64_t remote;
        FetchOutcome expected;
    };
    const Row rows[] = {
        {"unchanged here", Entry("a", "/h", "e", 7, 7), 9, FetchOutcome::replaceHere},
        {"unchanged here, same content", Entry("a", "/h", "e", 7, 7), 7, FetchOutcome::agreed},
        {"both made the same change", Entry("a", "/h", "e", 7, 8), 8, FetchOutcome::agreed},
        {"only the ETag changed there", Entry("a", "/h", "e", 7, 8), 7, FetchOutcome::upload},
        {"both changed", Entry("a", "/h", "e", 7, 8), 9, FetchOutcome::keepBoth},
        {"removed here, changed there", Entry("a", "/h", "e", 7, 7, true), 9, FetchOutcome::restoreHere},
        {"removed here, only the ETag changed there", Entry("a", "/h", "e", 7, 7, true), 7,
         FetchOutcome::deleteRemote},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ResolveFetched(&r.entry, r.remote), r.expected) << r.name;
    EXPECT_EQ(ResolveFetched(nullptr, 9), FetchOutcome::addHere);
}

TEST(SyncBind, AfterALoadRecordsFindTheirEntriesByHash)
{
    SyncState state;
    state.entries = {Entry("a", "/h/a", "e", 1, 1), Entry("b", "/h/b", "e", 2, 5), Entry("c", "/h/c", "e", 3, 3),
                     Entry("n", "", "", 0, 4)};
    SyncBinding binding;
    // Two records alike (hash 1) and one entry of that hash: the second is new.
    const std::vector<SyncLocalRecord> records{{Id(10), 1, true}, {Id(11), 5, true}, {Id(12), 1, true},
                                               {Id(13), 6, false}};
    EXPECT_TRUE(BindLocalRecords(state, binding, records, UidOf));
    EXPECT_EQ(binding, (SyncBinding{{Id(10), "a"}, {Id(11), "b"}, {Id(12), "new-12"}}));
    // c lost its record while nothing ran: it is to go there too; n, never sent, just goes.
    ASSERT_EQ(state.entries.size(), 4u);
    EXPECT_TRUE(state.FindUid("c")->bDeletedHere);
    EXPECT_EQ(state.FindUid("n"), nullptr);
    EXPECT_FALSE(state.FindUid("b")->bDeletedHere);
    EXPECT_EQ(*state.FindUid("new-12"), Entry("new-12", "", "", 0, 1));
    // Nothing changed: nothing to note.
    EXPECT_FALSE(BindLocalRecords(state, binding, records, UidOf));
}

TEST(SyncBind, ChangesAndRemovalsOfBoundRecords)
{
    SyncState state;
    state.entries = {Entry("a", "/h/a", "e", 1, 1), Entry("b", "/h/b", "e", 2, 2)};
    SyncBinding binding{{Id(1), "a"}, {Id(2), "b"}};
    // a changed, b went, a timer came (stays local).
    EXPECT_TRUE(BindLocalRecords(state, binding, {{Id(1), 9, true}, {Id(3), 4, false}}, UidOf));
    EXPECT_EQ(binding, (SyncBinding{{Id(1), "a"}}));
    EXPECT_EQ(state.FindUid("a")->nLocalHash, 9u);
    EXPECT_TRUE(state.FindUid("b")->bDeletedHere);
    EXPECT_TRUE(state.HasLocalChanges());
}

// Another program changed a record in the data file: read again, it comes
// back under a new id, the old one gone. In one change that is a change of
// the resource; two gone and two new cannot be told apart and stay so.
TEST(SyncBind, ARecordChangedInTheFileByAnotherProgramStaysItsResource)
{
    SyncState state;
    state.entries = {Entry("a", "/h/a", "e", 1, 1), Entry("b", "/h/b", "e", 2, 2)};
    SyncBinding binding{{Id(1), "a"}, {Id(2), "b"}};
    EXPECT_TRUE(BindLocalRecords(state, binding, {{Id(1), 1, true}, {Id(7), 8, true}}, UidOf));
    EXPECT_EQ(binding, (SyncBinding{{Id(1), "a"}, {Id(7), "b"}}));
    ASSERT_EQ(state.entries.size(), 2u);
    EXPECT_EQ(*state.FindUid("b"), Entry("b", "/h/b", "e", 2, 8));

    EXPECT_TRUE(BindLocalRecords(state, binding, {{Id(8), 3, true}, {Id(9), 4, true}}, UidOf));
    EXPECT_TRUE(state.FindUid("a")->bDeletedHere);
    EXPECT_TRUE(state.FindUid("b")->bDeletedHere);
    EXPECT_NE(state.FindUid("new-8"), nullptr);
    EXPECT_NE(state.FindUid("new-9"), nullptr);
}

TEST(SyncStateFile, RoundTripsAndRejectsWhatItDidNotWrite)
{
    SyncState state;
    state.strCalendarUrl = "https://dav.example/cal/";
    state.strSyncToken = "http://radicale.org/ns/sync/ab%c\td";
    state.entries = {Entry("a\n1", "/cal/a b.ics", "\"e1\"", 0xFFFFFFFFFFFFFFFFull, 0), Entry("b", "", "", 0, 2, true)};
    state.entries[0].strResource = "BEGIN:VCALENDAR\r\nX-NOTE:50%\r\n\tfolded\r\nEND:VCALENDAR\r\n";
    state.foreign = {{"/cal/x%.ics", "\"f\""}};
    SyncState read;
    ASSERT_TRUE(ParseSyncState(SerializeSyncState(state), read));
    EXPECT_EQ(read, state);
    // A file written before resources were kept beside the entries.
    ASSERT_TRUE(ParseSyncState("OrvaneSync 1\nurl\t\ntoken\t\nentry\ta\t/h/a\te\t1\t1\tkept\n", read));
    EXPECT_EQ(read.entries.at(0).strResource, "");

    const std::string good = SerializeSyncState(state);
    const std::string bad[] = {
        "",
        "OrvaneSync 2\nurl\t\ntoken\t\n",
        "OrvaneSync 1\nurl\t\n",                                   // no token
        "OrvaneSync 1\nurl\t\ntoken\t\nentry\ta\t\t\t0\t0\n",      // a field short
        "OrvaneSync 1\nurl\t\ntoken\t\nentry\ta\t\t\tzz\t0\tkept\n",
        "OrvaneSync 1\nurl\t\ntoken\t\nentry\ta\t\t\t0\t0\tkept\nentry\ta\t\t\t0\t0\tkept\n", // a UID twice
        "OrvaneSync 1\nurl\t%2\ntoken\t\n",
        good + "other\n",
    };
    for (const std::string& text : bad) {
        read.strSyncToken = "left";
        EXPECT_FALSE(ParseSyncState(text, read)) << text;
        EXPECT_EQ(read, SyncState{});
    }
}

TEST(SyncStateFile, BesideTheDataFileAndReplacedWhole)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("orvane-sync-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = SyncStatePath((dir / "Orvane.ovd").string());
    EXPECT_EQ(path, (dir / ".Orvane.ovd.sync").string());

    SyncState state;
    EXPECT_TRUE(LoadSyncState(path, state)); // none yet: empty
    state.strSyncToken = "t1";
    state.entries = {Entry("a", "/h/a", "e", 1, 1)};
    ASSERT_TRUE(SaveSyncState(path, state));
    SyncState read;
    ASSERT_TRUE(LoadSyncState(path, read));
    EXPECT_EQ(read, state);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1); // no temporary left

    std::ofstream(path) << "garbage";
    EXPECT_FALSE(LoadSyncState(path, read));
    EXPECT_FALSE(SaveSyncState(path + "/x", state)); // under a file: cannot be written
    std::filesystem::remove_all(dir);
}

} // namespace
