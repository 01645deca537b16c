// The controller's core: fields, settings, log, start-up and list loading.

#include "controller/import_controller_detail.h"
#include "controller_fixture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace fixture;

namespace {

const QString ready = QStringLiteral("Ready. Open a selection list or drag it into the window.");
// Logged when the search finds nothing, which is what a Harness reports unless a test gives it an
// ExifTool.
const QString exifMissing =
    QStringLiteral("⚠️ ExifTool not found – files will be copied without stars and notes.");

// A file of `size` bytes that takes no room on disk.
bool makeSparseFile(const QString &path, qint64 size) {
    // Growing an empty file leaves a hole: the file system reports the full size and reads give
    // zeros, but no blocks are filled. Tests can so go past the size limit of a list cheaply.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

QList<qint64> idsOf(const QList<ListRow> &rows) {
    QList<qint64> ids;
    for (const ListRow &row : rows)
        ids << row.id;
    return ids;
}

} // namespace

// A test uses either a bare ImportController or a Harness, which adds a recording settings store,
// a scripted folder chooser and a replaceable ExifTool search. Many tests skip load() on purpose;
// settings then wait as pending writes.
class TestImportController : public QObject {
    Q_OBJECT

private:
    // Replacing the pointer deletes the previous folder with its contents, so files of one test
    // cannot be seen by the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Only builds the name inside the temporary folder; the file need not exist, which the tests
    // for missing files rely on.
    QString path(const QString &name) const { return m_dir->filePath(name); }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so rows that
    // use the same file names do not collide.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void constructorDefaults() {
        // Built without load(), so these are the values before any setting has been read.
        ImportController controller(englishText());
        QCOMPARE(controller.logLines(), QStringList{ready});
        QCOMPARE(controller.sourceFolder(), QString());
        QCOMPARE(controller.targetFolder(), QString());
        QVERIFY(controller.recursive());
        QCOMPARE(controller.copyMode(), CopyMode::automatic);
        QCOMPARE(controller.ratingFilter(), RatingFilter{});
        QVERIFY(!controller.ratingFilter().enabled);
        QVERIFY(!controller.writeSidecars());
        QVERIFY(controller.rows().isEmpty());
        QVERIFY(controller.selected().isEmpty());
        QVERIFY(!controller.anchorId() && !controller.editingId() && !controller.selectionList());
        // The counter names the next id to give out, so the first row of the first list gets id 0.
        QCOMPARE(controller.nextRowId(), 0);
        QVERIFY(!controller.commentsEdited());
        QVERIFY(!controller.exifTool() && !controller.exifToolChecked());
        QCOMPARE(controller.phase(), ImportPhase::idle);
        QCOMPARE(controller.progress(), 0.0);
        QVERIFY(!controller.importer());
        QVERIFY(!controller.cancelRequested());
        QVERIFY(!controller.settings().isOpen());
        QVERIFY(!controller.confirmReplaceList() && !controller.commitEditing());
        QCOMPARE(importPhaseName(ImportPhase::copying), QStringLiteral("ImportPhase.copying"));
    }

    void logKeepsTheNewest5000Lines() {
        ImportController controller(englishText());
        QSignalSpy changed(&controller, &ImportController::changed);
        // With the constructor's line, 5006 lines are logged and 5000 kept. The six dropped are
        // that line and `1` to `5`, which leaves `6` as the first.
        for (int i = 1; i <= 5005; ++i)
            controller.log(QString::number(i));
        QCOMPARE(changed.count(), 5005);
        QCOMPARE(controller.logLines().size(), ImportController::maxLogLines);
        QCOMPARE(controller.logLines().first(), QStringLiteral("6"));
        QCOMPARE(controller.logLines().last(), QStringLiteral("5005"));
        // This counts lines ever logged, including the dropped ones, so it goes on rising when the
        // size of the log no longer does.
        QCOMPARE(controller.loggedLineCount(), 5006);
    }

