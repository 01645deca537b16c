/*
 * Opens a file relative to a folder descriptor, feeds its blocks to a hasher and returns either
 * the hash or the system's error text.
 */
#include "services/receipt/file_hash.h"

#include "services/copy/content_hash.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileHashResult hashFileFromDevice(int folder, const QString &path, HashFormat format) {
    FileHashResult result;
    const int fd = ::openat(folder, QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.error = QString::fromLocal8Bit(std::strerror(errno));
        return result;
    }
#ifdef POSIX_FADV_DONTNEED
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
    ContentHasher hasher(format);
    const bool read = readWholeFile(fd, [&](const char *data, qsizetype size, qint64) {
        hasher.add(data, size);
        // Counted per block, so after a failed read size still tells how many bytes arrived.
        result.size += size;
        return true;
    });
    // A partial hash is never returned. errno is turned into text before close() can overwrite it.
    if (read)
        result.hash = hasher.result();
    else
        result.error = QString::fromLocal8Bit(std::strerror(errno));
#ifdef POSIX_FADV_DONTNEED
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
#endif
    ::close(fd);
    return result;
}
