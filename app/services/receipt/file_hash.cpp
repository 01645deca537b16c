#include "services/receipt/file_hash.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            result.error = QString::fromLocal8Bit(std::strerror(errno));
            break;
        }
        if (count == 0) {
            result.hash = hasher.result();
            break;
        }
        hasher.add(buffer.data(), count);
        result.size += count;
    }
#ifdef POSIX_FADV_DONTNEED
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
#endif
    ::close(fd);
    return result;
}
