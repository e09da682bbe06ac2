// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalendarSync.h"

#include "model/OrvaneDoc.h"
#include "model/SyncState.h"
#include "platform/MessageBox.h"
#include "platform/SecretStore.h"

#include <QDateTime>
#include <QLocale>
#include <QTimer>

QString SyncResultText(const DavResult& result)
{
    switch (result.error) {
    case DavError::none: return {};
    case DavError::insecureUrl:
        return CCalendarSync::tr("Plain http:// is used only for this computer; use an https:// address.");
    case DavError::unreachable:
        return CCalendarSync::tr("The server cannot be reached. Changes made here wait and are sent once it can.");
    case DavError::certificateRefused:
        return CCalendarSync::tr("The server's certificate is not trusted by this system.");
    case DavError::authFailed: return CCalendarSync::tr("The server refused the user name or the password.");
    case DavError::notFound:
    case DavError::noCalendar: return CCalendarSync::tr("No calendar of events was found at this address.");
    case DavError::precondition:
        return CCalendarSync::tr("The calendar kept changing during the sync; the next sync reads it again.");
    case DavError::badAnswer:
    case DavError::server:
        //: %1 is the HTTP status the server answered with.
        return CCalendarSync::tr("The server gave an answer this program cannot use (%1).").arg(result.nHttpStatus);
    }
    return {};
}

CCalendarSync::CCalendarSync(COrvaneDoc& doc, QObject* pParent)
    : QObject(pParent), m_doc(doc), m_sync(doc, m_client, m_codec)
{
    m_doc.m_fnAlarmsChanged = [this] { m_scheduler.LocalChanged(); };
    connect(&m_sync, &CalDavSync::BothKept, this, &CCalendarSync::TellBothKept);
    connect(&m_scheduler, &CSyncScheduler::SyncEnded, this, [this](const DavResult& r) {
        m_bSynced = true;
        if (r.Ok())
            m_strLastSync = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    });
    FollowDataFile();
}

CCalendarSync::~CCalendarSync()
{
    m_doc.m_fnAlarmsChanged = nullptr;
}

void CCalendarSync::FollowDataFile()
{
    const std::string strPath = m_doc.GetPathName();
    m_sync.SetStatePath(strPath.empty() ? std::string() : SyncStatePath(strPath));
    m_sync.Attach();
}

void CCalendarSync::Apply(const SyncSettings& settings, const std::string& strNewPassword)
{
    const unsigned nApplied = ++m_nApplied;
    if (!settings.Usable()) {
        m_scheduler.SetEnabled(false, settings.nMinutes);
        return;
    }
    const auto start = [this, settings](const std::string& strPassword) {
        m_client.SetAccount({QUrl(QString::fromStdString(settings.strUrl)), QString::fromStdString(settings.strUser),
                             QString::fromStdString(strPassword), QString::fromStdString(settings.strCertificate)});
        m_sync.AccountChanged();
        m_scheduler.SetEnabled(true, settings.nMinutes);
    };
    if (!strNewPassword.empty())
        return start(strNewPassword);
    GetSecretStore().ReadSecret(kSyncSecretService, settings.strUser,
                                [this, nApplied, start](bool, const std::string& strPassword) {
                                    if (nApplied == m_nApplied)
                                        start(strPassword);
                                });
}

std::string CCalendarSync::StatusText() const
{
    if (!m_bSynced)
        return {};
    const DavResult& r = m_scheduler.LastResult();
    if (r.Ok()) {
        //: %1 is the date and time of the last sync.
        return tr("Last synced %1.").arg(m_strLastSync).toStdString();
    }
    return SyncResultText(r).toStdString();
}

std::string CCalendarSync::RefusedCertificate() const
{
    const DavResult& r = m_scheduler.LastResult();
    return r.error == DavError::certificateRefused ? r.strFingerprint.toStdString() : std::string();
}

void CCalendarSync::TellBothKept(const QStringList& descriptions)
{
    // Told from the event loop, once the sync's own step is over.
    QTimer::singleShot(0, this, [descriptions] {
        const QString strText =
            tr("These alarms were changed both here and on the calendar. Both versions are kept:\n\n%1")
                .arg(descriptions.join(QLatin1Char('\n')));
        AfxMessageBox(strText.toStdString(), MbButtons::Ok, MbIcon::Information);
    });
}
