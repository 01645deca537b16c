#include "services/importer.h"

#include "services/folders.h"
#include "services/importer_detail.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <exception>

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

} // namespace

namespace detail {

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

Importer::Importer(std::optional<ExifTool> exifTool, AppText text, bool writeSidecars)
    : m_exifTool(std::move(exifTool))
    , m_text(std::move(text))
    , m_writeSidecars(writeSidecars) {}

QCoro::Task<ImportResult> Importer::run(ImportPlan plan, QString targetFolder, LogFunction log,
                                        ProgressFunction progress) {
    // One ExifTool process serves the whole run (a fresh one only after a hang or a crash), deliberately:
    // starting ExifTool for every photo would take far longer than the copies themselves. Each copy and
    // sidecar is still a command of its own, with its own time limit and result.
    if (m_exifTool)
        m_session = std::make_unique<ExifTool::Session>(*m_exifTool);
    ImportResult result;
    std::exception_ptr error;
    try {
        result =
            co_await copyAll(std::move(plan), std::move(targetFolder), std::move(log), std::move(progress));
    } catch (...) {
        error = std::current_exception();
    }
    // Also after a stop or an error: ExifTool is told to stop and waited for.
    if (m_session) {
        co_await m_session->close();
        m_session.reset();
    }
    if (error)
        std::rethrow_exception(error);
    co_return result;
}

QCoro::Task<ImportResult> Importer::copyAll(ImportPlan plan, QString targetFolder, LogFunction log,
                                            ProgressFunction progress) {
    const AppLocalizations &messages = m_text.messages();
    const qint64 total = plan.copies.size();
    if (!QDir().mkpath(targetFolder)) {
        log(errorMarker + messages.logTargetNotWritable(targetFolder));
        co_return ImportResult{
            .copied = 0, .failed = total, .cancelled = false, .notCopied = 0, .sidecars = 0};
    }
    const QString canonicalTarget = canonicalPath(targetFolder);
    QSet<QString> reservedNames;
    for (const PlannedCopy &copy : plan.copies)
        reservedNames.insert(copy.targetName.toLower());

    ImportResult result;
    for (qint64 i = 0; i < total; ++i) {
        if (m_cancelled) {
            result.cancelled = true;
            result.notCopied = total - i;
            co_return result;
        }
        const PlannedCopy &copy = std::as_const(plan.copies)[i];
        const QString cardName = fileNameOf(copy.file.path);
        log(copyLine(copy, m_exifTool.has_value(), messages));

        if (canonicalPath(QFileInfo(copy.file.path).path()) == canonicalTarget) {
            log(errorMarker + messages.logSkippedSourceFolder(cardName));
            ++result.failed;
            progress(i + 1, total);
            continue;
        }

        QString tempPath; // set while a temporary copy of this photo may exist
        try {
            const detail::TargetChoice choice = detail::_chooseTarget(copy, targetFolder, reservedNames);
            const QString finalPath = detail::joinedPath(targetFolder, choice.name);
            tempPath = detail::_tempPath(finalPath);
            detail::_deleteIfExists(tempPath);
            co_await writeCopy(copy, tempPath, log);
            detail::renameOver(tempPath, finalPath);
            tempPath.clear();
            ++result.copied;

            if (choice.replaces)
                log(detailMarker + messages.logReplaced(choice.name));
            else if (choice.name != copy.targetName)
                log(detailMarker + messages.logRenamedForeign(copy.targetName, choice.name));
            else if (copy.targetName != cardName)
                log(detailMarker + messages.logRenamed(copy.targetName));

            if (m_writeSidecars && m_exifTool && isRawExtension(copy.file.extension())) {
                if (co_await writeSidecar(copy, finalPath, log))
                    ++result.sidecars;
            }
        } catch (const detail::FileSystemError &error) {
            ++result.failed;
            log(errorMarker + cardName + QStringLiteral(": ") + error.message());
        } catch (...) {
            if (!tempPath.isEmpty())
                detail::_deleteIfExists(tempPath);
            throw;
        }
        if (!tempPath.isEmpty())
            detail::_deleteIfExists(tempPath);
        progress(i + 1, total);
    }
    co_return result;
}

QCoro::Task<void> Importer::writeCopy(PlannedCopy copy, QString tempPath, LogFunction log) const {
    if (!m_exifTool) {
        co_await detail::_plainCopy(copy, tempPath);
        co_return;
    }
    const std::chrono::seconds limit = ExifTool::timeoutFor(copy.file.size);
    const ExifToolResult result = co_await m_session->copyWithMetadata(
        copy.file.path, tempPath, copy.entry.rating, copy.entry.comment, limit);
    if (result.ok)
        co_return;
    const AppLocalizations &messages = m_text.messages();
    const QString reason = detail::_reason(result, limit, messages);
    detail::_deleteIfExists(tempPath);
    try {
        co_await detail::_plainCopy(copy, tempPath);
    } catch (const detail::FileSystemError &) {
        log(detailMarker + messages.logExifToolError(reason));
        throw;
    }
    log(detailMarker + messages.logExifToolFailed(reason));
}

QCoro::Task<bool> Importer::writeSidecar(PlannedCopy copy, QString finalPath, LogFunction log) const {
    const AppLocalizations &messages = m_text.messages();
    const QString sidecarPath = detail::_sidecarPath(finalPath);
    const QString name = fileNameOf(sidecarPath);
    const QString tempPath = detail::_tempPath(sidecarPath);
    try {
        const detail::EntryStatus existing = detail::entryStatus(sidecarPath);
        const bool existed = existing.kind != detail::EntryStatus::Kind::none;
        // Only a sidecar this program wrote for the photo (it carries the photo's time) is replaced.
        if (existed && !(existing.kind == detail::EntryStatus::Kind::regularFile &&
                         qAbs(existing.modifiedMicros - copy.file.modified.instantMicros()) <= 2'000'000)) {
            log(detailMarker + messages.logSidecarKept(name));
            co_return false;
        }
        detail::_deleteIfExists(tempPath);
        const ExifToolResult result =
            co_await m_session->writeSidecar(tempPath, copy.entry.rating, copy.entry.comment);
        if (!result.ok) {
            log(detailMarker +
                messages.logSidecarFailed(detail::_reason(result, ExifTool::sidecarTimeout, messages)));
            detail::_deleteIfExists(tempPath);
            co_return false;
        }
        detail::setModifiedMicros(tempPath, copy.file.modified.instantMicros());
        detail::renameOver(tempPath, sidecarPath);
        if (existed)
            log(detailMarker + messages.logReplaced(name));
        detail::_deleteIfExists(tempPath);
        co_return true;
    } catch (const detail::FileSystemError &error) {
        log(detailMarker + messages.logSidecarFailed(error.message()));
        detail::_deleteIfExists(tempPath);
        co_return false;
    }
}
