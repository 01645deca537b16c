// The copying speed as a moving average and the time left from it.

#include "controller/transfer_rate.h"

#include <QTest>

class TestTransferRate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Nothing is told before the copies after the first have run a second and two of them settled.
    void nothingToGoByYet() {
        TransferRate rate;
        QCOMPARE(rate.bytesPerSecond(), std::nullopt);
        rate.start(10'000'000);
        QCOMPARE(rate.secondsLeft(), std::nullopt);
        rate.add(500, 2'000'000, 2'000'000);
        QCOMPARE(rate.bytesPerSecond(), std::nullopt);
        rate.add(1'000, 1'000'000, 1'000'000);
        QCOMPARE(rate.bytesPerSecond(), std::nullopt);
        rate.add(1'400, 1'000'000, 1'000'000);
        QCOMPARE(rate.bytesPerSecond(), std::nullopt); // 900 ms after the first
        rate.add(1'500, 1'000'000, 1'000'000);
        QCOMPARE(rate.bytesPerSecond(), std::optional<double>(3e6));
        // Failed copies move nothing: still no speed, however long it takes.
        TransferRate failing;
        failing.start(1'000);
        for (qint64 ms : {1'000, 3'000, 5'000})
            failing.add(ms, 0, 300);
        QCOMPARE(failing.bytesPerSecond(), std::nullopt);
    }

    // Copies settle at these times with these bytes; the speed and time left after the last one.
    void movingAverage_data() {
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<QList<qint64>>("bytes");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<double>("speed");
        QTest::addColumn<qint64>("left");
        QTest::newRow("steady") << QList<qint64>{1'000, 2'000, 3'000}
                                << QList<qint64>{1'000'000, 1'000'000, 1'000'000} << qint64(10'000'000) << 1e6
                                << qint64(7);
        // The first copy ends 3 s into the run (ExifTool starting, the card waking up); then 12 copies of
        // 1 MB take a tenth of a second each. Counted from the run's start the pace would be 3.1 MB/s and
        // the time left 7 s instead of 2.
        QList<qint64> times;
        for (qint64 ms = 3'000; ms <= 4'200; ms += 100)
            times << ms;
        QTest::newRow("the first copy's start is left out")
            << times << QList<qint64>(times.size(), 1'000'000) << qint64(33'000'000) << 1e7 << qint64(2);
        // 2 MB in 10 s, then 2 MB every 2 s: the slow part lies more than 8 s back and no longer counts.
        QTest::newRow("a slow stretch drops out")
            << QList<qint64>{1'000, 2'000, 12'000, 14'000, 16'000, 18'000, 20'000}
            << QList<qint64>{1'000'000, 1'000'000, 2'000'000, 2'000'000, 2'000'000, 2'000'000, 2'000'000}
            << qint64(20'000'000) << 1e6 << qint64(8);
        QTest::newRow("time left rounds up")
            << QList<qint64>{0, 1'500, 3'000} << QList<qint64>{1'000'000, 1'000'000, 1'000'000}
            << qint64(10'000'000) << 2e6 / 3 << qint64(11);
    }

    void movingAverage() {
        QFETCH(QList<qint64>, times);
        QFETCH(QList<qint64>, bytes);
        QFETCH(qint64, total);
        QFETCH(double, speed);
        QFETCH(qint64, left);
        TransferRate rate;
        rate.start(total);
        for (qsizetype i = 0; i < times.size(); ++i)
            rate.add(times.at(i), bytes.at(i), bytes.at(i));
        QVERIFY(rate.bytesPerSecond());
        QVERIFY2(qAbs(*rate.bytesPerSecond() - speed) < 1.0,
                 qPrintable(QString::number(*rate.bytesPerSecond())));
        QCOMPARE(rate.secondsLeft(), std::optional<qint64>(left));
    }

    // A failed copy adds no speed but is done with: the time left shrinks by its bytes.
    void failedCopiesCountAsDone() {
        TransferRate rate;
        rate.start(5'000'000);
        for (qint64 ms : {0, 1'000, 2'000})
            rate.add(ms, 1'000'000, 1'000'000);
        QCOMPARE(rate.secondsLeft(), std::optional<qint64>(2));
        rate.add(2'000, 0, 1'000'000);
        QCOMPARE(rate.bytesPerSecond(), std::optional<double>(1e6));
        QCOMPARE(rate.secondsLeft(), std::optional<qint64>(1));
    }
};

QTEST_GUILESS_MAIN(TestTransferRate)
#include "tst_transfer_rate.moc"
