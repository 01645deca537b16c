/*
 * Turns the raw bytes of a list file into text by trying encodings in a fixed order. A UTF-16
 * byte-order mark decides at once. Without one, a leading UTF-8 mark is dropped and the strict
 * UTF-8 decoder runs; its empty result sends the same bytes on to the Windows-1252 table. That
 * table accepts every byte value, so it has to come last.
 */
#include "text_decoding.h"

#include "selection_list_detail.h"

#include <QStringDecoder>

namespace {

// Windows-1252 at 0x80..0x9F; the five positions the code page leaves undefined keep their own value.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        // Going through unsigned char keeps the table index from turning negative where char is
        // signed. Byte 0x80 takes entry 0, U+20AC, while 0xE9 lies outside the table and becomes
        // U+00E9.
        const auto value = static_cast<unsigned char>(byte);
        *out++ = QChar(value >= 0x80 && value <= 0x9F ? windows1252High[value - 0x80] : char16_t(value));
    }
    return text;
}

// Strict UTF-8: any malformed, overlong, surrogate or truncated sequence is an error. A byte-order
// mark in the data is kept as a character.
std::optional<QString> decodeUtf8Strictly(QByteArrayView bytes) {
    // Stateless makes a sequence cut off at the end an error instead of input held back for a next
    // call.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // decode() is lazy: the conversion to QString does the work, so hasError() means something
    // only after this line.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

// Builds the code units first, then replaces each unpaired surrogate with U+FFFD in place. An odd
// last byte is dropped: three bytes give a count of 1.
QString detail::_decodeUtf16(const QByteArray &bytes, bool littleEndian) {
    const qsizetype count = bytes.size() / 2;
    QString text(count, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < count; ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        out[i] = QChar(littleEndian ? char16_t(first | second << 8) : char16_t(first << 8 | second));
    }
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t unit = out[i].unicode();
        // Steps over the low half of a valid pair, which would otherwise be taken for an unpaired
        // one in the next round.
        if (isHighSurrogate(unit) && i + 1 < count && isLowSurrogate(out[i + 1].unicode()))
            ++i;
        else if (isHighSurrogate(unit) || isLowSurrogate(unit))
            out[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString decodeListBytes(const QByteArray &bytes) {
    if (bytes.size() >= 2) {
        const auto first = static_cast<unsigned char>(bytes[0]);
        const auto second = static_cast<unsigned char>(bytes[1]);
        if (first == 0xFF && second == 0xFE)
            return detail::_decodeUtf16(bytes.mid(2), true);
        if (first == 0xFE && second == 0xFF)
            return detail::_decodeUtf16(bytes.mid(2), false);
    }
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    if (auto text = decodeUtf8Strictly(rest))
        return *text;
    return decodeWindows1252(rest);
}
