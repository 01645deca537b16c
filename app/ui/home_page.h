#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class FileDrop;
class ImportController;
class LogPanel;
class PreviewImages;
class PreviewPane;
class QAction;
class QMenuBar;
class QStackedWidget;
class SelectionTable;
class Sidebar;

namespace detail {
class EmptyDropZone;
class ListHeader;
} // namespace detail

// The standard text-editing requests of the Edit menu.
enum class TextIntent { undo, redo, cut, copy, paste, selectAll };

// Sends a text-editing request to the control that has the keyboard focus. Nothing happens when no
// control has the focus or the focused control does not handle the request.
void invokeTextAction(TextIntent intent);

// The program's only page: the list header, the table (or the empty drop zone) and the log on the left,
// the sidebar on the right, the menu bar with its shortcuts, the Backspace/Delete key for removing the
// selected rows, the drop highlight, and the question before an edited list is replaced. It redraws
// from the controller on every change; its only own state is whether files are dragged over the window.
class ImportEndNotice;

class HomePage : public QWidget {
    Q_OBJECT

public:
    // `fileDrop` may be null (no drops then).
    HomePage(ImportController &controller, FileDrop *fileDrop, QWidget *parent = nullptr);
    ~HomePage() override;

    // Reads the controller and updates every view and menu item.
    void refresh();

    bool dragging() const { return m_dragging; }
    QMenuBar *menuBar() const { return m_menuBar; }
    // Everything but the menu bar; it takes the keyboard focus when the page is first shown.
    QWidget *focusArea() const { return m_focusArea; }
    detail::ListHeader *listHeader() const { return m_header; }
    SelectionTable *table() const { return m_table; }
    detail::EmptyDropZone *dropZone() const { return m_dropZone; }
    LogPanel *logPanel() const { return m_log; }
    Sidebar *sidebar() const { return m_sidebar; }
    ImportEndNotice *importEndNotice() const { return m_notice; }
    PreviewPane *previewPane() const { return m_preview; }
    // True while the table (not the drop zone) is shown.
    bool showsTable() const;

    // Asks whether the current list may be replaced; false when the page is not shown.
    QCoro::Task<bool> _confirmReplaceList();
    // Asks whether the current list with its corrected notes may be cleared; false when not shown.
    QCoro::Task<bool> _confirmClearList();
    // Asks for a folder, verifies it against its receipt and shows how that ended.
    QCoro::Task<> verifyFolder();

    enum class MenuItem {
        openList,
        chooseCard,
        chooseTarget,
        startImport,
        closeWindow,
        quit,
        undo,
        redo,
        cut,
        copy,
        paste,
        selectAll,
        removeSelection,
        clearList,
        minimize,
        zoom,
        verifyFolder,
        writeReceipt,
        chooseBackup
    };
    QAction *action(MenuItem item) const;

    // Asks whether the running import may stop, with the yes button saying what follows.
    QCoro::Task<bool> _confirmStopImport(const QString &yesText);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void setDragging(bool dragging);
    // Handles the keys that no control inside the page consumed; true when handled.
    bool _handleKey(QKeyEvent *event);
    // Asks whether the running import may stop; false without asking while another such question is
    // open, or when the page went away meanwhile.
    QCoro::Task<bool> askToStop(QString yesText);
    // Escape stops a running import; once copies are being made, only after asking.
    QCoro::Task<> stopOnEscape();
    // A window closed during an import closes once the user agreed and the import has stopped.
    QCoro::Task<> closeAfterAsking();

    ImportController &m_controller;
    // Tells the destructor whether the controller is still there to take the hook back from.
    QPointer<ImportController> m_controllerGuard;
    QMenuBar *m_menuBar;
    QWidget *m_focusArea;
    detail::ListHeader *m_header;
    QStackedWidget *m_listArea;
    SelectionTable *m_table;
    detail::EmptyDropZone *m_dropZone;
    LogPanel *m_log;
    Sidebar *m_sidebar;
    ImportEndNotice *m_notice;
    PreviewImages *m_images;
    PreviewPane *m_preview;
    // The ExifTool the pictures are read with.
    std::optional<QString> m_previewTool;
    QHash<int, QAction *> m_actions;
    bool m_dragging = false;
    bool m_focusTaken = false;
    // The window whose closing the page watches.
    QPointer<QWidget> m_window;
    // A question about stopping the import is open.
    bool m_askingToStop = false;
    // The user agreed to close: the window closes once the import has stopped.
    bool m_closing = false;
};
