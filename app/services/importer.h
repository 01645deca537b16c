#pragma once

#include "localization.h"
#include "services/copy_report.h"
#include "services/destination.h"
#include "services/exiftool.h"
#include "services/exiftool_session.h"
#include "services/import_plan.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace detail {
struct WrittenCopy;
}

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

    // Copies the plan into the claimed destination one file after another, logging each step, reporting
    // what became of each planned copy (`report`, when set; also for the copies a stop or a lost
    // destination leaves out) and then the progress after each planned copy. Before each copy, before each
    // rename and at the end the destination must still be the folder that was claimed; if it is not, the run
    // stops with a line that says so. At the end the folder's entries are flushed to disk. All ExifTool
    // commands of the run go through one ExifTool process that works in the destination; it is stopped when
    // the run ends, however it ends. Called once.
    QCoro::Task<ImportResult> run(ImportPlan plan, std::shared_ptr<const Destination> destination,
                                  LogFunction log, ProgressFunction progress, ReportFunction report = {});
    // The same into `targetFolder`, which is created when missing and claimed first. A folder that
    // cannot be created or is held by another import fails every planned copy with one line.
    QCoro::Task<ImportResult> run(ImportPlan plan, QString targetFolder, LogFunction log,
                                  ProgressFunction progress, ReportFunction report = {});

    // Stops the run before its next planned copy; the copy in progress finishes. Safe at any time.
    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }

    const std::optional<ExifTool> &exifTool() const { return m_exifTool; }
    bool writeSidecars() const { return m_writeSidecars; }

    // True when the file at `path` (links followed) is a regular file whose modification time lies
    // within 2 s and whose size lies within 256 KiB of the card file's. With ExifTool, such a file is
    // an earlier copy only when it also shows the same photo (see `detail::_sameShot`).
    static bool isEarlierCopy(const QString &path, const CardFile &file);

private:
    QCoro::Task<ImportResult> copyAll(ImportPlan plan, LogFunction log, ProgressFunction progress,
                                      ReportFunction report);
    // Writes the copy under the new name `temporaryName` in the destination, flushed to disk. A copy
    // written by ExifTool counts only once it is whole and carries the rating and note as written;
    // otherwise it fails (FileSystemError).
    QCoro::Task<detail::WrittenCopy> writeCopy(PlannedCopy copy, QString temporaryName,
                                               LogFunction log) const;
    QCoro::Task<detail::WrittenCopy> checkedCopy(PlannedCopy copy, QString temporaryName) const;
    // True when the file `existingName` in the destination shows the same photo as the copy
    // `temporaryName` (see `detail::_sameShot`); without ExifTool, always.
    QCoro::Task<bool> isSamePhoto(QString existingName, QString temporaryName,
                                  detail::WrittenCopy written) const;
    QCoro::Task<bool> writeSidecar(PlannedCopy copy, QString finalName, LogFunction log) const;
    // Logs that the destination is lost and marks the result so; `notCopied` copies were not started.
    void stopForLostTarget(ImportResult &result, qint64 notCopied, const LogFunction &log) const;

    std::optional<ExifTool> m_exifTool;
    // Set while `run` runs.
    std::shared_ptr<const Destination> m_destination;
    // Open while `run` runs, when there is an ExifTool.
    std::unique_ptr<ExifTool::Session> m_session;
    AppText m_text;
    bool m_writeSidecars;
    TimeLimit m_copyTimeLimit;
    bool m_cancelled = false;
};
