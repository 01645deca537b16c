#include "ui/selection_table.h"

#include "controller/import_controller.h"
#include "model/text_conventions.h"
#include "ui/app_theme.h"
#include "ui/comment_text.h"
#include "ui/selection_table_detail.h"
#include "ui/selection_table_model.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The table's hook for the controller: commits this table's editor. Knows its table, so that the
// table removes the hook only while it is still its own.
struct CommitHook {
    QPointer<SelectionTable> table;
    void operator()() const {
        if (table)
            table->_commit();
    }
};

constexpr int columnWidths[] = {28, 24, 170, 84, 0, 12, 140, 172};

} // namespace

SelectionTable::SelectionTable(ImportController &controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_controllerGuard(&controller)
    , m_model(new SelectionTableModel(controller, this))
    , m_view(new detail::SelectionTableView(*this, this)) {
    m_view->setItemDelegate(new detail::SelectionTableDelegate(*this, m_view));
    m_view->setModel(m_model);
    QHeaderView *header = m_view->horizontalHeader();
    for (int column = 0; column < SelectionTableModel::columnCount_; ++column) {
        if (column == SelectionTableModel::commentColumn) {
            header->setSectionResizeMode(column, QHeaderView::Stretch);
        } else {
            // The text columns can be widened or narrowed by dragging their caption's edge.
            header->setSectionResizeMode(column, columnName(column).isEmpty() ? QHeaderView::Fixed
                                                                              : QHeaderView::Interactive);
            header->resizeSection(column, columnWidths[column]);
        }
    }
    connect(header, &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { columnResized(column, width); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_view);
    setMinimumHeight(SelectionTable::rowHeight * 3);

    m_controller.setCommitEditing(CommitHook{this});
    updateColumns();
    refresh(false);
}

SelectionTable::~SelectionTable() {
    m_closingEditor = true;
    // Hiding the view while it is torn down resizes its columns; those are not the user's widths.
    disconnect(m_view->horizontalHeader(), nullptr, this, nullptr);
    if (!m_controllerGuard)
        return;
    const auto *hook = m_controller.commitEditing().target<CommitHook>();
    if (hook && hook->table == this)
        m_controller.setCommitEditing({});
}

void SelectionTable::refresh(bool dragging) {
    if (dragging != m_dragging) {
        m_dragging = dragging;
        update();
    }
    // A reset of the rows takes the editor with it; the keys then stay with the table.
    const bool editorHadFocus = m_editor && m_editor->hasFocus();
    {
        QScopedValueRollback guard(m_closingEditor, true);
        m_model->refresh();
    }
    if (m_model->rowCount() == 0) {
        m_hoveredId.reset();
        m_lastClickId.reset();
        m_lastClickTime = 0;
    }
    updateColumns();
    syncEditor();
    if (editorHadFocus && !m_editor)
        m_view->setFocus(Qt::OtherFocusReason);
}

bool SelectionTable::isWide() const {
    return width() > wideThreshold;
}

void SelectionTable::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    updateColumns();
}

QString SelectionTable::columnName(int column) {
    switch (column) {
    case SelectionTableModel::fileColumn:
        return QStringLiteral("file");
    case SelectionTableModel::starsColumn:
        return QStringLiteral("stars");
    case SelectionTableModel::authorColumn:
        return QStringLiteral("author");
    case SelectionTableModel::capturedColumn:
        return QStringLiteral("captured");
    default:
        return QString();
    }
}

void SelectionTable::applyColumnWidths() {
    const QHash<QString, int> &widths = m_controller.columnWidths();
    if (widths == m_appliedWidths)
        return;
    m_appliedWidths = widths;
    QScopedValueRollback guard(m_sizingColumns, true);
    QHeaderView *header = m_view->horizontalHeader();
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
        for (int column = 0; column < SelectionTableModel::columnCount_; ++column) {
            if (columnName(column) == it.key() && header->sectionSize(column) != it.value())
                header->resizeSection(column, it.value());
        }
    }
}

void SelectionTable::columnResized(int column, int width) {
    const QString name = columnName(column);
    if (m_sizingColumns || name.isEmpty() || width <= 0)
        return;
    // Widening a column never squeezes the note below its minimum.
    QHeaderView *header = m_view->horizontalHeader();
    int others = 0;
    for (int i = 0; i < SelectionTableModel::columnCount_; ++i) {
        if (i != column && i != SelectionTableModel::commentColumn && !header->isSectionHidden(i))
            others += header->sectionSize(i);
    }
    const int most =
        qMax(header->minimumSectionSize(), m_view->viewport()->width() - others - minimumNoteWidth);
    if (width > most) {
        QScopedValueRollback guard(m_sizingColumns, true);
        header->resizeSection(column, most);
        width = most;
    }
    m_appliedWidths.insert(name, width);
    m_controller.setColumnWidth(name, width);
}

