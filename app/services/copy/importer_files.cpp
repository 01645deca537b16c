/*
 * Writes card files into an open target folder, hashes what was written and gives finished files
 * their final names. `_plainCopy` runs `copyFileBytes` on a disk worker, then has the card file
 * read a second time and compares the two hashes. The hash it returns is the kind of value
 * `_provenOnDisk` expects for its comparison with the bytes on the device. `placeNew` and
 * `replaceJudged` then rename within the folder, both relying on `entryStatus` to see what lies at
 * a name. Failures of system calls become FileSystemError, except in the worker, which hands back
 * text.
 */
#include "services/copy/importer_detail.h"

#include "model/text_conventions.h"
#include "services/copy/content_hash.h"
#include "services/copy/disk_check.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemMessage(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The pointer from `constData()` is valid only while this array lives: within one call expression,
// or as long as a named variable holds it.
QByteArray encoded(const QString &path) {
    return QFile::encodeName(path);
}

qint64 modifiedMicrosOf(const struct stat &info) {
#ifdef Q_OS_MACOS
    const struct timespec &time = info.st_mtimespec;
#else
    const struct timespec &time = info.st_mtim;
#endif
    // Anything below a microsecond is cut off: 1,999 ns counts as 1 microsecond. Times compared
    // with this value must have the same precision.
    return qint64(time.tv_sec) * 1'000'000 + time.tv_nsec / 1000;
}

// The times for utimensat and futimens: the access time left as it is, the modification time set.
std::array<struct timespec, 2> modificationTimes(qint64 micros) {
    std::array<struct timespec, 2> times{};
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    qint64 seconds = micros / 1'000'000;
    qint64 fraction = micros % 1'000'000;
    // The nanosecond field must not be negative, but division rounds toward zero for times before
    // 1970. For -1 microsecond it gives 0 seconds and -1; borrowing a second makes that -1 second
    // and 999,999 microseconds.
    if (fraction < 0) {
        fraction += 1'000'000;
        seconds -= 1;
    }
    times[1].tv_sec = time_t(seconds);
    times[1].tv_nsec = long(fraction * 1000);
    return times;
}

// Splits a file name into the part before its extension and the extension with its dot.
std::pair<QString, QString> splitName(const QString &fileName) {
    // Relies on `baseNameOf` returning a leading part of the name, so that both parts joined give
    // the whole name again.
    const QString stem = baseNameOf(fileName);
    return {stem, fileName.mid(stem.size())};
}

} // namespace

