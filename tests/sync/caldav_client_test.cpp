// SPDX-License-Identifier: GPL-3.0-or-later
// The CalDAV client against a real server (Radicale on 127.0.0.1), with
// python3-caldav changing the calendar as another program would.
#include "RadicaleServer.h"
#include "sync/CalDavClient.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

QByteArray Event(const char* uid, const char* summary)
{
    return QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Orvane tests//EN\r\nBEGIN:VEVENT\r\nUID:") + uid +
           "\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:20270105T090000Z\r\nSUMMARY:" + summary +
           "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

class CalDavClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pServer = new RadicaleServer; }
    static void TearDownTestSuite()
    {
        delete pServer;
        pServer = nullptr;
    }
    void SetUp() override
    {
        if (!server.Running())
            GTEST_SKIP() << "no Radicale server";
        client.SetAccount({server.Base(), QStringLiteral("alice"), QStringLiteral("secret"), {}});
    }

    struct Listed {
        DavResult result;
        RemoteListing listing;
        QString token;
    };
    Listed List(const QString& token, bool bSyncTokens = true)
    {
        std::optional<Listed> got;
        client.ListChanges(server.Calendar(), token, bSyncTokens,
                           [&](const DavResult& r, const RemoteListing& l, const QString& t) { got = Listed{r, l, t}; });
        EXPECT_TRUE(AwaitReply([&] { return got.has_value(); }));
        return got.value_or(Listed{});
    }
    std::pair<DavResult, QString> Put(const QString& name, const QByteArray& ics, const QString& ifMatch)
    {
        std::optional<std::pair<DavResult, QString>> got;
        client.Put(server.Calendar().resolved(QUrl(name)), ics, ifMatch,
                   [&](const DavResult& r, const QString& etag) { got.emplace(r, etag); });
        EXPECT_TRUE(AwaitReply([&] { return got.has_value(); }));
        return got.value_or(std::pair<DavResult, QString>{});
    }
    DavResult Delete(const QString& name, const QString& ifMatch)
    {
        std::optional<DavResult> got;
        client.Delete(server.Calendar().resolved(QUrl(name)), ifMatch, [&](const DavResult& r) { got = r; });
        EXPECT_TRUE(AwaitReply([&] { return got.has_value(); }));
        return got.value_or(DavResult{});
    }
    std::string Href(const char* name) const { return server.Calendar().path().toStdString() + name; }

    // One server for the suite: each test names its own resources.
    static RadicaleServer* pServer;
    RadicaleServer& server = *pServer;
    QNetworkAccessManager nam;
    CalDavClient client{nam};
};
RadicaleServer* CalDavClientTest::pServer = nullptr;

struct Discovered {
    DavResult result;
    QUrl calendar;
    bool bTokens = false;
};

Discovered Discover(CalDavClient& client)
{
    std::optional<Discovered> got;
    client.Discover([&](const DavResult& r, const QUrl& cal, bool t) { got = Discovered{r, cal, t}; });
    EXPECT_TRUE(AwaitReply([&] { return got.has_value(); }));
    return got.value_or(Discovered{});
}

TEST_F(CalDavClientTest, FindsTheCalendarFromTheServerOrItsOwnUrl)
{
    for (const QUrl& url : {server.Base(), server.Calendar()}) {
        client.SetAccount({url, QStringLiteral("alice"), QStringLiteral("secret"), {}});
        const Discovered d = Discover(client);
        EXPECT_TRUE(d.result.Ok()) << url.toString().toStdString() << " " << int(d.result.error);
        EXPECT_EQ(d.calendar.path(), server.Calendar().path());
        EXPECT_TRUE(d.bTokens);
    }
    client.SetAccount({server.Base(), QStringLiteral("alice"), QStringLiteral("wrong"), {}});
    EXPECT_EQ(Discover(client).result.error, DavError::authFailed);
}

