// SPDX-License-Identifier: GPL-3.0-or-later
// The document: ordering of records, the next due record, the view hooks,
// the option refresh, opening and saving with their failures.

#include "DocTestSupport.h"
#include "model/AlarmListView.h"
#include "model/FileError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iterator>
#include <random>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {
// The files in a folder besides the data file's lock.
std::vector<std::string> FilesBesidesLock(const std::string& strFolder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(strFolder)) {
        const std::string strName = entry.path().filename().string();
        if (!strName.ends_with(".lock"))
            names.push_back(strName);
    }
    return names;
}


CAlarmInfo At(std::int32_t t, const char* pszName, AlarmKind nKind = akAlarm, bool bOccurred = false)
{
    CAlarmInfo alarm(CAlarmInfo::ForLoading{});
    alarm.m_time = CTime(t);
    alarm.m_strDescription = pszName;
    alarm.m_nKind = nKind;
    alarm.m_bOccurred = bOccurred;
    return alarm;
}

std::vector<std::string> Names(const COrvaneDoc& doc)
{
    std::vector<std::string> names;
    for (const CAlarmInfo& alarm : doc.m_alarmList)
        names.push_back(alarm.m_strDescription);
    return names;
}

class RecordingView : public IAlarmListView {
public:
    explicit RecordingView(const COrvaneDoc& doc) : m_doc(doc) {}
    void RefillList(RecordId select) override
    {
        const CAlarmInfo* p = m_doc.FindAlarm(select);
        calls.push_back("refill " + (p ? std::string(p->m_strDescription) : std::string("(none)")));
    }
    void DeleteRowOf(RecordId id) override { calls.push_back("delete " + m_doc.FindAlarm(id)->m_strDescription); }
    void OnUpdate() override { calls.push_back("update"); }
    std::vector<std::string> calls;

private:
    const COrvaneDoc& m_doc;
};

CAlarmInfo* NextDue(COrvaneDoc& doc) { return doc.FindAlarm(doc.GetNextDueAlarm()); }

class Document : public DocFixture {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        doc.SetPathName(path);
    }
    COrvaneDoc doc;
};

TEST_F(Document, AddAlarmInsertsBeforeTheFirstRecordDueAtOrAfter)
{
    doc.AddAlarm(At(200, "b"));
    doc.AddAlarm(At(100, "a"));
    doc.AddAlarm(At(300, "d"));
    doc.AddAlarm(At(200, "b-same"));
    doc.AddAlarm(At(-5, "negative"));
    EXPECT_EQ(Names(doc), (std::vector<std::string>{"negative", "a", "b-same", "b", "d"}));
    EXPECT_EQ(doc.m_nNetAdded, 5);
}

TEST_F(Document, NextDueSkipsTimersAndOccurredAndKeepsTheFirstOfEqualMoments)
{
    EXPECT_EQ(NextDue(doc), nullptr);
    doc.m_alarmList.push_back(At(50, "timer", akTimer));
    doc.m_alarmList.push_back(At(60, "done", akAlarm, true));
    doc.AlarmsChanged();
    EXPECT_EQ(NextDue(doc), nullptr);
    doc.m_alarmList.push_back(At(300, "later", akRecurring));
    doc.m_alarmList.push_back(At(200, "first", akCountdown));
    doc.m_alarmList.push_back(At(200, "second", akRemindAgain));
    doc.AlarmsChanged();
    ASSERT_NE(NextDue(doc), nullptr);
    EXPECT_EQ(NextDue(doc)->m_strDescription, "first");
}

