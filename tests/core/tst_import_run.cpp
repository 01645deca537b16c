// The import run driven through the controller on real temporary cards and targets, with fake
// free-space answers and a recorded reveal.

#include "controller/import_controller_detail.h"
#include "controller_fixture.h"
#include "services/card/card_index.h"
#include "services/copy/destination.h"
#include "services/copy/importer.h"
#include "services/plan/import_plan.h"
#include "services/volumes/system.h"
#include "support/exiftool_support.h"
#include "support/fake_df.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>
#include <unistd.h>

using namespace fixture;

namespace {

// The line a run logs before a walk that includes subfolders. Tests that leave the recursive
// setting alone expect this one; those that call setRecursive(false) expect "🔍 Searching the
// card…" instead.
const QString searchingRecursive = QStringLiteral("🔍 Searching the card and its subfolders…");

// The header carries text that changes from run to run, so tests match its shape rather than
// compare it. The text after "Import " must start with a non-space character, and \z, unlike $,
// also rejects a line that ends in a newline.
bool isHeader(const QString &line) {
    static const QRegularExpression header(QStringLiteral("\\A--- Import \\S.* ---\\z"));
    return header.match(line).hasMatch();
}

// Calls `action` once, the first time a line starting with `prefix` is logged.
void onLine(ImportController &controller, const QString &prefix, std::function<void()> action) {
    // The flag is shared because the lambda outlives this call and is copied into the connection.
    // A reference to a local bool would dangle, and a bool captured by value could not be changed
    // in the lambda's const call operator.
    auto done = std::make_shared<bool>(false);
    QObject::connect(&controller, &ImportController::changed, &controller,
                     [&controller, prefix, action, done] {
                         // Only the newest line is looked at, so a line is noticed only if
                         // `changed` is emitted while it is still the last one. The handler runs
                         // directly inside that emit, which lets a test act at an exact point of
                         // the run, before the controller continues.
                         if (!*done && !controller.logLines().isEmpty() &&
                             controller.logLines().last().startsWith(prefix)) {
                             *done = true;
                             // The flag is set before this call because actions such as
                             // cancelImport emit `changed` themselves. The matched line is still
                             // the last one then, so with the order swapped the action would call
                             // itself again.
                             action();
                         }
                     });
}

} // namespace

// Each test puts files on a temporary card, loads a selection list, answers the two folder
// questions and runs one import to its end, then compares the log lines, the files in the target
// and the recorded reveals. The log is the main evidence: its order shows which step stopped a
// run. Tests that must interfere with a running import hook onto a log line through onLine, or
// replace one of the controller's routines. A list and both folders must be set before a start, or
// it ends at the first check that fails.
class TestImportRun : public CardRunTest {
    Q_OBJECT

private:
    // The content is plain filler, so the size is what matters: it feeds the byte totals in the
    // log and the free-space check. The full path is returned for tests that later remove the
    // file.
    QString cardFile(const QString &relative, qsizetype size = 1000) {
        const QString path = m_card + u'/' + relative;
        writeFile(path, QByteArray(size, 'x'));
        return path;
    }

    // The list file goes into the temporary root, beside the card and not on it, so it never
    // counts among the files found there. Loading is waited for, because a start without a loaded
    // list is refused.
    void loadList(const QList<Photo> &photos) {
        QCoro::waitFor(controller().loadList(writeList(m_root->path(), QStringLiteral("list.json"), photos)));
        QVERIFY(controller().selectionList());
    }

    // The chooser hands out its answers in order, so the card must come first in the list and be
    // asked for first. An empty string stands for a folder that was not chosen.
    void chooseFolders(const QString &card, const QString &target) {
        m_h->chooser.answers = {card, target};
        QCoro::waitFor(controller().chooseSourceFolder());
        QCoro::waitFor(controller().chooseTargetFolder());
    }

    // Runs one import and gives the lines it logged.
    QStringList runImport() {
        // Loading a list and choosing folders may log too, so the log size is taken first and only
        // what follows is returned. waitFor runs an event loop until the import ends, so timers
        // and onLine actions take effect within this call.
        const qsizetype before = controller().logLines().size();
        QCoro::waitFor(controller().startImport());
        return m_h->logFrom(before);
    }

