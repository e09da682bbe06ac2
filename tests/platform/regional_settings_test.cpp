#include "dates/Date.h"
#include "dates/IntlDateFormat.h"
#include "dates/DisplayFormats.h"
#include "platform/QtProfile.h"
#include "platform/QtRegionalSettings.h"
#include "support/Fakes.h"
#include "support/JuneTenth.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

long Jdn(WORD m, WORD d, WORD y) { return CDate::MakeJulianDay(m, d, y); }

CIntlDateFormat FromLocale(const char* pszLocale)
{
    QtRegionalSettings regional{QLocale(QString::fromLatin1(pszLocale))};
    CIntlDateFormat fmt;
    fmt.Build(regional.DateSeparator(), regional.ShortDatePicture(), regional.LongDatePicture());
    return fmt;
}

class RegionalPictures : public JuneTenth1999 {
protected:

    static long ParseBack(const std::string& strText)
    {
        CDate date = CDate::FromJulianDay(0);
        return date.ParseText(strText.c_str(), 0);
    }
};

TEST_F(RegionalPictures, LocalePicturesWriteAndReadTheirOwnDates)
{
    struct Case {
        const char* pszLocale;
        const char *pszSeparator, *pszShortTemplate;
        int nShortOrder;
        const char *pszLongTemplate, *pszLongText; // of 10 June 1999
    };
    const Case cases[] = {
        {"en_US", "/", "%d/%d/%d", 2, "%s %d, %d", "June 10, 1999"},
        {"en_GB", "/", "%0.2d/%0.2d/%d", 0, "%d %s %d", "10 June 1999"},
        {"de_DE", ".", "%0.2d.%0.2d.%d", 0, "%d. %s %d", "10. June 1999"},
        {"fr_FR", "/", "%0.2d/%0.2d/%d", 0, "%d %s %d", "10 June 1999"},
        {"es_ES", "/", "%d/%d/%d", 0, "%d de %s de %d", "10 de June de 1999"},
        {"ja_JP", "/", "%d/%0.2d/%0.2d", 1, "%d\xE5\xB9\xB4%s\xE6\x9C\x88%d\xE6\x97\xA5",
         "1999\xE5\xB9\xB4" "6\xE6\x9C\x88" "10\xE6\x97\xA5"},
        {"pt_BR", "/", "%0.2d/%0.2d/%d", 0, "%d de %s de %d", "10 de June de 1999"},
    };
    const CDate today(0);
    const CDate laterDay = CDate::FromJulianDay(std::int32_t(Jdn(3, 5, 2005)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszLocale);
        g_IntlDateFormat = FromLocale(c.pszLocale);
        const CIntlDateFormat& fmt = g_IntlDateFormat;
        EXPECT_EQ(fmt.m_szSeparator, c.pszSeparator);
        EXPECT_EQ(fmt.m_szShortFormat, c.pszShortTemplate);
        EXPECT_EQ(fmt.m_nShortOrder, c.nShortOrder);
        EXPECT_EQ(fmt.m_szLongFormat, c.pszLongTemplate);

        // The short text is the one the locale writes itself.
        const QLocale locale(QString::fromLatin1(c.pszLocale));
        for (const CDate& date : {today, laterDay}) {
            WORD m, d, y;
            date.GetMDY(m, d, y);
            EXPECT_EQ(fmt.FormatDateText(date, dtkShort),
                      locale.toString(QDate(y, m, d), QLocale::ShortFormat).toStdString());
        }
        EXPECT_EQ(fmt.FormatDateText(today, dtkLong), c.pszLongText);

        // Every day that date entry accepts reads back as the same day in
        // every kind, except that a two-digit year 00 reads as 0 and a
        // field read as 0 ends the reading: the year 2000 does not come
        // back from the YY kind.
        for (long lDay = Jdn(1, 1, 1971); lDay <= Jdn(12, 31, 2035); ++lDay) {
            const CDate date = CDate::FromJulianDay(std::int32_t(lDay));
            for (int nKind : {dtkLong, dtkShortYY, dtkShortYYYY}) {
                const std::string strText = fmt.FormatDateText(date, nKind);
                const long lExpected = (nKind == dtkShortYY && date.GetYear() == 2000) ? 0 : lDay;
                ASSERT_EQ(ParseBack(strText), lExpected) << "kind " << nKind << " '" << strText << "'";
            }
        }
    }
}

TEST(RegionalTimes, TimeTextsFromTheLocale)
{
    struct Case {
        const char* pszLocale;
        const char *pszSeparator, *pszWithout, *pszWith;
    };
    const Case cases[] = {
        {"en_US", ":", "5:07 PM", "5:07:09 PM"},
        {"de_DE", ":", "17:07", "17:07:09"},
        {"es_ES", ":", "17:07", "17:07:09"},  // "(t)" goes with its brackets
        {"ja_JP", ":", "17:07", "17\xE6\x99\x82" "07\xE5\x88\x86" "09\xE7\xA7\x92"},
        {"zh_CN", ":", "17:07", "17:07:09"},  // the zone stands first there
        {"C", ":", "17:07", "17:07:09"},      // its short form has seconds
    };
    std::tm tm{};
    tm.tm_year = 99;
    tm.tm_mon = 5;
    tm.tm_mday = 10;
    tm.tm_hour = 17;
    tm.tm_min = 7;
    tm.tm_sec = 9;
    for (const Case& c : cases) {
        QtRegionalSettings regional{QLocale(QString::fromLatin1(c.pszLocale))};
        SCOPED_TRACE(c.pszLocale);
        EXPECT_EQ(regional.TimeSeparator(), c.pszSeparator);
        EXPECT_EQ(regional.FormatTime(tm, false), c.pszWithout);
        EXPECT_EQ(regional.FormatTime(tm, true), c.pszWith);
    }
    // "AP h:mm": the separator is the first mark after the hour, not the blank.
    QtRegionalSettings korean{QLocale(QStringLiteral("ko_KR"))};
    EXPECT_EQ(korean.TimeSeparator(), ":");
    EXPECT_EQ(korean.TimePictureWithoutSeconds(), "AP h:mm");
}

