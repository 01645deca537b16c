/*
 * Lays out the page around the import controller and keeps the views in step with it. The
 * controller's change signal, drags and the preview toggle lead to refresh(), which reads the
 * controller anew and passes its state to the views and menu items. In the other direction, keys,
 * drops and clicks start controller actions, and the controller asks back through two hooks before
 * the list is replaced or cleared. While an import runs, Escape and closing the window share one
 * guarded question.
 */
#include "ui/home_page.h"

#include "controller/import_controller.h"
#include "platform/file_drop.h"
#include "ui/app_theme.h"
#include "ui/detached_task.h"
#include "ui/empty_drop_zone.h"
#include "ui/import_end_notice.h"
#include "ui/list_header.h"
#include "ui/log_panel.h"
#include "ui/preview_images.h"
#include "ui/preview_pane.h"
#include "ui/question_dialog.h"
#include "ui/selection_table.h"
#include "ui/sidebar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The page's questions for the controller. Each knows its page, so that the page removes a hook only
// while it is still its own.
struct ConfirmHook {
    // Becomes null when the page is destroyed; the hook then answers no instead of calling into a
    // dead object.
    QPointer<HomePage> page;
    QCoro::Task<bool> operator()() const {
        QPointer<HomePage> target = page;
        if (!target)
            co_return false;
        co_return co_await target->_confirmReplaceList();
    }
};

struct ConfirmClearHook {
    QPointer<HomePage> page;
    QCoro::Task<bool> operator()() const {
        QPointer<HomePage> target = page;
        if (!target)
            co_return false;
        co_return co_await target->_confirmClearList();
    }
};

} // namespace