    // Holds after every kind of ending that calls it: finished, refused, canceled or failed. A
    // leftover importer or a phase other than idle would mean that the controller still considers
    // a run active.
    void verifyEnded() {
        QCOMPARE(controller().phase(), ImportPhase::idle);
        QVERIFY(!controller().importer());
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and before each data row, so no row sees the
    // files of another. Only the card folder is made; the target stays missing, which lets tests
    // check that a refused start did not create it.
    void init() {
        freshFolders();
        QVERIFY(QDir().mkpath(m_card));
    }

    // The rows fix the order of the checks: list, card chosen, target chosen, card present. In the
    // row "nothing" all of them would fail, and only the message about the list may appear.
    void startChecksInOrder_data() {
        QTest::addColumn<bool>("list");
        QTest::addColumn<QString>("card"); // "" none, "missing" a folder that does not exist
        QTest::addColumn<bool>("target");
        QTest::addColumn<QString>("line");
        QTest::newRow("nothing") << false << "" << false << "⚠️ No selection list loaded.";
        QTest::newRow("folders but no list") << false << "card" << true << "⚠️ No selection list loaded.";
        QTest::newRow("no card") << true << "" << true << "⚠️ Please choose the memory card first.";
        QTest::newRow("no target") << true << "card" << false
                                   << "⚠️ Please choose the destination folder first.";
        QTest::newRow("card missing")
            << true << "missing" << true << "⛔️ Memory card not found: %1/missing";
    }

    void startChecksInOrder() {
        QFETCH(bool, list);
        QFETCH(QString, card);
        QFETCH(bool, target);
        QFETCH(QString, line);
        cardFile(QStringLiteral("IMG_0001.JPG"));
        if (list)
            loadList({Photo(QStringLiteral("IMG_0001.JPG"))});
        // For "missing" this gives a path under the temporary root that was never created, so the
        // card counts as chosen but is not there. That separates the last check from the one for
        // an empty choice.
        chooseFolders(card.isEmpty() ? QString() : m_root->filePath(card), target ? m_target : QString());
        // The spy is attached after the list and folders are set, so it counts only the start
        // itself. One notification for one logged line means that a refused start passes through
        // no other observable state.
        QSignalSpy changed(&controller(), &ImportController::changed);
        // The whole result is compared, so this also proves that a refused start logs no header.
        // Only the template with a placeholder goes through arg(), since Qt prints a warning when
        // there is nothing to replace.
        QCOMPARE(runImport(), QStringList{line.contains(u'%') ? line.arg(m_root->path()) : line});
        QCOMPARE(changed.count(), 1);
        verifyEnded();
        QVERIFY(!QFileInfo::exists(m_target));
        QVERIFY(m_h->revealed.isEmpty());
    }

    void overlappingFolders_data() {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("line");
        const QString onCard = QStringLiteral("⛔️ The destination folder is the memory card itself or on "
                                              "it. Please choose a destination folder "
                                              "outside the card – nothing copied.");
        QTest::newRow("same folder") << "card"
                                     << "card" << onCard;
        // This spelling differs from the card's in letter case and has a redundant "/./", yet it
        // must count as the same folder. A plain comparison of the two strings would let the run
        // copy the card onto itself.
        QTest::newRow("same, other spelling") << "card"
                                              << "CARD/./" << onCard;
        QTest::newRow("target on the card") << "card"
                                            << "card/export" << onCard;
        // The reverse nesting has its own message: the target is the parent of the card. An empty
        // target in this table means the temporary root, not a folder left unchosen.
        QTest::newRow("card in the target")
            << "card"
            << "" // the temporary root
            << QStringLiteral(
                   "⛔️ The memory card is inside the destination folder. Please choose a different "
                   "destination folder – nothing copied.");
    }

    void overlappingFolders() {
        QFETCH(QString, card);
        QFETCH(QString, target);
        QFETCH(QString, line);
        cardFile(QStringLiteral("IMG_0001.JPG"));
        loadList({Photo(QStringLiteral("IMG_0001.JPG"))});
        const QString targetPath = target.isEmpty() ? m_root->path() : m_root->filePath(target);
        chooseFolders(m_root->filePath(card), targetPath);
        QCOMPARE(runImport(), QStringList{line});
        verifyEnded();
        // Nothing was written: no export folder, no copy, no probe file.
        QVERIFY(!QFileInfo::exists(m_card + QStringLiteral("/export")));
        // The card must be left exactly as it was. A probe file or lock made before the overlap
        // check would show up here.
        QCOMPARE(filesIn(m_card), QStringList{"IMG_0001.JPG"});
    }

    // The rows separate two kinds of failure. If the folder above the target is missing or is a
    // file, the target is unreachable; if that folder exists but a file has the target's name, it
    // is not writable. Only a missing last level is created, so "new" exists afterwards and
    // "no/such/folder" does not.
    void checkTarget_data() {
        QTest::addColumn<QString>("target");  // relative to the temporary root
        QTest::addColumn<QString>("message"); // "" usable, "unreachable", "notWritable", "busy"
        QTest::addColumn<bool>("existsAfter");
        QTest::newRow("existing folder") << "card"
                                         << "" << true;
        QTest::newRow("missing last level") << "new"
                                            << "" << true;
        QTest::newRow("missing parent") << "no/such/folder"
                                        << "unreachable" << false;
        QTest::newRow("a file in the way") << "file.txt"
                                           << "notWritable" << false;
        QTest::newRow("under a file") << "file.txt/sub"
                                      << "unreachable" << false;
        QTest::newRow("another import holds it") << "card"
                                                 << "busy" << true;
    }

    void checkTarget() {
        QFETCH(QString, target);
        QFETCH(QString, message);
        QFETCH(bool, existsAfter);
        writeFile(m_root->filePath(QStringLiteral("file.txt")), "x");
        writeFile(m_root->filePath(QStringLiteral("card/IMG_0001.JPG")), "x");
        const QString path = m_root->filePath(target);
        // Declared outside the branch so that the claim lasts to the end of the test. If it ended
        // with the if block, the folder would be free again before the check and the "busy" row
        // would find it usable.
        std::shared_ptr<Destination> other;
        if (message == QLatin1StringView("busy"))
            other = Destination::claim(path).destination;
        const AppLocalizations &messages = controller().text().messages();
        const detail::TargetCheck check = QCoro::waitFor(detail::_checkTarget(path, messages));
        if (message.isEmpty())
            QCOMPARE(check.problem, std::nullopt);
        else if (message == QLatin1StringView("unreachable"))
            QCOMPARE(check.problem, std::optional<QString>(messages.logTargetUnreachable(path)));
        else if (message == QLatin1StringView("busy"))
            QCOMPARE(check.problem, std::optional<QString>(messages.logTargetBusy(path)));
        else
            QCOMPARE(check.problem, std::optional<QString>(messages.logTargetNotWritable(path)));
        // A usable target comes claimed: a second claim is refused while the check's result lives.
        QCOMPARE(check.destination != nullptr, message.isEmpty());
        // Asking for a second claim is how the test sees the first one, which belongs to `check`
        // and must still be held here. The run depends on this: no other import can slip in
        // between the check and the copying.
        if (check.destination)
            QCOMPARE(Destination::claim(path).error, std::optional(Destination::ClaimError::busy));
        // isDir rather than exists, because "file.txt" does exist after the check but is still a
        // file. For the row "new" this proves that the check made the folder.
        QCOMPARE(QFileInfo(path).isDir(), existsAfter);
        if (existsAfter) // the probe left nothing
            QCOMPARE(filesIn(path),
                     target == QLatin1StringView("card") ? QStringList{"IMG_0001.JPG"} : QStringList());
        // The refusal code must agree with the message for each outcome. An empty message maps to
        // none, and whatever is not named here falls through to targetNotWritable.
        const RunRefusal refusal = message.isEmpty() ? RunRefusal::none
                                   : message == QLatin1StringView("unreachable")
                                       ? RunRefusal::targetUnreachable
                                   : message == QLatin1StringView("busy") ? RunRefusal::targetBusy
                                                                          : RunRefusal::targetNotWritable;
        QCOMPARE(check.refusal, refusal);
    }

    // A dry run judges the target as the import would, and writes nothing: a missing folder that the
    // import would make stays missing, and no probe or lock is left behind.
    void previewTarget_data() { checkTarget_data(); }

    void previewTarget() {
        QFETCH(QString, target);
        QFETCH(QString, message);
        writeFile(m_root->filePath(QStringLiteral("file.txt")), "x");
        writeFile(m_root->filePath(QStringLiteral("card/IMG_0001.JPG")), "x");
        const QString path = m_root->filePath(target);
        // Taken before the two calls below, because _checkTarget creates the folder in the row
        // "new" and a later look would always find it.
        const bool existed = QFileInfo(path).isDir();
        std::shared_ptr<Destination> other;
        if (message == QLatin1StringView("busy"))
            other = Destination::claim(path).destination;
        const AppLocalizations &messages = controller().text().messages();
        // The preview has to come first. After _checkTarget the folder "new" would exist and be
        // claimed by `check`, so the preview would report it as busy instead of missing.
        const detail::TargetPreview preview = QCoro::waitFor(detail::_previewTarget(path, messages));
        const detail::TargetCheck check = QCoro::waitFor(detail::_checkTarget(path, messages));
        // The same verdict as the check that follows it (which may then make the folder).
        QCOMPARE(preview.problem, check.problem);
        QCOMPARE(preview.refusal, check.refusal);
        // Only a folder that the import could create counts as missing. "no/such/folder" does not
        // exist either, but it is reported as a problem and not as missing.
        QCOMPARE(preview.missing, !existed && target == QLatin1StringView("new"));
    }

    // The preview alone leaves a missing folder missing, and a held one held.
    void previewWritesNothing() {
        const QString path = m_root->filePath(QStringLiteral("new"));
        const AppLocalizations &messages = controller().text().messages();
        QVERIFY(QCoro::waitFor(detail::_previewTarget(path, messages)).missing);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(QDir().mkpath(path));
        // The claim is held while the preview looks at the folder. The preview must report busy
        // without taking over or ending that claim, which is why isClaimed is asked again
        // afterwards.
        const Destination::Claim holder = Destination::claim(path);
        QVERIFY(holder.destination);
        QCOMPARE(QCoro::waitFor(detail::_previewTarget(path, messages)).refusal, RunRefusal::targetBusy);
        QVERIFY(Destination::isClaimed(path));
        QVERIFY(filesIn(path).isEmpty());
    }

    // A missing folder directly under a mount root names a drive that is not mounted.
    void targetOnAnUnmountedDrive() {
        const QStringList roots = detail::mountRoots();
        QVERIFY(roots.contains(QStringLiteral("/media")) && roots.contains(QStringLiteral("/mnt")));
        // The process id makes it unlikely that the name exists. Its parent is a mount root, and
        // that alone sets it apart from the row "new" in checkTarget: there the missing last level
        // is created, here it must not be, or the copies would land on the system disk in place of
        // the drive.
        const QString path = QStringLiteral("/mnt/corvella-drive-%1").arg(::getpid());
        const AppLocalizations &messages = controller().text().messages();
        QCOMPARE(QCoro::waitFor(detail::_checkTarget(path, messages)).problem,
                 std::optional<QString>(messages.logTargetUnreachable(path)));
        QVERIFY(!QFileInfo::exists(path));
    }

    void readOnlyTarget() {
        // File permissions do not stop the super-user, so the folder would be writable and the
        // expected message would not come.
        if (::geteuid() == 0)
            QSKIP("The super-user may write into read-only folders");
        const QString path = m_root->filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(path));
        // Read and execute without write: the folder can be entered and listed, but no file can be
        // made in it. It exists and its parent is fine, so the answer must be "not writable" and
        // not "unreachable".
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
        const AppLocalizations &messages = controller().text().messages();
        QCOMPARE(QCoro::waitFor(detail::_checkTarget(path, messages)).problem,
                 std::optional<QString>(messages.logTargetNotWritable(path)));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void targetProblemIsLoggedAndStopsTheRun() {
        cardFile(QStringLiteral("IMG_0001.JPG"));
        loadList({Photo(QStringLiteral("IMG_0001.JPG"))});
        // Two levels are missing, so the run cannot create the target. The only line expected is
        // the refusal, which shows that the target is checked before the header is logged and the
        // search begins.
        const QString target = m_root->filePath(QStringLiteral("gone/deeper"));
        chooseFolders(m_card, target);
        QCOMPARE(runImport(),
                 QStringList{
                     QStringLiteral("⛔️ Destination folder not available: %1 – is the drive connected?")
                         .arg(target)});
        verifyEnded();
    }

    // Every step of a run that copies everything, in order.
    void fullRunLogsEveryStep() {
        // Two files share the base name IMG_0001. The list names the JPG, but in automatic mode
        // the CR3 is copied, so three files are found and two are copied, 3000 + 1000 = 4000 bytes
        // in total.
        cardFile(QStringLiteral("DCIM/100CANON/IMG_0001.CR3"), 3000);
        cardFile(QStringLiteral("DCIM/100CANON/IMG_0001.JPG"), 2000);
        cardFile(QStringLiteral("DCIM/100CANON/IMG_0002.JPG"), 1000);
        loadList({Photo(QStringLiteral("IMG_0001.JPG"), 3, QStringLiteral("nice")),
                  Photo(QStringLiteral("IMG_0002.JPG"))});
        chooseFolders(m_card, m_target);
        m_h->availableBytes = Q_INT64_C(1'000'000'000'000);
        QList<ImportPhase> phases;
        QList<double> progress;
        // `changed` is also emitted for new log lines, so a value is stored only when it differs
        // from the last one. The lists then show the sequence of phases and progress values, not
        // the number of notifications.
        connect(&controller(), &ImportController::changed, this, [&] {
            if (phases.isEmpty() || phases.last() != controller().phase())
                phases << controller().phase();
            if (progress.isEmpty() || progress.last() != controller().progress())
                progress << controller().progress();
        });

        const QStringList lines = runImport();

        // What the planner says for this card, computed the same way.
        QList<SelectionEntry> entries;
        // The expected plan is built from the rows the controller holds and from a new index of
        // the same card. The planner's lines are thus compared with its own output, and a change
        // to their wording does not break this test.
        for (const ListRow &row : controller().rows())
            entries << row.entry;
        const CardIndex index = QCoro::waitFor(CardIndex::build(
            m_card, [] { return false; }, true));
        const ImportPlan plan = buildImportPlan(entries, index, {}, CopyMode::automatic, controller().text());
        QCOMPARE(plan.copies.size(), 2);

        // The header is checked on its own because its text varies. The comparison below starts at
        // index 1 for the same reason.
        QVERIFY2(isHeader(lines.at(0)), qPrintable(lines.at(0)));
        QStringList expected{searchingRecursive, QStringLiteral("   3 files found.")};
        expected << plan.log;
        expected << QStringLiteral("📦 2 files (%1) to %2")
                        .arg(controller().text().size(plan.totalBytes()), m_target);
        // Only the first part of the log is compared as a block: search, count, plan and the 📦
        // line. The lines for the copies follow and are checked one by one, as is the summary.
        QCOMPARE(lines.mid(1, expected.size()), expected);
        QCOMPARE(lines.last(), QStringLiteral("⚠️ Done: 2 files copied, 2 without stars and notes."));
        QVERIFY(lines.contains(QStringLiteral("→ IMG_0001.CR3 ★★★ [nice] (without metadata)")));
        // The free space is asked for once, and for the target rather than the card.
        QCOMPARE(m_h->spaceQueries, QStringList{m_target});
        QCOMPARE(m_h->revealed, QStringList{m_target});
        QCOMPARE(phases,
                 (QList<ImportPhase>{ImportPhase::searching, ImportPhase::copying, ImportPhase::idle}));
        // With two copies each one adds a half: 0/2, 1/2, 2/2.
        QCOMPARE(progress, (QList<double>{0.0, 0.5, 1.0}));
        QCOMPARE(filesIn(m_target).size(), 2);
        QVERIFY(!controller().cancelRequested());
        verifyEnded();
    }

    void subfolderRetryWhenNothingIsAtTheTop() {
        cardFile(QStringLiteral("DCIM/IMG_0001.JPG"));
        loadList({Photo(QStringLiteral("IMG_0001.JPG"))});
        chooseFolders(m_card, m_target);
        // The only file lies one level down, so a search of the top level finds nothing. The run
        // then searches the subfolders by itself, and only the final count is logged, not a zero
        // for the first attempt.
        controller().setRecursive(false);
        const QStringList lines = runImport();
        QCOMPARE(lines.mid(1, 3),
                 (QStringList{
                     QStringLiteral("🔍 Searching the card…"),
                     QStringLiteral(
                         "ℹ️ Nothing found at the top level, but there's 1 subfolder – searching it "
                         "too."),
                     QStringLiteral("   1 file found.")}));
        QCOMPARE(lines.last(), QStringLiteral("⚠️ Done: 1 file copied, 1 without stars and notes."));
        QVERIFY(!controller().recursive()); // the setting itself is not changed
        QCOMPARE(filesIn(m_target), QStringList{"IMG_0001.JPG"});
    }

    void noRetryWhenSomethingIsAtTheTop() {
        cardFile(QStringLiteral("IMG_0001.JPG"));
        // Two subfolders exist, but a single file at the top is enough to prevent the second
        // search. IMG_0002 is therefore reported as not found although it is on the card, and only
        // one file is counted.
        cardFile(QStringLiteral("A/IMG_0002.JPG"));
        cardFile(QStringLiteral("B/IMG_0003.JPG"));
        loadList({Photo(QStringLiteral("IMG_0001.JPG")), Photo(QStringLiteral("IMG_0002.JPG"))});
        chooseFolders(m_card, m_target);
        controller().setRecursive(false);
        const QStringList lines = runImport();
        QCOMPARE(lines.mid(1, 2),
                 (QStringList{QStringLiteral("🔍 Searching the card…"), QStringLiteral("   1 file found.")}));
        QCOMPARE(lines.last(),
                 QStringLiteral("⚠️ Done: 1 file copied, 1 without stars and notes, 1 not found."));
        QCOMPARE(filesIn(m_target), QStringList{"IMG_0001.JPG"});
    }

    void retryReportsSeveralSubfolders() {
        cardFile(QStringLiteral("A/IMG_0001.JPG"));
        cardFile(QStringLiteral("B/other.JPG"));
        // The hidden folder holds a matching file, yet it is not counted: of the three subfolders
        // only A and B make up the "2 subfolders" in the line.
        cardFile(QStringLiteral(".hidden/IMG_0001.JPG"));
        loadList({Photo(QStringLiteral("IMG_0001.JPG"))});
        chooseFolders(m_card, m_target);
        controller().setRecursive(false);
        QVERIFY(runImport().contains(QStringLiteral(
            "ℹ️ Nothing found at the top level, but there are 2 subfolders – searching them too.")));
    }

    void emptyCard() {
        // Folders alone do not count as files, so a card with only an empty folder tree is treated
        // as empty. The run stops before any planning, and the free space is never asked for.
        QVERIFY(QDir().mkpath(m_card + QStringLiteral("/DCIM/100CANON")));
        loadList({Photo(QStringLiteral("IMG_0001.JPG"))});
        chooseFolders(m_card, m_target);
        const QStringList lines = runImport();
        QCOMPARE(lines.mid(1), (QStringList{searchingRecursive,
                                            QStringLiteral("⛔️ No files were found on the card.")}));
        QVERIFY(m_h->spaceQueries.isEmpty());
        verifyEnded();
    }

    void nothingToCopy() {
        // The card is not empty here, but its one file matches no photo in the list. That gives a
        // different message from an empty card, and again no free-space query, since nothing would
        // be copied.
        cardFile(QStringLiteral("DSC_1234.NEF"));
        loadList({Photo(QStringLiteral("IMG_0001.JPG"))});
        chooseFolders(m_card, m_target);
        const QStringList lines = runImport();
        QCOMPARE(lines.last(), QStringLiteral("⛔️ No matching files – nothing copied."));
        QVERIFY(m_h->spaceQueries.isEmpty());
        QVERIFY(filesIn(m_target).isEmpty());
        verifyEnded();
    }

    // The amount needed is the total plus a reserve, and the reserve is the larger of 200,000,000
    // bytes and 2 % of the total. For 10,000,000 bytes 2 % is only 200,000, so the fixed reserve
    // applies; for 50,000,000,000 it is 1,000,000,000, so the percentage applies.
    void neededBytes_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("needed");
        QTest::newRow("nothing") << Q_INT64_C(0) << Q_INT64_C(200'000'000);
        QTest::newRow("10 × 1 MB") << Q_INT64_C(10'000'000) << Q_INT64_C(210'000'000);
        // The point where both reserves are equal: 2 % of 10,000,000,000 is exactly 200,000,000.
        // Above it the percentage takes over.
        QTest::newRow("reserve equals 2 %") << Q_INT64_C(10'000'000'000) << Q_INT64_C(10'200'000'000);
        // 2 % of 10,000,000,049 is 200,000,000.98. The fraction is dropped, so the reserve stays
        // at 200,000,000 and the sum is 10,200,000,049; rounding up would give one byte more.
        QTest::newRow("2 % truncated") << Q_INT64_C(10'000'000'049) << Q_INT64_C(10'200'000'049);
        QTest::newRow("50 GB") << Q_INT64_C(50'000'000'000) << Q_INT64_C(51'000'000'000);
    }

