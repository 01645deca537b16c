#pragma once

#include "services/receipt/hash_format.h"

#include <QString>
#include <optional>

// The hash of a file as the device holds it: the file's pages are dropped from the page cache before
// it is read, so a copy that only the cache still holds intact is not taken for a good one, and dropped
// again afterwards, so a long check does not crowd out what the system keeps cached. `folder` is an open
// folder the path is relative to (AT_FDCWD: the working directory). Blocks; meant for a worker thread.
struct FileHashResult {
    std::optional<QString> hash;
    qint64 size = 0;
    // The operating system's message when the file cannot be read.
    QString error;
};
FileHashResult hashFileFromDevice(int folder, const QString &path, HashFormat format);
