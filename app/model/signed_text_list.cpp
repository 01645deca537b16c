// Signed text lists: leading "#" lines with the list signature, then tab-separated rows.

#include "selection_list.h"
#include "selection_list_detail.h"
#include "text_conventions.h"

#include <QRegularExpressionMatch>

namespace {

// The highest signed text version this program reads completely.
constexpr qint64 knownSignedTextVersion = 2;

// A row may end early: cells past its end read as empty instead of being indexed out of range.
QString cellAt(const QStringList &cells, qsizetype index) {
    return index < cells.size() ? trimmedText(cells.at(index)) : QString();
}

} // namespace

// Unanchored, so the signature may stand anywhere in a line; the captured digits are the version.
const QRegularExpression &detail::_signature() {
    static const QRegularExpression pattern(QStringLiteral("corvella-list/(\\d+)"));
    return pattern;
}

std::optional<SelectionList> detail::_parseSignedText(const QString &text, const QString &name) {
    const QStringList lines = splitLines(text);
    QStringList header;
    // The header's size doubles as the index of the next line, so the rows later start exactly
    // where the "#" lines stop.
    while (header.size() < lines.size() && lines.at(header.size()).startsWith(u'#'))
        header.append(trimmedText(lines.at(header.size()).mid(1)));

    QRegularExpressionMatch signature;
    for (const QString &line : std::as_const(header)) {
        signature = _signature().match(line);
        if (signature.hasMatch())
            break;
    }
    // Past this point the header has at least one line, which the call to `first()` below relies
    // on.
    if (!signature.hasMatch())
        return std::nullopt;

    SelectionList list;
    list.format = ListFormat::text;
    for (qsizetype i = header.size(); i < lines.size(); ++i) {
        // Cells are rating, file name, time, byline, then comment. Everything from the fifth cell
        // on is rejoined with blanks, so a comment holding a tab, "a", tab, "b", survives as "a
        // b".
        const QStringList cells = lines.at(i).split(u'\t');
        const QString fileName = cellAt(cells, 1);
        if (fileName.isEmpty())
            continue;
        const auto time = SelectionList::parseCaptureTimeDetailed(cellAt(cells, 2), false);
        list.entries.append(SelectionEntry{
            .fileName = fileName,
            .originalName = std::nullopt,
            .rating = SelectionList::parseRating(cellAt(cells, 0)),
            .comment = trimmedText(cells.mid(4).join(u' ')),
            .byline = cellAt(cells, 3),
            .capturedAt = time ? std::optional<DateTime>(time->time) : std::nullopt,
            .withoutSeconds = time && time->withoutSeconds,
        });
    }

    // The first "#" line is the title unless it is empty or holds the signature itself; then the
    // name derived from the path is used.
    const QString &title = header.first();
    list.name = !title.isEmpty() && !_signature().match(title).hasMatch() ? title : name;
    // A version too long for 64 bits is still a newer one.
    list.fromNewerVersion = parseInteger(signature.captured(1)).value_or(0) > knownSignedTextVersion;
    return list;
}
