// Same-named files that nothing tells apart: the planner offers them as candidates, copies the newest
// unless the photographer chose, and copies what was chosen (one shot, or all, each under its own name).

#include "plan_fixture.h"

#include <QtTest>

using namespace planfixture;

// Builds import plans from card indexes made up in memory and checks which file each plan copies,
// under which name, and whether the row counts as the photographer's choice. One test runs a table
// of choices against two shots of the same name; the other gives the row a capture time, which
// settles the match before any choice counts. Both dereference the text that initTestCase creates,
// so that slot has to run first, as Qt Test guarantees.
class TestPlanChoices : public QObject {
    Q_OBJECT

private slots:
    // The time zone is set before any test makes a local time, so the hours in the tests mean the
    // same on every machine.
    void initTestCase() {
        qputenv("TZ", "Europe/Berlin");
        m_text.emplace(*AppLocale::parse("en"));
    }

    void choiceDecidesWhatIsCopied_data() {
        QTest::addColumn<CopyMode>("mode");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<bool>("byUser");
        const QString older = QStringLiteral("/card/101CANON/IMG_0001.JPG");
        const QString newer = QStringLiteral("/card/100CANON/IMG_0001.JPG");
        const QString olderRaw = QStringLiteral("/card/101CANON/IMG_0001.CR3");
        const QString newerRaw = QStringLiteral("/card/100CANON/IMG_0001.CR3");
        QTest::newRow("no choice: the newest") << CopyMode::imageOnly << QStringList() << QStringList{newer}
                                               << QStringList{"IMG_0001.JPG"} << false;
        QTest::newRow("the older one") << CopyMode::imageOnly << QStringList{older} << QStringList{older}
                                       << QStringList{"IMG_0001.JPG"} << true;
        // The choice lists the older file first, yet the plan has the newer one first. So the
        // 13:30 shot keeps IMG_0001.JPG and the 9:00 shot becomes IMG_0001_2.JPG.
        QTest::newRow("all, each under its own name")
            << CopyMode::imageOnly << QStringList{older, newer} << QStringList{newer, older}
            << QStringList{"IMG_0001.JPG", "IMG_0001_2.JPG"} << true;
        // No file of the index has this path, so the choice falls away: the newest file is copied
        // and the row does not count as chosen.
        QTest::newRow("a path that is no candidate")
            << CopyMode::imageOnly << QStringList{"/card/102CANON/IMG_0001.JPG"} << QStringList{newer}
            << QStringList{"IMG_0001.JPG"} << false;
        // With RAW and JPG both wanted, a shot is two files, and the choice names both paths.
        QTest::newRow("RAW and JPG of the chosen shot")
            << CopyMode::both << QStringList{olderRaw, older} << QStringList{olderRaw, older}
            << QStringList{"IMG_0001.CR3", "IMG_0001.JPG"} << true;
    }

    void choiceDecidesWhatIsCopied() {
        QFETCH(CopyMode, mode);
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, copied);
        QFETCH(QStringList, targets);
        QFETCH(bool, byUser);
        // The older shot lies in the folder with the higher number, so taking the last path
        // instead of the latest time would fail the first row.
        const CardIndex index = indexOf({file("/card/101CANON/IMG_0001.JPG", local(9, 0)),
                                         file("/card/101CANON/IMG_0001.CR3", local(9, 0)),
                                         file("/card/100CANON/IMG_0001.JPG", local(13, 30)),
                                         file("/card/100CANON/IMG_0001.CR3", local(13, 30)),
                                         file("/card/100CANON/IMG_0002.JPG", local(13, 31))});
        // Choices are keyed by the row's position in the list of entries: 0 is IMG_0001. Without a
        // choice the key is missing altogether.
        EntryChoices choices;
        if (!chosen.isEmpty())
            choices.insert(0, chosen);
        // The entries carry no capture time, so both IMG_0001 shots fit the first row equally
        // well.
        const ImportPlan result = buildImportPlan({entry("IMG_0001.jpg"), entry("IMG_0002.jpg")}, index, {},
                                                  mode, *m_text, {}, choices);
        // Only the start of the plan is compared, because the copy for IMG_0002 follows those of
        // the first row.
        QCOMPARE(sourcePaths(result).mid(0, copied.size()), copied);
        QCOMPARE(targetNames(result).mid(0, targets.size()), targets);
        const EntryPlan &first = result.entries.at(0);
        QCOMPARE(first.chosenByUser, byUser);
        // Every same-named file is a candidate, in path order; both shots are offered.
        QCOMPARE(first.candidates.size(), mode == CopyMode::both ? 4 : 2);
        // Files of one folder form one shot: four candidates with RAW and JPG, or two with JPG
        // only, make two shots either way.
        QCOMPARE(candidateShots(first.candidates).size(), 2);
        QCOMPARE(candidateShots(first.candidates).first().first().path.left(15),
                 QStringLiteral("/card/100CANON/"));
        QVERIFY(result.log.last().endsWith(byUser ? QStringLiteral("(your choice)")
                                                  : QStringLiteral("(newest file)")));
        // The row with one file of its name has nothing to choose.
        QVERIFY(result.entries.at(1).candidates.isEmpty());
    }

    // A capture time tells the files apart: nothing is offered, and a choice changes nothing.
    void captureTimeLeavesNothingToChoose() {
        const CardIndex index = indexOf({file("/card/100CANON/IMG_0001.JPG", local(10, 0)),
                                         file("/card/101CANON/IMG_0001.JPG", local(14, 30))});
        // The entry's 10:00 matches only the file in 100CANON, so the choice of the 14:30 file in
        // 101CANON is ignored.
        const ImportPlan result =
            buildImportPlan({entry("IMG_0001.jpg", local(10, 0))}, index, {}, CopyMode::automatic, *m_text,
                            {}, {{0, {QStringLiteral("/card/101CANON/IMG_0001.JPG")}}});
        QCOMPARE(sourcePaths(result), QStringList{"/card/100CANON/IMG_0001.JPG"});
        QVERIFY(result.entries.at(0).candidates.isEmpty());
        QVERIFY(!result.entries.at(0).chosenByUser);
    }

private:
    // Empty until initTestCase fills it.
    std::optional<AppText> m_text;
};

QTEST_GUILESS_MAIN(TestPlanChoices)
#include "tst_plan_choices.moc"
