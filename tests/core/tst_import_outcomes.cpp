// What an import did for each row: gathered from the plan and the importer's reports, kept until the
// list, the folders or an option change, and the filter to the rows that need attention.

#include "controller/row_outcomes.h"
#include "controller_fixture.h"
#include "services/plan/import_plan.h"
#include "support/mixed_card.h"

#include <QTemporaryDir>
#include <QTest>

using namespace fixture;
using testing::MixedCard;
using Kind = RowOutcome::Kind;

// Drives real imports of a six-row card through the controller and checks what each row is
// reported to have come to. The controller tests load the card with prepareMixedCard, since
// startImport needs the list and both folders in place, then run it and read results by row id.
// Rows are addressed by position in the current list, so removing one shifts the positions after
// it. sharedAndPartialRows leaves the controller out and feeds a hand-built plan and reports
// straight to an OutcomeCollector.
class TestImportOutcomes : public CardRunTest {
    Q_OBJECT

private:
    // The mixed card with the real ExifTool, loaded and chosen; the rating filter at >= 2.
    bool prepareMixedCard() {
        // With no ExifTool to be found this returns false below, so the calling test fails at its
        // QVERIFY; it is not skipped.
        m_h->exifTool = QCoro::waitFor(ExifTool::locate());
        if (!m_h->exifTool || !MixedCard::write(m_card, m_target))
            return false;
        QCoro::waitFor(controller().load());
        QList<Photo> photos;
        for (const MixedCard::Row &row : MixedCard::rows())
            photos.append(Photo(row.file, row.rating));
        QCoro::waitFor(controller().loadList(writeList(m_root->path(), QStringLiteral("list.json"), photos)));
        // The answers stand in the order of the two choose calls that follow, card first and
        // target second; both have to change together.
        m_h->chooser.answers = {m_card, m_target};
        QCoro::waitFor(controller().chooseSourceFolder());
        QCoro::waitFor(controller().chooseTargetFolder());
        controller().setRatingFilter({true, RatingComparison::greaterOrEqual, 2});
        // The size check catches a list that loaded short, because the tests index rows 0 to 5 by
        // fixed position.
        return controller().rows().size() == MixedCard::rows().size();
    }

    // Runs the import; the vanishing card file goes once the plan has been logged.
    void runMixedImport() {
        const QString vanishing = MixedCard::vanishing(m_card);
        // The file has to go after planning, so that the plan still names it and its copy fails.
        // Removed any earlier, it would not be found on the card and the row would end as missing.
        // The condition may hold for several signals in a row; a repeated remove just returns
        // false.
        const auto connection = connect(&controller(), &ImportController::changed, this, [&] {
            if (controller().logLines().last().startsWith(QStringLiteral("📦 ")))
                QFile::remove(vanishing);
        });
        // waitFor spins an event loop until the import has finished, so the lambda above runs in
        // the middle of the run.
        QCoro::waitFor(controller().startImport());
        // The lambda holds a reference to the local path, so the connection must end before this
        // function returns.
        disconnect(connection);
    }

    // Looks the row up by its id at the moment of the call. The optional is empty when the row has
    // no outcome, for example before a run.
    std::optional<RowOutcome> outcomeOfRow(int row) {
        return controller().outcome(controller().rows().at(row).id);
    }

private Q_SLOTS:
    // Qt Test calls this before every test function and again before each data row, so every case
    // starts from its own folders.
    void init() { freshFolders(); }

