// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcalText.h"

std::string CalendarText(const std::string& str)
{
    std::string out;
    out.reserve(str.size());
    for (std::size_t i = 0; i < str.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(str[i]);
        if (c == '\r') {
            if (i + 1 == str.size() || str[i + 1] != '\n')
                out += '\n';
        } else if (c >= 0x20 ? c != 0x7F : c == '\n' || c == '\t') {
            out += char(c);
        }
    }
    // libical drops the blanks at the end of every line it reads, so a text
    // ending in them could not come back as it went out.
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t'))
        out.pop_back();
    return out;
}
