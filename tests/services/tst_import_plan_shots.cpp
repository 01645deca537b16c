// Which file each entry gets when a card holds several of one name, planned against real cards: list
// names with a numeric suffix, RAW or image per shot in auto mode, and what the lines say.

#include "plan_fixture.h"

#include <QTest>

#include <ctime>

using namespace planfixture;

// Each case writes a small card with chosen file times, plans a few list entries against its index
// and compares the card paths, target names, log lines and missing count as needed. The rows share
// the helper plan() and the text object, which must exist before a data function builds its
// expected lines.
class TestImportPlanShots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void suffixNameWithoutTimeIsAShotOfItsOwn_data();
    void suffixNameWithoutTimeIsAShotOfItsOwn();
    void autoChoosesRawOrImagePerShot_data();
    void autoChoosesRawOrImagePerShot();
    void autoTakesTheImageWhenTheRawIsAnotherShots();
    void missingLineSaysWhy_data();
    void missingLineSaysWhy();
    void unreliableTimesChooseTheClosestFileTime();

private:
    // Fixes the mode to automatic and leaves the rating filter at its defaults, so the result
    // depends on the entries and the card alone. It dereferences m_text, which is filled in
    // initTestCase().
    ImportPlan plan(const QList<SelectionEntry> &entries, const CardIndex &index) {
        return buildImportPlan(entries, index, RatingFilter{}, CopyMode::automatic, *m_text);
    }

    // Empty until initTestCase() fills it; Qt Test runs that before the data functions, so
    // missingLineSaysWhy_data() can already format times with it.
    std::optional<AppText> m_text;
};

void TestImportPlanShots::initTestCase() {
    // Local and UTC times differ here, so mixing them up shows.
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
    // The expected log lines are English literals, so the language is fixed here and not taken
    // from the machine.
    m_text.emplace(*AppLocale::parse("en"));
}

