/*
 * Checks ASC MHL documents and decodes or computes the hashes that go with them. parseXml turns a
 * document into a tree of XmlNode, which generationProblem and chainProblem walk from the root
 * down. Each check returns the first problem as text, and an empty string means none was found.
 * Later steps rely on earlier ones: elements are known to be present and in order before their
 * contents are examined. xxh128Hex and c4Digest stand apart from the tree and work on plain
 * values.
 */
#include "support/receipt_checks.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <xxhash.h>

namespace receipt_checks {

namespace {

// Both kinds of document have an element called hashlist, so the checks compare the namespace as
// well as the name.
const QString hashListNs = QStringLiteral("urn:ASC:MHL:v2.0");
const QString chainNs = QStringLiteral("urn:ASC:MHL:DIRECTORY:v2.0");

// Expects the reader on a start element and leaves it on the matching end element. Attributes are
// kept by local name, without their prefix.
XmlNode readElement(QXmlStreamReader &xml) {
    XmlNode node;
    node.name = xml.name().toString();
    node.ns = xml.namespaceUri().toString();
    for (const QXmlStreamAttribute &attribute : xml.attributes())
        node.attributes.insert(attribute.name().toString(), attribute.value().toString());
    // The recursive call consumes the child's end element, so an end element seen here is this
    // node's own. Text on either side of a child is joined into one string. A parse error also
    // ends the loop; parseXml then drops the partial tree.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement())
            node.children << readElement(xml);
        else if (xml.isCharacters())
            node.text += xml.text();
        else if (xml.isEndElement())
            break;
    }
    node.text = node.text.trimmed();
    return node;
}

bool isDateTime(const QString &text) {
    // Fraction and zone are optional: 2024-05-01T10:11:12 and 2024-05-01T10:11:12.345+02:00 both
    // match. \z, unlike $, does not let a trailing line break through.
    static const QRegularExpression form(QStringLiteral("\\A-?[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:["
                                                        "0-9]{2}(\\.[0-9]+)?(Z|[+-][0-9]{2}:[0-9]{2})?\\z"));
    return form.match(text).hasMatch();
}

bool matches(const QString &pattern, const QString &text) {
    // The group keeps a pattern with alternatives inside both anchors; without it, a|b would mean
    // "starts with a, or ends with b".
    return QRegularExpression(QStringLiteral("\\A(?:") + pattern + QStringLiteral(")\\z"))
        .match(text)
        .hasMatch();
}

// The value forms of the hash formats.
const QMap<QString, QString> &hashForms() {
    // Hex digests must be lowercase, with two digits to the byte, so the 20 bytes of sha1 take 40.
    // The c4 form leaves out 0, I, O and l, as the digits in c4Digest do, and is 90 characters
    // long with its prefix.
    static const QMap<QString, QString> forms{
        {QStringLiteral("md5"), QStringLiteral("[0-9a-f]{32}")},
        {QStringLiteral("sha1"), QStringLiteral("[0-9a-f]{40}")},
        {QStringLiteral("c4"), QStringLiteral("c4[1-9A-HJ-NP-Za-km-z]{88}")},
        {QStringLiteral("xxh32"), QStringLiteral("[0-9a-f]{8}")},
        {QStringLiteral("xxh64"), QStringLiteral("[0-9a-f]{16}")},
        {QStringLiteral("xxh3"), QStringLiteral("[0-9a-f]{16}")},
        {QStringLiteral("xxh128"), QStringLiteral("[0-9a-f]{32}")},
    };
    return forms;
}

// Checks that `names` follow `order` (each name at most once unless repeatable), with the required ones.
QString sequenceProblem(const QString &where, const QStringList &names, const QStringList &order,
                        const QStringList &required, const QStringList &repeatable = {}) {
    // `position` is the place in `order` of the last accepted name and never goes back. `previous`
    // starts empty, so a first name at index 0 is not taken for a repetition.
    qsizetype position = 0;
    QString previous;
    for (const QString &name : names) {
        const qsizetype index = order.indexOf(name);
        if (index < 0)
            return where + QStringLiteral(": unexpected element ") + name;
        // With the order creationdate, hostname, tool, a hostname (1) after tool (2) fails because
        // 1 < 2. A second tool has the same index and name as the one before it and fails too,
        // unless the name is repeatable.
        if (index < position || (index == position && name == previous && !repeatable.contains(name)))
            return where + QStringLiteral(": ") + name + QStringLiteral(" out of order");
        position = index;
        previous = name;
    }
    // Runs last, so an unexpected or misplaced element is reported ahead of a missing one.
    for (const QString &name : required) {
        if (!names.contains(name))
            return where + QStringLiteral(": missing ") + name;
    }
    return {};
}

QString hashProblem(const XmlNode &hash) {
    const QStringList names = hash.childNames();
    // The empty test has to come first, as first() needs a non-empty list. Past this point
    // children.first() is known to be the path.
    if (names.isEmpty() || names.first() != QLatin1StringView("path"))
        return QStringLiteral("hash: path is not first");
    const XmlNode path = hash.children.first();
    if (path.text.isEmpty() || path.text.startsWith(u'/') || path.text.contains(u'\\'))
        return QStringLiteral("hash: path not relative with /: ") + path.text;
    // The size and the two dates may be absent; they are checked only when given.
    if (path.attributes.contains(QStringLiteral("size")) &&
        !matches(QStringLiteral("[0-9]+"), path.attributes.value(QStringLiteral("size"))))
        return QStringLiteral("hash: size not an integer");
    for (const QString &date : {QStringLiteral("creationdate"), QStringLiteral("lastmodificationdate")}) {
        if (path.attributes.contains(date) && !isDateTime(path.attributes.value(date)))
            return QStringLiteral("hash: ") + date + QStringLiteral(" not a dateTime");
    }
    QStringList formats;
    for (const XmlNode &child : hash.children.mid(1)) {
        // These two may stand among the hashes and are not counted as formats, so a hash element
        // with nothing else after its path ends in "no hash format".
        if (child.name == QLatin1StringView("previousPath") || child.name == QLatin1StringView("metadata"))
            continue;
        if (!hashForms().contains(child.name))
            return QStringLiteral("hash: unknown element ") + child.name;
        if (!matches(hashForms().value(child.name), child.text))
            return QStringLiteral("hash: malformed ") + child.name + QStringLiteral(" ") + child.text;
        const QString action = child.attributes.value(QStringLiteral("action"));
        if (child.attributes.contains(QStringLiteral("action")) &&
            !QStringList{QStringLiteral("original"), QStringLiteral("verified"), QStringLiteral("failed")}
                 .contains(action))
            return QStringLiteral("hash: unknown action ") + action;
        if (child.attributes.contains(QStringLiteral("hashdate")) &&
            !isDateTime(child.attributes.value(QStringLiteral("hashdate"))))
            return QStringLiteral("hash: hashdate not a dateTime");
        formats << child.name;
    }
    if (formats.isEmpty())
        return QStringLiteral("hash: no hash format");
    // The order is that of plain string comparison, not of digest length: c4, md5, sha1, xxh128,
    // xxh3, xxh32, xxh64. xxh128 precedes xxh3 because '1' sorts before '3'.
    QStringList sorted = formats;
    sorted.sort();
    if (sorted != formats)
        return QStringLiteral("hash: formats not in the order of their names");
    return {};
}

} // namespace

