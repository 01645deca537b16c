/*
 * Checks how a selection list and the files of a card become an import plan: which files are
 * copied, under which names, with which stars and notes, and what the log says. Most tests build
 * entries and a card index from fixture helpers, pass them through plan() to buildImportPlan(),
 * and compare copies, counts and exact log lines; two use files written to disk. The last three
 * table tests call the planner's detail functions directly, for file pools, candidate order and
 * shot identity. initTestCase() must run first, since it sets the time zone and the text object
 * that plan() uses.
 */
#include "plan_fixture.h"
#include "services/plan/camera_clock_detail.h"
#include "services/plan/import_plan_detail.h"

#include <QTest>

#include <ctime>

using std::chrono::microseconds;
using std::chrono::seconds;
using namespace planfixture;

class TestImportPlan : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void ratingFilter_data();
    void ratingFilter();
    void copyModes_data();
    void copyModes();
    void numericSuffixFallback();
    void namesMatchInEitherUnicodeForm_data();
    void namesMatchInEitherUnicodeForm();
    void samePhotoListedTwiceIsCopiedOnce_data();
    void samePhotoListedTwiceIsCopiedOnce();
    void repeatedRowsShareOneCopy_data();
    void repeatedRowsShareOneCopy();
    void differentShotsOfOneNameStayOpen();
    void newestOfTwoFoldersWithoutCaptureTime();
    void captureTimeDecidesWithReliableClock();
    void nothingWithinTheWindowReportsTheOtherShot();
    void twoEntriesOfOneNameAnHourApart();
    void targetNamesAreUniqueIgnoringCase();
    void cameraClockOffsetOnACard_data();
    void cameraClockOffsetOnACard();
    void unreliableTimesOnlyOrder();
    void logLinesComeInThreeGroups();
    void requestWarnedOnceWhenBothPoolsStayEmpty();
    void eachEntrySaysWhatBecameOfIt();
    void poolsSortFiles_data();
    void poolsSortFiles();
    void pairOrder_data();
    void pairOrder();
    void sameShot_data();
    void sameShot();

private:
    // Takes the arguments in the order the tests vary them and adds the shared text object. m_text
    // is dereferenced unchecked, so this is valid only after initTestCase().
    ImportPlan plan(const QList<SelectionEntry> &entries, const CardIndex &index,
                    CopyMode mode = CopyMode::automatic, RatingFilter filter = {}) {
        return buildImportPlan(entries, index, filter, mode, *m_text);
    }

    // Optional because its locale is parsed at run time; initTestCase() fills it once for all
    // tests.
    std::optional<AppText> m_text;
};

void TestImportPlan::initTestCase() {
    // Local and UTC times differ here, so mixing them up shows.
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
    // Berlin is two hours ahead of UTC in summer, so 12:00 becoming 10:00 shows that the zone took
    // effect and that the fixture's date lies in daylight saving time.
    QCOMPARE(local(12, 0).toUtc().hour(), 10);
    m_text.emplace(*AppLocale::parse("en"));
}

void TestImportPlan::ratingFilter_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<RatingComparison>("comparison");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<qint64>>("passing");
    const QList<qint64> all{0, 1, 2, 3, 4, 5};
    QTest::newRow("disabled") << false << RatingComparison::greaterOrEqual << 3 << all;
    QTest::newRow(">= 3") << true << RatingComparison::greaterOrEqual << 3 << QList<qint64>{3, 4, 5};
    QTest::newRow(">= 1 leaves unrated out")
        << true << RatingComparison::greaterOrEqual << 1 << QList<qint64>{1, 2, 3, 4, 5};
    // An unrated photo counts as 0 stars, so an upper limit lets it through while ">= 1" drops it.
    QTest::newRow("<= 2 lets unrated pass")
        << true << RatingComparison::lessOrEqual << 2 << QList<qint64>{0, 1, 2};
    QTest::newRow("= 0 only unrated") << true << RatingComparison::equal << 0 << QList<qint64>{0};
    QTest::newRow("= 5") << true << RatingComparison::equal << 5 << QList<qint64>{5};
}

// Builds one entry and one file for each rating from 0 to 5. As every entry has its file, an
// absent copy can come only from the filter: ">= 3" plans three names, counts 6 - 3 = 3 as
// filtered and none as missing.
void TestImportPlan::ratingFilter() {
    QFETCH(bool, enabled);
    QFETCH(RatingComparison, comparison);
    QFETCH(int, value);
    QFETCH(QList<qint64>, passing);
    QList<SelectionEntry> entries;
    QList<CardFile> files;
    QStringList expected;
    for (qint64 rating = 0; rating <= 5; ++rating) {
        const QString name = QStringLiteral("IMG_000%1.JPG").arg(rating);
        entries.append(entry(name, std::nullopt, rating));
        files.append(file("/card/" + name));
        if (passing.contains(rating))
            expected.append(name);
    }
    const ImportPlan result =
        plan(entries, indexOf(files), CopyMode::automatic, {enabled, comparison, value});
    QCOMPARE(targetNames(result), expected);
    QCOMPARE(result.filtered, 6 - passing.size());
    QCOMPARE(result.missing, 0);
    QCOMPARE(result.log, QStringList()); // filtered entries are only counted
}

