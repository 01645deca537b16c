#pragma once

#include "services/receipt/hash_format.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One generation of a folder's receipt: an ASC MHL 2.0 hash list. It names the program and host that
// made it and lists files by their path relative to the folder (with "/"), each with its size, its
// modification time and one or more hashes.

// What a hash records: the first hash of a file, a later check that found the same, or one that did not.
enum class HashAction { none, original, verified, failed };
QString hashActionName(HashAction action);

struct FileHash {
    HashFormat format = HashFormat::xxh128;
    QString value;
    HashAction action = HashAction::none;
    // When the hash was made; invalid when the list does not say.
    QDateTime hashDate = {};

    friend bool operator==(const FileHash &, const FileHash &) = default;
};

struct HashEntry {
    QString path;
    std::optional<qint64> size = std::nullopt;
    QDateTime lastModified = {};
    QList<FileHash> hashes;

    friend bool operator==(const HashEntry &, const HashEntry &) = default;
};

struct HashList {
    QDateTime created;
    QString hostName;
    QString toolName;
    QString toolVersion;
    // "in-place", "transfer" or "flatten".
    QString process = QStringLiteral("in-place");
    QStringList ignorePatterns;
    QList<HashEntry> entries;

    friend bool operator==(const HashList &, const HashList &) = default;
};

// The XML namespace of hash lists.
inline constexpr char hashListNamespace[] = "urn:ASC:MHL:v2.0";

// The list as an XML document in UTF-8, its elements in the order the standard's schema fixes.
QByteArray writeHashList(const HashList &list);

// Reads a hash list of any writer; elements this program does not use (directory hashes, authors,
// metadata, references) are passed over.
struct HashListReading {
    std::optional<HashList> list;
    // Why the document is not a hash list; empty when it is.
    QString error;
};
HashListReading readHashList(const QByteArray &document);

// A time as the receipts write it: UTC, to the second, "2026-12-18T01:30:00+00:00".
QString receiptDateTime(const QDateTime &time);
