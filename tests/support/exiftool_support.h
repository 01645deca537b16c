#pragma once

#include "services/exiftool/exiftool.h"
#include "support/tiny_jpeg.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Helpers for the tests that run ExifTool, real or fake.
namespace testing {

// Writes an executable shell script `name` into `folder`. It answers "-ver" with "99.0" and exit code 0,
// so it passes the version probe; for every other call it runs `body` (shell commands). Returns its path.
QString writeFakeTool(const QString &folder, const QString &name, const QString &body);

// Writes an executable bash script `name` into `folder` that answers "-ver" like `writeFakeTool` and
// otherwise speaks ExifTool's stay-open protocol on standard input: arguments one per line, "-echo4"
// TEXT printed to standard error after each command with "${status}" replaced, "{ready<N>}" on standard
// output after "-execute<N>", and an end on "-stay_open" "False". For every command it runs `body`
// (bash commands) in the script's own shell, with these variables:
//   c       the number of the command, counted over all processes of this script (1, 2, ...)
//   w       for a command that writes (not a reading), its number among those, counted the same way
//   reading 1 for a reading of tags ("-j"), else empty
//   photo   the card file's name (IMG_0001.JPG) for a copy, and for a reading of a copy this process
//           wrote; else empty. Counters are racy when several processes run at once: key on `photo`.
//   args    the command's arguments (an array); out: the argument after "-o"
//   status  the command's status, 0 unless the body sets it
// The body may call `act` to do what ExifTool would: write the file after "-o" (a copy of the last
// argument when "-P" is given, else a small sidecar) and remember its rating and description, or answer
// a reading with what each named file was written with (only within the same process).
// The warm-up of a session (a copy in a private folder "corvella-warm-*") and a "-ver" command are done
// at once, without the body, and counted nowhere.
// The body may define a function `stop` to replace what "-stay_open False" does (note and exit).
// It records, beside itself: NAME.argv (the process arguments), NAME.starts and NAME.stops (one process
// id per start and per stop), NAME.probes (one process id per "-ver" run of its own), NAME.cmd<c> (the
// arguments of command c), NAME.pid<c> (who ran it).
QString writeStayOpenFake(const QString &folder, const QString &name, const QString &body);

// The ExifTool (real or fake) at `program`, once it answered the version probe; nothing otherwise.
std::optional<ExifTool> workingTool(const QString &program);

// The lines of a text file, without the final line feed; empty when it cannot be read.
QStringList fileLines(const QString &path);

// Writes `bytes` to `path`; false on failure.
bool writeFile(const QString &path, const QByteArray &bytes);

// Sets the modification time of `path` (microseconds since the epoch); false on failure.
bool setModifiedMicros(const QString &path, qint64 micros);
// The modification time of `path` in microseconds since the epoch; -1 when there is no such file.
qint64 modifiedMicros(const QString &path);

// Writes tags into files with one run of the real ExifTool: for each file, its assignments
// ("DateTimeOriginal=2024:05:01 10:11:12", ...). False when a file was not written.
bool writeTags(const QList<QPair<QString, QStringList>> &files);

// The value of one tag of a file, byte for byte, as the real ExifTool reads it ("-b").
QString readTagText(const QString &path, const QString &tag);

// Reads XMP:Rating and XMP:Description from a file with the real ExifTool ("-j"); empty on failure.
QJsonObject readXmp(const QString &path);
// The same for many files with one run of ExifTool, by path; a file it cannot read is left out.
QHash<QString, QJsonObject> readXmpOfFiles(const QStringList &paths);

} // namespace testing

// Shows an ExifTool result in a failed comparison.
char *toString(const ExifToolResult &result);
Q_DECLARE_METATYPE(ExifToolResult)
