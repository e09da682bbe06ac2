// SPDX-License-Identifier: GPL-3.0-or-later
#include "dates/Date.h"
#include "dates/DateParse.h"
#include "dates/IntlDateFormat.h"
#include "support/Fakes.h"
#include "support/JuneTenth.h"

#include <gtest/gtest.h>

#include <string>

namespace {

long Jdn(WORD m, WORD d, WORD y) { return CDate::MakeJulianDay(m, d, y); }

class DateParse : public JuneTenth1999 {
protected:

    static void UseOrder(int nOrder, const char* pszLong = "dddd, MMMM dd, yyyy")
    {
        static const char* const kShort[] = {"dd.MM.yyyy", "yyyy-MM-dd", "M/d/yy"};
        static const char* const kSep[] = {".", "/", "/"};
        g_IntlDateFormat.Build(kSep[nOrder], kShort[nOrder], pszLong);
        ASSERT_EQ(g_IntlDateFormat.m_nShortOrder, nOrder);
    }
    static long Parse(const char* pszText, long lBase = 0)
    {
        CDate date = CDate::FromJulianDay(12345);
        const long lResult = date.ParseText(pszText, lBase);
        EXPECT_EQ(lResult, date.m_lJulianDay);
        return lResult;
    }
};

constexpr int kEveryOrder = -1;

TEST_F(DateParse, TypedTexts)
{
    struct Case {
        int nOrder; // kEveryOrder: the same under 0, 1 and 2
        const char* pszText;
        long lExpected;
    };
    const long march15 = Jdn(3, 15, 1999);
    const Case cases[] = {
        {kEveryOrder, "today", Jdn(6, 10, 1999)},
        {kEveryOrder, "TODAY", Jdn(6, 10, 1999)},
        {kEveryOrder, "Today", Jdn(6, 10, 1999)},
        {kEveryOrder, " today", 0},
        {kEveryOrder, "today ", 0},
        {2, "3/15/99", march15},
        {2, "3-15-99", march15},
        {2, "3 15 99", march15},
        {2, "3.15.1999", march15},
        {2, "3/15", march15},
        {2, "15", Jdn(6, 15, 1999)},
        {2, "15/3/99", 0},
        {0, "15.3.99", march15},
        {0, "15/3", march15},
        {0, "3/15/99", 0},
        {0, "15", Jdn(6, 15, 1999)},
        {1, "1999-03-15", march15},
        {1, "99/3/15", march15},
        {1, "3/15/1999", march15},
        {1, "3/15", march15},
        {kEveryOrder, "March 15, 1999", march15},
        {kEveryOrder, "mar 15 1999", march15},
        {kEveryOrder, "15 March 1999", march15},
        {kEveryOrder, "15-MAR-99", march15},
        {kEveryOrder, "March 15", march15},
        {kEveryOrder, "March", 0},
        {kEveryOrder, "Ma 15", 0},
        {kEveryOrder, "Monday, March 15, 1999", 0},
        {kEveryOrder, "Marchy 15, 1999", 0},
        {2, "12/31/70", Jdn(12, 31, 1970)},
        {2, "1/1/71", Jdn(1, 1, 1971)},
        {2, "3/15/0", 0},
        {2, "3/15/00", 0},
        {2, "0/15/99", 0},
        {2, "3/15/99 and more", march15},
        {2, "3/15 xyz", 0},
        {2, "2/30/99", 0},
        {2, "2/29/2000", Jdn(2, 29, 2000)},
        {kEveryOrder, "", 0},
        {kEveryOrder, "   ", 0},
        {2, "3/15/48", Jdn(3, 15, 2048)}, // two-digit years nearest 1999
        {2, "3/15/49", Jdn(3, 15, 1949)},
        // non-ASCII characters are neither letters nor digits
        {2, "3\xC2\xB7" "15\xC2\xB7" "99", march15},
        // numbers beyond 16 bits name no date instead of wrapping into one
        {2, "3/15/65571", 0},
        {2, "65539/15/99", 0},
        {2, "3/65551/99", 0},
    };
    for (const Case& c : cases) {
        for (int nOrder = 0; nOrder < 3; ++nOrder) {
            if (c.nOrder != kEveryOrder && c.nOrder != nOrder)
                continue;
            UseOrder(nOrder);
            EXPECT_EQ(Parse(c.pszText), c.lExpected) << "'" << c.pszText << "' under order " << nOrder;
        }
    }
}

TEST_F(DateParse, PartialTextsTakeMonthAndYearFromTheBase)
{
    UseOrder(2);
    const long lBase = Jdn(1, 1, 2000);
    EXPECT_EQ(Parse("15", lBase), Jdn(1, 15, 2000));
    EXPECT_EQ(Parse("3/15", lBase), Jdn(3, 15, 2000));
    EXPECT_EQ(Parse("3/15/99", lBase), Jdn(3, 15, 1999));
    EXPECT_EQ(Parse("today", lBase), Jdn(6, 10, 1999));
    EXPECT_EQ(Parse("31", Jdn(2, 1, 2000)), 0); // no 31 February
}

TEST_F(DateParse, ConnectingWordsOfTheLongPictureArePassedOver)
{
    UseOrder(0, "dddd, d 'de' MMMM 'de' yyyy");
    ASSERT_EQ(g_IntlDateFormat.m_szLongFormat, "%d de %s de %d");
    EXPECT_EQ(Parse("15 de March de 1999"), Jdn(3, 15, 1999));
    EXPECT_EQ(Parse("15 de mar de 99"), Jdn(3, 15, 1999));
    EXPECT_EQ(Parse("15 de marzo de 1999"), 0); // month names are English
    // Without the word in the long picture it is no noise word.
    UseOrder(0, "d MMMM yyyy");
    EXPECT_EQ(Parse("15 de March de 1999"), 0);
    // A word must stand alone in the picture: "de" of "del" is not passed over.
    UseOrder(0, "d 'del' MMMM yyyy");
    EXPECT_EQ(Parse("15 de March 1999"), 0);
    EXPECT_EQ(Parse("15 del March 1999"), Jdn(3, 15, 1999));
}

TEST_F(DateParse, WindowTextKeepsToTheEntryRange)
{
    UseOrder(2);
    struct Case {
        const char* pszText;
        long lStored;
        bool bAccepted;
    };
    const Case cases[] = {
        {"March 15, 2040", Jdn(3, 15, 2040), false},
        {"12/31/70", Jdn(12, 31, 1970), false},
        {"1/1/71", Jdn(1, 1, 1971), true},
        {"12/31/2035", Jdn(12, 31, 2035), true},
        {"1/1/2036", Jdn(1, 1, 2036), false},
        {"2/30/99", 0, false},
        {"", 0, false},
    };
    for (const Case& c : cases) {
        long lStored = -1;
        EXPECT_EQ(ParseDateWindowText(c.pszText, &lStored, 0), c.bAccepted) << c.pszText;
        EXPECT_EQ(lStored, c.lStored) << c.pszText;
    }
    EXPECT_FALSE(IsDateInEntryRange(0));
    EXPECT_STREQ(kInvalidDateMessage,
                 "Invalid Date Format or Date out of range. Valid dates must be with 1971 and 2035.");
}

TEST_F(DateParse, WindowTextIsReadToTwentyNineCharacters)
{
    UseOrder(2);
    long lStored = 0;
    const std::string strFits = std::string(20, ' ') + "3/15/1999"; // 29 characters
    EXPECT_TRUE(ParseDateWindowText(strFits, &lStored, 0));
    EXPECT_EQ(lStored, Jdn(3, 15, 1999));

    // One more: the last digit is cut off and the year 199 is out of range.
    const std::string strLonger = " " + strFits;
    EXPECT_FALSE(ParseDateWindowText(strLonger, &lStored, 0));
    EXPECT_EQ(lStored, Jdn(3, 15, 199));
    EXPECT_EQ(Parse(strLonger.c_str()), Jdn(3, 15, 1999));

    // Characters, not bytes: twenty two-byte characters still leave the year whole.
    std::string strWide;
    for (int i = 0; i < 20; ++i)
        strWide += "\xC3\xA9";
    EXPECT_TRUE(ParseDateWindowText(strWide + "3/15/1999", &lStored, 0));
    EXPECT_EQ(lStored, Jdn(3, 15, 1999));
}

} // namespace
