// Table lists: tab-separated, semicolon or comma CSV, and blank-aligned text.

#include "selection_list.h"
#include "selection_list_detail.h"
#include "text_conventions.h"

#include <QRegularExpressionMatch>

#include <algorithm>

namespace {

using detail::Column;
// One optional column kind per cell position; a kind's position is its first occurrence.
using Layout = QList<std::optional<Column>>;

Layout ratingFirstLayout() {
    return {Column::rating, Column::file, Column::time, Column::byline, Column::comment};
}

Layout fileFirstLayout() {
    return {Column::file, Column::rating, Column::comment, Column::byline, Column::time};
}

std::optional<Column> headerColumn(const QString &cell) {
    const QString keyword = trimmedText(cell).toLower();
    if (keyword == u"filename" || keyword == u"dateiname")
        return Column::file;
    if (keyword == u"rating" || keyword == u"bewertung")
        return Column::rating;
    if (keyword == u"description" || keyword == u"beschreibung" || keyword == u"bemerkung")
        return Column::comment;
    if (keyword == u"byline" || keyword == u"autor")
        return Column::byline;
    if (keyword == u"capture time" || keyword == u"aufnahmezeit")
        return Column::time;
    return std::nullopt;
}

// The cell of a column kind; empty when the layout lacks the kind or the row is too short.
QString cellOf(const QStringList &cells, const Layout &layout, Column kind) {
    const qsizetype position = layout.indexOf(kind);
    return position >= 0 && position < cells.size() ? cells.at(position) : QString();
}

struct SplitTable {
    detail::Table rows;
    ListFormat format = ListFormat::text;
};

SplitTable splitTable(const QString &text) {
    const QStringList lines = detail::splitLines(text);
    QString deciding;
    for (const QString &line : lines) {
        if (!trimmedText(line).isEmpty()) {
            deciding = line;
            break;
        }
    }

    SplitTable table;
    if (deciding.contains(u'\t')) {
        for (const QString &line : lines)
            table.rows.append(line.split(u'\t'));
        return table;
    }
    if (deciding.contains(u';'))
        return {detail::_splitCsv(text, u';'), ListFormat::csv};
    if (deciding.toLower().startsWith(u"filename,"))
        return {detail::_splitCsv(text, u','), ListFormat::csv};

    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    for (const QString &line : lines) {
        QStringList cells = line.split(blanks);
        cells.removeIf([](const QString &cell) { return trimmedText(cell).isEmpty(); });
        table.rows.append(cells);
    }
    return table;
}

std::optional<CaptureTime> captureTimeOf(const QStringList &cells, const Layout &layout, bool monthFirst) {
    if (auto time = SelectionList::parseCaptureTimeDetailed(cellOf(cells, layout, Column::time), monthFirst))
        return time;
    // A table whose time column says nothing may still carry a date in another column.
    for (qsizetype i = 1; i < cells.size(); ++i) {
        if (auto time = SelectionList::parseCaptureTimeDetailed(cells.at(i), monthFirst))
            return time;
    }
    return std::nullopt;
}

} // namespace

bool detail::_looksLikeHeader(const QStringList &cells) {
    if (cells.isEmpty())
        return false;
    const QString first = cells.first().toLower();
    if (first == u"filename" || first == u"dateiname")
        return true;
    return std::any_of(cells.begin(), cells.end(),
                       [](const QString &cell) { return cell.toLower() == u"capture time"; });
}

detail::Table detail::_splitCsv(const QString &text, QChar separator) {
    Table table;
    QStringList row;
    QString field;
    bool inQuotes = false;
    bool atFieldStart = true;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar ch = text.at(i);
        if (inQuotes) {
            if (ch == u'"' && i + 1 < size && text.at(i + 1) == u'"') {
                field.append(u'"');
                ++i;
            } else if (ch == u'"') {
                inQuotes = false;
            } else {
                field.append(ch);
            }
        } else if (ch == u'"' && atFieldStart) {
            inQuotes = true;
            atFieldStart = false;
        } else if (ch == separator) {
            row.append(field);
            field.clear();
            atFieldStart = true;
        } else if (ch == u'\r' || ch == u'\n') {
            if (ch == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
                ++i;
            row.append(field);
            field.clear();
            table.append(row);
            row.clear();
            atFieldStart = true;
        } else {
            field.append(ch);
            atFieldStart = false;
        }
    }
    if (!field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        table.append(row);
    }
    return table;
}

SelectionList detail::_parseTable(const QString &text, const QString &name) {
    const SplitTable table = splitTable(text);
    const bool ratingFirst = _ratingFirst(table.rows);
    const bool monthFirst = _slashDatesMonthFirst(table.rows);
    Layout layout = ratingFirst ? ratingFirstLayout() : fileFirstLayout();
    bool headerFound = false;

    SelectionList list;
    list.format = table.format;
    list.name = name;
    for (const QStringList &raw : table.rows) {
        QStringList cells;
        cells.reserve(raw.size());
        for (const QString &cell : raw)
            cells.append(trimmedText(cell));
        if (std::all_of(cells.begin(), cells.end(), [](const QString &cell) { return cell.isEmpty(); }))
            continue;
        if (ratingFirst) {
            // Header and title lines have no rating in front and fall away here.
            if (!_ratingPattern().match(cells.first()).hasMatch())
                continue;
        } else if (!headerFound && _looksLikeHeader(cells)) {
            layout.clear();
            for (const QString &cell : cells)
                layout.append(headerColumn(cell));
            headerFound = true;
            continue;
        }

        const QString fileName = cellOf(cells, layout, Column::file);
        if (fileName.isEmpty())
            continue;
        const std::optional<CaptureTime> time = captureTimeOf(cells, layout, monthFirst);
        list.entries.append(SelectionEntry{
            .fileName = fileName,
            .originalName = std::nullopt,
            .rating = SelectionList::parseRating(cellOf(cells, layout, Column::rating)),
            .comment = cellOf(cells, layout, Column::comment),
            .byline = cellOf(cells, layout, Column::byline),
            .capturedAt = time ? std::optional<DateTime>(time->time) : std::nullopt,
            .withoutSeconds = time && time->withoutSeconds,
        });
    }
    return list;
}