    void eachRowHasItsOutcome() {
        QVERIFY(prepareMixedCard());
        // The target is shown once the run is over, not while the sidebar still says "Copying…".
        QList<ImportPhase> phaseAtReveal;
        controller().setRevealTarget([&](QString) -> QCoro::Task<> {
            phaseAtReveal << controller().phase();
            co_return;
        });
        // Loading the list and choosing folders gives no outcomes; they come with the run.
        QVERIFY(controller().outcomes().isEmpty());
        runMixedImport();
        // Comparing with a one-element list checks two things: the target was revealed exactly
        // once, and the phase was already idle by then.
        QCOMPARE(phaseAtReveal, QList<ImportPhase>{ImportPhase::idle});

        const QString card = m_card + u'/';
        const QString target = m_target + u'/';
        const std::optional<RowOutcome> copied = outcomeOfRow(0);
        QVERIFY(copied);
        QCOMPARE(*copied, (RowOutcome{.kind = Kind::copied,
                                      .cardPaths = {card + "IMG_0001.JPG"},
                                      .destinationPaths = {target + "IMG_0001.JPG"},
                                      .reason = {},
                                      .renamed = false}));
        // The target already holds an IMG_0002.JPG, so the copy lands as IMG_0002_2.JPG. It still
        // counts as copied, with only the renamed flag to tell it apart.
        QCOMPARE(*outcomeOfRow(1), (RowOutcome{.kind = Kind::copied,
                                               .cardPaths = {card + "IMG_0002.JPG"},
                                               .destinationPaths = {target + "IMG_0002_2.JPG"},
                                               .reason = {},
                                               .renamed = true}));
        QCOMPARE(outcomeOfRow(2)->kind, Kind::copiedWithoutMetadata);
        // Not a JPEG inside: ExifTool cannot follow it, and the reason says the photo looks damaged.
        QCOMPARE(outcomeOfRow(2)->reasonCode, ReasonCode::damagedFile);
        QCOMPARE(outcomeOfRow(2)->reason, controller().text().messages().photoFileDamaged());
        // Failed metadata does not cost the photo: it is still in the target under its own name.
        QCOMPARE(outcomeOfRow(2)->destinationPaths, QStringList{target + "IMG_0003.JPG"});
        QCOMPARE(*outcomeOfRow(3), (RowOutcome{.kind = Kind::missing,
                                               .cardPaths = {},
                                               .destinationPaths = {},
                                               .reason = QStringLiteral("Missing: IMG_0004.JPG"),
                                               .reasonCode = ReasonCode::notOnCard,
                                               .renamed = false}));
        QCOMPARE(outcomeOfRow(4)->kind, Kind::filtered);
        QCOMPARE(outcomeOfRow(4)->reasonCode, ReasonCode::ratingFilter);
        // The card path is filled because planning found the file, while the destination stays
        // empty because the copy failed. A missing row, as above, has neither.
        QCOMPARE(*outcomeOfRow(5), (RowOutcome{.kind = Kind::notCopied,
                                               .cardPaths = {card + "IMG_0006.JPG"},
                                               .destinationPaths = {},
                                               .reason = QStringLiteral("No such file or directory"),
                                               .reasonCode = ReasonCode::copyFailed,
                                               .renamed = false}));
        // The fields add up to the six rows: 2 + 1 + 0 + 1 + 1 + 1. The leading 2 is rows 0 and 1,
        // the renamed copy included.
        QCOMPARE(controller().outcomeCounts(), (ImportController::OutcomeCounts{2, 1, 0, 1, 1, 1}));

        // Removing a row keeps the others' outcomes and counts only the rows left.
        controller().removeRows({controller().rows().first().id});
        QCOMPARE(controller().outcomeCounts(), (ImportController::OutcomeCounts{1, 1, 0, 1, 1, 1}));
        // Position 0 is now the former row 1, IMG_0002.JPG, whose outcome followed its id.
        QCOMPARE(outcomeOfRow(0)->kind, Kind::copied);
    }

    void aStopLeavesTheRestNotCopied_data() {
        QTest::addColumn<int>("sessions");
        QTest::newRow("one session") << 1;
    }

    void aStopLeavesTheRestNotCopied() {
        QFETCH(int, sessions);
        QVERIFY(prepareMixedCard());
        // Without the filter row 4 is due to be copied too, so the stop can reach it; otherwise it
        // would end as filtered.
        controller().setRatingFilter({});
        controller().setExifToolSessionCount(sessions);
        // Frees the name in the target. Left there, the file would force the name IMG_0002_2.JPG,
        // as eachRowHasItsOutcome shows, and this test is to follow a plain IMG_0002.JPG.
        QFile::remove(m_target + QStringLiteral("/IMG_0002.JPG"));
        const auto connection = connect(&controller(), &ImportController::changed, this, [this] {
            if (controller().logLines().last().startsWith(QStringLiteral("→ IMG_0002.JPG")))
                controller().cancelImport();
        });
        QCoro::waitFor(controller().startImport());
        disconnect(connection);
        QVERIFY(controller().logLines().last().startsWith(QStringLiteral("⏹ ")));
        // IMG_0002 was under way and is finished; the next ones, whether written ahead of their turn or never
        // started, are not copied.
        QCOMPARE(outcomeOfRow(0)->kind, Kind::copied);
        QCOMPARE(outcomeOfRow(1)->kind, Kind::copied);
        QCOMPARE(outcomeOfRow(2)->kind, Kind::notCopied);
        QCOMPARE(outcomeOfRow(2)->reason, controller().text().messages().outcomeCancelled());
        QCOMPARE(outcomeOfRow(4)->kind, Kind::notCopied);
        QCOMPARE(outcomeOfRow(4)->reason, controller().text().messages().outcomeCancelled());
        // A missing row keeps its own kind after a stop, because it never had a copy to cancel.
        QCOMPARE(outcomeOfRow(3)->kind, Kind::missing);
        // The card file is not removed in this test, so here the row is not copied because of the
        // stop, not because of a failed read.
        QCOMPARE(outcomeOfRow(5)->kind, Kind::notCopied);
    }

