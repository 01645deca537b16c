#include "ui/home_page.h"

#include "controller/import_controller.h"
#include "services/volumes/system.h"
#include "ui/detached_task.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QMetaObject>
#include <QSet>
#include <QShortcut>

namespace {

const char *slotName(TextIntent intent) {
    switch (intent) {
    case TextIntent::undo:
        return "undo()";
    case TextIntent::redo:
        return "redo()";
    case TextIntent::cut:
        return "cut()";
    case TextIntent::copy:
        return "copy()";
    case TextIntent::paste:
        return "paste()";
    case TextIntent::selectAll:
        return "selectAll()";
    }
    return "";
}

// A text of the toolkit's own catalogue (the window commands it provides on macOS itself).
QString toolkitText(const char *context, const char *source) {
    return QCoreApplication::translate(context, source);
}

// The label with "&" before a letter that no other item of its menu (or no other menu) marks yet, so that
// every item can be chosen with one key: the first free letter that starts a word, else any free letter.
// A "&" of the label itself stays text.
QString withMnemonic(const QString &label, QSet<QChar> &taken) {
    QString escaped = label;
    escaped.replace(u'&', QStringLiteral("&&"));
    const auto free = [&](qsizetype i) {
        return label.at(i).isLetterOrNumber() && !taken.contains(label.at(i).toLower());
    };
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < label.size() && chosen < 0; ++i) {
        if (free(i) && (i == 0 || !label.at(i - 1).isLetterOrNumber()))
            chosen = i;
    }
    for (qsizetype i = 0; i < label.size() && chosen < 0; ++i) {
        if (free(i))
            chosen = i;
    }
    if (chosen < 0)
        return escaped;
    taken.insert(label.at(chosen).toLower());
    // Each "&" before the chosen letter was doubled.
    const qsizetype at = chosen + label.left(chosen).count(u'&');
    return escaped.left(at) + u'&' + escaped.mid(at);
}

} // namespace

void invokeTextAction(TextIntent intent) {
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return;
    const QMetaObject *meta = focus->metaObject();
    const int index = meta->indexOfMethod(slotName(intent));
    if (index < 0)
        return;
    meta->method(index).invoke(focus, Qt::DirectConnection);
}

QAction *HomePage::action(MenuItem item) const {
    return m_actions.value(int(item));
}

