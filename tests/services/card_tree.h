#pragma once

// Helpers for tests that build card folder trees in a temporary folder and walk them.

#include "services/card/card_index.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

namespace cardtree {

// Sets the modification time to `micros` microseconds since the epoch (an instant).
inline bool setModifiedMicros(const QString &path, qint64 micros) {
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = micros / 1'000'000;
    times[1].tv_nsec = long(micros % 1'000'000) * 1000;
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// Writes a file, creating its folders; with `modifiedMicros`, sets its modification time.
inline bool writeFile(const QString &path, const QByteArray &bytes = QByteArray("x"),
                      std::optional<qint64> modifiedMicros = std::nullopt) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return !modifiedMicros || setModifiedMicros(path, *modifiedMicros);
}

struct BuildOutcome {
    std::optional<CardIndex> index;
    bool cancelled = false;
};

// Awaits the walk and turns SearchCancelled into a value (a throwing task cannot be waited for).
inline QCoro::Task<BuildOutcome> buildIndex(QString root, std::function<bool()> isCancelled, bool recursive) {
    BuildOutcome outcome;
    try {
        outcome.index = co_await CardIndex::build(root, isCancelled, recursive);
    } catch (const SearchCancelled &) {
        outcome.cancelled = true;
    }
    co_return outcome;
}

inline BuildOutcome waitForIndex(
    const QString &root, bool recursive, std::function<bool()> isCancelled = [] { return false; }) {
    return QCoro::waitFor(buildIndex(root, std::move(isCancelled), recursive));
}

} // namespace cardtree
