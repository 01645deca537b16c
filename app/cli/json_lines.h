#pragma once

#include <QJsonObject>
#include <QString>

namespace cli {

// One line of JSON Lines output: the object, compact, with its "type".
QString jsonLine(QJsonObject object, const QString &type);

} // namespace cli
