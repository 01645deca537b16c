/*
 * Carries an import from plan to result, one planned copy after another. The overload of run that
 * takes a folder path claims the folder and hands over to the one that takes a claimed
 * destination, which opens the ExifTool session, awaits copyAll, closes the session and flushes
 * the folder. copyAll has writeCopy fill a temporary file, lets detail::_placeCopy give it its
 * final name, and only then counts, logs and reports the photo. m_destination and m_session are
 * set before copyAll starts and reset after it ends, so the helpers that use them work only during
 * a run.
 */
#include "services/importer.h"

#include "services/folders.h"
#include "services/importer_detail.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

namespace {

const QString copyMarker = QStringLiteral("→ ");
const QString detailMarker = QStringLiteral("   ↳ ");
const QString errorMarker = QStringLiteral("⛔️ ");

QString fileNameOf(const QString &path) {
    return QFileInfo(path).fileName();
}

// The report of a planned copy that wrote nothing.
CopyReport unwritten(const PlannedCopy &copy, CopyReport::Outcome outcome, const QString &reason) {
    return CopyReport{.entryIndex = copy.entryIndex,
                      .outcome = outcome,
                      .cardPath = copy.file.path,
                      .targetName = {},
                      .reason = reason,
                      .bytes = 0};
}

// "→ IMG_0001.CR3 ★★★ [comment]", with the metadata note when there is no ExifTool.
QString copyLine(const PlannedCopy &copy, bool withMetadata, const AppLocalizations &messages) {
    QString line = copyMarker + fileNameOf(copy.file.path) + u' ';
    // A rating below 1 shows as "-" and one above 5 is cut to five stars: 3 gives ★★★, 9 gives
    // ★★★★★.
    line +=
        copy.entry.rating < 1 ? QStringLiteral("-") : QString(int(qMin<qint64>(copy.entry.rating, 5)), u'★');
    if (!copy.entry.comment.isEmpty()) {
        // The line stays one line: CR LF, CR and LF each become one blank.
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
        // The pattern tries CR LF before the single characters, so "a\r\nb" becomes "a b" with one
        // blank, not two. The replacement works on a copy, and the planned entry keeps its line
        // breaks.
        line +=
            QStringLiteral(" [") + QString(copy.entry.comment).replace(lineBreak, QStringLiteral(" ")) + u']';
    }
    if (!withMetadata)
        line += u' ' + messages.logWithoutMetadata();
    return line;
}

} // namespace

namespace detail {

// The checks run in order and the first that applies wins: a run past its limit is reported as
// timed out even if it also carries a signal or a message.
QString _reason(const ExifToolResult &result, std::chrono::milliseconds limit,
                const AppLocalizations &messages) {
    // The limit is shown in whole seconds, cut down: 90,500 ms reads as 90.
    if (result.timedOut)
        return messages.exifToolTimedOut(std::chrono::duration_cast<std::chrono::seconds>(limit).count());
    if (result.signal)
        return messages.exifToolStoppedBySignal(*result.signal);
    if (const std::optional<QChar> refused = result.refusedCharacter) {
        // Put into the text as it is, a line break would split the log line, so it has a message
        // of its own.
        if (*refused == u'\n' || *refused == u'\r')
            return messages.exifToolRefusedLineBreak();
        return messages.exifToolRefusedCharacter(QString(*refused));
    }
    if (!result.message.isEmpty())
        return result.message;
    // Without an exit code the text shows -1.
    return messages.exifToolExitCode(result.exitCode.value_or(-1));
}

} // namespace detail

Importer::Importer(std::optional<ExifTool> exifTool, AppText text, bool writeSidecars,
                   TimeLimit copyTimeLimit)
    : m_exifTool(std::move(exifTool))
    , m_text(std::move(text))
    , m_writeSidecars(writeSidecars)
    , m_copyTimeLimit(std::move(copyTimeLimit)) {}

QCoro::Task<ImportResult> Importer::run(ImportPlan plan, QString targetFolder, LogFunction log,
                                        ProgressFunction progress, ReportFunction report) {
    const AppLocalizations &messages = m_text.messages();
    // A folder that cannot be created is not claimed at all: the empty Claim has no destination
    // and takes the failure path below.
    const Destination::Claim claim =
        QDir().mkpath(targetFolder) ? Destination::claim(targetFolder) : Destination::Claim{};
    // With three planned copies this path logs one line, calls report three times and returns
    // failed = 3; progress is not called.
    if (!claim.destination) {
        const bool busy = claim.error == Destination::ClaimError::busy;
        const QString reason =
            busy ? messages.logTargetBusy(targetFolder) : messages.logTargetNotWritable(targetFolder);
        log(errorMarker + reason);
        // report may still be empty here, because only the other overload replaces an empty one.
        if (report) {
            for (const PlannedCopy &copy : std::as_const(plan.copies))
                report(unwritten(copy, CopyReport::Outcome::failed, reason));
        }
        co_return ImportResult{.copied = 0,
                               .failed = plan.copies.size(),
                               .cancelled = false,
                               .notCopied = 0,
                               .sidecars = 0,
                               .targetLost = false,
                               .withoutMetadata = 0};
    }
    // The claim stays in this coroutine's frame while the inner run is awaited, so its share of
    // the destination is let go only after the session is closed and the folder flushed.
    co_return co_await run(std::move(plan), claim.destination, std::move(log), std::move(progress),
                           std::move(report));
}

