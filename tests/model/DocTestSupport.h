// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the document tests: a temporary folder, file helpers and
// the records of the two-record example file.

#include "model/OrvaneDoc.h"
#include "support/Fakes.h"
#include "support/KindPrinting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

class TempDir {
public:
    TempDir()
    {
        std::string templ = (std::filesystem::temp_directory_path() / "orvane-test-XXXXXX").string();
        m_path = ::mkdtemp(templ.data());
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string File(const std::string& strName) const { return (m_path / strName).string(); }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline std::string ReadFileBytes(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFileBytes(const std::string& strPath, const std::string& bytes)
{
    std::ofstream(strPath, std::ios::binary) << bytes;
}

inline std::string Hex(const std::string& bytes)
{
    static const char* const kDigits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
        out += ' ';
    }
    return out;
}

inline std::string Unhex(const std::string& hex)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size();) {
        if (hex[i] == ' ' || hex[i] == '\n') {
            ++i;
            continue;
        }
        out += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        i += 2;
    }
    return out;
}

// The 142-byte file holding "Dentist" and "Staff meeting".
inline const std::string& ExampleFile()
{
    static const std::string bytes = Unhex(
        "02 00 00 00 02 00 ff ff 01 00 0a 00 43 41 6c 61"
        "72 6d 49 6e 66 6f 00 00 00 00 00 00 00 00 08 7c"
        "90 36 07 44 65 6e 74 69 73 74 08 7c 90 36 07 44"
        "65 6e 74 69 73 74 00 00 00 00 01 00 00 00 02 00"
        "00 00 00 00 00 00 00 d8 9b 25 00 01 80 03 00 00"
        "00 00 00 00 00 10 26 93 36 0d 53 74 61 66 66 20"
        "6d 65 65 74 69 6e 67 10 26 93 36 0d 53 74 61 66"
        "66 20 6d 65 65 74 69 6e 67 01 00 00 00 01 00 00"
        "00 2a 00 00 00 00 00 00 00 00 d8 9b 25 00");
    return bytes;
}

inline CAlarmInfo ExampleRecord(int nIndex)
{
    CAlarmInfo alarm(CAlarmInfo::ForLoading{});
    const bool bFirst = nIndex == 0;
    alarm.m_nKind = bFirst ? akAlarm : akRecurring;
    alarm.m_time = CTime(bFirst ? 915438600 : 915613200);
    alarm.m_baseTime = alarm.m_time;
    alarm.m_strDescription = bFirst ? "Dentist" : "Staff meeting";
    alarm.m_strBaseDescription = alarm.m_strDescription;
    alarm.m_nRecurType = bFirst ? rtDaily : rtWeekly;
    alarm.m_nInterval = 1;
    alarm.m_byWeekdays = bFirst ? 0x02 : 0x2A;
    alarm.m_endDate = CAlarmInfo::GetNeverDate();
    return alarm;
}

inline void ExpectSameRecord(const CAlarmInfo& a, const CAlarmInfo& b)
{
    EXPECT_EQ(a.m_nKind, b.m_nKind);
    EXPECT_EQ(a.m_bOccurred, b.m_bOccurred);
    EXPECT_EQ(a.m_time, b.m_time);
    EXPECT_EQ(a.m_strDescription, b.m_strDescription);
    EXPECT_EQ(a.m_baseTime, b.m_baseTime);
    EXPECT_EQ(a.m_strBaseDescription, b.m_strBaseDescription);
    EXPECT_EQ(a.m_nRecurType, b.m_nRecurType);
    EXPECT_EQ(a.m_nInterval, b.m_nInterval);
    EXPECT_EQ(a.m_byWeekdays, b.m_byWeekdays);
    EXPECT_EQ(a.m_nDayOfMonth, b.m_nDayOfMonth);
    EXPECT_EQ(a.m_nWeekOrdinal, b.m_nWeekOrdinal);
    EXPECT_EQ(a.m_endDate, b.m_endDate);
}

// A document with the test doubles in place and a path in a temporary folder.
class DocFixture : public ::testing::Test {
protected:
    TestProfile profile;
    RecordingMessageBox messages;
    ScriptedDocumentHost host;
    TempDir dir;
    std::string path = dir.File("Orvane.ovd");
};
