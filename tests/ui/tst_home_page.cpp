/*
 * Drives a HomePage with menu actions, keys, mouse clicks and file drops, and reads the outcome
 * back from the controller's rows, selection, log lines and editing id, and from the page's own
 * widgets. Each test builds its own Harness and puts a page on that harness's controller, so rows
 * and edits don't carry over from one test to the next. Tests that need keyboard focus or real
 * geometry show the page and wait for the window first; the others leave it hidden. A test about a
 * running import holds it in one phase with holdIn(), checks the page, and then lets it go with
 * release().
 */
#include "ui_fixture.h"

#include "platform/file_drop.h"
#include "ui/elided_label.h"
#include "ui/home_page.h"
#include "ui/list_header.h"
#include "ui/selection_table.h"
#include "ui/selection_table_detail.h"
#include "ui/selection_table_model.h"
#include "ui/sidebar.h"
#include "ui/sidebar_detail.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace uifixture;
using Item = HomePage::MenuItem;

namespace {

// The order matters: enabledItems() walks this list, and menuStates() compares the result with
// literal lists, so the expected names must come in this same order. The quit and zoom items are
// left out and so are not checked there.
const QList<Item> allItems = {Item::openList,    Item::chooseCard, Item::chooseTarget, Item::startImport,
                              Item::closeWindow, Item::undo,       Item::redo,         Item::cut,
                              Item::copy,        Item::paste,      Item::selectAll,    Item::removeSelection,
                              Item::clearList};

QString itemName(Item item) {
    // Indexed by the enumerator's value, so the names must stand in the order of the enum. That is
    // why "quit" keeps its place although allItems leaves it out: without it, the names after it
    // would shift by one. value() gives an empty string for an index past the end.
    static const QStringList names = {"openList",
                                      "chooseCard",
                                      "chooseTarget",
                                      "startImport",
                                      "closeWindow",
                                      "quit",
                                      "undo",
                                      "redo",
                                      "cut",
                                      "copy",
                                      "paste",
                                      "selectAll",
                                      "removeSelection",
                                      "clearList"};
    return names.value(int(item));
}

// Reads the live state of the page's actions, so the result holds only for the moment of the call.
QStringList enabledItems(const HomePage &page) {
    QStringList enabled;
    for (Item item : allItems) {
        if (page.action(item)->isEnabled())
            enabled << itemName(item);
    }
    return enabled;
}

// Shows the page, active, with the note of the first row open in its editor.
bool showWithOpenNote(HomePage &page, const Harness &h) {
    // At least one row must be loaded, since the note opened is that of rows().first(). The window
    // has to be active before the edit begins, because an editor in an inactive window doesn't get
    // the keyboard focus awaited below. The result is false when either wait times out.
    page.resize(1180, 760);
    page.show();
    if (!QTest::qWaitForWindowActive(&page))
        return false;
    page.table()->_beginEditing(h.controller.rows().first().id);
    return QTest::qWaitFor([&page] { return page.table()->editor() && page.table()->editor()->hasFocus(); });
}

// The centre of a row's cell in the table's viewport.
QPoint cellCentre(const HomePage &page, int row, int column) {
    // visualRect() answers in viewport coordinates, so clicks at this point must be sent to the
    // view's viewport and not to the view or the page.
    auto *view = page.table()->view();
    return view->visualRect(view->model()->index(row, column)).center();
}

} // namespace

class TestHomePage : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots, so the theme is in place before a page is built or its
    // colours are compared.
    void initTestCase() { applyTheme(); }

    void menuStates_data();
    void menuStates();
    void removeKeys_data();
    void removeKeys();
    void selectAllShortcutFollowsEditing();
    void replaceDialog_data();
    void replaceDialog();
    void hiddenPageKeepsTheList();
    void textActionsServeTheEditor();
    void editMenuActsOnTheOpenNote_data();
    void editMenuActsOnTheOpenNote();
    void everyMenuItemHasItsOwnKey();
    void pillsAreRound();
    void smallestWindowShowsTheImportArea_data();
    void smallestWindowShowsTheImportArea();
    void dropZoneWhileNoRows();
    void dropDuringImportOnlyClearsHighlight();
};

