#pragma once

#include "l10n/app_localizations.h"
#include "services/exiftool.h"
#include "services/import_plan.h"

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>
#include <chrono>
#include <optional>
#include <stdexcept>

namespace detail {

// A failed file operation. `message` is the operating system's text for it, or the importer's own
// ("No free file name"); `path` names the file concerned.
class FileSystemError : public std::runtime_error {
public:
    FileSystemError(const QString &message, const QString &path);
    const QString &message() const { return m_message; }
    const QString &path() const { return m_path; }

private:
    QString m_message;
    QString m_path;
};

// The error text of the name search when all 9,999 candidates are taken.
inline constexpr char noFreeFileName[] = "No free file name";

// What lies at a path, links followed.
struct EntryStatus {
    enum class Kind { none, regularFile, other };
    Kind kind = Kind::none;
    qint64 modifiedMicros = 0;
    qint64 size = 0;
};

// Nothing there; a regular file with its time and size; or anything else (a folder, a link that leads
// nowhere). Throws FileSystemError when the entry cannot be examined.
EntryStatus entryStatus(const QString &path);

// The file name to use in the target folder, and whether it replaces an earlier copy of the photo.
struct TargetChoice {
    QString name;
    bool replaces = false;

    friend bool operator==(const TargetChoice &, const TargetChoice &) = default;
};

// The planned name, else the card file's name numbered _2 .. _9999: the first that is free (then
// reserved) or holds an earlier copy. Numbered names already reserved are skipped, ignoring case.
// Throws FileSystemError "No free file name" when none is left.
TargetChoice _chooseTarget(const PlannedCopy &copy, const QString &targetFolder,
                           QSet<QString> &reservedNames);

// The folder joined with a name by one "/".
QString joinedPath(const QString &folder, const QString &name);

// "." + name without extension + ".cvl-tmp" + extension, in the same folder.
QString _tempPath(const QString &path);
// The path with its extension replaced by ".xmp".
QString _sidecarPath(const QString &path);

// Why an ExifTool run failed, for the log.
QString _reason(const ExifToolResult &result, std::chrono::milliseconds limit,
                const AppLocalizations &messages);

// Copies the card file byte for byte to `target` (which must not exist) and gives it the card file's
// modification time. The bytes move on a worker thread. Throws FileSystemError.
QCoro::Task<void> _plainCopy(PlannedCopy copy, QString target);

// Deletes the file at `path`; any failure (above all: nothing there) is ignored.
void _deleteIfExists(const QString &path);

// Renames `from` to `to`, replacing a file there in one step. Throws FileSystemError.
void renameOver(const QString &from, const QString &to);
// Sets the modification time of `path`. Throws FileSystemError.
void setModifiedMicros(const QString &path, qint64 micros);

// The worker of `_plainCopy`: touches nothing but the two files. The operating system's message on
// failure.
std::optional<QString> copyFileBytes(const QString &source, const QString &target, qint64 modifiedMicros);

} // namespace detail