QStringList XmlNode::childNames() const {
    QStringList names;
    for (const XmlNode &node : children)
        names << node.name;
    return names;
}

// Gives the first child of that name, or a node with an empty name when there is none; callers
// test the name to tell an absent element from an empty one.
XmlNode XmlNode::child(const QString &wanted) const {
    for (const XmlNode &node : children) {
        if (node.name == wanted)
            return node;
    }
    return {};
}

XmlNode parseXml(const QByteArray &document) {
    QXmlStreamReader xml(document);
    if (!xml.readNextStartElement())
        return {};
    XmlNode root = readElement(xml);
    // readElement stops at the root's end tag, so the rest is read too, to bring out errors behind
    // it. Any error gives an empty node, which then fails the callers' test of the root name.
    while (!xml.atEnd())
        xml.readNext();
    return xml.hasError() ? XmlNode{} : root;
}

QString generationProblem(const QByteArray &document) {
    const XmlNode root = parseXml(document);
    if (root.name != QLatin1StringView("hashlist") || root.ns != hashListNs)
        return QStringLiteral("root is not hashlist in ") + hashListNs;
    if (root.attributes.value(QStringLiteral("version")) != QLatin1StringView("2.0"))
        return QStringLiteral("version is not 2.0");
    // A std::function, because the lambda has to call itself by name.
    std::function<QString(const XmlNode &)> foreign = [&](const XmlNode &node) -> QString {
        if (node.ns != hashListNs)
            return QStringLiteral("element outside the namespace: ") + node.name;
        for (const XmlNode &child : node.children) {
            // The metadata element itself must be in the namespace, but what it holds is not
            // looked at, so it may contain elements of other namespaces.
            if (node.name == QLatin1StringView("metadata"))
                continue;
            const QString problem = foreign(child);
            if (!problem.isEmpty())
                return problem;
        }
        return {};
    };
    if (const QString problem = foreign(root); !problem.isEmpty())
        return problem;
    // creatorinfo and processinfo are proved present here, so the lookups below find real nodes.
    // Nothing at this level may repeat.
    if (const QString problem = sequenceProblem(
            QStringLiteral("hashlist"), root.childNames(),
            {QStringLiteral("creatorinfo"), QStringLiteral("processinfo"), QStringLiteral("hashes"),
             QStringLiteral("metadata"), QStringLiteral("references")},
            {QStringLiteral("creatorinfo"), QStringLiteral("processinfo")});
        !problem.isEmpty())
        return problem;

    const XmlNode creator = root.child(QStringLiteral("creatorinfo"));
    if (const QString problem = sequenceProblem(
            QStringLiteral("creatorinfo"), creator.childNames(),
            {QStringLiteral("creationdate"), QStringLiteral("hostname"), QStringLiteral("tool"),
             QStringLiteral("author"), QStringLiteral("location"), QStringLiteral("comment")},
            {QStringLiteral("creationdate"), QStringLiteral("hostname"), QStringLiteral("tool")},
            {QStringLiteral("author")});
        !problem.isEmpty())
        return problem;
    if (!isDateTime(creator.child(QStringLiteral("creationdate")).text))
        return QStringLiteral("creationdate not a dateTime");

    const XmlNode process = root.child(QStringLiteral("processinfo"));
    if (const QString problem =
            sequenceProblem(QStringLiteral("processinfo"), process.childNames(),
                            {QStringLiteral("process"), QStringLiteral("roothash"), QStringLiteral("ignore")},
                            {QStringLiteral("process")});
        !problem.isEmpty())
        return problem;
    // A process element without text fails as well, since the empty string is not in the list.
    if (!QStringList{QStringLiteral("in-place"), QStringLiteral("transfer"), QStringLiteral("flatten")}
             .contains(process.child(QStringLiteral("process")).text))
        return QStringLiteral("process not one of in-place, transfer, flatten");
    const XmlNode ignore = process.child(QStringLiteral("ignore"));
    if (!ignore.name.isEmpty()) {
        if (ignore.children.isEmpty())
            return QStringLiteral("ignore without pattern");
        for (const XmlNode &pattern : ignore.children) {
            if (pattern.name != QLatin1StringView("pattern"))
                return QStringLiteral("ignore: unexpected element ") + pattern.name;
        }
    }

    const XmlNode hashes = root.child(QStringLiteral("hashes"));
    // hashes may be left out, but once present it needs at least one child. A directoryhash
    // satisfies that and is passed over unchecked.
    if (!hashes.name.isEmpty()) {
        if (hashes.children.isEmpty())
            return QStringLiteral("hashes without hash");
        for (const XmlNode &hash : hashes.children) {
            if (hash.name == QLatin1StringView("directoryhash"))
                continue;
            if (hash.name != QLatin1StringView("hash"))
                return QStringLiteral("hashes: unexpected element ") + hash.name;
            if (const QString problem = hashProblem(hash); !problem.isEmpty())
                return problem;
        }
    }
    return {};
}