// The expected lists follow the order of allItems: the three folder items come first, then the
// rest. QCOMPARE on the lists fails on a missing item, an extra one and a wrong order alike.
void TestHomePage::menuStates_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("enabled");
    const QStringList folderItems = {"openList", "chooseCard", "chooseTarget"};
    QTest::newRow("no list") << "empty" << (folderItems + QStringList{"closeWindow"});
    QTest::newRow("list without folders")
        << "list" << (folderItems + QStringList{"closeWindow", "selectAll", "clearList"});
    QTest::newRow("list, folders, selection")
        << "ready"
        << (folderItems +
            QStringList{"startImport", "closeWindow", "selectAll", "removeSelection", "clearList"});
    // A running import leaves only Select All enabled, although the folders are chosen and a row
    // is selected, which would otherwise enable Start and Remove too.
    QTest::newRow("searching") << "searching" << QStringList{"selectAll"};
    QTest::newRow("copying") << "copying" << QStringList{"selectAll"};
    QTest::newRow("editing a comment")
        << "editing"
        << (folderItems + QStringList{"startImport", "closeWindow", "undo", "redo", "cut", "copy", "paste",
                                      "selectAll", "removeSelection", "clearList"});
}

// The states build on each other: "list" only loads rows, and the states after it also choose both
// folders and select the first row. "searching", "copying" and "editing" then each add one step to
// what "ready" has.
void TestHomePage::menuStates() {
    QFETCH(QString, state);
    QFETCH(QStringList, enabled);
    Harness h;
    HomePage page(h.controller, nullptr);
    if (state != QLatin1String("empty"))
        h.loadRows(3);
    if (state != QLatin1String("empty") && state != QLatin1String("list")) {
        h.chooseFolders();
        h.controller.select(h.controller.rows().first().id);
    }
    if (state == QLatin1String("searching"))
        QVERIFY(h.holdIn(ImportPhase::searching));
    if (state == QLatin1String("copying"))
        QVERIFY(h.holdIn(ImportPhase::copying));
    // Editing starts in the controller while the page is still hidden, so the text items must
    // become enabled without an editor on screen that has the focus.
    if (state == QLatin1String("editing"))
        h.controller.beginEditing(h.controller.rows().at(1).id);

    QCOMPARE(enabledItems(page), enabled);
    // Called for the idle states as well, where nothing was held, and must return true there too.
    QVERIFY(h.release());
    // After the run every item follows the idle state again.
    QCOMPARE(page.action(Item::openList)->isEnabled(), true);
}

// Three rows are loaded and two selected, so rowsLeft is 1 when the key removes the selection (3 -
// 2) and 3 when it must leave the list alone.
void TestHomePage::removeKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("rowsLeft");
    QTest::newRow("Backspace removes the selected rows")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << false << false << 1;
    QTest::newRow("Delete removes the selected rows")
        << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << false << false << 1;
    QTest::newRow("Ctrl-Backspace does nothing")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::ControlModifier) << false << false << 3;
    QTest::newRow("Meta-Backspace does nothing")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::MetaModifier) << false << false << 3;
    QTest::newRow("a key repeat does nothing")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << true << false << 3;
    QTest::newRow("Backspace edits an open comment")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << false << true << 3;
}

// Selects two rows with the mouse, sends one key press to whatever has the focus, and checks both
// the rows and the log.
void TestHomePage::removeKeys() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, editing);
    QFETCH(int, rowsLeft);
    Harness h;
    h.loadRows(3);
    HomePage page(h.controller, nullptr);
    page.resize(1180, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QWidget *viewport = page.table()->view()->viewport();
    // Select the first two rows with the mouse, as the user would.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellCentre(page, 0, SelectionTableModel::fileColumn));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier,
                      cellCentre(page, 1, SelectionTableModel::fileColumn));
    QCOMPARE(h.controller.selected().size(), 2);
    // The third row is edited, which is not among those clicked. A Backspace wrongly taken as a
    // removal would thus still show, as a drop from three rows.
    if (editing) {
        page.table()->_beginEditing(h.controller.rows().at(2).id);
        QTRY_VERIFY(page.table()->editor() && page.table()->editor()->hasFocus());
    }
    const qsizetype linesBefore = h.controller.logLines().size();

    // The event is built by hand because QTest::keyClick() has no way to mark a press as an
    // auto-repeat. It goes to the focused widget as a real key would, or to the page when nothing
    // has the focus. sendEvent() returns after the event is handled, so the checks can follow
    // without waiting.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &page;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(target, &press);

    QCOMPARE(h.controller.rows().size(), rowsLeft);
    if (rowsLeft == 1) {
        QCOMPARE(h.controller.logLines().last(),
                 QStringLiteral("🗑️ ") + h.controller.text().messages().logRemovedRows(2));
    } else {
        // A key that removes nothing must not log anything either.
        QCOMPARE(h.controller.logLines().size(), linesBefore);
    }
    if (editing) {
        // The key went to the editor: its fully selected text is gone.
        QCOMPARE(page.table()->editor()->text(), QString());
        QVERIFY(h.controller.editingId());
    }
}

