// SPDX-License-Identifier: GPL-3.0-or-later
#include "dates/IntlDateFormat.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CDate Mdy(WORD m, WORD d, WORD y) { return CDate::FromJulianDay(std::int32_t(CDate::MakeJulianDay(m, d, y))); }

CIntlDateFormat Built(const char* pszSep, const char* pszShort, const char* pszLong)
{
    CIntlDateFormat fmt;
    fmt.Build(pszSep, pszShort, pszLong);
    return fmt;
}

TEST(IntlDateFormat, ShortPictures)
{
    struct Case {
        const char *pszSep, *pszPicture;
        const char *pszSepAfter, *pszTemplate;
        int nOrder;
        bool bYear4;
        const char *pszYY, *pszYYYY; // 5 March 1999
    };
    const Case cases[] = {
        {"/", "M/d/yy", "/", "%d/%d/%d", 2, false, "3/5/99", "3/5/1999"},
        {"/", "yyyy-MM-dd", "/", "%d/%0.2d/%0.2d", 1, true, "99/03/05", "1999/03/05"},
        {".", "dd.MM.yyyy", ".", "%0.2d.%0.2d.%d", 0, true, "05.03.99", "05.03.1999"},
        {".", "d. M. yyyy", ".", "%d..", 0, true, "5..", "5.."},
        {"-", "M/d/yy", "-", "%d-%d-%d", 2, false, "3-5-99", "3-5-1999"},
        {"/", "dd//MM/yy", "/", "%0.2d/%0.2d/%d", 0, false, "05/03/99", "05/03/1999"},
        // unusable pictures: the fallback "M/d/yy" with "/"
        {"/", "", "/", "%d/%d/%d", 2, false, "3/5/99", "3/5/1999"},
        {".", "M/d/y", "/", "%d/%d/%d", 2, false, "3/5/99", "3/5/1999"},
        {"/", "yyyyMMdd", "/", "%d/%d/%d", 2, false, "3/5/99", "3/5/1999"},
        {"/", "M/M/yy", "/", "%d/%d/%d", 2, false, "3/5/99", "3/5/1999"},
        {"/", "M/d", "/", "%d/%d/%d", 2, false, "3/5/99", "3/5/1999"},
        // a separator that templates would read as a directive stays literal
        {"%", "d%M%yyyy", "%", "%d%%%d%%%d", 0, true, "5%3%99", "5%3%1999"},
        // only the first character of a separator counts; an empty one is "/"
        {"-/", "d-M-yy", "-", "%d-%d-%d", 0, false, "5-3-99", "5-3-1999"},
        {"", "M/d/yyyy", "/", "%d/%d/%d", 2, true, "3/5/99", "3/5/1999"},
    };
    for (const Case& c : cases) {
        const CIntlDateFormat fmt = Built(c.pszSep, c.pszPicture, "MMMM dd, yyyy");
        SCOPED_TRACE(c.pszPicture);
        EXPECT_EQ(fmt.m_szSeparator, c.pszSepAfter);
        EXPECT_EQ(fmt.m_szShortFormat, c.pszTemplate);
        EXPECT_EQ(fmt.m_nShortOrder, c.nOrder);
        EXPECT_EQ(fmt.m_bShortYear4, c.bYear4);
        EXPECT_EQ(fmt.FormatDateText(Mdy(3, 5, 1999), dtkShortYY), c.pszYY);
        EXPECT_EQ(fmt.FormatDateText(Mdy(3, 5, 1999), dtkShortYYYY), c.pszYYYY);
    }
}

