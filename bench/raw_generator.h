#pragma once

// Writes RAW-like files for the import benchmark: an uncompressed little-endian TIFF of one 8-bit
// grey strip with a DNG version tag, as large as a camera's RAW file. ExifTool reads and rewrites it as
// it does a DNG: it parses the directory and copies the image data through. The data is deterministic.

#include "support/raw_with_preview.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>
#include <QtGlobal>

namespace bench {

inline bool writeRawLikeFile(const QString &path, qint64 bytes, quint64 seed) {
    const quint32 width = 5000;
    const quint32 height = quint32(qMax<qint64>(bytes / width, 1));
    const quint32 dataOffset = 8 + 2 + 10 * 12 + 4;
    const testing::TiffEntry entries[] = {{256, 4, 1, width},
                                          {257, 4, 1, height},
                                          {258, 3, 1, 8},
                                          {259, 3, 1, 1},
                                          {262, 3, 1, 1},
                                          {273, 4, 1, dataOffset},
                                          {277, 3, 1, 1},
                                          {278, 4, 1, height},
                                          {279, 4, 1, width * height},
                                          {0xC612, 1, 4, 0x00000401}}; // DNGVersion 1.4.0.0
    QByteArray head("II*\0\x08\0\0\0", 8);
    testing::appendTiffDirectory(head, entries);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(head) != head.size())
        return false;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    quint64 state = seed * 0x9E3779B97F4A7C15ull + 1;
    for (qint64 left = qint64(width) * height; left > 0;) {
        for (qsizetype i = 0; i < chunk.size(); i += 8) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            qToLittleEndian(state, chunk.data() + i);
        }
        const qint64 part = qMin<qint64>(left, chunk.size());
        if (file.write(chunk.constData(), part) != part)
            return false;
        left -= part;
    }
    return true;
}

} // namespace bench
