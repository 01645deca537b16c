#pragma once

#include "services/exiftool.h"

#include <QCoro/QCoroTask>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace detail {

// "-ec", "-ignoreMinorErrors", "-quiet": a fresh list on every call.
QStringList _common();

// Where ExifTool may live, in the order they are tried: the copy shipped with the program, the usual
// install locations, then whatever the user's login shell finds on its search path.
QCoro::Task<QStringList> _candidates();

// The shell that looks ExifTool up: the user's login shell from $SHELL, else /bin/sh.
QString _loginShell();

// Runs the login shell with the arguments to completion; its output's non-empty trimmed lines, or
// nothing when it cannot start or exits with a code other than 0.
QCoro::Task<QStringList> _fromCommand(QStringList arguments);

// Starts `program` with "-@" "-", writes the arguments to its standard input one per line and waits at
// most `limit`; success needs exit code 0 and a regular file at `outputPath`.
QCoro::Task<ExifToolResult> _run(QString program, QStringList arguments, QString outputPath,
                                 std::chrono::milliseconds limit);

void _kill(QProcess &process);

// Doubles every backslash and turns CR LF and LF into backslash-n, so the text fits on one line.
QString _escape(const QString &text);

// True when ExifTool could not take the path as one argument line naming exactly this file: it holds
// a line break, or (for an output path) a "%" code that ExifTool would expand into another name.
bool _unsafeSourcePath(const QString &path);
bool _unsafeOutputPath(const QString &path);

// The arguments of one copy with metadata, or of one new sidecar; nothing when a path is unsafe.
std::optional<QStringList> copyArguments(const QString &source, const QString &output, qint64 rating,
                                         const QString &comment);
std::optional<QStringList> sidecarArguments(const QString &output, qint64 rating, const QString &comment);

// The system's message when `program` cannot be started at all (missing, a folder, not executable);
// nothing when it may be started.
std::optional<QString> cannotStart(const QString &program);

} // namespace detail
