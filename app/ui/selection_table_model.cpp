/*
 * Keeps local copies of the controller's rows, selection, outcomes and marks and serves them to
 * the view cell by cell. The copies change in refresh() alone, so a change in the controller
 * reaches the table when refresh() is next called. Outcomes and marks are compared by revision
 * number and rows by storage, then by value. Changed rows reset the model, while other changes are
 * announced for one role at a time. Captions, tooltips and dates are fetched from the controller's
 * text at each request and are not stored.
 */
#include "ui/selection_table_model.h"

#include "controller/import_controller.h"
#include "l10n/app_localizations.h"
#include "services/plan/import_plan.h"
#include "ui/comment_text.h"
#include "ui/outcome_look.h"

#include <QFileInfo>

// Takes the copies together with their revision numbers, so a first refresh() with nothing changed
// in between finds no difference and emits nothing.
SelectionTableModel::SelectionTableModel(ImportController &controller, QObject *parent)
    : QAbstractTableModel(parent)
    , m_controller(controller) {
    m_rows = controller.shownRows();
    m_selected = controller.selected();
    m_outcomes = controller.outcomes();
    m_outcomesRevision = controller.outcomesRevision();
    m_marks = controller.marks();
    m_marksRevision = controller.marksRevision();
}

// Outcomes and marks are copied before the rows are compared, because a reset makes the views read
// every role again and they must find the new values. That is also why the reset path returns
// early: announcing single roles after it would add nothing.
void SelectionTableModel::refresh() {
    const QList<ListRow> rows = m_controller.shownRows();
    const bool outcomesChanged = m_controller.outcomesRevision() != m_outcomesRevision;
    if (outcomesChanged) {
        m_outcomes = m_controller.outcomes();
        m_outcomesRevision = m_controller.outcomesRevision();
    }
    const bool marksChanged = m_controller.marksRevision() != m_marksRevision;
    if (marksChanged) {
        m_marks = m_controller.marks();
        m_marksRevision = m_controller.marksRevision();
    }
    // Sharing the controller's list means nothing changed; otherwise compare the rows themselves.
    if (rows.constData() != m_rows.constData() || rows.size() != m_rows.size()) {
        // A different storage may still hold equal rows, so the costly comparison by value runs
        // only here. Avoiding a needless reset keeps the view's scroll position and revision().
        if (rows != m_rows) {
            beginResetModel();
            m_rows = rows;
            // The selection is replaced inside the reset, so no view sees the new rows with the
            // old selection.
            m_selected = m_controller.selected();
            ++m_revision;
            endResetModel();
            return;
        }
        // The rows are equal, but taking over the controller's list lets the next refresh pass the
        // quick storage comparison again.
        m_rows = rows;
    }
    if (!(m_controller.selected() == m_selected)) {
        m_selected = m_controller.selected();
        announce(SelectedRole);
    }
    if (outcomesChanged)
        announce(OutcomeRole);
    if (marksChanged)
        announce(MarkRole);
}

// One signal covers the whole table: with three rows it runs from cell (0, 0) to (2, 7). An empty
// list has no last row to name, so nothing is emitted.
void SelectionTableModel::announce(int role) {
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, columnCount_ - 1), {role});
}

// Builds the lines in a fixed order: the choice made, what happened, the reasons, the
// verification, then the paths. Empty path lists add no lines.
QString SelectionTableModel::outcomeTooltip(const RowOutcome &outcome, const AppLocalizations &messages) {
    QStringList lines;
    if (outcome.chosenAmong > 0)
        lines << messages.outcomeChosenAmong(outcome.chosenAmong);
    switch (outcome.kind) {
    case RowOutcome::Kind::copied:
        // A merged row skips the plain "copied" line, since the line naming the other row is added
        // after the switch.
        if (!outcome.mergedInto) {
            // The new name is read from the first destination path, so a renamed row without paths
            // falls back to the plain text.
            lines << (outcome.renamed && !outcome.destinationPaths.isEmpty()
                          ? messages.outcomeCopiedAs(QFileInfo(outcome.destinationPaths.first()).fileName())
                          : messages.outcomeCopied());
        }
        break;
    case RowOutcome::Kind::copiedWithoutMetadata:
        lines << messages.outcomeWithoutMetadata();
        break;
    case RowOutcome::Kind::destinationOnly:
        lines << messages.outcomeDestinationOnly();
        break;
    case RowOutcome::Kind::missing:
        lines << messages.outcomeMissing();
        break;
    case RowOutcome::Kind::notCopied:
        lines << messages.outcomeNotCopied();
        break;
    case RowOutcome::Kind::filtered:
        lines << messages.outcomeFiltered();
        break;
    }
    // Its photo is another row's copy: which row, in the table's numbers.
    if (outcome.mergedInto)
        lines << messages.outcomeMergedInto(*outcome.mergedInto + 1);
    if (!outcome.reason.isEmpty())
        lines << outcome.reason;
    if (!outcome.choice.isEmpty())
        lines << outcome.choice;
    // A copy counts only once it was read back from its disk and matched.
    if (outcome.kind == RowOutcome::Kind::copied || outcome.kind == RowOutcome::Kind::copiedWithoutMetadata ||
        outcome.kind == RowOutcome::Kind::destinationOnly)
        lines << messages.outcomeVerified();
    // Where the copies are: in the destination, and their second copies in the backup folder.
    lines << outcome.destinationPaths << outcome.backupPaths;
    return lines.join(u'\n');
}

