#pragma once

#include <QByteArray>
#include <QString>

// A C4 id names content by its SHA-512 digest: "c4" followed by the digest, read as one big-endian
// number, in 88 base-58 digits (1-9, A-Z without I and O, a-z without l), padded with the zero digit "1".
QString c4IdOfDigest(const QByteArray &sha512Digest);
QString c4IdOf(const QByteArray &data);
// True for text of the form of a C4 id.
bool isC4Id(const QString &text);