// The same Ctrl-A must reach the rows when no note is open, and the note's text when one is.
void TestHomePage::selectAllShortcutFollowsEditing() {
    Harness h;
    h.loadRows(3);
    HomePage page(h.controller, nullptr);
    page.resize(1180, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));

    QTest::keyClick(&page, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(h.controller.selected().size(), 3);

    // Brings the selection down from three rows to one. Otherwise a Select All that wrongly
    // reached the rows would leave the count unchanged and go unnoticed.
    h.controller.select(h.controller.rows().first().id);
    page.table()->_beginEditing(h.controller.rows().at(1).id);
    QTRY_VERIFY(page.table()->editor() && page.table()->editor()->hasFocus());
    QLineEdit *editor = page.table()->editor();
    // The editor opens with its text already selected, so the selection is cleared first; without
    // this the check of selectedText() would pass even if the key did nothing.
    editor->deselect();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    // While editing, Select All is the note's: the editor selects its text, the rows stay as they were.
    QCOMPARE(h.controller.selected().size(), 1);
    QCOMPARE(editor->selectedText(), editor->text());
    // So is the menu item.
    editor->deselect();
    QVERIFY(page.action(HomePage::MenuItem::selectAll)->isEnabled());
    page.action(HomePage::MenuItem::selectAll)->trigger();
    QCOMPARE(editor->selectedText(), editor->text());
    QCOMPARE(h.controller.selected().size(), 1);
    QVERIFY(h.controller.editingId());
}

void TestHomePage::replaceDialog_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Escape keeps the list") << "escape" << false;
    QTest::newRow("Cancel keeps the list") << "cancel" << false;
    QTest::newRow("Replace loads the new list") << "replace" << true;
}

// Replacing a list asks first when comments were edited. The load stays pending while the dialog
// is open, so the test starts it, answers the dialog, and only then waits for it to finish.
void TestHomePage::replaceDialog() {
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    Harness h;
    h.loadRows(3);
    HomePage page(h.controller, nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const qint64 firstId = h.controller.rows().first().id;
    // The edit is what makes the controller ask; commentsEdited() confirms that this condition
    // holds before the load begins.
    h.controller.updateComment(firstId, QStringLiteral("Corrected"));
    QVERIFY(h.controller.commentsEdited());
    const QList<ListRow> before = h.controller.rows();

    // Five rows against the three loaded, so the count alone tells which list is in place
    // afterwards.
    const QString other = writeList(h.dir.path(), QStringLiteral("Other.csv"), numberedRows(5));
    // The task is kept in a variable and not awaited here: waiting at this point would block
    // before the test could answer the dialog.
    auto loading = h.controller.loadList(other);
    QDialog *dialog = nullptr;
    // The lookup is repeated until the dialog exists, and the assignment leaves the pointer set
    // for the lines below. The null check comes first, so isVisible() is not called on a missing
    // dialog.
    QTRY_VERIFY((dialog = page.findChild<QDialog *>(QStringLiteral("replaceListDialog"))) &&
                dialog->isVisible());
    const AppLocalizations &messages = h.controller.text().messages();
    QCOMPARE(dialog->windowTitle(), messages.replaceListTitle());
    if (answer == QLatin1String("escape"))
        QTest::keyClick(dialog, Qt::Key_Escape);
    else if (answer == QLatin1String("cancel"))
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
    else
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("confirmButton")), Qt::LeftButton);
    QCoro::waitFor(std::move(loading));

    if (replaced) {
        QCOMPARE(h.controller.rows().size(), 5);
    } else {
        // Compares whole rows and not just their number, so the corrected comment must have
        // survived as well.
        QCOMPARE(h.controller.rows(), before);
        QCOMPARE(h.controller.logLines().last(), QStringLiteral("ℹ️ ") + messages.logListKept());
    }
}

