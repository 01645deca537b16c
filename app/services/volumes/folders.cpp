#include "services/volumes/folders.h"

#include <QDir>
#include <QList>
#include <QFile>
#include <QStringList>

#include <optional>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace {

enum class Presence { exists, missing, unknown };

// Type test following links: is anything there?
Presence presenceOf(const QString &path) {
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        return Presence::exists;
    return (errno == ENOENT || errno == ENOTDIR) ? Presence::missing : Presence::unknown;
}

std::optional<QString> realPathOf(const QString &path) {
    char resolved[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), resolved))
        return std::nullopt;
    return QFile::decodeName(resolved);
}

// True when `inner` lies strictly inside `outer`; both absolute and normalised.
bool liesInside(const QString &inner, const QString &outer) {
    if (inner.size() <= outer.size() || !inner.startsWith(outer))
        return false;
    return outer.endsWith(u'/') || inner.at(outer.size()) == u'/';
}

// Which folder a path reaches, whatever the path: the same for a folder reached through a bind mount or
// a second mount of its file system.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const Identity &, const Identity &) = default;
};

std::optional<Identity> identityOf(const QString &path) {
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return Identity{info.st_dev, info.st_ino};
}

// The folders that hold `path`, nearest first: the folder itself when it exists, then every folder above
// it up to the root.
QList<Identity> foldersAround(const QString &path) {
    QList<Identity> line;
    QString reached = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    for (;;) {
        if (const std::optional<Identity> identity = identityOf(reached))
            line.append(*identity);
        const qsizetype slash = reached.lastIndexOf(u'/');
        if (reached == QLatin1String("/") || slash < 0)
            return line;
        reached = slash == 0 ? QStringLiteral("/") : reached.left(slash);
    }
}

// True when `folder` is a folder below `root` (links not followed), looking `depth` levels down: camera
// cards keep their photos two or three levels deep.
bool holdsFolder(const QString &root, const Identity &folder, int depth) {
    if (depth == 0)
        return false;
    const QStringList names =
        QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        const QString path = root + u'/' + name;
        if (identityOf(path) == folder || holdsFolder(path, folder, depth - 1))
            return true;
    }
    return false;
}

constexpr int cardDepth = 4;

} // namespace

QString canonicalPath(const QString &path) {
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    QString reached = absolute;
    QStringList missing;
    for (;;) {
        const Presence presence = presenceOf(reached);
        if (presence == Presence::exists) {
            if (const std::optional<QString> real = realPathOf(reached))
                reached = *real;
            break;
        }
        if (presence == Presence::unknown)
            break;
        const QString parent = QDir::cleanPath(reached + QLatin1String("/.."));
        if (parent == reached)
            break;
        missing.prepend(reached.mid(reached.lastIndexOf(u'/') + 1));
        reached = parent;
    }
    if (!missing.isEmpty())
        reached += u'/' + missing.join(u'/');
    return QDir::cleanPath(reached).toLower();
}

FolderOverlap folderOverlap(const QString &source, const QString &target) {
    const QString s = canonicalPath(source);
    const QString t = canonicalPath(target);
    if (s == t)
        return FolderOverlap::same;
    if (liesInside(t, s))
        return FolderOverlap::targetInSource;
    if (liesInside(s, t))
        return FolderOverlap::sourceInTarget;
    // The same folders may be reached under other paths (a bind mount, a second mount of the card): they
    // are compared by what they are as well.
    const std::optional<Identity> sourceFolder = identityOf(source);
    const std::optional<Identity> targetFolder = identityOf(target);
    if (sourceFolder) {
        const QList<Identity> aroundTarget = foldersAround(target);
        if (targetFolder && *targetFolder == *sourceFolder)
            return FolderOverlap::same;
        if (aroundTarget.contains(*sourceFolder))
            return FolderOverlap::targetInSource;
    }
    if (targetFolder) {
        if (foldersAround(source).contains(*targetFolder))
            return FolderOverlap::sourceInTarget;
        if (sourceFolder && holdsFolder(source, *targetFolder, cardDepth))
            return FolderOverlap::targetInSource;
    }
    return FolderOverlap::none;
}
