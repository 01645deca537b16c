/*
 * Changes the photo list: loads it from a drop or the file chooser, clears it, removes rows,
 * selects, edits comments, and undoes or redoes these edits. Each undoable edit takes a snapshot
 * with listState and records it in m_history; stepThroughHistory puts a snapshot back through
 * restoreListState. Loading, clearing, removing and undoing do nothing unless m_phase is idle,
 * while selecting works in any phase. Clearing the list or changing a comment also drops the last
 * import's outcomes.
 */
#include "controller/import_controller.h"

#include "controller/import_controller_detail.h"
#include "l10n/app_localizations.h"
#include "platform/file_chooser.h"

QCoro::Task<> ImportController::dropFiles(QStringList paths) {
    if (m_phase != ImportPhase::idle || paths.isEmpty())
        co_return;
    // The first path that is a list file wins and the rest of the drop is ignored. The message
    // after the loop is reached only when none qualifies, and it names just the first path.
    for (const QString &path : std::as_const(paths)) {
        if (isListFile(path)) {
            co_await loadList(path);
            co_return;
        }
    }
    log(QStringLiteral("❌ ") + detail::lastPathComponent(paths.first()) + QStringLiteral(": ") +
        m_text.messages().errorDropNotAList());
}

QCoro::Task<> ImportController::openList() {
    if (m_phase != ImportPhase::idle)
        co_return;
    QPointer<FileChooser> chooser = m_fileChooser;
    if (!chooser)
        co_return;
    const AppLocalizations &messages = m_text.messages();
    OpenFileRequest request;
    // The first list holds file extensions, the second the uniform type identifiers that macOS
    // uses for the same three formats.
    request.typeGroups.append(
        FileTypeGroup{messages.listTypeLabel(),
                      {QStringLiteral("txt"), QStringLiteral("csv"), QStringLiteral("json")},
                      {QStringLiteral("public.plain-text"),
                       QStringLiteral("public.comma-separated-values-text"), QStringLiteral("public.json")}});
    request.confirmButtonText = messages.open();
    // A remembered folder that has since gone gives no initial directory instead of a dead path.
    request.initialDirectory = detail::_existingDir(m_settings.listFolder().value_or(QString()));
    const std::optional<QString> picked = co_await chooser->openFile(std::move(request));
    if (picked)
        co_await loadList(*picked);
}

void ImportController::clearList() {
    if (m_phase != ImportPhase::idle)
        return;
    const QString cleared = m_text.messages().logListCleared();
    // The snapshot must be recorded before the rows, selection and list are emptied, or undo would
    // bring back an empty list.
    m_history.record({listState(), cleared, false});
    m_rows.clear();
    m_selected.clear();
    m_editingId.reset();
    m_commentsEdited = false;
    m_selectionList.reset();
    clearOutcomes();
    log(QStringLiteral("🗑️ ") + cleared);
}

QCoro::Task<> ImportController::askThenClearList() {
    if (m_phase != ImportPhase::idle)
        co_return;
    // The question is put only when edited comments would be lost; an untouched or empty list, or
    // a missing hook, goes straight to clearing.
    if (m_commentsEdited && !m_rows.isEmpty() && m_confirmClearList) {
        // A local copy keeps the hook alive while it is awaited, even if it is replaced meanwhile.
        const ConfirmClearList confirm = m_confirmClearList;
        const bool clear = co_await confirm();
        if (!clear)
            co_return;
    }
    // clearList checks the phase again, so a run that began while the question was open keeps its
    // list.
    clearList();
}

void ImportController::removeRows(const QSet<qint64> &ids) {
    if (ids.isEmpty() || m_phase != ImportPhase::idle)
        return;
    // Taken before removeIf, because the history needs the rows as they were. If no id matches a
    // row, nothing is recorded.
    const ListState before = listState();
    QList<ListRow> removed;
    m_rows.removeIf([&](const ListRow &row) {
        if (!ids.contains(row.id))
            return false;
        removed.append(row);
        return true;
    });
    // The selection and the open editor must not keep ids whose rows are gone.
    m_selected.removeAll(ids);
    if (m_editingId && ids.contains(*m_editingId))
        m_editingId.reset();
    const AppLocalizations &messages = m_text.messages();
    const QString description = removed.size() == 1 ? messages.logRemovedFile(removed.first().entry.fileName)
                                                    : messages.logRemovedRows(removed.size());
    if (!removed.isEmpty())
        m_history.record({before, description, false});
    log(QStringLiteral("🗑️ ") + description);
}

void ImportController::removeSelected() {
    removeRows(m_selected.toSet());
}

void ImportController::selectAll() {
    for (const ListRow &row : shownRows())
        m_selected.insert(row.id);
    notifyListeners();
}