// Follows the page from no list, through two rows removed one at a time, to a cleared list. A list
// emptied by removal and a cleared one both hide the table, but only the first keeps the name and
// the count in the header.
void TestHomePage::dropZoneWhileNoRows() {
    Harness h;
    HomePage page(h.controller, nullptr);
    QVERIFY(!page.showsTable());
    h.loadRows(2);
    QVERIFY(page.showsTable());
    // A copy taken before the first removal, so the second row's id can still be read at index 1
    // after the controller's own list has shrunk.
    const auto ids = h.controller.rows();
    h.controller.removeRows({ids.at(0).id});
    QVERIFY(page.showsTable());
    h.controller.removeRows({ids.at(1).id});
    QVERIFY(!page.showsTable());
    // The header still names the list and counts what is left.
    QVERIFY(page.listHeader()->nameLabel()->isVisibleTo(&page));
    QCOMPARE(page.listHeader()->entryCountChip()->text(), h.controller.text().messages().entryCount(0));
    h.controller.clearList();
    QVERIFY(!page.showsTable());
    // The page is never shown, so isVisible() would be false for its widgets in any case.
    // isVisibleTo() tells whether the chip would appear if the page did.
    QVERIFY(!page.listHeader()->entryCountChip()->isVisibleTo(&page));
}

// Uses a real FileDrop in place of the null pointer the other tests pass, so drags can be reported
// to the page without a drag on the desktop.
void TestHomePage::dropDuringImportOnlyClearsHighlight() {
    Harness h;
    h.loadRows(3);
    h.chooseFolders();
    FileDrop drop;
    HomePage page(h.controller, &drop);
    QVERIFY(h.holdIn(ImportPhase::searching));
    const QStringList logBefore = h.controller.logLines();
    const QList<ListRow> rowsBefore = h.controller.rows();

    drop.reportDragEntered();
    QVERIFY(page.dragging());
    QVERIFY(page.table()->dragging());
    // The dropped list has one row against the three loaded, so a load that went through would
    // change the rows.
    drop.reportDropped({writeList(h.dir.path(), QStringLiteral("New.csv"), numberedRows(1))});
    QVERIFY(!page.dragging());
    QVERIFY(!page.table()->dragging());
    // Gives a load started by the drop time to show up; comparing at once could pass merely
    // because the event loop had not yet run.
    QTest::qWait(50);
    QCOMPARE(h.controller.rows(), rowsBefore);
    QCOMPARE(h.controller.logLines(), logBefore);
    QVERIFY(h.release());
}

// While the page is hidden there is no dialog to answer, so the load must finish by itself and
// keep the edited list. The five-row file is dropped from consideration, the three rows stay, and
// the log says so.
void TestHomePage::hiddenPageKeepsTheList() {
    Harness h;
    h.loadRows(3);
    HomePage page(h.controller, nullptr);
    h.controller.updateComment(h.controller.rows().first().id, QStringLiteral("Corrected"));
    QCoro::waitFor(
        h.controller.loadList(writeList(h.dir.path(), QStringLiteral("Other.csv"), numberedRows(5))));
    QVERIFY(!page.findChild<QDialog *>());
    QCOMPARE(h.controller.rows().size(), 3);
    QCOMPARE(h.controller.logLines().last(),
             QStringLiteral("ℹ️ ") + h.controller.text().messages().logListKept());
}

// The text actions work on the focused control, so the note must be open and focused before they
// are triggered.
void TestHomePage::textActionsServeTheEditor() {
    Harness h;
    h.loadRows(2);
    HomePage page(h.controller, nullptr);
    QVERIFY(showWithOpenNote(page, h));
    QLineEdit *editor = page.table()->editor();
    QCOMPARE(editor->text(), QStringLiteral("Note 1"));

    // The note opens fully selected, so Cut empties it and puts "Note 1" on the clipboard, which
    // the two pastes below then use.
    page.action(Item::cut)->trigger();
    QCOMPARE(editor->text(), QString());
    page.action(Item::undo)->trigger();
    QCOMPARE(editor->text(), QStringLiteral("Note 1"));
    page.action(Item::redo)->trigger();
    QCOMPARE(editor->text(), QString());
    // Redo left the text empty and the cursor without a selection, so the second paste appends to
    // the first instead of replacing it: "Note 1" twice gives "Note 1Note 1".
    page.action(Item::paste)->trigger();
    page.action(Item::paste)->trigger();
    QCOMPARE(editor->text(), QStringLiteral("Note 1Note 1"));
    // The row's comment changes only when the editor is committed.
    QCOMPARE(h.controller.rows().first().entry.comment, QStringLiteral("Note 1"));

    // Without a focused control that knows the request nothing happens.
    h.controller.cancelEditing();
    QVERIFY(!page.action(Item::paste)->isEnabled());
    // Called directly because triggering a disabled action does nothing, which would leave the
    // request itself untested.
    invokeTextAction(TextIntent::paste);
    QCOMPARE(h.controller.rows().first().entry.comment, QStringLiteral("Note 1"));
}