void TestImportPlan::copyModes_data() {
    QTest::addColumn<QStringList>("cardNames"); // in the order of the walk
    QTest::addColumn<CopyMode>("mode");
    QTest::addColumn<QStringList>("planned");
    QTest::addColumn<QStringList>("log");
    // The JPG comes first in the walk, so rows that expect the CR3 first show that the RAW
    // preference, not the card's order, decides.
    const QStringList pair{"IMG_0001.JPG", "IMG_0001.CR3"};
    QTest::newRow("RAW only") << pair << CopyMode::rawOnly << QStringList{"IMG_0001.CR3"} << QStringList();
    QTest::newRow("auto prefers RAW")
        << pair << CopyMode::automatic << QStringList{"IMG_0001.CR3"} << QStringList();
    QTest::newRow("image only") << pair << CopyMode::imageOnly << QStringList{"IMG_0001.JPG"}
                                << QStringList();
    QTest::newRow("both, RAW first") << pair << CopyMode::both << QStringList{"IMG_0001.CR3", "IMG_0001.JPG"}
                                     << QStringList();
    QTest::newRow("auto without RAW")
        << QStringList{"IMG_0001.JPG"} << CopyMode::automatic << QStringList{"IMG_0001.JPG"} << QStringList();
    QTest::newRow("auto with HEIF") << QStringList{"IMG_0001.HIF", "IMG_0001.MOV"} << CopyMode::automatic
                                    << QStringList{"IMG_0001.HIF"} << QStringList();
    QTest::newRow("both with one kind")
        << QStringList{"IMG_0001.DNG"} << CopyMode::both << QStringList{"IMG_0001.DNG"} << QStringList();
    QTest::newRow("RAW only without RAW")
        << QStringList{"IMG_0001.JPG"} << CopyMode::rawOnly << QStringList()
        << QStringList{warn + "IMG_0001: no matching format for “RAW only” (available: JPG)"};
    QTest::newRow("only a video")
        << QStringList{"IMG_0001.MOV"} << CopyMode::automatic << QStringList()
        << QStringList{warn + "IMG_0001: no matching format for “Auto (RAW first)” (available: MOV)"};
    // Extensions are reported in upper case, once each, in the order they are first met: mov, xmp,
    // MOV, JPG becomes MOV, XMP, JPG.
    QTest::newRow("distinct extensions in order")
        << QStringList{"IMG_0001.mov", "IMG_0001.xmp", "IMG_0001.MOV", "IMG_0001.JPG"} << CopyMode::rawOnly
        << QStringList()
        << QStringList{warn + "IMG_0001: no matching format for “RAW only” (available: MOV, XMP, JPG)"};
}

// The files get sizes of 1000, 2000 and so on, so the byte total tells which were planned. For the
// JPG and CR3 pair, "both" gives 3000 and "RAW only" gives 2000.
void TestImportPlan::copyModes() {
    QFETCH(QStringList, cardNames);
    QFETCH(CopyMode, mode);
    QFETCH(QStringList, planned);
    QFETCH(QStringList, log);
    QList<CardFile> files;
    for (qsizetype i = 0; i < cardNames.size(); ++i)
        files.append(file("/card/DCIM/" + cardNames.at(i), local(9, 0), 1000 * (i + 1)));
    const ImportPlan result = plan({entry("IMG_0001.jpg")}, indexOf(files), mode);
    QCOMPARE(targetNames(result), planned);
    QCOMPARE(result.log, log);
    // Missing counts entries, not files: a photo present only in unwanted formats counts once.
    QCOMPARE(result.missing, planned.isEmpty() ? 1 : 0);
    qint64 total = 0;
    for (const CardFile &cardFile : files)
        if (planned.contains(cardFile.path.section(u'/', -1)))
            total += cardFile.size;
    QCOMPARE(result.totalBytes(), total);
}

void TestImportPlan::numericSuffixFallback() {
    // IMG_0005_2.JPG has no IMG_0005.JPG beside it, so finding it proves that the full name is
    // tried as it stands.
    const CardIndex index = indexOf({file("/card/IMG_0001.JPG"), file("/card/IMG_0005_2.JPG")});
    // The list renamed a second copy of the photo: found under the camera's name.
    const ImportPlan suffixed = plan({entry("IMG_0001_2.jpg")}, index);
    QCOMPARE(sourcePaths(suffixed), QStringList{"/card/IMG_0001.JPG"});
    QCOMPARE(suffixed.missing, 0);
    // Not when the list gives the original name.
    const ImportPlan original = plan({entry("Smith-001.jpg", std::nullopt, 0, "IMG_0001_2.JPG")}, index);
    // Without the "_2" the original name would match IMG_0001.JPG. An explicit original name is
    // taken literally, so the entry is missing and is logged under its list name.
    QCOMPARE(original.copies.size(), 0);
    QCOMPARE(original.log, QStringList{warn + "Missing: Smith-001.jpg"});
    QCOMPARE(original.missing, 1);
    // A name found as it is needs no fallback.
    QCOMPARE(sourcePaths(plan({entry("IMG_0005_2.jpg")}, index)), QStringList{"/card/IMG_0005_2.JPG"});
    // Neither IMG_0009_2 nor IMG_0009 is on the card; the message keeps the name from the list,
    // not the shortened one.
    QCOMPARE(plan({entry("IMG_0009_2.jpg")}, index).log, QStringList{warn + "Missing: IMG_0009_2.jpg"});
}

void TestImportPlan::namesMatchInEitherUnicodeForm_data() {
    QTest::addColumn<QString>("onCard");
    QTest::addColumn<QString>("inList");
    // "Café" with "é" as one character (composed, as most systems write it) or as "e" and a combining
    // accent (decomposed, as macOS writes names).
    const QString composed = QStringLiteral("Caf\u00e9_0001");
    const QString decomposed = QStringLiteral("Cafe\u0301_0001");
    QTest::newRow("card decomposed, list composed") << decomposed << composed;
    QTest::newRow("card composed, list decomposed") << composed << decomposed;
    // Here the list has "CAFÉ_0001" with a composed letter, so the match must level out letter
    // case and Unicode form together.
    QTest::newRow("card decomposed, list composed in upper case") << decomposed << composed.toUpper();
}