TEST_F(CalDavClientTest, WritesAndRemovesOnlyWhatItLastSaw)
{
    const auto [created, etag1] = Put(QStringLiteral("pre.ics"), Event("pre", "One"), {});
    ASSERT_TRUE(created.Ok());
    ASSERT_FALSE(etag1.isEmpty());
    // Creating over it, or writing over a version not seen, is refused.
    EXPECT_EQ(Put(QStringLiteral("pre.ics"), Event("pre", "Other"), {}).first.error, DavError::precondition);
    const auto [updated, etag2] = Put(QStringLiteral("pre.ics"), Event("pre", "Two"), etag1);
    ASSERT_TRUE(updated.Ok());
    EXPECT_NE(etag2, etag1);
    EXPECT_EQ(Put(QStringLiteral("pre.ics"), Event("pre", "Three"), etag1).first.error, DavError::precondition);
    EXPECT_EQ(Delete(QStringLiteral("pre.ics"), etag1).error, DavError::precondition);
    EXPECT_TRUE(Delete(QStringLiteral("pre.ics"), etag2).Ok());
    EXPECT_EQ(Delete(QStringLiteral("pre.ics"), etag2).error, DavError::notFound);
}

TEST_F(CalDavClientTest, ListsWhatChangedSinceTheTokenAndReadsIt)
{
    const Listed first = List({});
    ASSERT_TRUE(first.result.Ok());
    ASSERT_FALSE(first.token.isEmpty());
    ASSERT_TRUE(Put(QStringLiteral("keep.ics"), Event("keep", "Kept"), {}).first.Ok());
    ASSERT_TRUE(Put(QStringLiteral("gone.ics"), Event("gone", "Gone"), {}).first.Ok());
    const Listed second = List(first.token);
    ASSERT_TRUE(second.result.Ok());
    EXPECT_FALSE(second.listing.bComplete);
    EXPECT_EQ(second.listing.present.size(), 2u);

    // Another client adds one and removes one.
    const std::string change = "cal.save_event(\"\"\"" + Event("theirs", "Theirs").toStdString() +
                               "\"\"\")\ncal.event_by_url(cal.url.join('gone.ics')).delete()\nprint('ok')\n";
    ASSERT_EQ(server.Python(change), "ok\n");
    const Listed third = List(second.token);
    ASSERT_TRUE(third.result.Ok());
    EXPECT_EQ(third.listing.removed, std::vector<std::string>{Href("gone.ics")});
    ASSERT_EQ(third.listing.present.size(), 1u);
    const std::string theirs = third.listing.present[0].strHref;

    // The ETag listing says the same, whole.
    const Listed all = List({}, false);
    ASSERT_TRUE(all.result.Ok());
    EXPECT_TRUE(all.listing.bComplete);
    std::vector<std::string> hrefs;
    for (const RemoteResource& r : all.listing.present)
        hrefs.push_back(r.strHref);
    EXPECT_NE(std::find(hrefs.begin(), hrefs.end(), theirs), hrefs.end());
    EXPECT_NE(std::find(hrefs.begin(), hrefs.end(), Href("keep.ics")), hrefs.end());
    EXPECT_EQ(std::find(hrefs.begin(), hrefs.end(), Href("gone.ics")), hrefs.end());

    // A token the server does not know lists everything again.
    const Listed again = List(QStringLiteral("http://radicale.org/ns/sync/0000"));
    ASSERT_TRUE(again.result.Ok());
    EXPECT_TRUE(again.listing.bComplete);
    EXPECT_EQ(again.listing.present.size(), all.listing.present.size());

    std::optional<std::vector<DavResponse>> fetched;
    client.Fetch(server.Calendar(), {QString::fromStdString(theirs), QString::fromStdString(Href("keep.ics"))},
                 [&](const DavResult& r, const std::vector<DavResponse>& got) {
                     EXPECT_TRUE(r.Ok());
                     fetched = got;
                 });
    ASSERT_TRUE(AwaitReply([&] { return fetched.has_value(); }));
    ASSERT_EQ(fetched->size(), 2u);
    for (const DavResponse& x : *fetched) {
        EXPECT_FALSE(x.strEtag.isEmpty());
        EXPECT_TRUE(x.strCalendarData.contains(x.strHref.toStdString() == theirs ? QStringLiteral("SUMMARY:Theirs")
                                                                                   : QStringLiteral("SUMMARY:Kept")));
    }
}

