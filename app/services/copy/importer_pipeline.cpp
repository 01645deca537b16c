#include "services/copy/importer.h"

#include "services/copy/content_hash.h"
#include "services/copy/disk_check.h"
#include "services/copy/importer_detail.h"
#include "services/volumes/folders.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QThreadPool>
#include <algorithm>
#include <deque>
#include <exception>
#include <vector>

namespace {

const QString copyMarker = QStringLiteral("→ ");
const QString detailMarker = QStringLiteral("   ↳ ");
const QString errorMarker = QStringLiteral("⛔️ ");

QString fileNameOf(const QString &path) {
    return QFileInfo(path).fileName();
}

// "→ IMG_0001.CR3 ★★★ [comment]", with the metadata note when there is no ExifTool.
QString copyLine(const PlannedCopy &copy, bool withMetadata, const AppLocalizations &messages) {
    QString line = copyMarker + fileNameOf(copy.file.path) + u' ';
    line +=
        copy.entry.rating < 1 ? QStringLiteral("-") : QString(int(qMin<qint64>(copy.entry.rating, 5)), u'★');
    if (!copy.entry.comment.isEmpty()) {
        // The line stays one line: CR LF, CR and LF each become one blank.
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
        line +=
            QStringLiteral(" [") + QString(copy.entry.comment).replace(lineBreak, QStringLiteral(" ")) + u']';
    }
    if (!withMetadata)
        line += u' ' + messages.logWithoutMetadata();
    return line;
}

// Runs `work` with a session of `sessions` borrowed for its length (with none when there are no sessions).
template <typename Result>
QCoro::Task<Result> withSession(ExifToolSessions *sessions,
                                std::function<QCoro::Task<Result>(ExifTool::Session *)> work) {
    if (!sessions)
        co_return co_await work(nullptr);
    const int index = co_await sessions->borrow();
    std::optional<Result> result;
    std::exception_ptr error;
    try {
        result.emplace(co_await work(co_await sessions->session(index)));
    } catch (...) {
        error = std::current_exception();
    }
    sessions->giveBack(index);
    if (error)
        std::rethrow_exception(error);
    co_return std::move(*result);
}

// Waits for the copies still being written and removes what they left under their temporary names.
QCoro::Task<void> settle(std::deque<detail::StartedCopy> &started, int folder) {
    for (detail::StartedCopy &copy : started) {
        if (copy.writing)
            co_await *copy.writing;
        if (!copy.temporaryName.isEmpty())
            detail::_deleteIfExists(folder, copy.temporaryName);
    }
    started.clear();
}

} // namespace

QCoro::Task<detail::PreparedCopy> Importer::prepareCopy(PlannedCopy copy, QString temporaryName) const {
    detail::PreparedCopy prepared;
    const LogFunction log = [&prepared](const QString &line) { prepared.log.append(line); };
    const int folder = m_destination->fd();
    const AppLocalizations &messages = m_text.messages();
    try {
        // The copy must be the card file as it was found, and what the disk gives back must be what was
        // written; a copy that is not is made once more from the card before the photo counts as failed.
        std::optional<detail::CardMismatch> earlier;
        for (int attempt = 1;; ++attempt) {
            std::optional<detail::FileSystemError> failure;
            std::optional<detail::CardMismatch> mismatch;
            try {
                detail::WrittenCopy written = co_await writeThroughSession(copy, temporaryName, log);
                if (!detail::_cardFileUnchanged(copy.file)) {
                    mismatch.emplace(detail::FileSystemError(messages.cardFileChanged(), copy.file.path,
                                                             ReasonCode::cardFileChanged));
                } else if (co_await detail::_provenOnDisk(folder, temporaryName, written.hash)) {
                    prepared.written = std::move(written);
                    break;
                } else {
                    failure.emplace(messages.copyReadBackDiffers(), temporaryName,
                                    ReasonCode::readBackDiffers);
                }
            } catch (const detail::CardMismatch &error) {
                mismatch.emplace(error);
            }
            detail::_deleteIfExists(folder, temporaryName);
            if (attempt == 2) {
                // The card gave the file one way, then another: the card or its reader is at fault.
                if (mismatch && earlier && !mismatch->cardRead().isEmpty() &&
                    (mismatch->cardRead() != earlier->cardRead() ||
                     mismatch->copyRead() != earlier->copyRead()))
                    throw detail::FileSystemError(messages.cardReadsDiffer(), copy.file.path,
                                                  ReasonCode::cardReadsDiffer);
                throw mismatch ? detail::FileSystemError(*mismatch) : *failure;
            }
            earlier = mismatch;
            log(detailMarker + (mismatch ? messages.logCardReadRetry() : messages.logCopyReadBackRetry()));
        }
    } catch (const detail::FileSystemError &error) {
        prepared.error = error;
    } catch (...) {
        prepared.unexpected = std::current_exception();
    }
    co_return prepared;
}