void TestImportPlan::namesMatchInEitherUnicodeForm() {
    QFETCH(QString, onCard);
    QFETCH(QString, inList);
    const WrittenCard card({"DCIM/" + onCard + ".JPG"}, {local(9, 0)});
    // The index is dereferenced below, so a card that could not be indexed has to stop the test
    // here.
    QVERIFY(card.index);
    const ImportPlan result = plan({entry(inList + ".jpg")}, *card.index);
    QCOMPARE(card.planned(result), QStringList{"DCIM/" + onCard + ".JPG"});
    QCOMPARE(result.missing, 0);
    // The copy keeps the card's own name.
    QCOMPARE(targetNames(result), QStringList{onCard + ".JPG"});
}

// In each row the second entry names the photo of the first. Equal names suffice when a time is
// absent; a name with a suffix needs capture times at most two seconds apart, as sameShot() checks
// directly.
void TestImportPlan::samePhotoListedTwiceIsCopiedOnce_data() {
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<std::optional<DateTime>>("first");
    QTest::addColumn<std::optional<DateTime>>("second");
    QTest::newRow("same name, no capture times")
        << "IMG_0001.JPG" << std::optional<DateTime>() << std::optional<DateTime>();
    QTest::newRow("same name, one without time")
        << "img_0001.jpg" << std::optional(local(10, 0, 5)) << std::optional<DateTime>();
    QTest::newRow("suffix name, same capture time")
        << "IMG_0001_2.jpg" << std::optional(local(10, 0, 5)) << std::optional(local(10, 0, 5));
    QTest::newRow("suffix name, two seconds apart")
        << "IMG_0001_2.jpg" << std::optional(local(10, 0, 5)) << std::optional(local(10, 0, 7));
}

// There is only one file for two entries. The second must be recognized as a repeat before it is
// treated as unmatched, or it would be reported missing; instead the log gives both row numbers,
// counted from 1.
void TestImportPlan::samePhotoListedTwiceIsCopiedOnce() {
    QFETCH(QString, secondName);
    QFETCH(std::optional<DateTime>, first);
    QFETCH(std::optional<DateTime>, second);
    const CardIndex index = indexOf({file("/card/IMG_0001.JPG", local(10, 0, 5))});
    const ImportPlan result = plan({entry("IMG_0001.jpg", first), entry(secondName, second)}, index);
    QCOMPARE(sourcePaths(result), QStringList{"/card/IMG_0001.JPG"});
    QCOMPARE(result.missing, 0);
    QCOMPARE(result.log, QStringList{info + "IMG_0001.jpg: rows 1, 2 name the same photo with the same stars "
                                            "and note – one copy serves them all"});
}

namespace {

// Adds the note to a fixture entry, as stars and notes are the two values that repeated rows
// merge.
SelectionEntry noted(const QString &fileName, qint64 rating, const QString &comment,
                     std::optional<DateTime> capturedAt = std::nullopt) {
    SelectionEntry result = entry(fileName, capturedAt, rating);
    result.comment = comment;
    return result;
}

} // namespace

void TestImportPlan::repeatedRowsShareOneCopy_data() {
    QTest::addColumn<QList<SelectionEntry>>("entries");
    QTest::addColumn<CopyMode>("mode");
    // Per copy: its target name, the stars and the note it carries.
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<QStringList>("log");
    // Per entry: the entry whose copies serve it, -1 for none.
    QTest::addColumn<QList<qsizetype>>("sameAs");
    const QString colour = QStringLiteral("Colour version, crop tighter");
    const QString print = QStringLiteral("Also as black and white print 30x45");
    // Rows that differ produce a warning, as the merged copy matches neither row exactly;
    // identical rows below produce only an information line.
    const auto merged = [](const QString &rows) -> QString {
        return warn + "IMG_0002.JPG: rows " + rows +
               " name the same photo with different stars or notes – its one copy carries the highest "
               "stars and every note";
    };
    const auto repeated = [](const QString &rows) -> QString {
        return info + "IMG_0002.JPG: rows " + rows +
               " name the same photo with the same stars and note – one copy serves them all";
    };
    QTest::newRow("different stars and notes")
        << QList{noted("IMG_0002.JPG", 2, colour), noted("IMG_0002.JPG", 5, print)} << CopyMode::imageOnly
        << QStringList{"IMG_0002.JPG 5 " + colour + "\n" + print} << QStringList{merged("1, 2")}
        << QList<qsizetype>{-1, 0};
    // The first row has no note, so the merged note is just "keep", with no empty line before it.
    // The stars still come from the first row.
    QTest::newRow("the higher stars first, one note")
        << QList{noted("IMG_0002.JPG", 4, ""), noted("IMG_0002.JPG", 1, "keep")} << CopyMode::imageOnly
        << QStringList{"IMG_0002.JPG 4 keep"} << QStringList{merged("1, 2")} << QList<qsizetype>{-1, 0};
    QTest::newRow("same note, different stars")
        << QList{noted("IMG_0002.JPG", 1, "keep"), noted("IMG_0002.JPG", 3, "keep")} << CopyMode::imageOnly
        << QStringList{"IMG_0002.JPG 3 keep"} << QStringList{merged("1, 2")} << QList<qsizetype>{-1, 0};
    QTest::newRow("identical rows") << QList{noted("IMG_0002.JPG", 3, "keep"),
                                             noted("img_0002.jpg", 3, "keep")}
                                    << CopyMode::imageOnly << QStringList{"IMG_0002.JPG 3 keep"}
                                    << QStringList{repeated("1, 2")} << QList<qsizetype>{-1, 0};
    // Stars become max(1, 3, 2) = 3, and the notes a, b, a become "a" and "b" on two lines. The
    // log counts rows from 1 ("1, 3, 4"), while sameAs counts entries from 0, so the last two
    // point to 0. IMG_0003 stays separate.
    QTest::newRow("three rows among others, a note given twice")
        << QList{noted("IMG_0002.JPG", 1, "a"), noted("IMG_0003.JPG", 0, ""), noted("IMG_0002.JPG", 3, "b"),
                 noted("IMG_0002.JPG", 2, "a")}
        << CopyMode::imageOnly << QStringList{"IMG_0002.JPG 3 a\nb", "IMG_0003.JPG 0 "}
        << QStringList{merged("1, 3, 4")} << QList<qsizetype>{-1, -1, 0, 0};
    // Four consecutive rows are shortened to a range, whereas two are listed as "1, 2".
    QTest::newRow("four identical rows as one run")
        << QList{noted("IMG_0002.JPG", 2, ""), noted("IMG_0002.JPG", 2, ""), noted("IMG_0002.JPG", 2, ""),
                 noted("IMG_0002.JPG", 2, "")}
        << CopyMode::imageOnly << QStringList{"IMG_0002.JPG 2 "} << QStringList{repeated("1–4")}
        << QList<qsizetype>{-1, 0, 0, 0};
    // Both files of the pair carry the merged stars and notes, but the rows are logged once, not
    // once per format.
    QTest::newRow("RAW and JPEG named twice")
        << QList{noted("IMG_0002.JPG", 2, colour), noted("IMG_0002.JPG", 5, print)} << CopyMode::both
        << QStringList{"IMG_0002.CR3 5 " + colour + "\n" + print, "IMG_0002.JPG 5 " + colour + "\n" + print}
        << QStringList{merged("1, 2")} << QList<qsizetype>{-1, 0};
    // The second row's capture time is the file's, so its row copies; the notes keep the list's order.
    QTest::newRow("the closer row copies")
        << QList{noted("IMG_0002.JPG", 5, "first", local(10, 0, 4)),
                 noted("IMG_0002.JPG", 2, "second", local(10, 0, 6))}
        << CopyMode::imageOnly << QStringList{"IMG_0002.JPG 5 first\nsecond"} << QStringList{merged("1, 2")}
        << QList<qsizetype>{1, -1};
}

