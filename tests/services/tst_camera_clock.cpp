/*
 * Checks how far a card's file times lie from the capture times in a list, and how that difference
 * is used to pick files. Small builders turn offsets from one fixed moment into files, entries and
 * requests; the estimator reduces these to a clock with an offset and two flags, which the tests
 * compare with hand-worked values. Further tests take a clock directly to measure distances,
 * choose the closest file and format an offset. The last one compares cached zone conversions with
 * the plain ones. The process-wide time zone is shared state: it is set before the first test and
 * put back after each row that changes it.
 */
#include "services/plan/camera_clocks_detail.h"

#include <QScopeGuard>
#include <QTest>

#include <ctime>

using std::chrono::microseconds;
using std::chrono::seconds;

namespace {

// 2024-05-01 10:00:00 UTC.
constexpr qint64 baseMicros = 1'714'557'600'000'000;

// A moment counted from the base, negative for earlier; utcAt(120, 900'000) is 10:02:00.9 UTC.
DateTime utcAt(qint64 secondsAfterBase, qint64 micros = 0) {
    return DateTime::fromMicros(DateTime::Kind::utc,
                                baseMicros + secondsAfterBase * DateTime::microsPerSecond + micros);
}

CardFile fileAt(const QString &path, const DateTime &modified) {
    return CardFile{path, modified, 1};
}

// The name is the same in each entry and need not match the files' names, because the pools handed
// to a request already settle which files compete.
SelectionEntry entryAt(std::optional<DateTime> capturedAt, bool withoutSeconds = false) {
    SelectionEntry entry;
    entry.fileName = QStringLiteral("IMG_0001.JPG");
    entry.capturedAt = capturedAt;
    entry.withoutSeconds = withoutSeconds;
    return entry;
}

detail::Request requestWithPools(qsizetype position, const SelectionEntry &entry,
                                 QList<QList<CardFile>> pools) {
    return detail::Request{.position = position, .entry = entry, .pools = std::move(pools)};
}

// One request per sample, each with one pool holding a file that many seconds after the capture time.
QList<detail::Request> requestsForSamples(const QList<qint64> &samples) {
    QList<detail::Request> requests;
    // The list's size before the append serves as both position and file number, so the first
    // sample gets position 0 and /c/0.JPG.
    for (qint64 sample : samples)
        requests.append(
            requestWithPools(requests.size(), entryAt(utcAt(0)),
                             {{fileAt(QStringLiteral("/c/%1.JPG").arg(requests.size()), utcAt(sample))}}));
    return requests;
}

// The estimate of the whole card by the file times.
detail::Clock cardEstimate(const QList<detail::Request> &requests) {
    return detail::CardClocks::estimate(requests, {}).cardClock(false);
}

} // namespace

// Qt Test runs initTestCase first, then the other slots, calling one once per row where a slot of
// the same name ending in _data exists.
class TestCameraClock : public QObject {
    Q_OBJECT

private slots:
    // Local and UTC times differ here, so mixing them up shows.
    void initTestCase() {
        // The C library reads TZ again only at tzset, so the two calls belong together and must
        // come before any local conversion.
        qputenv("TZ", "Europe/Berlin");
        ::tzset();
        // Berlin is two hours ahead of UTC in May, so 10:00 UTC must read 12; this fails at once
        // if the zone did not take effect.
        QCOMPARE(utcAt(0).toLocal().hour(), 12);
    }

    void estimate_data();
    void estimate();
    void samplesComeFromEachPoolsClosestFile();
    void entriesWithoutCaptureTimeGiveNoSamples();
    void formatOffset_data();
    void formatOffset();
    void fileTimeWithoutSecondsUsesTheLocalMinute();
    void distanceAppliesTheOffset();
    void closest();
    void localInstantsAgreeWithTheSystemZone_data();
    void localInstantsAgreeWithTheSystemZone();
};

