#include "services/copy/disk_check.h"
#include "services/copy/importer.h"
#include "services/copy/importer_detail.h"

#include <QCoro/QCoroFuture>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString detailMarker = QStringLiteral("   ↳ ");

// Sidecars that this program writes carry the photo's modification time, within this many microseconds.
constexpr qint64 sidecarTimeTolerance = 2'000'000;

} // namespace

namespace detail {

bool _looksDamaged(const ExifToolResult &result) {
    // ExifTool's words for a file whose structure it cannot follow.
    static const QRegularExpression damage(
        QStringLiteral("format error|not a valid|corrupt|truncated|unexpected end|bad .* (header|segment)"),
        QRegularExpression::CaseInsensitiveOption);
    return !result.timedOut && !result.signal && !result.refusedCharacter &&
           damage.match(result.message).hasMatch();
}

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
    const bool timesKept = m_destination->keeps().keepsFileTimes;
    if (!m_exifTool || !session) {
        const QByteArray hash =
            co_await detail::_plainCopy(copy, folder, temporaryName, &messages, timesKept);
        co_return detail::WrittenCopy{
            .withoutMetadata = messages.exifToolMissing(), .code = ReasonCode::noExifTool, .hash = hash};
    }
    const std::chrono::milliseconds limit = m_copyTimeLimit(copy.file.size);
    const ExifToolResult result = co_await session->copyWithMetadata(
        copy.file.path, temporaryName, copy.entry.rating, copy.entry.comment, limit);
    if (result.ok)
        co_return co_await checkedCopy(copy, temporaryName, session);
    const bool damaged = detail::_looksDamaged(result);
    const QString reason = damaged ? messages.photoFileDamaged() : detail::_reason(result, limit, messages);
    detail::_deleteIfExists(folder, temporaryName);
    QByteArray hash;
    try {
        hash = co_await detail::_plainCopy(copy, folder, temporaryName, &messages, timesKept);
    } catch (const detail::FileSystemError &) {
        log(detailMarker + messages.logExifToolError(reason));
        throw;
    }
    log(detailMarker + messages.logExifToolFailed(reason));
    co_return detail::WrittenCopy{.withoutMetadata = reason,
                                  .code = damaged ? ReasonCode::damagedFile : ReasonCode::exifToolFailed,
                                  .hash = hash};
}

QCoro::Task<detail::WrittenCopy> Importer::checkedCopy(PlannedCopy copy, QString temporaryName,
                                                       ExifTool::Session *session) const {
    const AppLocalizations &messages = m_text.messages();
    const int folder = m_destination->fd();
    // A tool that stopped halfway may still have said it succeeded, and a read of the card that ended
    // early gives a copy cut short.
    const detail::EntryStatus written = detail::entryStatus(folder, temporaryName);
    if (written.kind != detail::EntryStatus::Kind::regularFile)
        throw detail::FileSystemError(messages.logCopyNotKept(messages.checkIncomplete()), temporaryName);
    if (!detail::wholeCopySize(written.size, copy.file.size))
        throw detail::CardMismatch(
            detail::FileSystemError(messages.logCopyNotKept(messages.checkIncomplete()), temporaryName));
    // The copy is hashed as ExifTool wrote it (from the page cache) on a worker while ExifTool reads its
    // tags back; a JPEG's image data is compared with the card file's, which is still in the cache too.
    const bool jpeg = detail::isJpegExtension(copy.file.extension());
    QFuture<WrittenHashes> copyHashing =
        QtConcurrent::run(&diskWorkers(), hashesOfWritten, folder, temporaryName, jpeg);
    std::optional<QFuture<WrittenHashes>> cardHashing;
    if (jpeg)
        cardHashing =
            QtConcurrent::run(&diskWorkers(), hashesOfCardFile, copy.file.path, CardPart::imageData);
    // The capture tags come with the same reading, for judging an earlier copy.
    const QStringList names{temporaryName};
    const TagReading reading =
        co_await session->readTags(names, detail::metadataTags() + detail::ShotIdentity::tags());
    const WrittenHashes copied = co_await copyHashing;
    std::optional<WrittenHashes> card;
    if (cardHashing)
        card = co_await *cardHashing;
    if (copied.error)
        throw detail::FileSystemError(*copied.error, temporaryName);
    const QByteArray hash = copied.hashes->whole;
    const std::optional<detail::ShotIdentity> shot = detail::ShotIdentity::of(reading, temporaryName);
    if (const std::optional<QString> problem = detail::_metadataProblem(
            reading, temporaryName, copy.entry.rating, copy.entry.comment, messages)) {
        // ExifTool leaves a format it cannot write as it was: then the copy read back fine and is the card
        // file itself.
        if (reading.result.ok && (!card || !card->hashes || card->hashes->whole.isEmpty()))
            card =
                co_await QtConcurrent::run(&diskWorkers(), hashesOfCardFile, copy.file.path, CardPart::whole);
        if (reading.result.ok && card->hashes && card->hashes->whole == hash)
            co_return detail::WrittenCopy{.withoutMetadata = messages.formatNotWritable(),
                                          .code = ReasonCode::formatNotWritable,
                                          .shot = shot,
                                          .hash = hash};
        throw detail::FileSystemError(messages.logCopyNotKept(*problem), temporaryName);
    }
    if (card && card->error)
        throw detail::FileSystemError(*card->error, copy.file.path);
    // Only the metadata may differ: the pixels are the card's, byte for byte. Image data that differs
    // came from a read of the card other than this one, or from ExifTool itself.
    if (card && card->scanStart && (!copied.scanStart || copied.hashes->tail != card->hashes->tail))
        throw detail::CardMismatch(
            detail::FileSystemError(messages.logCopyNotKept(messages.checkImageDataDiffers()), temporaryName),
            copied.scanStart ? copied.hashes->tail : QByteArray(), card->hashes->tail);
    co_return detail::WrittenCopy{.withoutMetadata = std::nullopt, .shot = shot, .hash = hash};
}

