// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings kept in memory: the store before the settings file is attached,
// and the tests' store.

#include "Profile.h"

#include <charconv>
#include <map>
#include <utility>

class MemoryProfile : public IProfile {
public:
    int GetProfileInt(const std::string& strSection, const std::string& strEntry, int nDefault) override
    {
        const auto it = m_values.find({strSection, strEntry});
        if (it == m_values.end())
            return nDefault;
        int nValue = 0;
        const char* pEnd = it->second.data() + it->second.size();
        const auto res = std::from_chars(it->second.data(), pEnd, nValue);
        return (res.ec == std::errc() && res.ptr == pEnd) ? nValue : nDefault;
    }
    void WriteProfileInt(const std::string& strSection, const std::string& strEntry, int nValue) override
    {
        m_values[{strSection, strEntry}] = std::to_string(nValue);
    }
    std::string GetProfileString(const std::string& strSection, const std::string& strEntry,
                                 const std::string& strDefault) override
    {
        const auto it = m_values.find({strSection, strEntry});
        return it == m_values.end() ? strDefault : it->second;
    }
    void WriteProfileString(const std::string& strSection, const std::string& strEntry,
                            const std::string& strValue) override
    {
        m_values[{strSection, strEntry}] = strValue;
    }
    std::string FileName() const override { return {}; }
    bool Has(const std::string& strSection, const std::string& strEntry) const
    {
        return m_values.count({strSection, strEntry}) != 0;
    }
    void Clear() { m_values.clear(); }

private:
    std::map<std::pair<std::string, std::string>, std::string> m_values;
};
