/*
 * Judges how a file system treats names and adapts names to it. `mountTypeOf` finds the type
 * behind an open folder, from fstatfs on macOS and from the mount table elsewhere, and
 * `caseBlindType` classifies that string. An unknown type is empty and counts as not case-blind.
 */
#include "services/copy/file_system_traits.h"

#include <QFile>
#include <QStringList>
#include <sys/stat.h>
#if defined(Q_OS_MACOS)
#include <sys/mount.h>
#include <sys/param.h>
#else
#include <sys/sysmacros.h>
#endif

QString FileSystemTraits::probedCharacters() {
    return QStringLiteral(":?\"*<>|\\");
}

QString FileSystemTraits::permittedName(const QString &name) const {
    QString permitted = name;
    // With ":?" refused, "a:b?.jpg" becomes "a_b_.jpg". Different names can end up equal: "a:b"
    // and "a?b" both give "a_b".
    for (const QChar character : refusedCharacters)
        permitted.replace(character, u'_');
    return permitted;
}

bool caseBlindType(const QString &mountType) {
    static const QStringList kernelTypes{QStringLiteral("vfat"),  QStringLiteral("msdos"),
                                         QStringLiteral("exfat"), QStringLiteral("ntfs"),
                                         QStringLiteral("ntfs3"), QStringLiteral("fuseblk")};
    const QString type = mountType.toLower();
    if (kernelTypes.contains(type))
        return true;
    // FUSE drivers that name themselves ("fuse.ntfs-3g", "fuse.exfat").
    static const QStringList fuseDrivers{QStringLiteral("fuse.ntfs"), QStringLiteral("fuse.lowntfs"),
                                         QStringLiteral("fuse.exfat"), QStringLiteral("fuse.fat"),
                                         QStringLiteral("fuse.vfat")};
    // Matching by prefix covers variants: "fuse.ntfs-3g" starts with "fuse.ntfs", while
    // "fuse.sshfs" matches nothing.
    for (const QString &driver : fuseDrivers)
        if (type.startsWith(driver))
            return true;
    return false;
}

QString mountTypeOf(int folder) {
#if defined(Q_OS_MACOS)
    struct statfs info;
    if (::fstatfs(folder, &info) != 0)
        return {};
    return QString::fromLocal8Bit(info.f_fstypename);
#else
    struct stat info;
    if (::fstat(folder, &info) != 0)
        return {};
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return {};
    // "36 35 98:0 /root /mnt rw,noatime master:1 - ext3 /dev/root rw": the device is the third field, the
    // type follows the lone "-".
    const QByteArray device =
        QByteArray::number(major(info.st_dev)) + ':' + QByteArray::number(minor(info.st_dev));
    // Read whole: the file shows no size, so it never seems to have more to read line by line.
    for (const QByteArray &line : mounts.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The size check also skips the empty piece after the last newline.
        if (fields.size() < 3 || fields.at(2) != device)
            continue;
        // The number of optional fields before the "-" varies, so it is searched for. In the
        // example above it is at index 7 and the type "ext3" at 8. Spaces inside paths are escaped
        // in this file, so they don't shift the fields.
        const qsizetype separator = fields.indexOf("-");
        if (separator >= 0 && separator + 1 < fields.size())
            return QString::fromLocal8Bit(fields.at(separator + 1));
    }
    return {};
#endif
}