QCoro::Task<bool> Importer::isSamePhoto(QString existingName, QString temporaryName,
                                        detail::WrittenCopy written, ExifTool::Session *session) const {
    // Where the destination keeps no file times, the file's time says nothing: the photo must show its
    // capture instant, or else the very bytes of this copy.
    const bool timesKept = m_destination->keeps().keepsFileTimes;
    if (!session && timesKept)
        co_return true;
    if (!session) {
        const bool same = co_await detail::_holdsBytes(m_destination->fd(), existingName, written.hash);
        co_return same;
    }
    // The photo's own tags come from its copy when they were not read with the check.
    QStringList names{existingName};
    if (!written.shot)
        names.prepend(temporaryName);
    const TagReading reading = co_await session->readTags(names, detail::ShotIdentity::tags());
    const detail::ShotIdentity photo =
        written.shot ? *written.shot : detail::ShotIdentity::of(reading, temporaryName);
    if (!timesKept && photo.dateTimeOriginal.isEmpty()) {
        const bool same = co_await detail::_holdsBytes(m_destination->fd(), existingName, written.hash);
        co_return same;
    }
    co_return detail::_sameShot(photo, detail::ShotIdentity::of(reading, existingName));
}

QCoro::Task<std::optional<QByteArray>> Importer::writeSidecar(PlannedCopy copy, QString finalName,
                                                              ExifTool::Session *session,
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
            co_return std::nullopt;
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
        QByteArray hash;
        if (!problem) {
            // A drive that keeps no file times may refuse to set one.
            if (m_destination->keeps().keepsFileTimes)
                detail::setModifiedMicros(folder, temporaryName, copy.file.modified.instantMicros());
            const WrittenHashes sidecar =
                co_await QtConcurrent::run(&diskWorkers(), hashesOfWritten, folder, temporaryName, false);
            if (sidecar.error)
                throw detail::FileSystemError(*sidecar.error, temporaryName);
            hash = sidecar.hashes->whole;
            if (!co_await detail::_provenOnDisk(folder, temporaryName, hash))
                problem = messages.copyReadBackDiffers();
        }
        if (problem) {
            log(detailMarker + messages.logSidecarFailed(*problem));
            detail::_deleteIfExists(folder, temporaryName);
            co_return std::nullopt;
        }
        // A destination that went away stops the run before the next copy.
        if (!m_destination->unchanged()) {
            detail::_deleteIfExists(folder, temporaryName);
            co_return std::nullopt;
        }
        // Another writer may have put a sidecar there meanwhile, or changed the one judged above.
        const bool placed = existed ? detail::replaceJudged(folder, temporaryName, sidecarName, existing)
                                    : detail::placeNew(folder, temporaryName, sidecarName);
        if (!placed) {
            detail::_deleteIfExists(folder, temporaryName);
            log(detailMarker + messages.logSidecarKept(sidecarName));
            co_return std::nullopt;
        }
        if (existed)
            log(detailMarker + messages.logReplaced(sidecarName));
        co_return hash;
    } catch (const detail::FileSystemError &error) {
        log(detailMarker + messages.logSidecarFailed(error.message()));
        detail::_deleteIfExists(folder, temporaryName);
        co_return std::nullopt;
    } catch (...) {
        detail::_deleteIfExists(folder, temporaryName);
        throw;
    }
}
