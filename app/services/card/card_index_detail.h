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

// The text in lower case, exactly as QString::toLower() gives it, but without its per-character
// Unicode work when the text is ASCII (the usual camera file name). Index keys and lookups use it.
QString lowerCased(const QString &text);

// True for the names the walk never looks at: a leading ".", "System Volume Information" and
// "$RECYCLE.BIN" (exact case).
bool isSkippedName(const QString &name);

// Lists one folder without following symbolic links and queries the size and modification time of each
// regular file in it (skipped names are not queried). A file whose query fails is left out. A pure
// function of the file system, safe to run on a worker thread.
FolderListing listFolder(const QString &path);

} // namespace detail
