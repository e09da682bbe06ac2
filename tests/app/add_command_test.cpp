// SPDX-License-Identifier: GPL-3.0-or-later
// "orvane --add": the words after it as a record or as what is wrong with
// them, the record as the request carries it, the add itself with its
// answer, and the running program's queue of requests.
#include "app/AddArguments.h"
#include "app/AddCommand.h"
#include "app/CommandLine.h"
#include "model/OrvaneDoc.h"
#include "support/Fakes.h"
#include "support/JuneTenth.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Today is Thursday 10 June 1999, 12:00, dates month first.
class AddArgumentsTest : public JuneTenth1999 {
protected:
    void SetUp() override { g_IntlDateFormat.Build("/", "M/d/yy", "MMMM dd, yyyy"); }
};

CTime At(int nMonth, int nDay, int nHour, int nMinute, int nYear = 1999)
{
    return CTime(nYear, nMonth, nDay, nHour, nMinute, 0);
}

const std::int32_t kNever = CAlarmInfo::GetNeverDate().m_lJulianDay;

const std::string kInvalidDate =
    "Invalid Date Format or Date out of range. Valid dates must be with 1971 and 2035.";
const std::string kTimePassed = "Time Passed: The Date and Time you entered has already passed.";
const std::string kNoRule = "is no repeat rule: use daily, weekly, weekly:mon,wed,fri, monthly, monthly:15, "
                            "monthly:last-friday, yearly or yearly:first-monday";
} // namespace

TEST_F(AddArgumentsTest, GoodCommandLinesMakeTheirRecords)
{
    constexpr int any = -1;
    const struct {
        std::vector<std::string> args;
        AlarmKind nKind;
        CTime due;
        std::string strDescription;
        int nRecurType = any, nInterval = any, nWeekdays = any, nDayOfMonth = any, nOrdinal = any;
        std::int32_t lEndDate = kNever;
    } cases[] = {
        {{"6/11/99 7:30", "Dentist"}, akAlarm, At(6, 11, 7, 30), "Dentist"},
        {{"7:30 pm 6/11/99", "x"}, akAlarm, At(6, 11, 19, 30), "x"},
        {{"June 11 1999 7pm"}, akAlarm, At(6, 11, 19, 0), ""},
        {{"13:00"}, akAlarm, At(6, 10, 13, 0), ""},
        {{"11:00"}, akAlarm, At(6, 11, 11, 0), ""}, // passed today: tomorrow
        {{"12:00"}, akAlarm, At(6, 11, 12, 0), ""}, // this very minute has passed too
        {{"7 pm"}, akAlarm, At(6, 10, 19, 0), ""},
        {{"June 20"}, akAlarm, At(6, 20, 12, 5), ""}, // the editor's proposal: now + 5 minutes
        {{"7.30"}, akAlarm, At(7, 30, 12, 5), ""},    // no colon, no time: the date 7/30
        {{"--", "6/11/99 7:30", "--not an option"}, akAlarm, At(6, 11, 7, 30), "--not an option"},
        {{"--in", "10", "Tea"}, akCountdown, At(6, 10, 12, 10), "Tea"},
        {{"--in=90"}, akCountdown, At(6, 10, 13, 30), ""},
        {{"6/11/99 7:30", "--every", "weekly:mon,wed,fri", "--until", "6/30/99", "Gym"}, akRecurring, At(6, 11, 7, 30),
         "Gym", int(rtWeekly), 1, 0x2A, any, any, std::int32_t(CDate::MakeJulianDay(6, 30, 1999))},
        {{"7:30", "--every", "weekly:Mon,WED,friday"}, akRecurring, At(6, 11, 7, 30), "", int(rtWeekly), 1, 0x2A},
        {{"6/12/99 9:00", "--every=weekly:mon"}, akRecurring, At(6, 14, 9, 0), "", int(rtWeekly), 1, 0x02},
        {{"6/12/99 9:00", "--every", "weekly"}, akRecurring, At(6, 12, 9, 0), "", int(rtWeekly), 1, 0x40},
        {{"6/15/99 9:00", "--every", "monthly:last-friday", "Pay"}, akRecurring, At(6, 25, 9, 0), "Pay",
         int(rtMonthly), 1, 0x20, 0, woLast},
        {{"6/15/99 9:00", "--every", "monthly"}, akRecurring, At(6, 15, 9, 0), "", int(rtMonthly), 1, any, 15},
        {{"6/15/99 9:00", "--every", "monthly:20", "--interval", "3"}, akRecurring, At(6, 20, 9, 0), "",
         int(rtMonthly), 3, any, 20},
        {{"6/15/99 9:00", "--every", "daily", "--interval=2"}, akRecurring, At(6, 15, 9, 0), "", int(rtDaily), 2},
        {{"9/1/99 7:00", "--every", "yearly:first-monday"}, akRecurring, At(9, 6, 7, 0), "", int(rtYearly), 9, 0x02,
         0, woFirst},
        {{"9/1/99 7:00", "--every", "yearly"}, akRecurring, At(9, 1, 7, 0), "", int(rtYearly), 9, any, 1},
        // Entered in the past, as the editor takes it: the first occurrence after now.
        {{"6/1/99 8:00", "--every", "weekly:thu"}, akRecurring, At(6, 17, 8, 0), "", int(rtWeekly), 1, 0x10},
    };
    for (const auto& c : cases) {
        const std::string strWhat = ::testing::PrintToString(c.args);
        CAlarmInfo alarm;
        std::string strError;
        ASSERT_TRUE(ParseAddArguments(c.args, {5, tuMinutes}, alarm, strError)) << strWhat << ": " << strError;
        EXPECT_EQ(alarm.m_nKind, c.nKind) << strWhat;
        EXPECT_EQ(alarm.m_time.GetTime(), c.due.GetTime()) << strWhat;
        EXPECT_EQ(std::string(alarm.m_strDescription), c.strDescription) << strWhat;
        EXPECT_FALSE(alarm.m_bOccurred) << strWhat;
        EXPECT_EQ(alarm.m_endDate.m_lJulianDay, c.lEndDate) << strWhat;
        if (c.nKind != akRecurring)
            continue;
        // A series starts with its occurrence and its text as its base.
        EXPECT_EQ(alarm.m_baseTime, alarm.m_time) << strWhat;
        EXPECT_EQ(std::string(alarm.m_strBaseDescription), c.strDescription) << strWhat;
        EXPECT_EQ(int(alarm.m_nRecurType), c.nRecurType) << strWhat;
        EXPECT_EQ(alarm.m_nInterval, c.nInterval) << strWhat;
        if (c.nWeekdays != any) {
            EXPECT_EQ(int(alarm.m_byWeekdays), c.nWeekdays) << strWhat;
        }
        if (c.nDayOfMonth != any) {
            EXPECT_EQ(alarm.m_nDayOfMonth, c.nDayOfMonth) << strWhat;
        }
        if (c.nOrdinal != any) {
            EXPECT_EQ(alarm.m_nWeekOrdinal, c.nOrdinal) << strWhat;
        }
    }
}

