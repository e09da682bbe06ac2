// SPDX-License-Identifier: GPL-3.0-or-later
// The data file byte for byte: writing, reading, and every malformed form
// the reader must refuse.

#include "DocTestSupport.h"
#include "model/Archive.h"
#include "support/PieceSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using DataFile = DocFixture;

TEST_F(DataFile, ExampleFileReadsBackAsItsTwoRecords)
{
    WriteFileBytes(path, ExampleFile());
    ASSERT_EQ(ExampleFile().size(), 142u);
    COrvaneDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(doc.m_alarmList.size(), 2u);
    ExpectSameRecord(doc.m_alarmList.front(), ExampleRecord(0));
    ExpectSameRecord(doc.m_alarmList.back(), ExampleRecord(1));
    EXPECT_EQ(doc.m_nNetAdded, 0);
}

TEST_F(DataFile, AddingTheExampleRecordsWritesTheExampleBytes)
{
    COrvaneDoc doc;
    doc.OnNewDocument();
    doc.SetPathName(path);
    doc.AddAlarm(ExampleRecord(0));
    doc.AddAlarm(ExampleRecord(1));
    EXPECT_EQ(Hex(ReadFileBytes(path)), Hex(ExampleFile()));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DataFile, OpeningAndAddingOneRestartsTheNetCount)
{
    WriteFileBytes(path, ExampleFile());
    COrvaneDoc doc;
    ASSERT_EQ(doc.OpenDocumentFile(path), CDocument::OpenResult::opened);
    doc.AddAlarm(ExampleRecord(0));
    EXPECT_EQ(Hex(ReadFileBytes(path).substr(0, 6)), "01 00 00 00 03 00 ");
}

TEST_F(DataFile, EmptyDocumentsAndTheNetCountOfRemovals)
{
    COrvaneDoc doc;
    doc.OnNewDocument();
    doc.SetPathName(path);
    ASSERT_TRUE(doc.SaveNow());
    EXPECT_EQ(Hex(ReadFileBytes(path)), "00 00 00 00 00 00 ");

    doc.AddAlarm(ExampleRecord(0));
    ASSERT_EQ(doc.OpenDocumentFile(dir.File("other.ovd")), CDocument::OpenResult::failed); // not found
    ASSERT_EQ(doc.m_alarmList.size(), 1u);                                                 // kept
    COrvaneDoc reopened;
    reopened.SetKeepsLock(false); // the first document holds the lock
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    reopened.SetPathName(path);
    reopened.RemoveAlarm(reopened.IdOf(reopened.m_alarmList.front()));
    EXPECT_EQ(Hex(ReadFileBytes(path)), "ff ff ff ff 00 00 ");
}

