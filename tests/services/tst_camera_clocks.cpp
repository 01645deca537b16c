// Same-named files of several cameras on one card, and photos whose file times say nothing: each camera
// keeps a clock of its own, and the capture time in the photo decides where it can be read.

#include "plan_fixture.h"
#include "services/exiftool/exiftool_detail.h"
#include "services/plan/camera_clocks_detail.h"
#include "services/plan/photo_times.h"
#include "support/exiftool_support.h"

#include <QTest>

#include <ctime>

using namespace planfixture;

namespace {

constexpr auto realExifTool = "/usr/bin/exiftool";

// The requests the planner would make for these names, one per entry, each with the files of its name.
QList<detail::Request> requestsFor(const QList<SelectionEntry> &entries, const CardIndex &index) {
    QList<detail::Request> requests;
    for (const SelectionEntry &entry : entries) {
        QList<CardFile> files = index.lookup(entry.baseName());
        std::sort(files.begin(), files.end(),
                  [](const CardFile &a, const CardFile &b) { return a.path < b.path; });
        requests.append(detail::Request{.position = requests.size(), .entry = entry, .pools = {files}});
    }
    return requests;
}

const detail::CardClocks::Group *groupLabelled(const detail::CardClocks &clocks, const QString &label) {
    for (const detail::CardClocks::Group &group : clocks.groups()) {
        if (group.label == label)
            return &group;
    }
    return nullptr;
}

} // namespace

class TestCameraClocks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cameraOfAFile_data();
    void cameraOfAFile();
    void colourSpacePrefixesJoinTheirCamera();
    void twoBodiesAnHourApartEachFindTheirPicks();
    void cameraWithTooFewSamplesTakesTheCardsEstimate();
    void photoTime_data();
    void photoTime();
    void photoTimesTellApartFilesWhoseTimesWereReset();

private:
    std::optional<AppText> m_text;
};

void TestCameraClocks::initTestCase() {
    // Local and UTC times differ here, so mixing them up shows.
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
    m_text.emplace(*AppLocale::parse("en"));
}

void TestCameraClocks::cameraOfAFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("Canon") << "/card/DCIM/100CANON/IMG_0001.JPG"
                           << "CANON"
                           << "IMG_";
    QTest::newRow("next folder of the camera") << "/card/DCIM/101CANON/_MG_0001.CR3"
                                               << "CANON"
                                               << "_MG_";
    QTest::newRow("Fujifilm") << "/card/DCIM/102_FUJI/DSCF0001.RAF"
                              << "_FUJI"
                              << "DSCF";
    QTest::newRow("lower-case folder") << "/card/dcim/100nikon/dsc_0001.nef"
                                       << "NIKON"
                                       << "dsc_";
    QTest::newRow("Sony: digits after the prefix") << "/card/DCIM/100MSDCF/DSC01234.ARW"
                                                   << "MSDCF"
                                                   << "DSC";
    QTest::newRow("not a camera folder") << "/photos/Wedding/IMG_0001.JPG" << QString() << "IMG_";
    QTest::newRow("folder number below 100") << "/card/099CANON/IMG_0001.JPG" << QString() << "IMG_";
    QTest::newRow("folder name too long") << "/card/100CANONX/IMG_0001.JPG" << QString() << "IMG_";
    QTest::newRow("name without digits") << "/photos/portrait.jpg" << QString() << "portrait";
}

void TestCameraClocks::cameraOfAFile() {
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, prefix);
    QCOMPARE(detail::_cameraFolder(path), folder);
    QCOMPARE(detail::_namePrefix(path), prefix);
}

