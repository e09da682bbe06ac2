// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the document framework asks of the running program: files opened or
// saved go on the recently used list, and Save As asks with a file dialog.

#include "RecentFileList.h"
#include "platform/DocumentHost.h"

class CAppDocumentHost : public IDocumentHost {
public:
    explicit CAppDocumentHost(CRecentFileList& recentFiles) : m_recentFiles(recentFiles) {}

    void AddToRecentFileList(const std::string& strPath) override { m_recentFiles.Add(strPath); }
    // A "Save As" file dialog for "Orvane Files (*.ovd)" in the data folder;
    // once questions are off, false at once.
    bool PromptSaveAs(const std::string& strProposed, std::string& strPath) override;
    // Off when nobody may be there to answer (the program was asked to stop by a signal).
    void SetAskForFileNames(bool bAsk) { m_bAsk = bAsk; }

private:
    CRecentFileList& m_recentFiles;
    bool m_bAsk = true;
};