    void isListFile_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("expected");
        QTest::newRow("upper-case TXT") << "photos.TXT" << true;
        QTest::newRow("csv with folders") << "/a/b.c/list.csv" << true;
        QTest::newRow("Json") << "x.Json" << true;
        QTest::newRow("no extension") << "/tmp/list" << false;
        // Only the last part of the path may supply the extension; a search for the last dot in
        // the whole path would wrongly accept this one.
        QTest::newRow("dot in folder only") << "/tmp/a.csv/list" << false;
        QTest::newRow("other extension") << "photo.jpg" << false;
        QTest::newRow("compressed") << "list.csv.gz" << false;
        // A leading dot starts a hidden name and is not taken as the start of an extension.
        QTest::newRow("hidden name only") << ".txt" << false;
        QTest::newRow("trailing dot") << "list." << false;
    }

    void isListFile() {
        QFETCH(QString, path);
        QFETCH(bool, expected);
        QCOMPARE(ImportController::isListFile(path), expected);
    }

    void canStart() {
        Harness h;
        const QString list =
            writeList(m_dir->path(), QStringLiteral("a.json"), {{QStringLiteral("IMG_1.JPG")}});
        QVERIFY(!h.controller.canStart());
        // Neither folder exists on disk: canStart() asks whether folders are chosen and rows are
        // there, not whether the folders can be reached.
        h.chooser.answers = {QStringLiteral("/card"), QStringLiteral("/target")};
        QCoro::waitFor(h.controller.chooseSourceFolder());
        QCoro::waitFor(h.controller.chooseTargetFolder());
        QVERIFY(!h.controller.canStart()); // no rows yet
        QCoro::waitFor(h.controller.loadList(list));
        QVERIFY(h.controller.canStart());
        // An empty path is an answer and replaces the target, unlike std::nullopt, which stands
        // for a cancelled dialog and leaves the folder alone. With the target gone, the import
        // can't start although the rows are still there.
        h.chooser.answers = {QString()};
        QCoro::waitFor(h.controller.chooseTargetFolder());
        QVERIFY(!h.controller.canStart());
    }

    void loadReadsAnEmptyStoreWithDefaults() {
        Harness h;
        // Created before load() here, so that the signals of the start-up itself are counted.
        QSignalSpy changed(&h.controller, &ImportController::changed);
        QCoro::waitFor(h.controller.load());
        QVERIFY(h.controller.settings().isOpen());
        QVERIFY(h.controller.recursive());
        QCOMPARE(h.controller.copyMode(), CopyMode::automatic);
        QCOMPARE(h.controller.ratingFilter(), RatingFilter{});
        QVERIFY(!h.controller.writeSidecars());
        QVERIFY(h.controller.exifToolChecked());
        QCOMPARE(h.controller.logLines(), (QStringList{ready, exifMissing}));
        QCOMPARE(changed.count(), 2); // once for the settings, once for the ExifTool line
        // Defaults are only used in memory; reading an empty store must not fill it.
        QVERIFY(h.plugin.store->writes.isEmpty());
    }

    void loadReadsStoredValues_data() {
        QTest::addColumn<QString>("copyMode");
        QTest::addColumn<QString>("comparison");
        QTest::addColumn<CopyMode>("expectedMode");
        QTest::addColumn<RatingComparison>("expectedComparison");
        QTest::newRow("known names") << "rawOnly"
                                     << "lessOrEqual" << CopyMode::rawOnly << RatingComparison::lessOrEqual;
        QTest::newRow("both, equal") << "both"
                                     << "equal" << CopyMode::both << RatingComparison::equal;
        // Names that are not known fall back to the defaults, each setting for itself, and the
        // load still succeeds. `greater` is close to a valid name but is not matched loosely.
        QTest::newRow("unknown names")
            << "fast"
            << "greater" << CopyMode::automatic << RatingComparison::greaterOrEqual;
        QTest::newRow("case matters") << "RawOnly"
                                      << "Equal" << CopyMode::automatic << RatingComparison::greaterOrEqual;
    }

    void loadReadsStoredValues() {
        QFETCH(QString, copyMode);
        QFETCH(QString, comparison);
        QFETCH(CopyMode, expectedMode);
        QFETCH(RatingComparison, expectedComparison);
        Harness h;
        MemorySettingsStore &store = *h.plugin.store;
        // The qualified call goes straight to the base class and past the override that records
        // writes, so values a test puts in are not taken for writes of the controller.
        store.MemorySettingsStore::setString(QStringLiteral("sourceFolder"), QStringLiteral("/media/card"));
        store.MemorySettingsStore::setString(QStringLiteral("targetFolder"),
                                             QStringLiteral("/home/me/Photos"));
        // The opposite of the default, as with the other two switches below; a setting that was
        // not read would show up as a wrong value.
        store.MemorySettingsStore::setBool(QStringLiteral("recursiveSearch"), false);
        store.MemorySettingsStore::setString(QStringLiteral("copyMode"), copyMode);
        store.MemorySettingsStore::setBool(QStringLiteral("ratingFilterEnabled"), true);
        store.MemorySettingsStore::setString(QStringLiteral("ratingComparison"), comparison);
        store.MemorySettingsStore::setInt(QStringLiteral("ratingValue"), 9); // used without clamping
        store.MemorySettingsStore::setBool(QStringLiteral("writeSidecars"), true);
        QCoro::waitFor(h.controller.load());
        QCOMPARE(h.controller.sourceFolder(), QStringLiteral("/media/card"));
        QCOMPARE(h.controller.targetFolder(), QStringLiteral("/home/me/Photos"));
        QVERIFY(!h.controller.recursive());
        QCOMPARE(h.controller.copyMode(), expectedMode);
        QCOMPARE(h.controller.ratingFilter(), (RatingFilter{true, expectedComparison, 9}));
        QVERIFY(h.controller.writeSidecars());
    }

    void settersWriteTheirKeys() {
        Harness h;
        QCoro::waitFor(h.controller.load());
        QSignalSpy changed(&h.controller, &ImportController::changed);
        h.controller.setRecursive(false);
        h.controller.setWriteSidecars(true);
        h.controller.setCopyMode(CopyMode::imageOnly);
        h.controller.setRatingFilter({true, RatingComparison::equal, 4});
        // One signal for each setter, also for setRatingFilter(), which writes three keys: four
        // signals for six writes.
        QCOMPARE(changed.count(), 4);
        const RecordingStore &store = *h.plugin.store;
        // The list is compared in order, so it also shows that each setter writes only its own
        // keys, and the filter its three in this sequence.
        QCOMPARE(store.writes, (QStringList{"recursiveSearch", "writeSidecars", "copyMode",
                                            "ratingFilterEnabled", "ratingComparison", "ratingValue"}));
        QCOMPARE(store.getBool(QStringLiteral("recursiveSearch")), false);
        QCOMPARE(store.getBool(QStringLiteral("writeSidecars")), true);
        QCOMPARE(store.getString(QStringLiteral("copyMode")), QStringLiteral("imageOnly"));
        QCOMPARE(store.getBool(QStringLiteral("ratingFilterEnabled")), true);
        QCOMPARE(store.getString(QStringLiteral("ratingComparison")), QStringLiteral("equal"));
        QCOMPARE(store.getInt(QStringLiteral("ratingValue")), 4);
        QCOMPARE(h.controller.copyMode(), CopyMode::imageOnly);
        QCOMPARE(h.controller.ratingFilter(), (RatingFilter{true, RatingComparison::equal, 4}));

        h.controller.setCopyMode(CopyMode::automatic);
        // The stored name differs from the enumerator here: `automatic` is kept as `auto`, while
        // `imageOnly` is stored under its own name.
        QCOMPARE(store.getString(QStringLiteral("copyMode")), QStringLiteral("auto"));
    }

    // A change made while the store is still opening is written once it opens and survives the read.
    void writesBeforeTheStoreOpensAreKept() {
        Harness h;
        // Has to be set before load(), which then stops at the opening of the store until
        // release() is called.
        h.plugin.gated = true;
        h.plugin.store->MemorySettingsStore::setString(QStringLiteral("copyMode"), QStringLiteral("rawOnly"));
        h.plugin.store->MemorySettingsStore::setBool(QStringLiteral("writeSidecars"), false);
        bool loaded = false;
        // The lambda object is gone at the end of this statement while its coroutine is still
        // suspended. The controller and the flag are therefore parameters, which live in the
        // coroutine's frame; captures would dangle.
        auto loading = [](ImportController &controller, bool &done) -> QCoro::Task<> {
            co_await controller.load();
            done = true;
        }(h.controller, loaded);
        QVERIFY(!h.controller.settings().isOpen());
        h.controller.setCopyMode(CopyMode::both);
        h.controller.setWriteSidecars(true);
        // The new value holds in memory at once, without waiting for the store.
        QCOMPARE(h.controller.copyMode(), CopyMode::both);
        QVERIFY(h.plugin.store->writes.isEmpty());
        // One waiting write for each of the two keys; nothing has reached the store so far.
        QCOMPARE(h.controller.settings().pendingWrites(), 2);
        h.plugin.release();
        // The suspended load needs the event loop to go on; QTRY_VERIFY runs it until the flag is
        // set or the time is up.
        QTRY_VERIFY(loaded);
        // The waiting writes are carried out in the order of the setter calls.
        QCOMPARE(h.plugin.store->writes, (QStringList{"copyMode", "writeSidecars"}));
        // The store held `rawOnly` when it opened. If the read came before the waiting writes, or
        // overruled them, that old value would be back here.
        QCOMPARE(h.controller.copyMode(), CopyMode::both);
        QVERIFY(h.controller.writeSidecars());
        QCOMPARE(h.plugin.store->getString(QStringLiteral("copyMode")), QStringLiteral("both"));
    }

    void listArgumentTakesTheFirstListFile() {
        // Arguments are judged by name alone: missing.csv is returned although nothing checks that
        // it exists, and the later present.txt is not considered.
        QCOMPARE(ImportController::listArgument({"a.jpg", "missing.csv", "present.txt"}),
                 std::optional<QString>(QStringLiteral("missing.csv")));
        QCOMPARE(ImportController::listArgument({"-x", "photo.JPG"}), std::nullopt);
        QCOMPARE(ImportController::listArgument({}), std::nullopt);
    }

    void startUpWithoutAListArgument() {
        Harness h;
        QCoro::waitFor(h.controller.startUp({QStringLiteral("-x"), path(QStringLiteral("photo.jpg"))}));
        QCOMPARE(h.controller.logLines(), (QStringList{ready, exifMissing}));
    }

    // Only the first list argument counts, even when it does not exist and a later one does.
    void startUpTakesOnlyTheFirstListArgument() {
        Harness h;
        const QString present = writeList(m_dir->path(), QStringLiteral("present.txt"), {});
        writeList(m_dir->path(), QStringLiteral("present.json"), {{QStringLiteral("IMG_0001.CR3")}});
        QCoro::waitFor(h.controller.startUp(
            {path(QStringLiteral("a.jpg")), path(QStringLiteral("missing.csv")), present}));
        // The missing file is passed over without a line in the log, unlike in loadList(), which
        // reports it as an error.
        QCOMPARE(h.controller.logLines(), (QStringList{ready, exifMissing}));
        QVERIFY(!h.controller.selectionList());
    }

    // The window does not wait for ExifTool: the list named on the command line is loaded while the
    // search runs, once the settings are read.
    void startUpShowsTheListWhileExifToolIsSearchedFor() {
        Harness h;
        GatedLocate search;
        // Must be in place before startUp(), which starts the search; this one does not finish
        // until release().
        h.controller.setLocateExifTool(search.routine());
        const QString list =
            writeList(m_dir->path(), QStringLiteral("Wedding.json"),
                      {{QStringLiteral("IMG_0001.CR3"), 3}, {QStringLiteral("IMG_0002.CR3")}});
        // The task is kept and not waited for: it can't finish while the search is held, so
        // waitFor() here would hang.
        QCoro::Task<> started = h.controller.startUp({QStringLiteral("--flag"), list});
        QTRY_COMPARE(h.controller.rows().size(), 2);
        QCOMPARE(h.controller.logLines(), (QStringList{ready, QStringLiteral("📄 Loaded: Wedding.json (JSON)"),
                                                       QStringLiteral("   2 rows recognized.")}));
        // The folder has reached the store itself, so the settings were open by the time the list
        // was loaded.
        QCOMPARE(h.plugin.store->getString(QStringLiteral("listFolder")), m_dir->path());
        QVERIFY(!h.controller.exifToolChecked());
        // The search is already running at this point and was started just once; the list did not
        // have to wait for it.
        QCOMPARE(search.runs, 1);

        search.release();
        QCoro::waitFor(std::move(started));
        QVERIFY(h.controller.exifToolChecked());
        QCOMPARE(h.controller.logLines().last(), exifMissing);
    }

    void loadListFillsTheRows() {
        Harness h;
        const QString list = writeList(m_dir->path(), QStringLiteral("one.json"),
                                       {{QStringLiteral("IMG_0001.CR3"), 5, QStringLiteral("crop")}});
        QSignalSpy changed(&h.controller, &ImportController::changed);
        QCoro::waitFor(h.controller.loadList(list));
        QCOMPARE(h.logFrom(1), (QStringList{QStringLiteral("📄 Loaded: one.json (JSON)"),
                                            QStringLiteral("   1 row recognized.")}));
        // As many signals as lines logged: filling the rows must not cost an extra one.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(h.controller.rows().size(), 1);
        QCOMPARE(h.controller.rows().first().id, 0);
        QCOMPARE(h.controller.rows().first().entry.fileName, QStringLiteral("IMG_0001.CR3"));
        QCOMPARE(h.controller.rows().first().entry.rating, 5);
        QCOMPARE(h.controller.rows().first().entry.comment, QStringLiteral("crop"));
        // The list keeps the entries and the rows carry them together with an id; right after
        // loading both must agree.
        QCOMPARE(h.controller.selectionList()->entries,
                 QList<SelectionEntry>{h.controller.rows().first().entry});
        QCOMPARE(h.controller.nextRowId(), 1);
        // The store was not open yet: the folder waits for it.
        QCOMPARE(h.controller.settings().pendingWrites(), 1);
    }

    void loadListHintsAtANewerFormat() {
        Harness h;
        writeFile(path(QStringLiteral("new.json")),
                  R"({"formatVersion": 2, "photos": [{"fileName": "IMG_0001.CR3"}]})");
        QCoro::waitFor(h.controller.loadList(path(QStringLiteral("new.json"))));
        // Compared with the last line, so the hint has to come after everything else that loading
        // writes to the log.
        QCOMPARE(
            h.controller.logLines().last(),
            QStringLiteral("ℹ️ This list comes from a newer version of Corvella. If anything is missing, "
                           "update Corvella Desktop."));
    }

    void loadListFailures_data() {
        QTest::addColumn<QString>("name");
        // null: no file; "dir": a folder; "fifo": a named pipe without a writer; "zero": a link to
        // /dev/zero; "big": a file one byte over the largest list that is read
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected"); // the line, or its beginning when it ends with "("
        // A null array means that no file is made. It differs from an empty one, which would ask
        // for an empty file.
        QTest::newRow("missing file")
            << "gone.csv" << QByteArray() << "❌ gone.csv: No such file or directory";
        const QString notAFile =
            QStringLiteral("This is a folder, device or pipe, not a file – it can't be read as a list.");
        QTest::newRow("a folder") << "folder.csv" << QByteArray("dir") << "❌ folder.csv: " + notAFile;
        // Opening a pipe without a writer for reading blocks, and /dev/zero never ends. Both must
        // be refused by their file type before anything is read, or the test would hang.
        QTest::newRow("a named pipe") << "pipe.txt" << QByteArray("fifo") << "❌ pipe.txt: " + notAFile;
        QTest::newRow("a device") << "zero.txt" << QByteArray("zero") << "❌ zero.txt: " + notAFile;
        QTest::newRow("too large") << "big.txt" << QByteArray("big")
                                   << "❌ big.txt: The file is too large for a selection list (67.1 MB).";
        QTest::newRow("JSON of another shape")
            << "other.json" << QByteArray(R"({"items": []})")
            << "❌ other.json: This JSON file is not a Corvella selection list.";
        // Ends with the bracket because the text behind it comes from the JSON reader; only the
        // frame around it is compared.
        QTest::newRow("malformed JSON")
            << "broken.json" << QByteArray(R"({"photos": [)") << "❌ broken.json: The list can't be read (";
        QTest::newRow("no plausible rows")
            << "notes.txt" << QByteArray("hello world\nsecond line\n")
            << "❌ notes.txt: No rows recognized – this isn't a Corvella selection list.";
        QTest::newRow("JSON without photos") << "empty.json" << QByteArray(R"({"photos": []})")
                                             << "❌ empty.json: No rows recognized – this isn't a Corvella "
                                                "selection list.";
    }

    void loadListFailures() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        Harness h;
        // A good list is loaded and its row selected first, so that there is something a failing
        // load could destroy.
        const QString first =
            writeList(m_dir->path(), QStringLiteral("first.json"), {{QStringLiteral("IMG_1.JPG")}});
        QCoro::waitFor(h.controller.loadList(first));
        h.controller.select(0);
        const QList<ListRow> rows = h.controller.rows();
        const qsizetype before = h.controller.logLines().size();

        // The short words are instructions for building the path; other content that is not null
        // is written to the file as it stands.
        if (content == "dir")
            QVERIFY(QDir().mkpath(path(name)));
        else if (content == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0);
        else if (content == "zero")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path(name)));
        else if (content == "big")
            QVERIFY(makeSparseFile(path(name), detail::maxListBytes + 1));
        else if (!content.isNull())
            QVERIFY(writeFile(path(name), content));
        QCoro::waitFor(h.controller.loadList(path(name)));

        const QStringList added = h.logFrom(before);
        // A failure is told in exactly one line, with no `Loaded` line before it.
        QCOMPARE(added.size(), 1);
        if (expected.endsWith(u'(')) {
            QVERIFY2(added.first().startsWith(expected) && added.first().endsWith(QStringLiteral(").")),
                     qPrintable(added.first()));
            // The 2 stands for the closing `).`, so at least one character must lie between the
            // brackets; an empty reason would give exactly size + 2.
            QVERIFY(added.first().size() > expected.size() + 2); // the reader's own text is there
        } else {
            QCOMPARE(added.first(), expected);
        }
        // From here on: a failed load leaves the rows, the selection and the list as they were.
        QCOMPARE(h.controller.rows(), rows);
        QCOMPARE(h.controller.selected().ids(), QList<qint64>{0});
        QCOMPARE(h.controller.selectionList()->entries.first().fileName, QStringLiteral("IMG_1.JPG"));
        // The first list used id 0. The failed load must not use up ids either, so the next one is
        // still 1.
        QCOMPARE(h.controller.nextRowId(), 1);
    }

    // The largest list that is read is taken; one byte more is refused.
    void listFileSizeLimit() {
        QVERIFY(makeSparseFile(path(QStringLiteral("limit.txt")), detail::maxListBytes));
        // No value means that the file may be read; a refusal carries its kind and, here, the
        // size.
        QVERIFY(!detail::refuseListFile(path(QStringLiteral("limit.txt"))));
        QVERIFY(makeSparseFile(path(QStringLiteral("over.txt")), detail::maxListBytes + 1));
        const std::optional<detail::ListFileRefusal> over =
            detail::refuseListFile(path(QStringLiteral("over.txt")));
        // The pointer-like check comes first, because the kind must not be read from an empty
        // optional.
        QVERIFY(over && over->kind == detail::ListFileRefusal::Kind::tooLarge);
        QCOMPARE(over->size, detail::maxListBytes + 1);
    }

    void rowIdsContinueAcrossLists() {
        Harness h;
        const QString a = writeList(
            m_dir->path(), QStringLiteral("a.json"),
            {{QStringLiteral("A_1.JPG")}, {QStringLiteral("A_2.JPG")}, {QStringLiteral("A_3.JPG")}});
        const QString b = writeList(m_dir->path(), QStringLiteral("b.json"),
                                    {{QStringLiteral("B_1.JPG")}, {QStringLiteral("B_2.JPG")}});
        QCoro::waitFor(h.controller.loadList(a));
        QCOMPARE(idsOf(h.controller.rows()), (QList<qint64>{0, 1, 2}));
        // Selection and editing refer to rows by id. Both are set here so that loading the next
        // list has something to clear; left alone, they would point at rows that are gone.
        h.controller.select(1);
        h.controller.beginEditing(2);
        QCoro::waitFor(h.controller.loadList(b));
        // Ids go on from the last list and are not given out twice: 0 to 2 for the first, 3 and 4
        // for the second. An old id can therefore never mean a new row.
        QCOMPARE(idsOf(h.controller.rows()), (QList<qint64>{3, 4}));
        QVERIFY(h.controller.selected().isEmpty());
        QVERIFY(!h.controller.anchorId() && !h.controller.editingId());
        // Emptying the list does not reset the counter: the first list, loaded again, gets 5 to 7.
        h.controller.clearList();
        QCoro::waitFor(h.controller.loadList(a));
        QCOMPARE(idsOf(h.controller.rows()), (QList<qint64>{5, 6, 7}));
    }

    void replacingCorrectedNotesAsks_data() {
        QTest::addColumn<bool>("installHook");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("answer no") << true << false << false;
        QTest::newRow("answer yes") << true << true << true;
        // Without a hook nobody can be asked, and the corrected notes are replaced; the answer in
        // this row is not used.
        QTest::newRow("no hook") << false << false << true;
    }

    void replacingCorrectedNotesAsks() {
        QFETCH(bool, installHook);
        QFETCH(bool, answer);
        QFETCH(bool, replaced);
        Harness h;
        // Counted apart from the answer, to show that the question is put once and only when there
        // are corrections to lose.
        int asked = 0;
        if (installHook) {
            h.controller.setConfirmReplaceList([&asked, answer]() -> QCoro::Task<bool> {
                ++asked;
                co_return answer;
            });
        }
        const QString a = writeList(m_dir->path(), QStringLiteral("a.json"),
                                    {{QStringLiteral("A_1.JPG")}, {QStringLiteral("A_2.JPG")}});
        const QString b = writeList(m_dir->path(), QStringLiteral("b.json"), {{QStringLiteral("B_1.JPG")}});
        QCoro::waitFor(h.controller.loadList(a));
        // This second load gives the two rows the ids 2 and 3, which is why the calls below use
        // those and not 0 and 1.
        QCoro::waitFor(h.controller.loadList(a)); // no corrections yet: replaced without asking
        QCOMPARE(asked, 0);
        // Correcting a note is what sets commentsEdited(), and that flag decides whether the next
        // load asks.
        h.controller.updateComment(2, QStringLiteral("fixed"));
        h.controller.select(3);
        QVERIFY(h.controller.commentsEdited());
        const QList<ListRow> rows = h.controller.rows();
        const qsizetype before = h.controller.logLines().size();

        QCoro::waitFor(h.controller.loadList(b));
        QCOMPARE(asked, installHook ? 1 : 0);
        if (replaced) {
            // The next free id after 2 and 3.
            QCOMPARE(idsOf(h.controller.rows()), QList<qint64>{4});
            // The flag belongs to the replaced list; if it stayed set, the next load would ask
            // about corrections that no longer exist.
            QVERIFY(!h.controller.commentsEdited());
            QCOMPARE(h.logFrom(before).first(), QStringLiteral("📄 Loaded: b.json (JSON)"));
        } else {
            QCOMPARE(
                h.logFrom(before),
                QStringList{QStringLiteral("ℹ️ New list not loaded – your corrected notes are kept.")});
            // After a no, everything is as before, with the same ids, the corrected note and the
            // selection. The flag stays set too, so a further attempt asks again.
            QCOMPARE(h.controller.rows(), rows);
            QCOMPARE(h.controller.rows().first().entry.comment, QStringLiteral("fixed"));
            QCOMPARE(h.controller.selected().ids(), QList<qint64>{3});
            QVERIFY(h.controller.commentsEdited());
        }
    }
};

QTEST_GUILESS_MAIN(TestImportController)
#include "tst_import_controller.moc"
