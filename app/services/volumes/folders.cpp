#include "services/volumes/folders.h"

#include <QDir>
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
    return FolderOverlap::none;
}