QCoro::Task<ImportResult> Importer::run(ImportPlan plan, std::shared_ptr<const Destination> destination,
                                        LogFunction log, ProgressFunction progress, ReportFunction report) {
    m_destination = std::move(destination);
    // One ExifTool process serves the whole run (a fresh one only after a hang or a crash), deliberately:
    // starting ExifTool for every photo would take far longer than the copies themselves. Each copy and
    // sidecar is still a command of its own, with its own time limit and result. It works in the
    // destination and gets only names there, so it never creates a folder.
    if (m_exifTool) {
        m_session = std::make_unique<ExifTool::Session>(*m_exifTool);
        // The session works through the claimed folder's descriptor, which is why m_destination is
        // set first and reset only after the session is closed.
        m_session->setWorkingFolder(m_destination->fd());
    }
    ImportResult result;
    std::exception_ptr error;
    try {
        // Calling an empty std::function throws, so copyAll gets a report that does nothing and
        // need not test it each time.
        if (!report)
            report = [](const CopyReport &) {};
        result = co_await copyAll(std::move(plan), log, std::move(progress), std::move(report));
    } catch (...) {
        // co_await is not allowed inside a catch block, so the exception is kept here and thrown
        // again once the session is closed.
        error = std::current_exception();
    }
    // Also after a stop or an error: ExifTool is told to stop and waited for.
    if (m_session) {
        co_await m_session->close();
        m_session.reset();
    }
    // After an unexpected exception there is no flush and no result: the caller gets the exception
    // instead of the counts.
    if (error) {
        m_destination.reset();
        std::rethrow_exception(error);
    }
    // The copies count only once their names are on the disk, in the folder that was checked.
    if (!result.targetLost) {
        // The worker thread gets a bare pointer; this share keeps the Destination alive while the
        // flush is awaited.
        const std::shared_ptr<const Destination> target = m_destination;
        const int flushError = co_await QtConcurrent::run(&Destination::flush, target.get());
        // The folder is checked once more after the flush, since it may have been replaced after
        // the last copy. 0 is passed because copies left out by a cancel are already in notCopied.
        if (flushError != 0 || !target->unchanged())
            stopForLostTarget(result, 0, log);
    }
    m_destination.reset();
    co_return result;
}

