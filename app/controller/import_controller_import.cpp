#include "controller/import_controller.h"

#include "controller/import_controller_detail.h"
#include "l10n/app_localizations.h"
#include "services/cancellation.h"
#include "services/card/card_index.h"
#include "services/copy/destination.h"
#include "services/copy/importer.h"
#include "services/exiftool/exiftool_sessions.h"
#include "services/plan/import_plan.h"
#include "services/plan/photo_times.h"
#include "services/volumes/folders.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QDateTime>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace {

bool isFolder(const QString &path) {
    return QFileInfo(path).isDir();
}

QString errorText(const std::exception &error) {
    return QString::fromLocal8Bit(error.what());
}

} // namespace

namespace detail {

QCoro::Task<CardSearch> searchCard(QString source, bool recursive, QList<SelectionEntry> entries,
                                   std::function<bool()> isCancelled) {
    // Aggregate initialisation around an awaited value is one of g++ 12's coroutine traps: assign.
    CardSearch search;
    search.index = co_await CardIndex::build(source, isCancelled, recursive);
    if (!recursive && search.index.subfolderCount > 0) {
        const CardIndex &index = search.index;
        const bool foundAny =
            std::any_of(entries.cbegin(), entries.cend(), [&index](const SelectionEntry &entry) {
                return !index.lookup(entry.baseName()).isEmpty();
            });
        if (!foundAny) {
            search.subfoldersSearched = index.subfolderCount;
            search.index = co_await CardIndex::build(source, isCancelled, true);
        }
    }
    co_return search;
}

qint64 neededBytes(qint64 totalBytes) {
    return totalBytes + qMax(totalBytes / 50, ImportController::minimumReserveBytes);
}

QString importSummary(const ImportResult &result, const ImportPlan &plan, qint64 entriesCopied,
                      const AppLocalizations &messages) {
    QString copied = messages.summaryCopied(result.copied);
    if (entriesCopied != result.copied)
        copied += QStringLiteral(" (") + messages.entryCount(entriesCopied) + u')';
    QStringList parts{copied};
    if (result.withoutMetadata > 0)
        parts << messages.summaryWithoutMetadata(result.withoutMetadata);
    // Both folders are counted: the copies kept in the backup folder too, and those kept only in the
    // destination.
    if (result.backupCopied > 0 || result.backupFailed > 0)
        parts << messages.summaryBackup(result.backupCopied);
    if (result.backupFailed > 0)
        parts << messages.summaryDestinationOnly(result.backupFailed);
    if (result.sidecars > 0)
        parts << messages.summarySidecars(result.sidecars);
    if (result.notCopied > 0)
        parts << messages.summaryNotCopied(result.notCopied);
    if (plan.missing > 0)
        parts << messages.summaryMissing(plan.missing);
    if (plan.filtered > 0)
        parts << messages.summaryFiltered(plan.filtered);
    if (result.failed > 0)
        parts << messages.summaryFailed(result.failed);
    return parts.join(QStringLiteral(", "));
}

} // namespace detail

QCoro::Task<> ImportController::startImport() {
    co_await startRun(false);
}

void ImportController::refuse(RunRefusal refusal, const QString &marker, const QString &text) {
    m_lastRun.kind = RunEnding::Kind::refused;
    m_lastRun.refusal = refusal;
    m_lastRun.text = text;
    log(marker + text);
}

