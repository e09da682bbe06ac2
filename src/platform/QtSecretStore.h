// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The secret store on QtKeychain: the desktop's Secret Service (GNOME
// Keyring, KWallet), with no fallback to a file.

#include "SecretStore.h"

class QtSecretStore final : public ISecretStore {
public:
    void ReadSecret(const std::string& strService, const std::string& strUser, ReadDone done) override;
    void WriteSecret(const std::string& strService, const std::string& strUser, const std::string& strSecret,
                     WriteDone done) override;
    void DeleteSecret(const std::string& strService, const std::string& strUser, WriteDone done) override;
};
