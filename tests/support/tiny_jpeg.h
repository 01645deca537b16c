#pragma once

#include "services/exiftool/small_jpeg.h"

#include <QByteArray>

namespace testing {

// A small valid JPEG (16 x 16 pixels, no metadata) that ExifTool can write metadata into.
inline QByteArray tinyJpeg() {
    return smallJpeg();
}

} // namespace testing
