/*
 * Works out from the receipt's generations which hash each file should have and which paths to
 * ignore, and lists the files really in the folder. Both sides use paths relative to the folder's
 * top, so a caller can match them by key.
 */
#include "services/receipt/folder_contents.h"
#include "services/copy/destination.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <fnmatch.h>

QMap<QString, ExpectedHash> expectedHashes(const QList<Generation> &generations) {
    QMap<QString, ExpectedHash> expected;
    for (const Generation &generation : generations) {
        if (!generation.list)
            continue;
        for (const HashEntry &entry : generation.list->entries) {
            QList<HashFormat> offered;
            for (const FileHash &hash : entry.hashes) {
                if (hash.action != HashAction::failed)
                    offered << hash.format;
            }
            // An entry with nothing but failed hashes must not replace the value an earlier
            // generation gave.
            if (offered.isEmpty())
                continue;
            const HashFormat format = preferredHashFormat(offered);
            const auto hash =
                std::find_if(entry.hashes.cbegin(), entry.hashes.cend(), [format](const FileHash &h) {
                    return h.format == format && h.action != HashAction::failed;
                });
            // insert() replaces an earlier value for the path, so the last generation in the list
            // wins; the list has to run from oldest to newest.
            expected.insert(entry.path, ExpectedHash{format, hash->value});
        }
    }
    return expected;
}

bool sameHash(HashFormat format, const QString &a, const QString &b) {
    // In base 58 "A" and "a" are different digits, so C4 ids compare exactly.
    return a.compare(b, format == HashFormat::c4 ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

QStringList ignorePatternsOf(const QList<Generation> &generations) {
    QStringList patterns{QString::fromLatin1(receiptFolderName) + u'/'};
    for (const Generation &generation : generations) {
        if (generation.list)
            patterns << generation.list->ignorePatterns;
    }
    patterns.removeDuplicates();
    return patterns;
}

bool isIgnored(const QString &relativePath, const QStringList &patterns) {
    const QStringList parts = relativePath.split(u'/', Qt::SkipEmptyParts);
    for (QString pattern : patterns) {
        const bool foldersOnly = pattern.endsWith(u'/');
        if (foldersOnly)
            pattern.chop(1);
        // Tested after the closing slash is gone: "cache/" still matches at any depth, while
        // "a/cache/" is tied to the top. A leading slash also ties it and is then removed, because
        // the prefixes below have none.
        const bool anchored = pattern.contains(u'/');
        if (pattern.startsWith(u'/'))
            pattern.remove(0, 1);
        if (pattern.isEmpty())
            continue;
        const QByteArray glob = QFile::encodeName(pattern);
        QString prefix;
        // Every parent is tried as well as the file: for "a/b/c.jpg" the prefixes are "a", "a/b"
        // and "a/b/c.jpg". A match on a folder thus hides all that lies below it.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const bool isFolder = i + 1 < parts.size();
            prefix = i == 0 ? parts.at(i) : prefix + u'/' + parts.at(i);
            if (foldersOnly && !isFolder)
                continue;
            const QByteArray subject = QFile::encodeName(anchored ? prefix : parts.at(i));
            if (::fnmatch(glob.constData(), subject.constData(), FNM_PATHNAME) == 0)
                return true;
        }
    }
    return false;
}

QList<FolderFile> folderFiles(const QString &folder, const QStringList &patterns) {
    QList<FolderFile> files;
    const QDir top(folder);
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        walk.next();
        const QFileInfo info = walk.fileInfo();
        // The System filter also lists entries such as pipes, sockets and broken links, which have
        // no content to hash.
        if (!info.isFile() || Destination::isOwnLeftover(info.fileName()))
            continue;
        const QString path = top.relativeFilePath(info.filePath());
        if (isIgnored(path, patterns))
            continue;
        files << FolderFile{path, info.size(), info.lastModified()};
    }
    // The directory walk promises no order; sorting gives the same list each time.
    std::sort(files.begin(), files.end(),
              [](const FolderFile &a, const FolderFile &b) { return a.path < b.path; });
    return files;
}
