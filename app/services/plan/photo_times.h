#pragma once

#include "services/exiftool/exiftool_session.h"
#include "services/plan/import_plan.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

// Reads the capture time each photo of `paths` carries (DateTimeOriginal with SubSecTimeOriginal and
// OffsetTimeOriginal) with one command through `session`. A photo without a readable capture time is
// left out; so are all when the command fails.
QCoro::Task<PhotoTimes> readPhotoTimes(ExifTool::Session &session, QStringList paths);

namespace detail {

// The capture time of the three tags' values: "2024:05:01 10:11:12", its fraction of a second ("123",
// optional) and its offset from UTC ("+02:00", "Z", optional). A local wall-clock time without an
// offset, an instant with one; nothing when the date and time cannot be read.
std::optional<DateTime> _photoTime(const QString &dateTime, const std::optional<QString> &subSeconds,
                                   const std::optional<QString> &offset);

} // namespace detail
