#include "services/copy/importer.h"
#include "services/copy/importer_detail.h"

#include <QCoro/QCoroFuture>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString detailMarker = QStringLiteral("   ↳ ");

// Sidecars that this program writes carry the photo's modification time, within this many microseconds.
constexpr qint64 sidecarTimeTolerance = 2'000'000;

} // namespace

namespace detail {

QStringList metadataTags() {
    return {QStringLiteral("XMP:Rating"), QStringLiteral("XMP:Description")};
}

std::optional<QString> _metadataProblem(const TagReading &reading, const QString &file, qint64 rating,
                                        const QString &comment, const AppLocalizations &messages) {
    if (!reading.files.contains(file) && !reading.result.ok)
        return messages.checkMetadataUnreadable(_reason(reading.result, ExifTool::readTimeout, messages));
    // An empty note leaves no description at all.
    if (reading.value(file, QStringLiteral("Rating")) != QString::number(rating) ||
        reading.value(file, QStringLiteral("Description")).value_or(QString()) !=
            ExifTool::storedText(comment))
        return messages.checkMetadataDiffers();
    return std::nullopt;
}

} // namespace detail

QCoro::Task<detail::WrittenCopy> Importer::writeCopy(PlannedCopy copy, QString temporaryName,
                                                     ExifTool::Session *session, LogFunction log) const {
    const AppLocalizations &messages = m_text.messages();
    const int folder = m_destination->fd();
    if (!m_exifTool || !session) {
        co_await detail::_plainCopy(copy, folder, temporaryName);
        co_return detail::WrittenCopy{.withoutMetadata = messages.exifToolMissing()};
    }
    const std::chrono::milliseconds limit = m_copyTimeLimit(copy.file.size);
    const ExifToolResult result = co_await session->copyWithMetadata(
        copy.file.path, temporaryName, copy.entry.rating, copy.entry.comment, limit);
    if (result.ok)
        co_return co_await checkedCopy(copy, temporaryName, session);
    const QString reason = detail::_reason(result, limit, messages);
    detail::_deleteIfExists(folder, temporaryName);
    try {
        co_await detail::_plainCopy(copy, folder, temporaryName);
    } catch (const detail::FileSystemError &) {
        log(detailMarker + messages.logExifToolError(reason));
        throw;
    }
    log(detailMarker + messages.logExifToolFailed(reason));
    co_return detail::WrittenCopy{.withoutMetadata = reason};
}

QCoro::Task<detail::WrittenCopy> Importer::checkedCopy(PlannedCopy copy, QString temporaryName,
                                                       ExifTool::Session *session) const {
    const AppLocalizations &messages = m_text.messages();
    const int folder = m_destination->fd();
    // A tool that stopped halfway may still have said it succeeded.
    const detail::EntryStatus written = detail::entryStatus(folder, temporaryName);
    if (written.kind != detail::EntryStatus::Kind::regularFile ||
        !detail::plausibleCopySize(written.size, copy.file.size))
        throw detail::FileSystemError(messages.logCopyNotKept(messages.checkIncomplete()), temporaryName);
    // The copy goes to the disk on a worker while ExifTool reads it back, so the check costs no time of
    // its own. The capture tags come with the same reading, for judging an earlier copy.
    QFuture<std::optional<QString>> flushed = QtConcurrent::run(detail::flushFileNow, folder, temporaryName);
    const QStringList names{temporaryName};
    const TagReading reading =
        co_await session->readTags(names, detail::metadataTags() + detail::ShotIdentity::tags());
    const std::optional<QString> flushError = co_await flushed;
    if (flushError)
        throw detail::FileSystemError(*flushError, temporaryName);
    if (const std::optional<QString> problem =
            detail::_metadataProblem(reading, temporaryName, copy.entry.rating, copy.entry.comment, messages))
        throw detail::FileSystemError(messages.logCopyNotKept(*problem), temporaryName);
    co_return detail::WrittenCopy{.withoutMetadata = std::nullopt,
                                  .shot = detail::ShotIdentity::of(reading, temporaryName)};
}

QCoro::Task<bool> Importer::isSamePhoto(QString existingName, QString temporaryName,
                                        detail::WrittenCopy written, ExifTool::Session *session) const {
    if (!session)
        co_return true;
    // The photo's own tags come from its copy when they were not read with the check.
    QStringList names{existingName};
    if (!written.shot)
        names.prepend(temporaryName);
    const TagReading reading = co_await session->readTags(names, detail::ShotIdentity::tags());
    const detail::ShotIdentity photo =
        written.shot ? *written.shot : detail::ShotIdentity::of(reading, temporaryName);
    co_return detail::_sameShot(photo, detail::ShotIdentity::of(reading, existingName));
}

QCoro::Task<bool> Importer::writeSidecar(PlannedCopy copy, QString finalName, ExifTool::Session *session,
                                         LogFunction log) const {
    const AppLocalizations &messages = m_text.messages();
    const int folder = m_destination->fd();
    const QString sidecarName = detail::_sidecarPath(finalName);
    const QString temporaryName = Destination::temporaryName(QStringLiteral(".xmp"));
    try {
        const detail::EntryStatus existing = detail::entryStatus(folder, sidecarName);
        const bool existed = existing.kind != detail::EntryStatus::Kind::none;
        // Only a sidecar this program wrote for the photo (it carries the photo's time) is replaced.
        const auto ours = [&copy](const detail::EntryStatus &status) {
            return status.kind == detail::EntryStatus::Kind::regularFile &&
                   qAbs(status.modifiedMicros - copy.file.modified.instantMicros()) <= sidecarTimeTolerance;
        };
        if (existed && !ours(existing)) {
            log(detailMarker + messages.logSidecarKept(sidecarName));
            co_return false;
        }
        const ExifToolResult result =
            co_await session->writeSidecar(temporaryName, copy.entry.rating, copy.entry.comment);
        std::optional<QString> problem;
        if (result.ok) {
            const QStringList names{temporaryName};
            const TagReading reading = co_await session->readTags(names, detail::metadataTags());
            problem = detail::_metadataProblem(reading, temporaryName, copy.entry.rating, copy.entry.comment,
                                               messages);
        } else {
            problem = detail::_reason(result, ExifTool::sidecarTimeout, messages);
        }
        if (problem) {
            log(detailMarker + messages.logSidecarFailed(*problem));
            detail::_deleteIfExists(folder, temporaryName);
            co_return false;
        }
        detail::setModifiedMicros(folder, temporaryName, copy.file.modified.instantMicros());
        co_await detail::flushFile(folder, temporaryName);
        // A destination that went away stops the run before the next copy.
        if (!m_destination->unchanged()) {
            detail::_deleteIfExists(folder, temporaryName);
            co_return false;
        }
        // Another writer may have put a sidecar there meanwhile, or changed the one judged above.
        const bool placed = existed ? detail::replaceJudged(folder, temporaryName, sidecarName, existing)
                                    : detail::placeNew(folder, temporaryName, sidecarName);
        if (!placed) {
            detail::_deleteIfExists(folder, temporaryName);
            log(detailMarker + messages.logSidecarKept(sidecarName));
            co_return false;
        }
        if (existed)
            log(detailMarker + messages.logReplaced(sidecarName));
        co_return true;
    } catch (const detail::FileSystemError &error) {
        log(detailMarker + messages.logSidecarFailed(error.message()));
        detail::_deleteIfExists(folder, temporaryName);
        co_return false;
    } catch (...) {
        detail::_deleteIfExists(folder, temporaryName);
        throw;
    }
}
