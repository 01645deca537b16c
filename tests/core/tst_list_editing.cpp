// Bringing a list in, removing rows, selecting and correcting notes.

#include "controller_fixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace fixture;

namespace {

// Builds the typed list that test data rows need: QTest checks a value streamed into a row against
// the type given to addColumn, so a bare braced list would not do. It keeps the order as written,
// and the comparisons below depend on that order.
QList<qint64> ids(std::initializer_list<qint64> list) {
    return QList<qint64>(list);
}

// Collects the ids in row order, so a comparison with ids() checks the order of the rows as well
// as which ones are left.
QList<qint64> rowIds(const ImportController &controller) {
    QList<qint64> result;
    for (const ListRow &row : controller.rows())
        result << row.id;
    return result;
}

// Searches by row id, not by position, since the two differ once rows are removed. A missing row
// gives a marker text instead of an empty string, so a test that expects an empty note fails when
// the row itself is gone.
QString commentOf(const ImportController &controller, qint64 id) {
    for (const ListRow &row : controller.rows()) {
        if (row.id == id)
            return row.entry.comment;
    }
    return QStringLiteral("<no row>");
}

} // namespace

// Drives an ImportController through the test harness. Each test brings in a list, makes edits
// through the controller's methods, then reads back rows, selection, anchor, editor state and log
// lines. The log is compared by its exact text, so changing the wording of a message breaks tests
// here. Where an action should do nothing, the test counts `changed` signals or log lines around
// it.
class TestListEditing : public QObject {
    Q_OBJECT

private:
    // Holds the list files a test writes. init() replaces it before each test, so file names can
    // be reused between tests.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Harness> m_h;

    ImportController &controller() { return m_h->controller; }

    // Loads a list of `count` rows named IMG_0001.JPG, IMG_0002.JPG, ... with ids from nextRowId on.
    void loadRows(int count) {
        // On a fresh harness the first row gets id 0, so id and position agree and the file number
        // is one higher: id 1 is IMG_0002.JPG. A second load in the same test goes on counting,
        // and ids no longer equal positions.
        QList<Photo> photos;
        for (int i = 1; i <= count; ++i)
            photos << Photo(QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0')));
        // Waits for the load to finish, so callers can use the rows as soon as this returns.
        QCoro::waitFor(controller().loadList(writeList(m_dir->path(), QStringLiteral("rows.json"), photos)));
    }

private Q_SLOTS:
    // QTest calls this before each test function and before each row of a data-driven one. Every
    // run therefore starts with an empty log, no anchor and row ids from 0.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_h = std::make_unique<Harness>();
    }

    void dropLoadsTheFirstListFile() {
        // The file is named .csv but holds JSON, and the log line below reports JSON: the reported
        // format does not follow the extension.
        const QString list =
            writeList(m_dir->path(), QStringLiteral("list.csv"), {Photo(QStringLiteral("IMG_1.JPG"))});
        writeList(m_dir->path(), QStringLiteral("second.json"), {Photo(QStringLiteral("IMG_2.JPG"))});
        // The photo comes first and is passed over, list.csv is loaded, and second.json is
        // ignored. The single row checked below shows that the lists are not merged.
        QCoro::waitFor(controller().dropFiles({m_dir->filePath(QStringLiteral("photo.jpg")), list,
                                               m_dir->filePath(QStringLiteral("second.json"))}));
        QCOMPARE(controller().logLines().at(1), QStringLiteral("📄 Loaded: list.csv (JSON)"));
        QCOMPARE(controller().rows().size(), 1);
        QCOMPARE(controller().rows().first().entry.fileName, QStringLiteral("IMG_1.JPG"));
    }

    void dropWithoutAListFile() {
        loadRows(2);
        const qsizetype before = controller().logLines().size();
        QCoro::waitFor(
            controller().dropFiles({QStringLiteral("/somewhere/photo.jpg"), QStringLiteral("/x/notes.pdf")}));
        // With two unusable files there is one line, which names the first file without its
        // folder. The rows already loaded stay.
        QCOMPARE(m_h->logFrom(before),
                 QStringList{QStringLiteral(
                     "❌ photo.jpg: Only selection lists (TXT, CSV, JSON) can be dropped here.")});
        QCOMPARE(controller().rows().size(), 2);

        QSignalSpy changed(&controller(), &ImportController::changed);
        // An empty drop is not an error: it gives no signal.
        QCoro::waitFor(controller().dropFiles({}));
        QCOMPARE(changed.count(), 0);
    }

