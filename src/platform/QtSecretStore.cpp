// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtSecretStore.h"

#include <qt6keychain/keychain.h>

namespace {
template <class Job> Job* MakeJob(const std::string& strService, const std::string& strUser)
{
    auto* pJob = new Job(QString::fromStdString(strService));
    pJob->setAutoDelete(true);
    pJob->setInsecureFallback(false);
    pJob->setKey(QString::fromStdString(strUser));
    return pJob;
}
} // namespace

void QtSecretStore::ReadSecret(const std::string& strService, const std::string& strUser, ReadDone done)
{
    auto* pJob = MakeJob<QKeychain::ReadPasswordJob>(strService, strUser);
    QObject::connect(pJob, &QKeychain::Job::finished, [pJob, done](QKeychain::Job*) {
        const bool bFound = pJob->error() == QKeychain::NoError;
        done(bFound, bFound ? pJob->textData().toStdString() : std::string());
    });
    pJob->start();
}

void QtSecretStore::WriteSecret(const std::string& strService, const std::string& strUser,
                                const std::string& strSecret, WriteDone done)
{
    auto* pJob = MakeJob<QKeychain::WritePasswordJob>(strService, strUser);
    pJob->setTextData(QString::fromStdString(strSecret));
    QObject::connect(pJob, &QKeychain::Job::finished,
                     [done](QKeychain::Job* p) { done(p->error() == QKeychain::NoError); });
    pJob->start();
}

void QtSecretStore::DeleteSecret(const std::string& strService, const std::string& strUser, WriteDone done)
{
    auto* pJob = MakeJob<QKeychain::DeletePasswordJob>(strService, strUser);
    QObject::connect(pJob, &QKeychain::Job::finished, [done](QKeychain::Job* p) {
        done(p->error() == QKeychain::NoError || p->error() == QKeychain::EntryNotFound);
    });
    pJob->start();
}
