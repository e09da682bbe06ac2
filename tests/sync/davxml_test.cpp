// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/CalDavClient.h"
#include "sync/DavXml.h"

#include <gtest/gtest.h>

namespace {

TEST(DavXml, MultiStatusOfASyncCollection)
{
    // Prefixes of the server's choice, a removed member (its own status), a
    // propstat of missing properties beside the found ones, and the new token.
    const QByteArray body = R"(<?xml version="1.0"?>
<x:multistatus xmlns:x="DAV:" xmlns:cal="urn:ietf:params:xml:ns:caldav">
  <x:response><x:href>/cal/a.ics</x:href>
    <x:propstat><x:prop><x:getetag>"1"</x:getetag></x:prop><x:status>HTTP/1.1 200 OK</x:status></x:propstat>
    <x:propstat><x:prop><x:getetag>"bogus"</x:getetag></x:prop><x:status>HTTP/1.1 404 Not Found</x:status></x:propstat>
  </x:response>
  <x:response><x:href>/cal/b%20c.ics</x:href><x:status>HTTP/1.1 404 Not Found</x:status></x:response>
  <x:sync-token>tok-2</x:sync-token>
</x:multistatus>)";
    DavMultiStatus ms;
    ASSERT_TRUE(ParseMultiStatus(body, ms));
    ASSERT_EQ(ms.responses.size(), 2u);
    EXPECT_EQ(ms.responses[0].strEtag, QStringLiteral("\"1\""));
    EXPECT_TRUE(ms.responses[0].bFound);
    EXPECT_EQ(ms.responses[1].nStatus, 404);
    EXPECT_FALSE(ms.responses[1].bFound);
    EXPECT_EQ(ms.strSyncToken, QStringLiteral("tok-2"));
}

TEST(DavXml, DiscoveryProperties)
{
    const QByteArray body = R"(<multistatus xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">
  <response><href>/dav/</href><propstat><prop>
    <current-user-principal><href>/dav/alice/</href></current-user-principal>
    <C:calendar-home-set><href>/dav/alice/cals/</href></C:calendar-home-set>
    <resourcetype><collection/></resourcetype></prop><status>HTTP/1.1 200 OK</status></propstat></response>
  <response><href>/dav/alice/cals/todo/</href><propstat><prop>
    <resourcetype><collection/><C:calendar/></resourcetype>
    <C:supported-calendar-component-set><C:comp name="VTODO"/></C:supported-calendar-component-set>
  </prop><status>HTTP/1.1 200 OK</status></propstat></response>
</multistatus>)";
    DavMultiStatus ms;
    ASSERT_TRUE(ParseMultiStatus(body, ms));
    ASSERT_EQ(ms.responses.size(), 2u);
    EXPECT_EQ(ms.responses[0].strPrincipal, QStringLiteral("/dav/alice/"));
    EXPECT_EQ(ms.responses[0].strCalendarHome, QStringLiteral("/dav/alice/cals/"));
    EXPECT_FALSE(ms.responses[0].bCalendar);
    EXPECT_TRUE(ms.responses[1].bCalendar);
    EXPECT_FALSE(ms.responses[1].bHoldsEvents); // tasks only
}

TEST(DavXml, RejectsWhatIsNoMultiStatus)
{
    DavMultiStatus ms;
    for (const char* body : {"", "<html><body>Login</body></html>", "<multistatus xmlns=\"DAV:\"><response>",
                             "<multistatus xmlns=\"other\"/>"})
        EXPECT_FALSE(ParseMultiStatus(body, ms)) << body;
    EXPECT_TRUE(IsInvalidSyncTokenError(R"(<error xmlns="DAV:"><valid-sync-token/></error>)"));
    EXPECT_FALSE(IsInvalidSyncTokenError(R"(<error xmlns="DAV:"><need-privileges/></error>)"));
}

TEST(DavXml, HrefsCompareAlikeHoweverWritten)
{
    const QUrl cal(QStringLiteral("https://dav.example/cal/work/"));
    const QString expected = QStringLiteral("/cal/work/a%20b.ics");
    for (const char* href : {"/cal/work/a%20b.ics", "a%20b.ics", "https://dav.example/cal/work/a b.ics",
                             "/cal/work/a%20%62.ics"})
        EXPECT_EQ(NormalHref(cal, QString::fromLatin1(href)), expected) << href;
}

TEST(DavXml, PlainHttpOnlyToThisMachine)
{
    for (const char* url : {"http://localhost:5232/", "http://127.0.0.1/", "http://[::1]:80/"})
        EXPECT_TRUE(IsLocalHost(QUrl(QString::fromLatin1(url)))) << url;
    for (const char* url : {"http://dav.example/", "http://127.0.0.1.example/", "http://10.0.0.1/"})
        EXPECT_FALSE(IsLocalHost(QUrl(QString::fromLatin1(url)))) << url;
}

} // namespace
