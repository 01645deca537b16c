#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <chrono>
#include <memory>
#include <optional>

class Cancellation;

// The outcome of one ExifTool run. Six shapes occur: success; a failure with the tool's exit code (and
// its error text, possibly empty); a tool stopped by a signal (and its error text); a time-out; a start
// failure (the system's message); and a refused path (the character ExifTool could not take).
struct ExifToolResult {
    // Every field has its default, so each shape below names only what it sets.
    bool timedOut = false;
    bool ok = false;
    QString message = {};
    std::optional<int> exitCode = std::nullopt;
    // The signal that ended the tool before it could answer.
    std::optional<int> signal = std::nullopt;
    // The character that kept a path from being passed on.
    std::optional<QChar> refusedCharacter = std::nullopt;

    static ExifToolResult success() { return {.ok = true}; }
    static ExifToolResult timeout() { return {.timedOut = true}; }
    static ExifToolResult startFailure(const QString &message) { return {.message = message}; }
    static ExifToolResult failure(const QString &message, int exitCode) {
        return {.message = message, .exitCode = exitCode};
    }
    static ExifToolResult stopped(const QString &message, int signal) {
        return {.message = message, .signal = signal};
    }
    static ExifToolResult refused(QChar character) { return {.refusedCharacter = character}; }

    friend bool operator==(const ExifToolResult &, const ExifToolResult &) = default;
};

// What one ExifTool command read from files: the outcome of the command, and for every file it could read
// (named as it was given) the tags found in it with their values as text.
struct TagReading {
    ExifToolResult result;
    QHash<QString, QHash<QString, QString>> files;

    // The value of `tag` in `file`; nothing when the file could not be read or does not carry the tag.
    std::optional<QString> value(const QString &file, const QString &tag) const;
};

class ExifTool;
namespace detail {
// How long a candidate may take to answer "-ver".
inline constexpr std::chrono::seconds defaultProbeLimit{30};
// Tries the candidates in order, as `ExifTool::locate` does with its own list.
// A candidate that does not answer "-ver" within `probeLimit` is stopped and passed over. Once `stop`
// (when given) is requested, the probe under way is killed with what it started, and nothing is found.
// With an open folder `folder` (which it then owns and closes), each candidate is asked through a
// session working there, and the session that answers is kept for the first import into that folder.
QCoro::Task<std::optional<ExifTool>> _firstWorking(QStringList candidates,
                                                   std::chrono::milliseconds probeLimit = defaultProbeLimit,
                                                   std::shared_ptr<const Cancellation> stop = nullptr,
                                                   int folder = -1);
} // namespace detail

// A located ExifTool that answered the version probe. Made only by `locate`. `copyWithMetadata` and
// `writeSidecar` each start a process of their own that reads its arguments from standard input, one per
// line; a `Session` (exiftool_session.h) runs many such commands through one process.
class ExifTool {
public:
    class Session;
    struct ProbeSession;

    // Absolute path of the executable.
    const QString &path() const { return m_path; }
    // Its trimmed answer to "-ver".
    const QString &version() const { return m_version; }

    // The first candidate that exists and answers "-ver" with exit code 0; nothing when none does.
    static QCoro::Task<std::optional<ExifTool>> locate();
    // The same, given up once `stop` is requested (the program is ending): the probe or login shell under
    // way is killed together with the processes it started, none starts after it, and nothing is found.
    static QCoro::Task<std::optional<ExifTool>> locateUntil(std::shared_ptr<const Cancellation> stop);
    // The same as `locate()`, asked through a session that works in the existing folder `workingFolder`:
    // the tool found keeps that process running for the first import into the folder (`takeSession`), so
    // that the probe and the import's first ExifTool are one process start. Without such a folder, as
    // `locate()`.
    static QCoro::Task<std::optional<ExifTool>> locateIn(QString workingFolder);

    // The session that answered the version probe, when it works in the open folder `folder` (the same
    // folder, whatever its path now); nothing otherwise. It is handed out once, to whichever copy of this
    // tool asks first; a session not taken ends with the last copy.
    std::shared_ptr<Session> takeSession(int folder) const;

    // Writes a copy of `source` to the new file `output` with the rating and the comment as XMP, keeping
    // the source's modification time. The source is not changed.
    QCoro::Task<ExifToolResult> copyWithMetadata(QString source, QString output, qint64 rating,
                                                 QString comment, std::chrono::milliseconds timeout) const;
    // Creates a new XMP file at `output` that holds only the rating and the description.
    QCoro::Task<ExifToolResult> writeSidecar(QString output, qint64 rating, QString comment) const;

    // The text as the description holds it once written: XMP cannot carry control characters other
    // than tab, line feed and carriage return, nor U+FFFE, U+FFFF and halves of surrogate pairs; each
    // of these becomes U+FFFD. Every other character stays as it is.
    static QString storedText(const QString &text);

    // 60 s plus one second for every whole 5,000,000 bytes.
    static std::chrono::seconds timeoutFor(qint64 bytes);

    static constexpr std::chrono::seconds sidecarTimeout{60};
    // For reading tags: ExifTool reads only a file's metadata, whatever its size.
    static constexpr std::chrono::seconds readTimeout{60};

private:
    ExifTool(QString path, QString version)
        : m_path(std::move(path))
        , m_version(std::move(version)) {}
    friend QCoro::Task<std::optional<ExifTool>>
    detail::_firstWorking(QStringList candidates, std::chrono::milliseconds probeLimit,
                          std::shared_ptr<const Cancellation> stop, int folder);

    QString m_path;
    QString m_version;
    // Shared by the copies of this tool.
    std::shared_ptr<ProbeSession> m_probe;
};
