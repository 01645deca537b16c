#pragma once

#include <QByteArray>
#include <QString>

// Bytes of a list file to text: UTF-16 with a byte-order mark, UTF-8 (with or without BOM), else
// Windows-1252 byte by byte. Never fails.
QString decodeListBytes(const QByteArray &bytes);