// Rows that name one photo get one copy, carrying the highest stars and every distinct note in list
// order; the log names the rows, as a warning when they differ.
void TestImportPlan::repeatedRowsShareOneCopy() {
    QFETCH(QList<SelectionEntry>, entries);
    QFETCH(CopyMode, mode);
    QFETCH(QStringList, copies);
    QFETCH(QStringList, log);
    QFETCH(QList<qsizetype>, sameAs);
    // Both IMG_0002 files share one time, so the copy mode alone picks the format. In the row with
    // capture times the entries are 2 s and 0 s away from 10:00:06, which makes the second entry
    // the one that copies.
    const CardIndex index =
        indexOf({file("/card/IMG_0002.CR3", local(10, 0, 6)), file("/card/IMG_0002.JPG", local(10, 0, 6)),
                 file("/card/IMG_0003.JPG", local(10, 0, 6))});
    const ImportPlan result = plan(entries, index, mode);
    QStringList planned;
    // Puts name, stars and note into one string per copy; an empty note leaves the trailing space
    // seen in the table.
    for (const PlannedCopy &copy : result.copies)
        planned << copy.targetName + u' ' + QString::number(copy.entry.rating) + u' ' + copy.entry.comment;
    QCOMPARE(planned, copies);
    QCOMPARE(result.log, log);
    QList<qsizetype> served;
    for (const EntryPlan &entryPlan : result.entries)
        served << entryPlan.sameAs.value_or(-1);
    QCOMPARE(served, sameAs);
    // An entry served by another entry's copy is not missing, although it has no copy of its own.
    QCOMPARE(result.missing, 0);
}

// The second entry is 60 s from the first file and 90 s from the other. Since the closer file is
// taken and 60 s is too far apart for one shot, it gets the file 90 s away instead of sharing the
// first.
void TestImportPlan::differentShotsOfOneNameStayOpen() {
    // The list names two shots of one name 60 s apart; both are closest to the first file, which the
    // first entry takes. The second entry is another shot, so it goes on to the other file.
    const CardIndex index = indexOf({file("/card/100CANON/IMG_0001.JPG", local(10, 0, 0)),
                                     file("/card/101CANON/IMG_0001.JPG", local(10, 2, 30))});
    const ImportPlan result =
        plan({entry("IMG_0001.jpg", local(10, 0, 0)), entry("IMG_0001.jpg", local(10, 1, 0))}, index);
    QCOMPARE(sourcePaths(result),
             (QStringList{"/card/100CANON/IMG_0001.JPG", "/card/101CANON/IMG_0001.JPG"}));
    // Both source files have the same name, so the second copy gets "_2" to keep it from landing
    // on the first.
    QCOMPARE(targetNames(result), (QStringList{"IMG_0001.JPG", "IMG_0001_2.JPG"}));
    QCOMPARE(result.missing, 0);
}

// With no capture time to compare, the file time decides: 15:00 in 100CANON beats 9:00 in
// 101CANON. The log states this reason, because the choice among equal names is otherwise
// unexplained.
void TestImportPlan::newestOfTwoFoldersWithoutCaptureTime() {
    // The newer file is in the folder that sorts first, so path order alone would not find it.
    const CardIndex index = indexOf({file("/card/DCIM/101CANON/IMG_0001.JPG", local(9, 0)),
                                     file("/card/DCIM/100CANON/IMG_0001.JPG", local(15, 0))});
    const ImportPlan result = plan({entry("IMG_0001.jpg")}, index);
    QCOMPARE(sourcePaths(result), QStringList{"/card/DCIM/100CANON/IMG_0001.JPG"});
    QCOMPARE(result.log,
             QStringList{info + "IMG_0001.JPG: found 2× – chose the one in 100CANON (newest file)"});
}

