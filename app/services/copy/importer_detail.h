#pragma once

#include "l10n/app_localizations.h"
#include "services/copy/copy_report.h"
#include "services/copy/destination.h"
#include "services/exiftool/exiftool.h"
#include "services/plan/import_plan.h"

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>
#include <QStringList>
#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <sys/types.h>

namespace detail {

// A failed file operation, or a written copy that failed its check. `message` is the operating
// system's text for it, or the importer's own ("No free file name", why a copy is not kept); `path`
// names the file concerned.
class FileSystemError : public std::runtime_error {
public:
    FileSystemError(const QString &message, const QString &path, ReasonCode code = ReasonCode::copyFailed);
    const QString &message() const { return m_message; }
    const QString &path() const { return m_path; }
    // What the report of the copy calls it.
    ReasonCode code() const { return m_code; }

private:
    QString m_message;
    QString m_path;
    ReasonCode m_code;
};

// A copy that does not match the card file as it was read: cut short, with image data other than the
// card file's, or with bytes other than a second read of the card file gives. Worth one more copy from
// the card. `copyRead` and `cardRead` are the hashes of the compared part of the copy and of the card
// file as this attempt read them, so that the next attempt can tell a card that gives other bytes each
// time it is read from a copy that differs the same way each time.
class CardMismatch : public FileSystemError {
public:
    CardMismatch(const FileSystemError &error, QByteArray copyRead = {}, QByteArray cardRead = {});
    const QByteArray &copyRead() const { return m_copyRead; }
    const QByteArray &cardRead() const { return m_cardRead; }

private:
    QByteArray m_copyRead;
    QByteArray m_cardRead;
};

// The error text of the name search when all 9,999 candidates are taken.
inline constexpr char noFreeFileName[] = "No free file name";

// What lies at a name, links followed; for a regular file also which file it is.
struct EntryStatus {
    enum class Kind { none, regularFile, other };
    Kind kind = Kind::none;
    qint64 modifiedMicros = 0;
    qint64 size = 0;
    dev_t device = 0;
    ino_t inode = 0;

    // The same file, unchanged in size and time.
    bool sameFileAs(const EntryStatus &other) const {
        return kind == Kind::regularFile && other.kind == Kind::regularFile && device == other.device &&
               inode == other.inode && size == other.size && modifiedMicros == other.modifiedMicros;
    }
};

// Nothing there; a regular file with its time and size; or anything else (a folder, a link that leads
// nowhere). `name` is relative to the open folder `folder` (AT_FDCWD: to the working directory), or a
// path. Throws FileSystemError when the entry cannot be examined.
EntryStatus entryStatus(int folder, const QString &name);

// The file name to use in the target folder, and whether it replaces an earlier copy of the photo.
struct TargetChoice {
    QString name;
    bool replaces = false;

    friend bool operator==(const TargetChoice &, const TargetChoice &) = default;
};

// The destination changed under the run (see `Destination::unchanged`); the run stops.
struct TargetLost {};

// What tells a photo from another one of the same name, time and size: its capture instant
// (DateTimeOriginal, with SubSecTimeOriginal) and the camera's serial number and image number, as
// ExifTool reads them; empty where a file does not carry the tag.
struct ShotIdentity {
    QString dateTimeOriginal;
    QString subSecTimeOriginal;
    QString serialNumber;
    QString imageNumber;

