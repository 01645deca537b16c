/*
 * Writes a SHA-512 digest as a C4 id by converting it to base 58, and checks whether a text has
 * that form.
 */
#include "services/receipt/c4_id.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <array>

namespace {

constexpr char base58Digits[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
// 58^88 is a little above 2^512, so every digest fits; 87 digits would be too few.
constexpr int idDigits = 88;

} // namespace

QString c4IdOfDigest(const QByteArray &sha512Digest) {
    // Long division of the big-endian number by 58, one digit at a time from the lowest.
    QByteArray number = sha512Digest;
    std::array<char, idDigits> digits;
    digits.fill(base58Digits[0]);
    for (int position = idDigits - 1; position >= 0; --position) {
        unsigned remainder = 0;
        for (char &byte : number) {
            const unsigned value = (remainder << 8) | static_cast<unsigned char>(byte);
            // The remainder is at most 57, so value is at most 57 * 256 + 255 = 14847 and the
            // quotient at most 255: it fits the byte.
            byte = static_cast<char>(value / 58);
            remainder = value % 58;
        }
        digits[position] = base58Digits[remainder];
    }
    return QStringLiteral("c4") + QString::fromLatin1(digits.data(), idDigits);
}

QString c4IdOf(const QByteArray &data) {
    return c4IdOfDigest(QCryptographicHash::hash(data, QCryptographicHash::Sha512));
}

bool isC4Id(const QString &text) {
    // Unlike "$", "\z" does not accept a line break at the end.
    static const QRegularExpression form(QStringLiteral("\\Ac4[1-9A-HJ-NP-Za-km-z]{88}\\z"));
    return form.match(text).hasMatch();
}
