// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translate.h"

#include <vector>

namespace {
TranslateFunction g_pTranslate = nullptr;

std::string ReplaceCount(std::string strText, int n)
{
    if (n < 0)
        return strText;
    const std::string strCount = std::to_string(n);
    for (std::size_t nPos = strText.find("%n"); nPos != std::string::npos; nPos = strText.find("%n", nPos))
        strText.replace(nPos, 2, strCount), nPos += strCount.size();
    return strText;
}
} // namespace

void SetTranslateFunction(TranslateFunction pTranslate) { g_pTranslate = pTranslate; }

std::string TrText(const char* pszContext, const char* pszText, const char* pszDisambiguation, int n)
{
    if (g_pTranslate)
        return g_pTranslate(pszContext, pszText, pszDisambiguation, n);
    return ReplaceCount(pszText, n);
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    const std::vector<std::string_view> values(args);
    std::string strOut;
    strOut.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t nArg = std::size_t(pattern[i + 1] - '1');
            if (nArg < values.size()) {
                strOut += values[nArg];
                ++i;
                continue;
            }
        }
        strOut += c;
    }
    return strOut;
}