TEST_F(AddArgumentsTest, BadCommandLinesSayWhatIsWrong)
{
    const struct {
        std::vector<std::string> args;
        std::string strError;
    } cases[] = {
        {{}, "--add needs a date or a time, or --in and a number of minutes"},
        {{"6/31/99"}, "6/31/99: " + kInvalidDate},
        {{" ", "x"}, " : " + kInvalidDate},
        {{"12/31/70 9:00"}, "12/31/70: " + kInvalidDate},
        {{"6/11/99 25:00"}, "25:00: Invalid Time Format."},
        {{"6/1/99 8:00", "x"}, kTimePassed},
        {{"10:00 6/10/99"}, kTimePassed},
        {{"today 12:00"}, kTimePassed}, // the current minute
        {{"6/1/99 8:00", "--every", "daily", "--until", "6/5/99"}, kTimePassed},
        {{"6/20/99 9:00", "--every", "daily", "--until", "6/19/99"},
         "the rule has no occurrence from that date and time to the --until date"},
        {{"7:30", "--until", "6/31/99", "--every", "daily"}, "6/31/99: " + kInvalidDate},
        {{"--in", "0"}, "--in 0: Please enter an integer between 1 and 142560."},
        {{"--in", "142561"}, "--in 142561: Please enter an integer between 1 and 142560."},
        {{"--in", "ten"}, "--in ten: Please enter a positive integer."},
        {{"--in", "-5"}, "--in -5: Please enter a positive integer."},
        {{"--in", "10", "--every", "daily"}, "--in and --every do not go together"},
        {{"7:30", "--until", "6/30/99"}, "--interval and --until need --every"},
        {{"7:30", "--interval", "2"}, "--interval and --until need --every"},
        {{"7:30", "--every", "hourly"}, "\"hourly\" " + kNoRule},
        {{"7:30", "--every", "daily:2"}, "\"daily:2\" " + kNoRule},
        {{"7:30", "--every", "weekly:mon,xyz"}, "\"weekly:mon,xyz\" " + kNoRule},
        {{"7:30", "--every", "weekly:mo"}, "\"weekly:mo\" " + kNoRule},
        {{"7:30", "--every", "monthly:32"}, "\"monthly:32\" " + kNoRule},
        {{"7:30", "--every", "monthly:0"}, "\"monthly:0\" " + kNoRule},
        {{"7:30", "--every", "monthly:fifth-friday"}, "\"monthly:fifth-friday\" " + kNoRule},
        {{"7:30", "--every", "yearly:15"}, "\"yearly:15\" " + kNoRule},
        {{"7:30", "--every", "yearly", "--interval", "2"}, "--interval does not go with a yearly rule"},
        {{"7:30", "--every", "daily", "--interval", "100"},
         "--interval 100: Please enter an integer between 1 and 99."},
        {{"7:30", "--every", "daily", "--every", "weekly"}, "--every is given more than once"},
        {{"7:30", "--bogus"}, "unknown option --bogus after --add"},
        {{"7:30", "--every"}, "--every needs a value"},
        {{"--in", "5", "7:30", "Tea"},
         "too many words, from \"Tea\" on: put the date and time in one pair of quotes and the description in another"},
        {{"7:30", "Buy", "milk"},
         "too many words, from \"milk\" on: put the date and time in one pair of quotes and the description in "
         "another"},
    };
    for (const auto& c : cases) {
        CAlarmInfo alarm;
        std::string strError;
        EXPECT_FALSE(ParseAddArguments(c.args, {5, tuMinutes}, alarm, strError)) << ::testing::PrintToString(c.args);
        EXPECT_EQ(strError, c.strError) << ::testing::PrintToString(c.args);
    }
}

