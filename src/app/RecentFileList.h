// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recently used data files, newest first, as the settings store keeps
// them in section "Recent File List" (File1 ... File4).

#include <string>
#include <vector>

inline constexpr const char* kRecentFileSection = "Recent File List";

class CRecentFileList {
public:
    explicit CRecentFileList(int nSize = 4) : m_nSize(nSize) {}

    // Reads File1..FileN from the settings store, skipping empty and repeated entries.
    void ReadList();
    // Writes the entries as File1..FileN; entries not in use are written empty.
    void WriteList() const;
    // Puts strPath first, removing an older entry of the same file.
    void Add(const std::string& strPath);

    const std::vector<std::string>& Entries() const { return m_entries; }
    int GetSize() const { return m_nSize; }

private:
    static std::string EntryName(int nIndex);

    int m_nSize;
    std::vector<std::string> m_entries;
};
