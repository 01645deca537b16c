/*
 * Turns a HashList into an ASC MHL 2.0 XML document and back. Writing is one pass over the list;
 * reading goes down one method per level, from read() through the sections to readHash() for a
 * single file. The reader's methods share the position of m_xml: each is entered on a start
 * element and consumes everything up to its matching end, which the calling loop relies on to find
 * the next sibling. A parse error ends each of these loops quietly, so read() looks for one after
 * the last.
 */
#include "services/receipt/hash_list.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

// The empty name of `none` is not written; the attribute is left out, and readAction() turns its
// absence back into `none`.
QString hashActionName(HashAction action) {
    switch (action) {
    case HashAction::none:
        return {};
    case HashAction::original:
        return QStringLiteral("original");
    case HashAction::verified:
        return QStringLiteral("verified");
    case HashAction::failed:
        return QStringLiteral("failed");
    }
    return {};
}

QString receiptDateTime(const QDateTime &time) {
    // The conversion to UTC has to come first, since the offset is appended as fixed text:
    // 02:30:00 at +01:00 becomes "01:30:00+00:00". Milliseconds are dropped. An invalid time would
    // leave just "+00:00", so optional times are tested with isValid() before they get here.
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral("+00:00");
}

QByteArray writeHashList(const HashList &list) {
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    // Declared before the root is started, the namespace applies to the root and is inherited by
    // the unprefixed elements inside it. The reader's isOurs() matches nothing without it.
    xml.writeDefaultNamespace(QString::fromLatin1(hashListNamespace));
    xml.writeStartElement(QStringLiteral("hashlist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

    xml.writeStartElement(QStringLiteral("creatorinfo"));
    xml.writeTextElement(QStringLiteral("creationdate"), receiptDateTime(list.created));
    xml.writeTextElement(QStringLiteral("hostname"), list.hostName);
    xml.writeStartElement(QStringLiteral("tool"));
    // Attributes must be written before any text of the element, as the writer accepts them only
    // while the start tag is still open.
    xml.writeAttribute(QStringLiteral("version"), list.toolVersion);
    xml.writeCharacters(list.toolName);
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("processinfo"));
    xml.writeTextElement(QStringLiteral("process"), list.process);
    if (!list.ignorePatterns.isEmpty()) {
        xml.writeStartElement(QStringLiteral("ignore"));
        for (const QString &pattern : list.ignorePatterns)
            xml.writeTextElement(QStringLiteral("pattern"), pattern);
        xml.writeEndElement();
    }
    xml.writeEndElement();

    // The schema wants at least one hash inside "hashes"; a list without files leaves it out.
    if (!list.entries.isEmpty()) {
        xml.writeStartElement(QStringLiteral("hashes"));
        for (const HashEntry &entry : list.entries) {
            xml.writeStartElement(QStringLiteral("hash"));
            xml.writeStartElement(QStringLiteral("path"));
            // An unknown size leaves the attribute out, while a known size of 0 is written as "0",
            // so an empty file stays distinct from one of unknown size.
            if (entry.size)
                xml.writeAttribute(QStringLiteral("size"), QString::number(*entry.size));
            if (entry.lastModified.isValid())
                xml.writeAttribute(QStringLiteral("lastmodificationdate"),
                                   receiptDateTime(entry.lastModified));
            xml.writeCharacters(entry.path);
            xml.writeEndElement();
            // Several formats of one file stand in the order of their names.
            QList<FileHash> hashes = entry.hashes;
            // The order is that of the strings, not of the enum: xxh64 is declared before xxh128
            // but sorts after it. A stable sort keeps two hashes of the same format in their given
            // order. Only the copy is sorted, so a list read back may hold its hashes in another
            // order than the one written and compare unequal.
            std::stable_sort(hashes.begin(), hashes.end(), [](const FileHash &a, const FileHash &b) {
                return hashFormatName(a.format) < hashFormatName(b.format);
            });
            for (const FileHash &hash : std::as_const(hashes)) {
                xml.writeStartElement(hashFormatName(hash.format));
                if (hash.action != HashAction::none)
                    xml.writeAttribute(QStringLiteral("action"), hashActionName(hash.action));
                if (hash.hashDate.isValid())
                    xml.writeAttribute(QStringLiteral("hashdate"), receiptDateTime(hash.hashDate));
                xml.writeCharacters(hash.value);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return document;
}

namespace {

// Accepts times with or without fractions of a second. Missing or malformed text gives an invalid
// QDateTime, which stands for "not stated" in the entries.
QDateTime readDateTime(QStringView text) {
    return QDateTime::fromString(text.trimmed().toString(), Qt::ISODateWithMs);
}

HashAction readAction(QStringView name) {
    for (const HashAction action : {HashAction::original, HashAction::verified, HashAction::failed}) {
        if (name == hashActionName(action))
            return action;
    }
    return HashAction::none;
}

// Reads one document, once: read() uses up the stream, so a second call cannot start again from
// the root.
class HashListReader {
public:
    explicit HashListReader(const QByteArray &document)
        : m_xml(document) {}

    HashListReading read() {
        if (!m_xml.readNextStartElement() || !isOurs(u"hashlist"))
            return failure(QStringLiteral("not an ASC MHL hash list"));
        // The comparison is textual, so "2" is refused just as "1.0" is.
        if (m_xml.attributes().value(QStringLiteral("version")) != QStringLiteral("2.0"))
            return failure(QStringLiteral("not version 2.0"));
        HashList list;
        while (m_xml.readNextStartElement()) {
            if (isOurs(u"creatorinfo"))
                readCreatorInfo(list);
            else if (isOurs(u"processinfo"))
                readProcessInfo(list);
            else if (isOurs(u"hashes"))
                readHashes(list);
            else
                m_xml.skipCurrentElement();
        }
        // The loop ends the same way at the root's end tag and at an error. Without this check a
        // document cut off halfway would pass for a complete, shorter list.
        if (m_xml.hasError())
            return failure(m_xml.errorString());
        return {list, {}};
    }

private:
    // Compares the local name and the namespace, so a prefixed element matches too if its prefix
    // is bound to the hash list namespace, and a same-named element of another namespace does not.
    bool isOurs(QStringView name) const {
        return m_xml.name() == name && m_xml.namespaceUri() == QLatin1StringView(hashListNamespace);
    }

    // The parser's own message takes precedence over `why`: a malformed or empty document is
    // reported as such rather than as the wrong kind of document.
    HashListReading failure(const QString &why) {
        return {std::nullopt, m_xml.hasError() ? m_xml.errorString() : why};
    }

    void readCreatorInfo(HashList &list) {
        while (m_xml.readNextStartElement()) {
            if (isOurs(u"creationdate")) {
                list.created = readDateTime(m_xml.readElementText());
            } else if (isOurs(u"hostname")) {
                list.hostName = m_xml.readElementText();
            } else if (isOurs(u"tool")) {
                // The attribute must be read first, because readElementText() moves on to the end
                // tag. It also raises an error if it meets a child element, which makes read()
                // reject the whole document.
                list.toolVersion = m_xml.attributes().value(QStringLiteral("version")).toString();
                list.toolName = m_xml.readElementText();
            } else {
                m_xml.skipCurrentElement();
            }
        }
    }

    void readProcessInfo(HashList &list) {
        while (m_xml.readNextStartElement()) {
            if (isOurs(u"process")) {
                list.process = m_xml.readElementText().trimmed();
            } else if (isOurs(u"ignore")) {
                while (m_xml.readNextStartElement()) {
                    if (isOurs(u"pattern"))
                        list.ignorePatterns << m_xml.readElementText();
                    else
                        m_xml.skipCurrentElement();
                }
            } else {
                m_xml.skipCurrentElement();
            }
        }
    }

    // Other children, such as directory hashes, are skipped with everything inside them. A
    // repeated "hashes" section adds to the entries already read.
    void readHashes(HashList &list) {
        while (m_xml.readNextStartElement()) {
            if (isOurs(u"hash"))
                list.entries << readHash();
            else
                m_xml.skipCurrentElement();
        }
    }

    // Children are taken in any order and nothing is required of them: without a "path" the
    // entry's path stays empty, and without a known format it has no hashes. Judging such entries
    // is left to the caller.
    HashEntry readHash() {
        HashEntry entry;
        while (m_xml.readNextStartElement()) {
            // The namespace is tested before the name, so that a foreign element called "md5" is
            // not taken for a hash.
            const std::optional<HashFormat> format =
                m_xml.namespaceUri() == QLatin1StringView(hashListNamespace)
                    ? hashFormatFromName(m_xml.name())
                    : std::nullopt;
            if (isOurs(u"path")) {
                const QXmlStreamAttributes attributes = m_xml.attributes();
                bool isNumber = false;
                // A missing or non-numeric size clears isNumber, and the entry's size stays unset
                // instead of becoming 0.
                const qint64 size = attributes.value(QStringLiteral("size")).toLongLong(&isNumber);
                if (isNumber)
                    entry.size = size;
                entry.lastModified = readDateTime(attributes.value(QStringLiteral("lastmodificationdate")));
                entry.path = m_xml.readElementText().trimmed();
            } else if (format) {
                FileHash hash;
                hash.format = *format;
                const QXmlStreamAttributes attributes = m_xml.attributes();
                hash.action = readAction(attributes.value(QStringLiteral("action")));
                hash.hashDate = readDateTime(attributes.value(QStringLiteral("hashdate")));
                hash.value = m_xml.readElementText().trimmed();
                entry.hashes << hash;
            } else {
                m_xml.skipCurrentElement();
            }
        }
        return entry;
    }

    QXmlStreamReader m_xml;
};

} // namespace

HashListReading readHashList(const QByteArray &document) {
    return HashListReader(document).read();
}
