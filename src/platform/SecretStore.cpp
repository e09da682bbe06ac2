// SPDX-License-Identifier: GPL-3.0-or-later
#include "SecretStore.h"

#include <map>
#include <utility>

namespace {
class MemorySecretStore final : public ISecretStore {
public:
    void ReadSecret(const std::string& strService, const std::string& strUser, ReadDone done) override
    {
        const auto it = m_secrets.find({strService, strUser});
        done(it != m_secrets.end(), it != m_secrets.end() ? it->second : std::string());
    }
    void WriteSecret(const std::string& strService, const std::string& strUser, const std::string& strSecret,
                     WriteDone done) override
    {
        m_secrets[{strService, strUser}] = strSecret;
        done(true);
    }
    void DeleteSecret(const std::string& strService, const std::string& strUser, WriteDone done) override
    {
        m_secrets.erase({strService, strUser});
        done(true);
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> m_secrets;
};

MemorySecretStore g_memoryStore;
ISecretStore* g_pStore = &g_memoryStore;
} // namespace

ISecretStore& GetSecretStore() { return *g_pStore; }

void SetSecretStore(ISecretStore* pStore) { g_pStore = pStore ? pStore : &g_memoryStore; }