void TestHomePage::editMenuActsOnTheOpenNote_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("clicking the menu") << "mouse";
    QTest::newRow("Alt and the menu's letter") << "alt";
    QTest::newRow("F10, then to the Edit menu") << "f10";
}

// Opening a menu takes the keyboard away from the note, which must neither end the edit nor lose
// the target of Paste. The test opens the Edit menu in one of three ways, pastes, and checks that
// the note is still open and has the focus again.
void TestHomePage::editMenuActsOnTheOpenNote() {
    QFETCH(QString, way);
    Harness h;
    h.loadRows(2);
    HomePage page(h.controller, nullptr);
    QVERIFY(showWithOpenNote(page, h));
    QLineEdit *editor = page.table()->editor();
    QGuiApplication::clipboard()->setText(QStringLiteral("Warmer tones"));

    QMenuBar *bar = page.menuBar();
    // Edit is the second menu of the bar, which the F10 case relies on as well: one step to the
    // right from the first menu.
    QAction *editMenu = bar->actions().at(1);
    if (way == QLatin1String("mouse")) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(editMenu).center());
    } else if (way == QLatin1String("alt")) {
        // mnemonic() turns the letter marked in the title into an Alt combination, so the test
        // follows the menu's text and needs no fixed letter.
        const QKeyCombination key = QKeySequence::mnemonic(editMenu->text())[0];
        QCOMPARE(key.keyboardModifiers(), Qt::AltModifier);
        QTest::keyClick(editor, key.key(), Qt::AltModifier);
    } else {
        QTest::keyClick(editor, Qt::Key_F10);
        // The first menu must be open before Right is sent, since the key goes to that menu and
        // makes the bar move on to the next one.
        QTRY_VERIFY(bar->actions().at(0)->menu()->isVisible());
        QTest::keyClick(bar->actions().at(0)->menu(), Qt::Key_Right);
    }
    QMenu *menu = editMenu->menu();
    QTRY_VERIFY(menu->isVisible());
    // The note must still be open while the menu is showing, or Paste would have nothing to act
    // on.
    QVERIFY(h.controller.editingId());

    QAction *paste = page.action(Item::paste);
    QVERIFY(paste->isEnabled());
    // Inside an open menu the letter works by itself, so only the key of the mnemonic is sent,
    // without Alt.
    if (way == QLatin1String("mouse"))
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    else
        QTest::keyClick(menu, QKeySequence::mnemonic(paste->text())[0].key());
    QTRY_VERIFY(!menu->isVisible());
    // The pasted text replaced the selected note; the note is still open.
    QCOMPARE(editor->text(), QStringLiteral("Warmer tones"));
    QVERIFY(h.controller.editingId());
    // Waits, because the focus may return to the editor only after the menu has closed.
    QTRY_VERIFY(editor->hasFocus());

    // Clicking elsewhere in the table still ends the edit and keeps the change.
    QWidget *viewport = page.table()->view()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellCentre(page, 1, SelectionTableModel::fileColumn));
    QVERIFY(!h.controller.editingId());
    QCOMPARE(h.controller.rows().first().entry.comment, QStringLiteral("Warmer tones"));
}