    void changesClearTheOutcomes_data() {
        // Each string picks a branch in the test below. A string that matches none falls through
        // to the sidecar branch, so a new row needs a branch of its own.
        QTest::addColumn<QString>("change");
        QTest::newRow("another list") << "load";
        QTest::newRow("list cleared") << "clear";
        QTest::newRow("a note corrected") << "note";
        QTest::newRow("another card") << "card";
        QTest::newRow("another destination") << "target";
        QTest::newRow("subfolder search") << "recursive";
        QTest::newRow("copy mode") << "mode";
        QTest::newRow("rating filter") << "rating";
        QTest::newRow("sidecars") << "sidecars";
        QTest::newRow("the same copy mode again changes nothing") << "same mode";
    }

    void changesClearTheOutcomes() {
        QFETCH(QString, change);
        QVERIFY(prepareMixedCard());
        runMixedImport();
        controller().setAttentionOnly(true);
        QVERIFY(!controller().outcomes().isEmpty());
        // Read after the attention filter is switched on, so that only the change under test can
        // move the revision.
        const quint64 revision = controller().outcomesRevision();
        if (change == QLatin1String("load")) {
            QCoro::waitFor(controller().loadList(writeList(m_root->path(), QStringLiteral("other.json"),
                                                           {Photo(QStringLiteral("IMG_0001.JPG"))})));
        } else if (change == QLatin1String("clear")) {
            controller().clearList();
        } else if (change == QLatin1String("note")) {
            controller().updateComment(controller().rows().at(3).id, QStringLiteral("warmer"));
        } else if (change == QLatin1String("card") || change == QLatin1String("target")) {
            // The root folder differs from both the card and the target, so it counts as a change
            // for either. One answer is enough because only one of the two choosers runs.
            m_h->chooser.answers = {m_root->path()};
            QCoro::waitFor(change == QLatin1String("card") ? controller().chooseSourceFolder()
                                                           : controller().chooseTargetFolder());
        } else if (change == QLatin1String("recursive")) {
            // Toggling guarantees a real change whatever the current value is; the sidecar branch
            // does the same.
            controller().setRecursive(!controller().recursive());
        } else if (change.endsWith(QLatin1String("mode"))) {
            // Both "mode" and "same mode" end up here. The first sets CopyMode::both, which has to
            // differ from the current mode to count as a change; the second sets the current mode
            // again and must leave everything as it was.
            controller().setCopyMode(change == QLatin1String("mode") ? CopyMode::both
                                                                     : controller().copyMode());
        } else if (change == QLatin1String("rating")) {
            controller().setRatingFilter({});
        } else {
            controller().setWriteSidecars(!controller().writeSidecars());
        }
        const bool kept = change == QLatin1String("same mode");
        // Outcomes, attention filter and revision go together: a real change empties the first,
        // switches off the second and moves the third, while setting the same mode touches none of
        // them.
        QCOMPARE(controller().outcomes().isEmpty(), !kept);
        QCOMPARE(controller().attentionOnly(), kept);
        QCOMPARE(controller().outcomesRevision() == revision, kept);
    }

    void attentionOnlyShowsTheRowsThatNeedIt() {
        QVERIFY(prepareMixedCard());
        runMixedImport();
        controller().selectAll();
        controller().setAttentionOnly(true);
        QStringList shown;
        for (const ListRow &row : controller().shownRows())
            shown << row.entry.fileName;
        // Rows 2, 3 and 5: copied without metadata, missing and not copied. Plain copies, renamed
        // ones and rows left out by the rating filter need no attention.
        QCOMPARE(shown, (QStringList{"IMG_0003.JPG", "IMG_0004.JPG", "IMG_0006.JPG"}));
        // The hidden rows leave the selection, so Remove Selected Rows never reaches them.
        QCOMPARE(controller().selected().size(), 3);
        controller().select(controller().rows().at(2).id);
        // The second select extends from row 2 to row 5 over the shown rows only. That gives rows
        // 2, 3 and 5, so three; counting the hidden row 4 would give four.
        controller().select(controller().rows().at(5).id, true);
        QCOMPARE(controller().selected().size(), 3);
        controller().removeSelected();
        QCOMPARE(controller().rows().size(), 3);
        // Rows 0, 1 and 4 are left and none needs attention, so the view is empty although the
        // list is not. Switching the filter off brings the three back.
        QVERIFY(controller().shownRows().isEmpty());
        controller().setAttentionOnly(false);
        QCOMPARE(controller().shownRows().size(), 3);
    }