TEST_F(Document, KeptNextDueAndRunningRecordsEqualTheScanOverRandomEdits)
{
    // What the scheduler's scan gives: the earliest pending non-timer, the
    // first of equal moments in document order; the running timers in
    // document order; whether a timer runs or a countdown is pending.
    auto scanNext = [this]() -> CAlarmInfo* {
        CAlarmInfo* pNext = nullptr;
        for (CAlarmInfo& a : doc.m_alarmList)
            if (!a.m_bOccurred && a.m_nKind != akTimer && (!pNext || a.m_time < pNext->m_time))
                pNext = &a;
        return pNext;
    };
    auto scanTimers = [this] {
        std::vector<CAlarmInfo*> v;
        for (CAlarmInfo& a : doc.m_alarmList)
            if (!a.m_bOccurred && a.m_nKind == akTimer)
                v.push_back(&a);
        return v;
    };
    auto scanTicking = [this] {
        for (CAlarmInfo& a : doc.m_alarmList)
            if (!a.m_bOccurred && (a.m_nKind == akTimer || a.m_nKind == akCountdown))
                return true;
        return false;
    };
    auto nth = [this](std::size_t n) {
        auto it = doc.m_alarmList.begin();
        std::advance(it, std::ptrdiff_t(n % doc.m_alarmList.size()));
        return &*it;
    };
    RecordingView view(doc);
    doc.m_pView = &view;
    std::mt19937 random(20260311);
    auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    for (int nStep = 0; nStep < 400; ++nStep) {
        const int nEdit = doc.m_alarmList.empty() ? 0 : pick(6);
        if (nEdit == 0) { // few moments, so that equal ones are common
            doc.AddAlarm(At(pick(8) * 10, "r", AlarmKind(pick(5)), pick(4) == 0));
        } else if (nEdit == 1) {
            doc.RemoveAlarm(doc.IdOf(*nth(std::size_t(pick(1000)))));
        } else if (nEdit == 2) { // snoozed, rescheduled, finished, restarted, changed kind
            CAlarmInfo* p = nth(std::size_t(pick(1000)));
            p->m_time = CTime(pick(8) * 10);
            p->m_bOccurred = pick(3) == 0;
            p->m_nKind = AlarmKind(pick(5));
            if (pick(2) == 0)
                doc.SaveNow();
            else
                doc.AlarmsChanged();
        } else if (nEdit == 3) { // the file opened again
            const std::string bytes = doc.SaveToBytes();
            doc.DeleteContents();
            ASSERT_TRUE(doc.LoadFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        } else if (nEdit == 4 && pick(10) == 0) {
            doc.DeleteContents();
        }
        ASSERT_EQ(NextDue(doc), scanNext()) << "step " << nStep;
        ASSERT_EQ(doc.GetRunningTimers(), scanTimers()) << "step " << nStep;
        ASSERT_EQ(doc.HasTickingAlarms(), scanTicking()) << "step " << nStep;
    }
    doc.m_pView = nullptr;
}

TEST_F(Document, ViewHooksFollowAdditionsAndRemovals)
{
    RecordingView view(doc);
    doc.m_pView = &view;
    const RecordId added = doc.AddAlarm(At(10, "x"));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"update", "refill x"}));
    view.calls.clear();
    doc.RemoveAlarm(added);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"delete x", "update"}));
    EXPECT_TRUE(doc.m_alarmList.empty());
    EXPECT_EQ(doc.m_nNetAdded, 0);
}

TEST_F(Document, DiscardedRecordsLeaveNoRowsBehind)
{
    doc.AddAlarm(At(10, "x"));
    RecordingView view(doc);
    doc.m_pView = &view;
    WriteFileBytes(dir.File("bad.ovd"), "\x01");
    ASSERT_EQ(doc.OpenDocumentFile(dir.File("bad.ovd")), CDocument::OpenResult::failed);
    ASSERT_FALSE(view.calls.empty());
    EXPECT_EQ(view.calls.front(), "refill (none)"); // before the message about the file
}

TEST_F(Document, OptionsComeFromTheStoreAtEveryNewOrOpenedDocument)
{
    profile.WriteProfileInt("Settings", "ViewRange", 32798);
    profile.WriteProfileInt("Settings", "AutoDelete", 1);
    profile.WriteProfileInt("Settings", "CycleSound", 1);
    profile.WriteProfileInt("Settings", "DefRemindAmt", 12);
    profile.WriteProfileInt("Settings", "DateFormat", 7);
    COrvaneDoc fresh;
    EXPECT_EQ(fresh.m_nViewRange, 32798);
    EXPECT_FALSE(fresh.m_bAutoDelete); // not before the refresh
    ASSERT_TRUE(fresh.OnNewDocument());
    EXPECT_TRUE(fresh.m_bAutoDelete);
    EXPECT_TRUE(fresh.m_bCycleSound);
    EXPECT_EQ(fresh.m_nDefRemindAmt, 12);
    EXPECT_EQ(fresh.m_nDateFormat, 7);
    EXPECT_EQ(fresh.m_nDefCountdownAmt, 5);

    profile.WriteProfileInt("Settings", "DateFormat", 3);
    profile.WriteProfileInt("Settings", "ViewRange", 32797);
    WriteFileBytes(path, ExampleFile());
    ASSERT_TRUE(fresh.OnOpenDocument(path));
    EXPECT_EQ(fresh.m_nDateFormat, 3);
    EXPECT_EQ(fresh.m_nViewRange, 32798);
}

