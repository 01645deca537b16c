#pragma once

#include "services/exiftool/exiftool.h"

#include <QCoro/QCoroTask>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace detail {

// "-ec", "-ignoreMinorErrors", "-quiet": a fresh list on every call.
QStringList _common();

// The fixed places where ExifTool may live, in the order they are tried: the copy shipped with the
// program, then the usual install locations. Only when none of them works is the user's login shell
// asked for the one on its search path (`_fromCommand`).
QStringList _fixedCandidates();

// The shell that looks ExifTool up: the user's login shell from $SHELL, else /bin/sh.
QString _loginShell();

// Runs the login shell with the arguments to completion; its output's non-empty trimmed lines, or
// nothing when it cannot start, exits with a code other than 0, or `stop` (when given) is requested
// first (then it is killed with what it started).
QCoro::Task<QStringList> _fromCommand(QStringList arguments,
                                      std::shared_ptr<const Cancellation> stop = nullptr);

// Starts `program` with "-@" "-", writes the arguments to its standard input one per line and waits at
// most `limit`; success needs exit code 0 and a regular file at `outputPath`.
QCoro::Task<ExifToolResult> _run(QString program, QStringList arguments, QString outputPath,
                                 std::chrono::milliseconds limit);

// The result of a tool that has ended before it answered otherwise: stopped by a signal; exit code 0
// with a regular file at `outputPath` (a relative one taken in the open folder `folder`, or AT_FDCWD);
// or a failure with its exit code. `errors` is its standard error.
ExifToolResult endResult(const QProcess &process, const QByteArray &errors, int folder,
                         const QString &outputPath);

// Doubles every backslash and writes CR as backslash-r and LF as backslash-n, so the text fits on one
// argument line and "-ec" turns it back into exactly the same characters.
QString _escape(const QString &text);

// The character that keeps ExifTool from taking the path as one argument line naming exactly this file:
// a line break, or (for an output path) the "%" of a name code that ExifTool would expand into another
// name. Nothing when the path can be passed on.
std::optional<QChar> _refusedInSource(const QString &path);
std::optional<QChar> _refusedInOutput(const QString &path);

// The arguments of one command, or the character of a path that ExifTool could not take.
struct CommandArguments {
    QStringList arguments = {};
    std::optional<QChar> refused = std::nullopt;
};

// The arguments of one copy with metadata, or of one new sidecar.
CommandArguments copyArguments(const QString &source, const QString &output, qint64 rating,
                               const QString &comment);
CommandArguments sidecarArguments(const QString &output, qint64 rating, const QString &comment);
// The arguments of one reading of `tags` (each as "-" + tag) from the files `names`, as JSON.
CommandArguments readArguments(const QStringList &names, const QStringList &tags);
// The files and values in ExifTool's JSON answer to `readArguments(names, ...)`, by the names given.
QHash<QString, QHash<QString, QString>> _parseReading(const QByteArray &json, const QStringList &names);

// The system's message when `program` cannot be started at all (missing, a folder, not executable);
// nothing when it may be started.
std::optional<QString> cannotStart(const QString &program);

} // namespace detail
