// SPDX-License-Identifier: GPL-3.0-or-later
// A record's text: the same value whether it is kept in place or on the
// heap, across copies, moves and assignments between the two forms.

#include "model/RecordText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Lengths either side of what fits in place.
constexpr std::size_t kInPlace = CRecordText::kInlineCapacity;
const std::size_t kLengths[] = {0, 1, kInPlace - 1, kInPlace, kInPlace + 1, kInPlace + 2, 300};

std::string TextOf(std::size_t nLen, char ch) { return std::string(nLen, ch); }

TEST(RecordText, KeepsEveryLengthWithItsTerminator)
{
    for (const std::size_t nLen : kLengths) {
        const std::string str = TextOf(nLen, 'a');
        const CRecordText text(str);
        EXPECT_EQ(text.size(), nLen);
        EXPECT_EQ(text, str);
        EXPECT_EQ(text.c_str()[nLen], '\0') << nLen;
        EXPECT_EQ(std::string(text), str);
    }
    // Bytes after a NUL are kept: the length is stored, not found.
    const std::string withNul("a\0b", 3);
    EXPECT_EQ(CRecordText(withNul).size(), 3u);
    EXPECT_EQ(std::string(CRecordText(withNul)), withNul);
    EXPECT_EQ(std::string(CRecordText(std::string(20, '\0') + "z")), std::string(20, '\0') + "z");
}

TEST(RecordText, AssignmentsBetweenEveryPairOfLengths)
{
    for (const std::size_t nFrom : kLengths) {
        for (const std::size_t nTo : kLengths) {
            const std::string strFrom = TextOf(nFrom, 'f'), strTo = TextOf(nTo, 't');
            CRecordText text(strFrom);
            text = strTo;
            EXPECT_EQ(text, strTo) << nFrom << " " << nTo;
            EXPECT_EQ(text.c_str()[nTo], '\0');

            CRecordText copy(strFrom);
            copy = text;
            EXPECT_EQ(copy, strTo);
            EXPECT_EQ(text, strTo); // the source stays

            CRecordText moved(strFrom);
            moved = std::move(copy);
            EXPECT_EQ(moved, strTo);
            EXPECT_TRUE(copy.empty()); // NOLINT(bugprone-use-after-move): moved from is empty
            const CRecordText constructed(std::move(moved));
            EXPECT_EQ(constructed, strTo);
        }
    }
}

TEST(RecordText, CopiesStayApartWhenOneChanges)
{
    const std::string strLong(40, 'L');
    CRecordText original(strLong);
    CRecordText copy(original), assigned;
    assigned = original;
    copy = "short";
    assigned = std::string(50, 'M');
    EXPECT_EQ(original, strLong);
    original = original.view().substr(30); // from the shared block, which then goes
    EXPECT_EQ(original, std::string(10, 'L'));
    EXPECT_EQ(copy, "short");
    EXPECT_EQ(assigned, std::string(50, 'M'));
}

TEST(RecordText, AssigningItselfOrAPartOfItself)
{
    for (const std::size_t nLen : kLengths) {
        std::string str;
        for (std::size_t i = 0; i < nLen; ++i)
            str += char('a' + i % 26);
        CRecordText text(str);
        const CRecordText& same = text;
        text = same;
        EXPECT_EQ(text, str);
        text = text.view().substr(nLen / 2);
        EXPECT_EQ(text, str.substr(nLen / 2)) << nLen;
    }
}

TEST(RecordText, ReadsAndJoinsAsAString)
{
    const CRecordText text("Dentist");
    std::string str = "At ";
    str += text;
    EXPECT_EQ(str, "At Dentist");
    EXPECT_EQ("[" + text + "]", "[Dentist]");
    EXPECT_EQ(text + std::string("!"), "Dentist!");
    EXPECT_TRUE(text != CRecordText("Dentist "));
    std::string assigned;
    assigned = text;
    EXPECT_EQ(assigned, "Dentist");
}

} // namespace
