// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions for stored text: the program's strings are UTF-8; files
// written on Windows hold Windows-1252 or UTF-16LE.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// The bitwise or of nWords 8-byte words from p.
inline std::uint64_t OrOfWords(const char* p, std::size_t nWords)
{
    std::uint64_t nAny = 0;
    for (std::size_t k = 0; k < nWords; ++k) {
        std::uint64_t nWord;
        std::memcpy(&nWord, p + 8 * k, 8);
        nAny |= nWord;
    }
    return nAny;
}

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Plain ASCII, the common case of stored text: eight bytes at a time.
inline bool IsAscii(const char* p, std::size_t nLen)
{
    std::uint64_t nAny = OrOfWords(p, nLen / 8);
    for (std::size_t k = nLen & ~std::size_t(7); k < nLen; ++k)
        nAny |= static_cast<unsigned char>(p[k]);
    return !(nAny & kHighBits);
}

// IsAscii for text followed by at least 7 more readable bytes: the last
// partial word is read whole and the bytes past the text masked off.
inline bool IsAsciiPadded(const char* p, std::size_t nLen)
{
    std::uint64_t nAny = OrOfWords(p, nLen / 8);
    if (const unsigned nBits = unsigned(nLen % 8) * 8) {
        std::uint64_t nWord;
        std::memcpy(&nWord, p + (nLen & ~std::size_t(7)), 8);
        if constexpr (std::endian::native == std::endian::little)
            nAny |= nWord & (~std::uint64_t(0) >> (64 - nBits));
        else
            nAny |= nWord & (~std::uint64_t(0) << (64 - nBits));
    }
    return !(nAny & kHighBits);
}

bool IsValidUtf8(const char* p, std::size_t nLen);
std::string Windows1252ToUtf8(const char* p, std::size_t nLen);
// nUnits 16-bit little-endian units; unpaired surrogates become U+FFFD.
std::string Utf16LeToUtf8(const std::uint8_t* p, std::size_t nUnits);
// The longest prefix of str of at most nChars code points (never splits a sequence).
std::string Utf8Left(const std::string& str, std::size_t nChars);
void AppendUtf8(std::string& out, std::uint32_t cp);
