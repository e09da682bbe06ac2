// SPDX-License-Identifier: GPL-3.0-or-later
// The password store on the desktop's Secret Service. It needs a Secret
// Service on the session bus: tests/e2e/sync_secret_service.sh runs it with
// gnome-keyring on a bus of its own (ORVANE_SECRET_SERVICE=1); elsewhere it
// is skipped, so that no test writes into the user's own keyring.
#include "model/SyncSettings.h"
#include "platform/QtSecretStore.h"
#include "support/SpinUntil.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <optional>

namespace {

TEST(QtSecretStore, KeepsReadsAndForgetsThePassword)
{
    if (std::getenv("ORVANE_SECRET_SERVICE") == nullptr)
        GTEST_SKIP() << "no Secret Service of the test's own";
    QtSecretStore store;
    std::optional<bool> wrote;
    store.WriteSecret(kSyncSecretService, "alice", "s3cret pässword", [&](bool b) { wrote = b; });
    ASSERT_TRUE(SpinUntil([&] { return wrote.has_value(); }, 10000));
    ASSERT_TRUE(*wrote);

    std::optional<std::pair<bool, std::string>> read;
    store.ReadSecret(kSyncSecretService, "alice", [&](bool b, const std::string& s) { read.emplace(b, s); });
    ASSERT_TRUE(SpinUntil([&] { return read.has_value(); }, 10000));
    EXPECT_EQ(*read, (std::pair<bool, std::string>{true, "s3cret pässword"}));

    read.reset();
    store.ReadSecret(kSyncSecretService, "bob", [&](bool b, const std::string& s) { read.emplace(b, s); });
    ASSERT_TRUE(SpinUntil([&] { return read.has_value(); }, 10000));
    EXPECT_FALSE(read->first);

    std::optional<bool> deleted;
    store.DeleteSecret(kSyncSecretService, "alice", [&](bool b) { deleted = b; });
    ASSERT_TRUE(SpinUntil([&] { return deleted.has_value(); }, 10000));
    EXPECT_TRUE(*deleted);
    read.reset();
    store.ReadSecret(kSyncSecretService, "alice", [&](bool b, const std::string& s) { read.emplace(b, s); });
    ASSERT_TRUE(SpinUntil([&] { return read.has_value(); }, 10000));
    EXPECT_FALSE(read->first);
}

} // namespace
