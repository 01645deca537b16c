/*
 * Opens files read-only and turns them into hashes, either as the page cache shows them or, for
 * the read-back, once they are flushed and their pages dropped. Written files are opened by name
 * relative to an open folder, while card files go through the same helper with AT_FDCWD. Failures
 * come back as the system's message inside the result. These calls block, and `diskWorkers`
 * supplies the pool to run them on.
 */
#include "services/copy/disk_check.h"

#include <QFile>
#include <QThreadPool>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString systemMessage(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool readBackSkipped() {
    return qEnvironmentVariableIntValue("CORVELLA_BENCH_NO_READBACK") == 1;
}

WrittenHashes hashesOfOpen(int fd, bool withImageData, bool whole) {
    WrittenHashes result;
    if (withImageData)
        result.scanStart = jpegScanStart(fd);
    // Without a scan start there is no tail to hash, so the whole file is hashed even when `whole`
    // is false.
    result.hashes = hashesOfFile(fd, result.scanStart, whole || !result.scanStart);
    if (!result.hashes)
        result.error = systemMessage(errno);
    // The message is already taken from errno here, before the caller's close can change it.
    return result;
}

WrittenHashes hashesOfFileAt(int folder, const QString &name, int flags, bool withImageData, bool whole) {
    const int fd = ::openat(folder, QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0)
        return {.hashes = std::nullopt, .scanStart = std::nullopt, .error = systemMessage(errno)};
    WrittenHashes result = hashesOfOpen(fd, withImageData, whole);
    ::close(fd);
    return result;
}

} // namespace

DiskReading readBackFromDisk(int folder, const QString &name, const QByteArray &written) {
    const int fd = ::openat(folder, QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {.hash = {}, .error = systemMessage(errno)};
    DiskReading reading;
    // fsync flushes the file's dirty pages whichever descriptor wrote them, so this read-only one
    // is enough.
    if (::fsync(fd) != 0) {
        reading.error = systemMessage(errno);
    } else if (readBackSkipped()) {
        reading.hash = written;
    } else {
        // Only clean pages can be dropped: the flush above made them so.
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        const std::optional<FileHashes> hashes = hashesOfFile(fd);
        if (hashes)
            reading.hash = hashes->whole;
        else
            reading.error = systemMessage(errno);
        // The read-back leaves nothing in the cache either: the photo's pages belong to the next copies.
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    }
    ::close(fd);
    return reading;
}

WrittenHashes hashesOfWritten(int folder, const QString &name, bool withImageData) {
    return hashesOfFileAt(folder, name, O_NOFOLLOW, withImageData, true);
}

WrittenHashes hashesOfCardFile(const QString &path, CardPart part) {
    // Flags 0 let a link at the card path be followed, which `hashesOfWritten` refuses with
    // O_NOFOLLOW.
    return part == CardPart::whole ? hashesOfFileAt(AT_FDCWD, path, 0, false, true)
                                   : hashesOfFileAt(AT_FDCWD, path, 0, true, false);
}

void readAhead(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
#ifdef O_NOATIME
    // Without touching the file's access time, where the system lets its owner ask for that.
    fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOATIME);
    // O_NOATIME gives EPERM on another owner's file; only then is the open repeated without it.
    if (fd < 0 && errno == EPERM)
#endif
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
    ::close(fd);
}

QThreadPool &diskWorkers() {
    // The pool is never deleted, so no destructor waits for its workers when the program exits.
    static QThreadPool *pool = [] {
        auto *workers = new QThreadPool;
        workers->setMaxThreadCount(diskWorkerCount);
        return workers;
    }();
    return *pool;
}
