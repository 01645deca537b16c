/*
 * Checks how DateTime builds a local or UTC time from numeric components, prints it as ISO text,
 * and converts between the two kinds and to and from QDateTime. The process is first switched to
 * the Berlin zone, because the expected offsets rest on it. The carry-over cases come from a data
 * table, while the other tests hold their values inline. A failed build gives an empty result, so
 * tests dereference it directly just where the date is known to be in range.
 */
#include "model/date_time.h"

#include <QTest>

// Local-time conversions are checked in a zone with daylight saving time.
class TestDateTime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("TZ", "Europe/Berlin");
        // tzset makes the C library read the changed TZ again; a zone it had already cached could
        // otherwise stay in use.
        tzset();
    }

    void carryOver_data()
    {
        QTest::addColumn<QList<qint64>>("components");
        QTest::addColumn<QString>("iso");
        QTest::newRow("plain") << QList<qint64>{2024, 5, 1, 10, 11, 12, 0} << "2024-05-01T10:11:12";
        QTest::newRow("month 13") << QList<qint64>{2024, 13, 1, 0, 0, 0, 0} << "2025-01-01T00:00:00";
        // 2024 is a leap year, so day 30 lies one past the 29th and becomes 1 March.
        QTest::newRow("30 February") << QList<qint64>{2024, 2, 30, 0, 0, 0, 0} << "2024-03-01T00:00:00";
        QTest::newRow("hour 24") << QList<qint64>{2024, 12, 31, 24, 0, 0, 0} << "2025-01-01T00:00:00";
        QTest::newRow("month 0") << QList<qint64>{2024, 0, 1, 0, 0, 0, 0} << "2023-12-01T00:00:00";
        QTest::newRow("microseconds") << QList<qint64>{2024, 5, 1, 10, 11, 12, 5} << "2024-05-01T10:11:12.000005";
        QTest::newRow("year zero") << QList<qint64>{0, 1, 1, 0, 0, 0, 0} << "0000-01-01T00:00:00";
        QTest::newRow("negative year") << QList<qint64>{-1, 12, 31, 0, 0, 0, 0} << "-0001-12-31T00:00:00";
        // The last microsecond before 1970 must not be rounded or shifted across the epoch.
        QTest::newRow("before epoch") << QList<qint64>{1969, 12, 31, 23, 59, 59, 999999}
                                      << "1969-12-31T23:59:59.999999";
    }

    void carryOver()
    {
        QFETCH(QList<qint64>, components);
        QFETCH(QString, iso);
        const auto time = DateTime::fromComponents(DateTime::Kind::local, components[0], components[1],
                                                   components[2], components[3], components[4],
                                                   components[5], components[6]);
        QVERIFY(time);
        QCOMPARE(time->toIsoString(), iso);
    }

    void outsideTheRangeGivesNothing()
    {
        // The accepted day below, 13 September 275760, lies exactly 100,000,000 days after
        // 1970-01-01.
        QVERIFY(!DateTime::fromComponents(DateTime::Kind::utc, 275'761, 1, 1));
        QVERIFY(DateTime::fromComponents(DateTime::Kind::utc, 275'760, 9, 13));
        QVERIFY(!DateTime::fromComponents(DateTime::Kind::utc, -271'822, 1, 1));
        // Years whose microseconds no longer fit in 64 bits.
        QVERIFY(!DateTime::fromComponents(DateTime::Kind::utc, 299'999, 12, 31));
        QVERIFY(!DateTime::fromComponents(DateTime::Kind::local, -299'999, 1, 1));
    }

    void localAndUtcConvertKeepingMicroseconds()
    {
        // Summer time in Berlin is two hours ahead of UTC, winter time one.
        const auto summer = *DateTime::fromComponents(DateTime::Kind::local, 2024, 5, 1, 10, 0, 0, 123456);
        // 10:00 minus two hours is 08:00; all six fraction digits survive, although QDateTime
        // holds milliseconds.
        QCOMPARE(summer.toUtc().toIsoString(), QStringLiteral("2024-05-01T08:00:00.123456Z"));
        QCOMPARE(summer.toUtc().toLocal(), summer);
        const auto winter = *DateTime::fromComponents(DateTime::Kind::local, 2024, 1, 1, 0, 30);
        // 00:30 minus one hour crosses midnight, and with it the year.
        QCOMPARE(winter.toUtc().toIsoString(), QStringLiteral("2023-12-31T23:30:00Z"));
        QCOMPARE(winter.instantMicros(), winter.toUtc().micros());
    }

    void equalityNeedsTheSameKind()
    {
        const auto local = *DateTime::fromComponents(DateTime::Kind::local, 2024, 5, 1, 10);
        const auto utc = local.toUtc();
        QCOMPARE(local.instantMicros(), utc.instantMicros());
        // Both denote the same instant, yet equality also compares the kind.
        QVERIFY(!(local == utc));
        QVERIFY(utc == *DateTime::fromComponents(DateTime::Kind::utc, 2024, 5, 1, 8));
    }

    void fromQDateTimeKeepsTheWallClock()
    {
        const QDateTime file(QDate(2024, 5, 1), QTime(10, 0, 59, 250), Qt::LocalTime);
        const DateTime time = DateTime::fromQDateTime(file);
        QCOMPARE(time.kind(), DateTime::Kind::local);
        // 250 milliseconds appear as 250000 microseconds.
        QCOMPARE(time.toIsoString(), QStringLiteral("2024-05-01T10:00:59.250000"));
        QCOMPARE(time.toQDateTime(), file);
    }
};

QTEST_GUILESS_MAIN(TestDateTime)
#include "tst_date_time.moc"
