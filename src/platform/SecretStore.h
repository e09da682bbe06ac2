// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Secret-storage seam: a password kept for a service and a user name by
// the desktop's Secret Service, never in a file. Every call answers later,
// through its callback. Until the GUI installs the real store, secrets live
// in memory for the run.

#include <functional>
#include <string>

class ISecretStore {
public:
    virtual ~ISecretStore() = default;
    // bFound false: none stored, or the store cannot be reached.
    using ReadDone = std::function<void(bool bFound, const std::string& strSecret)>;
    using WriteDone = std::function<void(bool bOk)>;
    virtual void ReadSecret(const std::string& strService, const std::string& strUser, ReadDone done) = 0;
    virtual void WriteSecret(const std::string& strService, const std::string& strUser, const std::string& strSecret,
                             WriteDone done) = 0;
    virtual void DeleteSecret(const std::string& strService, const std::string& strUser, WriteDone done) = 0;
};

ISecretStore& GetSecretStore();
// nullptr restores the in-memory store.
void SetSecretStore(ISecretStore* pStore);
