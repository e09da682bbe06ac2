// SPDX-License-Identifier: GPL-3.0-or-later
// Typed dates under each order of the short picture. Whatever the text, the
// parser gives 0 or a real date of the years 100 to 65535 (every field is a
// 16-bit value), and the window-text check accepts exactly the dates of the
// years 1971 to 2035 among the results for the text's first 29 characters.
// The first input bytes choose the short and long pictures and the base date.

#include "FuzzSupport.h"
#include "dates/Date.h"
#include "dates/DateParse.h"
#include "dates/IntlDateFormat.h"
#include "dates/TextEncoding.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
struct ShortPicture {
    const char* pszSeparator;
    const char* pszPicture;
    int nOrder;
};
const ShortPicture kShortPictures[] = {{"/", "M/d/yy", 2}, {".", "dd.MM.yyyy", 0}, {"/", "yyyy-MM-dd", 1}};
const char* const kLongPictures[] = {"MMMM dd, yyyy", "dddd, d. MMMM yyyy", "d 'de' MMMM 'de' yyyy", ""};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    static FixedClock clock(929016000); // 10 June 1999, 12:00 UTC
    static const long lFirst = CDate::MakeJulianDay(1, 1, 100);
    static const long lLast = CDate::MakeJulianDay(12, 31, 65535);

    FuzzedDataProvider input(pData, nSize);
    const ShortPicture& shortPicture = input.PickValueInArray(kShortPictures);
    const char* pszLongPicture = input.PickValueInArray(kLongPictures);
    const long lBase = input.ConsumeBool() ? 0 : input.ConsumeIntegralInRange<long>(lFirst, lLast);
    const std::string text = input.ConsumeRemainingBytesAsString();

    g_IntlDateFormat.Build(shortPicture.pszSeparator, shortPicture.pszPicture, pszLongPicture);
    FUZZ_CHECK(g_IntlDateFormat.m_nShortOrder == shortPicture.nOrder);

    CDate date = CDate::FromJulianDay(12345);
    const long lDay = date.ParseText(text.c_str(), lBase);
    FUZZ_CHECK(lDay == date.m_lJulianDay);
    if (lDay != 0) {
        FUZZ_CHECK(lDay >= lFirst && lDay <= lLast);
        WORD wMonth, wDay, wYear;
        date.GetMDY(wMonth, wDay, wYear);
        FUZZ_CHECK(CDate::IsValidDate(wMonth, wDay, wYear));
        FUZZ_CHECK(CDate::MakeJulianDay(wMonth, wDay, wYear) == lDay);
    }

    const std::string window = Utf8Left(text, kDateWindowTextChars); // characters, not bytes
    long lWindowDay = -1;
    const bool bInRange = ParseDateWindowText(text, &lWindowDay, lBase);
    CDate windowDate = CDate::FromJulianDay(0);
    FUZZ_CHECK(lWindowDay == windowDate.ParseText(window.c_str(), lBase));
    FUZZ_CHECK(bInRange == (lWindowDay != 0 && IsDateInEntryRange(lWindowDay)));
    if (bInRange)
        FUZZ_CHECK(lWindowDay >= CDate::MakeJulianDay(1, 1, 1971) && lWindowDay <= CDate::MakeJulianDay(12, 31, 2035));
    return 0;
}
