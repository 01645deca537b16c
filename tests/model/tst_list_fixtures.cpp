// Every encoding and every list family, read from a small file through the public entry point.

#include "list_test_helpers.h"
#include "model/selection_list.h"

#include <QFile>
#include <QTest>

// Data columns store their values by meta type; this makes ListFormat usable in addColumn and
// QFETCH.
Q_DECLARE_METATYPE(ListFormat)

class TestListFixtures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expected name is the file name without its extension unless the list carries a name
    // itself, as the signed texts and the JSON file do. In these rows no list comes from a newer
    // version.
    void parsesFixture_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<ListFormat>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("newer");
        QTest::addColumn<QStringList>("entries");

        // The last field follows the entry and not the file: the first photo ends in s, the second
        // in min.
        QTest::newRow("tab, UTF-8")
            << "tab_utf8.txt" << ListFormat::text << "tab_utf8" << false
            << QStringList{
                   u"IMG_0001.CR3 | - | 5 | Wunderschön – Favorit | Anna Müller | "
                   u"2024-05-01T10:11:12 | s"_qs,
                   u"IMG_0002.CR3 | - | 3 |  | Anna Müller | 2024-05-01T10:12:00 | min"_qs,
               };
        // The semicolon inside the first comment must not split the cell, and the second photo
        // shows that a row without a capture time is still kept.
        QTest::newRow("semicolon, German header, UTF-8 with BOM")
            << "semicolon_german_utf8bom.csv" << ListFormat::csv << "semicolon_german_utf8bom" << false
            << QStringList{
                   u"DSC_0101.NEF | - | 4 | Bitte aufhellen; danke | Jonas Weber | 2024-04-03T14:05:06 | s"_qs,
                   u"DSC_0102.NEF | - | 2 |  | Jonas Weber | - | s"_qs,
               };
        // The low and high quotation marks, the en dash and the euro sign sit in the bytes 0x80 to
        // 0x9F of Windows-1252, where Latin-1 has control characters. Decoding as Latin-1 would
        // therefore be noticed here.
        QTest::newRow("semicolon, English header, Windows-1252")
            << "semicolon_english_cp1252.csv" << ListFormat::csv << "semicolon_english_cp1252" << false
            << QStringList{
                   u"Café_01.jpg | - | 5 | „Top“ – 5 € |  | - | s"_qs,
                   u"Café_02.jpg | - | 0 | Nein |  | - | s"_qs,
               };
        // One cell holds a comma, quotation marks and a line break, so the text cannot be cut into
        // lines before quoting is taken into account.
        QTest::newRow("comma with Filename header")
            << "comma_filename.csv" << ListFormat::csv << "comma_filename" << false
            << QStringList{
                   u"IMG_4001.JPG | - | 2 | Nice, \"crisp\"\nsecond line | Tom | 2024-05-01T15:07:00 | min"_qs,
                   u"IMG_4002.JPG | - | 1 |  | Tom | 2024-05-13T09:00:00 | min"_qs,
               };
        // The title line is a row of its own; the date of the last row stands in the comment column
        // and is still found as its capture time.
        QTest::newRow("blank-aligned")
            << "blank_aligned.txt" << ListFormat::text << "blank_aligned" << false
            << QStringList{
                   u"Shooting Berger | - | 0 |  |  | - | s"_qs,
                   u"IMG_5001.JPG | - | 3 | Gute Pose | Eva | 2024-05-02T08:00:00 | min"_qs,
                   u"IMG_5002.JPG | - | 0 | 2024-05-02 08:01:30 |  | "
                   u"2024-05-02T08:01:30 | s"_qs,
               };
        // The emoji lies outside the basic plane and takes two UTF-16 code units, which must stay
        // together. The first time is UTC and keeps its Z, while the second photo has none.
        QTest::newRow("rating first, UTF-16 LE")
            << "rating_first_utf16le.txt" << ListFormat::text << "rating_first_utf16le" << false
            << QStringList{
                   u"IMG_2001.JPG | - | 5 | Super | Lea | 2024-06-01T09:00:00Z | s"_qs,
                   u"IMG_2002.JPG | - | 5 | Auch gut 😀 | Lea | - | s"_qs,
               };
        // The name comes from the text itself; the file name would have given signed_utf16be.
        QTest::newRow("signed text, UTF-16 BE")
            << "signed_utf16be.txt" << ListFormat::text << "Hochzeit Meier" << false
            << QStringList{
                   u"IMG_3001.CR3 | - | 4 | Schöne Lichtstimmung | Max | 2024-05-01T10:00:00 | min"_qs,
               };
        // Old Mac line ends (a lone CR, no LF anywhere) in every line-based family.
        QTest::newRow("tab, CR only")
            << "tab_cr_only.txt" << ListFormat::text << "tab_cr_only" << false
            << QStringList{u"IMG_6001.JPG | - | 5 | Schön | Anna | 2024-05-01T10:00:00 | s"_qs,
                           u"IMG_6002.JPG | - | 3 |  | Anna | 2024-05-01T10:01:00 | s"_qs};
        QTest::newRow("signed text, CR only")
            << "signed_cr_only.txt" << ListFormat::text << "Hochzeit Meier" << false
            << QStringList{u"IMG_3001.CR3 | - | 4 | Licht | Max | 2024-05-01T10:00:00 | min"_qs,
                           u"IMG_3002.CR3 | - | 2 |  | Max | 2024-05-01T10:05:00 | min"_qs};
        // The semicolon sits inside a comment and must not turn the file into a semicolon table:
        // the format stays text and the comment stays whole.
        QTest::newRow("blank-aligned, CR only, semicolon in a comment")
            << "blank_aligned_cr_only.txt" << ListFormat::text << "blank_aligned_cr_only" << false
            << QStringList{u"Shooting Berger | - | 0 |  |  | - | s"_qs,
                           u"IMG_5001.JPG | - | 3 | Gute Pose; danke | Eva | - | s"_qs,
                           u"IMG_5002.JPG | - | 1 |  |  | - | s"_qs};
        // Tables a spreadsheet saved again.
        QTest::newRow("title line without separator before the table")
            << "title_then_semicolon_table.csv" << ListFormat::csv << "title_then_semicolon_table" << false
            << QStringList{u"Hochzeit Meier | - | 0 |  |  | - | s"_qs,
                           u"IMG_7001.JPG | - | 4 | Bitte aufhellen |  | - | s"_qs,
                           u"IMG_7002.JPG | - | 0 |  |  | - | s"_qs};
        // The comma in the first comment belongs to the text, so the cell must not be split there.
        QTest::newRow("comma, quoted header")
            << "comma_quoted_header.csv" << ListFormat::csv << "comma_quoted_header" << false
            << QStringList{u"IMG_7101.JPG | - | 5 | Top, wirklich |  | - | s"_qs,
                           u"IMG_7102.JPG | - | 0 |  |  | - | s"_qs};
        // German column titles have to be matched to rating, comment and byline here, while the
        // comment again contains the separator.
        QTest::newRow("comma, German header")
            << "comma_german_header.csv" << ListFormat::csv << "comma_german_header" << false
            << QStringList{u"IMG_7201.JPG | - | 2 | Gut, danke | Jonas | - | s"_qs};
        // The expected file name has no blank in front, whereas the JSON reader keeps such blanks.
        QTest::newRow("comma, leading blank")
            << "comma_leading_blank.csv" << ListFormat::csv << "comma_leading_blank" << false
            << QStringList{u"IMG_7301.JPG | - | 1 | Nice |  | - | s"_qs};
        // The file name is not in the first column, so the columns have to be assigned by their
        // titles. The second photo keeps its comment although its rating is 0.
        QTest::newRow("keyword header, rating first")
            << "keyword_header_rating_first.csv" << ListFormat::csv << "keyword_header_rating_first" << false
            << QStringList{u"IMG_7401.JPG | - | 5 | Top |  | - | s"_qs,
                           u"IMG_7402.JPG | - | 0 | Ohne Sterne |  | - | s"_qs};
        // The shooting name in the file wins over list, the name the path would give. The capture
        // time keeps all six fraction digits.
        QTest::newRow("JSON") << "list.json" << ListFormat::json << "Hochzeit Meier" << false
                              << QStringList{
                                     u"Anna-1.jpg | DSC_0042.NEF | 4 | Zeile 1\nZeile 2 | Anna | "
                                     u"2024-05-01T08:11:12.123456Z | s"_qs,
                                     u"IMG_9.JPG | - | 0 |  |  | - | s"_qs,
                                 };
    }

    void parsesFixture() {
        QFETCH(QString, file);
        QFETCH(ListFormat, format);
        QFETCH(QString, name);
        QFETCH(bool, newer);
        QFETCH(QStringList, entries);

        // CORVELLA_FIXTURES must expand to a string literal, because it is joined to the next
        // literal at compile time.
        const QString path = QStringLiteral(CORVELLA_FIXTURES "/lists/") + file;
        QFile input(path);
        // Stops with the path in the message if the file cannot be opened; otherwise an empty read
        // would show up as puzzling differences in the entries.
        QVERIFY2(input.open(QIODevice::ReadOnly), qPrintable(path));
        // The file was opened without the Text flag, so the parser receives the raw bytes, with
        // line ends and UTF-16 code units untouched.
        const SelectionList list = SelectionList::parse(input.readAll(), path);
        QCOMPARE(list.format, format);
        QCOMPARE(list.name, name);
        QCOMPARE(list.fromNewerVersion, newer);
        QCOMPARE(describeEntries(list.entries), entries);
        // Holds for the lists with a title entry too, because one plausible file name in the list
        // is enough.
        QVERIFY(list.looksLikeSelectionList());
    }
};

QTEST_GUILESS_MAIN(TestListFixtures)
#include "tst_list_fixtures.moc"
