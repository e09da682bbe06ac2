// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentHost.h"

namespace {
class HeadlessHost final : public IDocumentHost {
public:
    void AddToRecentFileList(const std::string&) override {}
    bool PromptSaveAs(const std::string&, std::string&) override { return false; }
};

HeadlessHost g_headlessHost;
IDocumentHost* g_pHost = &g_headlessHost;
} // namespace

IDocumentHost& GetDocumentHost() { return *g_pHost; }

void SetDocumentHost(IDocumentHost* pHost) { g_pHost = pHost ? pHost : &g_headlessHost; }