    void neededBytes() {
        QFETCH(qint64, total);
        QFETCH(qint64, needed);
        QCOMPARE(detail::neededBytes(total), needed);
    }

    // Three files of 1000 bytes need 200,003,000 free bytes.
    void freeSpace_data() {
        QTest::addColumn<std::optional<qint64>>("available");
        QTest::addColumn<bool>("copies");
        // The limit is inclusive: free space equal to the amount needed is enough, and the next
        // row shows that one byte less is not.
        QTest::newRow("exactly enough") << std::optional<qint64>(200'003'000) << true;
        QTest::newRow("one byte short") << std::optional<qint64>(200'002'999) << false;
        QTest::newRow("nothing free") << std::optional<qint64>(0) << false;
        // An empty optional means that the free space could not be determined, which is different
        // from zero. The run goes ahead then, since refusing would block targets whose volume
        // gives no answer.
        QTest::newRow("unknown") << std::optional<qint64>() << true;
    }

    void freeSpace() {
        QFETCH(std::optional<qint64>, available);
        QFETCH(bool, copies);
        cardFile(QStringLiteral("A.JPG"));
        cardFile(QStringLiteral("B.JPG"));
        cardFile(QStringLiteral("C.JPG"));
        loadList(
            {Photo(QStringLiteral("A.JPG")), Photo(QStringLiteral("B.JPG")), Photo(QStringLiteral("C.JPG"))});
        chooseFolders(m_card, m_target);
        m_h->availableBytes = available;
        const QStringList lines = runImport();
        if (copies) {
            QCOMPARE(lines.last(), QStringLiteral("⚠️ Done: 3 files copied, 3 without stars and notes."));
        } else {
            // The 200,003,000 bytes needed appear as 200.0 MB after rounding. `available` may be
            // dereferenced here because the row without a value is one that copies and does not
            // reach this branch.
            QCOMPARE(lines.last(),
                     QStringLiteral("⛔️ Not enough space in the destination folder: 200.0 MB needed "
                                    "(including a reserve), %1 available – nothing copied.")
                         .arg(controller().text().size(*available)));
            QVERIFY(filesIn(m_target).isEmpty());
            QVERIFY(m_h->revealed.isEmpty());
        }
        verifyEnded();
    }

