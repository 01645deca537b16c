#pragma once

#include "l10n/localization.h"
#include "services/copy/copy_report.h"
#include "services/copy/destination.h"
#include "services/exiftool/exiftool.h"
#include "services/exiftool/exiftool_session.h"
#include "services/exiftool/exiftool_sessions.h"
#include "services/plan/import_plan.h"

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class BackupStage;

namespace detail {
struct WrittenCopy;
struct PreparedCopy;
struct StartedCopy;
} // namespace detail

// The counts of one import run.
struct ImportResult {
    // Planned copies that now exist in the target folder under their final name.
    qint64 copied = 0;
    // Planned copies that failed: a file-system error, or the card file already lies in the target.
    qint64 failed = 0;
    // The run stopped early because `Importer::cancel` was called.
    bool cancelled = false;
    // Planned copies not started because of the stop.
    qint64 notCopied = 0;
    // XMP sidecar files written or replaced.
    qint64 sidecars = 0;
    // The destination folder went away or was replaced during the run, or its entries could not be
    // flushed to disk: the copies may not be where the run put them. The run stopped there.
    bool targetLost = false;
    // Copies (counted in `copied`) whose rating and note reached neither the copy nor a sidecar beside
    // it: ExifTool failed, refused the name or is not there.
    qint64 withoutMetadata = 0;
    // With a backup folder: copies (counted in `copied`) kept there too, proven on its disk, and copies
    // kept in the destination only; whether the backup folder went away or was replaced during the run.
    qint64 backupCopied = 0;
    qint64 backupFailed = 0;
    bool backupLost = false;

    friend bool operator==(const ImportResult &, const ImportResult &) = default;
};

// Carries out one import plan: every copy is written under a short hidden temporary name (through
// ExifTool with rating and comment, or as a plain copy), flushed to disk and then renamed into place in
// one step that never overwrites a file another writer put there. Nothing on the card is changed, and a
// file in the target is replaced only when it is an earlier copy of the same photo. One per run.
class Importer {
public:
    using LogFunction = std::function<void(const QString &line)>;
    using ProgressFunction = std::function<void(qint64 done, qint64 total)>;
    using ReportFunction = std::function<void(const CopyReport &report)>;

    // The time ExifTool has for writing the copy of a card file of `bytes` bytes.
    using TimeLimit = std::function<std::chrono::milliseconds(qint64 bytes)>;

    // Without ExifTool the copies are plain; sidecars need ExifTool as well as `writeSidecars`.
    Importer(std::optional<ExifTool> exifTool, AppText text, bool writeSidecars,
             TimeLimit copyTimeLimit = ExifTool::timeoutFor);
    ~Importer();

    // Copies the plan into the claimed destination, logging each step, reporting what became of each planned
    // copy (`report`, when set; also for the copies a stop or a lost destination leaves out) and then the
    // progress after each planned copy. With ExifTool, several copies are written at once, each through an
    // ExifTool session of its own (see `setSessionCount`), while names are still chosen and claimed, and
    // lines, reports and progress still given, one planned copy after another in plan order. Before each
    // copy, before each rename and at the end the destination must still be the folder that was claimed; if
    // it is not, the run stops with a line that says so. At the end the folder's entries are flushed to disk.
    // The ExifTool processes work in the destination; they are stopped when the run ends, however it ends.
    // Called once.
    QCoro::Task<ImportResult> run(ImportPlan plan, std::shared_ptr<const Destination> destination,
                                  LogFunction log, ProgressFunction progress, ReportFunction report = {});
    // The same into `targetFolder`, which is created when missing, claimed and probed first. A folder that
    // cannot be created, takes no new file or is held by another import fails every planned copy with one
    // line.
    QCoro::Task<ImportResult> run(ImportPlan plan, QString targetFolder, LogFunction log,
                                  ProgressFunction progress, ReportFunction report = {});

    // Stops the run before its next planned copy; the copies in progress finish. Safe at any time.
    void cancel() { m_cancelled = true; }

    // How many copies ExifTool writes at once, each through a session of its own: by default one per core
    // (`ExifToolSessions::countFor`), and never more than there are copies.
    void setSessionCount(int count) { m_sessionCount = count; }
    // Sessions started ahead of the run (`ExifToolSessions::warmUp`) that work in the destination the run
    // gets: the run writes through them instead of starting its own, and closes them at its end.
    void useSessions(std::shared_ptr<ExifToolSessions> sessions) { m_sessions = std::move(sessions); }
    bool cancelled() const { return m_cancelled; }
    // A second copy of every kept copy goes into this claimed and probed folder (see `BackupStage`); the
    // reports then say where, and come once both copies are settled.
    void useBackup(std::shared_ptr<const Destination> backup) { m_backup = std::move(backup); }