TEST(IntlDateFormat, LongPictures)
{
    struct Case {
        const char* pszPicture;
        const char* pszTemplate;
        int nMonthStyle, nOrder;
        const char* pszText; // 5 March 1999
    };
    const Case cases[] = {
        {"dddd, MMMM dd, yyyy", "%s %0.2d, %d", 4, 2, "March 05, 1999"},
        {"MMMM dd, yyyy", "%s %0.2d, %d", 4, 2, "March 05, 1999"},
        {"dddd, d. MMMM yyyy", "%d. %s %d", 4, 0, "5. March 1999"},
        {"d MMM yyyy", "%d %s %d", 3, 0, "5 Mar 1999"},
        {"dd/MM/yy", "%0.2d/%s/%d", 2, 0, "05/03/1999"},
        {"dddd, d 'de' MMMM 'de' yyyy", "%d de %s de %d", 4, 0, "5 de March de 1999"},
        {"yyyy\xE5\xB9\xB4M\xE6\x9C\x88" "d\xE6\x97\xA5" "dddd", "%d\xE5\xB9\xB4%s\xE6\x9C\x88%d\xE6\x97\xA5", 1, 1,
         "1999\xE5\xB9\xB4" "3\xE6\x9C\x88" "5\xE6\x97\xA5"},
        {"  MMMM d yyyy", "%s %d %d", 4, 2, "March 5 1999"},
        // elements out of the three orders are filled as the picture names them
        {"yyyy d MMMM", "%d %d %s", 4, 1, "1999 5 March"},
        {"MMMM yyyy, d", "%s %d, %d", 4, 2, "March 1999, 5"},
        // a third day number sets the mark again; every field gets its own value
        {"d d d MMMM yyyy", "%d %d %d %s %d", 4, 0, "5 5 5 March 1999"},
        // literal percent signs and text longer than 24 characters are kept whole
        {"d '100%' MMMM yyyy", "%d 100%% %s %d", 4, 0, "5 100% March 1999"},
        {"d 'de' MMMM 'del muy hermoso' yyyy", "%d de %s del muy hermoso %d", 4, 0,
         "5 de March del muy hermoso 1999"},
        // unusable pictures: the fallback, with nothing of the failed attempt
        {"MMMM dd", "%s %0.2d, %d", 4, 2, "March 05, 1999"},
        {"", "%s %0.2d, %d", 4, 2, "March 05, 1999"},
        {"d MMMM d yyyy", "%s %0.2d, %d", 4, 2, "March 05, 1999"},
        {"MMMMM d yyyy", "%s %0.2d, %d", 4, 2, "March 05, 1999"},
        {"d MMMM yyy", "%s %0.2d, %d", 4, 2, "March 05, 1999"},
        {"d MMMM MM yyyy", "%s %0.2d, %d", 4, 2, "March 05, 1999"},
    };
    for (const Case& c : cases) {
        const CIntlDateFormat fmt = Built("/", "M/d/yy", c.pszPicture);
        SCOPED_TRACE(c.pszPicture);
        EXPECT_EQ(fmt.m_szLongFormat, c.pszTemplate);
        EXPECT_EQ(fmt.m_nMonthStyle, c.nMonthStyle);
        EXPECT_EQ(fmt.m_nLongOrder, c.nOrder);
        EXPECT_EQ(fmt.FormatDateText(Mdy(3, 5, 1999), dtkLong), c.pszText);
    }
}

TEST(IntlDateFormat, ParsePictureReplacesAnUnusablePictureByItsFallback)
{
    CIntlDateFormat fmt;
    std::string strShort = "M/d/y", strLong = "MMMM dd";
    fmt.ParsePicture(true, strShort);
    fmt.ParsePicture(false, strLong);
    EXPECT_EQ(strShort, kFallbackShortPicture);
    EXPECT_EQ(strLong, kFallbackLongPicture);
    std::string strGood = "d MMM yyyy";
    fmt.ParsePicture(false, strGood);
    EXPECT_EQ(strGood, "d MMM yyyy");
}