// For IMG_0003 the file at 10:20:30 is 30 s away and the one at 12:20 two hours. Choosing the
// newest would pick the latter, so the expected path shows that the capture time ranks first.
// Entries with a single candidate add no log line.
void TestImportPlan::captureTimeDecidesWithReliableClock() {
    // Two exact matches make the clock reliable; the third entry has a file 30 s away and a newer one.
    const CardIndex index = indexOf({file("/card/100CANON/IMG_0001.JPG", local(10, 0)),
                                     file("/card/100CANON/IMG_0002.JPG", local(10, 10)),
                                     file("/card/100CANON/IMG_0003.JPG", local(10, 20, 30)),
                                     file("/card/101CANON/IMG_0003.JPG", local(12, 20))});
    const ImportPlan result = plan({entry("IMG_0001.jpg", local(10, 0)), entry("IMG_0002.jpg", local(10, 10)),
                                    entry("IMG_0003.jpg", local(10, 20))},
                                   index);
    QCOMPARE(sourcePaths(result).last(), "/card/100CANON/IMG_0003.JPG");
    QCOMPARE(result.log,
             QStringList{
                 info +
                 "IMG_0003.JPG: found 2× – chose the one in 100CANON (file time matches the capture time)"});
}

// Two exact matches again make the clock reliable, so time can exclude files. The candidates for
// 10:20 are 5 minutes and 2 hours off; both are refused, and the message names the nearer one,
// 10:25.
void TestImportPlan::nothingWithinTheWindowReportsTheOtherShot() {
    const CardIndex index = indexOf({file("/card/100CANON/IMG_0001.JPG", local(10, 0)),
                                     file("/card/100CANON/IMG_0002.JPG", local(10, 10)),
                                     file("/card/100CANON/IMG_0003.JPG", local(10, 25)),
                                     file("/card/101CANON/IMG_0003.JPG", local(12, 20))});
    const ImportPlan result = plan({entry("IMG_0001.jpg", local(10, 0)), entry("IMG_0002.jpg", local(10, 10)),
                                    entry("IMG_0003.jpg", local(10, 20))},
                                   index);
    QCOMPARE(result.copies.size(), 2);
    QCOMPARE(result.missing, 1);
    QCOMPARE(result.log,
             QStringList{warn + "Missing: IMG_0003.jpg – the card only has the shot of the same name from " +
                         m_text->clock(local(10, 25))});
    // The entry holds the same words as the log line, without the warning prefix.
    QCOMPARE(warn + result.entries.at(2).missing, result.log.first());
}

// The files are indexed in the opposite order to the list. The first entry is 5 s from the file in
// 100CANON and the second 3 s from the one in 101CANON, so times, not positions, must pair them.
void TestImportPlan::twoEntriesOfOneNameAnHourApart() {
    const CardIndex index = indexOf({file("/card/101CANON/IMG_0001.JPG", local(11, 0, 3)),
                                     file("/card/100CANON/IMG_0001.JPG", local(10, 0, 5))});
    const ImportPlan result =
        plan({entry("IMG_0001.jpg", local(10, 0)), entry("IMG_0001.jpg", local(11, 0))}, index);
    QCOMPARE(sourcePaths(result),
             (QStringList{"/card/100CANON/IMG_0001.JPG", "/card/101CANON/IMG_0001.JPG"}));
    QCOMPARE(
        result.log,
        (QStringList{
            info + "IMG_0001.JPG: found 2× – chose the one in 100CANON (file time matches the capture time)",
            info +
                "IMG_0001.JPG: found 2× – chose the one in 101CANON (file time matches the capture time)"}));
}

void TestImportPlan::targetNamesAreUniqueIgnoringCase() {
    const CardIndex index = indexOf({file("/card/100CANON/IMG_0001.JPG", local(10, 0)),
                                     file("/card/101CANON/IMG_0001.JPG", local(12, 0)),
                                     file("/card/102CANON/img_0001.jpg", local(14, 0)),
                                     file("/card/103CANON/IMG_0001_2.JPG", local(8, 0))});
    const ImportPlan result =
        plan({entry("IMG_0001.jpg", local(10, 0)), entry("IMG_0001.jpg", local(12, 0)),
              entry("img_0001.jpg", local(14, 0)), entry("IMG_0001_2.jpg", local(8, 0))},
             index);
    QCOMPARE(targetNames(result),
             (QStringList{"IMG_0001.JPG", "IMG_0001_2.JPG", "img_0001_3.jpg", "IMG_0001_2_2.JPG"}));
}

void TestImportPlan::cameraClockOffsetOnACard_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("shown");
    QTest::newRow("+1:00") << 3600 << "+1:00";
    // The log writes a true minus sign (U+2212), not the ASCII hyphen, so the expected text must
    // use it too.
    QTest::newRow("-1:00") << -3600 << QString(QChar(0x2212)) + "1:00";
}

