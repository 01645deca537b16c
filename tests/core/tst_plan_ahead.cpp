// The plan made ahead of the import: each row marked as found, to choose or missing as soon as a list
// and a card are known, again when an option or a choice changes; the import copies by it, and plans
// afresh when the card changed meanwhile.

#include "controller_fixture.h"

#include <QDateTime>
#include <QtTest>

using namespace fixture;

class TestPlanAhead : public CardRunTest {
    Q_OBJECT

private:
    // A card file with its own bytes and modification time (hours after a fixed morning).
    QString cardFile(const QString &relative, const QByteArray &bytes, int hour) {
        const QString path = m_card + u'/' + relative;
        writeFile(path, bytes);
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime(QDate(2024, 5, 1), QTime(hour, 0)), QFileDevice::FileModificationTime);
        return path;
    }

    // IMG_0001 as RAW and JPG, IMG_0002 twice (101CANON the older), IMG_0003 not on the card.
    void prepare() {
        freshFolders();
        cardFile(QStringLiteral("DCIM/100CANON/IMG_0001.CR3"), "raw1", 9);
        cardFile(QStringLiteral("DCIM/100CANON/IMG_0001.JPG"), "jpg1", 9);
        m_newer = cardFile(QStringLiteral("DCIM/100CANON/IMG_0002.JPG"), "newer", 14);
        m_older = cardFile(QStringLiteral("DCIM/101CANON/IMG_0002.JPG"), "older", 10);
        QCoro::waitFor(controller().loadList(
            writeList(m_root->path(), QStringLiteral("list.json"),
                      {Photo(QStringLiteral("IMG_0001.jpg")), Photo(QStringLiteral("IMG_0002.jpg")),
                       Photo(QStringLiteral("IMG_0003.jpg"))})));
        controller().setPlanAhead(true);
        m_h->chooser.answers = {m_card, m_target};
        QCoro::waitFor(controller().chooseSourceFolder());
        QCoro::waitFor(controller().chooseTargetFolder());
    }

    qint64 rowId(int row) { return controller().rows().at(row).id; }

    // Waits until the plan made ahead is there for the current inputs.
    bool planned() {
        return QTest::qWaitFor(
            [this] { return !controller().planningAhead() && !controller().marks().isEmpty(); });
    }

    QString m_newer;
    QString m_older;

private slots:
    void rowsMarkedBeforeTheImport() {
        prepare();
        QVERIFY(planned());
        const RowMark found = *controller().mark(rowId(0));
        QCOMPARE(found.kind, RowMark::Kind::found);
        QVERIFY(found.copiesRaw() && !found.copiesImage());
        const RowMark several = *controller().mark(rowId(1));
        QCOMPARE(several.kind, RowMark::Kind::several);
        QCOMPARE(several.files.first().path, m_newer);
        QCOMPARE(several.candidates.size(), 2);
        const RowMark missing = *controller().mark(rowId(2));
        QCOMPARE(missing.kind, RowMark::Kind::missing);
        QCOMPARE(missing.reason, QStringLiteral("Missing: IMG_0003.jpg"));
        QCOMPARE(controller().markCounts(), (ImportController::MarkCounts{1, 1, 1}));
        // Nothing was logged and nothing copied.
        QVERIFY(!QFileInfo::exists(m_target));

        // An option changes the plan.
        controller().setCopyMode(CopyMode::imageOnly);
        QVERIFY(QTest::qWaitFor([this] { return controller().mark(rowId(0))->copiesImage(); }));
        QVERIFY(!controller().mark(rowId(0))->copiesRaw());

        // So does the photographer's choice: the row no longer waits for one.
        controller().chooseCandidates(rowId(1), {m_older});
        QVERIFY(QTest::qWaitFor([this] { return controller().mark(rowId(1))->chosenByUser; }));
        const RowMark chosen = *controller().mark(rowId(1));
        QCOMPARE(chosen.kind, RowMark::Kind::found);
        QCOMPARE(chosen.files.first().path, m_older);
        QCOMPARE(controller().markCounts(), (ImportController::MarkCounts{2, 0, 1}));
    }

    void theImportCopiesTheChoice() {
        prepare();
        QVERIFY(planned());
        controller().chooseCandidates(rowId(1), {m_older});
        QVERIFY(QTest::qWaitFor([this] { return controller().mark(rowId(1))->chosenByUser; }));
        const qsizetype before = controller().logLines().size();
        QCoro::waitFor(controller().startImport());
        QVERIFY(m_h->logFrom(before).contains(
            QStringLiteral("ℹ️ IMG_0002.JPG: found 2× – chose the one in 101CANON (your choice)")));
        QFile copy(m_target + QStringLiteral("/IMG_0002.JPG"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("older"));
        // The photographer decided: the row does not ask for attention after the import.
        QCOMPARE(controller().outcome(rowId(1))->chosenAmong, 0);
    }

    void withoutAChoiceTheNewestStandsAndAsksForAttention() {
        prepare();
        QVERIFY(planned());
        QCoro::waitFor(controller().startImport());
        // (Without ExifTool here every copy lacks its stars; the choice is what this looks at.)
        const RowOutcome outcome = *controller().outcome(rowId(1));
        QCOMPARE(outcome.cardPaths, QStringList{m_newer});
        QCOMPARE(outcome.chosenAmong, 2);
        QVERIFY(outcome.needsAttention());
        QCOMPARE(controller().outcome(rowId(0))->chosenAmong, 0);
    }

    // A card that changed after the plan was made is planned afresh by the import.
    void aChangedCardIsPlannedAgain() {
        prepare();
        QVERIFY(planned());
        cardFile(QStringLiteral("DCIM/102CANON/IMG_0002.JPG"), "newest", 16);
        QCoro::waitFor(controller().startImport());
        QFile copy(m_target + QStringLiteral("/IMG_0002.JPG"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("newest"));
        QCOMPARE(controller().outcome(rowId(1))->chosenAmong, 3);
    }
};

QTEST_GUILESS_MAIN(TestPlanAhead)
#include "tst_plan_ahead.moc"