TEST(IntlDateFormat, ElementRules)
{
    struct Case {
        const char* pszToken;
        bool bShort, bMonthBefore, bDayBefore;
        bool bAccepted, bMonth, bDay, bYear;
        const char* pszAppended;
    };
    const Case cases[] = {
        {"M", true, false, false, true, true, false, false, "%d"},
        {"MMMM", true, false, false, true, true, false, false, "%0.2d"},
        {"MMMM", false, false, false, true, true, false, false, "%s"},
        {"MMMMM", false, false, false, false, false, false, false, ""},
        {"M", false, true, false, false, true, false, false, ""},
        {"dd", false, false, false, true, false, true, false, "%0.2d"},
        {"d", true, false, true, true, false, false, false, "%d"}, // a second day clears the mark
        {"dddd", false, false, false, true, false, false, false, ""},
        {"ddddd", false, false, false, false, false, false, false, ""},
        {"dM", true, false, false, false, false, false, false, ""},
        {"yy", true, false, false, true, false, false, true, "%d"},
        {"y", true, false, false, false, false, false, false, ""},
        {"yyy", false, false, false, false, false, false, false, ""},
        {"yyyyy", false, false, false, false, false, false, false, ""},
        {" M", true, false, false, true, false, false, false, ""},
        {"x", false, false, false, false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        CIntlDateFormat fmt;
        fmt.m_szShortFormat.clear();
        fmt.m_szLongFormat.clear();
        bool bMonth = c.bMonthBefore, bDay = c.bDayBefore, bYear = false;
        SCOPED_TRACE(std::string(c.pszToken) + (c.bShort ? " short" : " long"));
        EXPECT_EQ(fmt.ParseElement(c.pszToken, &bMonth, &bDay, &bYear, c.bShort), c.bAccepted);
        EXPECT_EQ(bMonth, c.bMonth);
        EXPECT_EQ(bDay, c.bDay);
        EXPECT_EQ(bYear, c.bYear);
        EXPECT_EQ(c.bShort ? fmt.m_szShortFormat : fmt.m_szLongFormat, c.pszAppended);
    }
}

TEST(IntlDateFormat, PictureTokens)
{
    struct Case {
        const char* pszPicture;
        bool bLiteral;
        const char *pszToken, *pszRest;
    };
    const Case cases[] = {
        {"MMMMdd", false, "MMMM", "dd"},
        {"yyyy", false, "yyyy", ""},
        {"'de' MMMM", true, "de", " MMMM"},
        {"'open", true, "open", ""},
        {"''d", true, "", "d"},
        {",  d", true, ",  ", "d"},
        {"   MM", true, "   ", "MM"},
        {". MMMM", true, ". ", "MMMM"},
        {"de'x'", true, "", "de'x'"}, // stops before the element letter d
        {"at'x'", true, "at", "'x'"},  // quoted text is never part of another literal
        {"\xE6\x97\xA5" "dddd", true, "\xE6\x97\xA5", "dddd"},
    };
    for (const Case& c : cases) {
        std::string strPicture = c.pszPicture, strToken;
        CIntlDateFormat::NextPictureToken(strToken, strPicture, c.bLiteral);
        EXPECT_EQ(strToken, c.pszToken) << c.pszPicture;
        EXPECT_EQ(strPicture, c.pszRest) << c.pszPicture;
    }
}

TEST(IntlDateFormat, TextKinds)
{
    const CIntlDateFormat usa = Built("/", "M/d/yy", "MMMM dd, yyyy");
    const CDate date = Mdy(3, 5, 2005);
    EXPECT_EQ(usa.FormatDateText(date, dtkShortYY), "3/5/05");
    EXPECT_EQ(usa.FormatDateText(date, dtkShortYYYY), "3/5/2005");
    EXPECT_EQ(usa.FormatDateText(date, dtkShort), "3/5/05");
    EXPECT_EQ(usa.FormatDateText(date, dtkLong), "March 05, 2005");
    EXPECT_EQ(usa.FormatDateText(Mdy(3, 5, 2000), dtkShortYY), "3/5/00");
    EXPECT_EQ(Built("/", "M/d/yyyy", "").FormatDateText(date, dtkShort), "3/5/2005");
    for (int nKind : {2, 5, 8, -1})
        EXPECT_EQ(usa.FormatDateText(date, nKind), "") << nKind;
    EXPECT_EQ(usa.FormatDateText(CDate::FromJulianDay(0), dtkLong), ""); // no date
}

TEST(IntlDateFormat, BufferForms)
{
    const CIntlDateFormat usa = Built("/", "M/d/yy", "MMMM dd, yyyy");
    const CDate date = Mdy(9, 30, 1999);
    char szBuf[80];

    std::string strBuf(27, 'x');
    EXPECT_EQ(usa.FormatDateText(date, strBuf.data(), 27, dtkLong), 0);
    EXPECT_EQ(strBuf, std::string(27, '\0'));

    EXPECT_EQ(usa.FormatDateText(date, szBuf, 28, dtkLong), 18);
    EXPECT_STREQ(szBuf, "September 30, 1999");

    strBuf.assign(10, 'x');
    EXPECT_EQ(usa.FormatDateText(date, strBuf.data(), 10, 2), 0);
    EXPECT_EQ(strBuf, std::string(10, '\0'));

    EXPECT_EQ(usa.FormatDateText(date, szBuf, 80, dtkShort), 7);
    EXPECT_STREQ(szBuf, "9/30/99");
    // A small buffer keeps what fits, never half a character.
    EXPECT_EQ(usa.FormatDateText(date, szBuf, 5, dtkShort), 4);
    EXPECT_STREQ(szBuf, "9/30");
    const CIntlDateFormat dotted = Built("\xC2\xB7", "d\xC2\xB7M\xC2\xB7yy", "");
    EXPECT_EQ(dotted.FormatDateText(date, szBuf, 80, dtkShort), 9);
    EXPECT_STREQ(szBuf, "30\xC2\xB7" "9\xC2\xB7" "99");
    EXPECT_EQ(dotted.FormatDateText(date, szBuf, 4, dtkShort), 2);
    EXPECT_STREQ(szBuf, "30");
}

TEST(IntlDateFormat, DateTextKindForSetting)
{
    const std::pair<int, int> cases[] = {{0, dtkLong},      {1, dtkShort},      {2, dtkLong},
                                         {3, dtkLong},      {4, dtkShortYYYY},  {5, dtkShortYY},
                                         {6, dtkShortYY},   {100, dtkShortYY},  {-1, dtkShortYY}};
    for (const auto& [nFormat, nKind] : cases)
        EXPECT_EQ(DateTextKindForSetting(nFormat), nKind) << nFormat;
}

TEST(IntlDateFormat, StartsWithTheFallbackPictures)
{
    const CIntlDateFormat fmt;
    EXPECT_EQ(fmt.m_szSeparator, "/");
    EXPECT_EQ(fmt.m_szShortFormat, "%d/%d/%d");
    EXPECT_EQ(fmt.m_szLongFormat, "%s %0.2d, %d");
    EXPECT_FALSE(fmt.m_bShortYear4);
}

class IntlDateFormatLoad : public ::testing::Test {
protected:
    TestProfile profile;
    FakeRegionalSettings regional;
    CIntlDateFormat fmt;
    void SetUp() override
    {
        regional.dateSeparator = ".";
        regional.shortPicture = "dd.MM.yy";
        regional.longPicture = "dddd, d. MMMM yyyy";
    }
};

TEST_F(IntlDateFormatLoad, WithoutAnIntlSectionThePicturesComeFromTheRegionalSettings)
{
    fmt.Load();
    EXPECT_EQ(fmt.m_szSeparator, ".");
    EXPECT_EQ(fmt.m_szShortFormat, "%0.2d.%0.2d.%d");
    EXPECT_EQ(fmt.m_nShortOrder, 0);
    EXPECT_EQ(fmt.m_szLongFormat, "%d. %s %d");
}

TEST_F(IntlDateFormatLoad, IntlValuesWinOneByOne)
{
    profile.WriteProfileString("Intl", "sDate", "-");
    profile.WriteProfileString("Intl", "sShortDate", "yyyy-MM-dd");
    fmt.Load();
    EXPECT_EQ(fmt.m_szSeparator, "-");
    EXPECT_EQ(fmt.m_szShortFormat, "%d-%0.2d-%0.2d");
    EXPECT_EQ(fmt.m_nShortOrder, 1);
    EXPECT_EQ(fmt.m_szLongFormat, "%d. %s %d"); // sLongDate missing: the locale's

    profile.WriteProfileString("Intl", "sLongDate", "d MMM yyyy");
    fmt.Load();
    EXPECT_EQ(fmt.m_szLongFormat, "%d %s %d");
}

TEST_F(IntlDateFormatLoad, EmptyValuesGiveTheFallbacks)
{
    profile.WriteProfileString("Intl", "sDate", "");
    profile.WriteProfileString("Intl", "sShortDate", "");
    profile.WriteProfileString("Intl", "sLongDate", "");
    fmt.Load();
    EXPECT_EQ(fmt.m_szSeparator, "/");
    EXPECT_EQ(fmt.m_szShortFormat, "%d/%d/%d");
    EXPECT_EQ(fmt.m_szLongFormat, "%s %0.2d, %d");
}

TEST_F(IntlDateFormatLoad, NothingKnownGivesTheFallbacks)
{
    regional.dateSeparator.clear();
    regional.shortPicture.clear();
    regional.longPicture.clear();
    fmt.Load();
    EXPECT_EQ(fmt.m_szSeparator, "/");
    EXPECT_EQ(fmt.m_szShortFormat, "%d/%d/%d");
    EXPECT_EQ(fmt.m_nShortOrder, 2);
    EXPECT_EQ(fmt.m_szLongFormat, "%s %0.2d, %d");
}

} // namespace
