// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings-storage seam: named integer and text values in sections, as the
// program's INI file holds them. The GUI installs the QSettings store; until
// then values live in memory for the run.

#include <string>

class IProfile {
public:
    virtual ~IProfile() = default;
    // The stored value, or nDefault when it is missing or unreadable.
    virtual int GetProfileInt(const std::string& strSection, const std::string& strEntry, int nDefault) = 0;
    virtual void WriteProfileInt(const std::string& strSection, const std::string& strEntry, int nValue) = 0;
    virtual std::string GetProfileString(const std::string& strSection, const std::string& strEntry,
                                         const std::string& strDefault) = 0;
    virtual void WriteProfileString(const std::string& strSection, const std::string& strEntry,
                                    const std::string& strValue) = 0;
    // The file the values are kept in, for messages that name it; empty
    // when they live in memory only.
    virtual std::string FileName() const = 0;
};

IProfile& GetProfile();
// nullptr restores the in-memory store.
void SetProfile(IProfile* pProfile);