TEST(AddCommandLine, TheWordsAfterAddAreTheAlarmsAsTyped)
{
    using C = CCommandLineInfo;
    C info = ParseCommandLine({"--ADD", "7:30", "/p", "--help", "Tea"});
    EXPECT_TRUE(info.m_bAddAlarm);
    EXPECT_EQ(info.m_nShellCommand, C::FileNew);
    EXPECT_EQ(info.m_addArguments, (std::vector<std::string>{"7:30", "/p", "--help", "Tea"}));

    info = ParseCommandLine({"--help", "--add", "7:30"});
    EXPECT_EQ(info.m_nShellCommand, C::ShowHelp); // answered first, as always

    info = ParseCommandLine({"a.ovd", "--add", "7:30"});
    EXPECT_EQ(info.m_nShellCommand, C::Invalid);
    EXPECT_EQ(info.m_strError, "a.ovd cannot come before --add");

    info = ParseCommandLine({"a.ovd"});
    EXPECT_FALSE(info.m_bAddAlarm);
    EXPECT_TRUE(CommandLineUsage().find("orvane --add --in MINUTES [DESCRIPTION]\n") != std::string::npos);
}

TEST_F(AddArgumentsTest, TheRequestCarriesTheWholeRecordAndNothingElse)
{
    CAlarmInfo alarm;
    std::string strError;
    ASSERT_TRUE(ParseAddArguments({"6/15/99 9:00", "--every", "monthly:last-friday", "--until", "12/31/99",
                                   std::string(300, 'd') + "\xc3\xa9\nline two"},
                                  {}, alarm, strError));
    CAlarmInfo read(CAlarmInfo::ForLoading{});
    ASSERT_TRUE(DecodeAddRequest(EncodeAddRequest(alarm), read));
    EXPECT_EQ(EncodeAddRequest(read), EncodeAddRequest(alarm));
    EXPECT_EQ(read.m_time, alarm.m_time);
    EXPECT_EQ(std::string(read.m_strDescription), std::string(alarm.m_strDescription));
    EXPECT_EQ(read.m_endDate, alarm.m_endDate);

    // Only a record to add: no timer, nothing occurred, one record, whole.
    CAlarmInfo timer("t", akTimer);
    CAlarmInfo occurred = alarm;
    occurred.m_bOccurred = true;
    const std::string strOne = EncodeAddRequest(alarm);
    std::string strTwo = strOne;
    strTwo[4] = 2; // the count of records
    strTwo += "\x01\x80" + strOne.substr(6 + 2 + 2 + 2 + 10);
    for (const std::string& strBad : {EncodeAddRequest(timer), EncodeAddRequest(occurred), strTwo,
                                      strOne.substr(0, strOne.size() - 1), std::string(), std::string("0\ngarbage")})
        EXPECT_FALSE(DecodeAddRequest(strBad, read));

    EXPECT_EQ(DecodeAddAnswer(EncodeAddAnswer({kAddStatusRefused, "why\nand more"})).strText, "why\nand more");
    EXPECT_EQ(DecodeAddAnswer("2\n").nStatus, kAddStatusRefused);
    EXPECT_EQ(DecodeAddAnswer("9\nx").nStatus, kAddStatusFailed);
    EXPECT_EQ(DecodeAddAnswer("").nStatus, kAddStatusFailed);
}

