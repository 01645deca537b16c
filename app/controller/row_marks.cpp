/*
 * Turns an import plan into one mark per table row. The planned copies are first grouped by entry,
 * then each entry that is not filtered gets its files, candidates and kind from those groups.
 */
#include "controller/row_marks.h"

#include "services/plan/import_plan.h"

bool RowMark::copiesRaw() const {
    return std::any_of(files.cbegin(), files.cend(),
                       [](const CardFile &file) { return isRawExtension(file.extension()); });
}

bool RowMark::copiesImage() const {
    return std::any_of(files.cbegin(), files.cend(), [](const CardFile &file) { return file.isImage(); });
}

QHash<qint64, RowMark> rowMarks(const QList<qint64> &rowIds, const ImportPlan &plan) {
    // Ids and entries are paired by position; with 5 ids and 3 entries, only the first 3 rows can
    // get a mark.
    const qsizetype count = qMin(rowIds.size(), plan.entries.size());
    QList<QList<CardFile>> files(count);
    for (const PlannedCopy &copy : plan.copies) {
        if (copy.entryIndex >= 0 && copy.entryIndex < count)
            files[copy.entryIndex].append(copy.file);
    }
    QHash<qint64, RowMark> marks;
    for (qsizetype i = 0; i < count; ++i) {
        const EntryPlan &entry = plan.entries.at(i);
        if (entry.filtered)
            continue;
        RowMark mark;
        // A row that names another row's photo shares that row's files and choice.
        const qsizetype served =
            entry.sameAs && *entry.sameAs >= 0 && *entry.sameAs < count ? *entry.sameAs : i;
        // If entry 2 has sameAs 0, the files, candidates and choice all come from entry 0.
        const EntryPlan &server = plan.entries.at(served);
        mark.files = files.at(served);
        mark.candidates = server.candidates;
        mark.chosenByUser = server.chosenByUser;
        // A row with a missing text but a file of its own to copy is not marked missing.
        if (!entry.missing.isEmpty() && files.at(i).isEmpty() && !entry.sameAs) {
            mark.kind = RowMark::Kind::missing;
            mark.reason = entry.missing;
        } else if (!mark.candidates.isEmpty() && !mark.chosenByUser) {
            mark.kind = RowMark::Kind::several;
        }
        marks.insert(rowIds.at(i), mark);
    }
    return marks;
}
