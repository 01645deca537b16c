// The copying speed as a moving average and the time left from it.

#include "controller/transfer_rate.h"

#include <QTest>

class TestTransferRate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nothingToGoByYet() {
        TransferRate rate;
        QCOMPARE(rate.bytesPerSecond(), std::nullopt);
        rate.start(5'000, 10'000'000);
        QCOMPARE(rate.secondsLeft(), std::nullopt);
        // One fast file after half a second says too little.
        rate.add(5'500, 2'000'000, 2'000'000);
        QCOMPARE(rate.bytesPerSecond(), std::nullopt);
        // Failed copies move nothing: still no speed, however long it takes.
        TransferRate failing;
        failing.start(0, 1'000);
        failing.add(3'000, 0, 500);
        QCOMPARE(failing.bytesPerSecond(), std::nullopt);
    }

    // Copies settle at these times with these bytes; the speed and time left after the last one.
    void movingAverage_data() {
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<QList<qint64>>("bytes");
        QTest::addColumn<double>("speed");
        QTest::addColumn<qint64>("left");
        // 10 MB planned in all.
        QTest::newRow("steady from the start")
            << QList<qint64>{1'000, 2'000} << QList<qint64>{1'000'000, 1'000'000} << 1e6 << qint64(8);
        // 1 MB in the first 10 s, then 1 MB/s: the start lies more than 8 s back and no longer counts
        // (over the whole run it would be 0.5 MB/s).
        QTest::newRow("a slow start drops out")
            << QList<qint64>{10'000, 12'000, 14'000, 16'000, 18'000}
            << QList<qint64>{1'000'000, 2'000'000, 2'000'000, 2'000'000, 2'000'000} << 1e6 << qint64(1);
        QTest::newRow("time left rounds up")
            << QList<qint64>{3'000} << QList<qint64>{3'000'000} << 1e6 << qint64(7);
    }

    void movingAverage() {
        QFETCH(QList<qint64>, times);
        QFETCH(QList<qint64>, bytes);
        QFETCH(double, speed);
        QFETCH(qint64, left);
        TransferRate rate;
        rate.start(0, 10'000'000);
        for (qsizetype i = 0; i < times.size(); ++i)
            rate.add(times.at(i), bytes.at(i), bytes.at(i));
        QCOMPARE(rate.bytesPerSecond(), std::optional<double>(speed));
        QCOMPARE(rate.secondsLeft(), std::optional<qint64>(left));
    }

    // A failed copy adds no speed but is done with: the time left shrinks by its bytes.
    void failedCopiesCountAsDone() {
        TransferRate rate;
        rate.start(0, 4'000'000);
        rate.add(2'000, 2'000'000, 2'000'000);
        QCOMPARE(rate.secondsLeft(), std::optional<qint64>(2));
        rate.add(2'000, 0, 1'000'000);
        QCOMPARE(rate.bytesPerSecond(), std::optional<double>(1e6));
        QCOMPARE(rate.secondsLeft(), std::optional<qint64>(1));
    }
};

QTEST_GUILESS_MAIN(TestTransferRate)
#include "tst_transfer_rate.moc"
