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
            header->setSectionResizeMode(column, QHeaderView::Fixed);
            header->resizeSection(column, columnWidths[column]);
        }
    }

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
}

bool SelectionTable::isWide() const {
    return width() > wideThreshold;
}

void SelectionTable::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    updateColumns();
}

void SelectionTable::updateColumns() {
    m_view->setColumnHidden(SelectionTableModel::authorColumn, !isWide());
    // The outcome icons take room only once an import has something to say.
    m_view->setColumnHidden(SelectionTableModel::outcomeColumn, !m_model->hasOutcomes());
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

void SelectionTable::_select(qint64 id, Qt::KeyboardModifiers modifiers) {
    // Qt's Control is the Command key on macOS.
    m_controller.select(id, modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier));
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
    connect(editor, &QLineEdit::returnPressed, this, &SelectionTable::_commit);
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
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            m_controller.cancelEditing();
            return true;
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