    void summaryRules_data() {
        // Photos skipped by the rating filter leave the summary a success, because the user asked
        // for that. Missing photos or copies without stars and notes turn it into a warning. Parts
        // with a count of zero are left out, and the filter part comes last.
        QTest::addColumn<QList<int>>("ratings"); // of A.JPG and the photos after it
        QTest::addColumn<int>("missing");        // photos in the list that are not on the card
        QTest::addColumn<bool>("filter");        // only 5 stars
        QTest::addColumn<bool>("exifTool");      // one that writes every copy's stars and note
        QTest::addColumn<QString>("summary");
        QTest::newRow("three not found")
            << QList<int>{5} << 3 << false << true << "⚠️ Done: 1 file copied, 3 not found.";
        QTest::newRow("filtered only") << QList<int>{5, 1, 2} << 0 << true << true
                                       << "✅ Done: 1 file copied, 2 skipped by the rating filter.";
        QTest::newRow("filtered and missing")
            << QList<int>{5, 2} << 1 << true << true
            << "⚠️ Done: 1 file copied, 1 not found, 1 skipped by the rating filter.";
        QTest::newRow("without ExifTool")
            << QList<int>{5, 2} << 0 << true << false
            << "⚠️ Done: 1 file copied, 1 without stars and notes, 1 skipped by the rating filter.";
    }

