// SPDX-License-Identifier: GPL-3.0-or-later
// Another program writing the data file while the document has it open:
// its version is read again before anything is saved over it, the file
// that went or became unreadable, and the lock that keeps a second copy off.
#include "DocTestSupport.h"
#include "model/RecordMerge.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

CAlarmInfo Alarm(std::int32_t nMinute, const std::string& strDescription, AlarmKind nKind = akAlarm)
{
    CAlarmInfo alarm(CAlarmInfo::ForLoading{});
    alarm.m_nKind = nKind;
    alarm.m_time = alarm.m_baseTime = CTime(1900000000 + nMinute * 60);
    alarm.m_strDescription = alarm.m_strBaseDescription = strDescription;
    alarm.m_endDate = CAlarmInfo::GetNeverDate();
    return alarm;
}

std::string FileOf(const std::vector<CAlarmInfo>& alarms)
{
    COrvaneDoc other;
    other.SetKeepsLock(false);
    for (const CAlarmInfo& alarm : alarms)
        other.m_alarmList.push_back(alarm);
    return other.SaveToBytes();
}

enum class Writing { renamedOver, inPlace };

// What another program does to the file: a new version renamed over it, or
// the file rewritten where it is (truncated, written, same inode).
void WriteAsAnotherProgram(const std::string& strPath, const std::string& bytes, Writing how)
{
    if (how == Writing::renamedOver) {
        const std::string strTemp = strPath + ".other";
        WriteFileBytes(strTemp, bytes);
        ASSERT_EQ(std::rename(strTemp.c_str(), strPath.c_str()), 0);
        return;
    }
    const int fd = ::open(strPath.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    ::close(fd);
}

std::vector<std::string> Descriptions(const COrvaneDoc& doc)
{
    std::vector<std::string> v;
    for (const CAlarmInfo& alarm : doc.GetAlarmList())
        v.push_back(std::string(alarm.m_strDescription));
    return v;
}

std::vector<std::string> DescriptionsOnDisk(const std::string& strPath)
{
    COrvaneDoc reread;
    reread.SetKeepsLock(false);
    EXPECT_TRUE(reread.OnOpenDocument(strPath));
    return Descriptions(reread);
}

using Strings = std::vector<std::string>;

class ReadAgainTest : public DocFixture {
protected:
    ReadAgainTest()
    {
        doc.OnNewDocument();
        doc.SetPathName(path, false);
        idA = doc.AddAlarm(Alarm(10, "A"));
        idB = doc.AddAlarm(Alarm(20, "B"));
    }
    COrvaneDoc doc;
    RecordId idA = kNoRecord, idB = kNoRecord;
};

TEST_F(ReadAgainTest, AnotherProgramsRecordSurvivesTheNextSaveAndTheRecordsBothHoldKeepTheirIds)
{
    for (const Writing how : {Writing::renamedOver, Writing::inPlace}) {
        SCOPED_TRACE(how == Writing::renamedOver ? "renamed over" : "rewritten in place");
        WriteAsAnotherProgram(path, FileOf({Alarm(10, "A"), Alarm(15, "C"), Alarm(20, "B")}), how);
        // The next change reads the file first.
        const RecordId idD = doc.AddAlarm(Alarm(30, "D"));
        EXPECT_EQ(Descriptions(doc), (Strings{"A", "C", "B", "D"}));
        EXPECT_EQ(DescriptionsOnDisk(path), (Strings{"A", "C", "B", "D"}));
        ASSERT_NE(doc.FindAlarm(idA), nullptr);
        EXPECT_EQ(doc.FindAlarm(idA)->m_strDescription, "A");
        EXPECT_EQ(doc.FindAlarm(idB)->m_strDescription, "B");
        EXPECT_TRUE(messages.shown.empty());
        // Back to A and B for the next round.
        WriteAsAnotherProgram(path, FileOf({Alarm(10, "A"), Alarm(20, "B")}), how);
        EXPECT_EQ(doc.ReadAgainIfChanged(), COrvaneDoc::DiskChange::readAgain);
        EXPECT_EQ(doc.FindAlarm(idD), nullptr); // the other program's version has none
        EXPECT_EQ(Descriptions(doc), (Strings{"A", "B"}));
    }
    EXPECT_EQ(doc.ReadAgainIfChanged(), COrvaneDoc::DiskChange::none);
}

TEST_F(ReadAgainTest, NoSaveWhenNothingChangedButARunningTimersTimeIsAChange)
{
    const std::string theirs = FileOf({Alarm(10, "A"), Alarm(20, "B"), Alarm(25, "C")});
    WriteAsAnotherProgram(path, theirs, Writing::renamedOver);
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(ReadFileBytes(path), theirs); // read, not written over
    EXPECT_EQ(Descriptions(doc), (Strings{"A", "B", "C"}));

    CAlarmInfo timer = Alarm(0, "T", akTimer);
    doc.AddAlarm(timer);
    WriteAsAnotherProgram(path, FileOf({timer, Alarm(10, "A"), Alarm(20, "B"), Alarm(25, "C"), Alarm(26, "E")}),
                          Writing::inPlace);
    doc.UpdateRunningTimers(timer.m_time + 600); // the refresh moved its end on
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(DescriptionsOnDisk(path), (Strings{"T", "A", "B", "C", "E"}));
    EXPECT_EQ(doc.GetAlarmList().size(), 5u); // the timer is one record, its time aside
}

TEST_F(ReadAgainTest, ARemovedFileIsWrittenAgain)
{
    ASSERT_EQ(std::remove(path.c_str()), 0);
    EXPECT_EQ(doc.ReadAgainIfChanged(), COrvaneDoc::DiskChange::removed);
    EXPECT_EQ(Descriptions(doc), (Strings{"A", "B"}));
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(DescriptionsOnDisk(path), (Strings{"A", "B"}));
}

TEST_F(ReadAgainTest, AFileThatCannotBeReadIsReplacedOnlyWhenTheUserSaysSo)
{
    const std::string garbage = "not an Orvane file at all";
    WriteAsAnotherProgram(path, garbage, Writing::inPlace);
    EXPECT_EQ(doc.ReadAgainIfChanged(), COrvaneDoc::DiskChange::unreadable);
    EXPECT_EQ(Descriptions(doc), (Strings{"A", "B"}));
    EXPECT_TRUE(messages.shown.empty()); // asked when it would be written over

    messages.answers = {IDNO};
    doc.AddAlarm(Alarm(30, "D"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].buttons, MbButtons::YesNoDefaultNo);
    EXPECT_NE(messages.shown[0].text.find(path), std::string::npos);
    EXPECT_NE(messages.shown[0].text.find("Unexpected file format."), std::string::npos);
    EXPECT_EQ(ReadFileBytes(path), garbage);
    // Leaving asks again; without an answer (the default) the file stays.
    messages.answers = {IDNO};
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_EQ(ReadFileBytes(path), garbage);

    messages.answers = {IDYES};
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(DescriptionsOnDisk(path), (Strings{"A", "B", "D"}));
    EXPECT_EQ(messages.shown.size(), 3u);
}

TEST_F(ReadAgainTest, ARecordChangedOnBothSidesIsKeptInBothVersionsAndTheUserIsTold)
{
    // Another program renames A while a change to A is under way here.
    RecordId id = idA;
    WriteAsAnotherProgram(path, FileOf({Alarm(10, "A renamed"), Alarm(20, "B")}), Writing::renamedOver);
    EXPECT_EQ(doc.ReadAgainIfChanged(), COrvaneDoc::DiskChange::readAgain);
    EXPECT_EQ(doc.FindAlarm(idA), nullptr);
    CAlarmInfo* pAlarm = doc.BeginChange(id);
    ASSERT_NE(pAlarm, nullptr);
    EXPECT_NE(id, idA);
    pAlarm->m_bOccurred = true;
    doc.SaveNow();
    EXPECT_EQ(DescriptionsOnDisk(path), (Strings{"A", "A renamed", "B"}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("Both versions"), std::string::npos);
    EXPECT_NE(messages.shown[0].text.find(" A"), std::string::npos);
    // A record removed here stays removed: nothing comes back for it.
    RecordId idGone = idB;
    doc.RemoveAlarm(idB);
    EXPECT_EQ(doc.BeginChange(idGone), nullptr);
}

TEST_F(ReadAgainTest, ASecondDocumentOnTheFileIsRefusedWhileAPrintingOneReadsIt)
{
    COrvaneDoc second;
    EXPECT_EQ(second.OpenDocumentFile(path), CDocument::OpenResult::inUse);
    EXPECT_EQ(messages.Texts(), Strings{"The data file " + path + " is in use by a running Orvane."});
    EXPECT_TRUE(second.GetAlarmList().empty());
    second.SetPathName(path, false);
    EXPECT_EQ(second.LockPathName(), CDataFileLock::Result::inUse);

    COrvaneDoc printing;
    printing.SetKeepsLock(false);
    EXPECT_EQ(printing.OpenDocumentFile(path), CDocument::OpenResult::opened);
    EXPECT_EQ(Descriptions(printing), (Strings{"A", "B"}));

    // The lock goes with the document that held it.
    doc.OnNewDocument();
    COrvaneDoc third;
    EXPECT_EQ(third.OpenDocumentFile(path), CDocument::OpenResult::opened);
}

TEST(RecordMergeTest, EqualRecordsPairOffInOrderAndKeptOnesGoWhereTheirTimeSays)
{
    for (const bool bKeepMine : {false, true}) {
        SCOPED_TRACE(bKeepMine ? "keeping mine" : "taking theirs");
        CRecordList mine, theirs;
        mine.push_back(Alarm(10, "X"));
        mine.push_back(Alarm(10, "X"));
        mine.push_back(Alarm(30, "Y"));
        const RecordId firstX = mine.IdAt(mine.begin());
        theirs.push_back(Alarm(40, "Z"));
        theirs.push_back(Alarm(10, "X"));
        const RecordMerge merge = MergeRecords(mine, theirs, bKeepMine);
        EXPECT_TRUE(theirs.empty());
        EXPECT_EQ(merge.nArrived, 1u);
        ASSERT_EQ(merge.onlyHere.size(), 2u);
        EXPECT_EQ(merge.onlyHere[1].second.m_strDescription, "Y");
        std::vector<std::string> order;
        for (const CAlarmInfo& alarm : mine)
            order.push_back(std::string(alarm.m_strDescription));
        // Theirs' order; each kept one before the first record due after it.
        EXPECT_EQ(order, bKeepMine ? (Strings{"X", "Y", "Z", "X"}) : (Strings{"Z", "X"}));
        EXPECT_EQ(mine.Find(firstX)->m_strDescription, "X");
    }
}

} // namespace