QCoro::Task<> ImportController::startRun(bool dryRun) {
    // A start made while another one is still checking does nothing: the two would race on the target
    // folder and its probe file, and then copy side by side. Nor does one start once the program is
    // asked to end (checked again after the wait for the target).
    if (m_phase != ImportPhase::idle || m_startChecking || m_ending->isRequested())
        co_return;
    m_startChecking = true;
    const auto checked = qScopeGuard([this] { m_startChecking = false; });
    if (m_editingId && m_commitEditing) {
        const CommitEditing commit = m_commitEditing;
        commit();
    }
    m_lastRun = RunEnding{};
    const AppLocalizations &messages = m_text.messages();
    const QString warningMarker = QStringLiteral("⚠️ ");
    const QString errorMarker = QStringLiteral("⛔️ ");
    if (m_rows.isEmpty()) {
        refuse(RunRefusal::noList, warningMarker, messages.logNoList());
        co_return;
    }
    if (m_sourceFolder.isEmpty()) {
        refuse(RunRefusal::noCard, warningMarker, messages.logChooseCardFirst());
        co_return;
    }
    if (m_targetFolder.isEmpty()) {
        refuse(RunRefusal::noTarget, warningMarker, messages.logChooseTargetFirst());
        co_return;
    }
    const QString source = m_sourceFolder;
    const QString target = m_targetFolder;
    if (!co_await QtConcurrent::run(isFolder, source)) {
        refuse(RunRefusal::cardNotFound, errorMarker, messages.logCardNotFound(source));
        co_return;
    }
    switch (folderOverlap(source, target)) {
    case FolderOverlap::same:
    case FolderOverlap::targetInSource:
        refuse(RunRefusal::targetIsSource, errorMarker, messages.logTargetIsSource());
        co_return;
    case FolderOverlap::sourceInTarget:
        refuse(RunRefusal::sourceInTarget, errorMarker, messages.logSourceInTarget());
        co_return;
    case FolderOverlap::none:
        break;
    }
    const QString backupPath = m_backupFolder;
    if (!backupPath.isEmpty()) {
        if (const std::optional<std::pair<RunRefusal, QString>> overlap =
                detail::backupOverlap(source, target, backupPath, messages)) {
            refuse(overlap->first, errorMarker, overlap->second);
            co_return;
        }
    }
    // The destination stays claimed, and so locked against other imports, until the run has ended. A dry
    // run only looks at it.
    std::shared_ptr<const Destination> destination;
    if (dryRun) {
        const detail::TargetPreview preview = co_await detail::_previewTarget(target, messages);
        if (preview.problem) {
            refuse(preview.refusal, errorMarker, *preview.problem);
            co_return;
        }
        m_lastRun.targetMissing = preview.missing;
    } else {
        detail::TargetCheck check = co_await detail::_checkTarget(target, messages);
        if (check.problem) {
            refuse(check.refusal, errorMarker, *check.problem);
            co_return;
        }
        destination = std::move(check.destination);
    }
    // The backup folder is checked, claimed and locked the same way, and must be no other folder of the
    // run under another path.
    std::shared_ptr<const Destination> backup;
    if (!backupPath.isEmpty() && dryRun) {
        const detail::TargetPreview preview = co_await detail::_previewTarget(backupPath, messages, true);
        if (preview.problem) {
            refuse(preview.refusal, errorMarker, *preview.problem);
            co_return;
        }
    } else if (!backupPath.isEmpty()) {
        detail::TargetCheck check = co_await detail::_checkTarget(backupPath, messages, true);
        if (check.problem) {
            refuse(check.refusal, errorMarker, *check.problem);
            co_return;
        }
        backup = std::move(check.destination);
        if (backup->isFolder(source)) {
            refuse(RunRefusal::backupIsSource, errorMarker, messages.logBackupIsSource());
            co_return;
        }
        if (destination->isFolder(backupPath)) {
            refuse(RunRefusal::backupOverlapsTarget, errorMarker, messages.logBackupOverlapsTarget());
            co_return;
        }
    }
    if (m_ending->isRequested()) {
        m_lastRun.kind = RunEnding::Kind::cancelled;
        co_return;
    }
    m_startChecking = false;
    m_phase = ImportPhase::searching;
    m_progress = 0;
    m_cancellation = std::make_shared<Cancellation>();
    clearOutcomes();
    const QString now = m_text.clock(DateTime::fromQDateTime(QDateTime::currentDateTime()));
    log(dryRun ? messages.logDryRunHeader(now) : messages.logImportHeader(now));
    bool reveal = false;
    QString brokenOff;
    // ExifTool starts now and gets ready for the copies while the card is searched and the plan is made.
    std::shared_ptr<ExifToolSessions> sessions;
    if (m_exifTool && destination) {
        const qint64 mostCopies = m_rows.size() * (m_copyMode == CopyMode::both ? 2 : 1);
        const int count =
            m_exifToolSessionCount > 0 ? m_exifToolSessionCount : ExifToolSessions::countFor(mostCopies);
        sessions = std::make_shared<ExifToolSessions>(*m_exifTool, count, destination->fd());
        sessions->warmUp();
    }
    try {
        reveal = co_await runImport(destination, sessions, backup);
    } catch (const SearchCancelled &) {
        log(QStringLiteral("⏹ ") + messages.logCancelledDuringSearch());
        m_lastRun.kind = RunEnding::Kind::cancelled;
    } catch (const std::exception &error) {
        brokenOff = messages.logUnexpectedError(errorText(error));
        log(errorMarker + brokenOff);
        m_lastRun.kind = RunEnding::Kind::brokenOff;
        m_lastRun.text = brokenOff;
    }
    // A run that ended before its copies stops the sessions it started.
    if (sessions)
        co_await sessions->close();
    destination.reset();
    backup.reset();
    finishRun(brokenOff);
    // The run is over, and the destination free for the next, while the file manager comes up.
    if (reveal) {
        try {
            const RevealTarget revealTarget = m_revealTarget;
            co_await revealTarget(target);
        } catch (const std::exception &error) {
            log(QStringLiteral("⛔️ ") + messages.logUnexpectedError(errorText(error)));
        }
    }
}