    void openListShowsTheChooserAndLoads() {
        QCoro::waitFor(controller().load());
        const QString list =
            writeList(m_dir->path(), QStringLiteral("picked.json"), {Photo(QStringLiteral("IMG_1.JPG"))});
        m_h->chooser.answers = {list};
        QCoro::waitFor(controller().openList());
        QCOMPARE(m_h->chooser.fileRequests.size(), 1);
        // A reference into the chooser's record of requests. The next openList() adds to that
        // record and may move its elements, so `request` is used only before that call.
        const OpenFileRequest &request = m_h->chooser.fileRequests.first();
        QCOMPARE(request.confirmButtonText, QStringLiteral("Open"));
        QCOMPARE(request.typeGroups.size(), 1);
        QCOMPARE(request.typeGroups.first().label, QStringLiteral("Selection lists"));
        // The extra parentheses keep the commas inside the braces from being read as separators of
        // the macro's arguments.
        QCOMPARE(request.typeGroups.first().extensions, (QStringList{"txt", "csv", "json"}));
        QCOMPARE(request.typeGroups.first().uniformTypeIdentifiers,
                 (QStringList{"public.plain-text", "public.comma-separated-values-text", "public.json"}));
        QCOMPARE(request.initialDirectory, std::nullopt); // nothing stored yet
        QCOMPARE(controller().rows().size(), 1);

        // The next dialog starts in the folder of the list loaded last, while it exists.
        m_h->chooser.answers = {std::nullopt};
        const qsizetype before = controller().logLines().size();
        QCoro::waitFor(controller().openList());
        QCOMPARE(m_h->chooser.fileRequests.last().initialDirectory, std::optional<QString>(m_dir->path()));
        QCOMPARE(controller().logLines().size(), before); // cancelled: nothing happens
        // With the folder deleted, the remembered path leads nowhere, and the next request must
        // carry no start folder instead of a dead one.
        QVERIFY(m_dir->remove());
        QCoro::waitFor(controller().openList());
        QCOMPARE(m_h->chooser.fileRequests.last().initialDirectory, std::nullopt);
    }

    // Sets up every kind of state first: a selection with its anchor, a corrected note and an open
    // editor. Clearing resets these except the anchor, which still names row 1 although that row
    // is gone. The id counter stays at 3, so rows loaded later cannot take the id of a cleared
    // one.
    void clearListKeepsTheCounterAndAnchor() {
        loadRows(3);
        controller().select(1);
        controller().updateComment(2, QStringLiteral("new"));
        controller().beginEditing(0);
        controller().clearList();
        QCOMPARE(controller().logLines().last(), QStringLiteral("🗑️ Selection list cleared."));
        QVERIFY(controller().rows().isEmpty() && controller().selected().isEmpty());
        QVERIFY(!controller().editingId() && !controller().selectionList() && !controller().commentsEdited());
        QCOMPARE(controller().anchorId(), std::optional<qint64>(1));
        QCOMPARE(controller().nextRowId(), 3);
    }

    // The log line depends on how many rows were really removed, not on how many ids were passed.
    // One removed row is named by its file, any other number is counted: {3, 99} removes only id 3
    // and logs IMG_0004.JPG, while {17, 99} logs 0 rows.
    void removeRows_data() {
        QTest::addColumn<QList<qint64>>("remove");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<qint64>>("left");
        QTest::newRow("one row") << ids({1}) << "🗑️ Removed: IMG_0002.JPG" << ids({0, 2, 3, 4});
        QTest::newRow("three rows") << ids({4, 0, 2}) << "🗑️ Removed: 3 rows" << ids({1, 3});
        QTest::newRow("unknown ids") << ids({17, 99}) << "🗑️ Removed: 0 rows" << ids({0, 1, 2, 3, 4});
        QTest::newRow("one known, one unknown")
            << ids({3, 99}) << "🗑️ Removed: IMG_0004.JPG" << ids({0, 1, 2, 4});
    }

    void removeRows() {
        QFETCH(QList<qint64>, remove);
        QFETCH(QString, line);
        QFETCH(QList<qint64>, left);
        loadRows(5);
        // Two toggles select rows 3 and 1 and leave the anchor on 1, the row that the first data
        // row removes.
        controller().select(3, false, true);
        controller().select(1, false, true);
        controller().updateComment(4, QStringLiteral("x"));
        // Must come after updateComment(), which closes the editor; in the other order the check
        // of editingId() below would prove nothing about the removal.
        controller().beginEditing(remove.first());
        // The set has no fixed order, so the remaining rows and the log line must not depend on
        // the order of the ids passed.
        controller().removeRows(QSet<qint64>(remove.cbegin(), remove.cend()));
        QCOMPARE(controller().logLines().last(), line);
        QCOMPARE(rowIds(controller()), left);
        for (qint64 id : controller().selected().ids())
            QVERIFY(left.contains(id));
        // Expects an open editor only if its row is still there. In the four data rows the first
        // id is never among those left, whether removed (1, 4, 3) or unknown from the start (17),
        // so the editor must be closed each time.
        QCOMPARE(controller().editingId().has_value(), !left.contains(remove.first()) ? false : true);
        QCOMPARE(controller().anchorId(), std::optional<qint64>(1)); // kept, even when removed
        // The correction was made on row 4. The flag stays set even in the data row that removes
        // row 4 itself.
        QVERIFY(controller().commentsEdited());
        QVERIFY(controller().selectionList());
    }

