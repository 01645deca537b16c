#pragma once

#include "controller/list_rows.h"
#include "controller/row_marks.h"
#include "controller/row_outcomes.h"

#include <QAbstractTableModel>
#include <QList>
#include <optional>

class AppLocalizations;
class ImportController;

// The table's rows as an item model. It mirrors the controller's rows and selection; the model resets
// only when the rows really changed, a selection change only repaints.
class SelectionTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        removeColumn,
        outcomeColumn,
        fileColumn,
        starsColumn,
        commentColumn,
        gapColumn,
        authorColumn,
        capturedColumn,
        columnCount_
    };
    // OutcomeRole: the row's `ShownOutcome` as an int; invalid while the row has no outcome.
    // WholeTextRole: the note as it is, with its line breaks (the cell shows it on one line).
    // MarkRole: the row's `RowMark::Kind` as an int; invalid while the plan made ahead has none.
    // BadgesRole (file column): what the plan copies for the row, "RAW" and the image's extension.
    enum Role {
        RowIdRole = Qt::UserRole + 1,
        SelectedRole,
        RatingRole,
        OutcomeRole,
        WholeTextRole,
        MarkRole,
        BadgesRole
    };

    explicit SelectionTableModel(ImportController &controller, QObject *parent = nullptr);

    // Reads the controller; resets when the shown rows changed, announces a repaint when the selection
    // or the outcomes did.
    void refresh();
    // True while any row has an outcome.
    bool hasOutcomes() const { return !m_outcomes.isEmpty(); }
    // True while any row has a mark of the plan made ahead.
    bool hasMarks() const { return !m_marks.isEmpty(); }
    // True when some row shows something in the column (stars, author, capture time); always true for
    // the other columns.
    bool hasValues(int column) const;
    // Counts the resets; a refresh without a change of the rows leaves it alone.
    quint64 revision() const { return m_revision; }

    const QList<ListRow> &rows() const { return m_rows; }
    std::optional<qint64> rowIdAt(int row) const;
    // The position of a row id, or -1.
    int rowOf(qint64 id) const;
    bool isSelected(qint64 id) const { return m_selected.contains(id); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The tooltip of an outcome: what happened, why, and where the copies went, one per line.
    static QString outcomeTooltip(const RowOutcome &outcome, const AppLocalizations &messages);
    // The tooltip of a mark: on the card (and which files will be copied), to choose, or missing and why.
    static QString markTooltip(const RowMark &mark, const AppLocalizations &messages);

private:
    void announce(int role);

    ImportController &m_controller;
    QList<ListRow> m_rows;
    RowIdSet m_selected;
    QHash<qint64, RowOutcome> m_outcomes;
    quint64 m_outcomesRevision = 0;
    QHash<qint64, RowMark> m_marks;
    quint64 m_marksRevision = 0;
    quint64 m_revision = 0;
};