QCoro::Task<detail::WrittenCopy> Importer::writeThroughSession(PlannedCopy copy, QString temporaryName,
                                                               LogFunction log) const {
    co_return co_await withSession<detail::WrittenCopy>(m_sessions.get(), [&](ExifTool::Session *session) {
        return writeCopy(copy, temporaryName, session, log);
    });
}

QCoro::Task<bool> Importer::finishCopy(const PlannedCopy &copy, detail::StartedCopy &current,
                                       QSet<QString> &reservedNames, ImportResult &result,
                                       const LogFunction &log, const ReportFunction &report) const {
    const AppLocalizations &messages = m_text.messages();
    const Destination &destination = *m_destination;
    const QString cardName = fileNameOf(copy.file.path);
    if (!current.announced)
        log(copyLine(copy, m_exifTool.has_value(), messages));

    if (current.inTarget) {
        const QString reason = messages.logSkippedSourceFolder(cardName);
        log(errorMarker + reason);
        ++result.failed;
        report(detail::unwrittenReport(copy, CopyReport::Outcome::failed, reason,
                                       ReasonCode::cardFileInDestination));
        co_return true;
    }

    const detail::PreparedCopy prepared = co_await *current.writing;
    current.writing.reset();
    ExifToolSessions *sessions = m_sessions.get();
    for (const QString &line : prepared.log)
        log(line);
    if (prepared.unexpected)
        std::rethrow_exception(prepared.unexpected);
    QString &temporaryName = current.temporaryName;
    try {
        if (prepared.error)
            throw *prepared.error;
        const detail::WrittenCopy written = *prepared.written;
        const detail::SamePhoto samePhoto = [this, temporaryName, written, sessions](QString name) {
            // By value: the session may be lent only after this call has returned.
            return withSession<bool>(sessions,
                                     [this, name, temporaryName, written](ExifTool::Session *session) {
                                         return isSamePhoto(name, temporaryName, written, session);
                                     });
        };
        const detail::TargetChoice choice =
            co_await detail::_placeCopy(copy, destination, temporaryName, reservedNames, samePhoto);
        temporaryName.clear();
        ++result.copied;

        // The planned name as the destination can hold it.
        const QString permittedName = destination.keeps().permittedName(copy.targetName);
        if (choice.replaces)
            log(detailMarker + messages.logReplaced(choice.name));
        else if (choice.name == permittedName && permittedName != copy.targetName)
            log(detailMarker + messages.logNameAdjusted(copy.targetName, choice.name));
        else if (choice.name != copy.targetName)
            log(detailMarker + messages.logRenamedForeign(permittedName, choice.name));
        else if (copy.targetName != cardName)
            log(detailMarker + messages.logRenamed(copy.targetName));

        std::optional<QByteArray> sidecarHash;
        if (m_writeSidecars && sessions && isRawExtension(copy.file.extension())) {
            sidecarHash =
                co_await withSession<std::optional<QByteArray>>(sessions, [&](ExifTool::Session *session) {
                    return writeSidecar(copy, choice.name, session, log);
                });
            if (sidecarHash)
                ++result.sidecars;
        }
        const bool withSidecar = sidecarHash.has_value();
        // The client's stars and notes count as delivered in the copy or in a sidecar beside it.
        const bool withoutMetadata = written.withoutMetadata && !withSidecar;
        if (withoutMetadata)
            ++result.withoutMetadata;
        report(CopyReport{.entryIndex = copy.entryIndex,
                          .outcome = withoutMetadata ? CopyReport::Outcome::copiedWithoutMetadata
                                                     : CopyReport::Outcome::copied,
                          .cardPath = copy.file.path,
                          .targetName = choice.name,
                          .reason = withoutMetadata ? *written.withoutMetadata : QString(),
                          .code = withoutMetadata ? written.code : ReasonCode::none,
                          .bytes = copy.file.size,
                          .contentHash = ContentHash::hex(written.hash),
                          .sidecarName = withSidecar ? detail::_sidecarPath(choice.name) : QString(),
                          .sidecarHash = withSidecar ? ContentHash::hex(*sidecarHash) : QString()});
    } catch (const detail::TargetLost &) {
        co_return false;
    } catch (const detail::FileSystemError &error) {
        detail::_deleteIfExists(destination.fd(), temporaryName);
        temporaryName.clear();
        // A folder that went away fails every write in it: that is said once, and the run stops.
        if (!destination.unchanged())
            co_return false;
        ++result.failed;
        log(errorMarker + cardName + QStringLiteral(": ") + error.message());
        report(detail::unwrittenReport(copy, CopyReport::Outcome::failed, error.message(), error.code()));
    }
    co_return true;
}