    void removeSelectedAndEmptySets() {
        loadRows(4);
        controller().select(0);
        controller().select(2, true); // 0..2
        QCOMPARE(controller().selected().ids(), ids({0, 1, 2}));
        controller().removeSelected();
        QCOMPARE(controller().logLines().last(), QStringLiteral("🗑️ Removed: 3 rows"));
        QCOMPARE(rowIds(controller()), ids({3}));
        QVERIFY(controller().selected().isEmpty());

        QSignalSpy changed(&controller(), &ImportController::changed);
        // The removal above emptied the selection, so this call has nothing to work on. An empty
        // set stays silent, unlike a set of unknown ids, which logs 0 rows.
        controller().removeSelected(); // empty selection
        controller().removeRows({});
        QCOMPARE(changed.count(), 0);
    }

    // Rows 1-3 selected, a plain click on 5, a range click on 8, then on 2 (ids are positions here).
    void selectPlainRangeAndToggle() {
        loadRows(10);
        controller().select(1);
        controller().select(3, true);
        QCOMPARE(controller().selected().ids(), ids({1, 2, 3}));
        controller().select(5);
        QCOMPARE(controller().selected().ids(), ids({5}));
        QCOMPARE(controller().anchorId(), std::optional<qint64>(5));
        controller().select(8, true);
        QCOMPARE(controller().selected().ids(), ids({5, 6, 7, 8}));
        controller().select(2, true);
        // A range click adds to the selection and leaves the anchor in place. The range 2 to 5
        // starts from anchor 5, which is already selected, so only 2, 3 and 4 are appended. ids()
        // gives the order of selecting, not the order of the rows.
        QCOMPARE(controller().selected().ids(), ids({5, 6, 7, 8, 2, 3, 4}));
        QCOMPARE(controller().anchorId(), std::optional<qint64>(5));

        // Toggling a selected row deselects it and still makes it the anchor.
        controller().select(7, false, true);
        QVERIFY(!controller().selected().contains(7));
        QCOMPARE(controller().anchorId(), std::optional<qint64>(7));
        // Toggle wins over range.
        controller().select(0, true, true);
        QVERIFY(controller().selected().contains(0));
        // The size tells toggle and range apart. Without row 7 six rows were selected, and
        // toggling 0 makes seven; a range from anchor 7 down to 0 would have added 7, 1 and 0 and
        // made nine. Row 0 is selected in both cases.
        QCOMPARE(controller().selected().size(), 7);
    }

    void rangeWithoutAnchorIsAPlainClick() {
        loadRows(5);
        // Nothing has been clicked since the load, so there is no anchor to start a range from.
        // The click selects its own row and sets the anchor.
        controller().select(3, true);
        QCOMPARE(controller().selected().ids(), ids({3}));
        QCOMPARE(controller().anchorId(), std::optional<qint64>(3));
    }

    // An anchor whose row was removed differs from no anchor at all. The range has no start among
    // the rows, so even the clicked row stays unselected, yet `changed` is still emitted once.
    void rangeFromARemovedAnchorAddsNothing() {
        loadRows(6);
        controller().select(2);
        controller().removeRows({2});
        QCOMPARE(controller().anchorId(), std::optional<qint64>(2));
        QSignalSpy changed(&controller(), &ImportController::changed);
        controller().select(0, true);
        QVERIFY(controller().selected().isEmpty());
        QCOMPARE(changed.count(), 1);
    }

    void selectAllKeepsTheAnchor() {
        loadRows(4);
        controller().select(2);
        controller().selectAll();
        // Row 2 was selected already and keeps its first place; the others follow in row order.
        QCOMPARE(controller().selected().ids(), ids({2, 0, 1, 3}));
        QCOMPARE(controller().anchorId(), std::optional<qint64>(2));
    }