// A stop, by cancel or by a lost destination, reports every copy from the current one on, so the
// receiver hears of the rest of the plan too. A file-system error in a folder that is still there
// costs only the one photo.
QCoro::Task<ImportResult> Importer::copyAll(ImportPlan plan, LogFunction log, ProgressFunction progress,
                                            ReportFunction report) {
    const AppLocalizations &messages = m_text.messages();
    const Destination &destination = *m_destination;
    const qint64 total = plan.copies.size();
    const QString canonicalTarget = canonicalPath(destination.path());
    QSet<QString> reservedNames;
    // The names of the whole plan are reserved up front, in lower case, so that an early photo in
    // need of a numbered name does not take one that a later entry has planned.
    for (const PlannedCopy &copy : plan.copies)
        reservedNames.insert(copy.targetName.toLower());

    // The copies from `first` on were not started.
    const auto reportLeftOut = [&](qint64 first, CopyReport::Outcome outcome, const QString &reason) {
        for (qint64 left = first; left < total; ++left)
            report(unwritten(plan.copies.at(left), outcome, reason));
    };
    const QString lostReason = messages.logTargetLost(destination.path());

    ImportResult result;
    for (qint64 i = 0; i < total; ++i) {
        // Looked at only between copies, so a copy in progress is finished. With 10 planned and
        // the stop noticed at i = 4, notCopied is 6 and copies 4 to 9 are reported as cancelled.
        if (m_cancelled) {
            result.cancelled = true;
            result.notCopied = total - i;
            reportLeftOut(i, CopyReport::Outcome::cancelled, QString());
            co_return result;
        }
        // The cancel test comes first, so a run that is stopped while its folder is gone ends as
        // cancelled here; the check after the flush in run can then set targetLost as well.
        if (!destination.unchanged()) {
            stopForLostTarget(result, total - i, log);
            reportLeftOut(i, CopyReport::Outcome::failed, lostReason);
            co_return result;
        }
        // The reference stays good across each co_await below: plan lives in this coroutine's
        // frame and its list is not changed.
        const PlannedCopy &copy = std::as_const(plan.copies)[i];
        const QString cardName = fileNameOf(copy.file.path);
        log(copyLine(copy, m_exifTool.has_value(), messages));

        // A photo that already lies in the target folder is not copied beside itself. It counts as
        // failed, and progress is called here because continue skips the call at the end of the
        // loop.
        if (canonicalPath(QFileInfo(copy.file.path).path()) == canonicalTarget) {
            const QString reason = messages.logSkippedSourceFolder(cardName);
            log(errorMarker + reason);
            ++result.failed;
            report(unwritten(copy, CopyReport::Outcome::failed, reason));
            progress(i + 1, total);
            continue;
        }

        // Set while a temporary copy of this photo may exist.
        QString temporaryName = Destination::temporaryName(detail::extensionOf(copy.targetName));
        try {
            const detail::WrittenCopy written = co_await writeCopy(copy, temporaryName, log);
            const detail::SamePhoto samePhoto = [this, temporaryName, written](QString name) {
                return isSamePhoto(std::move(name), temporaryName, written);
            };
            const detail::TargetChoice choice =
                co_await detail::_placeCopy(copy, destination, temporaryName, reservedNames, samePhoto);
            // The file now has its final name, so the temporary one is forgotten; otherwise an
            // error further down would make the handlers delete by a name that is no longer this
            // copy's.
            temporaryName.clear();
            ++result.copied;

            // At most one note is logged: an earlier copy was replaced, the planned name was not
            // used, or the plan itself differs from the card's name. From here on choice.name is
            // the real name, not copy.targetName.
            if (choice.replaces)
                log(detailMarker + messages.logReplaced(choice.name));
            else if (choice.name != copy.targetName)
                log(detailMarker + messages.logRenamedForeign(copy.targetName, choice.name));
            else if (copy.targetName != cardName)
                log(detailMarker + messages.logRenamed(copy.targetName));

            bool withSidecar = false;
            // The sidecar follows the name the copy really got: IMG_0001_2.CR3 gets
            // IMG_0001_2.xmp.
            if (m_writeSidecars && m_exifTool && isRawExtension(copy.file.extension())) {
                withSidecar = co_await writeSidecar(copy, choice.name, log);
                if (withSidecar)
                    ++result.sidecars;
            }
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
                              .bytes = copy.file.size});
        } catch (const detail::TargetLost &) {
            detail::_deleteIfExists(destination.fd(), temporaryName);
            // The current photo counts as not copied too, hence total - i: with 5 planned and i =
            // 2, notCopied grows by 3.
            stopForLostTarget(result, total - i, log);
            reportLeftOut(i, CopyReport::Outcome::failed, lostReason);
            co_return result;
        } catch (const detail::FileSystemError &error) {
            // An empty name means the copy is already in place and there is no temporary file to
            // remove.
            if (!temporaryName.isEmpty())
                detail::_deleteIfExists(destination.fd(), temporaryName);
            // A folder that went away fails every write in it: that is said once, and the run stops.
            if (!destination.unchanged()) {
                stopForLostTarget(result, total - i, log);
                reportLeftOut(i, CopyReport::Outcome::failed, lostReason);
                co_return result;
            }
            // The folder is still there, so only this photo is given up and the loop goes on with
            // the next.
            ++result.failed;
            log(errorMarker + cardName + QStringLiteral(": ") + error.message());
            report(unwritten(copy, CopyReport::Outcome::failed, error.message()));
        } catch (...) {
            // Other exceptions are no outcome of a copy: the temporary file is removed and run
            // closes the session before passing them on.
            if (!temporaryName.isEmpty())
                detail::_deleteIfExists(destination.fd(), temporaryName);
            throw;
        }
        // Reached after a success and after a counted failure alike. The early returns skip it, so
        // done equals total only when the whole plan was gone through.
        progress(i + 1, total);
    }
    co_return result;
}

// Adds to notCopied instead of setting it, so a call with 0 after a cancelled run keeps the
// earlier count. m_destination must still be set, as its path goes into the log line.
void Importer::stopForLostTarget(ImportResult &result, qint64 notCopied, const LogFunction &log) const {
    result.targetLost = true;
    result.notCopied += notCopied;
    log(errorMarker + m_text.messages().logTargetLost(m_destination->path()));
}
