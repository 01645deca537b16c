#pragma once

#include "controller/list_rows.h"
#include "model/selection_list.h"

#include <QList>
#include <QString>
#include <optional>

// The list as it stood at one moment: what undo and redo bring back.
struct ListState {
    QList<ListRow> rows;
    std::optional<SelectionList> selectionList;
    RowIdSet selected;
    bool commentsEdited = false;
};

// The edits of the loaded list that can be taken back and done again: removing rows, clearing the list,
// correcting notes. Each step keeps the list as it was on the other side of the edit and the log text
// that named the edit. Rows and entries are shared values, so a step costs little.
class ListHistory {
public:
    struct Step {
        ListState state;
        // What the edit was, as its log line said it (without the marker).
        QString description;
        // The edit changed notes: taking it back or doing it again changes them as well.
        bool changesNotes = false;
    };

    // The oldest steps go beyond this many.
    static constexpr qsizetype maxSteps = 200;

    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }

    // An edit was made; `before` holds the list before it. What was undone can no longer be redone.
    void record(Step before);
    // The step to go back to; `current` becomes the step that redo brings back. None without a step.
    std::optional<Step> undo(ListState current);
    // The step to go forward to; `current` becomes the step that undo brings back. None without a step.
    std::optional<Step> redo(ListState current);
    // Forgets every step, e.g. when another list is loaded.
    void clear();

private:
    QList<Step> m_undo;
    QList<Step> m_redo;
};