void SelectionTable::updateColumns() {
    applyColumnWidths();
    // Columns that would stay empty give their room to the note.
    QScopedValueRollback guard(m_sizingColumns, true);
    for (int column : {SelectionTableModel::starsColumn, SelectionTableModel::capturedColumn})
        m_view->setColumnHidden(column, !m_model->hasValues(column));
    m_view->setColumnHidden(SelectionTableModel::authorColumn,
                            !isWide() || !m_model->hasValues(SelectionTableModel::authorColumn));
    // The outcome icons take room only once an import, or the plan made ahead of it, has something to say.
    m_view->setColumnHidden(SelectionTableModel::outcomeColumn,
                            !m_model->hasOutcomes() && !m_model->hasMarks());
}

void SelectionTable::paintEvent(QPaintEvent *) {
    AppTheme::paintDropFrame(this, m_dragging);
}

void SelectionTable::setHoveredId(std::optional<qint64> id) {
    if (id == m_hoveredId)
        return;
    m_hoveredId = id;
    m_view->viewport()->update();
}

void SelectionTable::rowPressed(qint64 id, int column, Qt::MouseButtons buttons, Qt::MouseButton button,
                                Qt::KeyboardModifiers modifiers, quint64 timestamp, const QPoint &globalPos) {
    if (button == Qt::RightButton) {
        _showContextMenu(id, globalPos);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    const bool idle = m_controller.phase() == ImportPhase::idle;
    if (column == SelectionTableModel::removeColumn) {
        if (idle)
            m_controller.removeRows({id});
        return;
    }
    if (column == SelectionTableModel::commentColumn && buttons == Qt::LeftButton) {
        const bool doubleClick =
            detail::isDoubleClick(m_lastClickId, m_lastClickTime, id, timestamp, doubleClickMs);
        m_lastClickId = id;
        m_lastClickTime = timestamp;
        if (doubleClick && idle)
            _beginEditing(id);
    }
    _select(id, modifiers);
}

std::optional<qint64> SelectionTable::cursorId() const {
    const auto anchor = m_controller.anchorId();
    if (m_cursorId && m_model->rowOf(*m_cursorId) >= 0 && anchor == m_cursorAnchor)
        return m_cursorId;
    if (anchor && m_model->rowOf(*anchor) >= 0)
        return anchor;
    return std::nullopt;
}

void SelectionTable::focusEntered() {
    // The keyboard shows where it stands at once: on the anchor, else on the first row.
    if (!cursorId() && m_model->rowCount() > 0) {
        m_cursorId = m_model->rowIdAt(0);
        m_cursorAnchor = m_controller.anchorId();
    }
    m_view->viewport()->update();
}

bool SelectionTable::_handleKey(QKeyEvent *event) {
    const int count = m_model->rowCount();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (count == 0 || (modifiers & ~Qt::ShiftModifier))
        return false;
    const auto cursor = cursorId();
    const int current = cursor ? m_model->rowOf(*cursor) : -1;
    // A page is the rows in sight but one, so that one row stays in view.
    const int page = qMax(1, m_view->viewport()->height() / rowHeight - 1);
    int target = 0;
    switch (event->key()) {
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (modifiers != Qt::NoModifier || !cursor)
            return false;
        if (m_controller.phase() == ImportPhase::idle)
            _beginEditing(*cursor);
        return true;
    case Qt::Key_Up:
        target = current < 0 ? 0 : current - 1;
        break;
    case Qt::Key_Down:
        target = current < 0 ? 0 : current + 1;
        break;
    case Qt::Key_PageUp:
        target = current - page;
        break;
    case Qt::Key_PageDown:
        target = current < 0 ? page : current + page;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count - 1;
        break;
    default:
        return false;
    }
    moveCursor(qBound(0, target, count - 1), modifiers.testFlag(Qt::ShiftModifier));
    return true;
}

void SelectionTable::moveCursor(int row, bool extend) {
    const auto id = m_model->rowIdAt(row);
    if (!id)
        return;
    m_cursorId = id;
    const auto anchor = m_controller.anchorId();
    if (extend && anchor && m_model->rowOf(*anchor) >= 0) {
        // The rows from the anchor to the cursor, and only those, as Shift and a click would give them
        // after a plain click on the anchor.
        m_controller.select(*anchor);
        m_controller.select(*id, true);
    } else {
        m_controller.select(*id);
    }
    m_cursorAnchor = m_controller.anchorId();
    m_view->scrollTo(m_model->index(row, SelectionTableModel::fileColumn));
    m_view->viewport()->update();
}

void SelectionTable::_select(qint64 id, Qt::KeyboardModifiers modifiers) {
    // Qt's Control is the Command key on macOS.
    m_controller.select(id, modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier));
    // The keys go on from the row clicked, also when Shift kept the anchor elsewhere.
    m_cursorId = id;
    m_cursorAnchor = m_controller.anchorId();
}