    void editingOpensAndCloses() {
        loadRows(2);
        QSignalSpy changed(&controller(), &ImportController::changed);
        controller().beginEditing(1);
        QCOMPARE(controller().editingId(), std::optional<qint64>(1));
        controller().cancelEditing();
        QVERIFY(!controller().editingId());
        // One signal for opening and one for closing.
        QCOMPARE(changed.count(), 2);
    }

    // Same base name (extension and case aside) and equal capture times make the same photo.
    void updateCommentReachesRowsOfTheSamePhoto() {
        const QString list =
            writeList(m_dir->path(), QStringLiteral("same.json"),
                      {Photo(QStringLiteral("IMG_0001.CR3"), 0, {}, QStringLiteral("2024-05-01T10:00:00")),
                       Photo(QStringLiteral("IMG_0002.JPG"), 0, {}, QStringLiteral("2024-05-01T10:00:00")),
                       Photo(QStringLiteral("img_0001.jpg"), 0, {}, QStringLiteral("2024-05-01T10:00:00")),
                       Photo(QStringLiteral("IMG_0001.JPG"), 0, {}, QStringLiteral("2024-05-01T11:00:00")),
                       Photo(QStringLiteral("IMG_0001.xmp"), 0, {}, QStringLiteral("2024-05-01T10:00:00"))});
        QCoro::waitFor(controller().loadList(list));
        controller().beginEditing(2);
        // Rows 0 and 4 match row 2 in base name and time, which gives the 2 files in the log line.
        // Row 1 shares only the time and row 3 only the name, so both keep their empty notes.
        controller().updateComment(2, QStringLiteral("brighter"));
        QCOMPARE(controller().logLines().last(),
                 QStringLiteral("✏️ Note changed: img_0001.jpg (and 2 files with the same name)"));
        QCOMPARE(commentOf(controller(), 0), QStringLiteral("brighter"));
        QCOMPARE(commentOf(controller(), 1), QString());
        QCOMPARE(commentOf(controller(), 2), QStringLiteral("brighter"));
        QCOMPARE(commentOf(controller(), 3), QString()); // another capture time: another photo
        QCOMPARE(commentOf(controller(), 4), QStringLiteral("brighter"));
        QVERIFY(!controller().editingId());
        QVERIFY(controller().commentsEdited());
        // The loaded list keeps its entries: a corrected note replaces the row's entry only.
        QCOMPARE(controller().selectionList()->entries.at(0).comment, QString());

        // Row 3 has the name of three others but a time of its own, so it changes alone and the
        // log line has no addition in brackets.
        controller().updateComment(3, QStringLiteral("alone"));
        QCOMPARE(controller().logLines().last(), QStringLiteral("✏️ Note changed: IMG_0001.JPG"));
    }

    // Neither photo is given a capture time here, and the two still count as the same photo. One
    // sibling also calls for the singular in the log line.
    void updateCommentWithOneSibling() {
        QCoro::waitFor(controller().loadList(
            writeList(m_dir->path(), QStringLiteral("pair.json"),
                      {Photo(QStringLiteral("A.CR3")), Photo(QStringLiteral("A.JPG"))})));
        controller().updateComment(1, QStringLiteral("x"));
        QCOMPARE(controller().logLines().last(),
                 QStringLiteral("✏️ Note changed: A.JPG (and 1 file with the same name)"));
    }

    void unchangedOrUnknownCommentOnlyClosesTheEditor() {
        QCoro::waitFor(
            controller().loadList(writeList(m_dir->path(), QStringLiteral("c.json"),
                                            {Photo(QStringLiteral("A.JPG"), 0, QStringLiteral("same"))})));
        const QStringList log = controller().logLines();
        QSignalSpy changed(&controller(), &ImportController::changed);
        controller().beginEditing(0);
        controller().updateComment(0, QStringLiteral("same"));
        controller().updateComment(42, QStringLiteral("other"));
        // One signal from beginEditing() and one from each updateComment() call, even the one for
        // the unknown id 42. Neither call adds a log line or marks the notes as corrected.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(controller().logLines(), log);
        QVERIFY(!controller().editingId());
        QVERIFY(!controller().commentsEdited());
    }

