#pragma once

#include "controller/list_rows.h"
#include "controller/row_outcomes.h"

#include <QByteArrayList>
#include <QHash>
#include <QList>

// What `corvella import --json` prints after the run.
namespace cli {

// One compact JSON object per row, in row order: "entry" (the list's file name), "outcome" (the name of
// the row's outcome, null when the run did not get that far), "cardPaths", "destinationPaths" (arrays:
// a photo may be copied as RAW and JPG) and "reason" ("" when there is none).
QByteArrayList importJsonLines(const QList<ListRow> &rows, const QHash<qint64, RowOutcome> &outcomes);

} // namespace cli
