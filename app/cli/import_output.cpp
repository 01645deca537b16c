/*
 * Reports an import as JSON Lines: a start object, an entry object for each list row and a closing
 * summary. While the import runs, follow writes the rows whose outcome is settled; finish then
 * writes those still open, from the plan of a dry run or from the last known outcome. Both skip
 * the row ids already written. The totals per outcome grow as entries are written, so the summary
 * has to come last.
 */
#include "cli/import_output.h"
#include "cli/help.h"
#include "cli/json_lines.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

namespace cli {

namespace {

QJsonValue nameOrNull(const QString &name) {
    return name.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(name);
}

// JSON numbers are written as doubles here, which hold whole numbers exactly up to 2^53.
QJsonValue optionalNumber(const std::optional<qint64> &value) {
    return value ? QJsonValue(double(*value)) : QJsonValue(QJsonValue::Null);
}

// Works on the text of the path, so the folder need not exist: run in `/data`, `a/../card` becomes
// `/data/card`.
QString absolute(const QString &path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Stands for an entry that a dry run would copy. The summary lists a count for it only in a dry
// run.
const QString plannedOutcome = QStringLiteral("planned");

} // namespace

EntryEvent EntryEvent::of(const RowOutcome &outcome) {
    return EntryEvent{.outcome = rowOutcomeName(outcome.kind),
                      .cardPaths = outcome.cardPaths,
                      .destinationPaths = outcome.destinationPaths,
                      .backupPaths = outcome.backupPaths,
                      .renamed = outcome.renamed,
                      .reason = outcome.reasonCode,
                      .reasonText = outcome.reason,
                      .mergedInto = outcome.mergedInto};
}

// Gives one event per row, at the row's index. The copies are gone through before the entries,
// because an entry that shares another's photo takes over paths that the first loop has filled in.
QList<EntryEvent> plannedEntries(const ImportPlan &plan, qsizetype rowCount, const QString &targetFolder) {
    QList<EntryEvent> events(rowCount);
    const QDir target(targetFolder);
    for (const PlannedCopy &copy : plan.copies) {
        // A copy that points outside the rows is left out, since its index is used directly on the
        // list below.
        if (copy.entryIndex < 0 || copy.entryIndex >= rowCount)
            continue;
        // An entry can have several copies. Both lists grow together, so the path at a position in
        // one belongs to the same position in the other.
        EntryEvent &event = events[copy.entryIndex];
        event.cardPaths << copy.file.path;
        event.destinationPaths << target.filePath(copy.targetName);
        // One copy with a new name marks the whole entry as renamed, and a later copy that keeps
        // its name does not undo that.
        event.renamed = event.renamed || copy.targetName != QFileInfo(copy.file.path).fileName();
    }
    // Rows beyond the plan's entries keep an event without an outcome.
    for (qsizetype i = 0; i < qMin(rowCount, plan.entries.size()); ++i) {
        const EntryPlan &entry = plan.entries.at(i);
        EntryEvent &event = events[i];
        // The list names the photo twice: the other entry's copies serve this one.
        if (entry.sameAs && *entry.sameAs >= 0 && *entry.sameAs < rowCount && event.cardPaths.isEmpty()) {
            // If entries 0 and 4 name the same photo and only 0 has copies, entry 4 shows the
            // paths of 0 and `mergedInto` 0. An entry with copies of its own keeps them.
            event.cardPaths = events.at(*entry.sameAs).cardPaths;
            event.destinationPaths = events.at(*entry.sameAs).destinationPaths;
            event.mergedInto = *entry.sameAs;
        }
        // The filter is tested first, so an entry that is both filtered and missing is reported as
        // filtered.
        if (entry.filtered) {
            event.outcome = rowOutcomeName(RowOutcome::Kind::filtered);
            event.reason = ReasonCode::ratingFilter;
        } else if (!entry.missing.isEmpty()) {
            event.outcome = rowOutcomeName(RowOutcome::Kind::missing);
            event.reason = entry.missingCode;
            event.reasonText = entry.missing;
        } else {
            event.outcome = plannedOutcome;
        }
    }
    return events;
}

ImportEvents::ImportEvents(Write write)
    : m_write(std::move(write)) {}

void ImportEvents::writeObject(QJsonObject object, const QString &type) {
    m_write(jsonLine(std::move(object), type));
}

// Must be called before any entry is written, so that readers get the schema version and the
// options first. Paths are made absolute, which frees the reader from knowing the working
// directory. `receipt` is false in a dry run even when the option is on.
void ImportEvents::start(const Options &options) {
    writeObject(QJsonObject{{QLatin1StringView("schemaVersion"), schemaVersion},
                            {QLatin1StringView("program"), help().program},
                            {QLatin1StringView("version"), version()},
                            {QLatin1StringView("command"), QStringLiteral("import")},
                            {QLatin1StringView("dryRun"), options.dryRun},
                            {QLatin1StringView("list"), absolute(options.list)},
                            {QLatin1StringView("card"), absolute(options.card)},
                            {QLatin1StringView("target"), absolute(options.target)},
                            {QLatin1StringView("backup"), options.backup.isEmpty()
                                                              ? QJsonValue(QJsonValue::Null)
                                                              : QJsonValue(absolute(options.backup))},
                            {QLatin1StringView("copyMode"), copyModeName(options.copyMode)},
                            {QLatin1StringView("recursive"), options.recursive},
                            {QLatin1StringView("sidecars"), options.sidecars},
                            {QLatin1StringView("receipt"), options.receipt && !options.dryRun}},
                QStringLiteral("start"));
}

void ImportEvents::writeEntry(qsizetype index, const ListRow &row, const EntryEvent &event) {
    // Marking and counting happen here and not in the callers, so follow and finish cannot get out
    // of step.
    m_written.insert(row.id);
    // An event without an outcome is written with null and counted nowhere, so the counts can add
    // up to less than the number of entries.
    if (event.outcome)
        ++m_counts[*event.outcome];
    if (event.mergedInto)
        ++m_merged;
    writeObject(QJsonObject{{QLatin1StringView("index"), double(index)},
                            {QLatin1StringView("entry"), row.entry.fileName},
                            {QLatin1StringView("outcome"),
                             event.outcome ? QJsonValue(*event.outcome) : QJsonValue(QJsonValue::Null)},
                            {QLatin1StringView("cardPaths"), QJsonArray::fromStringList(event.cardPaths)},
                            {QLatin1StringView("destinationPaths"),
                             QJsonArray::fromStringList(event.destinationPaths)},
                            {QLatin1StringView("backupPaths"), QJsonArray::fromStringList(event.backupPaths)},
                            {QLatin1StringView("renamed"), event.renamed},
                            {QLatin1StringView("reason"), nameOrNull(reasonCodeName(event.reason))},
                            {QLatin1StringView("reasonText"), event.reasonText},
                            {QLatin1StringView("mergedInto"), optionalNumber(event.mergedInto)}},
                QStringLiteral("entry"));
}

void ImportEvents::follow(const ImportController &controller) {
    // The controller also reports changes that touch no outcome; comparing the revision spares
    // those a walk over all rows.
    if (controller.outcomesRevision() == m_revision)
        return;
    m_revision = controller.outcomesRevision();
    const QList<ListRow> &rows = controller.rows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const ListRow &row = rows.at(i);
        // Only settled outcomes are written, because a line already handed out cannot be taken
        // back. Lines therefore follow the order of settling, and `index` tells the place in the
        // list.
        if (m_written.contains(row.id) || !controller.outcomeSettled(row.id))
            continue;
        // Relies on a settled row having an outcome, as the result is dereferenced without a test.
        writeEntry(i, row, EntryEvent::of(*controller.outcome(row.id)));
    }
}

void ImportEvents::finish(const ImportController &controller, bool dryRun, int exitCode, double seconds,
                          const QString &refusal, const QString &reasonText) {
    const RunEnding &ending = controller.lastRun();
    const QList<ListRow> &rows = controller.rows();
    // A dry run that ended without a plan gives an empty list here, and its rows fall through to
    // the outcome or the empty event below.
    const QList<EntryEvent> planned =
        dryRun && ending.plan ? plannedEntries(*ending.plan, rows.size(), controller.targetFolder())
                              : QList<EntryEvent>();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const ListRow &row = rows.at(i);
        if (m_written.contains(row.id))
            continue;
        const std::optional<RowOutcome> outcome = controller.outcome(row.id);
        // The plan comes first, then the controller's outcome. A row with neither still gets its
        // line, with a null outcome, so that no row is absent from the report.
        writeEntry(i, row,
                   i < planned.size() ? planned.at(i)
                   : outcome          ? EntryEvent::of(*outcome)
                                      : EntryEvent{});
    }

