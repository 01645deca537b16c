/*
 * Writes a selection list to a callback, as indented JSON or as a table. Both writers add lines to
 * a Pieces object, which joins them and hands them on at 500; its destructor sends the rest when
 * the writer returns. The JSON writer sets the entries between the first line and the remaining
 * lines of a serialised root object. The table writer goes through the rows twice, first to
 * measure the columns and then to print.
 */
#include "cli/show_output.h"
#include "cli/plain_text.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace cli {

namespace {

// Lines are handed on in pieces of about this many.
constexpr qsizetype linesPerPiece = 500;

QString starsOf(qint64 rating) {
    return rating < 1 ? QString() : QString(u'★').repeated(rating);
}

// Collects lines and hands them on a piece at a time.
class Pieces {
public:
    // Only a reference is kept, so the callback must outlive this object.
    explicit Pieces(const Write &write)
        : m_write(write) {}
    ~Pieces() { flush(); }

    void add(const QString &line) {
        // The line feed goes in front of each line but the first of a piece, so no piece ends with
        // one. The count decides, not the text, because an empty first line is a line too.
        if (m_count > 0)
            m_piece += u'\n';
        m_piece += line;
        if (++m_count >= linesPerPiece)
            flush();
    }
    void flush() {
        // After exactly 500 lines the destructor finds nothing left, and no empty piece is
        // written.
        if (m_count == 0)
            return;
        m_write(m_piece);
        m_piece.clear();
        m_count = 0;
    }

private:
    const Write &m_write;
    QString m_piece;
    qsizetype m_count = 0;
};

// A missing original name or capture time is written as null, so an entry has the same keys
// whatever it lacks.
QJsonObject entryObject(const SelectionEntry &entry) {
    QJsonObject object;
    object.insert(QLatin1StringView("fileName"), entry.fileName);
    object.insert(QLatin1StringView("originalName"),
                  entry.originalName ? QJsonValue(*entry.originalName) : QJsonValue(QJsonValue::Null));
    object.insert(QLatin1StringView("rating"), entry.rating);
    object.insert(QLatin1StringView("comment"), entry.comment);
    object.insert(QLatin1StringView("byline"), entry.byline);
    object.insert(QLatin1StringView("capturedAt"), entry.capturedAt
                                                       ? QJsonValue(entry.capturedAt->toIsoString())
                                                       : QJsonValue(QJsonValue::Null));
    object.insert(QLatin1StringView("withoutSeconds"), entry.withoutSeconds);
    return object;
}

// The lines of an indented JSON object, without the last line feed.
QStringList jsonLines(const QJsonObject &object) {
    // toJson() ends its text with a line feed, so the split leaves an empty string at the end,
    // which is removed.
    QStringList lines = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)).split(u'\n');
    lines.removeLast();
    return lines;
}

} // namespace

void writeShowJson(const SelectionList &list, const QList<ListRow> &rows, const Write &write) {
    // Indexed by the number of the format, so the order must match the enum's values, and a new
    // format needs a name here.
    static const char *const formatNames[] = {"text", "csv", "json"};
    QJsonObject root;
    root.insert(QLatin1StringView("format"), QLatin1StringView(formatNames[int(list.format)]));
    root.insert(QLatin1StringView("name"), list.name);
    root.insert(QLatin1StringView("fromNewerVersion"), list.fromNewerVersion);
    // The keys come in sorted order, as QJsonDocument writes them: "entries" before the others.
    const QStringList rootLines = jsonLines(root);
    Pieces pieces(write);
    pieces.add(rootLines.first());
    pieces.add(QStringLiteral("    \"entries\": ["));
    // Entries lie two levels deep, at four spaces each.
    const QString indent(8, u' ');
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QStringList lines = jsonLines(entryObject(rows.at(i).entry));
        // The comma belongs after the closing brace, the last line of the entry; the final entry
        // gets none, as JSON forbids it.
        if (i + 1 < rows.size())
            lines.last() += u',';
        for (const QString &line : std::as_const(lines))
            pieces.add(indent + line);
    }
    pieces.add(QStringLiteral("    ],"));
    for (qsizetype i = 1; i < rootLines.size(); ++i)
        pieces.add(rootLines.at(i));
}

void writeShowTable(const SelectionList &list, const QList<ListRow> &rows, const AppText &text, bool plain,
                    const Write &write) {
    const AppLocalizations &messages = text.messages();
    // Applied before the widths are measured, since the plain form can differ in length.
    const auto shown = [plain](const QString &cell) { return plain ? plainText(cell) : cell; };
    QStringList captions{messages.columnFile(), messages.columnStars(), messages.columnComment(),
                         messages.columnAuthor(), messages.columnCaptured()};
    for (QString &caption : captions)
        caption = shown(caption);
    // The cells of one row; the capture times are formatted once and kept for the second pass.
    QStringList captured;
    captured.reserve(rows.size());
    for (const ListRow &row : rows)
        captured.append(row.entry.capturedAt ? text.dateTime(*row.entry.capturedAt) : QString());
    // Cells are built anew in each pass, so only the capture times are held for the whole list.
    // Line breaks in a comment become spaces, or one row would spread over several lines.
    const auto cellsOf = [&](qsizetype i) {
        const SelectionEntry &entry = rows.at(i).entry;
        QString comment = entry.comment;
        comment.replace(u'\r', u' ').replace(u'\n', u' ');
        return QStringList{shown(entry.fileName), shown(starsOf(entry.rating)), shown(comment),
                           shown(entry.byline), captured.at(i)};
    };

    QList<qsizetype> widths;
    // Starting from the captions keeps a column wide enough for its heading, also when there are
    // no rows.
    for (const QString &caption : captions)
        widths.append(caption.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList cells = cellsOf(i);
        for (qsizetype column = 0; column < cells.size(); ++column)
            widths[column] = qMax(widths[column], cells.at(column).size());
    }
    const auto lineOf = [&widths](const QStringList &cells) {
        QString line;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0)
                line += QStringLiteral("  ");
            // With a width of 8, "a.jpg" gets three spaces and then the two between columns. The
            // last cell is not padded; empty cells at the end still leave spaces, which the loop
            // below trims.
            line += i + 1 < cells.size() ? cells.at(i).leftJustified(widths.at(i)) : cells.at(i);
        }
        while (line.endsWith(u' '))
            line.chop(1);
        return line;
    };

    Pieces pieces(write);
    pieces.add(shown(list.name + QStringLiteral(" (") + text.listFormat(list.format) + u')'));
    pieces.add(lineOf(captions));
    for (qsizetype i = 0; i < rows.size(); ++i)
        pieces.add(lineOf(cellsOf(i)));
}

} // namespace cli
