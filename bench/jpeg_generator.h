#pragma once

// Writes synthetic camera JPEGs for the import benchmark. Each file is a small real JPEG's header
// (JFIF, quantisation and Huffman tables, a frame of 6000 x 4000 pixels) followed by pseudo-random
// entropy-coded data with every 0xFF byte stuffed as the format demands, then the end marker. ExifTool
// reads and rewrites such a file as it does a camera's: it parses the segments before the scan and
// copies the scan data through. The data is deterministic, so runs are comparable.

#include "support/tiny_jpeg.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace bench {

// The header of `testing::tinyJpeg` up to and including the start-of-scan segment, with the frame's size set
// to a camera's. Empty when the JPEG cannot be parsed.
inline QByteArray cameraJpegHeader(quint16 width = 6000, quint16 height = 4000) {
    QByteArray jpeg = testing::tinyJpeg();
    qsizetype pos = 2; // after SOI
    while (pos + 4 <= jpeg.size() && quint8(jpeg[pos]) == 0xFF) {
        const quint8 marker = quint8(jpeg[pos + 1]);
        const int length = (quint8(jpeg[pos + 2]) << 8) | quint8(jpeg[pos + 3]);
        if (marker == 0xC0 && pos + 9 <= jpeg.size()) {
            jpeg[pos + 5] = char(height >> 8);
            jpeg[pos + 6] = char(height & 0xFF);
            jpeg[pos + 7] = char(width >> 8);
            jpeg[pos + 8] = char(width & 0xFF);
        }
        pos += 2 + length;
        if (marker == 0xDA)
            return jpeg.left(pos);
    }
    return {};
}

// Writes one JPEG of about `bytes` bytes; `seed` varies the data. False on failure.
inline bool writeCameraJpeg(const QString &path, qint64 bytes, quint64 seed) {
    const QByteArray header = cameraJpegHeader();
    QFile file(path);
    if (header.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    if (file.write(header) != header.size())
        return false;
    quint64 state = seed * 0x9E3779B97F4A7C15ULL + 1;
    QByteArray chunk;
    chunk.reserve(1 << 20);
    qint64 written = header.size();
    while (written < bytes - 2) {
        chunk.clear();
        while (chunk.size() < (1 << 20) - 8 && written + chunk.size() < bytes - 2) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            for (int i = 0; i < 8; ++i) {
                const char byte = char(state >> (8 * i));
                chunk.append(byte);
                if (quint8(byte) == 0xFF)
                    chunk.append('\0');
            }
        }
        if (file.write(chunk) != chunk.size())
            return false;
        written += chunk.size();
    }
    const char end[] = {char(0xFF), char(0xD9)};
    return file.write(end, 2) == 2 && file.flush();
}

} // namespace bench
