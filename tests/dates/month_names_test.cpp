// SPDX-License-Identifier: GPL-3.0-or-later
// Month and weekday names come from the regional settings: written in the
// user's language, typed in it or in English; the built-in settings keep
// the English names.

#include "dates/Date.h"
#include "dates/DateParse.h"
#include "dates/DisplayFormats.h"
#include "dates/IntlDateFormat.h"
#include "support/Fakes.h"
#include "support/JuneTenth.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Checks that month and weekday names from the regional settings are used both when dates are
// written and when typed text is read. The tests fill a fake with German names, run a table of
// cases, then call SetRegionalSettings(nullptr) and run the same table against the built-in names.
// The last test joins both directions: g_IntlDateFormat writes a long date, and
// ParseDateWindowText must read the same day from it.
long Jdn(WORD m, WORD d, WORD y) { return CDate::MakeJulianDay(m, d, y); }

CDate Day(WORD m, WORD d, WORD y) { return CDate::FromJulianDay(std::int32_t(Jdn(m, d, y))); }

// German names as QLocale("de_DE") gives them.
void UseGermanNames(FakeRegionalSettings& regional)
{
    // Month names start with January at index 0, although callers of GetMonthName count months
    // from 1.
    regional.monthNames[int(NameLength::Long)] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                                  "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    // Some short names end in a period and others, such as "März" and "Juni", do not. The tests
    // need both sorts, because DateFormat 3 adds a period just where the name lacks one.
    regional.monthNames[int(NameLength::Short)] = {"Jan.", "Feb.", "März",  "Apr.", "Mai",  "Juni",
                                                   "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."};
    // Weekday names start with Sunday at index 0.
    regional.dayNames[int(NameLength::Long)] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                                "Donnerstag", "Freitag", "Samstag"};
    regional.dayNames[int(NameLength::Short)] = {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."};
}

class MonthNames : public JuneTenth1999 {
protected:
    FakeRegionalSettings regional;
};

TEST_F(MonthNames, DatesAreWrittenWithTheRegionalNames)
{
    struct Case {
        const char* pszWhat;
        // Stored as a function, not as a finished text, so that the names are looked up when it is
        // called. The same table can then run under both settings.
        std::function<std::string()> write;
        const char *pszGerman, *pszEnglish;
    };
    const auto Long = [](const char* pszPicture, CDate date) {
        // Captures by copy: the returned lambda outlives the parameters of the outer one, and
        // references to them would dangle.
        return [=] {
            CIntlDateFormat fmt;
            fmt.Build(".", "dd.MM.yyyy", pszPicture);
            return fmt.FormatDateText(date, dtkLong);
        };
    };
    const auto Display = [](int nFormat, CTime time) {
        return [=] { return FormatDateForDisplay(time, {.nDateFormat = nFormat}); };
    };
    const Case cases[] = {
        {"GetMonthName", [] { return CDate::GetMonthName(3); }, "März", "March"},
        {"MMMM", Long("d. MMMM yyyy", Day(6, 10, 1999)), "10. Juni 1999", "10. June 1999"},
        {"MMM", Long("d. MMM yyyy", Day(10, 5, 1999)), "5. Okt. 1999", "5. Oct 1999"},
        {"dddd MMMM", Long("dddd, d. MMMM yyyy", Day(3, 4, 1999)), "4. März 1999", "4. March 1999"},
        {"DateFormat 2", Display(2, CTime(1999, 6, 10, 12, 0, 0)), "Donnerstag, Juni 10, 1999",
         "Thursday, June 10, 1999"},
        {"DateFormat 3", Display(3, CTime(1999, 3, 5, 12, 0, 0)), "März. 05, 1999", "Mar. 05, 1999"},
        // A short name that ends in a period gets no second one.
        {"DateFormat 3", Display(3, CTime(1999, 10, 5, 12, 0, 0)), "Okt. 05, 1999", "Oct. 05, 1999"},
        {"DateFormat 4", Display(4, CTime(1999, 10, 5, 12, 0, 0)), "10/05/1999", "10/05/1999"},
    };
    UseGermanNames(regional);
    for (const Case& c : cases)
        EXPECT_EQ(c.write(), c.pszGerman) << c.pszWhat;
    // From here on the fake is no longer asked, so the German round has to come first.
    SetRegionalSettings(nullptr); // the built-in settings
    for (const Case& c : cases)
        EXPECT_EQ(c.write(), c.pszEnglish) << c.pszWhat;
}

TEST_F(MonthNames, TypedNamesInTheUsersLanguageOrInEnglish)
{
    struct Case {
        const char* pszText;
        long lGerman, lEnglish; // the day read with German names, with the built-in ones
    };
    const long march10 = Jdn(3, 10, 1999), october5 = Jdn(10, 5, 1999);
    // Three letters are enough for a month, counted as letters and not bytes: "Mär" takes four
    // bytes in UTF-8. English names are read under both settings, German ones just while they are
    // in force. A result of 0 means that no date was read.
    const Case cases[] = {
        {"10. März 1999", march10, 0},
        {"10. märz 1999", march10, 0},
        {"10. Mär 1999", march10, 0},
        {"10. March 1999", march10, march10},
        {"10. mar 1999", march10, march10},
        {"5. Okt. 1999", october5, 0},
        {"Oktober 5, 1999", october5, 0},
        {"October 5, 1999", october5, october5},
        {"5 Dez 1999", Jdn(12, 5, 1999), 0},
        {"5 Ma 1999", 0, 0},       // fewer than three letters
        {"5 Märzen 1999", 0, 0},   // more than the name
    };
    // The reader works with the global format, so the test sets it before parsing. Day-first
    // pictures suit most of the texts, yet "Oktober 5, 1999" with the month in front is read as
    // well.
    g_IntlDateFormat.Build(".", "dd.MM.yyyy", "d. MMMM yyyy");
    UseGermanNames(regional);
    for (const Case& c : cases) {
        // -1 is neither a day nor the 0 for unreadable text, so a call that leaves the variable
        // untouched is noticed.
        long lDay = -1;
        ParseDateWindowText(c.pszText, &lDay, 0);
        EXPECT_EQ(lDay, c.lGerman) << c.pszText;
    }
    SetRegionalSettings(nullptr);
    for (const Case& c : cases) {
        long lDay = -1;
        ParseDateWindowText(c.pszText, &lDay, 0);
        EXPECT_EQ(lDay, c.lEnglish) << c.pszText;
    }
}

TEST_F(MonthNames, EveryGermanLongDateReadsBackAsItsDay)
{
    UseGermanNames(regional);
    for (const char* pszPicture : {"d. MMMM yyyy", "d. MMM yyyy", "MMMM d, yyyy"}) {
        g_IntlDateFormat.Build(".", "dd.MM.yyyy", pszPicture);
        // Covers 23741 days for each of the three pictures, so that every month name, long and
        // short, is written and read back.
        for (long lDay = Jdn(1, 1, 1971); lDay <= Jdn(12, 31, 2035); ++lDay) {
            const std::string strText = g_IntlDateFormat.FormatDateText(CDate::FromJulianDay(std::int32_t(lDay)), dtkLong);
            long lRead = 0;
            ParseDateWindowText(strText, &lRead, 0);
            // Fatal, so that one name that cannot be read does not repeat its failure for
            // thousands of days.
            ASSERT_EQ(lRead, lDay) << pszPicture << ": '" << strText << "'";
        }
    }
}

} // namespace