QString chainProblem(const QByteArray &document) {
    const XmlNode root = parseXml(document);
    if (root.name != QLatin1StringView("ascmhldirectory") || root.ns != chainNs)
        return QStringLiteral("root is not ascmhldirectory in ") + chainNs;
    if (root.children.isEmpty())
        return QStringLiteral("chain without hashlist");
    for (const XmlNode &link : root.children) {
        if (link.name != QLatin1StringView("hashlist") || link.ns != chainNs)
            return QStringLiteral("chain: unexpected element ") + link.name;
        // A missing attribute reads as an empty string, which the + in the pattern rejects.
        if (!matches(QStringLiteral("[0-9]+"), link.attributes.value(QStringLiteral("sequencenr"))))
            return QStringLiteral("chain: sequencenr not an integer");
        // Comparing whole lists fixes number and order at once: c4 before path, or a third child,
        // fails.
        if (link.childNames() != QStringList{QStringLiteral("path"), QStringLiteral("c4")})
            return QStringLiteral("chain: hashlist is not path, c4");
        if (!matches(hashForms().value(QStringLiteral("c4")), link.child(QStringLiteral("c4")).text))
            return QStringLiteral("chain: malformed c4");
    }
    return {};
}

QString xxh128Hex(const QByteArray &data) {
    XXH128_canonical_t canonical;
    // The canonical form puts the high byte first, so the hex text is the same on every machine.
    XXH128_canonicalFromHash(&canonical, XXH3_128bits(data.constData(), size_t(data.size())));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(canonical.digest), 16).toHex());
}

