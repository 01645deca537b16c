/*
 * Makes a second, verified copy of each kept photo and its sidecar in a backup folder, reading
 * from the destination. BackupStage::take queues a report and starts a worker job that writes both
 * files under temporary names and proves them with copyProven. BackupStage::deliver then handles
 * the queue from the front: place() gives finished copies their final names and fills in the
 * report's backup fields. Reports therefore leave in the order they were taken. The jobs get their
 * inputs by value and do not touch the stage's names, counters or reports, and a lost backup
 * folder is remembered and logged once.
 */
#include "services/copy/backup_copy.h"

#include "services/copy/content_hash.h"
#include "services/copy/disk_check.h"
#include "services/copy/importer_detail.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString detailMarker = QStringLiteral("ℹ️ ");
const QString warningMarker = QStringLiteral("⚠️ ");
const QString errorMarker = QStringLiteral("⛔️ ");

// Sidecars that this program writes carry the photo's modification time, within this many microseconds.
constexpr qint64 sidecarTimeTolerance = 2'000'000;

// Takes the error number as an argument because calls such as close() may overwrite errno before
// the message is made.
QString systemMessage(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes all of `size` bytes; the error number, or 0.
int writeAll(int out, const char *data, ssize_t size) {
    for (ssize_t done = 0; done < size;) {
        // write() may accept fewer bytes than offered, so each round continues after the bytes
        // already written.
        const ssize_t put = ::write(out, data + done, size_t(size - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return errno;
        done += put;
    }
    return 0;
}

// Copies the open file `in` from its start into the empty open file `out`; the error number, or 0.
int copyBytes(int in, int out) {
#ifdef Q_OS_LINUX
    // In the kernel, without the bytes passing through this process (and on file systems that can, as a
    // shared extent); a pair of file systems it cannot serve says so before the first byte.
    for (qint64 copied = 0;;) {
        // Null offsets make the call use and advance both files' own positions, so repeating it
        // continues where it stopped. Each call asks for at most 1 GiB (2 to the power of 30
        // bytes); larger files take several rounds.
        const ssize_t moved = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
        if (moved < 0 && errno == EINTR)
            continue;
        // Falling back is allowed only while nothing has been copied. Later, `out` already holds
        // bytes, and the loop below, which copies from the start, would add them again.
        if (moved < 0 && copied == 0 &&
            (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
            break;
        if (moved < 0)
            return errno;
        // Zero bytes moved means the end of the input.
        if (moved == 0)
            return 0;
        copied += moved;
    }
#endif
    // Elsewhere through the page-aligned read loop the copies' proof uses.
    int error = 0;
    const bool read = readWholeFile(in, [&](const char *data, qsizetype size, qint64) {
        error = writeAll(out, data, size);
        return error == 0;
    });
    // A false result has two causes: a failed write, whose number the callback left in `error`, or
    // a failed read, for which errno is taken.
    return read ? 0 : (error != 0 ? error : errno);
}

// One copy of `name` to the new file `temporaryName`; the operating system's message on failure, when
// nothing is left under the temporary name.
std::optional<QString> copyOnce(int from, const QString &name, int to, const QString &temporaryName,
                                bool withTime) {
    // Opening relative to the folder's descriptor stays with that folder even if its path comes to
    // name another one. O_NOFOLLOW refuses a symbolic link under the name.
    const int in = ::openat(from, QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0)
        return systemMessage(errno);
    struct stat source;
    if (::fstat(in, &source) != 0) {
        // Kept before close(), which may change errno.
        const int error = errno;
        ::close(in);
        return systemMessage(error);
    }
    const QByteArray target = QFile::encodeName(temporaryName);
    // O_EXCL: never write through something that appeared under the name.
    const int out = ::openat(to, target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return systemMessage(error);
    }
    int error = copyBytes(in, out);
    // The destination copy was read for this copy only: its pages belong to the next photos.
    ::posix_fadvise(in, 0, 0, POSIX_FADV_DONTNEED);
    ::close(in);
    if (error == 0 && withTime) {
        // The first element is the access time, left alone by UTIME_OMIT; the second is the
        // modification time. It is set after the last write, because writing would move it again.
        const struct timespec times[2] = {{.tv_sec = 0, .tv_nsec = UTIME_OMIT}, source.st_mtim};
        if (::futimens(out, times) != 0)
            error = errno;
    }
    // Closing can report a write error that was delayed until now. An earlier error is kept, as it
    // is the first cause.
    if (::close(out) != 0 && error == 0)
        error = errno;
    if (error == 0)
        return std::nullopt;
    ::unlinkat(to, target.constData(), 0);
    return systemMessage(error);
}

QString fileNameOf(const QString &path) {
    return QFileInfo(path).fileName();
}

} // namespace

// Copies and reads back at most twice. A failed copy or failed reading ends at once with its
// message; only a hash mismatch leads to the second attempt, and a second mismatch returns
// `differs` without a message. An empty result means success.
BackupFileCopy copyProven(int from, const QString &name, int to, const QString &temporaryName,
                          const QByteArray &hash, bool withTime) {
    for (int attempt = 1; attempt <= 2; ++attempt) {
        if (const std::optional<QString> error = copyOnce(from, name, to, temporaryName, withTime))
            return {.error = error};
        const DiskReading reading = readBackFromDisk(to, temporaryName, hash);
        if (!reading.error && reading.hash == hash)
            return {};
        // The next attempt creates the file with O_EXCL and would fail if the rejected copy still
        // held the name.
        detail::_deleteIfExists(to, temporaryName);
        if (reading.error)
            return {.error = reading.error};
    }
    return {.error = std::nullopt, .differs = true};
}

// Names are reserved in lower case, so two that differ only in case count as the same.
BackupStage::BackupStage(std::shared_ptr<const Destination> backup, const Destination &destination,
                         AppText text, QList<PlannedCopy> copies, SameShot sameShot)
    : m_backup(std::move(backup))
    , m_destination(destination)
    , m_text(std::move(text))
    , m_copies(std::move(copies))
    , m_sameShot(std::move(sameShot)) {
    // The backup's names are chosen as the destination's are, from the plan's names on.
    for (const PlannedCopy &copy : std::as_const(m_copies))
        m_reservedNames.insert(copy.targetName.toLower());
}

// Must be called once per planned copy, in the plan's order and also for photos that were not
// kept, because the report is matched to its plan entry by position alone.
void BackupStage::take(CopyReport report) {
    Pending pending{.copy = m_copies.value(m_taken++), .report = std::move(report)};
    const CopyReport &kept = pending.report;
    // When a condition fails the report is still queued, but without a job; place() reads the
    // missing job as a lost folder if the photo was kept.
    if (!kept.targetName.isEmpty() && !m_lost && m_backup->unchanged()) {
        const int from = m_destination.fd();
        const int to = m_backup->fd();
        const bool withTime = m_backup->keeps().keepsFileTimes;
        const FileSystemTraits &keeps = m_backup->keeps();
        pending.temporaryName =
            Destination::temporaryName(detail::extensionOf(keeps.permittedName(kept.targetName)));
        if (!kept.sidecarName.isEmpty())
            pending.temporarySidecar = Destination::temporaryName(QStringLiteral(".xmp"));
        // The job captures copies of the names and hashes, as `pending` is moved into the queue
        // while it may be running. The two folder descriptors are only borrowed and must stay open
        // until it ends. The report holds hashes as hex text, which is turned back into raw bytes
        // for comparison.
        pending.copying = QtConcurrent::run(
            &diskWorkers(), [from, to, withTime, name = kept.targetName, temporary = pending.temporaryName,
                             hash = QByteArray::fromHex(kept.contentHash.toLatin1()),
                             sidecar = kept.sidecarName, temporarySidecar = pending.temporarySidecar,
                             sidecarHash = QByteArray::fromHex(kept.sidecarHash.toLatin1())] {
                const BackupFileCopy photo = copyProven(from, name, to, temporary, hash, withTime);
                // Stays at its default, which counts as success, when there is no sidecar or the
                // photo has already failed.
                BackupFileCopy beside;
                if (photo.ok() && !sidecar.isEmpty())
                    beside = copyProven(from, sidecar, to, temporarySidecar, sidecarHash, withTime);
                return std::pair{photo, beside};
            });
    }
    m_pending.push_back(std::move(pending));
}

QCoro::Task<> BackupStage::deliver(bool all, LogFunction log, ReportFunction report) {
    while (!m_pending.empty()) {
        Pending &front = m_pending.front();
        // Without `all` the loop stops at the first unfinished job, even if later ones are done,
        // so no report overtakes another. An entry without a job goes straight to place().
        if (front.copying && !front.copying->isFinished()) {
            if (!all)
                break;
            co_await *front.copying;
        }
        co_await place(front, log);
        report(front.report);
        // Removed only now, because `front` refers to this element throughout place() and the
        // report call.
        m_pending.pop_front();
    }
}

// Once the loss is noticed the answer stays true and the folder is not asked again. The message is
// logged on the first call that finds the loss, so callers can ask as often as they need.
bool BackupStage::checkLost(const LogFunction &log) {
    if (!m_lost && !m_backup->unchanged())
        m_lost = true;
    if (m_lost && !m_lostLogged) {
        m_lostLogged = true;
        log(errorMarker + m_text.messages().logBackupLost(m_backup->path()));
    }
    return m_lost;
}

// The common end of failed backups: removes what still lies under the temporary names, records the
// reason in the report and counts the photo as failed.
void BackupStage::fail(Pending &pending, const QString &reason, ReasonCode code, const LogFunction &log) {
    detail::_deleteIfExists(m_backup->fd(), pending.temporaryName);
    if (!pending.temporarySidecar.isEmpty())
        detail::_deleteIfExists(m_backup->fd(), pending.temporarySidecar);
    pending.report.backupProblem = reason;
    pending.report.backupCode = code;
    ++m_failed;
    // A lost folder has been announced by checkLost(), so the photos it affects get no line of
    // their own.
    if (code != ReasonCode::backupLost)
        log(warningMarker + m_text.messages().logBackupFailed(fileNameOf(pending.report.cardPath), reason));
}

QCoro::Task<> BackupStage::place(Pending &pending, const LogFunction &log) {
    CopyReport &report = pending.report;
    // Nothing kept in the destination: nothing to copy from.
    if (report.targetName.isEmpty())
        co_return;
    const AppLocalizations &messages = m_text.messages();
    const QString lostReason = messages.logBackupLost(m_backup->path());
    // A copy not started was left out because the folder was gone already.
    if (checkLost(log) || !pending.copying) {
        // The job has to end before fail() deletes its temporary files; otherwise it could create
        // one after the deletion.
        if (pending.copying)
            co_await *pending.copying;
        fail(pending, lostReason, ReasonCode::backupLost, log);
        co_return;
    }
    // Does not block: deliver() comes here only once the job has finished.
    const auto [photo, sidecar] = pending.copying->result();
    // The photo is checked first, so its error is the one reported. A copy that merely differs
    // carries no error text and gets the read-back message instead.
    for (const BackupFileCopy &copied : {photo, sidecar}) {
        if (!copied.ok()) {
            fail(pending, copied.error.value_or(messages.copyReadBackDiffers()), ReasonCode::backupFailed,
                 log);
            co_return;
        }
    }
    const int folder = m_backup->fd();
    const QByteArray hash = QByteArray::fromHex(report.contentHash.toLatin1());
    const bool timesKept = m_backup->keeps().keepsFileTimes;
    const QString destinationName = report.targetName;
    const QString backupPath = m_backup->path();
    // The very bytes are the same photo; otherwise, where time and size match, its capture tags decide.
    const detail::SamePhoto samePhoto = [this, folder, hash, timesKept, destinationName,
                                         backupPath](QString name) -> QCoro::Task<bool> {
        if (co_await detail::_holdsBytes(folder, name, hash))
            co_return true;
        // The comparison by capture tags relies on matching file times, so on a backup that does
        // not keep them only identical bytes count as the same photo.
        if (!timesKept)
            co_return false;
        co_return co_await m_sameShot(destinationName, QDir(backupPath).filePath(name));
    };
    PlannedCopy named = pending.copy;
    // The search for a free name starts from the name the destination finally used, so both
    // folders agree unless the backup has a conflict of its own.
    named.targetName = report.targetName;
    detail::TargetChoice choice;
    try {
        choice =
            co_await detail::_placeCopy(named, *m_backup, pending.temporaryName, m_reservedNames, samePhoto);
    } catch (const detail::TargetLost &) {
        // Called for its log line; the photo fails as lost whatever it answers.
        checkLost(log);
        fail(pending, lostReason, ReasonCode::backupLost, log);
        co_return;
    } catch (const detail::FileSystemError &error) {
        // A file system error may be just a symptom of the folder having gone, so that is checked
        // before the photo alone is blamed.
        if (checkLost(log))
            fail(pending, lostReason, ReasonCode::backupLost, log);
        else
            fail(pending, error.message(), ReasonCode::backupFailed, log);
        co_return;
    }
    // The photo now has its final name. Clearing the temporary one keeps a later sidecar failure
    // from aiming its clean-up at the photo's old name.
    pending.temporaryName.clear();
    if (choice.replaces)
        log(detailMarker + messages.logBackupReplaced(choice.name));
    else if (choice.name != report.targetName)
        log(detailMarker + messages.logBackupSavedAs(report.targetName, choice.name));
    // Set before the sidecar is tried: if that fails, the photo stays in the backup and the report
    // carries both its name and the problem.
    report.backupName = choice.name;
    if (!report.sidecarName.isEmpty()) {
        if (const std::optional<QString> problem = placeSidecar(pending, choice.name)) {
            fail(pending, *problem, ReasonCode::backupFailed, log);
            co_return;
        }
        report.backupSidecarName = detail::_sidecarPath(choice.name);
    }
    // Reached only when the photo and its sidecar, if it has one, are both in place; a sidecar
    // failure counts as failed instead.
    ++m_copied;
}

// Gives the sidecar a name derived from the photo's final backup name, so the pair stays together
// when the photo was renamed. Returns nothing on success, otherwise the reason.
std::optional<QString> BackupStage::placeSidecar(const Pending &pending, const QString &placedName) const {
    const int folder = m_backup->fd();
    const QString sidecarName = detail::_sidecarPath(placedName);
    try {
        const detail::EntryStatus existing = detail::entryStatus(folder, sidecarName);
        // Only a sidecar this program wrote for the photo (it carries the photo's time) is replaced.
        const bool ours = existing.kind == detail::EntryStatus::Kind::regularFile &&
                          qAbs(existing.modifiedMicros - pending.copy.file.modified.instantMicros()) <=
                              sidecarTimeTolerance;
        // A free name is simply taken, and a sidecar judged ours is replaced; anything else stays
        // untouched and gives false. With a photo time of 10:00:00, an existing sidecar from
        // 10:00:02 is still ours, one from 10:00:03 is not. The status read above is handed on, so
        // the replacement refers to the very file that was judged.
        const bool placed =
            existing.kind == detail::EntryStatus::Kind::none
                ? detail::placeNew(folder, pending.temporarySidecar, sidecarName)
                : ours && detail::replaceJudged(folder, pending.temporarySidecar, sidecarName, existing);
        if (placed)
            return std::nullopt;
        return m_text.messages().backupSidecarTaken(sidecarName);
    } catch (const detail::FileSystemError &error) {
        return error.message();
    }
}