// Members are initialised in the order the header declares them, so the focus area, the list area
// and the image source exist before the views that are built on them. Moving those fields would
// pass uninitialised pointers.
HomePage::HomePage(ImportController &controller, FileDrop *fileDrop, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_controllerGuard(&controller)
    , m_menuBar(new QMenuBar(this))
    , m_focusArea(new QWidget(this))
    , m_header(new detail::ListHeader(controller, m_focusArea))
    , m_listArea(new QStackedWidget(m_focusArea))
    , m_table(new SelectionTable(controller, m_listArea))
    , m_log(new LogPanel(controller, m_focusArea))
    , m_sidebar(new Sidebar(controller, m_focusArea))
    , m_notice(new ImportEndNotice(controller, this))
    , m_images(new PreviewImages(this))
    , m_preview(new PreviewPane(controller, *m_images, m_focusArea)) {
    const AppLocalizations &messages = controller.text().messages();
    m_dropZone = new detail::EmptyDropZone(
        messages.emptyTitle(), messages.emptyHint(), messages.emptyFormats(),
        [this] { detail::runDetached(m_controller.openList()); }, m_listArea);
    m_listArea->addWidget(m_table);
    m_listArea->addWidget(m_dropZone);
    m_sidebar->setFocusPolicy(Qt::NoFocus);

    auto *left = new QVBoxLayout;
    left->setContentsMargins(20, 14, 16, 16);
    left->setSpacing(12);
    left->addWidget(m_header);
    left->addWidget(m_listArea, 1);
    // The preview of the selected row sits beside the log, so that the table keeps its width.
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(12);
    bottom->addWidget(m_log, 1, Qt::AlignBottom);
    bottom->addWidget(m_preview);
    left->addLayout(bottom);
    connect(m_header->previewToggle(), &QPushButton::toggled, this, [this] { refresh(); });

    // The focus area holds everything but the menu bar: a click on the page takes the keys from an open
    // note (which commits it), a click on a menu does not.
    auto *row = new QHBoxLayout(m_focusArea);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addLayout(left, 1);
    row->addWidget(m_sidebar);
    m_focusArea->setFocusPolicy(Qt::StrongFocus);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->setMenuBar(m_menuBar);
    page->addWidget(m_focusArea, 1);

    setObjectName(QStringLiteral("homePage"));
    // A QWidget subclass paints a style sheet background only with this attribute. The selector
    // names the object, so the child widgets do not take the colour.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#homePage { background: #17181B; }"));

    // Must come before the first refresh(), which looks up the menu actions and uses them without
    // a null check.
    buildMenus();
    m_controller.setConfirmReplaceList(ConfirmHook{this});
    m_controller.setConfirmClearList(ConfirmClearHook{this});
    connect(&m_controller, &ImportController::changed, this, &HomePage::refresh);
    if (fileDrop) {
        connect(fileDrop, &FileDrop::dragEntered, this, [this] { setDragging(true); });
        connect(fileDrop, &FileDrop::dragExited, this, [this] { setDragging(false); });
        connect(fileDrop, &FileDrop::dropped, this, [this](const QStringList &paths) {
            // The drop ends the drag, so the highlight goes before the files are handed over.
            setDragging(false);
            detail::runDetached(m_controller.dropFiles(paths));
        });
    }
    refresh();
}

HomePage::~HomePage() {
    if (!m_controllerGuard)
        return;
    // target() gives null when the hook is empty or of another type. If a second page has
    // installed its own hooks meanwhile, the page comparison fails and they stay. The comparison
    // with `this` still works here, because a QPointer is cleared only later, by the base class
    // destructors.
    const auto *hook = m_controller.confirmReplaceList().target<ConfirmHook>();
    if (hook && hook->page == this)
        m_controller.setConfirmReplaceList({});
    const auto *clearHook = m_controller.confirmClearList().target<ConfirmClearHook>();
    if (clearHook && clearHook->page == this)
        m_controller.setConfirmClearList({});
}

bool HomePage::showsTable() const {
    return m_listArea->currentWidget() == m_table;
}

void HomePage::setDragging(bool dragging) {
    m_dragging = dragging;
    refresh();
}

void HomePage::refresh() {
    const bool hasRows = !m_controller.rows().isEmpty();
    m_header->refresh();
    m_table->refresh(m_dragging);
    m_dropZone->setDragging(m_dragging);
    // The cast gives both branches a common type; the two widget classes have none of their own.
    m_listArea->setCurrentWidget(hasRows ? static_cast<QWidget *>(m_table) : m_dropZone);
    m_log->refresh();
    // The path stands for the tool, with nullopt for none, so the image reader is told only when
    // it changes: going from none to a path calls setExifTool() once, and later refreshes with the
    // same path skip it.
    const std::optional<QString> tool =
        m_controller.exifTool() ? std::optional(m_controller.exifTool()->path()) : std::nullopt;
    if (tool != m_previewTool) {
        m_previewTool = tool;
        m_images->setExifTool(m_controller.exifTool());
    }
    m_preview->setVisible(m_controller.planAhead() && hasRows && m_header->previewToggle()->isChecked());
    // isVisible() also requires the page itself to be shown, so the refresh in the constructor
    // does not reach the preview.
    if (m_preview->isVisible())
        m_preview->refresh();
    m_sidebar->refresh();
    m_notice->refresh();

    const bool idle = m_controller.phase() == ImportPhase::idle;
    const bool editing = m_controller.editingId().has_value();
    const auto enable = [this](MenuItem item, bool enabled) { action(item)->setEnabled(enabled); };
    enable(MenuItem::openList, idle);
    enable(MenuItem::chooseCard, idle);
    enable(MenuItem::chooseTarget, idle);
    enable(MenuItem::chooseBackup, idle);
    enable(MenuItem::startImport, m_controller.canStart());
    enable(MenuItem::verifyFolder, idle);
    enable(MenuItem::writeReceipt, idle);
    // setChecked() does not emit triggered(), the signal the menu handler listens to, so this does
    // not write the option back to the controller.
    action(MenuItem::writeReceipt)->setChecked(m_controller.writeReceipt());
    enable(MenuItem::closeWindow, idle);
    // Undo and Redo serve the open note, otherwise the list's edits.
    enable(MenuItem::undo, editing || m_controller.canUndo());
    enable(MenuItem::redo, editing || m_controller.canRedo());
    for (MenuItem item : {MenuItem::cut, MenuItem::copy, MenuItem::paste})
        enable(item, editing);
    enable(MenuItem::selectAll, hasRows || editing);
    enable(MenuItem::removeSelection, !m_controller.selected().isEmpty() && idle);
    enable(MenuItem::clearList, hasRows && idle);
}

void HomePage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The top-level window is looked up on showing because the page may be put into another one
    // after construction. The filter then moves along, so that only the current window is watched.
    if (m_window != window()) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window();
        m_window->installEventFilter(this);
    }
    // Only the first showing takes the focus; later ones leave it where it was.
    if (!m_focusTaken) {
        m_focusTaken = true;
        m_focusArea->setFocus(Qt::OtherFocusReason);
    }
}