TEST_F(Document, ZeroByteFileIsAnEmptyDocument)
{
    WriteFileBytes(path, "");
    doc.m_alarmList.push_back(At(1, "old"));
    EXPECT_TRUE(doc.OnOpenDocument(path));
    EXPECT_TRUE(doc.m_alarmList.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(Document, OpeningTheOpenFileOnlyReportsIt)
{
    WriteFileBytes(path, ExampleFile());
    EXPECT_EQ(doc.OpenDocumentFile(path), CDocument::OpenResult::alreadyOpen);
    EXPECT_TRUE(doc.m_alarmList.empty());
    EXPECT_EQ(doc.OpenDocumentFile(dir.Path().string() + "/./Orvane.ovd"), CDocument::OpenResult::alreadyOpen);
}

TEST_F(Document, SuccessfulOpenAndSaveHeadTheRecentList)
{
    host.recent.clear();
    WriteFileBytes(dir.File("b.ovd"), ExampleFile());
    ASSERT_EQ(doc.OpenDocumentFile(dir.File("b.ovd")), CDocument::OpenResult::opened);
    EXPECT_EQ(doc.GetTitle(), "b.ovd");
    doc.SaveNow();
    EXPECT_EQ(host.recent, (std::vector<std::string>{dir.File("b.ovd"), dir.File("b.ovd")}));
}

TEST_F(Document, OpeningRemovesTheTemporariesOfSavesCutShort)
{
    // A process that has ended, and one that runs (this one, which may be saving).
    const pid_t nEnded = ::fork();
    ASSERT_GE(nEnded, 0);
    if (nEnded == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(nEnded, nullptr, 0), nEnded);
    const std::string strEnded = std::to_string(nEnded);
    const std::string strRunning = std::to_string(::getpid());
    WriteFileBytes(dir.File("b.ovd"), ExampleFile());
    const struct {
        std::string name;
        bool bKept;
    } cases[] = {
        {".b.ovd." + strEnded + ".0.tmp", false},
        {".b.ovd." + strEnded + ".17.tmp", false},
        {".b.ovd." + strRunning + ".0.tmp", true},
        {".other.ovd." + strEnded + ".0.tmp", true}, // another file's
        {".b.ovd." + strEnded + ".x.tmp", true},     // not a name a save writes
        {"b.ovd." + strEnded + ".0.tmp", true},
    };
    for (const auto& c : cases)
        WriteFileBytes(dir.File(c.name), "partial");

    ASSERT_EQ(doc.OpenDocumentFile(dir.File("b.ovd")), CDocument::OpenResult::opened);
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(dir.File(c.name)), c.bKept) << c.name;
    EXPECT_EQ(doc.m_alarmList.size(), 2u);
}

TEST_F(Document, FailureToOpenKeepsTheRecordsAndPath)
{
    doc.AddAlarm(At(1, "kept"));
    messages.shown.clear();
    const std::string missing = dir.File("missing.ovd");
    const std::string notDir = path + "/x.ovd";
    EXPECT_EQ(doc.OpenDocumentFile(missing), CDocument::OpenResult::failed);
    EXPECT_EQ(doc.OpenDocumentFile(notDir), CDocument::OpenResult::failed);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{missing + " was not found.",
                                                          notDir + " contains an invalid path."}));
    EXPECT_EQ(messages.shown[0].icon, MbIcon::Exclamation);
    EXPECT_EQ(messages.shown[0].caption, "Orvane");
    EXPECT_EQ(Names(doc), std::vector<std::string>{"kept"});
    EXPECT_EQ(doc.GetPathName(), path);
}

TEST_F(Document, OnlyPlainFilesAreRead)
{
    doc.AddAlarm(At(1, "kept"));
    messages.shown.clear();
    const std::string fifo = dir.File("pipe.ovd");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path, text;
    };
    const Case cases[] = {
        {dir.Path().string(), "Access to " + dir.Path().string() + " was denied."},
        {"/dev/zero", "An unknown error occurred while accessing /dev/zero."},
        {fifo, "An unknown error occurred while accessing " + fifo + "."},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        EXPECT_EQ(doc.OpenDocumentFile(c.path), CDocument::OpenResult::failed) << c.path;
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.text});
    }
    EXPECT_EQ(doc.GetPathName(), path);
}

