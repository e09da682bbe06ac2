// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts go through the translate function the program installs:
// a test one that knows a few German texts, with their plural forms, and
// tags every other text it is asked for.

#include "DocTestSupport.h"
#include "dates/DisplayFormats.h"
#include "model/FileError.h"
#include "platform/Translate.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// (context, source) -> the forms for one and for any other count; a text
// without a count has one form.
const std::map<std::pair<std::string, std::string>, std::vector<std::string>> kGerman = {
    {{"FileError", "%1 was not found."}, {"%1 wurde nicht gefunden."}},
    {{"CAlarmInfo", "%1 %2"}, {"%2 um %1"}},
    {{"FormatDuration", "%n day(s)"}, {"%n Tag", "%n Tage"}},
    {{"FormatDuration", "%n hour(s)"}, {"%n Stunde", "%n Stunden"}},
    {{"FormatDuration", "%n minute(s)"}, {"%n Minute", "%n Minuten"}},
    {{"FormatDuration", "%n second(s)"}, {"%n Sekunde", "%n Sekunden"}},
};

std::string ReplaceCount(std::string strText, int n)
{
    const std::size_t nPos = strText.find("%n");
    if (n >= 0 && nPos != std::string::npos)
        strText.replace(nPos, 2, std::to_string(n));
    return strText;
}

std::string TestTranslate(const char* pszContext, const char* pszText, const char*, int n)
{
    const auto it = kGerman.find({pszContext, pszText});
    if (it == kGerman.end())
        return ReplaceCount("[" + std::string(pszText) + "]", n);
    const std::vector<std::string>& forms = it->second;
    return ReplaceCount(forms[n != 1 && forms.size() > 1 ? 1 : 0], n);
}

class Translated : public DocFixture {
protected:
    Translated() { SetTranslateFunction(TestTranslate); }
    ~Translated() override { SetTranslateFunction(nullptr); }
};

TEST_F(Translated, FileErrorsAndDocumentMessages)
{
    EXPECT_EQ(FileErrorText(FileCause::fileNotFound, "/d/f.ovd"), "/d/f.ovd wurde nicht gefunden.");
    EXPECT_EQ(FileErrorText(FileCause::accessDenied, "/d/f.ovd"), "[Access to /d/f.ovd was denied.]");

    COrvaneDoc doc;
    EXPECT_EQ(doc.GetTitle(), "[Untitled]");
    const std::string missing = dir.File("missing.ovd");
    EXPECT_EQ(doc.OpenDocumentFile(missing), CDocument::OpenResult::failed);
    EXPECT_FALSE(doc.LoadFromBytes(reinterpret_cast<const std::uint8_t*>("\x07\x00"), 2));
    // A save where the folder would be a file.
    WriteFileBytes(path, "");
    doc.SetPathName(path + "/Orvane.ovd");
    doc.AddAlarm(ExampleRecord(0));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    missing + " wurde nicht gefunden.",
                                    "[Unexpected file format.]",
                                    "[" + path + "/Orvane.ovd contains an invalid path.]",
                                    "[Unable to save data!]",
                                }));

    COrvaneDoc owner, second;
    ASSERT_EQ(owner.OpenDocumentFile(path), CDocument::OpenResult::opened);
    messages.shown.clear();
    EXPECT_EQ(second.OpenDocumentFile(path), CDocument::OpenResult::inUse);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"[The data file " + path + " is in use by a running Orvane.]"});
}

TEST_F(Translated, DurationCountsTakeTheirPluralForms)
{
    struct Case {
        long lSeconds;
        const char* pszText;
    };
    const Case cases[] = {
        {90061, "[1 Tag, 1 Stunde, 1 Minute, 1 Sekunde]"},
        {2 * 86400 + 2 * 3600 + 2 * 60 + 2, "[2 Tage, 2 Stunden, 2 Minuten, 2 Sekunden]"},
        {-90061, "[-1 Tag, -1 Stunde, -1 Minute, -1 Sekunde]"},
        {3600 + 2, "[0 Tage, 1 Stunde, 0 Minuten, 2 Sekunden]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDuration(c.lSeconds), c.pszText) << c.lSeconds;
}

TEST_F(Translated, TheDueTextTakesTheTranslationsOrder)
{
    FakeRegionalSettings regional;
    regional.timeText = "17:07";
    regional.longDateText = "Donnerstag, 10. Juni 1999";
    const CAlarmInfo alarm(CAlarmInfo::ForLoading{});
    EXPECT_EQ(alarm.GetDueText({}), "Donnerstag, 10. Juni 1999 um 17:07");
}

} // namespace
