// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalDavClient.h"

#include "model/SyncSettings.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <memory>

namespace {
// Errors of the certificate itself that accepting its fingerprint answers;
// an expired, revoked or otherwise broken certificate is never accepted.
bool AcceptableByFingerprint(QSslError::SslError error)
{
    switch (error) {
    case QSslError::SelfSignedCertificate:
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
    case QSslError::HostNameMismatch:
        return true;
    default:
        return false;
    }
}

QString FingerprintOf(const QSslCertificate& cert)
{
    return QString::fromLatin1(cert.digest(QCryptographicHash::Sha256).toHex());
}

std::string ToStd(const QString& str) { return str.toStdString(); }
} // namespace

QString NormalHref(const QUrl& base, const QString& strHref)
{
    const QString path = base.resolved(QUrl(strHref)).path(QUrl::FullyDecoded);
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

bool IsLocalHost(const QUrl& url) { return IsThisComputer(url.host().toStdString()); }

CalDavClient::CalDavClient(QNetworkAccessManager& nam, QObject* pParent) : QObject(pParent), m_nam(nam) {}

bool CalDavClient::MayIgnore(const QList<QSslError>& errors) const
{
    if (m_account.strAcceptedFingerprint.isEmpty() || errors.isEmpty())
        return false;
    for (const QSslError& e : errors) {
        if (!AcceptableByFingerprint(e.error()) || e.certificate().isNull() ||
            FingerprintOf(e.certificate()).compare(m_account.strAcceptedFingerprint, Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

void CalDavClient::Send(const QByteArray& verb, const QUrl& url, const QByteArray& body, int nDepth,
                        const QList<std::pair<QByteArray, QByteArray>>& headers, Finished finished)
{
    if (url.scheme() != QLatin1String("https") && !(url.scheme() == QLatin1String("http") && IsLocalHost(url))) {
        DavResult result;
        result.error = DavError::insecureUrl;
        // Answered from the event loop, as every other answer is.
        QMetaObject::invokeMethod(this, [finished, result]() { finished(result, nullptr); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(m_nTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Credentials go with the first request, and only over HTTPS or to this machine (checked above).
    const QByteArray credentials = (m_account.strUser + QLatin1Char(':') + m_account.strPassword).toUtf8();
    request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
    if (!body.isEmpty()) {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          verb == "PUT" ? QByteArray("text/calendar; charset=utf-8")
                                        : QByteArray("application/xml; charset=utf-8"));
    }
    if (nDepth >= 0)
        request.setRawHeader("Depth", QByteArray::number(nDepth));
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);

    QNetworkReply* pReply = m_nam.sendCustomRequest(request, verb, body);
    auto fingerprint = std::make_shared<QString>();
    connect(pReply, &QNetworkReply::sslErrors, this, [this, pReply, fingerprint](const QList<QSslError>& errors) {
        if (MayIgnore(errors)) {
            pReply->ignoreSslErrors(errors);
            return;
        }
        for (const QSslError& e : errors) {
            if (!e.certificate().isNull()) {
                *fingerprint = FingerprintOf(e.certificate());
                break;
            }
        }
        if (fingerprint->isEmpty())
            *fingerprint = FingerprintOf(pReply->sslConfiguration().peerCertificate());
    });
    // A reply past the limit is cut off: no answer may hold the program up
    // reading it.
    auto tooLarge = std::make_shared<bool>(false);
    connect(pReply, &QNetworkReply::downloadProgress, this, [this, pReply, tooLarge](qint64 nReceived, qint64) {
        if (nReceived > m_nMaxReplyBytes && !*tooLarge) {
            *tooLarge = true;
            pReply->abort();
        }
    });
    connect(pReply, &QNetworkReply::finished, this, [pReply, fingerprint, tooLarge, finished]() {
        pReply->deleteLater();
        DavResult result;
        result.nHttpStatus = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const int n = result.nHttpStatus;
        if (*tooLarge) {
            result.error = DavError::badAnswer;
        } else if (!fingerprint->isEmpty() && n == 0) {
            result.error = DavError::certificateRefused;
            result.strFingerprint = *fingerprint;
        } else if (n == 0) {
            result.error = DavError::unreachable;
        } else if (n == 401 || n == 403) {
            result.error = DavError::authFailed;
        } else if (n == 404) {
            result.error = DavError::notFound;
        } else if (n == 412) {
            result.error = DavError::precondition;
        } else if (n < 200 || n >= 300) {
            result.error = DavError::server;
        }
        finished(result, pReply);
    });
}

void CalDavClient::Discover(DiscoverDone done)
{
    DiscoverFrom(m_account.url, 0, std::move(done));
}

// One PROPFIND Depth 0 on url: a calendar is the answer; otherwise follow
// the principal to its calendar-home-set, and list the home's calendars.
void CalDavClient::DiscoverFrom(const QUrl& url, int nHops, DiscoverDone done)
{
    Send("PROPFIND", url, DiscoveryPropfindBody(), 0, {}, [this, url, nHops, done](const DavResult& r, QNetworkReply* pReply) {
        if (!r.Ok())
            return done(r, {}, false);
        DavMultiStatus ms;
        if (!ParseMultiStatus(pReply->readAll(), ms) || ms.responses.empty())
            return done({DavError::badAnswer, r.nHttpStatus, {}}, {}, false);
        const DavResponse& self = ms.responses.front();
        if (self.bCalendar) {
            if (!self.bHoldsEvents)
                return done({DavError::noCalendar, r.nHttpStatus, {}}, {}, false);
            return done(r, url.resolved(QUrl(self.strHref.isEmpty() ? url.path() : self.strHref)),
                        !self.strSyncToken.isEmpty());
        }
        if (nHops >= 3)
            return done({DavError::noCalendar, r.nHttpStatus, {}}, {}, false);
        if (!self.strCalendarHome.isEmpty()) {
            const QUrl home = url.resolved(QUrl(self.strCalendarHome));
            Send("PROPFIND", home, DiscoveryPropfindBody(), 1, {}, [home, done](const DavResult& r2, QNetworkReply* p2) {
                if (!r2.Ok())
                    return done(r2, {}, false);
                DavMultiStatus list;
                if (!ParseMultiStatus(p2->readAll(), list))
                    return done({DavError::badAnswer, r2.nHttpStatus, {}}, {}, false);
                for (const DavResponse& c : list.responses) {
                    if (c.bCalendar && c.bHoldsEvents)
                        return done(r2, home.resolved(QUrl(c.strHref)), !c.strSyncToken.isEmpty());
                }
                done({DavError::noCalendar, r2.nHttpStatus, {}}, {}, false);
            });
            return;
        }
        if (!self.strPrincipal.isEmpty() && NormalHref(url, self.strPrincipal) != NormalHref(url, url.path()))
            return DiscoverFrom(url.resolved(QUrl(self.strPrincipal)), nHops + 1, done);
        done({DavError::noCalendar, r.nHttpStatus, {}}, {}, false);
    });
}

void CalDavClient::ListChanges(const QUrl& calendar, const QString& strToken, bool bSyncTokens, ListDone done)
{
    if (!bSyncTokens || strToken.isEmpty())
        return ListAll(calendar, bSyncTokens, std::move(done));
    Send("REPORT", calendar, SyncCollectionBody(strToken), 0, {},
         [this, calendar, done](const DavResult& r, QNetworkReply* pReply) {
             const QByteArray body = pReply ? pReply->readAll() : QByteArray();
             if ((r.nHttpStatus == 403 || r.nHttpStatus == 409) && IsInvalidSyncTokenError(body))
                 return ListAll(calendar, true, done);
             if (!r.Ok())
                 return done(r, {}, {});
             DavMultiStatus ms;
             if (!ParseMultiStatus(body, ms))
                 return done({DavError::badAnswer, r.nHttpStatus, {}}, {}, {});
             RemoteListing listing;
             listing.bComplete = false;
             const QString self = NormalHref(calendar, calendar.path());
             for (const DavResponse& x : ms.responses) {
                 const QString href = NormalHref(calendar, x.strHref);
                 if (href == self)
                     continue;
                 if (x.nStatus == 404)
                     listing.removed.push_back(ToStd(href));
                 else if (x.bFound)
                     listing.present.push_back({ToStd(href), ToStd(x.strEtag)});
             }
             done(r, listing, ms.strSyncToken);
         });
}

// Every resource with its ETag: an initial sync-collection where tokens
// are offered (it gives the first token too), else PROPFIND Depth 1.
void CalDavClient::ListAll(const QUrl& calendar, bool bSyncTokens, ListDone done)
{
    const QByteArray verb = bSyncTokens ? QByteArray("REPORT") : QByteArray("PROPFIND");
    const QByteArray body = bSyncTokens ? SyncCollectionBody({}) : EtagPropfindBody();
    Send(verb, calendar, body, bSyncTokens ? 0 : 1, {}, [calendar, done](const DavResult& r, QNetworkReply* pReply) {
        if (!r.Ok())
            return done(r, {}, {});
        DavMultiStatus ms;
        if (!ParseMultiStatus(pReply->readAll(), ms))
            return done({DavError::badAnswer, r.nHttpStatus, {}}, {}, {});
        RemoteListing listing;
        listing.bComplete = true;
        const QString self = NormalHref(calendar, calendar.path());
        for (const DavResponse& x : ms.responses) {
            const QString href = NormalHref(calendar, x.strHref);
            if (href == self || x.bCollection || !x.bFound || x.nStatus == 404)
                continue;
            listing.present.push_back({ToStd(href), ToStd(x.strEtag)});
        }
        done(r, listing, ms.strSyncToken);
    });
}

void CalDavClient::Fetch(const QUrl& calendar, const QStringList& hrefs, FetchDone done)
{
    FetchPart(calendar, hrefs, 0, std::make_shared<std::vector<DavResponse>>(), std::move(done));
}

void CalDavClient::FetchPart(const QUrl& calendar, const QStringList& hrefs, qsizetype nFrom,
                             std::shared_ptr<std::vector<DavResponse>> found, FetchDone done)
{
    // A large calendar is read a part at a time: each reply stays small,
    // whatever the calendar holds.
    constexpr qsizetype kHrefsPerRequest = 100;
    if (nFrom >= hrefs.size())
        return done({}, *found);
    Send("REPORT", calendar, MultigetBody(hrefs.mid(nFrom, kHrefsPerRequest)), 1, {},
         [this, calendar, hrefs, nFrom, found, done](const DavResult& r, QNetworkReply* pReply) {
             if (!r.Ok())
                 return done(r, {});
             DavMultiStatus ms;
             if (!ParseMultiStatus(pReply->readAll(), ms))
                 return done({DavError::badAnswer, r.nHttpStatus, {}}, {});
             for (DavResponse& x : ms.responses) {
                 if (!x.bFound || x.strCalendarData.isEmpty())
                     continue;
                 x.strHref = NormalHref(calendar, x.strHref);
                 found->push_back(std::move(x));
             }
             FetchPart(calendar, hrefs, nFrom + kHrefsPerRequest, found, done);
         });
}

void CalDavClient::Put(const QUrl& resource, const QByteArray& ics, const QString& strIfMatch, PutDone done)
{
    QList<std::pair<QByteArray, QByteArray>> headers;
    if (strIfMatch.isEmpty())
        headers.append(std::pair<QByteArray, QByteArray>("If-None-Match", "*"));
    else
        headers.append(std::pair<QByteArray, QByteArray>("If-Match", strIfMatch.toUtf8()));
    Send("PUT", resource, ics, -1, headers, [done](const DavResult& r, QNetworkReply* pReply) {
        done(r, r.Ok() ? QString::fromUtf8(pReply->rawHeader("ETag")) : QString());
    });
}

void CalDavClient::Delete(const QUrl& resource, const QString& strIfMatch, DeleteDone done)
{
    QList<std::pair<QByteArray, QByteArray>> headers;
    if (!strIfMatch.isEmpty())
        headers.append(std::pair<QByteArray, QByteArray>("If-Match", strIfMatch.toUtf8()));
    Send("DELETE", resource, {}, -1, headers, [done](const DavResult& r, QNetworkReply*) { done(r); });
}