QCoro::Task<bool> ImportController::runImport(std::shared_ptr<const Destination> destination,
                                              std::shared_ptr<ExifToolSessions> sessions,
                                              std::shared_ptr<const Destination> backup) {
    const AppLocalizations &messages = m_text.messages();
    const QString source = m_sourceFolder;
    const QString target = m_targetFolder;
    const QString backupPath = m_backupFolder;
    const bool recursive = m_recursive;
    const bool dryRun = !destination;
    const auto cancelled = [this, &messages] {
        log(QStringLiteral("⏹ ") + messages.logCancelledDuringSearch());
        m_lastRun.kind = RunEnding::Kind::cancelled;
        return false;
    };
    // The window is usable while ExifTool is still searched for; a run started then waits for that
    // search, so that it copies with the tool found.
    co_await searchEnded(m_cancellation);
    if (cancelRequested())
        co_return cancelled();
    log(QStringLiteral("🔍 ") +
        (recursive ? messages.logSearchingCardRecursive() : messages.logSearchingCard()));

    // A plan made ahead serves the run when nothing it was made from has changed since.
    const PlanInputs inputs = planInputs();
    const std::shared_ptr<const AheadPlan> ahead = m_ahead;
    cancelPlanAhead();
    // The controller lives as long as the program, so the walk may ask it directly.
    const std::function<bool()> isCancelled = [this] { return cancelRequested(); };
    detail::CardSearch search = co_await detail::searchCard(source, recursive, inputs.entries, isCancelled);
    if (search.subfoldersSearched > 0)
        log(QStringLiteral("ℹ️ ") + messages.logSearchingSubfolders(search.subfoldersSearched));
    CardIndex &index = search.index;
    if (index.isEmpty()) {
        refuse(RunRefusal::cardEmpty, QStringLiteral("⛔️ "), messages.logCardEmpty());
        co_return false;
    }
    log(QStringLiteral("   ") + messages.logFilesFound(index.fileCount()));

    std::optional<ImportPlan> planned;
    if (ahead && ahead->inputs == inputs && ahead->index.byName == index.byName) {
        if (ahead->photoTimes > 0)
            log(QStringLiteral("ℹ️ ") + messages.logPhotoTimesRead(ahead->photoTimes));
        planned = ahead->plan;
    } else {
        // Files of the same name are told apart by the capture time the photos carry, where it can be read.
        PhotoTimes photoTimes;
        const QStringList toRead = photosToRead(inputs.entries, index, inputs.filter, inputs.mode);
        if (!toRead.isEmpty() && m_exifTool) {
            photoTimes = co_await readPhotoTimesOf(toRead, sessions, m_cancellation);
            if (cancelRequested())
                co_return cancelled();
            if (!photoTimes.isEmpty())
                log(QStringLiteral("ℹ️ ") + messages.logPhotoTimesRead(photoTimes.size()));
        }
        // A plan of a long list against a full card takes a while: it is made on a worker thread from
        // values, so the window stays responsive and a cancel ends the run at once (the plan is dropped).
        planned = co_await unlessCancelled(QtConcurrent::run(buildImportPlan, inputs.entries,
                                                             std::move(index), inputs.filter, inputs.mode,
                                                             m_text, std::move(photoTimes), inputs.choices),
                                           m_cancellation);
    }
    if (!planned)
        co_return cancelled();
    const ImportPlan &plan = *planned;
    m_lastRun.plan = std::make_shared<const ImportPlan>(plan);
    if (!dryRun)
        beginOutcomes(plan, target, backupPath);
    log(plan.log);
    if (plan.copies.isEmpty()) {
        log(QStringLiteral("⛔️ ") + messages.logNothingToCopy());
        m_lastRun.kind = RunEnding::Kind::nothingToCopy;
        co_return false;
    }

    const qint64 totalBytes = plan.totalBytes();
    // A backup folder on the destination's drive takes its copies from the same free space, once more;
    // and it is no protection against losing that drive, which is said.
    const bool sharedDrive = !backupPath.isEmpty() && detail::onSameDrive(target, backupPath);
    if (sharedDrive)
        log(QStringLiteral("⚠️ ") + messages.logBackupSameDrive());
    const qint64 needed = detail::neededBytes(sharedDrive ? 2 * totalBytes : totalBytes);
    const QueryAvailableBytes query = m_queryAvailableBytes;
    // A destination that a dry run leaves to be made will lie on the volume of its parent.
    const QString volume = m_lastRun.targetMissing ? QFileInfo(target).absolutePath() : target;
    // True, with the run refused in the words of `tooLittle`, when the room is known and less than needed.
    const auto refusedForRoom = [&](std::optional<qint64> room, qint64 wanted, RunRefusal refusal,
                                    QString (AppLocalizations::*tooLittle)(const QString &, const QString &)
                                        const) {
        if (!room || *room >= wanted)
            return false;
        refuse(refusal, QStringLiteral("⛔️ "),
               (messages.*tooLittle)(m_text.size(wanted), m_text.size(*room)));
        clearOutcomes();
        return true;
    };
    const std::optional<qint64> available = co_await query(volume, m_cancellation);
    m_lastRun.neededBytes = needed;
    m_lastRun.availableBytes = available;
    if (refusedForRoom(available, needed, RunRefusal::notEnoughSpace, &AppLocalizations::logNotEnoughSpace))
        co_return false;
    if (!backupPath.isEmpty() && !sharedDrive) {
        const QString backupVolume =
            QFileInfo(backupPath).isDir() ? backupPath : QFileInfo(backupPath).absolutePath();
        m_lastRun.backupAvailableBytes = co_await query(backupVolume, m_cancellation);
        if (refusedForRoom(m_lastRun.backupAvailableBytes, detail::neededBytes(totalBytes),
                           RunRefusal::backupNotEnoughSpace, &AppLocalizations::logBackupNotEnoughSpace))
            co_return false;
    }
    if (cancelRequested()) {
        clearOutcomes();
        co_return cancelled();
    }
    log(QStringLiteral("📦 ") + messages.logCopyPlan(plan.copies.size(), m_text.size(totalBytes), target));
    if (dryRun) {
        logDryRun(plan, target);
        co_return false;
    }

    m_phase = ImportPhase::copying;
    m_rate.start(totalBytes);
    notifyListeners();
    const auto importer =
        std::make_shared<Importer>(m_exifTool, m_text, m_writeSidecars && m_exifTool.has_value());
    if (sessions)
        importer->useSessions(std::move(sessions));
    if (backup)
        importer->useBackup(backup);
    m_importer = importer;
    // Every planned copy is reported once, in plan order.
    qsizetype reported = 0;
    QList<KeptFile> kept;
    QList<KeptFile> keptInBackup;
    const ImportResult result = co_await importer->run(
        plan, destination, [this](const QString &line) { log(line); },
        [this](qint64 done, qint64 total) {
            m_progress = total > 0 ? double(done) / double(total) : 0.0;
            notifyListeners();
        },
        [this, &plan, &reported, &kept, &keptInBackup](const CopyReport &report) {
            const qint64 plannedBytes =
                reported < plan.copies.size() ? plan.copies.at(reported).file.size : 0;
            ++reported;
            // The receipt records the hashes the copies were proven with on their disk.
            const auto proven = [](const QString &hash) {
                return hash.isEmpty() ? std::nullopt : std::optional<QString>(hash);
            };
            if (!report.targetName.isEmpty())
                kept << KeptFile{report.targetName, proven(report.contentHash)};
            if (!report.sidecarName.isEmpty())
                kept << KeptFile{report.sidecarName, proven(report.sidecarHash)};
            // The backup's copies were proven against the same hashes.
            if (!report.backupName.isEmpty())
                keptInBackup << KeptFile{report.backupName, proven(report.contentHash)};
            if (!report.backupSidecarName.isEmpty())
                keptInBackup << KeptFile{report.backupSidecarName, proven(report.sidecarHash)};
            takeReport(report, plannedBytes);
        });
    m_lastRun.result = result;
    m_lastRun.kind = result.cancelled ? RunEnding::Kind::cancelled : RunEnding::Kind::finished;
    // Every copy the importer keeps was read back from its disk and matched what was written.
    if (result.copied > 0)
        log(QStringLiteral("ℹ️ ") + messages.logCopiesVerified(result.copied));
    if (result.backupCopied > 0)
        log(QStringLiteral("ℹ️ ") + messages.logBackupVerified(result.backupCopied));

    // The receipt lists what this run put in place, a run cut short included; a destination that was
    // lost is not written to again.
    if (m_writeReceipt && !kept.isEmpty() && !result.targetLost)
        m_lastRun.receipt = co_await writeReceiptOf(destination, std::move(kept));
    // The backup folder gets its own receipt, of its own copies.
    if (m_writeReceipt && !keptInBackup.isEmpty() && !result.backupLost)
        m_lastRun.backupReceipt = co_await writeReceiptOf(backup, std::move(keptInBackup));
    // A row merged into another row's copies has no copy of its own. The entries are counted as the
    // files are: those copied into the destination.
    qint64 entriesCopied = 0;
    for (const RowOutcome &outcome : std::as_const(m_outcomes)) {
        if (!outcome.mergedInto && (outcome.kind == RowOutcome::Kind::copied ||
                                    outcome.kind == RowOutcome::Kind::copiedWithoutMetadata ||
                                    outcome.kind == RowOutcome::Kind::destinationOnly))
            ++entriesCopied;
    }
    const QString summary = detail::importSummary(result, plan, entriesCopied, messages);
    if (result.cancelled) {
        log(QStringLiteral("⏹ ") + messages.logCancelledFinished(summary));
    } else {
        // Copies not made because the destination went away make it a warning, like failed ones; so do
        // copies without the client's stars and notes.
        const bool warn = result.failed > 0 || plan.missing > 0 || result.targetLost ||
                          result.withoutMetadata > 0 || result.backupFailed > 0 || result.backupLost;
        log((warn ? QStringLiteral("⚠️") : QStringLiteral("✅")) + u' ' + messages.logFinished(summary));
        // Only a card every photo came off whole is ejected.
        if (!warn && m_ejectWhenDone)
            co_await ejectCard();
    }
    co_return !result.cancelled && !result.targetLost && result.copied > 0;
}

