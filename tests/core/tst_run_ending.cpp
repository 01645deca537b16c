// How a run ends, as the controller records it for the command line, and the dry run, which plans
// an import and writes nothing.

#include "controller_fixture.h"
#include "services/copy/destination.h"

#include <QDateTime>
#include <QTest>

using namespace fixture;

// Drives the import controller over folders made anew for each test and checks the record a run
// leaves in lastRun(). A test fills the card with cardFile, lets prepare load a list and choose
// both folders, and then starts a real import or, through dryRun, a plan. The endings test sends
// one import per data row and checks kind, refusal, result and plan together. The dry run tests
// compare the new log lines and use snapshot to show that the folders stayed as they were.
// Conditions that prepare itself could not work with, such as a cleared list or a removed card,
// are set up after it.
class TestRunEnding : public CardRunTest {
    Q_OBJECT

private:
    // Only the size matters to these tests, so the bytes are all the same. QVERIFY returns from
    // the function it stands in, so a helper that uses it has to return void.
    void cardFile(const QString &relative, qsizetype size = 1000) {
        QVERIFY(writeFile(m_card + u'/' + relative, QByteArray(size, 'x')));
    }

    void prepare(const QList<Photo> &photos, const QString &target) {
        QCoro::waitFor(controller().loadList(writeList(m_root->path(), QStringLiteral("list.json"), photos)));
        QVERIFY(controller().selectionList());
        // The chooser hands out its answers in this order, so the source folder has to be chosen
        // before the target.
        m_h->chooser.answers = {m_card, target};
        QCoro::waitFor(controller().chooseSourceFolder());
        QCoro::waitFor(controller().chooseTargetFolder());
    }

    QStringList dryRun() {
        // Loading the list and choosing the folders may already have logged, so only the lines
        // from this position on belong to the dry run.
        const qsizetype before = controller().logLines().size();
        QCoro::waitFor(controller().planImport());
        return m_h->logFrom(before);
    }

    // Names, sizes and times of everything in a folder, hidden files included.
    static QStringList snapshot(const QString &folder) {
        QStringList entries;
        // Lists the direct entries only: a write deeper down can show at most in the time of the
        // entry that holds it. Sorting by name keeps two snapshots of an unchanged folder equal.
        for (const QFileInfo &info : QDir(folder).entryInfoList(
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
            entries << QStringLiteral("%1 %2 %3")
                           .arg(info.fileName())
                           .arg(info.size())
                           .arg(info.lastModified().toMSecsSinceEpoch());
        }
        return entries;
    }

private Q_SLOTS:
    // QtTest calls this before every test function and also before every data row, so each
    // scenario of endings gets its own folders.
    void init() { freshFolders(); }

    // The scenario text is what endings() compares, so a name changed here has to change there
    // too. A row whose text matches none of the branches runs as a plain import, which is how
    // "copied" works.
    void endings_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<RunEnding::Kind>("kind");
        QTest::addColumn<RunRefusal>("refusal");
        using Kind = RunEnding::Kind;
        QTest::newRow("no list") << "no list" << Kind::refused << RunRefusal::noList;
        QTest::newRow("card missing") << "card missing" << Kind::refused << RunRefusal::cardNotFound;
        QTest::newRow("target on the card")
            << "target on the card" << Kind::refused << RunRefusal::targetIsSource;
        QTest::newRow("card in the target")
            << "card in the target" << Kind::refused << RunRefusal::sourceInTarget;
        QTest::newRow("target unreachable")
            << "target unreachable" << Kind::refused << RunRefusal::targetUnreachable;
        QTest::newRow("target held") << "target held" << Kind::refused << RunRefusal::targetBusy;
        QTest::newRow("empty card") << "empty card" << Kind::refused << RunRefusal::cardEmpty;
        QTest::newRow("no space") << "no space" << Kind::refused << RunRefusal::notEnoughSpace;
        QTest::newRow("nothing to copy") << "nothing to copy" << Kind::nothingToCopy << RunRefusal::none;
        QTest::newRow("cancelled") << "cancelled" << Kind::cancelled << RunRefusal::none;
        QTest::newRow("copied") << "copied" << Kind::finished << RunRefusal::none;
    }

