#pragma once

#include "controller/list_rows.h"
#include "l10n/localization.h"
#include "model/selection_list.h"

#include <QList>
#include <QString>

#include <functional>

// What `corvella show` prints: the rows of a list as the window shows them.
namespace cli {

// Receives the output a piece at a time: one or more whole lines, without the last line feed.
using Write = std::function<void(const QString &)>;

// The rows as one JSON object, indented: format, name, fromNewerVersion and the entries with every
// field. Written a few hundred entries at a time, so a long list never lies in memory twice.
void writeShowJson(const SelectionList &list, const QList<ListRow> &rows, const Write &write);
// The rows as a table with the captions of the window's table, written a few hundred lines at a time;
// `plain`: every cell in plain form (see plain_text.h), the columns lined up after that.
void writeShowTable(const SelectionList &list, const QList<ListRow> &rows, const AppText &text, bool plain,
                    const Write &write);

} // namespace cli