// Turns a C4 ID back into its 64-byte digest. A wrong prefix or length, a foreign character or a
// number too large gives an empty array.
QByteArray c4Digest(const QString &id) {
    static const QString digits =
        QStringLiteral("123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz");
    if (!id.startsWith(QLatin1StringView("c4")) || id.size() != 90)
        return {};
    // The number, 64 bytes big endian, built up as number * 58 + digit.
    QByteArray number(64, '\0');
    for (const QChar character : id.mid(2)) {
        // The place in `digits` is the digit's value, so '1' is 0 and 'z' is 57.
        const qsizetype digit = digits.indexOf(character);
        if (digit < 0)
            return {};
        unsigned carry = unsigned(digit);
        // Multiplies the whole number by 58 and adds the digit, from the last byte up. With an ID
        // ending in 211 after nothing but 1s, the last byte goes 1, 58, then 58 * 58 = 3364: 0x24
        // stays and 13 carries into the byte before. The cast matters where char is signed. The
        // carry stays at 57 or less, as 255 * 58 + 57 = 14847 and 14847 >> 8 = 57.
        for (qsizetype i = number.size() - 1; i >= 0; --i) {
            const unsigned value = static_cast<unsigned char>(number[i]) * 58u + carry;
            number[i] = char(value & 0xff);
            carry = value >> 8;
        }
        // 88 digits of base 58 can exceed 512 bits, so a carry out of the first byte means the
        // number does not fit.
        if (carry != 0)
            return {};
    }
    return number;
}

} // namespace receipt_checks