TEST(RegionalTimes, DatesAndTimesOnTheDisplayGoThroughTheLocale)
{
    ScopedTimeZone zone("UTC");
    QtRegionalSettings regional{QLocale(QStringLiteral("de_DE"))};
    SetRegionalSettings(&regional);
    const CTime t(1999, 6, 10, 17, 7, 9);
    const DisplayFormats systemForms;
    EXPECT_EQ(FormatDateForDisplay(t, systemForms), "Donnerstag, 10. Juni 1999");
    EXPECT_EQ(FormatDateForDisplay(t, {.nDateFormat = 1}), "10.06.99");
    EXPECT_EQ(FormatTimeForDisplay(t, systemForms, false, false), "17:07");
    EXPECT_EQ(FormatTimeForDisplay(t, systemForms, false, true), "17:07.09");

    QtRegionalSettings american{QLocale(QStringLiteral("en_US"))};
    SetRegionalSettings(&american);
    EXPECT_EQ(FormatTimeForDisplay(t, systemForms, true, true), "5:07.09 PM");
    SetRegionalSettings(nullptr);
}

// The system locale is read from the environment when the program starts,
// so these checks run in a child process started with LANG=de_DE.UTF-8.
constexpr const char* kChildFlag = "ORVANE_REGIONAL_CHILD";

TEST(RegionalSystemLocale, ShortPictureFollowsLangUnlessTheSettingsFileHasIntl)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_TIME"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    env.insert(QString::fromLatin1(kChildFlag), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=RegionalSystemLocaleChild.*")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString strOutput = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << strOutput.toStdString();
    EXPECT_TRUE(strOutput.contains(QStringLiteral("[  PASSED  ] 3 tests"))) << strOutput.toStdString();
}

class RegionalSystemLocaleChild : public ::testing::Test {
protected:
    void SetUp() override { SetRegionalSettings(&regional); }
    void TearDown() override { SetRegionalSettings(nullptr); }
    QtRegionalSettings regional; // QLocale::system()
    CIntlDateFormat fmt;
};

class WithoutIntlTheLocalePicturesApply : public RegionalSystemLocaleChild {
    void TestBody() override;
};

void WithoutIntlTheLocalePicturesApply::TestBody()
{
    TestProfile profile;
    fmt.Load();
    EXPECT_EQ(fmt.m_szSeparator, ".");
    EXPECT_EQ(fmt.m_szShortFormat, "%0.2d.%0.2d.%d");
    EXPECT_EQ(fmt.m_nShortOrder, 0);
    EXPECT_FALSE(fmt.m_bShortYear4);
    EXPECT_EQ(fmt.m_szLongFormat, "%d. %s %d");
}

class IntlValuesOfTheStoreWin : public RegionalSystemLocaleChild {
    void TestBody() override;
};

void IntlValuesOfTheStoreWin::TestBody()
{
    TestProfile profile;
    profile.WriteProfileString("Intl", "sDate", "/");
    profile.WriteProfileString("Intl", "sShortDate", "M/d/yyyy");
    fmt.Load();
    EXPECT_EQ(fmt.m_szSeparator, "/");
    EXPECT_EQ(fmt.m_szShortFormat, "%d/%d/%d");
    EXPECT_EQ(fmt.m_nShortOrder, 2);
    EXPECT_TRUE(fmt.m_bShortYear4);
    EXPECT_EQ(fmt.m_szLongFormat, "%d. %s %d"); // no sLongDate: the locale's
}

class IntlSectionOfARealSettingsFile : public RegionalSystemLocaleChild {
    void TestBody() override;
};

void IntlSectionOfARealSettingsFile::TestBody()
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strFile = dir.filePath(QStringLiteral("Orvane.ini"));
    QFile file(strFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Intl]\nsDate=-\nsShortDate=yyyy-MM-dd\nsLongDate=MMMM d, yyyy\n");
    file.close();
    CQtProfile store(strFile);
    SetProfile(&store);
    fmt.Load();
    SetProfile(nullptr);
    EXPECT_EQ(fmt.m_szSeparator, "-");
    EXPECT_EQ(fmt.m_szShortFormat, "%d-%0.2d-%0.2d");
    EXPECT_EQ(fmt.m_nShortOrder, 1);
    EXPECT_EQ(fmt.m_szLongFormat, "%s %d, %d");
}

// The child's checks exist only in the child process, so the parent's list
// of tests does not show them as skipped.
template <class T>
void RegisterChildTest(const char* pszName)
{
    ::testing::RegisterTest("RegionalSystemLocaleChild", pszName, nullptr, nullptr, __FILE__, __LINE__,
                            []() -> RegionalSystemLocaleChild* { return new T; });
}

const bool g_bChildTestsRegistered = [] {
    if (!std::getenv(kChildFlag))
        return false;
    RegisterChildTest<WithoutIntlTheLocalePicturesApply>("WithoutIntlTheLocalePicturesApply");
    RegisterChildTest<IntlValuesOfTheStoreWin>("IntlValuesOfTheStoreWin");
    RegisterChildTest<IntlSectionOfARealSettingsFile>("IntlSectionOfARealSettingsFile");
    return true;
}();

} // namespace
