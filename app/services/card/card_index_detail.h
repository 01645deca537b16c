#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Internals of the card walk, visible to tests.
namespace detail {

enum class EntryKind { folder, file, other };

// One entry of a folder listing. For a regular file, `size` and `modifiedMicros` (microseconds since
// the epoch, an absolute instant) come from its metadata query.
struct ListedEntry {
    QString name;
    EntryKind kind = EntryKind::other;
    qint64 size = 0;
    qint64 modifiedMicros = 0;
};

struct FolderListing {
    // False when the folder could not be listed (missing, no permission, card removed).
    bool ok = false;
    // In the order the operating system returned them, "." and ".." left out.
    QList<ListedEntry> entries;
};

// The form in which file names are compared: lower case (as QString::toLower() gives it) and in
// Unicode normal form C, so that a name written decomposed (as macOS writes "é") finds the same name
// written composed. ASCII text (the usual camera file name) skips the per-character Unicode work.
// Index keys and lookups use it.
QString nameKey(const QString &text);

// True for the names the walk never looks at: a leading ".", "System Volume Information" and
// "$RECYCLE.BIN" (exact case).
bool isSkippedName(const QString &name);

// Lists one folder without following symbolic links and queries the size and modification time of each
// regular file in it (skipped names are not queried). A file whose query fails is left out. A pure
// function of the file system, safe to run on a worker thread.
FolderListing listFolder(const QString &path);

} // namespace detail
