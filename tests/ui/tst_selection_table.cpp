/*
 * Exercises the selection table, its model and the list header against a real import controller.
 * Several tests build a harness that loads numbered rows, wires the controller's change signal to
 * a refresh, sends mouse or key events and reads the outcome back from the controller, so a check
 * covers the way from widget to stored data and log. The data functions supply limits and cases,
 * one run per row. The test that holds an import in a phase releases it again at its end.
 */
#include "ui_fixture.h"

#include "ui/comment_text.h"
#include "ui/list_header.h"
#include "ui/selection_table.h"
#include "ui/selection_table_detail.h"
#include "ui/selection_table_model.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QtTest>

using namespace uifixture;

namespace {

// A table on its own, redrawn on every change of the controller as the page does it.
struct TableHarness : Harness {
    // Base classes are built before members and destroyed after them, so the controller exists for
    // the table's whole life.
    SelectionTable table{controller};

    // The rows are loaded before the signal is connected, which is why the first refresh is called
    // by hand. Size and visibility come last, so that cells have a geometry to aim at.
    TableHarness(int rows = 3) {
        loadRows(rows);
        // The table is the context object: Qt drops the connection when the table is destroyed,
        // before the controller goes.
        QObject::connect(&controller, &ImportController::changed, &table, [this] { table.refresh(false); });
        table.refresh(false);
        table.resize(1000, 400);
        table.show();
    }

    // An item view takes its mouse input on the viewport, and visualRect() answers in viewport
    // coordinates, so events and cell positions both refer to this widget.
    QWidget *viewport() const { return table.view()->viewport(); }
    QPoint cell(int row, int column) const {
        return table.view()->visualRect(table.model()->index(row, column)).center();
    }
    // Looked up at the time of the call: after a removal the same row number yields another id, so
    // a test that needs the old one has to keep it first.
    qint64 id(int row) const { return controller.rows().at(row).id; }

    // A raw primary-button press (and its release) with an exact time stamp.
    void press(int row, quint64 timestamp, Qt::MouseButton button = Qt::LeftButton) {
        const QPointF pos = cell(row, SelectionTableModel::commentColumn);
        const QPointF global = viewport()->mapToGlobal(pos);
        QMouseEvent down(QEvent::MouseButtonPress, pos, pos, global, button, button, Qt::NoModifier);
        // The time stamp is set by hand because the double-click tests depend on single
        // milliseconds, which simulated clicks in real time could not hit. sendEvent() delivers
        // synchronously, so the effect can be checked right after the call.
        down.setTimestamp(timestamp);
        QApplication::sendEvent(viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, pos, pos, global, button, Qt::NoButton, Qt::NoModifier);
        // The release follows 1 ms later: press(0, 10'000) presses at 10'000 and releases at
        // 10'001.
        up.setTimestamp(timestamp + 1);
        QApplication::sendEvent(viewport(), &up);
    }
};

} // namespace

// Qt Test runs the private slots in order of declaration and calls a slot named with the suffix
// _data first, to fill the table that the slot of the same name fetches from.
class TestSelectionTable : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so that widgets built later already find the theme applied.
    void initTestCase() { applyTheme(); }

    void commentText_data();
    void commentText();
    void doubleClickBoundary_data();
    void doubleClickBoundary();
    void commitEditor_data();
    void commitEditor();
    void escapeCancelsEditing();
    void contextMenu_data();
    void contextMenu();
    void contextMenuDuringImport();
    void removeIcon();
    void authorColumn_data();
    void authorColumn();
    void longestCaptureTimeFits();
    void entryCountFollowsRemovals();
    void modelResetsOnlyForNewRows();
};

