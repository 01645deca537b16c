#pragma once

#include "controller/list_rows.h"
#include "localization.h"
#include "model/selection_list.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What `corvella show` prints: the rows of a list as the window shows them.
namespace cli {

// The rows as one JSON object: format, name, fromNewerVersion and the entries with every field.
QByteArray showJson(const SelectionList &list, const QList<ListRow> &rows);
// The rows as a table with the captions of the window's table.
QString showTable(const SelectionList &list, const QList<ListRow> &rows, const AppText &text);

} // namespace cli