TEST_F(DataFile, LargeCountsAndLongStringsUseTheirWideForms)
{
    COrvaneDoc doc;
    CAlarmInfo alarm = ExampleRecord(0);
    for (int i = 0; i < 70000; ++i)
        doc.m_alarmList.push_back(alarm);
    doc.m_alarmList.front().m_strDescription = std::string(300, 'x');
    doc.m_alarmList.front().m_strBaseDescription = std::string(300, 'x');
    doc.m_alarmList.back().m_strDescription = std::string(70000, 'y');
    const std::string bytes = doc.SaveToBytes();
    EXPECT_EQ(Hex(bytes.substr(4, 6)), "ff ff 70 11 01 00 ");
    // Saved to a file in pieces, one string longer than a piece: the same bytes.
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(ReadFileBytes(path), bytes);

    COrvaneDoc back;
    ASSERT_TRUE(back.LoadFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_EQ(back.m_alarmList.size(), 70000u);
    EXPECT_EQ(back.m_alarmList.front().m_strDescription, std::string(300, 'x'));
    EXPECT_EQ(back.m_alarmList.front().m_strBaseDescription, std::string(300, 'x'));
    back.m_alarmList.front().m_strDescription = "changed";
    EXPECT_EQ(back.m_alarmList.front().m_strBaseDescription, std::string(300, 'x'));
    EXPECT_EQ(back.m_alarmList.back().m_strDescription, std::string(70000, 'y'));
}

TEST(StoredDate, FourLittleEndianBytes)
{
    std::string bytes;
    {
        CArchive ar(bytes);
        ar << CDate::FromJulianDay(2451545) << CDate::FromJulianDay(2464728);
    }
    EXPECT_EQ(bytes, std::string("\x59\x68\x25\x00\xd8\x9b\x25\x00", 8));
    CArchive in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    CDate a = CDate::FromJulianDay(0), b = CDate::FromJulianDay(0);
    in >> a >> b;
    EXPECT_EQ(a.m_lJulianDay, 2451545);
    EXPECT_EQ(b.m_lJulianDay, 2464728);
    EXPECT_THROW(in >> a, CArchiveException);
}

TEST(StringPrefix, LengthFormsAtTheirBoundaries)
{
    struct Case {
        std::size_t nLen;
        const char* prefix;
    };
    const Case cases[] = {{0, "00 "},           {254, "fe "},          {255, "ff ff 00 "},
                          {65533, "ff fd ff "}, {65534, "ff ff ff fe ff 00 00 "}};
    for (const Case& c : cases) {
        std::string bytes;
        CArchive out(bytes);
        const std::string text(c.nLen, 'a');
        out.WriteString(text);
        EXPECT_EQ(Hex(bytes.substr(0, bytes.size() - c.nLen)), c.prefix) << c.nLen;
        CArchive in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        EXPECT_EQ(in.ReadString(), text);
        EXPECT_EQ(in.BytesLeft(), 0u);
    }
}

TEST(StringPrefix, ReaderAcceptsLongerFormsWideStringsAndWindowsText)
{
    struct Case {
        const char* hex;
        const char* expected;
    };
    const Case cases[] = {
        {"ff 03 00 61 62 63", "abc"},                                 // 2-byte length for a short text
        {"ff ff ff 03 00 00 00 61 62 63", "abc"},                     // 4-byte length
        {"ff fe ff 03 41 00 e9 00 ac 20", "A\xc3\xa9\xe2\x82\xac"},   // UTF-16LE "Aé€"
        {"ff fe ff 02 3d d8 00 de", "\xf0\x9f\x98\x80"},              // a surrogate pair
        {"ff fe ff 01 00 d8", "\xef\xbf\xbd"},                        // an unpaired surrogate
        {"04 43 61 66 e9", "Caf\xc3\xa9"},                            // Windows-1252 "Café"
        {"03 80 93 94", "\xe2\x82\xac\xe2\x80\x9c\xe2\x80\x9d"},      // "€“”"
        {"02 c3 a9", "\xc3\xa9"},                                     // valid UTF-8 stays
    };
    for (const Case& c : cases) {
        const std::string bytes = Unhex(c.hex);
        CArchive in(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        EXPECT_EQ(in.ReadString(), c.expected) << c.hex;
    }
}

// A file is read through a buffer far smaller than itself: every value may
// straddle a refill, a string may be longer than the buffer, and the file
// system may hand out fewer bytes than asked for.
TEST(StreamingReader, ReadsInPiecesWhatItReadsFromMemory)
{
    std::string mixed;
    {
        COrvaneDoc doc;
        for (const std::size_t nLen : {0u, 1u, 7u, 8u, 15u, 16u, 254u, 255u, 300u, 70000u}) {
            CAlarmInfo alarm = ExampleRecord(int(nLen % 2));
            alarm.m_strDescription = std::string(nLen, char('a' + nLen % 26));
            doc.m_alarmList.push_back(alarm);
        }
        doc.m_alarmList.back().m_strBaseDescription = "Caf\xc3\xa9 \xe2\x82\xac";
        mixed = doc.SaveToBytes();
    }
    // The example with a UTF-16 and a Windows-1252 description spliced in.
    const std::string& ok = ExampleFile();
    const std::string foreign = ok.substr(0, 34) + Unhex("ff fe ff 03 41 00 e9 00 ac 20") + ok.substr(42, 4) +
                                Unhex("04 43 61 66 e9") + ok.substr(54);

    for (const std::string* pBytes : std::initializer_list<const std::string*>{&ok, &mixed, &foreign}) {
        COrvaneDoc expected;
        ASSERT_TRUE(expected.LoadFromBytes(reinterpret_cast<const std::uint8_t*>(pBytes->data()), pBytes->size()));
        const std::string saved = expected.SaveToBytes();
        for (const std::size_t nBuffer : {1u, 2u, 9u, 16u, 61u, 64u, 4096u}) {
            for (const std::size_t nPiece : {1u, 3u, 1000000u}) {
                RecordingMessageBox messages;
                PieceSource source(*pBytes, nPiece);
                std::vector<std::uint8_t> buffer(nBuffer);
                CArchive ar(source, pBytes->size(), buffer.data(), buffer.size());
                COrvaneDoc doc;
                ASSERT_TRUE(doc.LoadFromArchive(ar, "")) << nBuffer << " " << nPiece;
                EXPECT_EQ(doc.SaveToBytes(), saved) << nBuffer << " " << nPiece;
                EXPECT_EQ(ar.BytesLeft(), 0u);
            }
        }
    }
}

TEST(StreamingReader, AFileEndingBeforeItsSizeIsAFormatError)
{
    const std::string& ok = ExampleFile();
    for (std::size_t nCut = 1; nCut < ok.size(); ++nCut) {
        RecordingMessageBox messages;
        PieceSource source(ok.substr(0, nCut), 5);
        std::uint8_t buffer[16];
        CArchive ar(source, ok.size(), buffer, sizeof buffer); // the size stat gave before a truncation
        COrvaneDoc doc;
        EXPECT_FALSE(doc.LoadFromArchive(ar, "")) << nCut;
        EXPECT_TRUE(doc.m_alarmList.empty());
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Unexpected file format."});
    }
}

// Every malformed file leaves an empty "Untitled" document without a path.
TEST_F(DataFile, MalformedFilesAreRejectedAsUnexpectedFormat)
{
    const std::string& ok = ExampleFile();
    const std::string second = ok.substr(75); // 01 80 and the second body
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"null tag", ok.substr(0, 4) + Unhex("01 00 00 00")},
        {"object reference", ok.substr(0, 4) + Unhex("02 00") + ok.substr(6, 69) + Unhex("02 00") + second.substr(2)},
        {"foreign class", Unhex("00 00 00 00 01 00 ff ff 01 00 05 00") + "CDate" + ok.substr(22, 53)},
        {"class name of 64", Unhex("00 00 00 00 01 00 ff ff 01 00 40 00") + std::string(64, 'C') + ok.substr(22, 53)},
        {"reference to an unknown class", ok.substr(0, 75) + Unhex("05 80") + second.substr(2)},
        {"reference before any class", ok.substr(0, 4) + Unhex("01 00 01 80") + ok.substr(22, 53)},
        {"4 GB string", ok.substr(0, 34) + Unhex("ff ff ff ff ff ff ff") + ok.substr(42)},
        {"4 billion records", ok.substr(0, 4) + Unhex("ff ff ff ff ff ff") + ok.substr(6)},
        {"count above the records", ok.substr(0, 4) + Unhex("03 00") + ok.substr(6)},
    };
    for (std::size_t nCut = 1; nCut < ok.size(); ++nCut)
        cases.push_back({"truncated", ok.substr(0, nCut)});

    for (const Case& c : cases) {
        messages.shown.clear();
        WriteFileBytes(path, c.bytes);
        COrvaneDoc doc;
        doc.SetPathName(dir.File("previous.ovd"));
        doc.m_alarmList.push_back(ExampleRecord(0));
        EXPECT_EQ(doc.OpenDocumentFile(path), CDocument::OpenResult::failed) << c.name << " " << c.bytes.size();
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Unexpected file format."}) << c.name;
        EXPECT_TRUE(doc.m_alarmList.empty()) << c.name;
        EXPECT_EQ(doc.GetTitle(), "Untitled") << c.name;
        EXPECT_EQ(doc.GetPathName(), "") << c.name;
    }
}