    void endings() {
        QFETCH(QString, scenario);
        QFETCH(RunEnding::Kind, kind);
        QFETCH(RunRefusal, refusal);
        // The card has to exist even in the "empty card" row, where no file is written to it;
        // otherwise that row would end as cardNotFound.
        QVERIFY(QDir().mkpath(m_card));
        if (scenario != QLatin1StringView("empty card"))
            cardFile(QStringLiteral("IMG_0001.JPG"));
        // The default target does not exist yet but its parent does, which is enough for an
        // import. In "target unreachable" the parent is missing too. A folder below the card
        // counts as targetIsSource, and the root, which holds the card, gives sourceInTarget.
        QString target = m_target;
        if (scenario == QLatin1StringView("target on the card"))
            target = m_card + QStringLiteral("/out");
        else if (scenario == QLatin1StringView("card in the target"))
            target = m_root->path();
        else if (scenario == QLatin1StringView("target unreachable"))
            target = m_root->filePath(QStringLiteral("no/such/folder"));
        // The card still holds IMG_0001.JPG when DSC_9.NEF is asked for: files are found but none
        // matches, which is an ending of its own and not the refusal an empty card gets.
        const QString photo = scenario == QLatin1StringView("nothing to copy")
                                  ? QStringLiteral("DSC_9.NEF")
                                  : QStringLiteral("IMG_0001.JPG");
        prepare({Photo(photo, 3)}, target);
        // The list is cleared and the card removed only now, because prepare() checks that a list
        // is loaded and chooses the card.
        if (scenario == QLatin1StringView("no list"))
            controller().clearList();
        if (scenario == QLatin1StringView("card missing"))
            QVERIFY(QDir(m_card).removeRecursively());
        // The photo's 1000 bytes would just fit; it is the reserve on top of them that makes the
        // run end as notEnoughSpace.
        if (scenario == QLatin1StringView("no space"))
            m_h->availableBytes = 1000;
        // Declared outside the branch so that the claim on the target is still held while
        // startImport() runs.
        std::optional<Destination::Claim> holder;
        if (scenario == QLatin1StringView("target held")) {
            QVERIFY(QDir().mkpath(m_target));
            holder = Destination::claim(m_target);
        }
        if (scenario == QLatin1StringView("cancelled")) {
            // Cancels from within the run, at the first change that shows a phase other than idle.
            // The handler stays connected and may call cancelImport() again on later changes.
            QObject::connect(&controller(), &ImportController::changed, &controller(), [this] {
                if (controller().phase() != ImportPhase::idle)
                    controller().cancelImport();
            });
        }
        QCoro::waitFor(controller().startImport());
        const RunEnding &ending = controller().lastRun();
        QCOMPARE(ending.kind, kind);
        QCOMPARE(ending.refusal, refusal);
        // A refusal keeps the text its log line gave.
        if (kind == RunEnding::Kind::refused)
            QVERIFY2(controller().logLines().last().endsWith(ending.text), qPrintable(ending.text));
        // Only a finished run carries a result; the 1000 bytes counted below are the default size
        // of cardFile.
        QCOMPARE(ending.result.has_value(), kind == RunEnding::Kind::finished);
        if (ending.result) {
            QCOMPARE(ending.result->copied, 1);
            QCOMPARE(ending.copiedBytes, 1000);
        }
        // The space check needs the sizes from the plan, so that refusal keeps it, while the other
        // refusals come before there is one. The cancelled row stops early enough to have none
        // either.
        QCOMPARE(ending.plan != nullptr, kind == RunEnding::Kind::finished ||
                                             kind == RunEnding::Kind::nothingToCopy ||
                                             refusal == RunRefusal::notEnoughSpace);
    }

