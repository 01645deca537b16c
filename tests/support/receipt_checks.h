#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// Checks of receipts written from the standard's schemas, independent of the program's own reader: the
// order of elements, the attributes each needs, the hash formats and their forms, the chain's C4 ids.
namespace receipt_checks {

// An element of an XML document, in its namespace.
struct XmlNode {
    QString name;
    QString ns;
    QMap<QString, QString> attributes;
    QString text;
    QList<XmlNode> children;

    QStringList childNames() const;
    // The first child of that name; an empty node when there is none.
    XmlNode child(const QString &name) const;
};
// The root element; an empty node when the document is not well-formed XML.
XmlNode parseXml(const QByteArray &document);

// What is wrong with a generation by the standard's schema; empty when nothing is.
QString generationProblem(const QByteArray &document);
// What is wrong with a chain by the standard's schema; empty when nothing is.
QString chainProblem(const QByteArray &document);

// The XXH3-128 hash of `data` as the receipts write it, computed here with the xxHash library.
QString xxh128Hex(const QByteArray &data);
// The 64-byte number a C4 id stands for, decoded digit by digit; empty for a malformed id.
QByteArray c4Digest(const QString &id);

} // namespace receipt_checks
