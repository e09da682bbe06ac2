// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the document framework asks of the application: the recently used
// file list and the Save As question. Without a GUI nothing is recorded and
// Save As is cancelled.

#include <string>

class IDocumentHost {
public:
    virtual ~IDocumentHost() = default;
    virtual void AddToRecentFileList(const std::string& strPath) = 0;
    // Asks for a file name, proposing strProposed; false when cancelled.
    virtual bool PromptSaveAs(const std::string& strProposed, std::string& strPath) = 0;
};

IDocumentHost& GetDocumentHost();
void SetDocumentHost(IDocumentHost* pHost);