    const std::optional<ExifTool> &exifTool() const { return m_exifTool; }
    bool writeSidecars() const { return m_writeSidecars; }

    // True when the file at `path` (links followed) is a regular file whose modification time lies
    // within 2 s and whose size lies within 256 KiB of the card file's. With ExifTool, such a file is
    // an earlier copy only when it also shows the same photo (see `detail::_sameShot`).
    static bool isEarlierCopy(const QString &path, const CardFile &file);

private:
    QCoro::Task<ImportResult> copyAll(ImportPlan plan, LogFunction log, ProgressFunction progress,
                                      ReportFunction report);
    // Writes the copy under `temporaryName` through a session of `m_sessions` that it borrows for the
    // writing only, then proves it on the disk (written once more when the disk gives back other bytes);
    // never throws: what went wrong is in the result, and its lines wait there to be logged in plan order.
    QCoro::Task<detail::PreparedCopy> prepareCopy(PlannedCopy copy, QString temporaryName) const;
    // `writeCopy` through a borrowed session, given back as soon as ExifTool has written and read back.
    QCoro::Task<detail::WrittenCopy> writeThroughSession(PlannedCopy copy, QString temporaryName,
                                                         LogFunction log) const;
    // Finishes the started copy `current` of `copy` in plan order: logs its lines, puts it in place, writes
    // its sidecar and reports it. False when the destination was lost; other errors are thrown.
    QCoro::Task<bool> finishCopy(const PlannedCopy &copy, detail::StartedCopy &current,
                                 QSet<QString> &reservedNames, ImportResult &result, const LogFunction &log,
                                 const ReportFunction &report) const;
    // Writes the copy under the new name `temporaryName` in the destination and hashes it as written. A
    // copy written by ExifTool (through `session`; none without ExifTool) counts only once it is whole,
    // carries the rating and note as written and, for a JPEG, the card file's image data; otherwise it
    // fails (FileSystemError). A file ExifTool leaves unchanged because it cannot write its format is kept
    // without the rating and note.
    QCoro::Task<detail::WrittenCopy> writeCopy(PlannedCopy copy, QString temporaryName,
                                               ExifTool::Session *session, LogFunction log) const;
    QCoro::Task<detail::WrittenCopy> checkedCopy(PlannedCopy copy, QString temporaryName,
                                                 ExifTool::Session *session) const;
    // True when the file `existingName` in the destination shows the same photo as the copy
    // `temporaryName` (see `detail::_sameShot`); without ExifTool, always. Where the destination keeps
    // no file times, a photo without a capture instant, or any photo without ExifTool, is the same only
    // when the file holds the very bytes of the copy.
    QCoro::Task<bool> isSamePhoto(QString existingName, QString temporaryName, detail::WrittenCopy written,
                                  ExifTool::Session *session) const;
    // Writes, proves on the disk and places the sidecar of the copy `finalName`: its hash when it is in
    // place, nothing (and a line) when not.
    QCoro::Task<std::optional<QByteArray>> writeSidecar(PlannedCopy copy, QString finalName,
                                                        ExifTool::Session *session, LogFunction log) const;
    // Puts the backup copies that are ready in place and hands their reports on (with `all`, waits for
    // every one); nothing without a backup folder.
    QCoro::Task<> deliverBackups(bool all, const LogFunction &log);
    // Whether the file `otherPath` shows the same photo as the copy `destinationName` in the destination,
    // by the capture tags ExifTool reads; without ExifTool, never (the backup then replaces only a file of
    // the very bytes of the copy).
    QCoro::Task<bool> isSameShot(QString destinationName, QString otherPath) const;
    // Logs that the destination is lost and marks the result so; `notCopied` copies were not started.
    void stopForLostTarget(ImportResult &result, qint64 notCopied, const LogFunction &log) const;

    std::optional<ExifTool> m_exifTool;
    // Set while `run` runs.
    std::shared_ptr<const Destination> m_destination;
    // Open while `run` runs, when there is an ExifTool.
    std::shared_ptr<ExifToolSessions> m_sessions;
    std::shared_ptr<const Destination> m_backup;
    // Set while `run` runs, with a backup folder; it takes the reports, and hands them on to `m_handOn`.
    std::unique_ptr<BackupStage> m_backupStage;
    ReportFunction m_handOn;
    int m_sessionCount = 0;
    AppText m_text;
    bool m_writeSidecars;
    TimeLimit m_copyTimeLimit;
    bool m_cancelled = false;
};
