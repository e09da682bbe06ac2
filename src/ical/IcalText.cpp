// SPDX-License-Identifier: GPL-3.0-or-later
#include "IcalText.h"

std::string WithLineFeeds(const std::string& str)
{
    std::string out;
    out.reserve(str.size());
    for (std::size_t i = 0; i < str.size(); ++i) {
        if (str[i] != '\r')
            out += str[i];
        else if (i + 1 == str.size() || str[i + 1] != '\n')
            out += '\n';
    }
    return out;
}