void SelectionTable::_showContextMenu(qint64 id, const QPoint &globalPos) {
    if (!m_controller.selected().contains(id))
        m_controller.select(id);
    if (m_menu)
        m_menu->close();
    const AppLocalizations &messages = m_controller.text().messages();
    const bool idle = m_controller.phase() == ImportPhase::idle;
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setStyleSheet(QStringLiteral("QMenu::item { padding: 15px 28px 15px 18px; }"));
    QAction *edit = menu->addAction(messages.editComment());
    edit->setData(QStringLiteral("edit"));
    edit->setEnabled(idle);
    connect(edit, &QAction::triggered, this, [this, id] { _beginEditing(id); });
    QAction *remove = menu->addAction(messages.removeRows(m_controller.selected().size()));
    remove->setData(QStringLiteral("remove"));
    remove->setEnabled(idle);
    connect(remove, &QAction::triggered, this, [this] { m_controller.removeSelected(); });
    menu->addSeparator();
    QAction *all = menu->addAction(messages.menuSelectAll());
    all->setData(QStringLiteral("all"));
    connect(all, &QAction::triggered, this, [this] { m_controller.selectAll(); });
    m_menu = menu;
    menu->popup(globalPos);
}

void SelectionTable::_beginEditing(qint64 id) {
    const int row = m_model->rowOf(id);
    if (row < 0)
        return;
    const QString text = commentForDisplay(m_model->rows().at(row).entry.comment);
    m_editStartText = text;
    m_pendingEditorText = text;
    m_controller.beginEditing(id);
    syncEditor();
    m_pendingEditorText.reset();
    if (m_editor && m_editorRowId == id) {
        // Focus the editor once it has been laid out and shown.
        QTimer::singleShot(0, m_editor, [editor = m_editor] {
            if (editor)
                editor->setFocus(Qt::OtherFocusReason);
        });
    }
}

void SelectionTable::_commit() {
    const auto editing = m_controller.editingId();
    if (!editing)
        return;
    const QString text = trimmedText(m_editor ? m_editor->text() : m_editStartText);
    if (text == trimmedText(m_editStartText))
        m_controller.cancelEditing();
    else
        m_controller.updateComment(*editing, commentFromEditor(text));
}

void SelectionTable::syncEditor() {
    const auto editing = m_controller.editingId();
    const int row = editing ? m_model->rowOf(*editing) : -1;
    if (row < 0) {
        closeEditor();
        return;
    }
    const QModelIndex index = m_model->index(row, SelectionTableModel::commentColumn);
    if (m_editor && m_editorRowId == editing && m_view->indexWidget(index) == m_editor)
        return;

    QString text;
    bool hadFocus = false;
    if (m_pendingEditorText) {
        text = *m_pendingEditorText;
    } else if (m_editor && m_editorRowId == editing) {
        // The rows were reset under an open editor: carry its text over.
        text = m_editor->text();
        hadFocus = m_editor->hasFocus();
    } else {
        text = commentForDisplay(m_model->rows().at(row).entry.comment);
        m_editStartText = text;
    }
    closeEditor();

    auto *editor = new QLineEdit(m_view->viewport());
    editor->setObjectName(QStringLiteral("commentEditor"));
    editor->setPlaceholderText(m_controller.text().messages().columnComment());
    editor->setFont(AppTheme::textFont(13));
    editor->setText(text);
    editor->selectAll();
    editor->installEventFilter(this);
    m_editor = editor;
    m_editorRowId = editing;
    m_view->setIndexWidget(index, editor);
    if (hadFocus)
        editor->setFocus(Qt::OtherFocusReason);
}

void SelectionTable::closeEditor() {
    QLineEdit *old = m_editor;
    const auto oldRow = m_editorRowId;
    m_editor = nullptr;
    m_editorRowId.reset();
    if (!old)
        return;
    QScopedValueRollback guard(m_closingEditor, true);
    m_keptSelection.reset();
    const bool hadFocus = old->hasFocus();
    old->removeEventFilter(this);
    old->hide();
    const int row = oldRow ? m_model->rowOf(*oldRow) : -1;
    const QModelIndex index =
        row >= 0 ? m_model->index(row, SelectionTableModel::commentColumn) : QModelIndex();
    if (index.isValid() && m_view->indexWidget(index) == old)
        m_view->setIndexWidget(index, nullptr);
    else
        old->deleteLater();
    // The keys stay with the table, so that Backspace reaches the page and not a closed editor.
    if (hadFocus)
        m_view->setFocus(Qt::OtherFocusReason);
}

bool SelectionTable::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_editor) {
        if (event->type() == QEvent::KeyPress) {
            // Taken here, so that the key does not go on to the table and open a note again.
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Escape) {
                m_controller.cancelEditing();
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                _commit();
                return true;
            }
        }
        if (event->type() == QEvent::FocusIn && m_keptSelection) {
            m_editor->setSelection(m_keptSelection->first, m_keptSelection->second);
            m_keptSelection.reset();
        }
        if (event->type() == QEvent::FocusOut && !m_closingEditor) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            // A text field drops its selection when the menu bar takes the keys (Alt and a menu's letter);
            // Cut, Copy and Paste from that menu still act on it.
            if (reason == Qt::MenuBarFocusReason && m_editor->hasSelectedText())
                m_keptSelection = {m_editor->selectionStart(), m_editor->selectionLength()};
            // Opening a menu (by the mouse, Alt or F10) or leaving the window is not leaving the editor:
            // the Edit menu acts on the open note.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
                reason != Qt::MenuBarFocusReason)
                _commit();
        }
    }
    return QWidget::eventFilter(watched, event);
}
