// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the sync's module (orvane-sync.so): the sync of the program's
// document, with the Secret Service as the program's store of secrets while
// it lives.

#include "model/CalendarSyncModule.h"
#include "platform/QtSecretStore.h"
#include "sync/CalendarSync.h"

namespace {
class CModuleSync final : public ICalendarSync {
public:
    explicit CModuleSync(COrvaneDoc& doc) : m_sync(doc) { SetSecretStore(&m_store); }
    ~CModuleSync() override { SetSecretStore(nullptr); }

    void FollowDataFile() override { m_sync.FollowDataFile(); }
    void Apply(const SyncSettings& settings, const std::string& strNewPassword) override
    {
        m_sync.Apply(settings, strNewPassword);
    }
    std::string StatusText() const override { return m_sync.StatusText(); }
    std::string RefusedCertificate() const override { return m_sync.RefusedCertificate(); }

private:
    QtSecretStore m_store; // outlives the sync, which reads it
    CCalendarSync m_sync;
};
} // namespace

extern "C" Q_DECL_EXPORT ICalendarSync* OrvaneCreateCalendarSync(COrvaneDoc& doc)
{
    return new CModuleSync(doc);
}