    void summaryRules() {
        QFETCH(QList<int>, ratings);
        QFETCH(int, missing);
        QFETCH(bool, filter);
        QFETCH(bool, exifTool);
        QFETCH(QString, summary);
        if (exifTool) {
            const QString fake =
                testing::writeStayOpenFake(m_root->path(), QStringLiteral("exiftool"), QStringLiteral("act"));
            m_h->exifTool = QCoro::waitFor(detail::_firstWorking({fake}));
            QCoro::waitFor(controller().checkExifTool());
        }
        QList<Photo> photos;
        for (int i = 0; i < ratings.size(); ++i) {
            const QString name = QStringLiteral("P_%1.JPG").arg(i);
            cardFile(name);
            photos << Photo(name, ratings.at(i));
        }
        // The missing photos are rated 5 so that they pass the filter. With a lower rating they
        // would be counted as skipped and not as not found.
        for (int i = 0; i < missing; ++i)
            photos << Photo(QStringLiteral("GONE_%1.JPG").arg(i), 5);
        loadList(photos);
        chooseFolders(m_card, m_target);
        if (filter)
            controller().setRatingFilter({true, RatingComparison::equal, 5});
        QCOMPARE(runImport().last(), summary);
        // The target is shown after a warning too, as long as at least one file was copied, which
        // holds for each of these rows.
        QCOMPARE(m_h->revealed, QStringList{m_target});
    }

    // The card files vanish after the plan: every copy fails, nothing is shown.
    void everyCopyFails() {
        const QString a = cardFile(QStringLiteral("A.JPG"));
        const QString b = cardFile(QStringLiteral("B.JPG"));
        loadList({Photo(QStringLiteral("A.JPG")), Photo(QStringLiteral("B.JPG"))});
        chooseFolders(m_card, m_target);
        // The 📦 line comes after the plan and the space check and before the first copy. Removing
        // the files at that moment leaves a plan whose sources are all gone.
        onLine(controller(), QStringLiteral("📦 "), [&] {
            QFile::remove(a);
            QFile::remove(b);
        });
        const QStringList lines = runImport();
        QCOMPARE(lines.last(), QStringLiteral("⚠️ Done: 0 files copied, 2 failed."));
        QVERIFY(m_h->revealed.isEmpty());
        QVERIFY(filesIn(m_target).isEmpty());
        verifyEnded();
    }

    void cancelDuringSearch() {
        cardFile(QStringLiteral("IMG_0001.JPG"));
        loadList({Photo(QStringLiteral("IMG_0001.JPG"))});
        chooseFolders(m_card, m_target);
        // The search line is logged before the walk begins, so the request is already set when the
        // files would be counted. No count line may follow it.
        onLine(controller(), QStringLiteral("🔍 "), [&] { controller().cancelImport(); });
        const QStringList lines = runImport();
        QCOMPARE(lines.mid(1),
                 (QStringList{searchingRecursive, QStringLiteral("⏹ Canceled – nothing copied yet.")}));
        QVERIFY(controller().cancelRequested()); // stays set until the next run starts
        QVERIFY(m_h->revealed.isEmpty());
        QVERIFY(filesIn(m_target).isEmpty());
        verifyEnded();
    }

    // A cancel that comes while the plan is being made on its worker thread ends the run at once.
    void cancelWhilePlanning() {
        cardFile(QStringLiteral("IMG_0001.JPG"));
        loadList({Photo(QStringLiteral("IMG_0001.JPG"))});
        chooseFolders(m_card, m_target);
        // Queued when the files are counted, so it arrives while the run waits for the plan.
        onLine(controller(), QStringLiteral("   "),
               [&] { QTimer::singleShot(0, &controller(), [&] { controller().cancelImport(); }); });
        const QStringList lines = runImport();
        // The cancel line follows the count directly. Any planner line between them would mean
        // that the run used the plan before it looked at the request.
        QCOMPARE(lines.mid(1), (QStringList{searchingRecursive, QStringLiteral("   1 file found."),
                                            QStringLiteral("⏹ Canceled – nothing copied yet.")}));
        QVERIFY(filesIn(m_target).isEmpty());
        verifyEnded();
    }

    // A cancel that comes after the walk (while the free space is asked) ends before anything is copied.
    void cancelAfterTheSearch() {
        cardFile(QStringLiteral("IMG_0001.JPG"));
        loadList({Photo(QStringLiteral("IMG_0001.JPG"))});
        chooseFolders(m_card, m_target);
        // The replaced query cancels and then answers "unknown". That answer alone would let the
        // run continue, as the freeSpace rows show, so it is the cancel that ends it.
        controller().setQueryAvailableBytes(
            [this](QString, std::shared_ptr<const Cancellation>) -> QCoro::Task<std::optional<qint64>> {
                controller().cancelImport();
                co_return std::nullopt;
            });
        const QStringList lines = runImport();
        QCOMPARE(lines.last(), QStringLiteral("⏹ Canceled – nothing copied yet."));
        // The 📦 line announces the copying, so its absence shows that the run looks at the request
        // between the space query and that line.
        QVERIFY(!lines.join(u'\n').contains(QStringLiteral("📦 ")));
        QVERIFY(filesIn(m_target).isEmpty());
        verifyEnded();
    }