TEST_F(DataFile, ReaderTakesEveryTagFormTheWriterCouldHaveUsed)
{
    const std::string& ok = ExampleFile();
    const std::string firstEntry = ok.substr(6, 69);
    const std::string secondBody = ok.substr(77);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"4-byte class tag", ok.substr(0, 75) + Unhex("ff 7f 01 00 00 80") + secondBody},
        {"second class description", ok.substr(0, 75) + Unhex("ff ff 07 00 0a 00") + "CAlarmInfo" + secondBody},
        {"any schema", ok.substr(0, 6) + Unhex("ff ff 09 00") + firstEntry.substr(4) + ok.substr(75)},
        {"bytes after the last record", ok + "trailing"},
    };
    for (const Case& c : cases) {
        COrvaneDoc doc;
        ASSERT_TRUE(doc.LoadFromBytes(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()))
            << c.name;
        ASSERT_EQ(doc.m_alarmList.size(), 2u) << c.name;
        ExpectSameRecord(doc.m_alarmList.back(), ExampleRecord(1));
    }

    // A later description of the class takes the next number (3, after the first
    // object's 2): 03 80 names it, 04 80 names the object read after it.
    const std::string head = Unhex("00 00 00 00 03 00") + firstEntry + Unhex("ff ff 01 00 0a 00") + "CAlarmInfo" +
                             secondBody;
    const std::string three = head + Unhex("03 80") + secondBody;
    COrvaneDoc doc;
    ASSERT_TRUE(doc.LoadFromBytes(reinterpret_cast<const std::uint8_t*>(three.data()), three.size()));
    EXPECT_EQ(doc.m_alarmList.size(), 3u);
    const std::string wrong = head + Unhex("04 80") + secondBody;
    EXPECT_FALSE(doc.LoadFromBytes(reinterpret_cast<const std::uint8_t*>(wrong.data()), wrong.size()));
    EXPECT_TRUE(doc.m_alarmList.empty());
}

