#include "controller/import_controller.h"

#include "controller/import_controller_detail.h"
#include "l10n/app_localizations.h"
#include "platform/file_chooser.h"

QCoro::Task<> ImportController::dropFiles(QStringList paths) {
    if (m_phase != ImportPhase::idle || paths.isEmpty())
        co_return;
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
    request.typeGroups.append(
        FileTypeGroup{messages.listTypeLabel(),
                      {QStringLiteral("txt"), QStringLiteral("csv"), QStringLiteral("json")},
                      {QStringLiteral("public.plain-text"),
                       QStringLiteral("public.comma-separated-values-text"), QStringLiteral("public.json")}});
    request.confirmButtonText = messages.open();
    request.initialDirectory = detail::_existingDir(m_settings.listFolder().value_or(QString()));
    const std::optional<QString> picked = co_await chooser->openFile(std::move(request));
    if (picked)
        co_await loadList(*picked);
}

void ImportController::clearList() {
    if (m_phase != ImportPhase::idle)
        return;
    m_rows.clear();
    m_selected.clear();
    m_editingId.reset();
    m_commentsEdited = false;
    m_selectionList.reset();
    clearOutcomes();
    log(QStringLiteral("🗑️ ") + m_text.messages().logListCleared());
}

void ImportController::removeRows(const QSet<qint64> &ids) {
    if (ids.isEmpty() || m_phase != ImportPhase::idle)
        return;
    QList<ListRow> removed;
    m_rows.removeIf([&](const ListRow &row) {
        if (!ids.contains(row.id))
            return false;
        removed.append(row);
        return true;
    });
    m_selected.removeAll(ids);
    if (m_editingId && ids.contains(*m_editingId))
        m_editingId.reset();
    const AppLocalizations &messages = m_text.messages();
    if (removed.size() == 1)
        log(QStringLiteral("🗑️ ") + messages.logRemovedFile(removed.first().entry.fileName));
    else
        log(QStringLiteral("🗑️ ") + messages.logRemovedRows(removed.size()));
}

void ImportController::removeSelected() {
    removeRows(m_selected.toSet());
}

void ImportController::selectAll() {
    for (const ListRow &row : shownRows())
        m_selected.insert(row.id);
    notifyListeners();
}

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

void ImportController::updateComment(qint64 id, const QString &comment) {
    m_editingId.reset();
    const auto edited =
        std::find_if(m_rows.cbegin(), m_rows.cend(), [id](const ListRow &row) { return row.id == id; });
    if (edited == m_rows.cend() || edited->entry.comment == comment) {
        notifyListeners();
        return;
    }
    const SelectionEntry photo = edited->entry;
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
    const qint64 others = changed - 1;
    if (others == 0)
        log(QStringLiteral("✏️ ") + messages.logCommentChanged(photo.fileName));
    else
        log(QStringLiteral("✏️ ") + messages.logCommentChangedWithSiblings(photo.fileName, others));
}