    // A df that hangs (a network volume) is killed by the cancel: the run ends at once, nothing copied.
    void cancelKillsAHangingFreeSpaceQuery() {
        cardFile(QStringLiteral("IMG_0001.JPG"));
        loadList({Photo(QStringLiteral("IMG_0001.JPG"))});
        chooseFolders(m_card, m_target);
        // Must stay alive for the whole test, since the query below starts this df in place of the
        // real one and isRunning is asked again at the end.
        const testing::FakeDf df = testing::FakeDf::hanging();
        QVERIFY(df.isValid());
        // Replaces the fixture's prepared answer with the real routine, because the test needs an
        // actual process that can hang and be killed.
        controller().setQueryAvailableBytes(availableBytes);
        const qsizetype before = controller().logLines().size();
        // The task is kept instead of waited for, as the run cannot end by itself while df hangs.
        // QTRY_VERIFY then lets the event loop turn until the process is up, so that the cancel
        // hits a running query and not one about to start.
        QCoro::Task<> run = controller().startImport();
        QTRY_VERIFY(df.isRunning());
        QElapsedTimer clock;
        clock.start();
        controller().cancelImport();
        QCoro::waitFor(std::move(run));
        // The clock starts just before the cancel, so it measures only how long the run takes to
        // stop. One second leaves room for ending a process but not for waiting on a timeout of
        // several seconds.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(m_h->logFrom(before).last(), QStringLiteral("⏹ Canceled – nothing copied yet."));
        QVERIFY(!df.isRunning());
        QVERIFY(filesIn(m_target).isEmpty());
        verifyEnded();
    }

    void cancelDuringCopying() {
        for (const char *name : {"A.JPG", "B.JPG", "C.JPG", "D.JPG"})
            cardFile(QString::fromLatin1(name));
        loadList({Photo(QStringLiteral("A.JPG")), Photo(QStringLiteral("B.JPG")),
                  Photo(QStringLiteral("C.JPG")), Photo(QStringLiteral("D.JPG"))});
        chooseFolders(m_card, m_target);
        QSignalSpy changed(&controller(), &ImportController::changed);
        // Starts at -1, a value the action cannot produce, so the comparison with 1 also fails if
        // no copy line ever appears.
        int cancelNotifications = -1;
        onLine(controller(), QStringLiteral("→ "), [&] {
            // Measured right around the two calls: the first cancel sends one notification, the
            // second none. Notifications from the run itself cannot come in between, because
            // everything here happens in one direct call.
            const int before = changed.count();
            controller().cancelImport();
            controller().cancelImport(); // a second cancel does nothing
            cancelNotifications = changed.count() - before;
            QVERIFY(controller().importer() && controller().importer()->cancelled());
        });
        const QStringList lines = runImport();
        QCOMPARE(cancelNotifications, 1);
        // The copy whose line triggered the cancel is kept and counted, and the remaining three
        // are reported as not copied: 1 + 3 = 4.
        QCOMPARE(lines.last(),
                 QStringLiteral("⏹ Canceled: 1 file copied, 1 without stars and notes, 3 not copied."));
        QCOMPARE(filesIn(m_target), QStringList{"A.JPG"}); // no temporary file left
        QVERIFY(m_h->revealed.isEmpty());
        // Progress stays where the cancel stopped it, at one of four copies, and is not moved to
        // 1.0 or back to 0.
        QCOMPARE(controller().progress(), 0.25);
        verifyEnded();
    }

    // The destination goes away during the copying: the run stops with its line, the summary is a
    // warning with the copies not made, and no folder is shown.
    void destinationGoneDuringCopying() {
        for (const char *name : {"A.JPG", "B.JPG", "C.JPG"})
            cardFile(QString::fromLatin1(name));
        loadList(
            {Photo(QStringLiteral("A.JPG")), Photo(QStringLiteral("B.JPG")), Photo(QStringLiteral("C.JPG"))});
        chooseFolders(m_card, m_target);
        // Moved away in one step: the next copy may already be under way in it.
        onLine(controller(), QStringLiteral("→ B.JPG"),
               [&] { QVERIFY(QDir().rename(m_target, m_target + QStringLiteral("-moved"))); });
        const QStringList lines = runImport();
        // After the loss the run stops with one line for the folder instead of one failure for
        // each remaining photo. B.JPG has its own line but is not counted as copied: the summary
        // has 1 copied and 2 not copied out of 3. The verified count agrees with it.
        QCOMPARE(lines.mid(lines.size() - 4),
                 (QStringList{"→ B.JPG - (without metadata)",
                              "⛔️ " + controller().text().messages().logTargetLost(m_target),
                              "ℹ️ " + controller().text().messages().logCopiesVerified(1),
                              QStringLiteral(
                                  "⚠️ Done: 1 file copied, 1 without stars and notes, 2 not copied.")}));
        QVERIFY(!QFileInfo::exists(m_target));
        QVERIFY(m_h->revealed.isEmpty());
        verifyEnded();
    }

    // While one run holds the destination, a start into it is refused before the search.
    void destinationHeldByAnotherRun() {
        cardFile(QStringLiteral("IMG_0001.JPG"));
        loadList({Photo(QStringLiteral("IMG_0001.JPG"))});
        QVERIFY(QDir().mkpath(m_target));
        chooseFolders(m_card, m_target);
        // The claim must be kept in a variable, as it lasts only as long as the object that holds
        // it. A discarded result would free the folder before the run starts.
        const Destination::Claim other = Destination::claim(m_target);
        QVERIFY(other.destination);
        // One line is the entire log of this start: neither a header nor a search line may precede
        // the refusal.
        QCOMPARE(runImport(),
                 QStringList{"⛔️ " + controller().text().messages().logTargetBusy(m_target)});
        QVERIFY(filesIn(m_target).isEmpty());
        verifyEnded();
    }