void HomePage::keyPressEvent(QKeyEvent *event) {
    if (_handleKey(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

bool HomePage::eventFilter(QObject *watched, QEvent *event) {
    // Ignoring the event keeps the window open, and returning true stops it from reaching the
    // window. Once m_closing is set, the close passes through here.
    if (watched == m_window && event->type() == QEvent::Close && !m_closing &&
        m_controller.phase() != ImportPhase::idle) {
        event->ignore();
        detail::runDetached(closeAfterAsking());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// `yesText` is taken by value so that the coroutine owns it during the wait; _confirmStopImport()
// receives only a reference.
QCoro::Task<bool> HomePage::askToStop(QString yesText) {
    // One question at a time; a second Escape or close while it is open adds none.
    if (m_askingToStop)
        co_return false;
    QPointer<HomePage> self = this;
    m_askingToStop = true;
    const bool stop = co_await _confirmStopImport(yesText);
    // The page may have been destroyed while the question was open, so no member is touched before
    // this check.
    if (!self)
        co_return false;
    m_askingToStop = false;
    co_return stop;
}

QCoro::Task<> HomePage::closeAfterAsking() {
    QPointer<HomePage> self = this;
    const bool stop = co_await askToStop(m_controller.text().messages().stopAndCloseConfirm());
    if (!self || !stop)
        co_return;
    // Set before cancelThen(), because the close() in its callback runs through eventFilter()
    // again and must not raise a second question.
    m_closing = true;
    // Stopping ends like Cancel, with the summary in the log; then the window closes.
    m_controller.cancelThen([self] {
        if (self && self->m_window)
            self->m_window->close();
    });
}

QCoro::Task<> HomePage::stopOnEscape() {
    // While copying, a yes cancels and a no changes nothing. In another phase Escape cancels at
    // once, unless a question is still open from the copying phase; then that answer decides.
    if (m_controller.phase() == ImportPhase::copying) {
        QPointer<HomePage> self = this;
        const bool stop = co_await askToStop(m_controller.text().messages().stopImportConfirm());
        if (!self || !stop)
            co_return;
    } else if (m_askingToStop) {
        co_return;
    }
    m_controller.cancelImport();
}

QCoro::Task<bool> HomePage::_confirmStopImport(const QString &yesText) {
    const AppLocalizations &messages = m_controller.text().messages();
    co_return co_await detail::ask(this, {QStringLiteral("stopImportDialog"), messages.stopImportTitle(),
                                          messages.stopImportMessage(), messages.keepCopying(), yesText});
}

bool HomePage::_handleKey(QKeyEvent *event) {
    // A held key counts as one press.
    if (event->type() != QEvent::KeyPress || event->isAutoRepeat())
        return false;
    // Tested before the open note, so an Escape that the note editor leaves unhandled still stops
    // the import.
    if (event->key() == Qt::Key_Escape && m_controller.phase() != ImportPhase::idle) {
        detail::runDetached(stopOnEscape());
        return true;
    }
    // During editing, Backspace and Delete belong to the note's text, not to the rows.
    if (m_controller.editingId())
        return false;
    if (event->key() != Qt::Key_Backspace && event->key() != Qt::Key_Delete)
        return false;
    if (m_controller.selected().isEmpty() || m_controller.phase() != ImportPhase::idle)
        return false;
    // Command or Control (Qt's Control is Command on macOS, its Meta is Control).
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    m_controller.removeSelected();
    return true;
}

QCoro::Task<bool> HomePage::_confirmReplaceList() {
    // Answers no at once, so the controller does not wait for a dialog on a hidden page.
    if (!isVisible())
        co_return false;
    const AppLocalizations &messages = m_controller.text().messages();
    co_return co_await detail::ask(this, {QStringLiteral("replaceListDialog"), messages.replaceListTitle(),
                                          messages.replaceListMessage(), messages.cancel(),
                                          messages.replaceListConfirm()});
}

// Reached through ConfirmClearHook; it follows the same steps as _confirmReplaceList().
QCoro::Task<bool> HomePage::_confirmClearList() {
    if (!isVisible())
        co_return false;
    const AppLocalizations &messages = m_controller.text().messages();
    co_return co_await detail::ask(this, {QStringLiteral("clearListDialog"), messages.clearListTitle(),
                                          messages.clearListMessage(), messages.cancel(), messages.clear()});
}