// The rows pin down the rule: take the median sample, round it to a quarter hour (900 s), and rely
// on it if it is at most 14 hours, the median lies within 120 s of it and at least half the
// samples agree. Otherwise the offset falls back to 0.
void TestCameraClock::estimate_data() {
    QTest::addColumn<QList<qint64>>("samples");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<bool>("reliable");
    QTest::addColumn<bool>("measured");
    // Only this row expects measured to be false, which tells "nothing to go by" from "samples
    // that gave no usable offset".
    QTest::newRow("no samples") << QList<qint64>{} << qint64(0) << false << false;
    QTest::newRow("small differences") << QList<qint64>{12, 40, -5} << qint64(0) << true << true;
    QTest::newRow("one hour ahead") << QList<qint64>{3590, 3600, 3630} << qint64(3600) << true << true;
    QTest::newRow("one hour behind") << QList<qint64>{-3610, -3600, -3590} << qint64(-3600) << true << true;
    QTest::newRow("median 100 s from a quarter")
        << QList<qint64>{3700, 3700, 3700} << qint64(3600) << true << true;
    // The limit of 120 s is inclusive: 3720 - 3600 is exactly 120.
    QTest::newRow("median 120 s from a quarter") << QList<qint64>{3720, 3720} << qint64(3600) << true << true;
    QTest::newRow("median 150 s from a quarter")
        << QList<qint64>{3750, 3750, 3750} << qint64(0) << false << true;
    // 6750 s is seven and a half quarters, 450 s from both 6300 and 7200, far outside the 120 s.
    QTest::newRow("halfway goes away from zero")
        << QList<qint64>{6750, 6750, 6750} << qint64(0) << false << true;
    QTest::newRow("within 14 hours") << QList<qint64>{50400, 50400} << qint64(50400) << true << true;
    QTest::newRow("beyond 14 hours") << QList<qint64>{51000, 51000, 51000} << qint64(0) << false << true;
    // The upper middle would be 3600 and give an hour; the lower one is 0, and two of four samples
    // agreeing is enough.
    QTest::newRow("even count takes the lower middle")
        << QList<qint64>{0, 0, 3600, 3600} << qint64(0) << true << true;
    QTest::newRow("majority an hour ahead") << QList<qint64>{0, 3600, 3600} << qint64(3600) << true << true;
    QTest::newRow("half agrees") << QList<qint64>{3600, 3600, 9000, 20000} << qint64(3600) << true << true;
    // The median 9000 is exactly ten quarters, but it is the only one of three samples that
    // agrees.
    QTest::newRow("less than half agrees") << QList<qint64>{3600, 9000, 20000} << qint64(0) << false << true;
    // The median 310 is nearer to 0 than to 900, yet 310 s away from it, so a clock that is simply
    // wrong is not taken for a zone difference.
    QTest::newRow("camera five minutes fast") << QList<qint64>{300, 310, 320} << qint64(0) << false << true;
    QTest::newRow("India") << QList<qint64>{19800, 19790} << qint64(19800) << true << true;
}

void TestCameraClock::estimate() {
    QFETCH(QList<qint64>, samples);
    QFETCH(qint64, offset);
    QFETCH(bool, reliable);
    QFETCH(bool, measured);
    const detail::Clock clock = cardEstimate(requestsForSamples(samples));
    QCOMPARE(clock.offset, microseconds(seconds(offset)));
    QCOMPARE(clock.reliable, reliable);
    QCOMPARE(clock.measured, measured);
}

