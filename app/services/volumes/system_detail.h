#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <optional>

class Cancellation;

// The steps of the free-space query, visible to tests.
namespace detail {

// The nearest existing folder of `path` (made absolute and normalised), following links; none when not
// even the root is a folder. Throws std::filesystem::filesystem_error "Exists failed" with the path and
// the operating system's error when the existence test fails for another reason than absence.
std::optional<QString> _existingFolder(const QString &path);

// The host's answer on the system channel; none for null, for values below 1 and for any error.
QCoro::Task<std::optional<qint64>> _macAvailable(QString folder);

// How long df may take before the free space counts as unknown (a hanging network volume).
inline constexpr std::chrono::seconds dfLimit{10};

// Runs "df -Pk <folder>" (an argument list, no shell) and reads its answer. None when df fails, runs
// past `limit` or `cancel` (when given) is requested; df is killed then.
QCoro::Task<std::optional<qint64>> _dfAvailable(QString folder, const Cancellation *cancel = nullptr,
                                                std::chrono::milliseconds limit = dfLimit);

// Reads df's POSIX output (1024-byte blocks): the available blocks of the last line times 1024; none
// for fewer than 2 lines or a last line without the expected columns.
std::optional<qint64> _parseDfOutput(const QString &output);

} // namespace detail
