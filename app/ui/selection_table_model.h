#pragma once

#include "controller/list_rows.h"

#include <QAbstractTableModel>
#include <QList>
#include <optional>

class ImportController;

// The table's rows as an item model. It mirrors the controller's rows and selection; the model resets
// only when the rows really changed, a selection change only repaints.
class SelectionTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        removeColumn,
        fileColumn,
        starsColumn,
        commentColumn,
        gapColumn,
        authorColumn,
        capturedColumn,
        columnCount_
    };
    enum Role { RowIdRole = Qt::UserRole + 1, SelectedRole, RatingRole };

    explicit SelectionTableModel(ImportController &controller, QObject *parent = nullptr);

    // Reads the controller; resets when the rows changed, announces a repaint when the selection did.
    void refresh();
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

private:
    ImportController &m_controller;
    QList<ListRow> m_rows;
    RowIdSet m_selected;
    quint64 m_revision = 0;
};
