// SPDX-License-Identifier: GPL-3.0-or-later
#include "CLocaleFormat.h"

#include <clocale>
#include <locale.h>

namespace {
// Created once and kept for the life of the program; the global locale is
// never touched.
locale_t CLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}
} // namespace

std::string FormatTmPattern(const std::tm& tm, const char* pszPattern)
{
    if (!pszPattern || !*pszPattern)
        return {};
    char szBuf[256];
    const std::size_t nLen = strftime_l(szBuf, sizeof szBuf, pszPattern, &tm, CLocale());
    return std::string(szBuf, nLen);
}