    // Asked to end, the program lets a running import stop with its summary first; when idle it ends at
    // once, and no import starts after that.
    void cancelThenEnds() {
        int endedAt = -1;
        cardFile(QStringLiteral("A.JPG"));
        loadList({Photo(QStringLiteral("A.JPG"))});
        chooseFolders(m_card, m_target);
        // Nothing is running, so the callback is called before cancelThen returns. The next
        // comparison relies on that, as it does not wait for anything.
        controller().cancelThen([&] { endedAt = int(controller().logLines().size()); });
        QCOMPARE(endedAt, int(controller().logLines().size()));
        // The start is refused silently. The list and both folders are in place, so only the
        // earlier cancelThen can be the reason.
        QVERIFY(runImport().isEmpty());
        QVERIFY(!QFileInfo::exists(m_target));

        // The controller used so far accepts no more imports, so the second half needs a new set
        // of folders and a new controller, with list and folders given again.
        freshFolders();
        for (const char *name : {"A.JPG", "B.JPG", "C.JPG"})
            cardFile(QString::fromLatin1(name));
        loadList(
            {Photo(QStringLiteral("A.JPG")), Photo(QStringLiteral("B.JPG")), Photo(QStringLiteral("C.JPG"))});
        chooseFolders(m_card, m_target);
        endedAt = -1;
        int ends = 0;
        // Here cancelThen is called from inside a running import, so it has to keep the callback
        // until the run has ended. The counter makes sure that it is then called exactly once.
        onLine(controller(), QStringLiteral("→ A.JPG"), [&] {
            controller().cancelThen([&] {
                ++ends;
                endedAt = int(controller().logLines().size());
            });
        });
        runImport();
        QCOMPARE(ends, 1);
        // The log size seen by the callback points just past the last line written by then. That
        // line must be the summary, and the comparison below shows that nothing was logged after
        // it.
        QCOMPARE(controller().logLines().at(endedAt - 1),
                 QStringLiteral("⏹ Canceled: 1 file copied, 1 without stars and notes, 2 not copied."));
        QCOMPARE(endedAt, int(controller().logLines().size()));
        verifyEnded();
    }