QCoro::Task<bool> Importer::isSameShot(QString destinationName, QString otherPath) const {
    if (!m_sessions)
        co_return false;
    co_return co_await withSession<bool>(
        m_sessions.get(), [&](ExifTool::Session *session) -> QCoro::Task<bool> {
            const QStringList names{destinationName, otherPath};
            const TagReading reading = co_await session->readTags(names, detail::ShotIdentity::tags());
            co_return detail::_sameShot(detail::ShotIdentity::of(reading, destinationName),
                                        detail::ShotIdentity::of(reading, otherPath));
        });
}

QCoro::Task<ImportResult> Importer::copyAll(ImportPlan plan, LogFunction log, ProgressFunction progress,
                                            ReportFunction report) {
    const AppLocalizations &messages = m_text.messages();
    const Destination &destination = *m_destination;
    const int folder = destination.fd();
    const qint64 total = plan.copies.size();
    const QString canonicalTarget = canonicalPath(destination.path());
    const FileSystemTraits &keeps = destination.keeps();
    // The planned names as planned: a name with characters the destination refuses is no candidate, so
    // its permitted form stays free to be claimed, once.
    QSet<QString> reservedNames;
    for (const PlannedCopy &copy : plan.copies)
        reservedNames.insert(copy.targetName.toLower());

    // The copies from `first` on were not started.
    const auto reportLeftOut = [&](qint64 first, CopyReport::Outcome outcome, const QString &reason,
                                   ReasonCode code) {
        for (qint64 left = first; left < total; ++left)
            report(detail::unwrittenReport(plan.copies.at(left), outcome, reason, code));
    };
    const QString lostReason = messages.logTargetLost(destination.path());

    // Copies are started ahead and finished one after another in plan order. Each borrows a session only
    // while ExifTool writes and reads it back, so that several are under way per session: one being
    // written while those before it are flushed and read back from the disk, which takes several times as
    // long as the writing. None starts once the run was stopped or the destination lost.
    const int ahead = 4 * (m_sessions ? m_sessions->size() : 1);
    std::deque<detail::StartedCopy> started;
    qint64 next = 0;
    const auto startMore = [&] {
        while (next < total && qsizetype(started.size()) < ahead && !m_cancelled && destination.unchanged()) {
            const PlannedCopy &copy = std::as_const(plan.copies)[next];
            detail::StartedCopy copyStarted;
            // The copy line comes first when no earlier copy is still to be finished: so one session logs
            // each copy as it begins, and several log it when its turn comes.
            if (started.empty()) {
                log(copyLine(copy, m_exifTool.has_value(), messages));
                copyStarted.announced = true;
            }
            const QString cardFolder = QFileInfo(copy.file.path).path();
            copyStarted.inTarget =
                canonicalPath(cardFolder) == canonicalTarget || destination.isFolder(cardFolder);
            if (!copyStarted.inTarget) {
                // The card file is read into memory while the copies before it take their turn.
                diskWorkers().start([path = copy.file.path] { readAhead(path); });
                copyStarted.temporaryName =
                    Destination::temporaryName(detail::extensionOf(keeps.permittedName(copy.targetName)));
                copyStarted.writing.emplace(prepareCopy(copy, copyStarted.temporaryName));
            }
            started.push_back(std::move(copyStarted));
            ++next;
        }
    };

    ImportResult result;
    bool lost = false;
    std::exception_ptr unexpected;
    qint64 i = 0;
    try {
        for (; i < total; ++i) {
            // A stop takes effect before the next copy: the copies written ahead of their turn are dropped
            // with the others not copied.
            if (m_cancelled) {
                result.cancelled = true;
                break;
            }
            startMore();
            if (started.empty() || !destination.unchanged()) {
                lost = true;
                break;
            }
            // Stays among the started copies until it is finished, so that nothing of it is left behind.
            detail::StartedCopy &current = started.front();
            lost = !co_await finishCopy(plan.copies.at(i), current, reservedNames, result, log, report);
            if (lost)
                break;
            started.pop_front();
            co_await deliverBackups(false, log);
            progress(i + 1, total);
        }
    } catch (...) {
        unexpected = std::current_exception();
    }
    // Nothing is left behind: the copies still being written finish, and their temporary files go.
    co_await settle(started, folder);
    if (unexpected)
        std::rethrow_exception(unexpected);
    if (result.cancelled) {
        result.notCopied = total - i;
        reportLeftOut(i, CopyReport::Outcome::cancelled, QString(), ReasonCode::cancelled);
    } else if (lost) {
        stopForLostTarget(result, total - i, log);
        reportLeftOut(i, CopyReport::Outcome::failed, lostReason, ReasonCode::destinationLost);
    }
    co_return result;
}