void TestImportPlan::cameraClockOffsetOnACard() {
    QFETCH(int, offset);
    QFETCH(QString, shown);
    // The camera runs an hour off the list's times. IMG_0004 exists twice: a shot from the list's time
    // without the offset (another camera), and the right one 30 s from the corrected time.
    const QTemporaryDir card;
    // Turns a list time into a file time: converted to UTC first, then shifted by seconds scaled
    // to microseconds.
    const auto at = [&](const DateTime &time, int shift) {
        return time.toUtc().instantMicros() + shift * 1'000'000LL;
    };
    // The first three files lie 0, +10 and -20 seconds from the full offset. They agree closely
    // enough to reveal the hour even though they are not exact.
    QVERIFY(cardtree::writeFile(card.filePath("DCIM/100CANON/IMG_0001.JPG"), "1", at(local(10, 0), offset)));
    QVERIFY(
        cardtree::writeFile(card.filePath("DCIM/100CANON/IMG_0002.JPG"), "2", at(local(10, 5), offset + 10)));
    QVERIFY(
        cardtree::writeFile(card.filePath("DCIM/100CANON/IMG_0003.JPG"), "3", at(local(10, 9), offset - 20)));
    // This file matches the list's time exactly if the offset is ignored, so it would win if the
    // correction were not applied before candidates are compared.
    QVERIFY(cardtree::writeFile(card.filePath("DCIM/100CANON/IMG_0004.JPG"), "4", at(local(10, 30), 0)));
    QVERIFY(cardtree::writeFile(card.filePath("DCIM/101CANON/IMG_0004.JPG"), "44",
                                at(local(10, 30), offset + 30)));
    const cardtree::BuildOutcome walked = cardtree::waitForIndex(card.path(), true);
    QVERIFY(walked.index);

    const ImportPlan result =
        plan({entry("IMG_0001.jpg", local(10, 0)), entry("IMG_0002.jpg", local(10, 5)),
              entry("IMG_0003.jpg", local(10, 9)), entry("IMG_0004.jpg", local(10, 30))},
             *walked.index);
    QCOMPARE(
        result.log,
        (QStringList{
            info + "The files on the card differ from the list's capture times by " + shown +
                " h (time zone or daylight saving time) – taken into account.",
            info +
                "IMG_0004.JPG: found 2× – chose the one in 101CANON (file time matches the capture time)"}));
    QCOMPARE(result.copies.size(), 4);
    QCOMPARE(result.copies.last().file.path, card.filePath("DCIM/101CANON/IMG_0004.JPG"));
    // The file in 101CANON holds two bytes and the others one, so the right choice adds up to 1 +
    // 1 + 1 + 2 = 5; the wrong IMG_0004 would give 4.
    QCOMPARE(result.totalBytes(), 5);
    QCOMPARE(result.missing, 0);
}