void TestSelectionTable::commentText_data() {
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("fromEditor");
    QTest::newRow("one line") << "Brighten"
                              << "Brighten"
                              << "Brighten";
    // Each line break is shown as a middle dot with a space on both sides, and the editor's text
    // turns back into the same breaks.
    QTest::newRow("two lines") << "Line one\nLine two"
                               << "Line one · Line two"
                               << "Line one\nLine two";
    // CR LF counts as one break, not two. The way back yields a plain \n, so a comment with CR LF
    // does not survive the round trip byte for byte.
    QTest::newRow("CR LF") << "a\r\nb"
                           << "a · b"
                           << "a\nb";
    // The empty middle line is kept: two separators meet, which leaves two spaces between the
    // dots, and both breaks come back.
    QTest::newRow("blank line") << "a\n\nb"
                                << "a ·  · b"
                                << "a\n\nb";
}

void TestSelectionTable::commentText() {
    QFETCH(QString, comment);
    QFETCH(QString, shown);
    QFETCH(QString, fromEditor);
    QCOMPARE(commentForDisplay(comment), shown);
    // Blanks and a tab are put around the shown text to check that the way back trims both ends
    // while leaving the separators inside alone.
    QCOMPARE(commentFromEditor(QStringLiteral("  ") + shown + QStringLiteral("\t")), fromEditor);
}

void TestSelectionTable::doubleClickBoundary_data() {
    QTest::addColumn<int>("secondRow");
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<bool>("opens");
    // The limit is exclusive: 299 ms still makes a double click, 300 ms makes two single ones.
    QTest::newRow("same row, 299 ms") << 0 << 299 << true;
    QTest::newRow("same row, 300 ms") << 0 << 300 << false;
    // Well inside the time limit, so the differing row alone has to keep the editor closed.
    QTest::newRow("other row, 50 ms") << 1 << 50 << false;
}

void TestSelectionTable::doubleClickBoundary() {
    QFETCH(int, secondRow);
    QFETCH(int, intervalMs);
    QFETCH(bool, opens);
    TableHarness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.table));
    h.press(0, 10'000);
    // The first press selects the row and opens nothing.
    QCOMPARE(h.controller.selected().ids(), QList<qint64>{h.id(0)});
    QVERIFY(!h.controller.editingId());
    // The interval runs from press to press. Were it counted from the release at 10'001, the 300
    // ms case would come out as 299 ms and open the editor.
    h.press(secondRow, 10'000 + intervalMs);
    QCOMPARE(h.controller.editingId().has_value(), opens);
    if (opens) {
        QCOMPARE(*h.controller.editingId(), h.id(0));
        QVERIFY(h.table.editor());
        QCOMPARE(h.table.editor()->text(), QStringLiteral("Note 1"));
        // The whole comment is selected on opening, so typing at once replaces it.
        QCOMPARE(h.table.editor()->selectedText(), QStringLiteral("Note 1"));
        // Focus may arrive only after further events are processed, hence the waiting form of the
        // check.
        QTRY_VERIFY(h.table.editor()->hasFocus());
    }
}

// `stored` is the comment after Return, with real line breaks; `logged` says whether the commit
// counts as an edit at all.
void TestSelectionTable::commitEditor_data() {
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("logged");
    QTest::newRow("unchanged") << "Line one\nLine two"
                               << "Line one · Line two"
                               << "Line one\nLine two" << false;
    // The added blanks are trimmed before the comparison, so this commit equals the old comment
    // and leaves no trace in the log.
    QTest::newRow("only blanks added") << "Line one\nLine two"
                                       << "  Line one · Line two  "
                                       << "Line one\nLine two" << false;
    // The break travels through the editor as a separator: changing "two" to "2" must not flatten
    // the comment to one line.
    QTest::newRow("one word changed keeps the break") << "Line one\nLine two"
                                                      << "Line one · Line 2"
                                                      << "Line one\nLine 2" << true;
    // The separator works in the other direction too: typed into a comment that had no break, it
    // creates one.
    QTest::newRow("typed separator becomes a break") << "Plain"
                                                     << "Plain · more"
                                                     << "Plain\nmore" << true;
}

void TestSelectionTable::commitEditor() {
    QFETCH(QString, comment);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, logged);
    // The plain harness is used here because each case needs a list with its own comment instead
    // of the numbered rows.
    Harness h;
    QCoro::waitFor(h.controller.loadList(writeList(h.dir.path(), QStringLiteral("List.csv"),
                                                   {{QStringLiteral("DSC_0001.NEF"), 3, comment, {}}})));
    // Built after the list is loaded, so the table has its row from the start and needs no first
    // refresh.
    SelectionTable table(h.controller);
    QObject::connect(&h.controller, &ImportController::changed, &table, [&table] { table.refresh(false); });
    table.resize(1000, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const qint64 id = h.controller.rows().first().id;
    table._beginEditing(id);
    QVERIFY(table.editor());
    QCOMPARE(table.editor()->text(), commentForDisplay(comment));
    // Counted after the editor has opened, so that the later difference belongs to the commit
    // alone.
    const qsizetype lines = h.controller.logLines().size();

    table.editor()->setText(typed);
    QTest::keyClick(table.editor(), Qt::Key_Return);

    QVERIFY(!h.controller.editingId());
    // The controller leaves editing at once, but the editor widget may go a little later, so its
    // end is waited for.
    QTRY_VERIFY(!table.editor());
    QCOMPARE(h.controller.rows().first().entry.comment, stored);
    QCOMPARE(h.controller.commentsEdited(), logged);
    // A real change adds exactly one log line; an unchanged text adds none.
    QCOMPARE(h.controller.logLines().size(), lines + (logged ? 1 : 0));
}

void TestSelectionTable::escapeCancelsEditing() {
    TableHarness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.table));
    h.table._beginEditing(h.id(1));
    // The editor is tested for null first, as the condition is evaluated repeatedly while waiting.
    // Focus matters because the Escape key below is meant for the editor.
    QTRY_VERIFY(h.table.editor() && h.table.editor()->hasFocus());
    const qsizetype lines = h.controller.logLines().size();
    h.table.editor()->setText(QStringLiteral("Something else"));
    QTest::keyClick(h.table.editor(), Qt::Key_Escape);
    QVERIFY(!h.controller.editingId());
    QCOMPARE(h.controller.rows().at(1).entry.comment, QStringLiteral("Note 2"));
    QCOMPARE(h.controller.logLines().size(), lines);
}