    // A row that names a photo another row copies shares that row's outcome; a row of RAW + JPG waits
    // for both; a run that breaks off leaves its open copies not copied.
    void sharedAndPartialRows() {
        SelectionEntry entry;
        entry.fileName = QStringLiteral("IMG_0001.JPG");
        const CardFile raw{QStringLiteral("/card/IMG_0001.CR3"), DateTime::fromMicros(DateTime::Kind::utc, 0),
                           9};
        const CardFile jpeg{QStringLiteral("/card/IMG_0001.JPG"),
                            DateTime::fromMicros(DateTime::Kind::utc, 0), 5};
        ImportPlan plan;
        plan.copies = {{raw, QStringLiteral("IMG_0001.CR3"), entry, 0},
                       {jpeg, QStringLiteral("IMG_0001.JPG"), entry, 0}};
        // Entry 0 owns both copies, as the trailing 0 in each copy says. Entry 1 has none of its
        // own and points to entry 0 through sameAs.
        plan.entries = {{}, {.filtered = false, .missing = {}, .sameAs = 0}};
        // Entry 0 gets row id 10 and entry 1 gets id 11. The ids differ from the indices on
        // purpose of the check: reports carry an entry index, while outcomes and isSettled go by
        // row id.
        OutcomeCollector collector({10, 11}, plan, QStringLiteral("/target"), QStringLiteral("stopped"));
        QVERIFY(collector.outcomes().isEmpty());

        // record returns false while the report completes no row: the JPG of entry 0 is still
        // open, so neither row 10 nor row 11 has an outcome yet.
        QVERIFY(!collector.record({.entryIndex = 0,
                                   .outcome = CopyReport::Outcome::copied,
                                   .cardPath = raw.path,
                                   .targetName = QStringLiteral("IMG_0001.CR3"),
                                   .reason = {},
                                   .bytes = 9}));
        QVERIFY(collector.outcomes().isEmpty());
        QVERIFY(!collector.isSettled(10) && !collector.isSettled(11));
        QVERIFY(collector.record({.entryIndex = 0,
                                  .outcome = CopyReport::Outcome::copiedWithoutMetadata,
                                  .cardPath = jpeg.path,
                                  .targetName = QStringLiteral("IMG_0001.JPG"),
                                  .reason = QStringLiteral("no XMP"),
                                  .code = ReasonCode::exifToolFailed,
                                  .bytes = 5}));
        // The two reports fold into one outcome. One copied and one copiedWithoutMetadata give the
        // lesser result, with that report's reason and code, and the paths of both files are
        // listed.
        const RowOutcome both{.kind = Kind::copiedWithoutMetadata,
                              .cardPaths = {raw.path, jpeg.path},
                              .destinationPaths = {"/target/IMG_0001.CR3", "/target/IMG_0001.JPG"},
                              .reason = QStringLiteral("no XMP"),
                              .reasonCode = ReasonCode::exifToolFailed,
                              .renamed = false};
        QCOMPARE(collector.outcomes().value(10), both);
        // The other row's outcome, and which row it was merged into.
        RowOutcome merged = both;
        // This is the index of the entry in the plan, not the row id 10.
        merged.mergedInto = 0;
        QCOMPARE(collector.outcomes().value(11), merged);
        // Settled once every copy of the row, or of the row whose copies serve it, is reported.
        QVERIFY(collector.isSettled(10) && collector.isSettled(11));
        // An id the collector was not given counts as not settled.
        QVERIFY(!collector.isSettled(12));

        OutcomeCollector broken({10, 11}, plan, QStringLiteral("/target"), QStringLiteral("stopped"));
        // No copy was reported before the break, so finish closes both rows with the given text
        // and runBrokenOff. Row 11 still gets its outcome by way of row 10 and keeps its
        // mergedInto.
        broken.finish(QStringLiteral("Unexpected error: disk gone"));
        QCOMPARE(broken.outcomes().value(10).kind, Kind::notCopied);
        QCOMPARE(broken.outcomes().value(11).reason, QStringLiteral("Unexpected error: disk gone"));
        QCOMPARE(broken.outcomes().value(11).reasonCode, ReasonCode::runBrokenOff);
        QCOMPARE(broken.outcomes().value(11).mergedInto, std::optional<qsizetype>(0));
        QVERIFY(broken.isSettled(10) && broken.isSettled(11));
    }
};

// Runs on a QCoreApplication without a GUI, which is enough for the event loop that waitFor needs.
// The .moc include must follow because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestImportOutcomes)
#include "tst_import_outcomes.moc"