void TestImportPlanShots::suffixNameWithoutTimeIsAShotOfItsOwn_data() {
    // The service names a second upload of IMG_0001.jpg "IMG_0001_2.jpg". Without capture times to
    // compare, it is another photo of the same camera name, not the same one listed twice.
    QTest::addColumn<QStringList>("cardPaths");
    // Paired with cardPaths by position: the first time belongs to the first path.
    QTest::addColumn<QList<DateTime>>("modified");
    QTest::addColumn<QStringList>("listed");
    // Given to the first listed entry alone; the entries after it have no capture time in these
    // rows.
    QTest::addColumn<std::optional<DateTime>>("firstCaptured");
    QTest::addColumn<QStringList>("planned");
    // Names follow the card file and the order of the copies, not the listed name: with
    // IMG_0001_2.jpg listed first, its copy still becomes IMG_0001.JPG and the next one gets the
    // number.
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QStringList>("log");
    const QStringList twoFolders{"DCIM/100CANON/IMG_0001.JPG", "DCIM/101CANON/IMG_0001.JPG"};
    // The file in 101CANON is five minutes younger, which makes it the newest one in the rows with
    // both folders.
    const QList<DateTime> twoTimes{local(9, 0), local(9, 5)};
    const QString chosenNewest = info + "IMG_0001.JPG: found 2× – chose the one in 101CANON (newest file)";
    const QString byName = info + "IMG_0001_2.jpg: took IMG_0001.JPG in 100CANON by its name only (no "
                                  "capture time to compare)";
    const QString taken =
        warn +
        "Missing: IMG_0001_2.jpg – every IMG_0001 on the card already goes to another entry of the list";
    // The exact name picks first and takes 9:05 from 101CANON; the suffix name gets what is left,
    // the 9:00 file.
    QTest::newRow("two files: one each")
        << twoFolders << twoTimes << QStringList{"IMG_0001.jpg", "IMG_0001_2.jpg"}
        << std::optional<DateTime>()
        << QStringList{"DCIM/101CANON/IMG_0001.JPG", "DCIM/100CANON/IMG_0001.JPG"}
        << QStringList{"IMG_0001.JPG", "IMG_0001_2.JPG"} << QStringList{chosenNewest, byName};
    // The files are given out as in the row above, though the list is reversed. The planned paths
    // and log lines stay in list order.
    QTest::newRow("two files, suffix name listed first: the exact name still gets the newest")
        << twoFolders << twoTimes << QStringList{"IMG_0001_2.jpg", "IMG_0001.jpg"}
        << std::optional<DateTime>()
        << QStringList{"DCIM/100CANON/IMG_0001.JPG", "DCIM/101CANON/IMG_0001.JPG"}
        << QStringList{"IMG_0001.JPG", "IMG_0001_2.JPG"} << QStringList{byName, chosenNewest};
    // The exact name uses up the single file, so the other entry is reported as missing and
    // doesn't share it.
    QTest::newRow("one file: the suffix name is missing")
        << QStringList{"DCIM/100CANON/IMG_0001.JPG"} << QList<DateTime>{local(9, 0)}
        << QStringList{"IMG_0001.jpg", "IMG_0001_2.jpg"} << std::optional<DateTime>()
        << QStringList{"DCIM/100CANON/IMG_0001.JPG"} << QStringList{"IMG_0001.JPG"} << QStringList{taken};
    // A capture time on one side is not enough for a comparison: the second entry still has none,
    // and the outcome equals that of the row before.
    QTest::newRow("one file, only the exact name has a time")
        << QStringList{"DCIM/100CANON/IMG_0001.JPG"} << QList<DateTime>{local(9, 0)}
        << QStringList{"IMG_0001.jpg", "IMG_0001_2.jpg"} << std::optional(local(9, 0))
        << QStringList{"DCIM/100CANON/IMG_0001.JPG"} << QStringList{"IMG_0001.JPG"} << QStringList{taken};
    // With no IMG_0001.jpg in the list to claim the file, the suffix name may take it, and the log
    // says that the name alone decided.
    QTest::newRow("the suffix name alone")
        << twoFolders.mid(0, 1) << QList<DateTime>{local(9, 0)} << QStringList{"IMG_0001_2.jpg"}
        << std::optional<DateTime>() << QStringList{"DCIM/100CANON/IMG_0001.JPG"}
        << QStringList{"IMG_0001.JPG"} << QStringList{byName};
}

void TestImportPlanShots::suffixNameWithoutTimeIsAShotOfItsOwn() {
    QFETCH(QStringList, cardPaths);
    QFETCH(QList<DateTime>, modified);
    QFETCH(QStringList, listed);
    QFETCH(std::optional<DateTime>, firstCaptured);
    QFETCH(QStringList, planned);
    QFETCH(QStringList, targets);
    QFETCH(QStringList, log);
    const WrittenCard card(cardPaths, modified);
    QVERIFY(card.index);
    QList<SelectionEntry> entries;
    // The list is empty in the first round only, so firstCaptured goes to the first name and the
    // rest get no time.
    for (const QString &name : listed)
        entries.append(entry(name, entries.isEmpty() ? firstCaptured : std::nullopt));
    const ImportPlan result = plan(entries, *card.index);
    QCOMPARE(card.planned(result), planned);
    QCOMPARE(targetNames(result), targets);
    QCOMPARE(result.log, log);
    // An entry is either planned or missing: two listed and one planned gives one missing.
    QCOMPARE(result.missing, qint64(listed.size() - planned.size()));
}

