#pragma once

#include "services/card/card_index.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

struct ImportPlan;

// What the plan made before the import says about one row of the table: whether its photo is on the
// card, which card files will be copied, and where same-named files wait for the photographer's choice.
struct RowMark {
    // In the order the counts are shown.
    enum class Kind { found, several, missing };
    static constexpr int kindCount = 3;

    Kind kind = Kind::found;
    // The card files that will be copied for the row, in plan order (RAW before the image); for a row
    // that names the photo of another row, that row's files.
    QList<CardFile> files;
    // Same-named files that nothing tells apart, in path order; empty when there is nothing to choose.
    QList<CardFile> candidates;
    // The photographer chose among the candidates; a row with candidates and no choice needs attention.
    bool chosenByUser = false;
    // Why the photo is missing: the planner's text.
    QString reason;

    // At least one of the files is a RAW file; an image file.
    bool copiesRaw() const;
    bool copiesImage() const;

    friend bool operator==(const RowMark &, const RowMark &) = default;
};

// The marks of the rows whose entries the plan was built from (`rowIds`, in the same order). Rows left
// out by the rating filter get none.
QHash<qint64, RowMark> rowMarks(const QList<qint64> &rowIds, const ImportPlan &plan);
