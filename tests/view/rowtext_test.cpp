// SPDX-License-Identifier: GPL-3.0-or-later
// The cells, pictures and order of the alarm list's rows, and the lines of
// the printed listing.
#include "view/AlarmRowText.h"
#include "view/ListingLine.h"

#include "ViewTestSupport.h"

class RowTextTest : public ViewTestBase {
protected:
    const DisplayFormats m_formats{.nDateFormat = 4, .nTimeFormat = 2}; // mm/dd/yyyy, 24-hour
};

TEST(FormatRunningTime, HoursMinutesAndUnpaddedSeconds)
{
    const struct {
        long long nSeconds;
        const char* pszText;
    } cases[] = {
        {0, "0:00.0"},      {65, "0:01.5"},      {3725, "1:02.5"},
        {176707, "49:05.7"}, {600, "0:10.0"},     {3599, "0:59.59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatRunningTime(c.nSeconds), c.pszText) << c.nSeconds;
}

TEST_F(RowTextTest, TimeColumnByKind)
{
    const CTime now = CTime::GetCurrentTime();
    // A timer started 2 days, 1 hour, 5 minutes and 7 seconds ago.
    CAlarmInfo timer = MakeRecord(akTimer, now - 176707, "Boiling");
    timer.m_baseTime = now;
    EXPECT_EQ(AlarmCellText(timer, lcTime, now, m_formats), "49:05.7");
    EXPECT_EQ(AlarmCellText(timer, lcDate, now, m_formats), "03/09/2026"); // its start date
    timer.m_bOccurred = true;                                   // stopped: same elapsed time
    EXPECT_EQ(AlarmCellText(timer, lcTime, now + 500, m_formats), "49:05.7");

    CAlarmInfo countdown = MakeRecord(akCountdown, now + 65, "Tea");
    EXPECT_EQ(AlarmCellText(countdown, lcTime, now, m_formats), "0:01.5");
    EXPECT_EQ(AlarmCellText(countdown, lcTime, now + 79, m_formats), "0:00.0"); // overdue, alert still waiting
    countdown.m_bOccurred = true;
    EXPECT_EQ(AlarmCellText(countdown, lcTime, now, m_formats), "10:01");

    for (AlarmKind nKind : {akAlarm, akRecurring, akRemindAgain}) {
        const CAlarmInfo alarm = MakeRecord(nKind, CTime(2026, 3, 12, 17, 5, 30), "x");
        EXPECT_EQ(AlarmCellText(alarm, lcTime, now, m_formats), "17:05") << nKind;
        EXPECT_EQ(AlarmCellText(alarm, lcDate, now, m_formats), "03/12/2026") << nKind;
    }
}

TEST_F(RowTextTest, LongDescriptionsAreCutAt255CharactersNeverInsideOne)
{
    const CTime now = CTime::GetCurrentTime();
    const std::string strAscii(300, 'a');
    EXPECT_EQ(AlarmCellText(MakeRecord(akAlarm, now, strAscii), lcDescription, now, m_formats), std::string(255, 'a'));
    EXPECT_EQ(AlarmCellText(MakeRecord(akAlarm, now, std::string(255, 'b')), lcDescription, now, m_formats),
              std::string(255, 'b'));

    std::string strWide;
    for (int i = 0; i < 300; ++i)
        strWide += "\xC3\xA9"; // é, two bytes each
    const std::string strCut = AlarmCellText(MakeRecord(akAlarm, now, strWide), lcDescription, now, m_formats);
    EXPECT_EQ(strCut, strWide.substr(0, 510));

    // The printed line keeps the whole description.
    EXPECT_NE(FormatListingLine(MakeRecord(akAlarm, now, strAscii), m_formats).find(strAscii), std::string::npos);
}

TEST(AlarmImageIndex, KindPlusFiveWhenOccurred)
{
    for (int nKind = int(akAlarm); nKind <= int(akRemindAgain); ++nKind) {
        EXPECT_EQ(AlarmImageIndex(MakeRecord(AlarmKind(nKind), CTime(0), "")), nKind);
        EXPECT_EQ(AlarmImageIndex(MakeRecord(AlarmKind(nKind), CTime(0), "", true)), nKind + 5);
    }
}

TEST(CompareAlarms, MomentsForDateAndTimeBytesForDescription)
{
    const CAlarmInfo today17 = MakeRecord(akAlarm, CTime(1000000), "Zebra");
    const CAlarmInfo tomorrow09 = MakeRecord(akAlarm, CTime(1000000 + 16 * 3600), "apple");
    for (int nColumn : {lcDate, lcTime}) {
        EXPECT_LT(CompareAlarms(&today17, &tomorrow09, nColumn), 0);
        EXPECT_GT(CompareAlarms(&tomorrow09, &today17, nColumn), 0);
        EXPECT_EQ(CompareAlarms(&today17, &today17, nColumn), 0);
    }
    // Upper case before lower case; bytes above 127 after every ASCII letter.
    EXPECT_LT(CompareAlarms(&today17, &tomorrow09, lcDescription), 0);
    const CAlarmInfo accented = MakeRecord(akAlarm, CTime(0), "\xC3\x89t\xC3\xA9");
    EXPECT_GT(CompareAlarms(&accented, &tomorrow09, lcDescription), 0);
    EXPECT_EQ(CompareAlarms(&today17, &tomorrow09, 3), 0);
}

TEST_F(RowTextTest, ListingLines)
{
    const CTime due(2026, 3, 12, 8, 30, 0);
    EXPECT_EQ(FormatListingLine(MakeRecord(akAlarm, due, "Dentist"), m_formats), "08:30 03/12/2026 Dentist");
    EXPECT_EQ(FormatListingLine(MakeRecord(akRecurring, due, "Staff", true), m_formats),
              "*Occurred* 08:30 03/12/2026 Staff");
    CAlarmInfo timer = MakeRecord(akTimer, due, "Run");
    timer.m_baseTime = due + 90061;
    EXPECT_EQ(FormatListingLine(timer, m_formats), "1 day, 1 hour, 1 minute, 1 second Run");
    timer.m_bOccurred = true;
    EXPECT_EQ(FormatListingLine(timer, m_formats), "*Occurred* 1 day, 1 hour, 1 minute, 1 second Run");
}