namespace {
// A document on a data file of a temporary folder, messages recorded.
class AddToDocumentTest : public AddArgumentsTest {
protected:
    void SetUp() override
    {
        AddArgumentsTest::SetUp();
        m_doc.OnNewDocument();
        m_doc.SetPathName(m_strPath);
    }

    CAlarmInfo Due(const CTime& when, const char* pszDescription)
    {
        return CAlarmInfo(LocalDateOf(when), when, pszDescription, akAlarm);
    }
    std::string FileBytes() const
    {
        QFile file(QString::fromStdString(m_strPath));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(none)");
    }

    TestProfile m_profile;
    RecordingMessageBox m_box;
    QTemporaryDir m_dir;
    std::string m_strPath = m_dir.filePath(QStringLiteral("alarms.ovd")).toStdString();
    COrvaneDoc m_doc;
};
} // namespace

TEST_F(AddToDocumentTest, AddsSavesAndAnswersWithTheDueTextOrRefusesWhatHasPassed)
{
    m_doc.m_nTimeFormat = 2;
    m_doc.m_nDateFormat = 4;
    AddAnswer answer = AddToDocument(m_doc, Due(At(6, 11, 7, 30), "Dentist"));
    EXPECT_EQ(answer.nStatus, kAddStatusAdded);
    EXPECT_EQ(answer.strText, "07:30 06/11/1999");
    ASSERT_EQ(m_doc.GetAlarmList().size(), 1u);
    const std::string strSaved = FileBytes();
    EXPECT_EQ(strSaved, m_doc.SaveToBytes());

    answer = AddToDocument(m_doc, Due(At(6, 10, 12, 0), "Now"));
    EXPECT_EQ(answer.nStatus, kAddStatusRefused);
    EXPECT_EQ(answer.strText, kTimePassed);
    EXPECT_EQ(m_doc.GetAlarmList().size(), 1u);
    EXPECT_EQ(FileBytes(), strSaved);
    EXPECT_TRUE(m_box.shown.empty());
}

TEST_F(AddToDocumentTest, AFailedSaveIsSaidAndLeavesTheChangeToSave)
{
    // The folder of the data file is a file: nothing can be written there.
    QFile blocker(m_dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_doc.SetPathName(m_dir.filePath(QStringLiteral("blocked/alarms.ovd")).toStdString());
    const AddAnswer answer = AddToDocument(m_doc, Due(At(6, 11, 7, 30), "Dentist"));
    EXPECT_EQ(answer.nStatus, kAddStatusFailed);
    EXPECT_EQ(answer.strText, "Unable to save data!");
    EXPECT_TRUE(m_doc.IsModified());
    ASSERT_FALSE(m_box.shown.empty());
    EXPECT_EQ(m_box.shown.back().text, "Unable to save data!");
}

TEST_F(AddToDocumentTest, RequestsWaitForTheDocumentAndGoInOneAtATimeInTheirOrder)
{
    CAddRequests requests;
    std::vector<std::string> answers;
    bool bAnswering = false;
    const auto Record = [&](const std::string& strAnswer) {
        EXPECT_FALSE(bAnswering) << "a request was carried out inside another's answer";
        answers.push_back(strAnswer);
    };
    requests.Receive(EncodeAddRequest(Due(At(6, 12, 9, 0), "Second")), Record);
    requests.Receive("not a record", Record);
    EXPECT_TRUE(answers.empty()); // start-up is not over yet

    // One that comes while another is answered waits for it.
    requests.Receive(EncodeAddRequest(Due(At(6, 11, 9, 0), "First")), [&](const std::string& strAnswer) {
        Record(strAnswer);
        bAnswering = true;
        requests.Receive(EncodeAddRequest(Due(At(6, 13, 9, 0), "Third")), Record);
        bAnswering = false;
    });
    requests.SetDocument(&m_doc);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].substr(0, 2), "0\n");
    EXPECT_EQ(answers[1], "2\nthe request names no alarm to add");
    EXPECT_EQ(answers[2].substr(0, 2), "0\n");
    EXPECT_EQ(answers[3].substr(0, 2), "0\n");
    std::vector<std::string> descriptions;
    for (const CAlarmInfo& alarm : m_doc.GetAlarmList())
        descriptions.push_back(alarm.m_strDescription);
    EXPECT_EQ(descriptions, (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(FileBytes(), m_doc.SaveToBytes());
}
