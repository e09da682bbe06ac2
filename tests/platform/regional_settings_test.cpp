// SPDX-License-Identifier: GPL-3.0-or-later
#include "dates/Date.h"
#include "dates/DateParse.h"
#include "dates/IntlDateFormat.h"
#include "dates/DisplayFormats.h"
#include "model/AlarmInfo.h"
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
#include <utility>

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

TEST_F(RegionalPictures, LocaleNamesWriteAndReadTheirOwnDates)
{
    struct Case {
        const char* pszLocale;
        const char* pszLongText; // of 10 June 1999
    };
    const Case cases[] = {
        {"de_DE", "10. Juni 1999"},
        {"fr_FR", "10 juin 1999"},
        {"es_ES", "10 de junio de 1999"},
        {"pl_PL", "10 czerwca 1999"},
        {"cs_CZ", "10. \xC4\x8D" "ervna 1999"},                   // "června"
        {"ru_RU", "10 \xD0\xB8\xD1\x8E\xD0\xBD\xD1\x8F 1999 \xD0\xB3."}, // "июня", "г."
        {"en_US", "June 10, 1999"},
    };
    const CTime noon(1999, 6, 10, 12, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszLocale);
        QtRegionalSettings regional{QLocale(QString::fromLatin1(c.pszLocale))};
        SetRegionalSettings(&regional);
        g_IntlDateFormat = FromLocale(c.pszLocale);
        const std::string strLong = g_IntlDateFormat.FormatDateText(CDate(0), dtkLong);
        EXPECT_EQ(strLong, c.pszLongText);
        // The list's long date is the same text after its day's name.
        EXPECT_TRUE(FormatDateForDisplay(noon, {}).ends_with(strLong)) << FormatDateForDisplay(noon, {});
        // The locale's names and the English ones are read.
        EXPECT_EQ(ParseBack("10 June 1999"), Jdn(6, 10, 1999));
        for (long lDay = Jdn(1, 1, 1971); lDay <= Jdn(12, 31, 2035); ++lDay) {
            const std::string strText = g_IntlDateFormat.FormatDateText(CDate::FromJulianDay(std::int32_t(lDay)), dtkLong);
            ASSERT_EQ(ParseBack(strText), lDay) << "'" << strText << "'";
        }
        SetRegionalSettings(nullptr);
    }
}

TEST(RegionalNames, MonthAndWeekdayNamesAsTheLocaleWritesThemInDates)
{
    struct Case {
        const char* pszLocale;
        bool bMonth;
        int nNumber;
        NameLength length;
        const char* pszName;
    };
    const Case cases[] = {
        {"de_DE", true, 3, NameLength::Long, "M\xC3\xA4rz"},
        {"de_DE", true, 10, NameLength::Short, "Okt."},
        {"de_DE", false, 0, NameLength::Long, "Sonntag"},
        {"de_DE", false, 4, NameLength::Short, "Do."},
        {"de_DE", false, 6, NameLength::Narrow, "S"},
        {"ru_RU", true, 6, NameLength::Long, "\xD0\xB8\xD1\x8E\xD0\xBD\xD1\x8F"}, // "июня", not "июнь"
        {"C", true, 9, NameLength::Short, "Sep"},
        {"C", false, 1, NameLength::Narrow, "M"}, // not Qt's digit
        {"C", false, 0, NameLength::Long, "Sunday"},
        {"de_DE", true, 0, NameLength::Long, ""},
        {"de_DE", true, 13, NameLength::Short, ""},
        {"de_DE", false, 7, NameLength::Long, ""},
        {"de_DE", false, -1, NameLength::Narrow, ""},
    };
    for (const Case& c : cases) {
        QtRegionalSettings regional{QLocale(QString::fromLatin1(c.pszLocale))};
        EXPECT_EQ(c.bMonth ? regional.MonthName(c.nNumber, c.length) : regional.DayName(c.nNumber, c.length), c.pszName)
            << c.pszLocale << (c.bMonth ? " month " : " day ") << c.nNumber << " length " << int(c.length);
    }
    // The built-in long and short names are Qt's "C" ones (its narrow ones are digits).
    const QLocale c = QLocale::c();
    IRegionalSettings& builtIn = GetBuiltInRegionalSettings();
    for (const auto& [length, format] : {std::pair(NameLength::Long, QLocale::LongFormat),
                                         std::pair(NameLength::Short, QLocale::ShortFormat)}) {
        for (int nMonth = 1; nMonth <= 12; ++nMonth)
            EXPECT_EQ(builtIn.MonthName(nMonth, length), c.monthName(nMonth, format).toStdString());
        for (int nDay = 1; nDay <= 7; ++nDay)
            EXPECT_EQ(builtIn.DayName(nDay % 7, length), c.dayName(nDay, format).toStdString());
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
    EXPECT_TRUE(strOutput.contains(QStringLiteral("[  PASSED  ] 4 tests"))) << strOutput.toStdString();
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

class DatesAreWrittenAndReadWithTheLocaleNames : public RegionalSystemLocaleChild {
    void TestBody() override;
};

void DatesAreWrittenAndReadWithTheLocaleNames::TestBody()
{
    ScopedTimeZone zone("UTC");
    TestProfile profile;
    fmt.Load();
    const CTime noon(1999, 6, 10, 12, 0, 0);
    const CDate june10 = LocalDateOf(noon);
    EXPECT_EQ(FormatDateForDisplay(noon, {}), "Donnerstag, 10. Juni 1999"); // the list
    EXPECT_EQ(fmt.FormatDateText(june10, dtkLong), "10. Juni 1999");   // the date fields
    EXPECT_EQ(FormatDateForDisplay(noon, {.nDateFormat = 2}), "Donnerstag, Juni 10, 1999");
    EXPECT_EQ(FormatDateForDisplay(noon, {.nDateFormat = 3}), "Juni. 10, 1999");
    EXPECT_EQ(CDate::GetMonthName(3), "M\xC3\xA4rz");
    const CIntlDateFormat saved = g_IntlDateFormat;
    g_IntlDateFormat = fmt;
    for (const char* pszText : {"10. M\xC3\xA4rz 1999", "10. March 1999"}) {
        long lDay = 0;
        EXPECT_TRUE(ParseDateWindowText(pszText, &lDay, 0)) << pszText;
        EXPECT_EQ(lDay, Jdn(3, 10, 1999)) << pszText;
    }
    g_IntlDateFormat = saved;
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
    RegisterChildTest<DatesAreWrittenAndReadWithTheLocaleNames>("DatesAreWrittenAndReadWithTheLocaleNames");
    return true;
}();

} // namespace
