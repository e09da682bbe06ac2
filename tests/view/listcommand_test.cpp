// SPDX-License-Identifier: GPL-3.0-or-later
// "orvane --list FILE": the listing lines of a data file on an output stream.
#include "view/ListCommand.h"
#include "view/ListingLine.h"

#include "ViewTestSupport.h"

#include <cstdio>

namespace {

class ListCommandTest : public ViewTestBase {
protected:
    // Runs the command into a temporary file and returns what it wrote.
    int Run(const QString& strPath, std::string& strOut)
    {
        std::FILE* pOut = std::tmpfile();
        const int nStatus = RunListCommand(strPath, pOut);
        std::rewind(pOut);
        char buf[4096];
        strOut.clear();
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pOut)) > 0;)
            strOut.append(buf, n);
        std::fclose(pOut);
        return nStatus;
    }
};

} // namespace

TEST_F(ListCommandTest, WritesOneLinePerRecordInDocumentOrderWithTheStoredFormats)
{
    CAlarmInfo* pFirst = Add(MakeRecord(akAlarm, CTime(2026, 3, 12, 8, 30, 0), "Dentist"));
    Add(MakeRecord(akRecurring, CTime(2026, 3, 13, 9, 0, 0), "Staff meeting", true));
    CAlarmInfo timer = MakeRecord(akTimer, CTime(2026, 3, 10, 7, 0, 0), "Sourdough");
    timer.m_baseTime = timer.m_time + 3661;
    Add(timer);
    pFirst->m_time = CTime(2026, 3, 20, 18, 0, 0); // moved: document order stays
    ASSERT_TRUE(m_pDoc->SaveNow());
    const QString strPath = QString::fromStdString(m_pDoc->GetPathName());
    m_pDoc.reset();

    std::string strOut;
    EXPECT_EQ(Run(strPath, strOut), 0);
    EXPECT_EQ(strOut, "0 days, 1 hour, 1 minute, 1 second Sourdough\n"
                      "18:00 03/20/2026 Dentist\n"
                      "*Occurred* 09:00 03/13/2026 Staff meeting\n");

    m_profile.WriteProfileInt("Settings", "DateFormat", 3);
    m_profile.WriteProfileInt("Settings", "TimeFormat", 1);
    EXPECT_EQ(Run(strPath, strOut), 0);
    EXPECT_NE(strOut.find("06:00 PM Mar. 20, 2026 Dentist\n"), std::string::npos) << strOut;
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(ListCommandTest, AnUnreadableFileGivesTheFrameworkMessageAndStatus1)
{
    std::string strOut;
    const QString strMissing = m_dir.filePath(QStringLiteral("missing.ovd"));
    EXPECT_EQ(Run(strMissing, strOut), 1);
    EXPECT_EQ(strOut, "");
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{strMissing.toStdString() + " was not found."});

    const QString strBad = m_dir.filePath(QStringLiteral("bad.ovd"));
    std::FILE* pBad = std::fopen(strBad.toLocal8Bit().constData(), "wb");
    std::fwrite("\x01\x00\x00\x00\x01\x00\xff", 1, 7, pBad);
    std::fclose(pBad);
    EXPECT_EQ(Run(strBad, strOut), 1);
    EXPECT_EQ(m_messages.Texts().back(), "Unexpected file format.");

    // An empty file is an empty document.
    const QString strEmpty = m_dir.filePath(QStringLiteral("empty.ovd"));
    std::fclose(std::fopen(strEmpty.toLocal8Bit().constData(), "wb"));
    EXPECT_EQ(Run(strEmpty, strOut), 0);
    EXPECT_EQ(strOut, "");
}