void TestCameraClocks::colourSpacePrefixesJoinTheirCamera() {
    // Canon writes Adobe RGB photos as _MG_, Nikon as _DSC: each is the same camera as IMG_ and DSC_.
    const CardIndex index =
        indexOf({file("/c/DCIM/100CANON/IMG_0001.JPG"), file("/c/DCIM/100CANON/_MG_0002.JPG"),
                 file("/c/DCIM/100NIKON/DSC_0003.JPG"), file("/c/DCIM/100NIKON/_DSC0004.JPG"),
                 file("/c/DCIM/100NIKON/_XYZ0005.JPG")});
    const QList<detail::Request> requests =
        requestsFor({entry("IMG_0001.jpg"), entry("_MG_0002.jpg"), entry("DSC_0003.jpg"),
                     entry("_DSC0004.jpg"), entry("_XYZ0005.jpg")},
                    index);
    const detail::CardClocks clocks = detail::CardClocks::estimate(requests, {});
    QStringList labels;
    for (const detail::CardClocks::Group &group : clocks.groups())
        labels.append(group.label);
    QCOMPARE(labels, (QStringList{"…CANON/IMG_…", "…NIKON/DSC_…", "…NIKON/_XYZ…"}));
}

void TestCameraClocks::twoBodiesAnHourApartEachFindTheirPicks() {
    // Two bodies count the same names. The Canon's clock is right; the Nikon's is an hour ahead (it
    // missed the change to summer time), so its files are an hour later than the list says. Three
    // picks of each: one estimate for the card would follow the Canon and drop the Nikon's picks.
    QStringList paths;
    QList<DateTime> times;
    for (int i = 1; i <= 4; ++i) {
        paths << QStringLiteral("DCIM/100CANON/IMG_%1.JPG").arg(i, 4, 10, QChar(u'0'));
        times << local(10, i * 10);
        paths << QStringLiteral("DCIM/100NIKON/IMG_%1.JPG").arg(i, 4, 10, QChar(u'0'));
        times << local(12, i * 10 + 5); // shot at 11:(i*10+5)
    }
    const WrittenCard card(paths, times);
    QVERIFY(card.index);
    const ImportPlan result =
        buildImportPlan({entry("IMG_0001.jpg", local(10, 10)), entry("IMG_0002.jpg", local(10, 20)),
                         entry("IMG_0003.jpg", local(10, 30)), entry("IMG_0002.jpg", local(11, 25)),
                         entry("IMG_0003.jpg", local(11, 35)), entry("IMG_0004.jpg", local(11, 45, 30))},
                        *card.index, RatingFilter{}, CopyMode::automatic, *m_text);
    QCOMPARE(card.planned(result), (QStringList{"DCIM/100CANON/IMG_0001.JPG", "DCIM/100CANON/IMG_0002.JPG",
                                                "DCIM/100CANON/IMG_0003.JPG", "DCIM/100NIKON/IMG_0002.JPG",
                                                "DCIM/100NIKON/IMG_0003.JPG", "DCIM/100NIKON/IMG_0004.JPG"}));
    QCOMPARE(result.missing, 0);
    QCOMPARE(result.log.first(),
             info + "The files of …NIKON/IMG_… differ from the list's capture times by +1:00 h "
                    "(time zone or daylight saving time) – taken into account.");
    QCOMPARE(result.log.size(), 1 + 6); // no line for the Canon, one choice per pick
    QCOMPARE(result.log.at(6),
             info + "IMG_0004.JPG: found 2× – chose the one in 100NIKON (file time matches the "
                    "capture time)");
    // The row's tooltip says the same.
    QCOMPARE(result.entries.at(5).choice, result.log.at(6).mid(info.size()));
}