TEST_F(Document, SaveWithoutAPathAsksForANameFirst)
{
    WriteFileBytes(dir.File("bad.ovd"), "\x01");
    ASSERT_EQ(doc.OpenDocumentFile(dir.File("bad.ovd")), CDocument::OpenResult::failed);
    ASSERT_EQ(doc.GetPathName(), "");
    messages.shown.clear();

    EXPECT_FALSE(doc.SaveNow()); // cancelled
    EXPECT_EQ(host.proposed, std::vector<std::string>{"Untitled.ovd"});
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Unable to save data!"});

    host.saveAsAnswer = dir.File("chosen.ovd");
    EXPECT_TRUE(doc.SaveNow());
    EXPECT_EQ(doc.GetPathName(), dir.File("chosen.ovd"));
    EXPECT_EQ(ReadFileBytes(dir.File("chosen.ovd")), std::string(6, '\0'));
    EXPECT_EQ(ProposedFileName("My alarms#2"), "My.ovd");
}

TEST_F(Document, FirstSaveCreatesTheDataFolderAndKeepsTheFileMode)
{
    const std::string nested = dir.File("a/b/Orvane.ovd");
    doc.SetPathName(nested);
    ASSERT_TRUE(doc.SaveNow());
    EXPECT_EQ(ReadFileBytes(nested).size(), 6u);

    ::chmod(nested.c_str(), 0640);
    doc.AddAlarm(At(1, "x"));
    struct stat st {};
    ::stat(nested.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(FilesBesidesLock(dir.File("a/b")), std::vector<std::string>{"Orvane.ovd"}); // no temporary left
}

TEST(FileErrors, ErrnoCausesAndTheirTexts)
{
    struct Case {
        int nErrno;
        const char* text;
    };
    const Case cases[] = {
        {ENOENT, "/d/f.ovd was not found."},
        {ENOTDIR, "/d/f.ovd contains an invalid path."},
        {ENAMETOOLONG, "/d/f.ovd contains an invalid path."},
        {ELOOP, "/d/f.ovd contains an invalid path."},
        {EMFILE, "/d/f.ovd could not be opened because there are too many open files."},
        {EACCES, "Access to /d/f.ovd was denied."},
        {EROFS, "Access to /d/f.ovd was denied."},
        {EBADF, "An invalid file handle was associated with /d/f.ovd."},
        {ENOSPC, "Disk full while accessing /d/f.ovd."},
        {EDQUOT, "Disk full while accessing /d/f.ovd."},
        {EIO, "A hardware I/O error was reported while accessing /d/f.ovd."},
        {EXDEV, "An unknown error occurred while accessing /d/f.ovd."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileErrorText(FileCauseFromErrno(c.nErrno), "/d/f.ovd"), c.text) << c.nErrno;
    EXPECT_EQ(FileErrorText(FileCause::endOfFile, "/d/f.ovd"), "An attempt was made to access /d/f.ovd past its end.");
    EXPECT_EQ(FileErrorText(FileCause::badSeek, "/d/f.ovd"), "Seek failed on /d/f.ovd");
}

// A small tmpfs of our own shows what a full disk or a read-only folder does
// to a save. Mounting needs root; elsewhere the test is skipped.
class SaveFailure : public DocFixture {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "mounting a small tmpfs needs root";
        mountPoint = dir.File("mnt");
        std::filesystem::create_directory(mountPoint);
        if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        mounted = true;
        file = mountPoint + "/Orvane.ovd";
        doc.OnNewDocument();
        doc.SetPathName(file);
        doc.AddAlarm(ExampleRecord(0));
        doc.AddAlarm(ExampleRecord(1));
        before = ReadFileBytes(file);
        ASSERT_EQ(before, ExampleFile());
        messages.shown.clear();
    }
    void TearDown() override
    {
        if (mounted)
            ::umount(mountPoint.c_str());
    }
    std::string mountPoint, file, before;
    bool mounted = false;
    COrvaneDoc doc;
};

TEST_F(SaveFailure, FullDiskLeavesTheOldFile)
{
    CAlarmInfo big = ExampleRecord(0);
    big.m_strDescription = std::string(80 * 1024, 'x');
    doc.AddAlarm(big);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Disk full while accessing " + file + ".",
                                                          "Unable to save data!"}));
    EXPECT_EQ(ReadFileBytes(file), before);
    EXPECT_EQ(FilesBesidesLock(mountPoint).size(), 1u); // no temporary left
    EXPECT_EQ(doc.m_alarmList.size(), 3u); // memory unchanged
}

TEST_F(SaveFailure, ReadOnlyFolderLeavesTheOldFile)
{
    ASSERT_EQ(::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    doc.RemoveAlarm(doc.IdOf(doc.m_alarmList.front()));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Access to " + file + " was denied.",
                                                          "Unable to save data!"}));
    EXPECT_EQ(ReadFileBytes(file), before);
}

} // namespace