// A right click on an unselected row replaces the selection with that row; on a selected row it
// keeps the whole selection. `removeCount` is the number the remove entry has to name and take
// away.
void TestSelectionTable::contextMenu_data() {
    QTest::addColumn<QList<int>>("selectedRows");
    QTest::addColumn<int>("clickedRow");
    QTest::addColumn<QList<int>>("selectedAfter");
    QTest::addColumn<int>("removeCount");
    QTest::newRow("unselected row while three others are selected")
        << QList<int>{0, 1, 2} << 4 << QList<int>{4} << 1;
    QTest::newRow("one of three selected rows") << QList<int>{0, 1, 2} << 1 << QList<int>{0, 1, 2} << 3;
    QTest::newRow("nothing selected") << QList<int>{} << 3 << QList<int>{3} << 1;
}

void TestSelectionTable::contextMenu() {
    QFETCH(QList<int>, selectedRows);
    QFETCH(int, clickedRow);
    QFETCH(QList<int>, selectedAfter);
    QFETCH(int, removeCount);
    TableHarness h(6);
    QVERIFY(QTest::qWaitForWindowExposed(&h.table));
    // With these flags each call adds to the selection, so rows 0, 1 and 2 end up selected
    // together.
    for (int row : selectedRows)
        h.controller.select(h.id(row), false, true);

    // The menu opens on the press already; no release is sent.
    QTest::mousePress(h.viewport(), Qt::RightButton, {}, h.cell(clickedRow, SelectionTableModel::fileColumn));

    QList<qint64> expected;
    // The ids are collected before anything is removed, while the row numbers still fit.
    for (int row : selectedAfter)
        expected << h.id(row);
    QCOMPARE(h.controller.selected().ids(), expected);
    QMenu *menu = h.table.contextMenu();
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    // The separator is an action as well: edit, remove, separator, select all.
    QCOMPARE(actions.size(), 4);
    const AppLocalizations &messages = h.controller.text().messages();
    QCOMPARE(actions.at(0)->text(), messages.editComment());
    QCOMPARE(actions.at(1)->text(), messages.removeRows(removeCount));
    QVERIFY(actions.at(2)->isSeparator());
    QCOMPARE(actions.at(3)->text(), messages.menuSelectAll());

    actions.at(1)->trigger();
    // Removing acts on the selection left by the right click: of six rows, three remain in the
    // case with three selected and five in the other two.
    QCOMPARE(h.controller.rows().size(), 6 - removeCount);
    menu->close();
}

