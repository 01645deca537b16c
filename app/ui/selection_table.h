#pragma once

#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <utility>

class ImportController;
class SelectionTableModel;

namespace detail {
class SelectionTableView;
}

// The loaded list, one row per entry, in a frame whose border turns amber while files are dragged over
// the window. Clicks select rows, the remove icon removes one, a double click (or the context menu)
// opens the comment editor. The view state (hovered row, last click, editor text) lives here; the
// rows, the selection and the edited row are the controller's.
class SelectionTable : public QWidget {
    Q_OBJECT

public:
    // Tables wider than this show the Author column.
    static constexpr int wideThreshold = 820;
    static constexpr int rowHeight = 30;
    static constexpr int doubleClickMs = 300;
    // The note keeps at least this much of the width when other columns are widened.
    static constexpr int minimumNoteWidth = 120;

    // The name under which a resizable column's width is kept; "" for the others.
    static QString columnName(int column);

    SelectionTable(ImportController &controller, QWidget *parent = nullptr);
    ~SelectionTable() override;

    // Reads the controller: rows, selection, the edited row; the border follows `dragging`.
    void refresh(bool dragging);

    bool isWide() const;
    bool dragging() const { return m_dragging; }
    detail::SelectionTableView *view() const { return m_view; }
    SelectionTableModel *model() const { return m_model; }
    // The open comment editor, if any.
    QLineEdit *editor() const { return m_editor; }
    // The open context menu, if any.
    QMenu *contextMenu() const { return m_menu; }
    std::optional<qint64> hoveredId() const { return m_hoveredId; }
    // The row the keyboard stands on: the last row clicked or moved to, else the anchor of the selection.
    std::optional<qint64> cursorId() const;

    // Commits an open editor: an unchanged text (ignoring blanks at either end) just closes it.
    void _commit();
    // Opens the editor of a row with its comment selected.
    void _beginEditing(qint64 id);

    // Called by the view.
    void rowPressed(qint64 id, int column, Qt::MouseButtons buttons, Qt::MouseButton button,
                    Qt::KeyboardModifiers modifiers, quint64 timestamp, const QPoint &globalPos);
    void setHoveredId(std::optional<qint64> id);
    // The table's keys: arrows, Page Up/Down, Home and End move (with Shift: select from the anchor), F2
    // and Return open the note. True when the key was handled.
    bool _handleKey(QKeyEvent *event);
    // The keyboard arrived in the table.
    void focusEntered();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _select(qint64 id, Qt::KeyboardModifiers modifiers);
    // Moves the keyboard to a row and selects it, or with `extend` the rows from the anchor to it.
    void moveCursor(int row, bool extend);
    void _showContextMenu(qint64 id, const QPoint &globalPos);
    void syncEditor();
    void closeEditor();
    void updateColumns();
    // Gives the resizable columns the widths the user left them at.
    void applyColumnWidths();
    void columnResized(int column, int width);

    ImportController &m_controller;
    // Tells the destructor whether the controller is still there to take the hook back from.
    QPointer<ImportController> m_controllerGuard;
    SelectionTableModel *m_model;
    detail::SelectionTableView *m_view;
    QPointer<QLineEdit> m_editor;
    QPointer<QMenu> m_menu;
    std::optional<qint64> m_editorRowId;
    bool m_dragging = false;
    // The kept widths last applied; set while the table itself sizes the columns.
    QHash<QString, int> m_appliedWidths;
    bool m_sizingColumns = false;
    // Set while the table itself hides or replaces the editor, so that its focus loss commits nothing.
    bool m_closingEditor = false;

    std::optional<qint64> m_hoveredId;
    std::optional<qint64> m_cursorId;
    // The anchor of the selection when the keys last moved; a new anchor (a click elsewhere, a new
    // list) takes the keys with it.
    std::optional<qint64> m_cursorAnchor;
    std::optional<qint64> m_lastClickId;
    quint64 m_lastClickTime = 0;
    QString m_editStartText;
    // The text the next editor opens with, prepared by _beginEditing.
    std::optional<QString> m_pendingEditorText;
    // The editor's selection (start, length) while the menu bar has the keys.
    std::optional<std::pair<int, int>> m_keptSelection;
};