TEST_F(DataFile, ManyClassDescriptionsAreAllReferable)
{
    // Every record brings its own description of the class (numbers 1, 3,
    // 5, ...); then one reference to each, last first.
    const std::string body = ExampleFile().substr(77);
    const int nDescribed = 3000;
    std::string bytes = Unhex("00 00 00 00") + Unhex("ff ff") + std::string("\x00\x00\x00\x00", 4);
    for (int i = 0; i < nDescribed; ++i)
        bytes += Unhex("ff ff 01 00 0a 00") + "CAlarmInfo" + body;
    for (int i = nDescribed - 1; i >= 0; --i) {
        const std::uint32_t nClass = 0x80000000u | std::uint32_t(2 * i + 1);
        bytes += Unhex("ff 7f");
        for (int k = 0; k < 4; ++k)
            bytes += char((nClass >> (8 * k)) & 0xFF);
        bytes += body;
    }
    const std::uint32_t nCount = 2 * nDescribed;
    for (int k = 0; k < 4; ++k)
        bytes[6 + k] = char((nCount >> (8 * k)) & 0xFF);
    COrvaneDoc doc;
    ASSERT_TRUE(doc.LoadFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_EQ(doc.m_alarmList.size(), nCount);
}

TEST_F(DataFile, AnyNonZeroOccurredFlagReadsAsOccurred)
{
    std::string bytes = ExampleFile();
    bytes[26] = 2; // the first record's m_bOccurred
    COrvaneDoc doc;
    ASSERT_TRUE(doc.LoadFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_TRUE(doc.m_alarmList.front().m_bOccurred);
    EXPECT_EQ(doc.SaveToBytes()[26], 1);
}

} // namespace
