#pragma once

#include "services/copy/content_hash.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QThreadPool;

// What the device returned of a file the run wrote, or why it could not be read.
struct DiskReading {
    QByteArray hash;
    // The operating system's message when flushing or reading failed.
    std::optional<QString> error = std::nullopt;
};

// Flushes the file `name` in the open folder `folder` to its device, drops its pages from the page cache
// and reads it back, so that the hash is of the bytes the device holds, not of those the system still
// remembers. Blocks: run it on a worker.
//
// For the import benchmark only, CORVELLA_BENCH_NO_READBACK=1 leaves out the drop and the read (the file
// is still flushed) and returns `written`, so that the cost of the read-back can be measured apart.
DiskReading readBackFromDisk(int folder, const QString &name, const QByteArray &written);

// The hashes of the file `name` in the open folder as it reads now (normally from the page cache, right
// after it was written), with the part from its JPEG start-of-scan on when `withImageData`. Blocks.
struct WrittenHashes {
    std::optional<FileHashes> hashes;
    // Where the image data begins, when asked for and found.
    std::optional<qint64> scanStart;
    std::optional<QString> error = std::nullopt;
};
WrittenHashes hashesOfWritten(int folder, const QString &name, bool withImageData);
// The hash of the card file at `path`: of all of it, or of its JPEG image data alone (only that part is
// read; where no start of scan is found, of all of it).
enum class CardPart { whole, imageData };
WrittenHashes hashesOfCardFile(const QString &path, CardPart part);

// Asks the system to read the card file at `path` into the page cache ahead of its copy, so that the
// card is read while the copies before it are written and checked. Only reads; run it on a worker.
void readAhead(const QString &path);

// The workers that copy, hash, flush and read back files: their own pool, wider than the machine's cores,
// since they mostly wait for disks, so that the next copy is written while earlier ones are checked.
inline constexpr int diskWorkerCount = 8;
QThreadPool &diskWorkers();