    // A run started while ExifTool is still searched for waits for that search (a second search is not
    // started) and copies with the tool found; a cancel ends the wait.
    void aRunWaitsForTheSearchForExifTool_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("found meanwhile") << false;
        QTest::newRow("canceled while waiting") << true;
    }

    void aRunWaitsForTheSearchForExifTool() {
        QFETCH(bool, cancel);
        // Holds the search back until release() is called and counts how often it was started. It
        // must outlive the tasks below, which is why both branches release it and the searches are
        // waited for before the test ends.
        GatedLocate locate;
        const QString fake =
            testing::writeStayOpenFake(m_root->path(), QStringLiteral("exiftool"), QStringLiteral("act"));
        locate.found = QCoro::waitFor(detail::_firstWorking({fake}));
        QVERIFY(locate.found);
        controller().setLocateExifTool(locate.routine());
        cardFile(QStringLiteral("A.JPG"));
        cardFile(QStringLiteral("B.JPG"));
        loadList({Photo(QStringLiteral("A.JPG"), 5), Photo(QStringLiteral("B.JPG"), 2)});
        chooseFolders(m_card, m_target);
        const qsizetype before = controller().logLines().size();

        // The search has to start before the import, otherwise the run would find no search under
        // way to wait for. All three tasks are kept in variables so that they can be in progress
        // at the same time.
        QCoro::Task<> search = controller().checkExifTool();
        QCoro::Task<> run = controller().startImport();
        QTRY_COMPARE(controller().phase(), ImportPhase::searching);
        // The second check joins the search already under way: the routine has still run only
        // once.
        QCoro::Task<> again = controller().checkExifTool();
        QCOMPARE(locate.runs, 1);
        // While it waits, the run is already in its searching phase and has logged its header, but
        // it has not touched the card. The line about the card must come after the tool is known.
        QCOMPARE(m_h->logFrom(before).size(), 1);
        QVERIFY(isHeader(m_h->logFrom(before).first()));
        QVERIFY(!controller().importer());

        if (cancel) {
            // The gate is still closed here, so the run can end only because the cancel breaks off
            // its wait. The gate is opened afterwards, for the two checks that are still waiting.
            controller().cancelImport();
            QCoro::waitFor(std::move(run));
            QCOMPARE(m_h->logFrom(before).mid(1), QStringList{"⏹ Canceled – nothing copied yet."});
            verifyEnded();
            locate.release();
        } else {
            locate.release();
            QCoro::waitFor(std::move(run));
            const QStringList lines = m_h->logFrom(before);
            // The result of the search is logged within the run, between its header and the search
            // of the card. The success summary at the end shows that both copies got their stars
            // and notes from that tool.
            QCOMPARE(lines.at(1), QStringLiteral("🔧 ExifTool 99.0 found"));
            QCOMPARE(lines.at(2), searchingRecursive);
            QCOMPARE(lines.last(), QStringLiteral("✅ Done: 2 files copied."));
            QCOMPARE(filesIn(m_target), (QStringList{"A.JPG", "B.JPG"}));
        }
        QCoro::waitFor(std::move(search));
        QCoro::waitFor(std::move(again));
        QCOMPARE(locate.runs, 1);
        QVERIFY(controller().exifTool());
        // Two checks and possibly a run waited for the same result, but it is logged only once.
        QCOMPARE(controller().logLines().filter(QStringLiteral("ExifTool 99.0 found")).size(), 1);
    }

    // The request flag stays set until the next start, so a cancel without a run must not set it.
    // No notification is sent either, since nothing changed.
    void cancelWhileIdleDoesNothing() {
        QSignalSpy changed(&controller(), &ImportController::changed);
        controller().cancelImport();
        QCOMPARE(changed.count(), 0);
        QVERIFY(!controller().cancelRequested());
    }

    // While a run is active, the guarded operations do nothing and a second start is refused.
    void guardsDuringARun() {
        cardFile(QStringLiteral("IMG_0001.JPG"));
        loadList({Photo(QStringLiteral("IMG_0001.JPG")), Photo(QStringLiteral("IMG_0002.JPG"))});
        const QString other =
            writeList(m_root->path(), QStringLiteral("other.json"), {Photo(QStringLiteral("X.JPG"))});
        chooseFolders(m_card, m_target);
        const QList<ListRow> rows = controller().rows();
        // These starting values would fail the checks below, so the test cannot pass if the action
        // never runs.
        qsizetype logSizeBefore = 0;
        qsizetype logSizeAfter = -1;
        bool couldStart = true;
        // The action runs inside the notification for the search line, when the run is active but
        // has not yet read the card. Each guarded operation is waited for, so one that did act
        // would leave its trace in the log, the rows or the chooser before the size is taken
        // again.
        onLine(controller(), QStringLiteral("🔍 "), [&] {
            logSizeBefore = controller().logLines().size();
            couldStart = controller().canStart();
            QCoro::waitFor(controller().loadList(other));
            QCoro::waitFor(controller().dropFiles({other}));
            QCoro::waitFor(controller().openList());
            QCoro::waitFor(controller().chooseSourceFolder());
            QCoro::waitFor(controller().chooseTargetFolder());
            QCoro::waitFor(controller().startImport());
            controller().clearList();
            controller().removeRows({0});
            controller().beginEditing(1);
            logSizeAfter = controller().logLines().size();
            // Called after the log size is taken, because selecting is allowed during a run and is
            // not part of what must stay silent.
            controller().select(1); // acts in every phase
        });
        const QStringList lines = runImport();
        QVERIFY(!couldStart);
        QCOMPARE(logSizeAfter, logSizeBefore);
        QCOMPARE(controller().rows(), rows);
        QVERIFY(!controller().editingId());
        QCOMPARE(controller().selected().ids(), QList<qint64>{1});
        // The chooser's record shows that the guards act before the user is asked: no file dialog
        // was opened, and the folder requests are still the two from the setup.
        QVERIFY(m_h->chooser.fileRequests.isEmpty());
        QCOMPARE(m_h->chooser.folderRequests.size(), 2); // the two made before the run
        QCOMPARE(std::count_if(lines.cbegin(), lines.cend(), isHeader), 1);
        QCOMPARE(lines.last(),
                 QStringLiteral("⚠️ Done: 1 file copied, 1 without stars and notes, 1 not found."));
    }

    // Two starts issued together: both pass their checks, only one runs.
    void twoStartsRunOnce() {
        cardFile(QStringLiteral("IMG_0001.JPG"));
        loadList({Photo(QStringLiteral("IMG_0001.JPG"))});
        chooseFolders(m_card, m_target);
        const qsizetype before = controller().logLines().size();
        // Both starts are issued before the event loop gets a chance to finish the first, so the
        // second is not simply a run that follows a completed one.
        QCoro::Task<> first = controller().startImport();
        QCoro::Task<> second = controller().startImport();
        QCoro::waitFor(std::move(first));
        QCoro::waitFor(std::move(second));
        const QStringList lines = m_h->logFrom(before);
        // The header marks a real run, so counting it shows how many of the two starts got past
        // the final guard.
        QCOMPARE(std::count_if(lines.cbegin(), lines.cend(), isHeader), 1);
        QCOMPARE(lines.last(), QStringLiteral("⚠️ Done: 1 file copied, 1 without stars and notes."));
        QCOMPARE(filesIn(m_target), QStringList{"IMG_0001.JPG"});
    }

    // The open comment editor is committed before the entries are read, even when a check then fails.
    void commitsTheOpenEditorFirst() {
        cardFile(QStringLiteral("IMG_0001.JPG"));
        loadList({Photo(QStringLiteral("IMG_0001.JPG"), 0, QStringLiteral("old"))});
        int commits = 0;
        // The callback stands in for the user interface, which holds the text being typed. It may
        // dereference editingId because it is called only while an editor is open; the first start
        // below has none and must not call it.
        controller().setCommitEditing([&] {
            ++commits;
            controller().updateComment(*controller().editingId(), QStringLiteral("typed"));
        });
        QCoro::waitFor(
            controller().startImport()); // no folders: the check fails, the note is still committed
        QCOMPARE(commits, 0);            // no editor open
        controller().beginEditing(0);
        // Still no folders are chosen, so this start is refused. The changed note must
        // nevertheless be the first line, before the refusal.
        QCOMPARE(runImport().first(), QStringLiteral("✏️ Note changed: IMG_0001.JPG"));
        QCOMPARE(commits, 1);
        chooseFolders(m_card, m_target);
        controller().beginEditing(0);
        controller().setCommitEditing([&] {
            ++commits;
            controller().updateComment(*controller().editingId(), QStringLiteral("final"));
        });
        const QStringList lines = runImport();
        QCOMPARE(commits, 2);
        // The copy carries the text typed last, not the note from the file or the earlier edit, so
        // the entries were read after the commit. The "-" stands in the place of the stars for a
        // rating of 0.
        QVERIFY(lines.contains(QStringLiteral("→ IMG_0001.JPG - [final] (without metadata)")));
    }

    void unexpectedErrorEndsTheRun() {
        cardFile(QStringLiteral("IMG_0001.JPG"));
        loadList({Photo(QStringLiteral("IMG_0001.JPG"))});
        chooseFolders(m_card, m_target);
        controller().setQueryAvailableBytes(
            [](QString, std::shared_ptr<const Cancellation>) -> QCoro::Task<std::optional<qint64>> {
                throw std::runtime_error("volume query failed");
                // Never reached, but it makes the lambda a coroutine. The exception is therefore
                // stored in the task and thrown when the controller awaits it, as with a query
                // that fails while running.
                co_return std::nullopt;
            });
        QCOMPARE(runImport().last(), QStringLiteral("⛔️ Unexpected error: volume query failed"));
        verifyEnded();
        QVERIFY(filesIn(m_target).isEmpty());
    }

    // Sidecars need the option and ExifTool; the copy keeps the rating and note.
    void sidecarsWithExifTool() {
        // This test needs the installed tool, because it checks that metadata is really written.
        // The fixture is given the located tool first, so that the controller's own check finds
        // the same one.
        m_h->exifTool = QCoro::waitFor(ExifTool::locate());
        if (!m_h->exifTool)
            QSKIP("ExifTool is not installed");
        QCoro::waitFor(controller().checkExifTool());
        QCOMPARE(controller().logLines().last(),
                 QStringLiteral("🔧 ExifTool %1 found").arg(m_h->exifTool->version()));
        // The JPG has to be a real image for ExifTool to write into it. The DNG is only filler,
        // and its rating goes into a sidecar, so one XMP file is expected for the two copies.
        writeFile(m_card + QStringLiteral("/IMG_0001.JPG"), tinyJpeg());
        cardFile(QStringLiteral("IMG_0002.DNG"));
        loadList({Photo(QStringLiteral("IMG_0001.JPG"), 4, QStringLiteral("keep")),
                  Photo(QStringLiteral("IMG_0002.DNG"), 2)});
        chooseFolders(m_card, m_target);
        controller().setWriteSidecars(true);
        const QStringList lines = runImport();
        // Only the start of the summary is fixed here; on failure the whole log is printed, since
        // the reason lies in earlier lines.
        QVERIFY2(lines.last().startsWith(QStringLiteral("✅ Done: 2 files copied, 1 XMP sidecar file")),
                 qPrintable(lines.join(u'\n')));
        QCOMPARE(filesIn(m_target), (QStringList{"IMG_0001.JPG", "IMG_0002.DNG", "IMG_0002.xmp"}));

        // Without ExifTool the option writes nothing.
        m_h->exifTool.reset();
        QCoro::waitFor(controller().checkExifTool());
        QCOMPARE(
            controller().logLines().last(),
            QStringLiteral("⚠️ ExifTool not found – files will be copied without stars and notes."));
        // A new target keeps the files of the first run out of the comparison. The sidecar option
        // is still switched on, so the missing XMP file is due to the missing tool alone.
        const QString plain = m_root->filePath(QStringLiteral("plain"));
        chooseFolders(m_card, plain);
        QCOMPARE(runImport().last(),
                 QStringLiteral("⚠️ Done: 2 files copied, 2 without stars and notes."));
        QCOMPARE(filesIn(plain), (QStringList{"IMG_0001.JPG", "IMG_0002.DNG"}));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed, but there is an event loop for
// the coroutines and timers. The moc output included below is required because the class with
// Q_OBJECT is declared in a source file.
QTEST_GUILESS_MAIN(TestImportRun)
#include "tst_import_run.moc"
