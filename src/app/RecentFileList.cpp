// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecentFileList.h"

#include "platform/Profile.h"

#include <algorithm>

std::string CRecentFileList::EntryName(int nIndex) { return "File" + std::to_string(nIndex + 1); }

void CRecentFileList::ReadList()
{
    m_entries.clear();
    for (int i = 0; i < m_nSize; ++i) {
        std::string strPath = GetProfile().GetProfileString(kRecentFileSection, EntryName(i), "");
        if (!strPath.empty() && std::find(m_entries.begin(), m_entries.end(), strPath) == m_entries.end())
            m_entries.push_back(std::move(strPath));
    }
}

void CRecentFileList::WriteList() const
{
    for (int i = 0; i < m_nSize; ++i)
        GetProfile().WriteProfileString(kRecentFileSection, EntryName(i),
                                        std::size_t(i) < m_entries.size() ? m_entries[std::size_t(i)] : "");
}

void CRecentFileList::Add(const std::string& strPath)
{
    if (strPath.empty())
        return;
    std::erase(m_entries, strPath);
    m_entries.insert(m_entries.begin(), strPath);
    if (m_entries.size() > std::size_t(m_nSize))
        m_entries.resize(std::size_t(m_nSize));
}
