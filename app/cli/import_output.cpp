#include "cli/import_output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace cli {

QByteArrayList importJsonLines(const QList<ListRow> &rows, const QHash<qint64, RowOutcome> &outcomes) {
    QByteArrayList lines;
    lines.reserve(rows.size());
    for (const ListRow &row : rows) {
        const auto found = outcomes.constFind(row.id);
        const bool known = found != outcomes.constEnd();
        QJsonObject object;
        object.insert(QLatin1StringView("entry"), row.entry.fileName);
        object.insert(QLatin1StringView("outcome"),
                      known ? QJsonValue(rowOutcomeName(found->kind)) : QJsonValue(QJsonValue::Null));
        object.insert(QLatin1StringView("cardPaths"),
                      QJsonArray::fromStringList(known ? found->cardPaths : QStringList()));
        object.insert(QLatin1StringView("destinationPaths"),
                      QJsonArray::fromStringList(known ? found->destinationPaths : QStringList()));
        object.insert(QLatin1StringView("reason"), known ? found->reason : QString());
        lines.append(QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
    return lines;
}

} // namespace cli
