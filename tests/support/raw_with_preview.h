#pragma once

// Writes a RAW-like file as a camera does: a little-endian DNG whose main image is one uncompressed
// 8-bit strip of about `rawBytes` bytes, and whose sub-image (SubIFD, reduced resolution, JPEG) is
// `preview`. ExifTool reads that sub-image as the file's PreviewImage when the name ends in .DNG.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <array>
#include <iterator>

namespace testing {

// One entry of a TIFF directory: tag, type (3 SHORT, 4 LONG, 1 BYTE), count and value.
struct TiffEntry {
    quint16 tag, type;
    quint32 count, value;
};

// Appends a little-endian TIFF directory of `entries` (ascending tags, as TIFF demands), with no
// further directory after it.
template <typename Entries> void appendTiffDirectory(QByteArray &out, const Entries &entries) {
    const auto u16 = [&out](quint16 value) { out.append(char(value & 0xFF)).append(char(value >> 8)); };
    const auto u32 = [&u16](quint32 value) {
        u16(quint16(value & 0xFFFF));
        u16(quint16(value >> 16));
    };
    u16(quint16(std::size(entries)));
    for (const TiffEntry &entry : entries) {
        u16(entry.tag);
        u16(entry.type);
        u32(entry.count);
        if (entry.type == 3) {
            u16(quint16(entry.value));
            u16(0);
        } else {
            u32(entry.value);
        }
    }
    u32(0);
}

inline bool writeRawWithPreview(const QString &path, qint64 rawBytes, const QByteArray &preview) {
    const quint32 width = 5000;
    const quint32 height = quint32(qMax<qint64>(rawBytes / width, 1));
    const quint32 mainSize = 2 + 11 * 12 + 4;
    const quint32 subSize = 2 + 7 * 12 + 4;
    const quint32 subOffset = 8 + mainSize;
    const quint32 dataOffset = subOffset + subSize;
    const quint32 previewOffset = dataOffset + width * height;
    // Entries in ascending tag order, as TIFF demands.
    const std::array<TiffEntry, 11> main{{{254, 4, 1, 0},
                                          {256, 4, 1, width},
                                          {257, 4, 1, height},
                                          {258, 3, 1, 8},
                                          {259, 3, 1, 1},
                                          {262, 3, 1, 1},
                                          {273, 4, 1, dataOffset},
                                          {277, 3, 1, 1},
                                          {279, 4, 1, width * height},
                                          {330, 4, 1, subOffset},
                                          {0xC612, 1, 4, 0x00000401}}}; // DNGVersion 1.4.0.0
    const std::array<TiffEntry, 7> sub{{{254, 4, 1, 1},
                                        {256, 4, 1, 1620},
                                        {257, 4, 1, 1080},
                                        {259, 3, 1, 7},
                                        {262, 3, 1, 6},
                                        {273, 4, 1, previewOffset},
                                        {279, 4, 1, quint32(preview.size())}}};
    QByteArray head("II*\0\x08\0\0\0", 8);
    appendTiffDirectory(head, main);
    appendTiffDirectory(head, sub);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(head) != head.size())
        return false;
    const QByteArray chunk(1 << 20, char(0x80));
    for (qint64 left = qint64(width) * height; left > 0; left -= chunk.size()) {
        const qint64 part = qMin<qint64>(left, chunk.size());
        if (file.write(chunk.constData(), part) != part)
            return false;
    }
    return file.write(preview) == preview.size();
}

} // namespace testing
