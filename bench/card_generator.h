#pragma once

// Writes a synthetic memory card for the benchmarks: DCIM/<n>CANON folders, each with RAW + JPEG pairs
// named as a camera does (IMG_0001 ... IMG_9999, then the counter wraps, so names repeat across
// folders). Files are empty: the card index reads names, sizes and times, never contents. Every shot
// is 7 seconds after the previous one; the JPEG is written one second after its RAW.

#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {

struct CardShape {
    int folders = 500;
    int shotsPerFolder = 50;                 // two files each
    qint64 firstShotSeconds = 1'714'550'400; // 2024-05-01 08:00:00 UTC
    int secondsBetweenShots = 7;
};

// The camera's name of the shot with this running number (0-based): IMG_0001 ... IMG_9999, IMG_0001...
inline QString shotName(qint64 shot) {
    return QStringLiteral("IMG_%1").arg(shot % 9999 + 1, 4, 10, QChar(u'0'));
}

inline qint64 shotSeconds(const CardShape &shape, qint64 shot) {
    return shape.firstShotSeconds + shot * shape.secondsBetweenShots;
}

inline bool touchAt(const QString &path, qint64 seconds) {
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    struct timespec times[2];
    times[0].tv_sec = seconds;
    times[0].tv_nsec = 0;
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, encoded.constData(), times, 0) == 0;
}

// Creates the card under `root` (which should not exist yet). Returns false on the first failure.
inline bool generateCard(const QString &root, const CardShape &shape = {}) {
    qint64 shot = 0;
    for (int folder = 0; folder < shape.folders; ++folder) {
        const QString path = root + QStringLiteral("/DCIM/%1CANON").arg(100 + folder);
        if (!QDir().mkpath(path))
            return false;
        for (int i = 0; i < shape.shotsPerFolder; ++i, ++shot) {
            const QString name = path + u'/' + shotName(shot);
            const qint64 seconds = shotSeconds(shape, shot);
            if (!touchAt(name + QStringLiteral(".CR3"), seconds) ||
                !touchAt(name + QStringLiteral(".JPG"), seconds + 1))
                return false;
        }
    }
    return true;
}

} // namespace bench
