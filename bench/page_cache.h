#pragma once

// Files as a device holds them: flushed and dropped from the page cache, so that the next read comes
// from the disk, as it does for a memory card or an archive drive that was just plugged in.

#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

namespace bench {

inline void evict(const QStringList &files) {
    for (const QString &file : files) {
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
        if (fd < 0)
            continue;
        ::fsync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

} // namespace bench
