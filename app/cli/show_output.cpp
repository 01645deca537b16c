#include "cli/show_output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cli {

namespace {

QString starsOf(qint64 rating) {
    return rating < 1 ? QString() : QString(u'★').repeated(rating);
}

} // namespace

QByteArray showJson(const SelectionList &list, const QList<ListRow> &rows) {
    static const char *const formatNames[] = {"text", "csv", "json"};
    QJsonArray entries;
    for (const ListRow &row : rows) {
        const SelectionEntry &entry = row.entry;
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
        entries.append(object);
    }
    QJsonObject root;
    root.insert(QLatin1StringView("format"), QLatin1StringView(formatNames[int(list.format)]));
    root.insert(QLatin1StringView("name"), list.name);
    root.insert(QLatin1StringView("fromNewerVersion"), list.fromNewerVersion);
    root.insert(QLatin1StringView("entries"), entries);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString showTable(const SelectionList &list, const QList<ListRow> &rows, const AppText &text) {
    const AppLocalizations &messages = text.messages();
    QList<QStringList> table;
    table << QStringList{messages.columnFile(), messages.columnStars(), messages.columnComment(),
                         messages.columnAuthor(), messages.columnCaptured()};
    for (const ListRow &row : rows) {
        const SelectionEntry &entry = row.entry;
        QString comment = entry.comment;
        comment.replace(u'\r', u' ').replace(u'\n', u' ');
        table << QStringList{entry.fileName, starsOf(entry.rating), comment, entry.byline,
                             entry.capturedAt ? text.dateTime(*entry.capturedAt) : QString()};
    }
    QList<qsizetype> widths(table.first().size(), 0);
    for (const QStringList &cells : std::as_const(table)) {
        for (qsizetype i = 0; i < cells.size(); ++i)
            widths[i] = qMax(widths[i], cells.at(i).size());
    }
    QString output = list.name + QStringLiteral(" (") + text.listFormat(list.format) + QStringLiteral(")\n");
    for (const QStringList &cells : std::as_const(table)) {
        QString line;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0)
                line += QStringLiteral("  ");
            line += i + 1 < cells.size() ? cells.at(i).leftJustified(widths.at(i)) : cells.at(i);
        }
        while (line.endsWith(u' '))
            line.chop(1);
        output += line + u'\n';
    }
    return output;
}

} // namespace cli
