// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEncoding.h"

namespace {
// Windows-1252 0x80..0x9F; 0 marks the five undefined positions, kept as C1 controls.
const std::uint16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

void AppendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

bool IsValidUtf8(const char* pText, std::size_t nLen)
{
    const auto* p = reinterpret_cast<const unsigned char*>(pText);
    if (IsAscii(pText, nLen))
        return true;
    std::size_t i = 0;
    while (i < nLen) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t nMore;
        std::uint32_t cp, nMin;
        if ((c & 0xE0) == 0xC0) {
            nMore = 1, cp = c & 0x1F, nMin = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            nMore = 2, cp = c & 0x0F, nMin = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            nMore = 3, cp = c & 0x07, nMin = 0x10000;
        } else {
            return false;
        }
        if (i + nMore >= nLen)
            return false;
        for (std::size_t k = 1; k <= nMore; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (cp < nMin || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += nMore + 1;
    }
    return true;
}

std::string Windows1252ToUtf8(const char* pText, std::size_t nLen)
{
    std::string out;
    out.reserve(nLen * 2);
    for (std::size_t i = 0; i < nLen; ++i) {
        const unsigned char c = static_cast<unsigned char>(pText[i]);
        std::uint32_t cp = c;
        if (c >= 0x80 && c <= 0x9F && kCp1252High[c - 0x80])
            cp = kCp1252High[c - 0x80];
        AppendUtf8(out, cp);
    }
    return out;
}

std::string Utf16LeToUtf8(const std::uint8_t* p, std::size_t nUnits)
{
    std::string out;
    out.reserve(nUnits);
    for (std::size_t i = 0; i < nUnits; ++i) {
        std::uint32_t u = p[2 * i] | (std::uint32_t(p[2 * i + 1]) << 8);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < nUnits) {
            const std::uint32_t v = p[2 * i + 2] | (std::uint32_t(p[2 * i + 3]) << 8);
            if (v >= 0xDC00 && v <= 0xDFFF) {
                u = 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00);
                ++i;
            }
        }
        if (u >= 0xD800 && u <= 0xDFFF)
            u = 0xFFFD;
        AppendUtf8(out, u);
    }
    return out;
}

std::string Utf8Left(const std::string& str, std::size_t nChars)
{
    std::size_t i = 0, n = 0;
    while (i < str.size() && n < nChars) {
        ++i;
        while (i < str.size() && (static_cast<unsigned char>(str[i]) & 0xC0) == 0x80)
            ++i;
        ++n;
    }
    return str.substr(0, i);
}