TEST(CalDavClientFailures, NoServerNoPlainHttpElsewhere)
{
    QNetworkAccessManager nam;
    CalDavClient client(nam);
    // A port nobody listens on (taken, then given back).
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    client.SetAccount({QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)), QStringLiteral("a"), QStringLiteral("b"), {}});
    EXPECT_EQ(Discover(client).result.error, DavError::unreachable);
    client.SetAccount({QUrl(QStringLiteral("http://dav.example/")), QStringLiteral("a"), QStringLiteral("b"), {}});
    EXPECT_EQ(Discover(client).result.error, DavError::insecureUrl);
}

// A server that takes the connection and never answers times out.
TEST(CalDavClientFailures, AServerThatNeverAnswersTimesOut)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QNetworkAccessManager nam;
    CalDavClient client(nam);
    client.SetTimeout(300);
    client.SetAccount({QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort())), QStringLiteral("a"),
                       QStringLiteral("b"), {}});
    EXPECT_EQ(Discover(client).result.error, DavError::unreachable);
}

// A server that sends more than the client takes is cut off.
TEST(CalDavClientFailures, AnAnswerTooLargeIsCutOff)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
        QTcpSocket* pSocket = server.nextPendingConnection();
        QObject::connect(pSocket, &QTcpSocket::readyRead, pSocket, [pSocket] {
            pSocket->readAll();
            // A calendar, as discovery takes it, but padded to megabytes.
            const QByteArray body =
                R"(<multistatus xmlns="DAV:"><response><href>/c/</href><propstat><prop><resourcetype>)"
                R"(<collection/><calendar xmlns="urn:ietf:params:xml:ns:caldav"/></resourcetype></prop>)"
                R"(<status>HTTP/1.1 200 OK</status></propstat></response>)" +
                QByteArray(4000000, ' ') + "</multistatus>";
            pSocket->write("HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: " +
                           QByteArray::number(body.size()) + "\r\n\r\n" + body);
        });
    });
    QNetworkAccessManager nam;
    CalDavClient client(nam);
    client.SetAccount({QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort())), QStringLiteral("a"),
                       QStringLiteral("b"), {}});
    EXPECT_TRUE(Discover(client).result.Ok()); // under the usual limit
    client.SetMaxReplyBytes(100000);
    EXPECT_EQ(Discover(client).result.error, DavError::badAnswer);
}

} // namespace

namespace {
// A self-signed certificate is refused, naming its fingerprint; accepted by
// that fingerprint it is taken, and by no other.
TEST(CalDavClientTls, ASelfSignedCertificateOnlyByItsFingerprint)
{
    RadicaleServer server(true);
    if (!server.Running())
        GTEST_SKIP() << "no Radicale server";
    ASSERT_EQ(server.Base().scheme(), QStringLiteral("https"));
    QNetworkAccessManager nam;
    CalDavClient client(nam);
    client.SetAccount({server.Base(), QStringLiteral("alice"), QStringLiteral("secret"), {}});
    const Discovered refused = Discover(client);
    ASSERT_EQ(refused.result.error, DavError::certificateRefused);
    ASSERT_EQ(refused.result.strFingerprint.size(), 64);

    QString other = refused.result.strFingerprint;
    other[0] = other[0] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    client.SetAccount({server.Base(), QStringLiteral("alice"), QStringLiteral("secret"), other});
    EXPECT_EQ(Discover(client).result.error, DavError::certificateRefused);

    client.SetAccount({server.Base(), QStringLiteral("alice"), QStringLiteral("secret"), refused.result.strFingerprint});
    const Discovered taken = Discover(client);
    EXPECT_TRUE(taken.result.Ok()) << int(taken.result.error);
    EXPECT_EQ(taken.calendar.path(), server.Calendar().path());
}
} // namespace