void TestSelectionTable::contextMenuDuringImport() {
    TableHarness h;
    h.chooseFolders();
    QVERIFY(QTest::qWaitForWindowExposed(&h.table));
    // Keeps the import in its search phase, so the menu is opened while the run is under way.
    QVERIFY(h.holdIn(ImportPhase::searching));
    QTest::mousePress(h.viewport(), Qt::RightButton, {}, h.cell(2, SelectionTableModel::fileColumn));
    QMenu *menu = h.table.contextMenu();
    QVERIFY(menu);
    QVERIFY(!menu->actions().at(0)->isEnabled());
    QVERIFY(!menu->actions().at(1)->isEnabled());
    // Selecting changes no entry and stays available during a run. Index 2 is the separator, hence
    // the jump from 1 to 3.
    QVERIFY(menu->actions().at(3)->isEnabled());
    menu->close();
    // Row clicks still select; a double click opens no editor.
    h.press(1, 50'000);
    // 100 ms after the first press on the same row would open the editor when idle; here the
    // running import has to prevent it.
    h.press(1, 50'100);
    QCOMPARE(h.controller.selected().ids(), QList<qint64>{h.id(1)});
    QVERIFY(!h.controller.editingId());
    QVERIFY(h.release());
}

void TestSelectionTable::removeIcon() {
    TableHarness h;
    QVERIFY(QTest::qWaitForWindowExposed(&h.table));
    // Kept before the click, because row 1 belongs to the former third entry afterwards.
    const qint64 second = h.id(1);
    QTest::mouseClick(h.viewport(), Qt::LeftButton, {}, h.cell(1, SelectionTableModel::removeColumn));
    QCOMPARE(h.controller.rows().size(), 2);
    QVERIFY(h.controller.rows().at(0).id != second && h.controller.rows().at(1).id != second);
    QCOMPARE(h.controller.logLines().last(),
             QStringLiteral("🗑️ ") +
                 h.controller.text().messages().logRemovedFile(QStringLiteral("DSC_0002.NEF")));
    QCOMPARE(h.table.view()->model()->index(1, 0).data(Qt::ToolTipRole).toString(),
             h.controller.text().messages().removeRowTooltip());
}

// The author column appears from 821 pixels on; both sides of the limit are tried.
void TestSelectionTable::authorColumn_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("shown");
    QTest::newRow("820 pixels") << 820 << false;
    QTest::newRow("821 pixels") << 821 << true;
}

void TestSelectionTable::authorColumn() {
    QFETCH(int, width);
    QFETCH(bool, shown);
    TableHarness h;
    h.table.resize(width, 300);
    QCOMPARE(h.table.isWide(), shown);
    QCOMPARE(h.table.view()->isColumnHidden(SelectionTableModel::authorColumn), !shown);
    // No row has a capture time: that column gives its room to the note at any width.
    QCOMPARE(h.table.view()->isColumnHidden(SelectionTableModel::capturedColumn), true);
    // Checked only when the column is shown, since Qt reports a size of 0 for a hidden section.
    if (shown)
        QCOMPARE(h.table.view()->horizontalHeader()->sectionSize(SelectionTableModel::authorColumn), 140);
}

// The capture time with the widest clock ("12:20:01 PM") is shown whole in English, its widest form.
void TestSelectionTable::longestCaptureTimeFits() {
    Harness h;
    const QString list = h.path(QStringLiteral("Times.csv"));
    // Description and byline are empty, which gives the three semicolons in a row before the
    // capture time.
    writeFile(list, "Filename;Rating;Description;Byline;Capture time\n"
                    "IMG_0001.JPG;3;;;2024-12-28 12:20:08\n");
    QCoro::waitFor(h.controller.loadList(list));
    SelectionTable table(h.controller);
    table.resize(1000, 300);
    const QModelIndex cell = table.model()->index(0, SelectionTableModel::capturedColumn);
    const QString text = cell.data().toString();
    // Makes sure that seconds and day half are both in the text; otherwise a shortened form could
    // pass the width check below.
    QVERIFY2(text.contains(QStringLiteral("12:20:08")) && text.endsWith(QStringLiteral("PM")),
             qPrintable(text));
    // The delegate pads the cell on both sides, so the text has the column width less twice the
    // padding.
    const int room = table.view()->columnWidth(SelectionTableModel::capturedColumn) -
                     2 * detail::SelectionTableDelegate::cellPadding;
    // Measured with the delegate's own font for this column, because the widget's font could give
    // a different width.
    const QFont font = detail::SelectionTableDelegate::cellFont(SelectionTableModel::capturedColumn);
    QVERIFY(QFontMetrics(font).horizontalAdvance(text) <= room);
}

void TestSelectionTable::entryCountFollowsRemovals() {
    Harness h;
    h.loadRows(12);
    detail::ListHeader header(h.controller);
    QObject::connect(&h.controller, &ImportController::changed, &header, &detail::ListHeader::refresh);
    const AppLocalizations &messages = h.controller.text().messages();
    QCOMPARE(header.entryCountChip()->text(), messages.entryCount(12));
    h.controller.removeRows({h.controller.rows().at(4).id});
    QCOMPARE(header.entryCountChip()->text(), messages.entryCount(11));
    // The literal pins the English wording, which a comparison with the message function alone
    // would not notice changing.
    QCOMPARE(header.entryCountChip()->text(), QStringLiteral("11 entries"));

    // The format chip needs more than 520 pixels of room on the left.
    header.resize(1200, 40);
    header.show();
    QVERIFY(QTest::qWaitForWindowExposed(&header));
    // The limit applies to the left part, not to the whole header, and its width settles with the
    // layout. The chip needs strictly more than the minimum; a width equal to it hides the chip.
    QTRY_VERIFY(header.leftPart()->width() > detail::ListHeader::formatChipMinWidth);
    QVERIFY(header.formatChip()->isVisible());
    QCOMPARE(header.formatChip()->text(), QStringLiteral("CSV"));
    header.resize(600, 40);
    QTRY_VERIFY(header.leftPart()->width() <= detail::ListHeader::formatChipMinWidth);
    QVERIFY(!header.formatChip()->isVisible());
}

// Tells the two kinds of refresh apart: a changed selection only repaints through dataChanged,
// while a changed entry raises the model's revision.
void TestSelectionTable::modelResetsOnlyForNewRows() {
    TableHarness h(4);
    SelectionTableModel *model = h.table.model();
    const quint64 revision = model->revision();
    QSignalSpy repaints(model, &QAbstractItemModel::dataChanged);
    h.controller.select(h.id(2));
    h.controller.selectAll();
    h.controller.log(QStringLiteral("x"));
    QCOMPARE(model->revision(), revision);
    // Three calls, two repaints: one for each change of the selection and none for the log line.
    QCOMPARE(repaints.size(), 2);
    QVERIFY(model->index(2, 1).data(SelectionTableModel::SelectedRole).toBool());

    h.controller.removeRows({h.id(0)});
    QCOMPARE(model->revision(), revision + 1);
    QCOMPARE(model->rowCount(), 3);
    // Row 0 is now the former second row. Editing its comment counts as a new set of entries, so
    // the revision rises a second time.
    h.controller.updateComment(h.id(0), QStringLiteral("New"));
    QCOMPARE(model->revision(), revision + 2);
    QCOMPARE(model->index(0, SelectionTableModel::commentColumn).data().toString(), QStringLiteral("New"));
}

// The macro supplies main(). The moc output is included after it because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(TestSelectionTable)
#include "tst_selection_table.moc"