    // Every edit goes back, one step at a time, to the list as it was loaded and no further; redo walks
    // forward again to the cleared list.
    void undoAndRedoWalkTheEdits() {
        loadRows(4);
        // A copy, so the edits below do not reach it and it can be compared with the rows after
        // the last undo.
        const QList<ListRow> loaded = controller().rows();
        QVERIFY(!controller().canUndo() && !controller().canRedo());
        // Selecting is not a step of its own: three undos for the three edits below lead back to
        // the loaded list.
        controller().select(2);
        controller().updateComment(1, QStringLiteral("warmer"));
        controller().removeRows({0, 2});
        const QList<ListRow> afterRemoval = controller().rows();
        controller().beginEditing(1);
        controller().clearList();

        controller().undo();
        QCOMPARE(controller().logLines().last(), QStringLiteral("↩️ Undone: Selection list cleared."));
        QCOMPARE(controller().rows(), afterRemoval);
        // Undoing the clearing restores the state just before it, in which the note of row 1 was
        // already corrected, so the flag is set again. The editor open at that moment is not
        // reopened.
        QVERIFY(controller().selectionList() && controller().commentsEdited());
        QVERIFY(!controller().editingId());
        controller().undo();
        QCOMPARE(controller().logLines().last(), QStringLiteral("↩️ Undone: Removed: 2 rows"));
        QCOMPARE(rowIds(controller()), ids({0, 1, 2, 3}));
        // The removed rows come back selected as they were.
        QCOMPARE(controller().selected().ids(), ids({2}));
        QCOMPARE(commentOf(controller(), 1), QStringLiteral("warmer"));
        controller().undo();
        QCOMPARE(controller().logLines().last(), QStringLiteral("↩️ Undone: Note changed: IMG_0002.JPG"));
        QCOMPARE(controller().rows(), loaded);
        QVERIFY(!controller().commentsEdited());
        QVERIFY(!controller().canUndo());
        const qsizetype lines = controller().logLines().size();
        // With no step left, undo changes nothing and writes no log line.
        controller().undo();
        QCOMPARE(controller().logLines().size(), lines);

        controller().redo();
        QCOMPARE(controller().logLines().last(), QStringLiteral("↪️ Redone: Note changed: IMG_0002.JPG"));
        QCOMPARE(commentOf(controller(), 1), QStringLiteral("warmer"));
        controller().redo();
        controller().redo();
        QCOMPARE(controller().logLines().last(), QStringLiteral("↪️ Redone: Selection list cleared."));
        QVERIFY(controller().rows().isEmpty() && !controller().selectionList());
        QVERIFY(!controller().canRedo());
        // Row ids stay unique across the steps.
        QCOMPARE(controller().nextRowId(), 4);
    }

    void aNewEditOrListEndsTheSteps() {
        loadRows(3);
        controller().removeRows({0});
        controller().undo();
        QVERIFY(controller().canRedo());
        // A new edit after an undo drops the undone step, so the removal of row 0 can no longer be
        // redone.
        controller().removeRows({1});
        QVERIFY(!controller().canRedo());
        // Removing nothing is no step.
        controller().removeRows({42});
        // Had the removal of the unknown id 42 counted as a step, this undo would take back that
        // one and row 1 would still be missing.
        controller().undo();
        QCOMPARE(rowIds(controller()), ids({0, 1, 2}));

        // At this point the removal of row 1 could still be redone. Loading a list drops it, as
        // its rows belong to the previous list.
        loadRows(2);
        QVERIFY(!controller().canUndo() && !controller().canRedo());
    }

    // Clearing asks first only when notes were corrected; no answer keeps the list.
    void clearingAsksAboutCorrectedNotes_data() {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("cleared");
        // The answer here would be no, yet the list is cleared: without corrections the question
        // is not asked and the answer has no effect.
        QTest::newRow("no corrections") << false << false << false << true;
        QTest::newRow("corrections, yes") << true << true << true << true;
        QTest::newRow("corrections, no") << true << false << true << false;
    }

    void clearingAsksAboutCorrectedNotes() {
        QFETCH(bool, edited);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, cleared);
        loadRows(2);
        if (edited)
            controller().updateComment(0, QStringLiteral("new"));
        int questions = 0;
        // The closure refers to the local counter and, being a coroutine, reads its captures from
        // the closure object while it runs. Both must outlive the task, so the test waits for
        // askThenClearList() to finish before it returns.
        controller().setConfirmClearList([&questions, answer]() -> QCoro::Task<bool> {
            ++questions;
            co_return answer;
        });
        // Taken after the correction has logged its own line, so a refused clearing must leave the
        // log exactly as it is here.
        const QStringList log = controller().logLines();
        QCoro::waitFor(controller().askThenClearList());
        QCOMPARE(questions, asked ? 1 : 0);
        QCOMPARE(controller().rows().isEmpty(), cleared);
        if (!cleared)
            QCOMPARE(controller().logLines(), log);
    }
};

// Runs the tests with a QCoreApplication, which gives the waiting calls an event loop without
// needing a display. The .moc include below is required because the Q_OBJECT class is defined in
// this source file, not in a header.
QTEST_GUILESS_MAIN(TestListEditing)
#include "tst_list_editing.moc"