// The distances are 5000 s and 9000 s for IMG_0001, 13 hours for IMG_0002 and 26 hours backwards
// for IMG_0003, so no common offset fits. Time may then still rank two files of one name, but must
// not rule out a file, and all three entries are copied.
void TestImportPlan::unreliableTimesOnlyOrder() {
    // Files copied to a folder long after the shoot: their times say nothing reliable.
    const CardIndex index =
        indexOf({file("/copy/a/IMG_0001.JPG", local(11, 23, 20)), // 5000 s after
                 file("/copy/b/IMG_0001.JPG", local(12, 30)),     // newer, farther
                 file("/copy/IMG_0002.JPG", local(23, 0)),
                 file("/copy/IMG_0003.JPG", local(8, 0).addMicros(-86'400LL * 1'000'000))});
    const ImportPlan result = plan({entry("IMG_0001.jpg", local(10, 0)), entry("IMG_0002.jpg", local(10, 0)),
                                    entry("IMG_0003.jpg", local(10, 0))},
                                   index);
    QCOMPARE(result.log,
             (QStringList{info + "The file times don't match the list's capture times (copied "
                                 "elsewhere?) – matching by name.",
                          info + "IMG_0001.JPG: found 2× – chose the one in a (closest file time)"}));
    QCOMPARE(result.copies.size(), 3); // nothing is excluded by time
    QCOMPARE(result.missing, 0);
}

// Warnings about entries come first, then the note on the clock, then the choices between files,
// so IMG_0001 is last although it leads the list. Its time, 14:05, is 4 h 05 min from the first
// file and 3 h 55 min from the second, so the second wins.
void TestImportPlan::logLinesComeInThreeGroups() {
    const CardIndex index = indexOf({file("/card/100CANON/IMG_0001.JPG", local(10, 0)),
                                     file("/card/101CANON/IMG_0001.JPG", local(18, 0)),
                                     file("/card/IMG_0003.MOV", local(10, 0))});
    const ImportPlan result = plan({entry("IMG_0001.jpg", local(14, 5)), entry("IMG_0002.jpg", local(10, 0)),
                                    entry("IMG_0003.jpg", local(10, 0))},
                                   index);
    QCOMPARE(result.log,
             (QStringList{warn + "Missing: IMG_0002.jpg",
                          warn + "IMG_0003: no matching format for “Auto (RAW first)” (available: MOV)",
                          info + "The file times don't match the list's capture times (copied elsewhere?) – "
                                 "matching by name.",
                          info + "IMG_0001.JPG: found 2× – chose the one in 101CANON (closest file time)"}));
    QCOMPARE(result.missing, 2);
}

// In "both" mode each entry looks for a RAW and an image. For IMG_0003 both are about 2 h 40 min
// off and are refused, but the entry is counted and warned about once, not per format. The first
// two entries match exactly and so keep the clock reliable.
void TestImportPlan::requestWarnedOnceWhenBothPoolsStayEmpty() {
    const CardIndex index =
        indexOf({file("/card/IMG_0001.CR3", local(10, 0)), file("/card/IMG_0001.JPG", local(10, 0)),
                 file("/card/IMG_0002.CR3", local(10, 10)), file("/card/IMG_0002.JPG", local(10, 10)),
                 file("/card/IMG_0003.CR3", local(13, 0)), file("/card/IMG_0003.JPG", local(13, 0, 1))});
    const ImportPlan result = plan({entry("IMG_0001.jpg", local(10, 0)), entry("IMG_0002.jpg", local(10, 10)),
                                    entry("IMG_0003.jpg", local(10, 20))},
                                   index, CopyMode::both);
    QCOMPARE(targetNames(result),
             (QStringList{"IMG_0001.CR3", "IMG_0001.JPG", "IMG_0002.CR3", "IMG_0002.JPG"}));
    QCOMPARE(result.missing, 1);
    QCOMPARE(result.log,
             QStringList{warn + "Missing: IMG_0003.jpg – the card only has the shot of the same name from " +
                         m_text->clock(local(13, 0))});
}

// Per entry, in list order: filtered, missing with the planner's words, or served by copies that name
// it (two for RAW + JPG), or by the copy of an entry that names the same photo.
void TestImportPlan::eachEntrySaysWhatBecameOfIt() {
    // IMG_0004 is not on the card and has one star, below the limit of two. It must show up as
    // filtered, not missing, so the filter comes before the search for files.
    const CardIndex index = indexOf({file("/card/IMG_0001.CR3"), file("/card/IMG_0001.JPG"),
                                     file("/card/IMG_0003.MOV"), file("/card/IMG_0005.JPG")});
    const ImportPlan result =
        plan({entry("IMG_0001.jpg", std::nullopt, 3), entry("IMG_0002.jpg", std::nullopt, 3),
              entry("IMG_0003.jpg", std::nullopt, 3), entry("IMG_0004.jpg", std::nullopt, 1),
              entry("IMG_0005.jpg", std::nullopt, 4), entry("IMG_0005.jpg", std::nullopt, 4)},
             index, CopyMode::both, {true, RatingComparison::greaterOrEqual, 2});
    // An empty EntryPlan means that the entry's own copies serve it. The last entry repeats
    // IMG_0005 and points to index 4, counted from 0 over the whole list, filtered entries
    // included.
    QCOMPARE(result.entries,
             (QList<EntryPlan>{{},
                               {.filtered = false,
                                .missing = "Missing: IMG_0002.jpg",
                                .missingCode = ReasonCode::notOnCard,
                                .sameAs = {},
                                .choice = {}},
                               {.filtered = false,
                                .missing = "IMG_0003: no matching format for “RAW + JPG” (available: MOV)",
                                .missingCode = ReasonCode::noFileForCopyMode,
                                .sameAs = {},
                                .choice = {}},
                               {.filtered = true, .missing = {}, .sameAs = {}, .choice = {}},
                               {},
                               {.filtered = false, .missing = {}, .sameAs = 4, .choice = {}}}));
    // Collects the owner of each copy: entry 0 appears twice for its RAW and JPG, and entry 5 not
    // at all, because entry 4 copies for it.
    QList<qsizetype> servedEntries;
    for (const PlannedCopy &copy : result.copies)
        servedEntries.append(copy.entryIndex);
    QCOMPARE(targetNames(result), (QStringList{"IMG_0001.CR3", "IMG_0001.JPG", "IMG_0005.JPG"}));
    QCOMPARE(servedEntries, (QList<qsizetype>{0, 0, 4}));
}

void TestImportPlan::poolsSortFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    for (const char *raw :
         {"a.CR3", "a.cr2", "a.ARW", "a.nef", "a.3FR", "a.x3f", "a.rw2", "a.GPR", "a.dng", "a.IIQ"})
        QTest::newRow(raw) << QString::fromLatin1(raw) << "raw";
    for (const char *image : {"a.JPG", "a.jpeg", "a.JPE", "a.heic", "a.HEIF", "a.hif", "a.png"})
        QTest::newRow(image) << QString::fromLatin1(image) << "image";
    // Near misses: only the part after the last dot counts (a.jpg.xmp), it must match in full
    // (a.cr, a.jpegs), a name without a stem or a dot has no usable extension (.cr3, cr3), and
    // spaces are not trimmed.
    for (const char *other : {"a.MOV", "a.xmp", "a.jpg.xmp", "a.cr", "a.jp", "a.jpegs", "a.tiff", "a", "cr3",
                              ".cr3", "a.c r3", "a.JPG "})
        QTest::newRow(other) << QString::fromLatin1(other) << "other";
    // Outside ASCII the full lower-case rules apply, as for CardFile::extension.
    QTest::newRow("non-ASCII") << QStringLiteral("a.JPĞ") << "other";
    // U+0130 lower-cases to "i" plus a combining dot, so the extension does not become "iiq" and
    // the file is not taken for a RAW.
    QTest::newRow("dotted capital I") << QStringLiteral("a.\u0130IQ") << "other";
}

void TestImportPlan::poolsSortFiles() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    // The folder name contains a dot, so an extension searched for in the whole path would be
    // found there for names such as "a" or "cr3".
    const CardFile cardFile = file("/card/v1.0/" + name);
    // The reference definitions agree with the expectation...
    QCOMPARE(isRawExtension(cardFile.extension()), kind == "raw");
    QCOMPARE(cardFile.isImage(), kind == "image");
    // ...and the pools follow them.
    const QList<QList<CardFile>> pools = detail::_pools({cardFile}, CopyMode::both);
    // "Both" yields the RAW pool first and the image pool second. Other files land in neither, so
    // a pool may be empty but keeps its place.
    QCOMPARE(pools.size(), 2);
    QCOMPARE(pools.at(0).size(), kind == "raw" ? 1 : 0);
    QCOMPARE(pools.at(1).size(), kind == "image" ? 1 : 0);
}

// Most rows set a lower-ranking criterion against the deciding one, so a changed order of
// comparison shows up. Pairs with a distance come before those without, the smaller first; without
// distances an exact name comes first, then the newer file. Ties fall to the request's position
// and then to the path.
void TestImportPlan::pairOrder_data() {
    QTest::addColumn<std::optional<qint64>>("distanceA"); // seconds
    QTest::addColumn<std::optional<qint64>>("distanceB");
    QTest::addColumn<int>("modifiedHourA");
    QTest::addColumn<int>("modifiedHourB");
    QTest::addColumn<qsizetype>("requestA");
    QTest::addColumn<qsizetype>("requestB");
    QTest::addColumn<bool>("byNameOnlyA");
    QTest::addColumn<bool>("byNameOnlyB");
    QTest::addColumn<quint32>("placeA"); // in path order
    QTest::addColumn<quint32>("placeB");
    QTest::addColumn<int>("expected"); // sign
    using D = std::optional<qint64>;
    const qsizetype r0 = 0;
    const qsizetype r1 = 1;
    // A is closer but has the older file, the later request and the later path, and still comes
    // first.
    QTest::newRow("smaller distance")
        << D(5) << D(9) << 9 << 10 << r1 << r0 << false << false << 1u << 0u << -1;
    QTest::newRow("with distance first")
        << D() << D(9) << 10 << 9 << r0 << r0 << false << false << 0u << 1u << 1;
    QTest::newRow("newer without distance")
        << D() << D() << 11 << 10 << r1 << r0 << false << false << 1u << 0u << -1;
    // At equal distances the earlier request wins, although B has the newer file and the earlier
    // path.
    QTest::newRow("equal distance: position")
        << D(5) << D(5) << 9 << 10 << r0 << r1 << false << false << 1u << 0u << -1;
    QTest::newRow("same request: path")
        << D() << D() << 10 << 10 << r0 << r0 << false << false << 1u << 0u << 1;
    QTest::newRow("without distance: the exact name before the newer file")
        << D() << D() << 10 << 11 << r1 << r0 << false << true << 1u << 0u << -1;
    // B was found only by its shortened name, yet its 5 s beat the 9 s of A.
    QTest::newRow("with distances the name does not count")
        << D(9) << D(5) << 10 << 10 << r0 << r1 << false << true << 0u << 1u << 1;
}

void TestImportPlan::pairOrder() {
    QFETCH(std::optional<qint64>, distanceA);
    QFETCH(std::optional<qint64>, distanceB);
    QFETCH(int, modifiedHourA);
    QFETCH(int, modifiedHourB);
    QFETCH(qsizetype, requestA);
    QFETCH(qsizetype, requestB);
    QFETCH(bool, byNameOnlyA);
    QFETCH(bool, byNameOnlyB);
    QFETCH(quint32, placeA);
    QFETCH(quint32, placeB);
    QFETCH(int, expected);
    // Builds a pair from just the values that the rows vary. A missing distance stays empty rather
    // than becoming zero, which would rank as a perfect match.
    const auto pair = [](std::optional<qint64> distance, int hour, qsizetype position, bool byNameOnly,
                         quint32 place) {
        detail::Request request;
        request.position = position;
        request.byNameOnly = byNameOnly;
        return detail::Pair::of(request, 0, place,
                                distance ? std::optional<microseconds>(seconds(*distance)) : std::nullopt,
                                local(hour, 0).instantMicros());
    };
    const detail::Pair a = pair(distanceA, modifiedHourA, requestA, byNameOnlyA, placeA);
    const detail::Pair b = pair(distanceB, modifiedHourB, requestB, byNameOnlyB, placeB);
    // Comparing both ways verifies that exactly one of the two comes first, as a sort needs; a
    // comparison true in both directions would fail here.
    QCOMPARE(a < b, expected < 0);
    QCOMPARE(b<a, expected> 0);
}

// When both times are known they alone decide, and the names may differ. When one is absent, the
// names must agree, apart from letter case and extension.
void TestImportPlan::sameShot_data() {
    QTest::addColumn<QString>("nameA");
    QTest::addColumn<std::optional<DateTime>>("a");
    QTest::addColumn<QString>("nameB");
    QTest::addColumn<std::optional<DateTime>>("b");
    QTest::addColumn<bool>("expected");
    const DateTime ten = local(10, 0);
    using T = std::optional<DateTime>;
    QTest::newRow("no times, same name") << "IMG_1.JPG" << T() << "img_1.cr3" << T() << true;
    QTest::newRow("no times, suffix name") << "IMG_1.JPG" << T() << "IMG_1_2.jpg" << T() << false;
    QTest::newRow("one time, same name") << "IMG_1.JPG" << T(ten) << "IMG_1.JPG" << T() << true;
    QTest::newRow("one time, suffix name") << "IMG_1.JPG" << T(ten) << "IMG_1_2.JPG" << T() << false;
    QTest::newRow("2 s, suffix name") << "IMG_1.JPG" << T(ten) << "IMG_1_2.JPG" << T(local(10, 0, 2)) << true;
    // The gap is cut to whole seconds before it is compared: 2,900,000 microseconds count as 2 s
    // and pass, while the next row's 3 s fail despite equal names.
    QTest::newRow("2.9 s truncated") << "A.jpg" << T(ten) << "B.jpg" << T(ten.addMicros(2'900'000)) << true;
    QTest::newRow("3 s, same name") << "A.jpg" << T(local(10, 0, 3)) << "A.jpg" << T(ten) << false;
    // The UTC value reads 08:00 and the local one 10:00, so comparing clock readings would put the
    // same instant two hours apart.
    QTest::newRow("same instant, other kind") << "A.jpg" << T(ten) << "B.jpg" << T(ten.toUtc()) << true;
}

void TestImportPlan::sameShot() {
    QFETCH(QString, nameA);
    QFETCH(std::optional<DateTime>, a);
    QFETCH(QString, nameB);
    QFETCH(std::optional<DateTime>, b);
    QFETCH(bool, expected);
    // Both shots are built with the same LocalInstants object, then compared in both directions,
    // since the answer must not depend on which entry comes first.
    detail::LocalInstants instants;
    const detail::Shot shotA = detail::Shot::of(entry(nameA, a), instants);
    const detail::Shot shotB = detail::Shot::of(entry(nameB, b), instants);
    QCOMPARE(detail::_sameShot(shotA, shotB), expected);
    QCOMPARE(detail::_sameShot(shotB, shotA), expected);
}

QTEST_GUILESS_MAIN(TestImportPlan)
#include "tst_import_plan.moc"
