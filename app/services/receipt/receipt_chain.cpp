/*
 * Converts the chain between its XML document and a list of links, in document order both ways.
 * Sequence numbers, file names and C4 ids are carried over as they stand; neither direction sorts
 * them, checks for gaps or compares an id with a file.
 */
#include "services/receipt/receipt_chain.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

QByteArray writeChain(const QList<ChainLink> &links) {
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(QString::fromLatin1(chainNamespace));
    xml.writeStartElement(QStringLiteral("ascmhldirectory"));
    for (const ChainLink &link : links) {
        xml.writeStartElement(QStringLiteral("hashlist"));
        xml.writeAttribute(QStringLiteral("sequencenr"), QString::number(link.sequence));
        xml.writeTextElement(QStringLiteral("path"), link.path);
        xml.writeTextElement(QStringLiteral("c4"), link.c4);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return document;
}

ChainReading readChain(const QByteArray &document) {
    QXmlStreamReader xml(document);
    const auto isOurs = [&xml](QStringView name) {
        return xml.name() == name && xml.namespaceUri() == QLatin1StringView(chainNamespace);
    };
    if (!xml.readNextStartElement() || !isOurs(u"ascmhldirectory"))
        return {std::nullopt, xml.hasError() ? xml.errorString() : QStringLiteral("not an ASC MHL chain")};
    QList<ChainLink> links;
    while (xml.readNextStartElement()) {
        if (!isOurs(u"hashlist")) {
            xml.skipCurrentElement();
            continue;
        }
        ChainLink link;
        // A missing or non-numeric attribute gives 0, the same as a ChainLink's default.
        link.sequence = xml.attributes().value(QStringLiteral("sequencenr")).toInt();
        // This inner loop runs to the end of one "hashlist", taking its children in any order. A
        // link lacking one of them is still added, with that field empty.
        while (xml.readNextStartElement()) {
            if (isOurs(u"path"))
                link.path = xml.readElementText().trimmed();
            else if (isOurs(u"c4"))
                link.c4 = xml.readElementText().trimmed();
            else
                xml.skipCurrentElement();
        }
        links << link;
    }
    // An error ends the loops just as the last end tag does, so without this check a truncated
    // chain would be returned as a shorter one.
    if (xml.hasError())
        return {std::nullopt, xml.errorString()};
    return {links, {}};
}
