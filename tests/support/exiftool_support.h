#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

// Helpers for the tests that run ExifTool, real or fake.
namespace testing {

// Writes an executable shell script `name` into `folder`. It answers "-ver" with "99.0" and exit code 0,
// so it passes the version probe; for every other call it runs `body` (shell commands). Returns its path.
QString writeFakeTool(const QString &folder, const QString &name, const QString &body);

// A small valid JPEG (16 x 16 pixels, no metadata).
QByteArray tinyJpeg();

// Writes `bytes` to `path`; false on failure.
bool writeFile(const QString &path, const QByteArray &bytes);

// Sets the modification time of `path` (microseconds since the epoch); false on failure.
bool setModifiedMicros(const QString &path, qint64 micros);
// The modification time of `path` in microseconds since the epoch; -1 when there is no such file.
qint64 modifiedMicros(const QString &path);

// Reads XMP:Rating and XMP:Description from a file with the real ExifTool ("-j"); empty on failure.
QJsonObject readXmp(const QString &path);

} // namespace testing
