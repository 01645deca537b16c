#pragma once

#include "model/selection_list.h"

#include <QList>
#include <QSet>
#include <QtGlobal>

// One row of the table: an id unique for the controller's whole lifetime and the photo it shows.
struct ListRow {
    qint64 id = 0;
    SelectionEntry entry;

    friend bool operator==(const ListRow &, const ListRow &) = default;
};

// A set of row ids that keeps the order in which the ids were added.
class RowIdSet {
public:
    bool contains(qint64 id) const { return m_members.contains(id); }
    bool isEmpty() const { return m_order.isEmpty(); }
    qsizetype size() const { return m_order.size(); }
    // The ids in the order they were added.
    const QList<qint64> &ids() const { return m_order; }
    QSet<qint64> toSet() const { return m_members; }

    // Adds `id` at the end unless it is already there.
    void insert(qint64 id) {
        if (m_members.contains(id))
            return;
        m_members.insert(id);
        m_order.append(id);
    }
    void remove(qint64 id) {
        if (m_members.remove(id))
            m_order.removeOne(id);
    }
    void removeAll(const QSet<qint64> &ids) {
        if (!m_members.intersects(ids))
            return;
        m_members.subtract(ids);
        m_order.removeIf([&ids](qint64 id) { return ids.contains(id); });
    }
    void clear() {
        m_order.clear();
        m_members.clear();
    }

    friend bool operator==(const RowIdSet &a, const RowIdSet &b) { return a.m_order == b.m_order; }

private:
    QList<qint64> m_order;
    QSet<qint64> m_members;
};
