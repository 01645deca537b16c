/*
 * Writes one photo and its sidecar into the destination that Importer::run holds. writeCopy fills
 * a temporary name, through the ExifTool session or byte for byte, and leaves the final name to
 * its caller. writeSidecar also starts from a temporary name but puts the finished XMP file in
 * place itself. Both use the folder's descriptor and the open session, so they may be called only
 * while a run is going on.
 */
#include "services/importer.h"
#include "services/importer_detail.h"

#include <QFileInfo>

namespace {

const QString detailMarker = QStringLiteral("   ↳ ");

// Sidecars that this program writes carry the photo's modification time, within this many microseconds.
constexpr qint64 sidecarTimeTolerance = 2'000'000;

} // namespace

// An empty result means that rating and comment are in the copy; a text says why they are not,
// although the photo itself was copied. An exception means there is no usable copy.
QCoro::Task<std::optional<QString>> Importer::writeCopy(PlannedCopy copy, QString temporaryName,
                                                        LogFunction log) const {
    const AppLocalizations &messages = m_text.messages();
    const int folder = m_destination->fd();
    if (!m_exifTool) {
        co_await detail::_plainCopy(copy, folder, temporaryName);
        co_return messages.exifToolMissing();
    }
    const std::chrono::seconds limit = ExifTool::timeoutFor(copy.file.size);
    const ExifToolResult result = co_await m_session->copyWithMetadata(
        copy.file.path, temporaryName, copy.entry.rating, copy.entry.comment, limit);
    if (result.ok) {
        co_await detail::flushFile(folder, temporaryName);
        co_return std::nullopt;
    }
    const QString reason = detail::_reason(result, limit, messages);
    // ExifTool may have left part of a file, and the plain copy needs the name to be free.
    detail::_deleteIfExists(folder, temporaryName);
    try {
        co_await detail::_plainCopy(copy, folder, temporaryName);
    } catch (const detail::FileSystemError &) {
        // When the plain copy fails as well, the ExifTool reason is logged here, since the
        // exception carries only the second failure to copyAll.
        log(detailMarker + messages.logExifToolError(reason));
        throw;
    }
    log(detailMarker + messages.logExifToolFailed(reason));
    co_return reason;
}

QCoro::Task<bool> Importer::writeSidecar(PlannedCopy copy, QString finalName, LogFunction log) const {
    const AppLocalizations &messages = m_text.messages();
    const int folder = m_destination->fd();
    const QString sidecarName = detail::_sidecarPath(finalName);
    const QString temporaryName = Destination::temporaryName(QStringLiteral(".xmp"));
    try {
        const detail::EntryStatus existing = detail::entryStatus(folder, sidecarName);
        const bool existed = existing.kind != detail::EntryStatus::Kind::none;
        // Only a sidecar this program wrote for the photo (it carries the photo's time) is replaced.
        const auto ours = [&copy](const detail::EntryStatus &status) {
            // For a photo taken as modified at 12:00:00, a sidecar dated 12:00:02 still counts as
            // ours; one dated 12:00:03 is kept as someone else's.
            return status.kind == detail::EntryStatus::Kind::regularFile &&
                   qAbs(status.modifiedMicros - copy.file.modified.instantMicros()) <= sidecarTimeTolerance;
        };
        if (existed && !ours(existing)) {
            log(detailMarker + messages.logSidecarKept(sidecarName));
            co_return false;
        }
        const ExifToolResult result =
            co_await m_session->writeSidecar(temporaryName, copy.entry.rating, copy.entry.comment);
        if (!result.ok) {
            log(detailMarker +
                messages.logSidecarFailed(detail::_reason(result, ExifTool::sidecarTimeout, messages)));
            detail::_deleteIfExists(folder, temporaryName);
            co_return false;
        }
        // This time is what lets the test above recognise the sidecar in a later import, so it is
        // set before the file gets its final name.
        detail::setModifiedMicros(folder, temporaryName, copy.file.modified.instantMicros());
        // Flushed before it is placed, so that the final name does not appear with contents that
        // are not yet on the disk.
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
        // The photo is already in place at this point, so a failed sidecar is only logged and
        // returned as false; it does not make the copy fail.
        log(detailMarker + messages.logSidecarFailed(error.message()));
        detail::_deleteIfExists(folder, temporaryName);
        co_return false;
    } catch (...) {
        detail::_deleteIfExists(folder, temporaryName);
        throw;
    }
}
