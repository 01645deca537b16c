#pragma once

#include "services/receipt/hash_format.h"
#include "services/receipt/receipt_folder.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What a folder holds and what its receipt says it should hold.

// The hash a file must have: of the newest generation that records one for it, the fastest format it
// offers. A "failed" hash records what a check found, not what the file should be, and is passed over.
struct ExpectedHash {
    HashFormat format = HashFormat::xxh128;
    QString value;
};
QMap<QString, ExpectedHash> expectedHashes(const QList<Generation> &generations);

// True when two hashes of `format` are the same (hexadecimal digits in either case).
bool sameHash(HashFormat format, const QString &a, const QString &b);

// Every ignore pattern the generations carry, and the receipt folder's own.
QStringList ignorePatternsOf(const QList<Generation> &generations);

// True when a pattern hides the relative path: a pattern without "/" matches any part of the path by
// its name (wildcards * ? [..]), one that starts with or contains "/" matches from the folder's top; a
// pattern ending in "/" matches folders only.
bool isIgnored(const QString &relativePath, const QStringList &patterns);

struct FolderFile {
    QString path;
    qint64 size = 0;
    QDateTime modified;
};
// The regular files under `folder`, by relative path, except ignored ones and this program's own
// temporary files. Blocks.
QList<FolderFile> folderFiles(const QString &folder, const QStringList &patterns);
