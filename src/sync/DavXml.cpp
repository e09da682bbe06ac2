// SPDX-License-Identifier: GPL-3.0-or-later
#include "DavXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

namespace {
const QString kDav = QStringLiteral("DAV:");
const QString kCalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");

int StatusOf(const QString& strLine)
{
    // "HTTP/1.1 200 OK"
    const QStringList parts = strLine.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

bool Is(const QXmlStreamReader& xml, const QString& ns, const char* name)
{
    return xml.namespaceUri() == ns && xml.name() == QLatin1String(name);
}

// The first DAV:href inside the element the reader is at; the reader ends
// at that element's end.
QString HrefInside(QXmlStreamReader& xml)
{
    QString href;
    while (xml.readNextStartElement()) {
        if (Is(xml, kDav, "href") && href.isEmpty())
            href = xml.readElementText().trimmed();
        else
            xml.skipCurrentElement();
    }
    return href;
}

void ReadProp(QXmlStreamReader& xml, DavResponse& r)
{
    while (xml.readNextStartElement()) {
        if (Is(xml, kDav, "getetag")) {
            r.strEtag = xml.readElementText().trimmed();
        } else if (Is(xml, kCalDav, "calendar-data")) {
            r.strCalendarData = xml.readElementText();
        } else if (Is(xml, kDav, "displayname")) {
            r.strDisplayName = xml.readElementText().trimmed();
        } else if (Is(xml, kDav, "sync-token")) {
            r.strSyncToken = xml.readElementText().trimmed();
        } else if (Is(xml, kDav, "current-user-principal")) {
            r.strPrincipal = HrefInside(xml);
        } else if (Is(xml, kCalDav, "calendar-home-set")) {
            r.strCalendarHome = HrefInside(xml);
        } else if (Is(xml, kDav, "resourcetype")) {
            while (xml.readNextStartElement()) {
                if (Is(xml, kDav, "collection"))
                    r.bCollection = true;
                else if (Is(xml, kCalDav, "calendar"))
                    r.bCalendar = true;
                xml.skipCurrentElement();
            }
        } else if (Is(xml, kCalDav, "supported-calendar-component-set")) {
            r.bHoldsEvents = false;
            while (xml.readNextStartElement()) {
                if (Is(xml, kCalDav, "comp") && xml.attributes().value(QLatin1String("name")) == QLatin1String("VEVENT"))
                    r.bHoldsEvents = true;
                xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
}

void ReadResponse(QXmlStreamReader& xml, DavResponse& r)
{
    while (xml.readNextStartElement()) {
        if (Is(xml, kDav, "href")) {
            r.strHref = xml.readElementText().trimmed();
        } else if (Is(xml, kDav, "status")) {
            r.nStatus = StatusOf(xml.readElementText());
        } else if (Is(xml, kDav, "propstat")) {
            // The properties of a propstat count only when its status is 2xx.
            DavResponse props;
            int nStatus = 0;
            while (xml.readNextStartElement()) {
                if (Is(xml, kDav, "prop"))
                    ReadProp(xml, props);
                else if (Is(xml, kDav, "status"))
                    nStatus = StatusOf(xml.readElementText());
                else
                    xml.skipCurrentElement();
            }
            if (nStatus >= 200 && nStatus < 300) {
                r.bFound = true;
                r.bCollection |= props.bCollection;
                r.bCalendar |= props.bCalendar;
                if (!props.bHoldsEvents)
                    r.bHoldsEvents = false;
                for (auto [from, to] : {std::pair{&props.strEtag, &r.strEtag},
                                        {&props.strCalendarData, &r.strCalendarData},
                                        {&props.strDisplayName, &r.strDisplayName},
                                        {&props.strPrincipal, &r.strPrincipal},
                                        {&props.strCalendarHome, &r.strCalendarHome},
                                        {&props.strSyncToken, &r.strSyncToken}}) {
                    if (!from->isEmpty())
                        *to = *from;
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
}

QByteArray Body(const std::function<void(QXmlStreamWriter&)>& write)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    xml.writeNamespace(kDav, QStringLiteral("d"));
    xml.writeNamespace(kCalDav, QStringLiteral("c"));
    write(xml);
    xml.writeEndDocument();
    return out;
}

void Props(QXmlStreamWriter& xml, std::initializer_list<std::pair<const QString*, const char*>> props)
{
    xml.writeStartElement(kDav, QStringLiteral("prop"));
    for (const auto& [ns, name] : props)
        xml.writeEmptyElement(*ns, QLatin1String(name));
    xml.writeEndElement();
}
} // namespace

bool ParseMultiStatus(const QByteArray& body, DavMultiStatus& result)
{
    result = DavMultiStatus{};
    QXmlStreamReader xml(body);
    if (!xml.readNextStartElement() || !Is(xml, kDav, "multistatus"))
        return false;
    while (xml.readNextStartElement()) {
        if (Is(xml, kDav, "response")) {
            DavResponse r;
            ReadResponse(xml, r);
            result.responses.push_back(std::move(r));
        } else if (Is(xml, kDav, "sync-token")) {
            result.strSyncToken = xml.readElementText().trimmed();
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        result = DavMultiStatus{};
        return false;
    }
    return true;
}

QByteArray DiscoveryPropfindBody()
{
    return Body([](QXmlStreamWriter& xml) {
        xml.writeStartElement(kDav, QStringLiteral("propfind"));
        Props(xml, {{&kDav, "resourcetype"}, {&kDav, "displayname"}, {&kDav, "current-user-principal"},
                    {&kDav, "sync-token"}, {&kCalDav, "calendar-home-set"},
                    {&kCalDav, "supported-calendar-component-set"}});
        xml.writeEndElement();
    });
}

QByteArray EtagPropfindBody()
{
    return Body([](QXmlStreamWriter& xml) {
        xml.writeStartElement(kDav, QStringLiteral("propfind"));
        Props(xml, {{&kDav, "resourcetype"}, {&kDav, "getetag"}});
        xml.writeEndElement();
    });
}

QByteArray SyncCollectionBody(const QString& strToken)
{
    return Body([&](QXmlStreamWriter& xml) {
        xml.writeStartElement(kDav, QStringLiteral("sync-collection"));
        xml.writeTextElement(kDav, QStringLiteral("sync-token"), strToken);
        xml.writeTextElement(kDav, QStringLiteral("sync-level"), QStringLiteral("1"));
        Props(xml, {{&kDav, "getetag"}});
        xml.writeEndElement();
    });
}

QByteArray MultigetBody(const QStringList& hrefs)
{
    return Body([&](QXmlStreamWriter& xml) {
        xml.writeStartElement(kCalDav, QStringLiteral("calendar-multiget"));
        Props(xml, {{&kDav, "getetag"}, {&kCalDav, "calendar-data"}});
        for (const QString& href : hrefs)
            xml.writeTextElement(kDav, QStringLiteral("href"), href);
        xml.writeEndElement();
    });
}

bool IsInvalidSyncTokenError(const QByteArray& body)
{
    QXmlStreamReader xml(body);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && Is(xml, kDav, "valid-sync-token"))
            return true;
    }
    return false;
}
