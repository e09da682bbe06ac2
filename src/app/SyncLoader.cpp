// SPDX-License-Identifier: GPL-3.0-or-later
#include "SyncLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// The folder of the running program.
std::string ProgramFolder()
{
    char sz[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", sz, sizeof sz - 1);
    if (n <= 0)
        return {};
    const std::string strPath(sz, std::size_t(n));
    return strPath.substr(0, strPath.rfind('/'));
}
} // namespace

ICalendarSync* CSyncLoader::Load()
{
    if (m_pSync || m_bTried)
        return m_pSync.get();
    m_bTried = true;
    std::vector<std::string> candidates;
    if (const std::string strFolder = ProgramFolder(); !strFolder.empty())
        candidates.push_back(strFolder + "/" + kCalendarSyncModule);
    candidates.push_back(std::string(ORVANE_MODULE_DIR) + "/" + kCalendarSyncModule);
    std::string strErrors;
    for (const std::string& strPath : candidates) {
        if (access(strPath.c_str(), F_OK) != 0)
            continue;
        void* pModule = dlopen(strPath.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!pModule) {
            strErrors += dlerror();
            continue;
        }
        auto create = reinterpret_cast<CreateCalendarSyncFn>(dlsym(pModule, kCreateCalendarSync));
        if (!create) {
            strErrors += dlerror();
            continue;
        }
        m_pSync.reset(create(m_doc));
        return m_pSync.get();
    }
    std::fprintf(stderr, "orvane: the calendar sync cannot be loaded (%s)\n",
                 strErrors.empty() ? kCalendarSyncModule : strErrors.c_str());
    return nullptr;
}
