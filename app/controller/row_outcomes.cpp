/*
 * Works out the outcome of an import for each row from the plan and the copy reports. The
 * constructor takes over what the plan knows and counts the planned copies, record adds a report,
 * and finish closes a run that left copies unreported. All three go through settle, which asks
 * outcomeOf for the result and passes a change on to the rows that share the same copies. Rows,
 * entries and reports are matched by their position in the list.
 */
#include "controller/row_outcomes.h"

#include "services/plan/import_plan.h"

#include <QDir>
#include <QFileInfo>

bool RowOutcome::needsAttention(Kind kind) {
    return kind == Kind::copiedWithoutMetadata || kind == Kind::destinationOnly || kind == Kind::missing ||
           kind == Kind::notCopied;
}

QString rowOutcomeName(RowOutcome::Kind kind) {
    switch (kind) {
    case RowOutcome::Kind::copied:
        return QStringLiteral("copied");
    case RowOutcome::Kind::copiedWithoutMetadata:
        return QStringLiteral("copiedWithoutMetadata");
    case RowOutcome::Kind::destinationOnly:
        return QStringLiteral("destinationOnly");
    case RowOutcome::Kind::missing:
        return QStringLiteral("missing");
    case RowOutcome::Kind::notCopied:
        return QStringLiteral("notCopied");
    case RowOutcome::Kind::filtered:
        return QStringLiteral("filtered");
    }
    // Reached only by a value outside the enum.
    return {};
}

// m_entries takes its size from m_rowIds, not from the parameter, which has been moved from by
// then; this relies on m_rowIds being declared first.
OutcomeCollector::OutcomeCollector(QList<qint64> rowIds, const ImportPlan &plan, QString targetFolder,
                                   QString cancelReason, QString backupFolder)
    : m_rowIds(std::move(rowIds))
    , m_entries(m_rowIds.size())
    , m_targetFolder(std::move(targetFolder))
    , m_cancelReason(std::move(cancelReason))
    , m_backupFolder(std::move(backupFolder)) {
    for (qsizetype i = 0; i < m_rowIds.size(); ++i)
        m_entryOfRow.insert(m_rowIds.at(i), i);
    // A row beyond the end of the plan keeps a default entry, with no copies and no missing text,
    // and so gets no outcome.
    for (qsizetype i = 0; i < qMin(m_entries.size(), plan.entries.size()); ++i) {
        const EntryPlan &entryPlan = plan.entries.at(i);
        Entry &entry = m_entries[i];
        entry.filtered = entryPlan.filtered;
        entry.missing = entryPlan.missing;
        entry.missingCode = entryPlan.missingCode;
        entry.choice = entryPlan.choice;
        entry.chosenAmong = entryPlan.chosenByUser ? 0 : candidateShots(entryPlan.candidates).size();
        if (entryPlan.sameAs && *entryPlan.sameAs >= 0 && *entryPlan.sameAs < m_entries.size()) {
            entry.sameAs = *entryPlan.sameAs;
            m_sharers[entry.sameAs].append(i);
        }
    }
    for (const PlannedCopy &copy : plan.copies) {
        if (copy.entryIndex >= 0 && copy.entryIndex < m_entries.size())
            ++m_entries[copy.entryIndex].planned;
    }
    // Must come after both loops: before the copies are counted, an entry with copies would look
    // like one with nothing planned.
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        settle(i);
}

bool OutcomeCollector::record(const CopyReport &report) {
    // A report that belongs to no row is dropped and changes nothing.
    if (report.entryIndex < 0 || report.entryIndex >= m_entries.size())
        return false;
    m_entries[report.entryIndex].reports.append(report);
    return settle(report.entryIndex);
}

void OutcomeCollector::finish(const QString &reason) {
    // Set before the loop, because outcomeOf reads it to turn a pending entry into one that was
    // not copied.
    m_brokenOff = reason;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        // With 2 copies planned and 1 reported, the entry is recomputed; with both reported, its
        // outcome stands.
        if (m_entries.at(i).reports.size() < m_entries.at(i).planned)
            settle(i);
    }
}

// Having an outcome is not enough: when the first of 2 copies fails, the row is already notCopied,
// but it is settled only after the second report. An unknown id is never settled.
bool OutcomeCollector::isSettled(qint64 rowId) const {
    const qsizetype index = m_entryOfRow.value(rowId, -1);
    return index >= 0 && isSettled(m_entries.at(index));
}

bool OutcomeCollector::isSettled(const Entry &entry) const {
    if (m_brokenOff || entry.filtered)
        return true;
    if (entry.planned == 0)
        return entry.sameAs < 0 || isSettled(m_entries.at(entry.sameAs));
    return entry.reports.size() >= entry.planned;
}

