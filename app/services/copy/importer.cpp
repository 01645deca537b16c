#include "services/copy/importer.h"

#include "services/copy/backup_copy.h"
#include "services/copy/importer_detail.h"
#include "services/volumes/folders.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

namespace {

const QString errorMarker = QStringLiteral("⛔️ ");

} // namespace

namespace detail {

CopyReport unwrittenReport(const PlannedCopy &copy, CopyReport::Outcome outcome, const QString &reason,
                           ReasonCode code) {
    return CopyReport{.entryIndex = copy.entryIndex,
                      .outcome = outcome,
                      .cardPath = copy.file.path,
                      .targetName = {},
                      .reason = reason,
                      .code = code,
                      .bytes = 0};
}

QString _reason(const ExifToolResult &result, std::chrono::milliseconds limit,
                const AppLocalizations &messages) {
    if (result.timedOut)
        return messages.exifToolTimedOut(std::chrono::duration_cast<std::chrono::seconds>(limit).count());
    if (result.signal)
        return messages.exifToolStoppedBySignal(*result.signal);
    if (const std::optional<QChar> refused = result.refusedCharacter) {
        if (*refused == u'\n' || *refused == u'\r')
            return messages.exifToolRefusedLineBreak();
        return messages.exifToolRefusedCharacter(QString(*refused));
    }
    if (!result.message.isEmpty())
        return result.message;
    return messages.exifToolExitCode(result.exitCode.value_or(-1));
}

} // namespace detail

Importer::~Importer() = default;

Importer::Importer(std::optional<ExifTool> exifTool, AppText text, bool writeSidecars,
                   TimeLimit copyTimeLimit)
    : m_exifTool(std::move(exifTool))
    , m_text(std::move(text))
    , m_writeSidecars(writeSidecars)
    , m_copyTimeLimit(std::move(copyTimeLimit)) {}

QCoro::Task<ImportResult> Importer::run(ImportPlan plan, QString targetFolder, LogFunction log,
                                        ProgressFunction progress, ReportFunction report) {
    const AppLocalizations &messages = m_text.messages();
    const Destination::Claim claim =
        QDir().mkpath(targetFolder) ? Destination::claim(targetFolder) : Destination::Claim{};
    if (!claim.destination || !claim.destination->probeWritable()) {
        const bool busy = claim.error == Destination::ClaimError::busy;
        const QString reason =
            busy ? messages.logTargetBusy(targetFolder) : messages.logTargetNotWritable(targetFolder);
        log(errorMarker + reason);
        if (report) {
            for (const PlannedCopy &copy : std::as_const(plan.copies))
                report(detail::unwrittenReport(copy, CopyReport::Outcome::failed, reason,
                                               ReasonCode::destinationRefused));
        }
        co_return ImportResult{.copied = 0,
                               .failed = plan.copies.size(),
                               .cancelled = false,
                               .notCopied = 0,
                               .sidecars = 0,
                               .targetLost = false,
                               .withoutMetadata = 0};
    }
    co_return co_await run(std::move(plan), claim.destination, std::move(log), std::move(progress),
                           std::move(report));
}

QCoro::Task<ImportResult> Importer::run(ImportPlan plan, std::shared_ptr<const Destination> destination,
                                        LogFunction log, ProgressFunction progress, ReportFunction report) {
    m_destination = std::move(destination);
    if (!m_destination->keeps().keepsFileTimes)
        log(QStringLiteral("ℹ️ ") + m_text.messages().logNoFileTimes(m_destination->path()));
    // A few ExifTool processes serve the whole run (a fresh one only after a hang or a crash), deliberately:
    // starting ExifTool for every photo would take far longer than the copies themselves, and one
    // process uses one core. Each copy and sidecar is still a command of its own, with its own time limit
    // and result. They work in the destination and get only names there, so they never create a folder.
    if (m_exifTool) {
        const qint64 copies = plan.copies.size();
        if (!m_sessions) {
            const int count = m_sessionCount > 0 ? int(qMin<qint64>(m_sessionCount, qMax<qint64>(copies, 1)))
                                                 : ExifToolSessions::countFor(copies);
            m_sessions = std::make_shared<ExifToolSessions>(*m_exifTool, count, m_destination->fd());
        }
        // Sessions warmed for more copies than the plan holds are not needed.
        m_sessions->keep(int(qMin<qint64>(m_sessions->size(), qMax<qint64>(copies, 1))));
    }
    ImportResult result;
    std::exception_ptr error;
    if (!report)
        report = [](const CopyReport &) {};
    if (m_backup) {
        log(QStringLiteral("📦 ") + m_text.messages().logBackupPlan(m_backup->path()));
        m_handOn = std::move(report);
        m_backupStage = std::make_unique<BackupStage>(m_backup, *m_destination, m_text, plan.copies,
                                                      [this](QString destinationName, QString otherPath) {
                                                          return isSameShot(destinationName, otherPath);
                                                      });
        report = [stage = m_backupStage.get()](const CopyReport &copyReport) { stage->take(copyReport); };
    }
    try {
        result = co_await copyAll(std::move(plan), log, std::move(progress), std::move(report));
    } catch (...) {
        error = std::current_exception();
    }
    // The backup copies under way finish, also after a stop or an error, while ExifTool is still there
    // to tell photos apart.
    if (m_backupStage) {
        co_await deliverBackups(true, log);
        if (m_backup->flush() != 0)
            m_backupStage->markLost(log);
        result.backupCopied = m_backupStage->copied();
        result.backupFailed = m_backupStage->failed();
        result.backupLost = m_backupStage->lost();
        m_backupStage.reset();
    }
    // Also after a stop or an error: ExifTool is told to stop and waited for.
    if (m_sessions) {
        co_await m_sessions->close();
        m_sessions.reset();
    }
    if (error) {
        m_destination.reset();
        std::rethrow_exception(error);
    }
    // The copies count only once their names are on the disk, in the folder that was checked.
    if (!result.targetLost) {
        const std::shared_ptr<const Destination> target = m_destination;
        const int flushError = co_await QtConcurrent::run(&Destination::flush, target.get());
        if (flushError != 0 || !target->unchanged())
            stopForLostTarget(result, 0, log);
    }
    m_destination.reset();
    co_return result;
}

QCoro::Task<> Importer::deliverBackups(bool all, const LogFunction &log) {
    if (m_backupStage)
        co_await m_backupStage->deliver(all, log, m_handOn);
}

void Importer::stopForLostTarget(ImportResult &result, qint64 notCopied, const LogFunction &log) const {
    result.targetLost = true;
    result.notCopied += notCopied;
    log(errorMarker + m_text.messages().logTargetLost(m_destination->path()));
}
