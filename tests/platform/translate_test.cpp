// SPDX-License-Identifier: GPL-3.0-or-later
// The text seam without a translation: patterns filled as QString::arg
// fills them, and counts put into the English text.

#include "platform/Translate.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace {

TEST(FormatText, FillsEachNumberedPlaceWithItsArgument)
{
    struct Case {
        const char* pszPattern;
        std::initializer_list<std::string_view> args;
        const char* pszText;
    };
    const Case cases[] = {
        {"%1 was not found.", {"/d/f.ovd"}, "/d/f.ovd was not found."},
        {"%2 um %1", {"17:07", "10.06.1999"}, "10.06.1999 um 17:07"}, // a translation's own order
        {"%1, %1", {"a"}, "a, a"},
        {"%1 %2", {"%2", "b"}, "%2 b"},                 // an argument is not read as a pattern
        {"%1 and %3", {"a", "b"}, "a and %3"},          // a place without an argument stays
        {"%0 %10", {"a"}, "%0 a0"},                     // one digit, 1 to 9
        {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "9"},
        {"100% %%1 %", {"a"}, "100% %a %"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatText(c.pszPattern, c.args), c.pszText) << c.pszPattern;
}

TEST(TextSeam, WithoutATranslationTheEnglishTextWithItsCount)
{
    SetTranslateFunction(nullptr);
    EXPECT_EQ(TrText("Ctx", "Fatal Error"), "Fatal Error");
    EXPECT_EQ(TrText("Ctx", "%n of %n", nullptr, 12), "12 of 12");
    EXPECT_EQ(TrText("Ctx", "%n day(s)", nullptr, 0), "0 day(s)");
    EXPECT_EQ(TrText("Ctx", "%n day(s)"), "%n day(s)"); // no count
}

} // namespace