bool OutcomeCollector::settle(qsizetype entryIndex) {
    bool changed = false;
    RowOutcome outcome;
    const qint64 id = m_rowIds.at(entryIndex);
    // While the outcome is unknown, the half-filled local one is thrown away and an earlier
    // outcome stays.
    if (outcomeOf(m_entries.at(entryIndex), outcome)) {
        const auto known = m_outcomes.constFind(id);
        if (known == m_outcomes.constEnd() || !(*known == outcome)) {
            m_outcomes.insert(id, outcome);
            changed = true;
        }
    }
    for (const qsizetype sharer : m_sharers.value(entryIndex))
        changed = settle(sharer) || changed;
    return changed;
}

// May fill part of the outcome and still return false, so the caller must use it only on true. The
// kinds are tried in order of weight: a failure, a broken-off run, a missing photo, copies still
// pending, a problem with the backup, lost metadata, and last a plain copy.
bool OutcomeCollector::outcomeOf(const Entry &entry, RowOutcome &outcome) const {
    using Kind = RowOutcome::Kind;
    if (entry.filtered) {
        outcome.kind = Kind::filtered;
        outcome.reasonCode = ReasonCode::ratingFilter;
        return true;
    }
    if (entry.planned == 0) {
        // The list names the photo twice: this row shares the other row's copies.
        if (entry.sameAs >= 0) {
            if (!outcomeOf(m_entries.at(entry.sameAs), outcome))
                return false;
            // Set after the call, so that it names the row this entry points to directly.
            outcome.mergedInto = entry.sameAs;
            return true;
        }
        outcome.kind = Kind::missing;
        outcome.reason = entry.missing;
        outcome.reasonCode = entry.missingCode;
        // No copies and no missing text: the plan says nothing about the row.
        return !entry.missing.isEmpty();
    }
    outcome.choice = entry.choice;
    outcome.chosenAmong = entry.chosenAmong;
    // Each pointer keeps the first report of its sort, which gives the reason when several copies
    // have trouble.
    const CopyReport *failure = nullptr;
    const CopyReport *withoutMetadata = nullptr;
    const CopyReport *destinationOnly = nullptr;
    for (const CopyReport &report : entry.reports) {
        outcome.cardPaths.append(report.cardPath);
        if (!report.targetName.isEmpty()) {
            outcome.destinationPaths.append(QDir(m_targetFolder).filePath(report.targetName));
            // One renamed copy is enough: IMG_1.JPG written as IMG_1-2.JPG marks the whole row.
            outcome.renamed = outcome.renamed || report.targetName != QFileInfo(report.cardPath).fileName();
        }
        const bool written = report.outcome == CopyReport::Outcome::copied ||
                             report.outcome == CopyReport::Outcome::copiedWithoutMetadata;
        if (!written && !failure)
            failure = &report;
        if (report.outcome == CopyReport::Outcome::copiedWithoutMetadata && !withoutMetadata)
            withoutMetadata = &report;
        if (!report.backupName.isEmpty())
            outcome.backupPaths.append(QDir(m_backupFolder).filePath(report.backupName));
        // A backup problem counts only for a copy that was written; otherwise the failure itself
        // is the reason.
        if (written && !m_backupFolder.isEmpty() && !report.backupProblem.isEmpty() && !destinationOnly)
            destinationOnly = &report;
    }
    const bool pending = entry.reports.size() < entry.planned;
    if (failure) {
        outcome.kind = Kind::notCopied;
        // A cancelled copy gets the text passed to the constructor, while its code still comes
        // from the report.
        outcome.reason =
            failure->outcome == CopyReport::Outcome::cancelled ? m_cancelReason : failure->reason;
        outcome.reasonCode = failure->code;
    } else if (pending && m_brokenOff) {
        outcome.kind = Kind::notCopied;
        outcome.reason = *m_brokenOff;
        outcome.reasonCode = ReasonCode::runBrokenOff;
    } else if (!entry.missing.isEmpty()) {
        // Known from the plan already, while the row's other copies are still under way.
        outcome.kind = Kind::missing;
        // This holds even after the row's other copies have succeeded: one file copied and one
        // missing makes the row missing.
        outcome.reason = entry.missing;
        outcome.reasonCode = entry.missingCode;
    } else if (pending) {
        // One good report of 2 is not yet a result, so the row does not show as copied too early.
        return false;
    } else if (destinationOnly) {
        // The second copy is what a card may be formatted on: without it the row needs attention first.
        outcome.kind = Kind::destinationOnly;
        outcome.reason = destinationOnly->backupProblem;
        outcome.reasonCode = destinationOnly->backupCode;
    } else if (withoutMetadata) {
        outcome.kind = Kind::copiedWithoutMetadata;
        outcome.reason = withoutMetadata->reason;
        outcome.reasonCode = withoutMetadata->code;
    } else {
        outcome.kind = Kind::copied;
    }
    return true;
}