// Toggle takes precedence over range, and a range without an anchor counts as a plain click. Plain
// clicks and toggles move the anchor; a range leaves it in place, so the next range starts from
// the same row.
void ImportController::select(qint64 id, bool range, bool toggle) {
    if (toggle) {
        if (m_selected.contains(id))
            m_selected.remove(id);
        else
            m_selected.insert(id);
        m_anchorId = id;
    } else if (!range || !m_anchorId) {
        m_selected.clear();
        m_selected.insert(id);
        m_anchorId = id;
    } else {
        // A range runs over the rows in sight.
        const QList<ListRow> shown = shownRows();
        const auto positionOf = [&shown](qint64 rowId) {
            for (qsizetype i = 0; i < shown.size(); ++i) {
                if (shown.at(i).id == rowId)
                    return i;
            }
            return qsizetype(-1);
        };
        // Positions count in the shown order, not by id: with shown ids 4, 9, 2, 7, anchor 9 and a
        // range to 7, positions 1 to 3 add 9, 2 and 7 to the selection. If either end is out of
        // sight, its position is -1 and the selection stays as it is.
        const qsizetype anchor = positionOf(*m_anchorId);
        const qsizetype target = positionOf(id);
        if (anchor >= 0 && target >= 0) {
            for (qsizetype i = qMin(anchor, target); i <= qMax(anchor, target); ++i)
                m_selected.insert(shown.at(i).id);
        }
    }
    notifyListeners();
}

void ImportController::beginEditing(qint64 id) {
    if (m_phase != ImportPhase::idle)
        return;
    m_editingId = id;
    notifyListeners();
}

void ImportController::cancelEditing() {
    m_editingId.reset();
    notifyListeners();
}

// Changes the comment on each row of the same photo, not just on the edited one, so that its rows
// agree. An unknown id or an unchanged comment closes the editor without a history step.
void ImportController::updateComment(qint64 id, const QString &comment) {
    m_editingId.reset();
    const auto edited =
        std::find_if(m_rows.cbegin(), m_rows.cend(), [id](const ListRow &row) { return row.id == id; });
    if (edited == m_rows.cend() || edited->entry.comment == comment) {
        notifyListeners();
        return;
    }
    // Copied out before the loop rewrites the rows, so that neither the comparison nor the message
    // depends on the iterator into m_rows.
    const SelectionEntry photo = edited->entry;
    const ListState before = listState();
    qint64 changed = 0;
    for (ListRow &row : m_rows) {
        if (!row.entry.isSamePhoto(photo))
            continue;
        SelectionEntry entry = row.entry;
        entry.comment = comment;
        row.entry = std::move(entry);
        ++changed;
    }
    m_commentsEdited = true;
    clearOutcomes();
    const AppLocalizations &messages = m_text.messages();
    // The edited row is part of the count: three rows of one photo give changed 3 and others 2.
    const qint64 others = changed - 1;
    const QString description = others == 0 ? messages.logCommentChanged(photo.fileName)
                                            : messages.logCommentChangedWithSiblings(photo.fileName, others);
    // The true marks a step that changes notes; restoreListState then clears the outcomes when the
    // step is undone or redone.
    m_history.record({before, description, true});
    log(QStringLiteral("✏️ ") + description);
}

bool ImportController::canUndo() const {
    return m_phase == ImportPhase::idle && m_history.canUndo();
}

bool ImportController::canRedo() const {
    return m_phase == ImportPhase::idle && m_history.canRedo();
}

void ImportController::undo() {
    stepThroughHistory(false);
}

void ImportController::redo() {
    stepThroughHistory(true);
}

void ImportController::stepThroughHistory(bool forward) {
    if (m_phase != ImportPhase::idle)
        return;
    // The present state goes along, so that the opposite step can return to it.
    std::optional<ListHistory::Step> step =
        forward ? m_history.redo(listState()) : m_history.undo(listState());
    if (!step)
        return;
    // Copied first, because the step is moved away in the next statement.
    const QString description = step->description;
    restoreListState(*std::move(step));
    const AppLocalizations &messages = m_text.messages();
    log(forward ? QStringLiteral("↪️ ") + messages.logRedone(description)
                : QStringLiteral("↩️ ") + messages.logUndone(description));
}

ListState ImportController::listState() const {
    return ListState{m_rows, m_selectionList, m_selected, m_commentsEdited};
}

void ImportController::restoreListState(ListHistory::Step step) {
    m_rows = std::move(step.state.rows);
    m_selectionList = std::move(step.state.selectionList);
    m_selected = std::move(step.state.selected);
    // Restored with the rows, so that askThenClearList asks according to the list now shown.
    m_commentsEdited = step.state.commentsEdited;
    m_editingId.reset();
    // The last import's outcomes were made with the notes as they were then.
    if (step.changesNotes)
        clearOutcomes();
}