// Letters need to be unique only among entries shown together, so the titles form one group and
// each menu another; the same letter may occur in two menus.
void TestHomePage::everyMenuItemHasItsOwnKey() {
    Harness h;
    HomePage page(h.controller, nullptr);
    // The menu titles, then the items of each menu.
    QList<QList<QAction *>> groups{page.menuBar()->actions()};
    for (QAction *title : page.menuBar()->actions())
        groups.append(title->menu()->actions());
    for (const QList<QAction *> &items : std::as_const(groups)) {
        QSet<int> keys;
        for (QAction *item : items) {
            if (item->isSeparator())
                continue;
            // The mnemonic is empty when the text marks no letter, which fails the first check.
            // The second fails when an earlier entry of the group already has the same
            // combination.
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            QVERIFY2(!key.isEmpty(), qPrintable(item->text()));
            QVERIFY2(!keys.contains(key[0].toCombined()), qPrintable(item->text()));
            keys.insert(key[0].toCombined());
        }
    }
    QCOMPARE(page.action(Item::zoom)->text().remove(u'&'), QStringLiteral("Zoom"));
}

// The Open button and the entry count are pills: their corners show the page, not their fill.
void TestHomePage::pillsAreRound() {
    Harness h;
    h.loadRows(2);
    HomePage page(h.controller, nullptr);
    page.resize(1180, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QColor fill(AppTheme::raised);
    const QImage image = page.grab().toImage();
    // The grabbed image is in device pixels while widget positions are in logical ones. On a
    // display with a scale of 2 the page's 1180 give an image 2360 wide, and a point at x = 100 is
    // read at pixel 200.
    const qreal scale = qreal(image.width()) / page.width();
    for (QWidget *pill : {static_cast<QWidget *>(page.listHeader()->openButton()),
                          static_cast<QWidget *>(page.listHeader()->entryCountChip())}) {
        const auto at = [&](int x, int y) {
            const QPoint point = pill->mapTo(&page, QPoint(x, y));
            return image.pixelColor(int(point.x() * scale), int(point.y() * scale));
        };
        // The middle of the top edge proves that the fill reaches the pill's edge. Without it, the
        // corner checks would also pass for a widget drawn with no fill.
        QCOMPARE(at(pill->width() / 2, 1), fill);
        QVERIFY(at(0, 0) != fill);
        QVERIFY(at(pill->width() - 1, pill->height() - 1) != fill);
    }
}

// One row for each supported language, since the length of the translated texts decides whether
// the import area still fits.
void TestHomePage::smallestWindowShowsTheImportArea_data() {
    QTest::addColumn<QString>("language");
    for (const QString &language : supportedAppLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestHomePage::smallestWindowShowsTheImportArea() {
    QFETCH(QString, language);
    Harness h(AppText(*AppLocale::parse(language)));
    // A name of 39 characters, long enough that the header has to shorten it when the window is
    // narrow.
    h.loadRows(3, QStringLiteral("Hochzeit_Schmidt_Auswahl_final_2024.csv"));
    HomePage page(h.controller, nullptr);
    // The smallest window: 960 × 640 below the menu bar, as where the menus are not in the window.
    page.resize(960, 640 + page.menuBar()->sizeHint().height());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    Sidebar *sidebar = page.sidebar();
    detail::ImportArea *area = sidebar->importArea();
    // Fully in sight, without scrolling.
    const auto inSight = [&](QWidget *widget) {
        // Maps the widget's rectangle into the sidebar's viewport. Both conditions are needed: a
        // scroll range of 0 means that nothing is hidden below, and contains() fails for a widget
        // that is cut off even partly.
        const QRect shown(widget->mapTo(sidebar->viewport(), QPoint()), widget->size());
        return sidebar->verticalScrollBar()->maximum() == 0 && sidebar->viewport()->rect().contains(shown);
    };
    QVERIFY(area->stillNeeded()->isVisible());
    QVERIFY(inSight(area->startButton()));
    // The list's name keeps room for more than a few letters.
    QTRY_VERIFY2(page.listHeader()->nameLabel()->shownText().size() >= 12,
                 qPrintable(page.listHeader()->nameLabel()->shownText()));

    // A running copy brings in the rate and the Cancel button, so the area is checked again with
    // this fuller content.
    h.chooseFolders();
    QVERIFY(h.holdIn(ImportPhase::copying));
    QTRY_VERIFY(area->rateText()->isVisible());
    QTRY_VERIFY(inSight(area->startButton()));
    QVERIFY(inSight(area->cancelButton()));
    QVERIFY(inSight(area->rateText()));
    QVERIFY(h.release());
}

// Provides main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestHomePage)
#include "tst_home_page.moc"
