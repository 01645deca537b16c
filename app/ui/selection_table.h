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

    // Commits an open editor: an unchanged text (ignoring blanks at either end) just closes it.
    void _commit();
    // Opens the editor of a row with its comment selected.
    void _beginEditing(qint64 id);

    // Called by the view.
    void rowPressed(qint64 id, int column, Qt::MouseButtons buttons, Qt::MouseButton button,
                    Qt::KeyboardModifiers modifiers, quint64 timestamp, const QPoint &globalPos);
    void setHoveredId(std::optional<qint64> id);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _select(qint64 id, Qt::KeyboardModifiers modifiers);
    void _showContextMenu(qint64 id, const QPoint &globalPos);
    void syncEditor();
    void closeEditor();
    void updateColumns();

    ImportController &m_controller;
    // Tells the destructor whether the controller is still there to take the hook back from.
    QPointer<ImportController> m_controllerGuard;
    SelectionTableModel *m_model;
    detail::SelectionTableView *m_view;
    QPointer<QLineEdit> m_editor;
    QPointer<QMenu> m_menu;
    std::optional<qint64> m_editorRowId;
    bool m_dragging = false;
    // Set while the table itself hides or replaces the editor, so that its focus loss commits nothing.
    bool m_closingEditor = false;

    std::optional<qint64> m_hoveredId;
    std::optional<qint64> m_lastClickId;
    quint64 m_lastClickTime = 0;
    QString m_editStartText;
    // The text the next editor opens with, prepared by _beginEditing.
    std::optional<QString> m_pendingEditorText;
    // The editor's selection (start, length) while the menu bar has the keys.
    std::optional<std::pair<int, int>> m_keptSelection;
};
