// Table lists: tab-separated, semicolon or comma CSV, and blank-aligned text.

#include "selection_list.h"
#include "selection_list_detail.h"
#include "text_conventions.h"

#include <QRegularExpressionMatch>

#include <algorithm>
#include <utility>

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

// A header cell as a keyword: trimmed, without quotes, lower-cased.
QString keywordOf(const QString &cell) {
    return trimmedText(QString(cell).remove(u'"')).toLower();
}

std::optional<Column> headerColumn(const QString &cell) {
    const QString keyword = keywordOf(cell);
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

enum class Separator { tab, semicolon, comma, blanks };

// The separator a line holds: a tab, a semicolon, the comma after a leading file-name keyword (quotes
// and surrounding blanks aside), or two blanks in a row. When it holds several, the first in that
// order counts; on the lines after a title line two blanks outrank a semicolon, because the comments
// of a blank-aligned table may hold one.
std::optional<Separator> separatorOf(QStringView line, bool afterTitle) {
    if (line.contains(u'\t'))
        return Separator::tab;
    const QString text = trimmedText(line.toString());
    const bool blanks = text.contains(QLatin1StringView("  "));
    if (afterTitle && blanks)
        return Separator::blanks;
    if (line.contains(u';'))
        return Separator::semicolon;
    const QString head = QString(text).remove(u'"').toLower();
    if (head.startsWith(QLatin1StringView("filename,")) || head.startsWith(QLatin1StringView("dateiname,")))
        return Separator::comma;
    if (blanks)
        return Separator::blanks;
    return std::nullopt;
}

// The cells of a line split at each run of two or more blanks, empty cells left out.
QStringList blankAlignedCells(QStringView line) {
    QStringList cells;
    qsizetype start = 0;
    while (start <= line.size()) {
        qsizetype end = line.indexOf(QLatin1StringView("  "), start);
        if (end < 0)
            end = line.size();
        const QStringView cell = line.sliced(start, end - start);
        if (!trimmedText(cell.toString()).isEmpty())
            cells.append(cell.toString());
        start = end;
        while (start < line.size() && line.at(start) == u' ')
            ++start;
        if (start == line.size())
            break;
    }
    return cells;
}

SplitTable splitTable(const QString &text) {
    const QList<QStringView> lines = detail::lineViews(text);
    // The first line that holds a separator decides; a title line without one goes by.
    std::optional<Separator> separator;
    bool afterTitle = false;
    for (const QStringView line : lines) {
        if (trimmedText(line.toString()).isEmpty())
            continue;
        separator = separatorOf(line, afterTitle);
        if (separator)
            break;
        afterTitle = true;
    }

    SplitTable table;
    switch (separator.value_or(Separator::blanks)) {
    case Separator::tab:
        for (const QStringView line : lines) {
            QStringList cells;
            for (const QStringView cell : line.split(u'\t'))
                cells.append(cell.toString());
            table.rows.append(cells);
        }
        break;
    case Separator::semicolon:
        return {detail::_splitCsv(text, u';'), ListFormat::csv};
    case Separator::comma:
        return {detail::_splitCsv(text, u','), ListFormat::csv};
    case Separator::blanks:
        for (const QStringView line : lines)
            table.rows.append(blankAlignedCells(line));
        break;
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

bool detail::_isKeywordRow(const QStringList &cells) {
    bool fileColumn = false;
    for (const QString &cell : cells) {
        if (keywordOf(cell).isEmpty())
            continue;
        const std::optional<Column> column = headerColumn(cell);
        if (!column)
            return false;
        fileColumn = fileColumn || *column == Column::file;
    }
    return fileColumn;
}

bool detail::_looksLikeHeader(const QStringList &cells) {
    if (cells.isEmpty())
        return false;
    const QString first = keywordOf(cells.first());
    if (first == u"filename" || first == u"dateiname")
        return true;
    return _isKeywordRow(cells) || std::any_of(cells.begin(), cells.end(), [](const QString &cell) {
               return keywordOf(cell) == u"capture time";
           });
}

detail::Table detail::_splitCsv(const QString &text, QChar separator) {
    Table table;
    QStringList row;
    // A field is a run of the text as long as nothing in it needs to change; a quoted section with a
    // doubled quote, or text after a closing quote, makes it a field of its own.
    QString field;
    qsizetype runStart = 0;
    qsizetype runEnd = 0;
    bool built = false;
    const auto take = [&] {
        QString cell;
        if (built) {
            cell = field + QStringView(text).sliced(runStart, runEnd - runStart);
            field.clear();
            built = false;
        } else {
            cell = text.sliced(runStart, runEnd - runStart);
        }
        row.append(cell);
    };
    const auto buildFromRun = [&] {
        field += QStringView(text).sliced(runStart, runEnd - runStart);
        built = true;
    };
    bool inQuotes = false;
    bool atFieldStart = true;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar ch = text.at(i);
        if (inQuotes) {
            if (ch == u'"' && i + 1 < size && text.at(i + 1) == u'"') {
                // One quote stays: the run so far, then the run goes on after the second quote.
                ++runEnd;
                buildFromRun();
                ++i;
                runStart = runEnd = i + 1;
            } else if (ch == u'"') {
                inQuotes = false;
                buildFromRun();
                runStart = runEnd = i + 1;
            } else {
                runEnd = i + 1;
            }
        } else if (ch == u'"' && atFieldStart) {
            inQuotes = true;
            atFieldStart = false;
            runStart = runEnd = i + 1;
        } else if (ch == separator) {
            take();
            runStart = runEnd = i + 1;
            atFieldStart = true;
        } else if (ch == u'\r' || ch == u'\n') {
            take();
            if (ch == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
                ++i;
            table.append(row);
            row.clear();
            runStart = runEnd = i + 1;
            atFieldStart = true;
        } else {
            runEnd = i + 1;
            atFieldStart = false;
        }
    }
    if (!field.isEmpty() || runEnd > runStart || !row.isEmpty()) {
        take();
        table.append(row);
    }
    return table;
}

SelectionList detail::_parseTable(QString text, const QString &name) {
    SplitTable table = splitTable(text);
    text = QString();
    const bool ratingFirst = _ratingFirst(table.rows);
    const bool monthFirst = _slashDatesMonthFirst(table.rows);
    Layout layout = ratingFirst ? ratingFirstLayout() : fileFirstLayout();
    bool headerFound = false;

    SelectionList list;
    list.format = table.format;
    list.name = name;
    for (QStringList &row : table.rows) {
        // The row's cells give way to their trimmed forms, which the entry keeps.
        QStringList cells = std::exchange(row, QStringList());
        for (QString &cell : cells)
            cell = trimmedText(cell);
        if (std::all_of(cells.begin(), cells.end(), [](const QString &cell) { return cell.isEmpty(); }))
            continue;
        // A table whose rows begin with a rating takes only a header made of keywords alone.
        if (!headerFound && (ratingFirst ? _isKeywordRow(cells) : _looksLikeHeader(cells))) {
            layout.clear();
            for (const QString &cell : cells)
                layout.append(headerColumn(cell));
            headerFound = true;
            continue;
        }
        // Without a header, title lines and the like have no rating in front and fall away here.
        if (ratingFirst && !headerFound && !_ratingPattern().match(cells.first()).hasMatch())
            continue;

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