void TestImportPlanShots::autoChoosesRawOrImagePerShot_data() {
    // The entry is captured at 10:00:00 in each row; the two times decide which of the files
    // belong to that shot.
    QTest::addColumn<QList<DateTime>>("modified"); // IMG_0001.CR2, IMG_0001.JPG
    QTest::addColumn<QString>("planned");
    const DateTime monthBefore = *DateTime::fromComponents(DateTime::Kind::local, 2024, 4, 1, 9, 0, 0);
    // RAW is not preferred blindly: a RAW file from a month earlier loses to the image whose time
    // fits.
    QTest::newRow("RAW of another shot, image of this one")
        << QList<DateTime>{monthBefore, local(10, 0)} << "IMG_0001.JPG";
    // The JPEG is written one second after the RAW file. Both still count as this shot, and then
    // RAW wins.
    QTest::newRow("RAW and image of this shot")
        << QList<DateTime>{local(10, 0), local(10, 0, 1)} << "IMG_0001.CR2";
    QTest::newRow("RAW of this shot, image of another")
        << QList<DateTime>{local(10, 0), monthBefore} << "IMG_0001.CR2";
}

void TestImportPlanShots::autoChoosesRawOrImagePerShot() {
    QFETCH(QList<DateTime>, modified);
    QFETCH(QString, planned);
    const WrittenCard card({"DCIM/100CANON/IMG_0001.CR2", "DCIM/100CANON/IMG_0001.JPG"}, modified);
    QVERIFY(card.index);
    // The list names a JPG, yet the plan may hold the CR2: the listed extension doesn't bind the
    // choice.
    const ImportPlan result = plan({entry("IMG_0001.jpg", local(10, 0))}, *card.index);
    QCOMPARE(targetNames(result), QStringList{planned});
    // Choosing between RAW and image of one name is silent; it adds no "found 2×" line.
    QCOMPARE(result.log, QStringList());
    QCOMPARE(result.missing, 0);
}

void TestImportPlanShots::autoTakesTheImageWhenTheRawIsAnotherShots() {
    // Shot one was RAW + JPEG, shot two 30 s later JPEG only: the one RAW file lies within the time
    // window of both, but it is shot one's.
    const WrittenCard card(
        {"DCIM/100CANON/IMG_0001.CR2", "DCIM/100CANON/IMG_0001.JPG", "DCIM/101CANON/IMG_0001.JPG"},
        {local(10, 0), local(10, 0, 1), local(10, 0, 30)});
    QVERIFY(card.index);
    const ImportPlan result =
        plan({entry("IMG_0001.jpg", local(10, 0)), entry("IMG_0001.jpg", local(10, 0, 30))}, *card.index);
    // The RAW file is 0 s from the first entry and 30 s from the second, whose own JPEG in
    // 101CANON matches exactly.
    QCOMPARE(card.planned(result), (QStringList{"DCIM/100CANON/IMG_0001.CR2", "DCIM/101CANON/IMG_0001.JPG"}));
    // The count of two covers the JPEGs only, and the first entry's switch to RAW adds no line.
    QCOMPARE(result.log,
             QStringList{
                 info +
                 "IMG_0001.JPG: found 2× – chose the one in 101CANON (file time matches the capture time)"});
    QCOMPARE(result.missing, 0);
}

