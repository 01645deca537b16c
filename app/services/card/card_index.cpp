/*
 * Walks a card's folders and groups the regular files it finds under a normalised base name for
 * lookup. CardIndex::build keeps the walk's state in its own coroutine and sends the blocking
 * listing of one folder at a time to a worker thread through listFolder. The worker receives a
 * path and returns a finished listing, so the index itself needs no lock. Stored keys and
 * looked-up names must both pass through nameKey, or equal names would miss each other.
 */
#include "services/card/card_index.h"

#include "model/text_conventions.h"
#include "services/card/card_index_detail.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

qint64 modifiedMicrosOf(const struct stat &info) {
#if defined(Q_OS_MACOS)
    // macOS has its own member name for the same modification time.
    const struct timespec &time = info.st_mtimespec;
#else
    const struct timespec &time = info.st_mtim;
#endif
    // Widening the seconds before multiplying keeps the product in 64 bits; nanoseconds are
    // truncated, so 1999 ns adds 1 microsecond.
    return qint64(time.tv_sec) * DateTime::microsPerSecond + time.tv_nsec / 1000;
}

// One folder whose entries are being visited.
struct Frame {
    QString prefix; // the folder's path with a trailing "/"
    QList<detail::ListedEntry> entries;
    // Index of the entry to visit next; once it equals the number of entries the folder is done.
    qsizetype next = 0;
    bool topLevel = false;
};

// A root of "/" must not turn into "//"; "/media/card" becomes "/media/card/".
QString prefixOf(const QString &path) {
    return path.endsWith(u'/') ? path : path + u'/';
}

} // namespace

