#include "ui/home_page.h"

#include "controller/import_controller.h"
#include "platform/file_drop.h"
#include "ui/app_theme.h"
#include "ui/detached_task.h"
#include "ui/empty_drop_zone.h"
#include "ui/list_header.h"
#include "ui/log_panel.h"
#include "ui/selection_table.h"
#include "ui/sidebar.h"

#include <QCoro/QCoroSignal>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The page's hook for the controller. Knows its page, so that the page removes the hook only while it
// is still its own.
struct ConfirmHook {
    QPointer<HomePage> page;
    QCoro::Task<bool> operator()() const {
        QPointer<HomePage> target = page;
        if (!target)
            co_return false;
        co_return co_await target->_confirmReplaceList();
    }
};

// Carries the dialog's answer: yes, or no when it was closed any other way or went away.
class DialogAnswer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void answered(bool yes);
};

} // namespace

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
    , m_sidebar(new Sidebar(controller, m_focusArea)) {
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
    left->addWidget(m_log);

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
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#homePage { background: #17181B; }"));

    buildMenus();
    m_controller.setConfirmReplaceList(ConfirmHook{this});
    connect(&m_controller, &ImportController::changed, this, &HomePage::refresh);
    if (fileDrop) {
        connect(fileDrop, &FileDrop::dragEntered, this, [this] { setDragging(true); });
        connect(fileDrop, &FileDrop::dragExited, this, [this] { setDragging(false); });
        connect(fileDrop, &FileDrop::dropped, this, [this](const QStringList &paths) {
            setDragging(false);
            detail::runDetached(m_controller.dropFiles(paths));
        });
    }
    refresh();
}

HomePage::~HomePage() {
    if (!m_controllerGuard)
        return;
    const auto *hook = m_controller.confirmReplaceList().target<ConfirmHook>();
    if (hook && hook->page == this)
        m_controller.setConfirmReplaceList({});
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
    m_listArea->setCurrentWidget(hasRows ? static_cast<QWidget *>(m_table) : m_dropZone);
    m_log->refresh();
    m_sidebar->refresh();

    const bool idle = m_controller.phase() == ImportPhase::idle;
    const bool editing = m_controller.editingId().has_value();
    const auto enable = [this](MenuItem item, bool enabled) { action(item)->setEnabled(enabled); };
    enable(MenuItem::openList, idle);
    enable(MenuItem::chooseCard, idle);
    enable(MenuItem::chooseTarget, idle);
    enable(MenuItem::startImport, m_controller.canStart());
    enable(MenuItem::closeWindow, idle);
    for (MenuItem item : {MenuItem::undo, MenuItem::redo, MenuItem::cut, MenuItem::copy, MenuItem::paste})
        enable(item, editing);
    enable(MenuItem::selectAll, hasRows && !editing);
    enable(MenuItem::removeSelection, !m_controller.selected().isEmpty() && idle);
    enable(MenuItem::clearList, hasRows && idle);
}

void HomePage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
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

bool HomePage::_handleKey(QKeyEvent *event) {
    if (event->type() != QEvent::KeyPress || event->isAutoRepeat())
        return false;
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
    if (!isVisible())
        co_return false;
    const AppLocalizations &messages = m_controller.text().messages();

    QPointer<QDialog> dialog = new QDialog(window());
    dialog->setWindowTitle(messages.replaceListTitle());
    dialog->setModal(true);
    dialog->setObjectName(QStringLiteral("replaceListDialog"));
    dialog->setStyleSheet(
        QStringLiteral("QDialog#replaceListDialog { background: #222328; border: 1px solid #3A3B42; }"));
    auto *title = new QLabel(messages.replaceListTitle(), dialog);
    title->setFont(AppTheme::textFont(17, QFont::DemiBold));
    auto *message = new QLabel(messages.replaceListMessage(), dialog);
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("color: #D5D6DB;"));
    auto *cancel = new QPushButton(messages.cancel(), dialog);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setProperty("role", QStringLiteral("text"));
    auto *replace = new QPushButton(messages.replaceListConfirm(), dialog);
    replace->setObjectName(QStringLiteral("replaceButton"));
    replace->setProperty("role", QStringLiteral("filled"));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(replace, &QPushButton::clicked, dialog, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(replace);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 22, 24, 18);
    layout->setSpacing(14);
    layout->addWidget(title);
    layout->addWidget(message);
    layout->addLayout(buttons);
    dialog->setFixedWidth(440);

    auto *answer = new DialogAnswer;
    QObject::connect(dialog, &QDialog::finished, answer,
                     [answer](int result) { emit answer->answered(result == QDialog::Accepted); });
    QObject::connect(dialog, &QObject::destroyed, answer, [answer] { emit answer->answered(false); });
    dialog->open();
    const bool yes = co_await qCoro(answer, &DialogAnswer::answered);
    answer->deleteLater();
    if (dialog)
        dialog->deleteLater();
    co_return yes;
}

#include "home_page.moc"
