/*
 * Wraps the system calls that examine, name, delete, rename, date and copy files. Paths come in as
 * QString and are encoded just before a call. A failure becomes a FileSystemError with the
 * system's text, except that _deleteIfExists ignores it and copyFileBytes returns the text. That
 * lets copyFileBytes run on a worker thread, while _plainCopy awaits it and throws in the calling
 * coroutine.
 */
#include "services/importer_detail.h"

#include "model/text_conventions.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

QString systemMessage(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray encoded(const QString &path) {
    return QFile::encodeName(path);
}

qint64 modifiedMicrosOf(const struct stat &info) {
#ifdef Q_OS_MACOS
    const struct timespec &time = info.st_mtimespec;
#else
    const struct timespec &time = info.st_mtim;
#endif
    // Nanoseconds are cut to whole microseconds: 5 s and 1,234,567 ns give 5,001,234.
    return qint64(time.tv_sec) * 1'000'000 + time.tv_nsec / 1000;
}

int setModified(const char *path, qint64 micros) {
    struct timespec times[2];
    times[0].tv_sec = 0;
    // UTIME_OMIT leaves the access time as it is; only the modification time is set.
    times[0].tv_nsec = UTIME_OMIT;
    qint64 seconds = micros / 1'000'000;
    qint64 fraction = micros % 1'000'000;
    // For times before 1970 the remainder is negative, but tv_nsec must not be. -1,500,000 µs
    // first gives -1 s and -500,000 µs, then -2 s and +500,000 µs, which is the same moment.
    if (fraction < 0) {
        fraction += 1'000'000;
        seconds -= 1;
    }
    times[1].tv_sec = time_t(seconds);
    times[1].tv_nsec = long(fraction * 1000);
    return ::utimensat(AT_FDCWD, path, times, 0) == 0 ? 0 : errno;
}

// Splits a file name into the part before its extension and the extension with its dot.
std::pair<QString, QString> splitName(const QString &fileName) {
    // Relies on the stem being the beginning of the name: with the stem IMG_0001, the rest of
    // IMG_0001.CR3 is ".CR3".
    const QString stem = baseNameOf(fileName);
    return {stem, fileName.mid(stem.size())};
}

} // namespace

namespace detail {

FileSystemError::FileSystemError(const QString &message, const QString &path)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_path(path) {}

EntryStatus entryStatus(const QString &path) {
    struct stat info;
    if (::stat(encoded(path).constData(), &info) != 0) {
        const int error = errno;
        // Only ENOENT can mean a free name. Other errors, such as a folder that may not be
        // searched, say nothing about the entry and are thrown.
        if (error != ENOENT)
            throw FileSystemError(systemMessage(error), path);
        // A link that leads nowhere is still an entry of its own: never taken for a free name.
        struct stat link;
        if (::lstat(encoded(path).constData(), &link) == 0)
            return {.kind = EntryStatus::Kind::other, .modifiedMicros = 0, .size = 0};
        return {};
    }
    if (!S_ISREG(info.st_mode))
        return {.kind = EntryStatus::Kind::other, .modifiedMicros = 0, .size = 0};
    return {.kind = EntryStatus::Kind::regularFile,
            .modifiedMicros = modifiedMicrosOf(info),
            .size = info.st_size};
}

QString joinedPath(const QString &folder, const QString &name) {
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

QString _tempPath(const QString &path) {
    const QFileInfo info(path);
    const auto [stem, extension] = splitName(info.fileName());
    // Cutting the name off the end keeps the folder's closing slash, and leaves nothing for a bare
    // name. /a/IMG_1.CR3 becomes /a/.IMG_1.cvl-tmp.CR3, with the extension still last.
    const QString folder = path.left(path.size() - info.fileName().size());
    return folder + u'.' + stem + QStringLiteral(".cvl-tmp") + extension;
}

QString _sidecarPath(const QString &path) {
    const QFileInfo info(path);
    const QString folder = path.left(path.size() - info.fileName().size());
    return folder + splitName(info.fileName()).first + QStringLiteral(".xmp");
}

void _deleteIfExists(const QString &path) {
    ::unlink(encoded(path).constData());
}

// Both paths must lie on the same file system; rename does not move data between two of them and
// fails instead.
void renameOver(const QString &from, const QString &to) {
    if (::rename(encoded(from).constData(), encoded(to).constData()) != 0)
        throw FileSystemError(systemMessage(errno), to);
}

void setModifiedMicros(const QString &path, qint64 micros) {
    if (const int error = setModified(encoded(path).constData(), micros))
        throw FileSystemError(systemMessage(error), path);
}

// A copy that fails midway stays at `target`, incomplete; removing it is left to the caller.
std::optional<QString> copyFileBytes(const QString &source, const QString &target, qint64 modifiedMicros) {
    const int in = ::open(encoded(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return systemMessage(errno);
    // O_EXCL: never write through something that appeared at the temporary name.
    const int out = ::open(encoded(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        // Saved before close, which may overwrite errno.
        const int error = errno;
        ::close(in);
        return systemMessage(error);
    }
    std::vector<char> buffer(1 << 20);
    int error = 0;
    while (error == 0) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = errno;
            break;
        }
        if (got == 0)
            break;
        // A write may take fewer bytes than asked: if 400,000 of 1,048,576 go out, the next round
        // writes the other 648,576 from there.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer.data() + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0) {
                // The break leaves only the inner loop; the outer one ends because error is now
                // set.
                error = errno;
                break;
            }
            done += put;
        }
    }
    ::close(in);
    // Closing can bring up a write error that was held back until now. An earlier error is kept,
    // as it is the first cause.
    if (::close(out) != 0 && error == 0)
        error = errno;
    // Set after the last write, since writing would change the time again.
    if (error == 0)
        error = setModified(encoded(target).constData(), modifiedMicros);
    if (error != 0)
        return systemMessage(error);
    return std::nullopt;
}

QCoro::Task<void> _plainCopy(PlannedCopy copy, QString target) {
    const std::optional<QString> error =
        co_await QtConcurrent::run(copyFileBytes, copy.file.path, target, copy.file.modified.instantMicros());
    if (error)
        throw FileSystemError(*error, target);
}

} // namespace detail