namespace detail {

QString nameKey(const QString &text) {
    const char16_t *begin = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *end = begin + text.size();
    const char16_t *firstUpper = nullptr;
    for (const char16_t *c = begin; c != end; ++c) {
        // One unit outside ASCII sends the whole text down the Unicode path. Pure ASCII is already
        // in normal form C, so below only the case needs work.
        if (*c >= 0x80)
            return text.toLower().normalized(QString::NormalizationForm_C);
        if (!firstUpper && *c >= u'A' && *c <= u'Z')
            firstUpper = c;
    }
    // Nothing to change: returning the text itself shares its data instead of allocating a copy.
    if (!firstUpper)
        return text;
    // The contents may start uninitialised because the loop below writes each unit exactly once.
    QString lower(text.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(lower.data());
    for (const char16_t *c = begin; c != end; ++c, ++out)
        *out = (*c >= u'A' && *c <= u'Z') ? char16_t(*c + 32) : *c;
    return lower;
}

bool isSkippedName(const QString &name) {
    return name.startsWith(u'.') || name == QLatin1String("System Volume Information") ||
           name == QLatin1String("$RECYCLE.BIN");
}

FolderListing listFolder(const QString &path) {
    FolderListing listing;
    const QByteArray encoded = QFile::encodeName(path);
    DIR *folder = ::opendir(encoded.constData());
    if (!folder)
        return listing;
    // This descriptor belongs to the folder stream and is closed by closedir(), so it must not be
    // closed separately.
    const int folderFd = ::dirfd(folder);
    while (const dirent *item = ::readdir(folder)) {
        const char *rawName = item->d_name;
        // Without this test "." and ".." would count as skipped names and land in the listing.
        if (rawName[0] == '.' && (rawName[1] == '\0' || (rawName[1] == '.' && rawName[2] == '\0')))
            continue;
        ListedEntry entry;
        entry.name = QFile::decodeName(rawName);
        // Skipped names stay in the listing with kind `other` and without a metadata query;
        // build() passes over them.
        if (isSkippedName(entry.name)) {
            listing.entries.append(std::move(entry));
            continue;
        }
        const unsigned char type = item->d_type;
        // The type from the listing spares folders a metadata query. Some file systems report
        // DT_UNKNOWN, and then the query below decides; links and devices keep the kind `other`.
        if (type == DT_DIR) {
            entry.kind = EntryKind::folder;
        } else if (type == DT_REG || type == DT_UNKNOWN) {
            struct stat info;
            if (::fstatat(folderFd, rawName, &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue; // gone or unreadable: left out
            if (S_ISDIR(info.st_mode)) {
                entry.kind = EntryKind::folder;
            } else if (S_ISREG(info.st_mode)) {
                entry.kind = EntryKind::file;
                entry.size = qint64(info.st_size);
                entry.modifiedMicros = modifiedMicrosOf(info);
            }
        }
        listing.entries.append(std::move(entry));
    }
    ::closedir(folder);
    listing.ok = true;
    return listing;
}

} // namespace detail

QString CardFile::extension() const {
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    // Covers three cases at once: no dot (-1), a dot in a parent folder's name, and a leading dot.
    // In "/card/.hidden" the slash is at 5 and the dot at 6, so there is no extension.
    if (dot <= slash + 1)
        return QString();
    return path.mid(dot + 1).toLower();
}

bool isImageExtension(const QString &ext) {
    return ext == QLatin1String("jpg") || ext == QLatin1String("jpeg") || ext == QLatin1String("jpe") ||
           ext == QLatin1String("heic") || ext == QLatin1String("heif") || ext == QLatin1String("hif") ||
           ext == QLatin1String("png");
}

bool CardFile::isImage() const {
    return isImageExtension(extension());
}

QList<CardFile> CardIndex::lookup(const QString &baseName) const {
    // value() gives an empty list for an unknown key and does not insert it.
    return byName.value(detail::nameKey(baseName));
}

qint64 CardIndex::fileCount() const {
    qint64 count = 0;
    for (const QList<CardFile> &files : byName)
        count += files.size();
    return count;
}

QCoro::Task<CardIndex> CardIndex::build(QString root, std::function<bool()> isCancelled, bool recursive) {
    CardIndex index;
    // Depth first without recursion: the folder being visited is at the back, its parents before it.
    QList<Frame> stack;
    std::optional<QString> folderToEnter = root;
    bool enteringTopLevel = true;
    for (;;) {
        if (folderToEnter) {
            if (isCancelled())
                throw SearchCancelled();
            // Emptying the request while taking it makes the next rounds visit entries instead of
            // entering the same folder again.
            const QString path = *std::exchange(folderToEnter, std::nullopt);
            detail::FolderListing listing = co_await QtConcurrent::run(detail::listFolder, path);
            if (listing.ok)
                stack.append(Frame{prefixOf(path), std::move(listing.entries), 0, enteringTopLevel});
            // Cleared even when the listing failed, since only the first folder can be the top
            // one.
            enteringTopLevel = false;
        }
        if (stack.isEmpty())
            break;
        // Appending to the stack can move its frames, so this reference must not outlive the
        // round. That is why a subfolder is only noted in `folderToEnter` and pushed at the start
        // of the next round.
        Frame &frame = stack.last();
        if (frame.next == frame.entries.size()) {
            stack.removeLast();
            continue;
        }
        // The position advances before the entry is handled, so after a subfolder's frame is
        // removed its parent resumes with the following entry.
        const detail::ListedEntry &entry = frame.entries.at(frame.next++);
        if (isCancelled())
            throw SearchCancelled();
        if (detail::isSkippedName(entry.name))
            continue;
        switch (entry.kind) {
        case detail::EntryKind::folder:
            if (recursive)
                folderToEnter = frame.prefix + entry.name;
            else if (frame.topLevel)
                ++index.subfolderCount;
            break;
        case detail::EntryKind::file: {
            const QString key = detail::nameKey(baseNameOf(entry.name));
            if (key.isEmpty())
                break;
            const DateTime modified = DateTime::fromMicros(DateTime::Kind::utc, entry.modifiedMicros);
            // The list is created and filled in one step, so no key is left with an empty list.
            index.byName[key].append(CardFile{frame.prefix + entry.name, modified, entry.size});
            break;
        }
        case detail::EntryKind::other:
            break;
        }
    }
    co_return index;
}