void HomePage::buildMenus() {
    const AppLocalizations &messages = m_controller.text().messages();
    // The letters marked so far, per menu and for the menu titles.
    QHash<QMenu *, QSet<QChar>> taken;
    QSet<QChar> takenTitles;
    const auto addMenu = [&](const QString &title) {
        return m_menuBar->addMenu(withMnemonic(title, takenTitles));
    };
    const auto add = [this, &taken](QMenu *menu, MenuItem item, const QString &label, QKeySequence shortcut,
                                    auto &&onTriggered) {
        QAction *action = menu->addAction(withMnemonic(label, taken[menu]));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, onTriggered);
        m_actions.insert(int(item), action);
        return action;
    };
    // Cut, Copy and Paste serve the comment editor: Command plus the key.
    const auto textItem = [&](QMenu *menu, MenuItem item, const QString &label, Qt::Key key,
                              TextIntent intent) {
        add(menu, item, label, QKeySequence(Qt::CTRL | key), [intent] { invokeTextAction(intent); });
    };
    // Undo and Redo act on the open note, otherwise on the list's edits.
    const auto historyItem = [&](QMenu *menu, MenuItem item, const QString &label, QKeySequence shortcut,
                                 TextIntent intent, void (ImportController::*listStep)()) {
        add(menu, item, label, shortcut, [this, intent, listStep] {
            if (m_controller.editingId())
                invokeTextAction(intent);
            else
                (m_controller.*listStep)();
        });
    };

    QMenu *file = addMenu(messages.menuFile());
    add(file, MenuItem::openList, messages.menuOpenList(), QKeySequence(Qt::CTRL | Qt::Key_1),
        [this] { detail::runDetached(m_controller.openList()); });
    add(file, MenuItem::chooseCard, messages.menuChooseCard(), QKeySequence(Qt::CTRL | Qt::Key_2),
        [this] { detail::runDetached(m_controller.chooseSourceFolder()); });
    add(file, MenuItem::chooseTarget, messages.menuChooseTarget(), QKeySequence(Qt::CTRL | Qt::Key_3),
        [this] { detail::runDetached(m_controller.chooseTargetFolder()); });
    add(file, MenuItem::chooseBackup, messages.menuChooseBackup(), QKeySequence(Qt::CTRL | Qt::Key_4),
        [this] { detail::runDetached(m_controller.chooseBackupFolder()); });
    file->addSeparator();
    add(file, MenuItem::startImport, messages.menuStartImport(), QKeySequence(Qt::CTRL | Qt::Key_Return),
        [this] { detail::runDetached(m_controller.startImport()); });
    add(file, MenuItem::verifyFolder, messages.menuVerifyFolder(), QKeySequence(),
        [this] { detail::runDetached(verifyFolder()); });
    // An option of every import, kept with the others.
    QAction *receipt = add(file, MenuItem::writeReceipt, messages.writeReceipt(), QKeySequence(),
                           [this](bool on) { m_controller.setWriteReceipt(on); });
    receipt->setCheckable(true);
    receipt->setToolTip(messages.writeReceiptHint());
    receipt->setStatusTip(messages.writeReceiptHint());
    file->addSeparator();
    add(file, MenuItem::closeWindow, messages.menuCloseWindow(), QKeySequence(Qt::CTRL | Qt::Key_W),
        [] { detail::runDetached(closeWindow()); });
    // The application menu's Quit; on macOS the toolkit moves it there.
    file->addSeparator();
    QAction *quit = add(file, MenuItem::quit,
                        toolkitText("MAC_APPLICATION_MENU", "Quit %1").arg(QApplication::applicationName()),
                        QKeySequence(Qt::CTRL | Qt::Key_Q), [] { QApplication::closeAllWindows(); });
    quit->setMenuRole(QAction::QuitRole);

    QMenu *edit = addMenu(messages.menuEdit());
    historyItem(edit, MenuItem::undo, messages.menuUndo(), QKeySequence(Qt::CTRL | Qt::Key_Z),
                TextIntent::undo, &ImportController::undo);
    historyItem(edit, MenuItem::redo, messages.menuRedo(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                TextIntent::redo, &ImportController::redo);
    edit->addSeparator();
    textItem(edit, MenuItem::cut, messages.menuCut(), Qt::Key_X, TextIntent::cut);
    textItem(edit, MenuItem::copy, messages.menuCopy(), Qt::Key_C, TextIntent::copy);
    textItem(edit, MenuItem::paste, messages.menuPaste(), Qt::Key_V, TextIntent::paste);
    // Select All selects the open note's text, otherwise every row.
    add(edit, MenuItem::selectAll, messages.menuSelectAll(), QKeySequence(Qt::CTRL | Qt::Key_A), [this] {
        if (m_controller.editingId())
            invokeTextAction(TextIntent::selectAll);
        else
            m_controller.selectAll();
    });
    edit->addSeparator();
    add(edit, MenuItem::removeSelection, messages.menuRemoveSelection(), QKeySequence(),
        [this] { m_controller.removeSelected(); });
    add(edit, MenuItem::clearList, messages.menuClearList(), QKeySequence(),
        [this] { detail::runDetached(m_controller.askThenClearList()); });

    QMenu *windowMenu = addMenu(messages.menuWindow());
    add(windowMenu, MenuItem::minimize, toolkitText("QMdiSubWindow", "Minimize"),
        QKeySequence(Qt::CTRL | Qt::Key_M), [this] { window()->showMinimized(); });
    add(windowMenu, MenuItem::zoom, toolkitText("QShortcut", "Zoom"), QKeySequence(), [this] {
        QWidget *top = window();
        if (top->isMaximized())
            top->showNormal();
        else
            top->showMaximized();
    });

    // F10 opens the first menu, as Alt with a menu's letter opens that menu.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { m_menuBar->setActiveAction(m_menuBar->actions().constFirst()); });
}