QCoro::Task<PhotoTimes> ImportController::readPhotoTimesOf(QStringList paths,
                                                           std::shared_ptr<ExifToolSessions> sessions,
                                                           std::shared_ptr<const Cancellation> cancellation) {
    std::unique_ptr<ExifTool::Session> own;
    ExifTool::Session *session = nullptr;
    if (sessions) {
        session = co_await sessions->session(0);
    } else {
        own = std::make_unique<ExifTool::Session>(*m_exifTool);
        session = own.get();
    }
    const QMetaObject::Connection stop =
        connect(cancellation.get(), &Cancellation::requested, this, [session] { session->kill(); });
    PhotoTimes times = co_await readPhotoTimes(*session, std::move(paths));
    disconnect(stop);
    if (own)
        co_await own->close();
    co_return times;
}

QCoro::Task<std::optional<ImportPlan>>
ImportController::unlessCancelled(QFuture<ImportPlan> future,
                                  std::shared_ptr<const Cancellation> cancellation) {
    // Woken by whichever comes first: the worker's result or the user's cancel. The wake is a one-shot
    // signal without arguments (a QTimer's timeout carries a private argument that the awaiter would
    // bind to a null reference) and is queued, so the wait resumes from the event loop.
    Cancellation wake;
    QFutureWatcher<ImportPlan> watcher;
    connect(&watcher, &QFutureWatcherBase::finished, &wake, &Cancellation::request, Qt::QueuedConnection);
    connect(cancellation.get(), &Cancellation::requested, &wake, &Cancellation::request,
            Qt::QueuedConnection);
    // The watcher reports a future that is already finished, too.
    watcher.setFuture(future);
    if (!cancellation->isRequested())
        co_await qCoro(&wake, &Cancellation::requested);
    if (cancellation->isRequested() || !future.isFinished())
        co_return std::nullopt;
    std::optional<ImportPlan> plan = future.result();
    co_return plan;
}

void ImportController::finishRun(const QString &brokenOff) {
    m_phase = ImportPhase::idle;
    m_importer.reset();
    if (m_collector) {
        m_collector->finish(brokenOff);
        publishOutcomes();
        m_collector.reset();
    }
    notifyListeners();
}

bool ImportController::cancelRequested() const {
    return m_cancellation && m_cancellation->isRequested();
}

void ImportController::cancelImport() {
    if (m_phase == ImportPhase::idle || cancelRequested())
        return;
    m_cancellation->request();
    if (m_importer)
        m_importer->cancel();
    if (m_verifier)
        m_verifier->cancel();
    notifyListeners();
}

bool ImportController::settled() const {
    return m_phase == ImportPhase::idle && !m_startingUp && !m_search;
}

void ImportController::cancelThen(std::function<void()> end) {
    m_ending->request();
    if (settled()) {
        end();
        return;
    }
    cancelImport();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &ImportController::changed, this, [this, connection, end] {
        if (!settled())
            return;
        disconnect(*connection);
        end();
    });
}