void TestCameraClocks::cameraWithTooFewSamplesTakesTheCardsEstimate() {
    // Three Canon picks show the card an hour ahead. The one Nikon pick is too little for an estimate of
    // its own (one sample always agrees with itself: its file, half an hour after the list's time,
    // would pass for the match at +0:30), so its camera takes the card's clock, by which that file is a
    // shot from half an hour before.
    const WrittenCard card({"DCIM/100CANON/IMG_0001.JPG", "DCIM/100CANON/IMG_0002.JPG",
                            "DCIM/100CANON/IMG_0003.JPG", "DCIM/100NIKON/DSC_0001.JPG"},
                           {local(11, 0), local(11, 10), local(11, 20), local(11, 30)});
    QVERIFY(card.index);
    const QList<SelectionEntry> entries{
        entry("IMG_0001.jpg", local(10, 0)), entry("IMG_0002.jpg", local(10, 10)),
        entry("IMG_0003.jpg", local(10, 20)), entry("DSC_0001.jpg", local(11, 0))};
    const detail::CardClocks clocks = detail::CardClocks::estimate(requestsFor(entries, *card.index), {});
    QCOMPARE(clocks.cardClock(false).offset, std::chrono::seconds(3600));
    const detail::CardClocks::Group *nikon = groupLabelled(clocks, "…NIKON/DSC_…");
    QVERIFY(nikon);
    QCOMPARE(nikon->samples, 1);
    QCOMPARE(nikon->clock, clocks.cardClock(false));
    const detail::CardClocks::Group *canon = groupLabelled(clocks, "…CANON/IMG_…");
    QVERIFY(canon);
    QCOMPARE(canon->samples, 3);

    const ImportPlan result =
        buildImportPlan(entries, *card.index, RatingFilter{}, CopyMode::automatic, *m_text);
    QCOMPARE(
        result.log,
        (QStringList{info + "The files of …CANON/IMG_… differ from the list's capture times by +1:00 h (time "
                            "zone or daylight saving time) – taken into account.",
                     info + "The files of …NIKON/DSC_… differ from the list's capture times by +1:00 h (time "
                            "zone or daylight saving time) – taken into account.",
                     warn + "Missing: DSC_0001.jpg – the card only has the shot of the same name from "
                            "10:30:00\u202FAM"}));
}

