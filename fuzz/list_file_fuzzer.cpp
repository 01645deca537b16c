// Any bytes as a list file: the decoding, the family detection and each list reader on its own text.
// Only a text that starts like JSON may raise a format error; every list that comes back keeps the
// promises its users rely on (a file name in every entry, ratings 0 to 5, trimmed table cells, ...).

#include "fuzz_check.h"
#include "model/selection_list.h"
#include "model/selection_list_detail.h"
#include "model/text_conventions.h"
#include "model/text_decoding.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

bool startsLikeJson(const QString &text) {
    for (const QChar ch : text) {
        if (!detail::isListWhiteSpace(ch.unicode()))
            return ch == u'{';
    }
    return false;
}

void checkEntry(const SelectionEntry &entry, ListFormat format) {
    FUZZ_REQUIRE(!entry.fileName.isEmpty());
    FUZZ_REQUIRE(entry.rating >= 0 && entry.rating <= 5);
    FUZZ_REQUIRE(!entry.withoutSeconds || entry.capturedAt);
    FUZZ_REQUIRE(entry.isSamePhoto(entry));
    if (format == ListFormat::json) {
        FUZZ_REQUIRE(!entry.originalName || !entry.originalName->isEmpty());
        FUZZ_REQUIRE(!entry.withoutSeconds);
    } else {
        // Table and signed text cells arrive trimmed; only JSON names an original file.
        FUZZ_REQUIRE(!entry.originalName);
        FUZZ_REQUIRE(trimmedText(entry.fileName) == entry.fileName);
        FUZZ_REQUIRE(trimmedText(entry.comment) == entry.comment);
        FUZZ_REQUIRE(trimmedText(entry.byline) == entry.byline);
    }
}

void checkList(const SelectionList &list) {
    for (const SelectionEntry &entry : list.entries)
        checkEntry(entry, list.format);
    list.looksLikeSelectionList();
}

void checkDecoding(const QByteArray &bytes, const QString &text) {
    FUZZ_REQUIRE(text.isValidUtf16());
    FUZZ_REQUIRE(decodeListBytes(bytes) == text);
    // Saved again as UTF-8, the text reads back unchanged (a leading U+FEFF would be taken for a BOM).
    if (!text.startsWith(QChar(0xFEFF)))
        FUZZ_REQUIRE(decodeListBytes(text.toUtf8()) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = decodeListBytes(bytes);
    checkDecoding(bytes, text);

    // The first line doubles as the file's name, so shooting names are read from hostile text too.
    const QString path = QStringLiteral("/lists/") + detail::splitLines(text).first();
    const bool json = startsLikeJson(text);
    try {
        const SelectionList list = SelectionList::parse(bytes, path);
        FUZZ_REQUIRE((list.format == ListFormat::json) == json);
        checkList(list);
    } catch (const FormatException &) {
        FUZZ_REQUIRE(json);
    }

    // The readers the detection passed over, each on its own, so every family sees every text.
    const QString name = SelectionList::shootingNameFromFile(path);
    if (!json) {
        try {
            const SelectionList list = detail::_parseJson(text, name);
            FUZZ_REQUIRE(list.format == ListFormat::json);
            checkList(list);
        } catch (const FormatException &) {
        }
    }
    const auto signedText = detail::_parseSignedText(text, name);
    if (signedText) {
        FUZZ_REQUIRE(signedText->format == ListFormat::text);
        checkList(*signedText);
    }
    if (json || signedText) {
        const SelectionList table = detail::_parseTable(text, name);
        FUZZ_REQUIRE(table.format != ListFormat::json && !table.fromNewerVersion);
        checkList(table);
    }
    return 0;
}
