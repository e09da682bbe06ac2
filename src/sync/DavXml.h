// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The WebDAV and CalDAV bodies this client sends, and the multistatus
// answers it reads (RFC 4918, RFC 4791, RFC 6578), with QXmlStreamReader.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct DavResponse {
    QString strHref;          // as the server wrote it
    int nStatus = 0;          // the response's own status (sync-collection: 404 = removed), else 0
    bool bFound = false;      // a propstat with status 200 came
    bool bCollection = false;
    bool bCalendar = false;
    bool bHoldsEvents = true; // supported-calendar-component-set names VEVENT (or is absent)
    QString strEtag;
    QString strCalendarData;
    QString strDisplayName;
    QString strPrincipal;     // current-user-principal's href
    QString strCalendarHome;  // calendar-home-set's href
    QString strSyncToken;     // the collection's sync-token property
};

struct DavMultiStatus {
    std::vector<DavResponse> responses;
    QString strSyncToken; // a sync-collection answer's new token
};

// False for a body that is not a well-formed multistatus.
bool ParseMultiStatus(const QByteArray& body, DavMultiStatus& result);

// PROPFIND asking for what discovery needs of a resource.
QByteArray DiscoveryPropfindBody();
// PROPFIND asking for the ETags of a calendar's resources.
QByteArray EtagPropfindBody();
// sync-collection REPORT from a token (empty: everything), asking for ETags.
QByteArray SyncCollectionBody(const QString& strToken);
// calendar-multiget REPORT of these hrefs, asking for ETags and the data.
QByteArray MultigetBody(const QStringList& hrefs);
// The precondition a sync-collection REPORT failed on: the token is no
// longer valid (RFC 6578 DAV:valid-sync-token).
bool IsInvalidSyncTokenError(const QByteArray& body);