namespace detail {

FileSystemError::FileSystemError(const QString &message, const QString &path, ReasonCode code)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_path(path)
    , m_code(code) {}

// Message, path and reason code are taken over from `error`. As this is also a FileSystemError, a
// handler for the mismatch must stand before one for the base class.
CardMismatch::CardMismatch(const FileSystemError &error, QByteArray copyRead, QByteArray cardRead)
    : FileSystemError(error)
    , m_copyRead(std::move(copyRead))
    , m_cardRead(std::move(cardRead)) {}

bool _cardFileUnchanged(const CardFile &file) {
    // A card file that is gone gives false here rather than an exception, because `entryStatus`
    // reports a missing entry as `none`.
    const EntryStatus now = entryStatus(AT_FDCWD, file.path);
    return now.kind == EntryStatus::Kind::regularFile && now.size == file.size &&
           now.modifiedMicros == file.modified.instantMicros();
}

EntryStatus entryStatus(int folder, const QString &name) {
    const QByteArray encodedName = encoded(name);
    struct stat info;
    // Flag 0 follows links, so size, time and inode are those of the file a link leads to.
    if (::fstatat(folder, encodedName.constData(), &info, 0) != 0) {
        const int error = errno;
        if (error != ENOENT)
            throw FileSystemError(systemMessage(error), name);
        // A link that leads nowhere is still an entry of its own: never taken for a free name.
        struct stat link;
        if (::fstatat(folder, encodedName.constData(), &link, AT_SYMLINK_NOFOLLOW) == 0)
            return {.kind = EntryStatus::Kind::other};
        return {};
    }
    if (!S_ISREG(info.st_mode))
        return {.kind = EntryStatus::Kind::other};
    return {.kind = EntryStatus::Kind::regularFile,
            .modifiedMicros = modifiedMicrosOf(info),
            .size = info.st_size,
            .device = info.st_dev,
            .inode = info.st_ino};
}

// Tries three ways in turn: an exclusive rename, a hard link, and a look followed by a plain
// rename. Only an error that says the file system lacks the operation leads on to the next way; a
// taken name returns false at once, and any other error throws.
bool placeNew(int folder, const QString &from, const QString &to) {
    const QByteArray source = encoded(from);
    const QByteArray target = encoded(to);
#if defined(Q_OS_MACOS)
    if (::renameatx_np(folder, source.constData(), folder, target.constData(), RENAME_EXCL) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != ENOTSUP && errno != EINVAL)
        throw FileSystemError(systemMessage(errno), to);
#else
    if (::renameat2(folder, source.constData(), folder, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        throw FileSystemError(systemMessage(errno), to);
#endif
    // The file system cannot rename without replacing: a second link fails just the same when the name
    // is taken.
    if (::linkat(folder, source.constData(), folder, target.constData(), 0) == 0) {
        ::unlinkat(folder, source.constData(), 0);
        return true;
    }
    if (errno == EEXIST)
        return false;
    // EPERM is among these because link calls report it on file systems without hard links.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOTSUP)
        throw FileSystemError(systemMessage(errno), to);
    // No links either (FAT drives on some systems): look, then rename. Only a writer that ignores the
    // destination's lock can come in between.
    if (entryStatus(folder, to).kind != EntryStatus::Kind::none)
        return false;
    if (::renameat(folder, source.constData(), folder, target.constData()) != 0)
        throw FileSystemError(systemMessage(errno), to);
    return true;
}

bool replaceJudged(int folder, const QString &from, const QString &to, const EntryStatus &judged) {
    // False too when the entry has vanished or is no regular file, since `sameFileAs` requires a
    // regular file on both sides.
    if (!entryStatus(folder, to).sameFileAs(judged))
        return false;
    if (::renameat(folder, encoded(from).constData(), folder, encoded(to).constData()) != 0)
        throw FileSystemError(systemMessage(errno), to);
    return true;
}

QString extensionOf(const QString &fileName) {
    return splitName(fileName).second;
}

// The comparison is exact, so a result of `extensionOf` needs its dot removed and its letters
// lowered first.
bool isJpegExtension(const QString &extension) {
    return extension == u"jpg" || extension == u"jpeg" || extension == u"jpe";
}

QString _sidecarPath(const QString &path) {
    const QFileInfo info(path);
    // Only the last path component is split, so a dot in a folder name is never taken for the
    // start of an extension. The folder part keeps its closing slash.
    const QString folder = path.left(path.size() - info.fileName().size());
    return folder + splitName(info.fileName()).first + QStringLiteral(".xmp");
}

void _deleteIfExists(int folder, const QString &name) {
    ::unlinkat(folder, encoded(name).constData(), 0);
}

void setModifiedMicros(int folder, const QString &name, qint64 micros) {
    const std::array<struct timespec, 2> times = modificationTimes(micros);
    if (::utimensat(folder, encoded(name).constData(), times.data(), 0) != 0)
        throw FileSystemError(systemMessage(errno), name);
}

// Runs on a worker and reports failure in the result instead of throwing. After a failure past the
// opening of the target, a partly written file can remain under that name; nothing here deletes
// it.
PlainCopy copyFileBytes(const QString &source, int folder, const QString &target,
                        std::optional<qint64> modifiedMicros) {
    const int in = ::open(encoded(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return {.error = systemMessage(errno)};
    // O_EXCL: never write through something that appeared under the name.
    const int out =
        ::openat(folder, encoded(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        // Saved first, because `close` may overwrite errno.
        const int error = errno;
        ::close(in);
        return {.error = systemMessage(error)};
    }
    ContentHash hash;
    qint64 copied = 0;
    int error = 0;
    const bool read = readWholeFile(in, [&](const char *data, qsizetype size, qint64) {
        hash.add(data, size);
        copied += size;
        // One write may accept fewer bytes than offered: of 100 bytes it may take 60, and the next
        // round offers the other 40. An interrupted call is repeated from the same place.
        for (qsizetype done = 0; done < size;) {
            const ssize_t put = ::write(out, data + done, size_t(size - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0) {
                error = errno;
                return false;
            }
            done += put;
        }
        return true;
    });
    // A failed write has already set `error`; if it is still 0, the reading failed and errno tells
    // why. This must come before the source is closed.
    if (!read && error == 0)
        error = errno;
    ::close(in);
    // Set after the last write, since writing would move the modification time again.
    if (error == 0 && modifiedMicros && ::futimens(out, modificationTimes(*modifiedMicros).data()) != 0)
        error = errno;
    // Closing can report a write error that surfaced late, so it counts as a failure, but an
    // earlier error keeps precedence.
    if (::close(out) != 0 && error == 0)
        error = errno;
    if (error != 0)
        return {.error = systemMessage(error)};
    return {.error = std::nullopt, .hash = hash.digest(), .size = copied};
}

// `copy` and `name` are taken by value so that they live across the suspensions. `messages` is
// only a pointer and must outlive the task.
QCoro::Task<QByteArray> _plainCopy(PlannedCopy copy, int folder, QString name,
                                   const AppLocalizations *messages, bool withTime) {
    const std::optional<qint64> time =
        withTime ? std::optional<qint64>(copy.file.modified.instantMicros()) : std::nullopt;
    const PlainCopy copied =
        co_await QtConcurrent::run(&diskWorkers(), copyFileBytes, copy.file.path, folder, name, time);
    if (copied.error)
        throw FileSystemError(*copied.error, name);
    // A read of the card that ended early.
    if (copied.size != copy.file.size)
        throw CardMismatch(FileSystemError(messages->checkIncomplete(), name));
    const WrittenHashes card =
        co_await QtConcurrent::run(&diskWorkers(), hashesOfCardFile, copy.file.path, CardPart::whole);
    if (card.error)
        throw FileSystemError(*card.error, copy.file.path);
    // `copied.hash` covers the bytes as they came from the card, not the copy read back. A
    // difference therefore means that two reads of the card disagree, and both hashes go along for
    // the next attempt to compare.
    if (card.hashes->whole != copied.hash)
        throw CardMismatch(
            FileSystemError(messages->cardReadsDiffer(), copy.file.path, ReasonCode::cardReadsDiffer),
            copied.hash, card.hashes->whole);
    co_return copied.hash;
}

QCoro::Task<bool> _provenOnDisk(int folder, QString name, QByteArray written) {
    const DiskReading reading =
        co_await QtConcurrent::run(&diskWorkers(), readBackFromDisk, folder, name, written);
    if (reading.error)
        throw FileSystemError(*reading.error, name);
    // Different bytes give false; only a failed flush or read throws, so callers have two outcomes
    // to handle.
    co_return reading.hash == written;
}

} // namespace detail