    // The tags to read.
    static QStringList tags();
    // The identity of `file` in the reading; empty when the file could not be read.
    static ShotIdentity of(const TagReading &reading, const QString &file);
};

// True when a file of the same name, time and size as the card file may be an earlier copy of it: when
// the card file carries no capture instant, always; otherwise the other file must carry the same
// instant, and where both carry a serial number or an image number, the same one.
bool _sameShot(const ShotIdentity &card, const ShotIdentity &other);

// True for a size that a copy of a card file of `cardSize` bytes may have: within 256 KiB either way.
bool plausibleCopySize(qint64 size, qint64 cardSize);
// True for a size that a whole copy written by ExifTool may have: up to 256 KiB larger than the card
// file (the metadata it adds), and at most 64 KiB smaller (padding of the photo's own metadata it may
// drop), so that a read of the card that ended early is never taken for a copy.
bool wholeCopySize(qint64 size, qint64 cardSize);
// True when the card file still has the size and time it had when the card was searched: what was read
// is the file as indexed. Throws FileSystemError when the file cannot be examined.
bool _cardFileUnchanged(const CardFile &file);

// True when the file `name` in the open folder holds bytes of the XXH3-128 `hash`; read on a worker.
// False when it cannot be read.
QCoro::Task<bool> _holdsBytes(int folder, QString name, QByteArray hash);

// What writing a copy achieved.
struct WrittenCopy {
    // Why the copy has no rating and note; nothing when they are in it, read back as written.
    std::optional<QString> withoutMetadata = std::nullopt;
    // The same as a stable name.
    ReasonCode code = ReasonCode::none;
    // The identity of the photo, when it was read from the copy.
    std::optional<ShotIdentity> shot = std::nullopt;
    // The XXH3-128 of the copy's bytes as they were written (see `ContentHash`).
    QByteArray hash = {};
};

// What writing a copy under its temporary name gave, kept until the copy's turn in plan order comes.
struct PreparedCopy {
    // The detail lines of the writing, to follow the copy line.
    QStringList log = {};
    // Set when the copy is ready to be put in place.
    std::optional<WrittenCopy> written = std::nullopt;
    // Why it failed, when it failed with a file-system error.
    std::optional<FileSystemError> error = std::nullopt;
    // Any other error, which ends the run.
    std::exception_ptr unexpected = nullptr;
};

// A planned copy of a run that has been started and not yet finished in plan order.
struct StartedCopy {
    // Its copy line is logged: it was started after every copy before it had finished.
    bool announced = false;
    // The copy's card file lies in the target folder: nothing is written for it.
    bool inTarget = false;
    // Set while a temporary copy of this photo may exist.
    QString temporaryName = {};
    // The writing under the temporary name, until it has been awaited.
    std::optional<QCoro::Task<PreparedCopy>> writing = std::nullopt;
};

// The tags that hold rating and note.
QStringList metadataTags();
// Why the rating and note read from `file` are not the ones written, or nothing when they are.
std::optional<QString> _metadataProblem(const TagReading &reading, const QString &file, qint64 rating,
                                        const QString &comment, const AppLocalizations &messages);

// Whether the file `name` in the destination, of the card file's size (and time, where the destination
// keeps file times), is the same photo.
using SamePhoto = std::function<QCoro::Task<bool>(QString name)>;

// Puts the finished file `temporaryName` under its name in the destination: the planned name, else the
// card file's name numbered _2 .. _9999, each with the characters the destination refuses replaced by
// "_", the first that is free or holds an earlier copy (a file within size, and time where the
// destination keeps times, of the card file that `samePhoto` confirms). Where names must not differ only
// in case, a name taken in another case is judged as taken, and an earlier copy there keeps its name. A
// free name is claimed in one step that fails when another writer took it meanwhile, and an earlier copy
// is replaced only while it is the very file that was judged; otherwise the next candidate is tried.
// Numbered names already reserved are skipped, ignoring case, and so is a permitted form of the planned
// name; a free name taken is reserved. Throws TargetLost when the destination changed, FileSystemError
// "No free file name" when no candidate is left.
QCoro::Task<TargetChoice> _placeCopy(PlannedCopy copy, const Destination &destination, QString temporaryName,
                                     QSet<QString> &reservedNames, SamePhoto samePhoto);

// Gives the file `from` in the open folder the name `to` in one step, unless an entry of that name
// exists: then false, and nothing changed. Throws FileSystemError.
bool placeNew(int folder, const QString &from, const QString &to);
// Gives the file `from` the name `to` in place of the file there, if that is still `judged`; false, and
// nothing changed, when it is not. Throws FileSystemError.
bool replaceJudged(int folder, const QString &from, const QString &to, const EntryStatus &judged);

// The path with its extension replaced by ".xmp".
QString _sidecarPath(const QString &path);
// The extension of a file name, with its dot; empty when it has none.
QString extensionOf(const QString &fileName);
// True for the extensions of JPEG files ("jpg", "jpeg", "jpe"; lower case, without the dot).
bool isJpegExtension(const QString &extension);

// The report of a planned copy that wrote nothing.
CopyReport unwrittenReport(const PlannedCopy &copy, CopyReport::Outcome outcome, const QString &reason,
                           ReasonCode code);

// True when ExifTool's failure says that the file is no photo it can make sense of: damaged, cut short,
// or not of the kind its name says.
bool _looksDamaged(const ExifToolResult &result);

// Why an ExifTool run failed, for the log.
QString _reason(const ExifToolResult &result, std::chrono::milliseconds limit,
                const AppLocalizations &messages);

// Copies the card file byte for byte to the new file `name` in the open folder `folder` (the name must
// be free) and gives it the card file's modification time where `withTime` (a drive that keeps no file
// times may refuse to set one); `_provenOnDisk` flushes it. The bytes move on
// a worker thread, and the card file is read once more there: the copy counts only when it has the
// card file's size and both reads gave the same bytes. Returns their hash. Throws FileSystemError, and
// CardMismatch when the copy is not the card file (`messages` words why).
QCoro::Task<QByteArray> _plainCopy(PlannedCopy copy, int folder, QString name,
                                   const AppLocalizations *messages, bool withTime);
// True when the file `name` in the open folder, flushed and read back from its device on a worker, has
// the hash `written`. Throws FileSystemError when it cannot be flushed or read.
QCoro::Task<bool> _provenOnDisk(int folder, QString name, QByteArray written);

// Deletes the file `name` in the open folder; any failure (above all: nothing there) is ignored.
void _deleteIfExists(int folder, const QString &name);

// Sets the modification time of the file `name` in the open folder. Throws FileSystemError.
void setModifiedMicros(int folder, const QString &name, qint64 micros);

// The worker of `_plainCopy`: it touches nothing but the files named.
struct PlainCopy {
    // The operating system's message on failure.
    std::optional<QString> error = std::nullopt;
    // The hash of the bytes read from the card and written, and how many there were.
    QByteArray hash = {};
    qint64 size = 0;
};
// The modification time is left as the writing made it where `modifiedMicros` is nothing.
PlainCopy copyFileBytes(const QString &source, int folder, const QString &target,
                        std::optional<qint64> modifiedMicros);

} // namespace detail
