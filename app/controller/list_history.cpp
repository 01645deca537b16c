#include "controller/list_history.h"

namespace {

// Moves the newest step of `from` to the caller and puts `current` with the same edit on `to`.
std::optional<ListHistory::Step> swapStep(QList<ListHistory::Step> &from, QList<ListHistory::Step> &to,
                                          ListState current) {
    if (from.isEmpty())
        return std::nullopt;
    ListHistory::Step step = from.takeLast();
    to.append(ListHistory::Step{std::move(current), step.description, step.changesNotes});
    return step;
}

} // namespace

void ListHistory::record(Step before) {
    m_redo.clear();
    m_undo.append(std::move(before));
    if (m_undo.size() > maxSteps)
        m_undo.removeFirst();
}

std::optional<ListHistory::Step> ListHistory::undo(ListState current) {
    return swapStep(m_undo, m_redo, std::move(current));
}

std::optional<ListHistory::Step> ListHistory::redo(ListState current) {
    return swapStep(m_redo, m_undo, std::move(current));
}

void ListHistory::clear() {
    m_undo.clear();
    m_redo.clear();
}