    // A dry run into a folder still to be made: the plan, line by line, the space on the volume the
    // folder would go to, and nothing written; the parent is asked for the free space.
    void dryRunIntoANewFolder() {
        cardFile(QStringLiteral("DCIM/100CANON/IMG_0001.JPG"));
        cardFile(QStringLiteral("DCIM/100CANON/IMG_0002.JPG"), 2000);
        prepare({Photo(QStringLiteral("IMG_0001.JPG"), 3), Photo(QStringLiteral("IMG_0002.JPG"), 5),
                 Photo(QStringLiteral("IMG_0009.JPG"), 4)},
                m_target);
        m_h->availableBytes = 5'000'000'000;
        // Taken after prepare(), which writes list.json into this same folder.
        const QStringList before = snapshot(m_root->path());
        const QStringList lines = dryRun();
        // Only the start of the heading is checked; the lines after it have to match exactly.
        QVERIFY2(lines.first().startsWith(QStringLiteral("--- Dry run ")), qPrintable(lines.first()));
        const QString card = m_card + QStringLiteral("/DCIM/100CANON/");
        QCOMPARE(lines.mid(1),
                 (QStringList{
                     QStringLiteral("🔍 Searching the card and its subfolders…"),
                     QStringLiteral("   2 files found."),
                     QStringLiteral("⚠️ Missing: IMG_0009.JPG"),
                     QStringLiteral("📦 2 files (3 KB) to ") + m_target,
                     QStringLiteral(
                         "ℹ️ The destination folder does not exist yet; the import would create it: ") +
                         m_target,
                     QStringLiteral("→ ") + card + QStringLiteral("IMG_0001.JPG → ") + m_target +
                         QStringLiteral("/IMG_0001.JPG"),
                     QStringLiteral("→ ") + card + QStringLiteral("IMG_0002.JPG → ") + m_target +
                         QStringLiteral("/IMG_0002.JPG"),
                     QStringLiteral("   Free space: 5.00 GB, 200.0 MB needed (including a reserve)"),
                     QStringLiteral("⚠️ Dry run: 2 files (3 KB) would be copied to ") + m_target +
                         QStringLiteral(" – nothing was written."),
                 }));
        QVERIFY(!QFileInfo::exists(m_target));
        QCOMPARE(snapshot(m_root->path()), before);
        // One query in all, and for the parent, since the target itself does not exist.
        QCOMPARE(m_h->spaceQueries, QStringList{m_root->path()});
        const RunEnding &ending = controller().lastRun();
        QCOMPARE(ending.kind, RunEnding::Kind::planned);
        QVERIFY(ending.targetMissing);
        QVERIFY(ending.plan);
        QCOMPARE(ending.plan->copies.size(), 2);
        // 1000 + 2000 bytes to copy plus a reserve of 200,000,000 gives 200,003,000, which the log
        // rounds to 200.0 MB.
        QCOMPARE(ending.neededBytes, 200'003'000);
        QCOMPARE(ending.availableBytes, std::optional<qint64>(5'000'000'000));
        // A dry run leaves no outcome on the rows, reveals nothing and returns the controller to
        // idle.
        QVERIFY(controller().outcomes().isEmpty());
        QVERIFY(m_h->revealed.isEmpty());
        QCOMPARE(controller().phase(), ImportPhase::idle);
    }

    // Into an existing folder: a name already taken is pointed out, the folder stays as it was, and an
    // unknown free space is said to be unknown.
    void dryRunIntoAnExistingFolder() {
        cardFile(QStringLiteral("IMG_0001.JPG"));
        cardFile(QStringLiteral("IMG_0002.JPG"));
        // Same name as a photo on the card but other content and size, so the name is taken by a
        // different file.
        QVERIFY(writeFile(m_target + QStringLiteral("/IMG_0002.JPG"), "another photo"));
        prepare({Photo(QStringLiteral("IMG_0001.JPG")), Photo(QStringLiteral("IMG_0002.JPG"))}, m_target);
        const QStringList before = snapshot(m_target);
        const QStringList lines = dryRun();
        // The last five lines are two copies, the note below the second, the free space and the
        // summary. This test sets no availableBytes, which gives the line about the unknown space.
        QCOMPARE(
            lines.mid(lines.size() - 5),
            (QStringList{
                QStringLiteral("→ ") + m_card + QStringLiteral("/IMG_0001.JPG → ") + m_target +
                    QStringLiteral("/IMG_0001.JPG"),
                QStringLiteral("→ ") + m_card + QStringLiteral("/IMG_0002.JPG → ") + m_target +
                    QStringLiteral("/IMG_0002.JPG"),
                QStringLiteral("   ↳ IMG_0002.JPG is already in the destination folder: an earlier copy "
                               "of this photo would be replaced, any other file kept and the copy numbered"),
                QStringLiteral("   The free space could not be determined; the import would not check it."),
                QStringLiteral("✅ Dry run: 2 files (2 KB) would be copied to ") + m_target +
                    QStringLiteral(" – nothing was written."),
            }));
        QCOMPARE(snapshot(m_target), before);
        QVERIFY(!controller().lastRun().targetMissing);
    }

    // Refused as the import would be, for want of space: the plan is there, the copies are not.
    void dryRunWithoutSpace() {
        cardFile(QStringLiteral("IMG_0001.JPG"));
        prepare({Photo(QStringLiteral("IMG_0001.JPG"))}, m_target);
        // Room for the 1000 bytes of the photo many times over, but not for the 200,001,000 needed
        // with the reserve.
        m_h->availableBytes = 1'000'000;
        const QStringList lines = dryRun();
        QCOMPARE(lines.last(),
                 QStringLiteral("⛔️ Not enough space in the destination folder: 200.0 MB needed "
                                "(including a reserve), 1.0 MB available – nothing copied."));
        QCOMPARE(controller().lastRun().kind, RunEnding::Kind::refused);
        QCOMPARE(controller().lastRun().refusal, RunRefusal::notEnoughSpace);
        QVERIFY(!QFileInfo::exists(m_target));
    }
};

// Runs with a QCoreApplication and no GUI; the event loop is what QCoro::waitFor waits in. The moc
// include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRunEnding)
#include "tst_run_ending.moc"