void TestCameraClocks::photoTime_data() {
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<QString>("subSeconds");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<std::optional<DateTime>>("expected");
    const auto at = [](DateTime::Kind kind, int hour, int minute, int second, int micros = 0) {
        return DateTime::fromComponents(kind, 2024, 5, 1, hour, minute, second, micros);
    };
    using Kind = DateTime::Kind;
    QTest::newRow("wall clock") << "2024:05:01 10:11:12" << QString() << QString()
                                << at(Kind::local, 10, 11, 12);
    QTest::newRow("fraction") << "2024:05:01 10:11:12"
                              << "05" << QString() << at(Kind::local, 10, 11, 12, 50'000);
    QTest::newRow("offset east") << "2024:05:01 10:11:12" << QString() << "+02:00"
                                 << at(Kind::utc, 8, 11, 12);
    QTest::newRow("offset west, half hour")
        << "2024:05:01 10:11:12" << QString() << "-03:30" << at(Kind::utc, 13, 41, 12);
    QTest::newRow("fraction and offset in the date itself")
        << "2024:05:01 10:11:12.25+01:00" << QString() << QString() << at(Kind::utc, 9, 11, 12, 250'000);
    QTest::newRow("offset not readable: wall clock")
        << "2024:05:01 10:11:12" << QString() << "+2" << at(Kind::local, 10, 11, 12);
    QTest::newRow("clock never set") << "0000:00:00 00:00:00" << QString() << QString()
                                     << std::optional<DateTime>();
    QTest::newRow("no such day") << "2024:02:30 10:00:00" << QString() << QString()
                                 << std::optional<DateTime>();
    QTest::newRow("hour 24") << "2024:05:01 24:00:00" << QString() << QString() << std::optional<DateTime>();
    QTest::newRow("empty") << QString() << QString() << QString() << std::optional<DateTime>();
}

void TestCameraClocks::photoTime() {
    QFETCH(QString, dateTime);
    QFETCH(QString, subSeconds);
    QFETCH(QString, offset);
    QFETCH(std::optional<DateTime>, expected);
    const auto given = [](const QString &text) { return text.isNull() ? std::nullopt : std::optional(text); };
    QCOMPARE(detail::_photoTime(dateTime, given(subSeconds), given(offset)), expected);
}

void TestCameraClocks::photoTimesTellApartFilesWhoseTimesWereReset() {
    // Three photos of one name copied into folders by a tool that kept no file times: every file has
    // the time of the copying. The photos carry their capture times (one with its offset from UTC, one
    // with a fraction of a second); two files alone under their names are not read.
    QTemporaryDir dir;
    const QString root = dir.path();
    const QStringList paths{root + "/copy/a/IMG_0001.JPG", root + "/copy/b/IMG_0001.JPG",
                            root + "/copy/c/IMG_0001.JPG", root + "/copy/IMG_0002.JPG",
                            root + "/copy/IMG_0003.JPG"};
    for (const QString &path : paths)
        QVERIFY(cardtree::writeFile(path, testing::tinyJpeg()));
    QVERIFY(
        testing::writeTags({{paths[0], {"DateTimeOriginal=2024:05:01 10:00:00"}},
                            {paths[1], {"DateTimeOriginal=2024:05:01 10:30:00", "SubSecTimeOriginal=40"}},
                            {paths[2], {"DateTimeOriginal=2024:05:01 09:00:00", "OffsetTimeOriginal=+00:00"}},
                            {paths[3], {"DateTimeOriginal=2024:05:01 12:00:00"}},
                            {paths[4], {"DateTimeOriginal=2024:05:01 14:07:00"}}}));
    const qint64 copied = local(18, 0).toUtc().instantMicros();
    for (const QString &path : paths)
        QVERIFY(cardtree::setModifiedMicros(path, copied));
    const CardIndex index = *cardtree::waitForIndex(root, true).index;
    // 11:00 in Berlin is 09:00 UTC: the photo in c.
    const QList<SelectionEntry> entries{
        entry("IMG_0001.jpg", local(10, 30)), entry("IMG_0001.jpg", local(11, 0)),
        entry("IMG_0002.jpg", local(12, 0)), entry("IMG_0003.jpg", local(14, 7))};

    const QStringList toRead = photosToRead(entries, index, RatingFilter{}, CopyMode::automatic);
    QCOMPARE(toRead, paths.mid(0, 3));
    const auto exifTool = QCoro::waitFor(detail::_firstWorking({QString::fromLatin1(realExifTool)}));
    QVERIFY(exifTool);
    ExifTool::Session session(*exifTool);
    const PhotoTimes times = QCoro::waitFor(readPhotoTimes(session, toRead));
    QCoro::waitFor(session.close());
    QCOMPARE(times.value(paths[1]),
             *DateTime::fromComponents(DateTime::Kind::local, 2024, 5, 1, 10, 30, 0, 400'000));
    QCOMPARE(times.value(paths[2]), *DateTime::fromComponents(DateTime::Kind::utc, 2024, 5, 1, 9, 0, 0));
    QCOMPARE(times.size(), 3);

    const auto planned = [&root](const ImportPlan &plan) {
        QStringList paths;
        for (const PlannedCopy &copy : plan.copies)
            paths.append(QDir(root).relativeFilePath(copy.file.path));
        return paths;
    };
    // By the file times alone the choice is arbitrary: all three files are as far from either row, so
    // the row nearer the time of the copying takes the first folder's, the other the next ...
    const ImportPlan byFileTimes =
        buildImportPlan(entries, index, RatingFilter{}, CopyMode::automatic, *m_text);
    QCOMPARE(planned(byFileTimes).mid(0, 2), (QStringList{"copy/b/IMG_0001.JPG", "copy/a/IMG_0001.JPG"}));
    // ... by the photos' own times it is right.
    const ImportPlan result =
        buildImportPlan(entries, index, RatingFilter{}, CopyMode::automatic, *m_text, times);
    QCOMPARE(planned(result), (QStringList{"copy/b/IMG_0001.JPG", "copy/c/IMG_0001.JPG", "copy/IMG_0002.JPG",
                                           "copy/IMG_0003.JPG"}));
    QCOMPARE(result.missing, 0);
    QCOMPARE(result.log,
             (QStringList{info + "The file times don't match the list's capture times (copied "
                                 "elsewhere?) – matching by name.",
                          info + "IMG_0001.JPG: found 3× – chose the one in b (capture time in the "
                                 "photo matches)",
                          info + "IMG_0001.JPG: found 3× – chose the one in c (capture time in the "
                                 "photo matches)"}));
}

QTEST_GUILESS_MAIN(TestCameraClocks)
#include "tst_camera_clocks.moc"
