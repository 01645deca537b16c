/*
 * Stamps a JSON object with its type and renders it as one compact line.
 */
#include "cli/json_lines.h"

#include <QJsonDocument>

namespace cli {

QString jsonLine(QJsonObject object, const QString &type) {
    object.insert(QLatin1StringView("type"), type);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace cli
