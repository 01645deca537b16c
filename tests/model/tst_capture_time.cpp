// Capture time and rating cells, and the table-wide decisions about their notation.

#include "model/selection_list.h"
#include "model/selection_list_detail.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// "" for no time, else the ISO form (with "Z" when UTC) and " min" when the seconds were missing.
QString describe(const std::optional<CaptureTime> &time) {
    // Rows for refused text therefore expect an empty string, which no accepted time can produce.
    if (!time)
        return QString();
    return time->time.toIsoString() + (time->withoutSeconds ? u" min"_s : QString());
}

} // namespace

// The slots go from single cells to whole tables. captureTimes is handed the month-first choice as
// a column, while slashDatesMonthFirst tests how that choice is made from a table's rows.
class TestCaptureTime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void captureTimes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("monthFirst");
        QTest::addColumn<QString>("expected");

        QTest::newRow("ISO-like, invalid day") << u"2024-02-30 10:00"_s << false << QString();
        // This form checks each component. The general ISO reading tested by iso8601 would carry
        // an hour past 23 into the next day, which would hide a typing error in a list.
        QTest::newRow("ISO-like, hour 25 is not carried over")
            << u"2024-05-01T25:00:00"_s << false << QString();
        QTest::newRow("leap day") << u"2024-02-29 10:00"_s << false << u"2024-02-29T10:00:00 min"_s;
        QTest::newRow("camera form") << u"2024:05:01 10:11:12"_s << false << u"2024-05-01T10:11:12"_s;
        // Hyphens and colons may be mixed within the date, and either T or a blank may come before
        // the clock.
        QTest::newRow("mixed separators") << u"2024:05-01T10:11"_s << false << u"2024-05-01T10:11:00 min"_s;
        // Trimming covers more than ASCII blanks: the no-break space, the line feed and the byte
        // order mark go too.
        QTest::newRow("surrounding white space")
            << u"\u00a0 2024-05-01 10:11:12\n\ufeff"_s << false << u"2024-05-01T10:11:12"_s;
        QTest::newRow("ISO with Z") << u"2024-05-01T10:11:12Z"_s << false << u"2024-05-01T10:11:12Z"_s;
        // No "min" here although the seconds are missing: only forms without a zone carry that
        // mark, as the row with mixed separators shows.
        QTest::newRow("ISO with Z, no seconds")
            << u"2024-05-01T10:11Z"_s << false << u"2024-05-01T10:11:00Z"_s;
        QTest::newRow("ISO with fraction")
            << u"2024-05-01T10:11:12.5"_s << false << u"2024-05-01T10:11:12.500000"_s;
        // An offset is subtracted to get UTC: 10:11:12 less two hours is 08:11:12. The result is
        // then a UTC time and not a local one.
        QTest::newRow("ISO with offset")
            << u"2024-05-01T10:11:12+02:00"_s << false << u"2024-05-01T08:11:12Z"_s;
        // A negative offset is added: 00:30 plus 1:30 gives 02:00 UTC.
        QTest::newRow("ISO with negative offset")
            << u"2024-05-01T00:30:00-01:30"_s << false << u"2024-05-01T02:00:00Z"_s;
        // A fraction is read after a T but refused after a blank.
        QTest::newRow("fraction after a blank") << u"2024-05-01 10:11:12.5"_s << false << QString();
        QTest::newRow("dotted") << u"01.05.2024 10:00"_s << false << u"2024-05-01T10:00:00 min"_s;
        // Dotted dates are day-first whatever the table says; the month-first choice affects
        // slashes only.
        QTest::newRow("dotted, month-first table")
            << u"01.05.2024 10:00"_s << true << u"2024-05-01T10:00:00 min"_s;
        QTest::newRow("slashes day-first") << u"01/05/2024 10:00"_s << false << u"2024-05-01T10:00:00 min"_s;
        QTest::newRow("slashes month-first") << u"01/05/2024 10:00"_s << true << u"2024-01-05T10:00:00 min"_s;
        QTest::newRow("PM with comma") << u"1/5/24, 3:07 PM"_s << false << u"2024-05-01T15:07:00 min"_s;
        // On a 12-hour clock 12 a.m. is hour 0, so 12:30 becomes 00:30. At 12 p.m. the hour stays
        // 12 instead of becoming 24.
        QTest::newRow("12:30 a.m.") << u"1/5/24 12:30 a.m."_s << false << u"2024-05-01T00:30:00 min"_s;
        QTest::newRow("12 PM is noon") << u"1/5/24 12:00:05pm"_s << false << u"2024-05-01T12:00:05"_s;
        QTest::newRow("dotted with PM")
            << u"01.05.2024 10:00 P.M."_s << false << u"2024-05-01T22:00:00 min"_s;
        // With a marker the hour must lie between 1 and 12, so both 13 PM and 0 AM are refused
        // rather than guessed at.
        QTest::newRow("13 PM") << u"1/5/24 13:00 PM"_s << false << QString();
        QTest::newRow("0 AM") << u"1/5/24 0:15 AM"_s << false << QString();
        // A two-digit year means 2000 plus its value. There is no pivot, so 99 is 2099 and not
        // 1999.
        QTest::newRow("two-digit year 99") << u"31.12.99 23:59:59"_s << false << u"2099-12-31T23:59:59"_s;
        // The value counts, not the number of digits: 0024 is below 100 and gets 2000 added, while
        // 0100 in the next row stays as it is.
        QTest::newRow("year 0024") << u"31.12.0024 23:59"_s << false << u"2024-12-31T23:59:00 min"_s;
        QTest::newRow("year 0100") << u"31.12.0100 23:59"_s << false << u"0100-12-31T23:59:00 min"_s;
        QTest::newRow("three-digit year") << u"31.12.024 23:59"_s << false << QString();
        QTest::newRow("mixed date separators") << u"01.05/2024 10:00"_s << false << QString();
        QTest::newRow("ideographic spaces")
            << u"01/05/2024\u3000\u300010:00"_s << false << u"2024-05-01T10:00:00 min"_s;
        // A comma may precede the blank between date and clock, but cannot replace it.
        QTest::newRow("no space before the clock") << u"01/05/2024,10:00"_s << false << QString();
        QTest::newRow("second 60") << u"01.05.2024 10:00:60"_s << false << QString();
        QTest::newRow("month 13") << u"01.13.2024 10:00"_s << false << QString();
        QTest::newRow("31 April") << u"31.04.2024 10:00"_s << false << QString();
        QTest::newRow("29 February of a common year") << u"29.02.2023 10:00"_s << false << QString();
        QTest::newRow("hyphens") << u"01-05-2024 10:00"_s << false << QString();
        QTest::newRow("dotted without time") << u"01.05.2024"_s << false << QString();
        // A capture time needs a clock, so a bare date is refused here even though the general ISO
        // reading takes it as midnight.
        QTest::newRow("ISO date without time") << u"2024-05-01"_s << false << QString();
        // With a fraction and an offset the text goes to the general reading, which allows an
        // offset of a full day. 24 hours less is the same time on the day before, and the single
        // microsecond survives.
        QTest::newRow("general reading carries over")
            << u"2024-05-01T10:11:12.000001+24:00"_s << false << u"2024-04-30T10:11:12.000001Z"_s;
        QTest::newRow("general reading rejects") << u"2024-05-01Tnoon"_s << false << QString();
        QTest::newRow("empty") << QString() << false << QString();
    }

    void captureTimes() {
        QFETCH(QString, text);
        QFETCH(bool, monthFirst);
        QFETCH(QString, expected);
        QCOMPARE(describe(SelectionList::parseCaptureTimeDetailed(text, monthFirst)), expected);
    }

    void iso8601_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("date only") << u"2024-05-01"_s << u"2024-05-01T00:00:00"_s;
        QTest::newRow("basic format") << u"20240501T101112Z"_s << u"2024-05-01T10:11:12Z"_s;
        QTest::newRow("blank before time") << u"2024-05-01 10:11"_s << u"2024-05-01T10:11:00"_s;
        QTest::newRow("hour only") << u"2024-05-01T10"_s << u"2024-05-01T10:00:00"_s;
        QTest::newRow("lower-case z") << u"2024-05-01T10:11:12z"_s << u"2024-05-01T10:11:12Z"_s;
        QTest::newRow("blank before zone") << u"2024-05-01T10:11:12 +0200"_s << u"2024-05-01T08:11:12Z"_s;
        // An offset may leave out its minutes: -02 means two hours behind UTC, so 10:11:12 becomes
        // 12:11:12.
        QTest::newRow("offset hours only") << u"2024-05-01T10:11:12-02"_s << u"2024-05-01T12:11:12Z"_s;
        QTest::newRow("comma fraction") << u"2024-05-01T10:11:12,5"_s << u"2024-05-01T10:11:12.500000"_s;
        QTest::newRow("microseconds kept")
            << u"2024-05-01T10:11:12.000007"_s << u"2024-05-01T10:11:12.000007"_s;
        // Extra digits are cut off, not rounded: .1234569 would otherwise end in 457.
        QTest::newRow("digits after six dropped")
            << u"2024-05-01T10:11:12.1234569"_s << u"2024-05-01T10:11:12.123456"_s;
        // Two-digit components that are too large carry over instead of failing: month 13 of 2024
        // is January 2025.
        QTest::newRow("month 13") << u"2024-13-01"_s << u"2025-01-01T00:00:00"_s;
        // February 2024 has 29 days, so day 30 is one day past its end and becomes 1 March.
        QTest::newRow("30 February") << u"2024-02-30T10:00"_s << u"2024-03-01T10:00:00"_s;
        QTest::newRow("hour 24") << u"2024-05-01T24:00:00"_s << u"2024-05-02T00:00:00"_s;
        QTest::newRow("second 60") << u"2024-12-31T23:59:60Z"_s << u"2025-01-01T00:00:00Z"_s;
        QTest::newRow("signed six-digit year") << u"+002024-05-01T10:00Z"_s << u"2024-05-01T10:00:00Z"_s;
        QTest::newRow("year zero") << u"0000-01-01T00:00:00Z"_s << u"0000-01-01T00:00:00Z"_s;
        QTest::newRow("negative year") << u"-0001-12-31"_s << u"-0001-12-31T00:00:00"_s;
        // This is 100,000,000 days after 1970, or 8.64e18 microseconds, which still fits below the
        // signed 64-bit limit of about 9.22e18. One microsecond more is refused in the next row.
        QTest::newRow("last representable instant")
            << u"+275760-09-13T00:00:00Z"_s << u"275760-09-13T00:00:00Z"_s;
        QTest::newRow("beyond the range") << u"+275760-09-13T00:00:00.000001Z"_s << QString();
        // Found by fuzzing: year 297756, month 50 overflowed the microseconds.
        QTest::newRow("year near 300,000") << u"+2977565002"_s << QString();
        // A signed year must have exactly six digits. With seven, the rest no longer fits the
        // pattern.
        QTest::newRow("seven-digit year") << u"+0002024-05-01"_s << QString();
        QTest::newRow("single-digit month") << u"2024-5-01"_s << QString();
        // An end anchor that tolerates a final line feed, as $ does in regular expressions, would
        // let this through.
        QTest::newRow("final line feed") << u"2024-05-01T10:11:12\n"_s << QString();
        QTest::newRow("seconds without minutes") << u"2024-05-01T10::12"_s << QString();
        QTest::newRow("fraction without seconds") << u"2024-05-01T10:11.5"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void iso8601() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const std::optional<DateTime> time = detail::parseIso8601(text);
        QCOMPARE(time ? time->toIsoString() : QString(), expected);
    }

    void yearZeroIsOneYearBeforeYearOne() {
        // 719,528 days lie between 0000-01-01 and 1970-01-01 in the proleptic Gregorian calendar.
        const auto time = detail::parseIso8601(u"0000-01-01T00:00:00Z"_s);
        QVERIFY(time);
        // Year zero exists in this calendar and is a leap year: its 366 days plus the 719,162 from
        // 0001-01-01 to 1970 make 719,528. The count is negative because it runs back from 1970.
        QCOMPARE(time->micros(), -719'528 * DateTime::microsPerDay);
    }

    void validDates_data() {
        // Six values per row, in the order year, month, day, hour, minute, second. The test reads
        // them by index, so a shorter list would be read past its end.
        QTest::addColumn<QList<qint64>>("components");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QList<qint64>{2024, 5, 1, 23, 59, 59} << u"2024-05-01T23:59:59"_s;
        QTest::newRow("leap day") << QList<qint64>{2024, 2, 29, 0, 0, 0} << u"2024-02-29T00:00:00"_s;
        QTest::newRow("common year") << QList<qint64>{2023, 2, 29, 0, 0, 0} << QString();
        QTest::newRow("31 April") << QList<qint64>{2024, 4, 31, 0, 0, 0} << QString();
        QTest::newRow("month 0") << QList<qint64>{2024, 0, 1, 0, 0, 0} << QString();
        QTest::newRow("month 13") << QList<qint64>{2024, 13, 1, 0, 0, 0} << QString();
        QTest::newRow("day 0") << QList<qint64>{2024, 5, 0, 0, 0, 0} << QString();
        QTest::newRow("hour 24") << QList<qint64>{2024, 5, 1, 24, 0, 0} << QString();
        QTest::newRow("minute 60") << QList<qint64>{2024, 5, 1, 0, 60, 0} << QString();
        QTest::newRow("second 60") << QList<qint64>{2024, 5, 1, 0, 0, 60} << QString();
    }

    void validDates() {
        QFETCH(QList<qint64>, components);
        QFETCH(QString, expected);
        // In contrast to parseIso8601, out-of-range components yield no time instead of carrying
        // over.
        const auto time = detail::_validDate(components[0], components[1], components[2], components[3],
                                             components[4], components[5]);
        QCOMPARE(time ? time->toIsoString() : QString(), expected);
        if (time)
            QCOMPARE(time->kind(), DateTime::Kind::local);
    }

    void ratings_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("rating");
        QTest::newRow("digit") << u"5"_s << qint64(5);
        QTest::newRow("zero") << u"0"_s << qint64(0);
        QTest::newRow("two black stars") << u"★★"_s << qint64(2);
        QTest::newRow("five asterisks") << u"*****"_s << qint64(5);
        // Stars are counted first and the count is then limited to 5.
        QTest::newRow("six black stars") << u"★★★★★★"_s << qint64(5);
        QTest::newRow("white stars do not count") << u"★★★☆☆"_s << qint64(3);
        QTest::newRow("only white stars") << u"☆☆☆☆☆"_s << qint64(0);
        // As soon as there is a star, the stars alone decide and the digit is ignored, so this is
        // 1 and not 4.
        QTest::newRow("digit and star") << u"4★"_s << qint64(1);
        QTest::newRow("stars anywhere") << u"good * but * not great"_s << qint64(2);
        QTest::newRow("above five") << u"7"_s << qint64(5);
        QTest::newRow("negative") << u"-1"_s << qint64(0);
        QTest::newRow("plus sign") << u"+4"_s << qint64(4);
        // Whole numbers may also be written in hexadecimal with 0x.
        QTest::newRow("hex") << u"0x3"_s << qint64(3);
        QTest::newRow("surrounding white space") << u"\u00a0 3\u3000"_s << qint64(3);
        // Too large for 64 bits, yet still a number: it must end at the upper limit, and its
        // negative counterpart at 0, rather than count as unreadable.
        QTest::newRow("huge number clamps") << u"99999999999999999999"_s << qint64(5);
        QTest::newRow("huge negative number") << u"-99999999999999999999"_s << qint64(0);
        // Not a whole number, so it counts as no rating; it is not cut down to 3.
        QTest::newRow("decimal") << u"3.5"_s << qint64(0);
        QTest::newRow("word") << u"gut"_s << qint64(0);
        QTest::newRow("empty") << QString() << qint64(0);
    }

    void ratings() {
        QFETCH(QString, text);
        QFETCH(qint64, rating);
        QCOMPARE(SelectionList::parseRating(text), rating);
    }

    void clampsRatings() {
        // Both limits belong to the range: 0 and 5 pass unchanged, and their outer neighbours are
        // pulled back to them.
        QCOMPARE(detail::_clampRating(-1), 0);
        QCOMPARE(detail::_clampRating(0), 0);
        QCOMPARE(detail::_clampRating(3), 3);
        QCOMPARE(detail::_clampRating(5), 5);
        QCOMPARE(detail::_clampRating(6), 5);
    }

    void ratingPatternIsAnchoredAtTheVeryEnd() {
        QVERIFY(detail::_ratingPattern().match(u"5"_s).hasMatch());
        // Five stars match in any mix of black and white, because a rating drawn that way has a
        // fixed width. Four stars or asterisks do not match, though parseRating counts both.
        QVERIFY(detail::_ratingPattern().match(u"★☆★☆★"_s).hasMatch());
        QVERIFY(!detail::_ratingPattern().match(u"5\n"_s).hasMatch());
        QVERIFY(!detail::_ratingPattern().match(u"6"_s).hasMatch());
        QVERIFY(!detail::_ratingPattern().match(u"★★★★"_s).hasMatch());
        QVERIFY(!detail::_ratingPattern().match(u"*****"_s).hasMatch());
    }

    void slashDatesMonthFirst_data() {
        QTest::addColumn<detail::Table>("rows");
        QTest::addColumn<bool>("monthFirst");
        // In 13/04 the first number cannot be a month, so the table is day-first, and the
        // ambiguous 03/04 is read the same way.
        QTest::newRow("later unambiguous day-first")
            << detail::Table{{u"03/04/2024 10:00"_s}, {u"13/04/2024 09:00"_s}} << false;
        // With no date that settles the order, a clock marker is taken as a sign of month-first
        // notation.
        QTest::newRow("PM alone") << detail::Table{{u"03/04/2024 10:00 PM"_s}} << true;
        QTest::newRow("ambiguous without clock marker") << detail::Table{{u"03/04/2024 10:00"_s}} << false;
        QTest::newRow("second number above 12") << detail::Table{{u"03/14/2024 10:00"_s}} << true;
        // Contradictory rows are decided by position: 05/13 comes first and makes the table
        // month-first, whatever follows.
        QTest::newRow("first unambiguous decides")
            << detail::Table{{u"05/13/2024"_s}, {u"13/05/2024"_s}} << true;
        // A marker is only a fallback, so a clear date in a later row still overrules it.
        QTest::newRow("unambiguous beats an earlier PM")
            << detail::Table{{u"03/04/2024 10:00 PM"_s}, {u"13/04/2024 09:00"_s}} << false;
        QTest::newRow("dots never count") << detail::Table{{u"03.14.2024 10:00"_s}} << false;
        QTest::newRow("any column, trimmed") << detail::Table{{u"IMG_1.JPG"_s, u" 03/14/24 "_s}} << true;
        // The marker counts only after white space. captureTimes accepts pm directly after the
        // clock, so this decision is stricter than reading a cell.
        QTest::newRow("marker needs white space") << detail::Table{{u"03/04/2024 10:00PM"_s}} << false;
        QTest::newRow("a.m. after a tab") << detail::Table{{u"03/04/2024 10:00\ta.m."_s}} << true;
        QTest::newRow("no dates") << detail::Table{{u"IMG_1.JPG"_s, u"5"_s}} << false;
    }

    void slashDatesMonthFirst() {
        QFETCH(detail::Table, rows);
        QFETCH(bool, monthFirst);
        QCOMPARE(detail::_slashDatesMonthFirst(rows), monthFirst);
    }

    void ratingFirst_data() {
        QTest::addColumn<detail::Table>("rows");
        QTest::addColumn<bool>("ratingFirst");
        QTest::newRow("digits and stars before file names")
            << detail::Table{{u"5"_s, u"IMG_1.JPG"_s}, {u"★★★★★"_s, u"IMG_2.JPG"_s}, {u"3"_s, u"IMG_3.CR3"_s}}
            << true;
        // A single row with a rating in front and no dot in its second cell, here Anna, is enough
        // to rule the order out.
        QTest::newRow("one second cell without dot")
            << detail::Table{{u"5"_s, u"IMG_1.JPG"_s}, {u"4"_s, u"Anna"_s}} << false;
        // A row needs a second cell to count as evidence, and without such a row the answer is no.
        QTest::newRow("single cells do not count") << detail::Table{{u"5"_s}, {u"4"_s}} << false;
        QTest::newRow("file name first") << detail::Table{{u"IMG_1.JPG"_s, u"5"_s}} << false;
        // Rows whose first cell is not a rating, such as a header or a file name, speak neither
        // for nor against. The middle row decides alone.
        QTest::newRow("other rows ignored")
            << detail::Table{{u"Rating"_s, u"File"_s}, {u"5"_s, u"IMG_1.JPG"_s}, {u"IMG_2.JPG"_s, u"4"_s}}
            << true;
        QTest::newRow("rating 10 does not qualify") << detail::Table{{u"10"_s, u"IMG_1.JPG"_s}} << false;
        QTest::newRow("cells are trimmed") << detail::Table{{u" 5 "_s, u" IMG_1.JPG "_s}} << true;
        QTest::newRow("empty table") << detail::Table{} << false;
    }

    void ratingFirst() {
        QFETCH(detail::Table, rows);
        QFETCH(bool, ratingFirst);
        QCOMPARE(detail::_ratingFirst(rows), ratingFirst);
    }
};

// Runs the slots with a QCoreApplication only, so the tests need no display.
QTEST_GUILESS_MAIN(TestCaptureTime)
#include "tst_capture_time.moc"