void TestImportPlanShots::missingLineSaysWhy_data() {
    // Four photos match to the second, so the clock is reliable; IMG_0003 is listed twice, as two shots
    // 30 s apart, and the card holds the files given here.
    QTest::addColumn<QStringList>("cardPaths");
    QTest::addColumn<QList<DateTime>>("modified");
    QTest::addColumn<QStringList>("log");
    const DateTime monthBefore = *DateTime::fromComponents(DateTime::Kind::local, 2024, 4, 1, 9, 0, 0);
    // Both IMG_0003 entries miss their file for the same reason, so the same line is expected
    // twice.
    const auto otherShot = [](const QString &when) {
        const QString line =
            warn + "Missing: IMG_0003.jpg – the card only has the shot of the same name from " + when;
        return QStringList{line, line};
    };
    // 10:25 is 5 min from the first shot and 4 min 30 s from the second, too far for either. On
    // the same day the clock time alone identifies it.
    QTest::newRow("another shot the same day")
        << QStringList{"A/IMG_0003.JPG"} << QList<DateTime>{local(10, 25)}
        << otherShot(m_text->clock(local(10, 25)));
    QTest::newRow("another shot on another day: with its date")
        << QStringList{"A/IMG_0003.JPG"} << QList<DateTime>{monthBefore}
        << otherShot(m_text->date(monthBefore) + " at " + m_text->clock(monthBefore));
    // Two files of the other shot still give one line per entry, not one per file.
    QTest::newRow("RAW and image of another day")
        << QStringList{"A/IMG_0003.CR2", "A/IMG_0003.JPG"} << QList<DateTime>{monthBefore, monthBefore}
        << otherShot(m_text->date(monthBefore) + " at " + m_text->clock(monthBefore));
    // 10:20:10 is 10 s from the shot at 10:20:00 and 20 s from the one at 10:20:30. The first
    // takes it, so one line remains, with the other reason.
    QTest::newRow("the one file went to the closer shot")
        << QStringList{"A/IMG_0003.JPG"} << QList<DateTime>{local(10, 20, 10)}
        << QStringList{warn + "Missing: IMG_0003.jpg – every IMG_0003 on the card already goes to another "
                              "entry of the list"};
}

void TestImportPlanShots::missingLineSaysWhy() {
    QFETCH(QStringList, cardPaths);
    QFETCH(QList<DateTime>, modified);
    QFETCH(QStringList, log);
    const QList<DateTime> matching{local(10, 0), local(10, 10), local(10, 40), local(10, 50)};
    // Paths and times are joined in the same order, which keeps each time with its file.
    const WrittenCard card(
        QStringList{"A/IMG_0001.JPG", "A/IMG_0002.JPG", "A/IMG_0004.JPG", "A/IMG_0005.JPG"} + cardPaths,
        matching + modified);
    QVERIFY(card.index);
    const ImportPlan result =
        plan({entry("IMG_0001.jpg", matching.at(0)), entry("IMG_0002.jpg", matching.at(1)),
              entry("IMG_0003.jpg", local(10, 20)), entry("IMG_0003.jpg", local(10, 20, 30)),
              entry("IMG_0004.jpg", matching.at(2)), entry("IMG_0005.jpg", matching.at(3))},
             *card.index);
    QCOMPARE(result.log, log);
    QCOMPARE(result.missing, qint64(log.size()));
    // Six entries are listed: two lines leave the four matching photos, one line leaves five
    // copies.
    QCOMPARE(result.copies.size(), 6 - log.size());
}

void TestImportPlanShots::unreliableTimesChooseTheClosestFileTime() {
    // Copied from the card days later: the file times say nothing sure, so the choice between the two
    // files of one name goes by the closer time and says so.
    const DateTime copied = *DateTime::fromComponents(DateTime::Kind::local, 2024, 5, 4, 18, 0, 0);
    // The file in b is an hour younger than the one in a. Both are later than the capture time, so
    // a is the closer one.
    const WrittenCard card({"copy/a/IMG_0001.JPG", "copy/b/IMG_0001.JPG", "copy/IMG_0002.JPG"},
                           {copied, copied.addMicros(3'600'000'000), copied});
    QVERIFY(card.index);
    const ImportPlan result =
        plan({entry("IMG_0001.jpg", local(10, 0)), entry("IMG_0002.jpg", local(10, 5))}, *card.index);
    QCOMPARE(card.planned(result), (QStringList{"copy/a/IMG_0001.JPG", "copy/IMG_0002.JPG"}));
    // The general notice comes first and once. IMG_0002 exists once on the card, so it needs no
    // line of its own.
    QCOMPARE(result.log,
             (QStringList{info + "The file times don't match the list's capture times (copied elsewhere?) – "
                                 "matching by name.",
                          info + "IMG_0001.JPG: found 2× – chose the one in a (closest file time)"}));
}

QTEST_GUILESS_MAIN(TestImportPlanShots)
#include "tst_import_plan_shots.moc"