// Only a found mark reaches the loop at the end, which lists the files to be copied. The other two
// kinds return from the switch with their own lists or reason.
QString SelectionTableModel::markTooltip(const RowMark &mark, const AppLocalizations &messages) {
    QStringList lines;
    switch (mark.kind) {
    case RowMark::Kind::found:
        lines << (mark.chosenByUser ? messages.markChosenTooltip() : messages.markFoundTooltip());
        break;
    case RowMark::Kind::several:
        // The number comes from candidateShots(), while each candidate file gets its own line
        // below, so the two need not match.
        lines << messages.markSeveralTooltip(candidateShots(mark.candidates).size());
        for (const CardFile &file : mark.candidates)
            lines << file.path;
        return lines.join(u'\n');
    case RowMark::Kind::missing:
        return messages.outcomeMissing() + u'\n' + mark.reason;
    }
    for (const CardFile &file : mark.files)
        lines << file.path;
    return lines.join(u'\n');
}

// Each scan stops at the first row with a value. A rating of 0 or less counts as none, which
// agrees with the empty star text data() gives for it.
bool SelectionTableModel::hasValues(int column) const {
    const auto any = [this](auto &&shows) { return std::any_of(m_rows.cbegin(), m_rows.cend(), shows); };
    switch (column) {
    case starsColumn:
        return any([](const ListRow &row) { return row.entry.rating > 0; });
    case authorColumn:
        return any([](const ListRow &row) { return !row.entry.byline.isEmpty(); });
    case capturedColumn:
        return any([](const ListRow &row) { return row.entry.capturedAt.has_value(); });
    default:
        return true;
    }
}

// Accepts any number, so the -1 from rowOf() gives no id instead of a read outside the list.
std::optional<qint64> SelectionTableModel::rowIdAt(int row) const {
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.at(row).id;
}

// Searches from the top, so the cost grows with the list.
int SelectionTableModel::rowOf(qint64 id) const {
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).id == id)
            return int(i);
    }
    return -1;
}

// The table is flat: a valid parent is a cell, and cells have no children.
int SelectionTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SelectionTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

// The first switch answers every role but DisplayRole, which alone goes on to the switch over
// columns.
QVariant SelectionTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ListRow &row = m_rows.at(index.row());
    const SelectionEntry &entry = row.entry;
    switch (role) {
    case RowIdRole:
        return row.id;
    case SelectedRole:
        return m_selected.contains(row.id);
    case RatingRole:
        return entry.rating;
    case WholeTextRole:
        return index.column() == commentColumn ? QVariant(entry.comment) : QVariant();
    case OutcomeRole: {
        const auto found = m_outcomes.constFind(row.id);
        return found == m_outcomes.constEnd() ? QVariant() : QVariant(int(shownOutcome(*found)));
    }
    case MarkRole: {
        const auto found = m_marks.constFind(row.id);
        return found == m_marks.constEnd() ? QVariant() : QVariant(int(found->kind));
    }
    // RAW comes first, then each image extension once, in upper case: files with the extensions
    // "jpg" and "JPG" give a single "JPG".
    case BadgesRole: {
        const auto found = m_marks.constFind(row.id);
        if (index.column() != fileColumn || found == m_marks.constEnd())
            return {};
        QStringList badges;
        if (found->copiesRaw())
            badges << m_controller.text().messages().badgeRaw();
        for (const CardFile &file : found->files) {
            if (file.isImage() && !badges.contains(file.extension().toUpper()))
                badges << file.extension().toUpper();
        }
        return badges;
    }
    // An outcome takes precedence over a mark, in the same order as the delegate picks the icon,
    // so tooltip and icon describe the same thing.
    case Qt::ToolTipRole: {
        const AppLocalizations &messages = m_controller.text().messages();
        if (index.column() == removeColumn)
            return messages.removeRowTooltip();
        const auto found = m_outcomes.constFind(row.id);
        if (index.column() == outcomeColumn && found != m_outcomes.constEnd())
            return outcomeTooltip(*found, messages);
        const auto marked = m_marks.constFind(row.id);
        if (index.column() == outcomeColumn && marked != m_marks.constEnd())
            return markTooltip(*marked, messages);
        return {};
    }
    case Qt::DisplayRole:
        break;
    default:
        return {};
    }
    switch (index.column()) {
    case fileColumn:
        return entry.fileName;
    case starsColumn:
        // The clamp keeps the repeat count valid: a rating of 7 gives five stars, and -1 gives an
        // empty text.
        return QString(qBound(qint64(0), entry.rating, qint64(5)), QChar(0x2605));
    case commentColumn:
        return commentForDisplay(entry.comment);
    case authorColumn:
        return entry.byline;
    case capturedColumn:
        return entry.capturedAt ? m_controller.text().dateTime(*entry.capturedAt) : QString();
    default:
        return {};
    }
}

// Columns without a caption return an empty string, which also keeps Qt from showing its default
// section numbers there.
QVariant SelectionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    const AppLocalizations &messages = m_controller.text().messages();
    if (role == Qt::ToolTipRole)
        return section == commentColumn ? QVariant(messages.editCommentTooltip()) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case fileColumn:
        return messages.columnFile();
    case starsColumn:
        return messages.columnStars();
    case commentColumn:
        return messages.columnComment();
    case authorColumn:
        return messages.columnAuthor();
    case capturedColumn:
        return messages.columnCaptured();
    default:
        return QString();
    }
}
