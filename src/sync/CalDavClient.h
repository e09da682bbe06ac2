// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A CalDAV client on QNetworkAccessManager: finding the calendar, listing
// what changed, reading resources, writing and removing them with
// preconditions. Every call returns at once; its answer comes through the
// callback once the reply finished, on the thread the client lives in.
// Replies time out, so a server that stops answering holds nothing up.

#include "model/SyncPlan.h"
#include "sync/DavXml.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

struct CalDavAccount {
    QUrl url;            // the calendar, or the server (the calendar is found through the principal)
    QString strUser;
    QString strPassword;
    QString strAcceptedFingerprint; // SHA-256 of a certificate the user accepted, hex; empty: none
};

enum class DavError {
    none,
    insecureUrl,        // plain HTTP to another host than this machine
    unreachable,        // no connection, or no answer in time
    certificateRefused, // the certificate is not trusted (DavResult::strFingerprint names it)
    authFailed,         // 401 or 403
    notFound,           // 404
    precondition,       // 412: the resource is not as the request assumed
    noCalendar,         // discovery found no calendar of events
    badAnswer,          // an answer this client cannot read
    server,             // any other status
};

struct DavResult {
    DavError error = DavError::none;
    int nHttpStatus = 0;
    QString strFingerprint; // certificateRefused: the server's certificate
    bool Ok() const { return error == DavError::none; }
};

// A response's href as a path of the calendar's server, percent-encoded
// alike however the server wrote it.
QString NormalHref(const QUrl& base, const QString& strHref);
// Whether plain HTTP may be used for a URL: only to this machine.
bool IsLocalHost(const QUrl& url);

class CalDavClient : public QObject {
    Q_OBJECT
public:
    CalDavClient(QNetworkAccessManager& nam, QObject* pParent = nullptr);

    void SetAccount(const CalDavAccount& account) { m_account = account; }
    const CalDavAccount& Account() const { return m_account; }
    // How long a reply may take, and how large it may grow (a larger one is
    // cut off as an answer this client cannot use); tests lower them.
    void SetTimeout(int nMs) { m_nTimeoutMs = nMs; }
    void SetMaxReplyBytes(qint64 nBytes) { m_nMaxReplyBytes = nBytes; }

    // The calendar: the account's URL when it is one, else the first
    // calendar of events in the principal's calendar-home-set.
    // bSyncTokens: the calendar offers a sync-token.
    using DiscoverDone = std::function<void(const DavResult&, const QUrl& calendar, bool bSyncTokens)>;
    void Discover(DiscoverDone done);

    // What changed since strToken (sync-collection REPORT), or every
    // resource's ETag (strToken empty and !bSyncTokens: PROPFIND Depth 1).
    // A token the server no longer takes lists everything again.
    using ListDone = std::function<void(const DavResult&, const RemoteListing&, const QString& strNewToken)>;
    void ListChanges(const QUrl& calendar, const QString& strToken, bool bSyncTokens, ListDone done);

    // The resources of hrefs with their ETags and data (calendar-multiget).
    using FetchDone = std::function<void(const DavResult&, const std::vector<DavResponse>&)>;
    void Fetch(const QUrl& calendar, const QStringList& hrefs, FetchDone done);

    // PUT: strIfMatch an ETag (the resource must still be that), or empty to
    // create (If-None-Match: *). The new ETag when the server gave one.
    using PutDone = std::function<void(const DavResult&, const QString& strEtag)>;
    void Put(const QUrl& resource, const QByteArray& ics, const QString& strIfMatch, PutDone done);

    using DeleteDone = std::function<void(const DavResult&)>;
    void Delete(const QUrl& resource, const QString& strIfMatch, DeleteDone done);

private:
    // The reply is null when no request was sent (result.error says why).
    using Finished = std::function<void(const DavResult&, QNetworkReply* pReply)>;
    void Send(const QByteArray& verb, const QUrl& url, const QByteArray& body, int nDepth,
              const QList<std::pair<QByteArray, QByteArray>>& headers, Finished finished);
    void DiscoverFrom(const QUrl& url, int nHops, DiscoverDone done);
    void ListAll(const QUrl& calendar, bool bSyncTokens, ListDone done);
    // The multiget of hrefs from nFrom on, a part at a time, adding to found.
    void FetchPart(const QUrl& calendar, const QStringList& hrefs, qsizetype nFrom,
                   std::shared_ptr<std::vector<DavResponse>> found, FetchDone done);
    bool MayIgnore(const QList<QSslError>& errors) const;

    QNetworkAccessManager& m_nam;
    CalDavAccount m_account;
    int m_nTimeoutMs = 30000;
    qint64 m_nMaxReplyBytes = 64 * 1024 * 1024;
};
