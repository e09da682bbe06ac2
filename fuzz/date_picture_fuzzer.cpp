// SPDX-License-Identifier: GPL-3.0-or-later
// The regional date pictures: any separator, short and long picture. Each
// picture is either kept or replaced by its fallback, the orders and the
// month style stay in their ranges, and every date text fits the buffer it
// is given, whatever literal text (quotes, percent signs) the picture holds.

#include "FuzzSupport.h"
#include "dates/Date.h"
#include "dates/IntlDateFormat.h"
#include "dates/TextEncoding.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {
// Texts of the dates at the ends of the range and one in between, in every kind.
void CheckTexts(const CIntlDateFormat& format)
{
    static const long lDays[] = {CDate::MakeJulianDay(1, 1, 100), CDate::MakeJulianDay(3, 5, 1999),
                                 CDate::MakeJulianDay(12, 31, 9999)};
    static const int nKinds[] = {dtkLong, dtkShort, 2, dtkShortYY, dtkShortYYYY, 5, -1};
    static const int nSizes[] = {1, 8, 20, 27, 28, 80};
    for (long lDay : lDays) {
        const CDate date = CDate::FromJulianDay(std::int32_t(lDay));
        for (int nKind : nKinds) {
            const std::string text = format.FormatDateText(date, nKind);
            for (int nSize : nSizes) {
                char buf[80];
                std::memset(buf, 'x', sizeof buf);
                const int nLen = format.FormatDateText(date, buf, nSize, nKind);
                FUZZ_CHECK(nLen >= 0 && nLen < nSize);
                FUZZ_CHECK(buf[nLen] == '\0' && std::size_t(nLen) <= text.size());
                FUZZ_CHECK(std::memcmp(buf, text.data(), std::size_t(nLen)) == 0);
                if (nKind == dtkLong && nSize < 28)
                    FUZZ_CHECK(nLen == 0);
            }
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    static FixedClock clock(929016000);
    FuzzedDataProvider input(pData, nSize);
    // Zero bytes included: the settings file can hold them ("\0").
    const std::string separator = input.ConsumeRandomLengthString(6);
    const std::string shortPicture = input.ConsumeRandomLengthString(80);
    const std::string longPicture = input.ConsumeRemainingBytesAsString();

    // The separator is one character, as Build() takes it from its text.
    CIntlDateFormat format;
    if (!Utf8Left(separator, 1).empty())
        format.m_szSeparator = Utf8Left(separator, 1);
    std::string picture = shortPicture;
    format.ParsePicture(true, picture);
    FUZZ_CHECK(picture == shortPicture || picture == kFallbackShortPicture);
    FUZZ_CHECK(format.m_nShortOrder >= 0 && format.m_nShortOrder <= 2);
    FUZZ_CHECK(!format.m_szSeparator.empty() && Utf8Left(format.m_szSeparator, 1) == format.m_szSeparator);

    picture = longPicture;
    format.ParsePicture(false, picture);
    FUZZ_CHECK(picture == longPicture || picture == kFallbackLongPicture);
    FUZZ_CHECK(format.m_nLongOrder >= 0 && format.m_nLongOrder <= 2);
    FUZZ_CHECK(format.m_nMonthStyle >= 1 && format.m_nMonthStyle <= 4);
    CheckTexts(format);

    CIntlDateFormat built;
    built.Build(separator, shortPicture, longPicture);
    FUZZ_CHECK(!built.m_szSeparator.empty() && Utf8Left(built.m_szSeparator, 1) == built.m_szSeparator);
    CheckTexts(built);
    return 0;
}