void TestCameraClock::samplesComeFromEachPoolsClosestFile() {
    // A RAW pool and an image pool give two samples; within a pool the file closest to the capture time
    // counts (here the one an hour ahead, not the one a day ahead). Samples: 3600, 3600 and 0.
    QList<detail::Request> requests;
    requests.append(requestWithPools(0, entryAt(utcAt(0)),
                                     {{fileAt("/c/a.CR3", utcAt(86'400)), fileAt("/c/b.CR3", utcAt(3600))},
                                      {fileAt("/c/a.JPG", utcAt(3601))}}));
    requests.append(requestWithPools(1, entryAt(utcAt(0)), {{fileAt("/c/c.JPG", utcAt(0))}}));
    const detail::Clock clock = cardEstimate(requests);
    // In order the samples are 0, 3600 and 3601, with the median at 3600. If only one pool per
    // request counted, 0 and 3600 would remain and the lower middle would give 0.
    QCOMPARE(clock.offset, microseconds(seconds(3600)));
    // Guards the choice within the pool: with the file a day ahead the samples would be 0, 3601
    // and 86400, and only one of three would agree.
    QVERIFY(clock.reliable);

    // Samples are whole seconds truncated toward zero: 120.9 s is still within 120 s of 0.
    const detail::Clock truncated =
        cardEstimate({requestWithPools(0, entryAt(utcAt(0)), {{fileAt("/c/a.JPG", utcAt(120, 900'000))}})});
    QVERIFY(truncated.reliable);
}

void TestCameraClock::entriesWithoutCaptureTimeGiveNoSamples() {
    const QList<detail::Request> requests{
        requestWithPools(0, entryAt(std::nullopt), {{fileAt("/c/a.JPG", utcAt(3600))}})};
    // The pool does hold a file, but without a capture time there is nothing to subtract, so the
    // result equals a default clock.
    QCOMPARE(cardEstimate(requests), detail::Clock());
}

void TestCameraClock::formatOffset_data() {
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QString>("text");
    QTest::newRow("+1:00") << qint64(3600) << "+1:00";
    // The sign is the typographic minus U+2212, not the ASCII hyphen.
    QTest::newRow("-1:00") << qint64(-3600) << QString(QChar(0x2212)) + "1:00";
    QTest::newRow("+5:30") << qint64(19800) << "+5:30";
    QTest::newRow("+5:45") << qint64(20700) << "+5:45";
    QTest::newRow("-9:30") << qint64(-34200) << QString(QChar(0x2212)) + "9:30";
    QTest::newRow("+14:00") << qint64(50400) << "+14:00";
    QTest::newRow("zero") << qint64(0) << "+0:00";
    // 3659 s is 1 h 0 min 59 s; the rest below a minute is dropped, not rounded up.
    QTest::newRow("seconds truncated") << qint64(3659) << "+1:00";
}

void TestCameraClock::formatOffset() {
    QFETCH(qint64, offset);
    QFETCH(QString, text);
    QCOMPARE(detail::_formatOffset(seconds(offset)), text);
}

void TestCameraClock::fileTimeWithoutSecondsUsesTheLocalMinute() {
    const std::optional<DateTime> tenOClock =
        DateTime::fromComponents(DateTime::Kind::local, 2024, 5, 1, 10, 0);
    const std::optional<DateTime> modified =
        DateTime::fromComponents(DateTime::Kind::local, 2024, 5, 1, 10, 0, 59, 999'999);
    QVERIFY(tenOClock && modified);
    // The card gives exact instants.
    const CardFile file = fileAt("/c/a.JPG", modified->toUtc());
    const detail::Clock clock;
    // The file's 10:00:59.999999 is cut to 10:00 in local time, as the entry has no seconds.
    // Otherwise a matching file could seem almost a minute off.
    QCOMPARE(clock._fileTime(entryAt(tenOClock, true), file.modified), *tenOClock);
    QCOMPARE(clock.distance(entryAt(tenOClock, true), file.modified), microseconds(0));
    // With seconds the full difference counts.
    QCOMPARE(clock.distance(entryAt(tenOClock, false), file.modified), microseconds(59'999'999));
}

void TestCameraClock::distanceAppliesTheOffset() {
    detail::Clock clock;
    clock.offset = seconds(3600);
    // The file is 3630 s after the base; less the offset of 3600 that leaves 30, and measured from
    // a capture time at 60 it leaves -30, hence 30 again.
    const CardFile file = fileAt("/c/a.JPG", utcAt(3600 + 30));
    QCOMPARE(clock.distance(entryAt(utcAt(0)), file.modified), microseconds(seconds(30)));
    // Absolute: a file before the capture time is as far as one after it.
    QCOMPARE(clock.distance(entryAt(utcAt(60)), file.modified), microseconds(seconds(30)));
    // No capture time gives no distance at all, which callers must keep apart from a distance of
    // 0.
    QCOMPARE(clock.distance(entryAt(std::nullopt), file.modified), std::nullopt);
    // A capture time without zone (local) and a file instant compare as instants.
    QCOMPARE(clock.distance(entryAt(utcAt(0).toLocal()), file.modified), microseconds(seconds(30)));
}

void TestCameraClock::closest() {
    // From the base these lie 100, 40, 40, 20 and 20 s away, so the tie between the last two is
    // decided by their order in the list.
    const QList<CardFile> files{fileAt("/c/1.JPG", utcAt(100)), fileAt("/c/2.JPG", utcAt(-40)),
                                fileAt("/c/3.JPG", utcAt(40)), fileAt("/c/4.JPG", utcAt(20)),
                                fileAt("/c/5.JPG", utcAt(-20))};
    const QList<CardFile> sameTime{fileAt("/c/a.JPG", utcAt(5)), fileAt("/c/b.JPG", utcAt(5))};
    // Without samples (no capture time) the clocks keep offset 0.
    const detail::CardClocks clocks =
        detail::CardClocks::estimate({requestWithPools(0, entryAt(std::nullopt), {files}),
                                      requestWithPools(1, entryAt(std::nullopt), {sameTime})},
                                     {});
    QCOMPARE(clocks.closest(entryAt(utcAt(0)), files).path, "/c/4.JPG");     // 4 and 5 tie: the first wins
    QCOMPARE(clocks.closest(entryAt(std::nullopt), files).path, "/c/1.JPG"); // the newest
    QCOMPARE(clocks.closest(entryAt(std::nullopt), sameTime).path, "/c/a.JPG");
}

// Each date is the day of a clock change in the small hours, which the five hours walked from
// local midnight include.
void TestCameraClock::localInstantsAgreeWithTheSystemZone_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::newRow("Berlin, hour skipped") << QByteArray("Europe/Berlin") << 3 << 31;
    QTest::newRow("Berlin, hour repeated") << QByteArray("Europe/Berlin") << 10 << 27;
    // A half-hour change, at a UTC time that is not on the hour.
    QTest::newRow("Lord Howe, half hour repeated") << QByteArray("Australia/Lord_Howe") << 4 << 7;
    // At 2:00 local time, UTC+10:30, the clock jumps to 2:30; that is 15:30 UTC on the day before.
    QTest::newRow("Lord Howe, half hour skipped") << QByteArray("Australia/Lord_Howe") << 10 << 6;
}

void TestCameraClock::localInstantsAgreeWithTheSystemZone() {
    QFETCH(QByteArray, zone);
    QFETCH(int, month);
    QFETCH(int, day);
    qputenv("TZ", zone);
    ::tzset();
    // A failing QCOMPARE returns from the function at once, so only a guard restores Berlin time
    // for later rows and tests on that path too.
    const auto restore = qScopeGuard([] {
        qputenv("TZ", "Europe/Berlin");
        ::tzset();
    });
    // Across the clock change of 2024, every 7 minutes and 13 seconds, the cached conversions give what
    // DateTime gives.
    detail::LocalInstants instants;
    const DateTime midnight = *DateTime::fromComponents(DateTime::Kind::local, 2024, month, day);
    // The step of 433 s divides neither an hour nor a half hour, so the 42 probes fall at varying
    // minutes. One converter serves them all: an offset cached before the change and wrongly kept
    // after it would show.
    for (qint64 step = 0; step < 5 * 3'600; step += 7 * 60 + 13) {
        const DateTime wall = midnight.addMicros(step * DateTime::microsPerSecond + 250'000);
        QCOMPARE(instants.instantOf(wall), wall.instantMicros());
        // The way back starts from real instants, which exist exactly once even where the local
        // hour is skipped or repeated.
        const qint64 instant = midnight.toUtc().micros() + step * DateTime::microsPerSecond;
        QCOMPARE(instants.localOf(instant), DateTime::fromMicros(DateTime::Kind::utc, instant).toLocal());
    }
    const DateTime utc = utcAt(0);
    // A value already in UTC must come through unshifted, although the zone in force is not UTC.
    QCOMPARE(instants.instantOf(utc), utc.micros());
}

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestCameraClock)
#include "tst_camera_clock.moc"