    // Each kind starts at 0, so its key is present even when no row had that outcome. The tallies
    // then overwrite the zeros.
    QJsonObject counts;
    for (int kind = 0; kind < RowOutcome::kindCount; ++kind)
        counts.insert(rowOutcomeName(RowOutcome::Kind(kind)), 0);
    if (dryRun)
        counts.insert(plannedOutcome, 0);
    for (auto count = m_counts.cbegin(); count != m_counts.cend(); ++count)
        counts.insert(count.key(), double(count.value()));

    // A refusal named by the caller comes before the controller's last run. For an unreadable list
    // the caller passes `listUnreadable`, and the summary then says refused with that reason,
    // whatever the last run holds.
    const bool refusedHere = !refusal.isEmpty();
    QString reason = refusedHere ? refusal : runRefusalName(ending.refusal);
    if (!refusedHere && ending.kind == RunEnding::Kind::brokenOff)
        reason = reasonCodeName(ReasonCode::runBrokenOff);
    const ImportResult result = ending.result.value_or(ImportResult{});
    // A default QJsonValue is null, so a run without a plan reports null here and not 0.
    const QJsonValue plannedCopies =
        ending.plan ? QJsonValue(double(ending.plan->copies.size())) : QJsonValue();
    const QJsonValue plannedBytes =
        ending.plan ? QJsonValue(double(ending.plan->totalBytes())) : QJsonValue();
    // A need of 0 bytes is taken as no space check and written as null.
    const bool spaceChecked = ending.neededBytes > 0;
    // The exit code is written as the caller gave it; runImport returns the same number, so the
    // summary and the process agree.
    writeObject(
        QJsonObject{
            {QLatin1StringView("schemaVersion"), schemaVersion},
            {QLatin1StringView("dryRun"), dryRun},
            {QLatin1StringView("ending"),
             nameOrNull(refusedHere ? runEndingName(RunEnding::Kind::refused) : runEndingName(ending.kind))},
            {QLatin1StringView("reason"), nameOrNull(reason)},
            {QLatin1StringView("reasonText"), refusedHere ? reasonText : ending.text},
            {QLatin1StringView("exitCode"), exitCode},
            {QLatin1StringView("entries"), double(rows.size())},
            {QLatin1StringView("counts"), counts},
            {QLatin1StringView("merged"), double(m_merged)},
            {QLatin1StringView("copied"), double(result.copied)},
            {QLatin1StringView("sidecars"), double(result.sidecars)},
            {QLatin1StringView("backupCopied"), double(result.backupCopied)},
            {QLatin1StringView("backupLost"), result.backupLost},
            {QLatin1StringView("bytes"), double(ending.copiedBytes)},
            {QLatin1StringView("seconds"), seconds},
            {QLatin1StringView("plannedCopies"), plannedCopies},
            {QLatin1StringView("plannedBytes"), plannedBytes},
            {QLatin1StringView("neededBytes"),
             spaceChecked ? QJsonValue(double(ending.neededBytes)) : QJsonValue(QJsonValue::Null)},
            {QLatin1StringView("availableBytes"), optionalNumber(ending.availableBytes)},
            {QLatin1StringView("destinationMissing"), ending.targetMissing},
            {QLatin1StringView("receipt"), nameOrNull(ending.receipt)},
            {QLatin1StringView("backupReceipt"), nameOrNull(ending.backupReceipt)},
        },
        QStringLiteral("summary"));
}

} // namespace cli
