// Table lists: splitting, the CSV reader, header keywords and the column layouts.

#include "list_test_helpers.h"
#include "model/selection_list.h"
#include "model/selection_list_detail.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// QTest keeps column values by meta type, so ListFormat must be declared before addColumn and
// QFETCH use it. The macro has to stand outside any class or namespace.
Q_DECLARE_METATYPE(ListFormat)

class TestTableList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Without a usable header, columns go by position in one of two layouts: rating, file, time,
    // author, comment, or file, rating, comment, author, time. A recognised header assigns the
    // columns by its words instead. The format column shows the separator choice: csv for
    // semicolon and comma tables, text for tabs and aligned blanks.
    void tables_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ListFormat>("format");
        QTest::addColumn<QStringList>("entries");

        QTest::newRow("tab, rating first")
            << u"5\tIMG_1.JPG\t2024-05-01 10:00:00\tAnna\tNice\n5\tIMG_2.JPG\t\tAnna\tNice too\n"_s
            << ListFormat::text
            << QStringList{u"IMG_1.JPG | - | 5 | Nice | Anna | 2024-05-01T10:00:00 | s"_s,
                           u"IMG_2.JPG | - | 5 | Nice too | Anna | - | s"_s};
        QTest::newRow("tab, file first")
            << u"IMG_1.JPG\t5\tNice\tAnna\t2024-05-01 10:00:00"_s << ListFormat::text
            << QStringList{u"IMG_1.JPG | - | 5 | Nice | Anna | 2024-05-01T10:00:00 | s"_s};
        // The empty second cell still holds its place, so the rating is 0 and "Nice" remains the
        // comment instead of moving into the rating column.
        QTest::newRow("tab, cells trimmed, empty cells keep positions")
            << u" IMG_1.JPG \t\t Nice \n"_s << ListFormat::text
            << QStringList{u"IMG_1.JPG | - | 0 | Nice |  | - | s"_s};
        // In the rating-first layout a row counts only if its first cell is a rating. "Rating" and
        // 10 are not, so those rows vanish; two filled stars out of five give 2.
        QTest::newRow("rating first skips other rows")
            << u"Rating\tFile\n5\tIMG_1.JPG\n10\tIMG_2.JPG\n★★☆☆☆\tIMG_3.JPG"_s << ListFormat::text
            << QStringList{u"IMG_1.JPG | - | 5 |  |  | - | s"_s, u"IMG_3.JPG | - | 2 |  |  | - | s"_s};
        QTest::newRow("German header")
            << u"Dateiname;Bewertung;Bemerkung\nIMG_1.JPG;4;Schön\nIMG_2.JPG;;"_s << ListFormat::csv
            << QStringList{u"IMG_1.JPG | - | 4 | Schön |  | - | s"_s, u"IMG_2.JPG | - | 0 |  |  | - | s"_s};
        // By position, "Nice" would be the rating and 3 the comment; the header swaps the two.
        QTest::newRow("English header, rating last")
            << u"Filename;Description;Rating\nIMG_1.JPG;Nice;3"_s << ListFormat::csv
            << QStringList{u"IMG_1.JPG | - | 3 | Nice |  | - | s"_s};
        QTest::newRow("header names every column")
            << u"Dateiname;Autor;Aufnahmezeit;Beschreibung;Bewertung\nIMG_1.JPG;Eva;2024-05-01 10:00;Gut;2"_s
            << ListFormat::csv << QStringList{u"IMG_1.JPG | - | 2 | Gut | Eva | 2024-05-01T10:00:00 | min"_s};
        QTest::newRow("capture time makes a header")
            << u"Rating;Capture Time;Filename;Byline\n3;01/05/2024 10:00;IMG_1.JPG;Jo"_s << ListFormat::csv
            << QStringList{u"IMG_1.JPG | - | 3 |  | Jo | 2024-05-01T10:00:00 | min"_s};
        // The text under "Notes" is dropped rather than taken as a comment by its position.
        QTest::newRow("unknown header cells name no column")
            << u"Filename;Notes;Rating\nIMG_1.JPG;ignored;4"_s << ListFormat::csv
            << QStringList{u"IMG_1.JPG | - | 4 |  |  | - | s"_s};
        // With the columns named by a header, a row with an empty rating stays and gets 0, unlike
        // in the positional rating-first layout, which skips such rows.
        QTest::newRow("keyword header in any order, rating first")
            << u"Bewertung;Dateiname;Bemerkung\n5;IMG_1.JPG;Top\n;IMG_2.JPG;Ohne"_s << ListFormat::csv
            << QStringList{u"IMG_1.JPG | - | 5 | Top |  | - | s"_s, u"IMG_2.JPG | - | 0 | Ohne |  | - | s"_s};
        QTest::newRow("rating-first table ignores a header with other words")
            << u"Stars\tFilename\tCapture time\n5\tIMG_1.JPG\t2024-05-01 10:00"_s << ListFormat::text
            << QStringList{u"IMG_1.JPG | - | 5 |  |  | 2024-05-01T10:00:00 | min"_s};
        // The header need not be the first row. Rows above it are still read as data, so the title
        // becomes an entry with rating 0.
        QTest::newRow("title row before the header")
            << u"Hochzeit Meier;;\nDateiname;Bewertung;Bemerkung\nIMG_1.JPG;4;Top"_s << ListFormat::csv
            << QStringList{u"Hochzeit Meier | - | 0 |  |  | - | s"_s,
                           u"IMG_1.JPG | - | 4 | Top |  | - | s"_s};
        // A repeated header is plain data: "Filename" is taken as a file and "Rating" isn't a
        // number, so the rating is 0.
        QTest::newRow("only the first header counts")
            << u"Filename;Rating\nIMG_1.JPG;5\nFilename;Rating"_s << ListFormat::csv
            << QStringList{u"IMG_1.JPG | - | 5 |  |  | - | s"_s, u"Filename | - | 0 |  |  | - | s"_s};
        // A comma separates cells only when the line is a header; compare the next row. The quotes
        // keep the comma inside the comment.
        QTest::newRow("comma with Filename header")
            << u"FILENAME,Rating,Description\nIMG_1.JPG,5,\"Nice, really\""_s << ListFormat::csv
            << QStringList{u"IMG_1.JPG | - | 5 | Nice, really |  | - | s"_s};
        // File names may contain commas, so without header words the whole line "IMG_1.JPG,5"
        // remains one cell and no rating is found.
        QTest::newRow("comma without header is blank-aligned text")
            << u"IMG_1.JPG,5\nIMG_2.JPG,4"_s << ListFormat::text
            << QStringList{u"IMG_1.JPG,5 | - | 0 |  |  | - | s"_s, u"IMG_2.JPG,4 | - | 0 |  |  | - | s"_s};
        // Two or more blanks separate cells, while single blanks stay inside one, which keeps
        // "Sehr gut gemacht" whole. The line of blanks yields no entry.
        QTest::newRow("blank-aligned")
            << u"IMG_1.JPG   4   Sehr gut gemacht   Eva\n  \nIMG_2.JPG  2"_s << ListFormat::text
            << QStringList{u"IMG_1.JPG | - | 4 | Sehr gut gemacht | Eva | - | s"_s,
                           u"IMG_2.JPG | - | 2 |  |  | - | s"_s};
        // The single blank between date and time doesn't split the cell.
        QTest::newRow("blank-aligned, rating first")
            << u"5   IMG_1.JPG   2024-05-01 10:00\n3  IMG_2.JPG"_s << ListFormat::text
            << QStringList{u"IMG_1.JPG | - | 5 |  |  | 2024-05-01T10:00:00 | min"_s,
                           u"IMG_2.JPG | - | 3 |  |  | - | s"_s};
        // Lines holding only white space are passed over when the separator is chosen, so the
        // semicolon in the third line decides.
        QTest::newRow("deciding line is the first with text")
            << u"\n \t \nIMG_1.JPG;4\n"_s << ListFormat::csv
            << QStringList{u"IMG_1.JPG | - | 4 |  |  | - | s"_s};
        QTest::newRow("CR-only lines in CSV")
            << u"Filename;Rating\rIMG_1.JPG;5\rIMG_2.JPG;4"_s << ListFormat::csv
            << QStringList{u"IMG_1.JPG | - | 5 |  |  | - | s"_s, u"IMG_2.JPG | - | 4 |  |  | - | s"_s};
        QTest::newRow("CR-only lines in a tab table")
            << u"IMG_1.JPG\t5\rIMG_2.JPG\t4"_s << ListFormat::text
            << QStringList{u"IMG_1.JPG | - | 5 |  |  | - | s"_s, u"IMG_2.JPG | - | 4 |  |  | - | s"_s};
        // A single LF anywhere means that CR no longer ends lines. The second cell is then "5\rx",
        // which is no rating, hence 0.
        QTest::newRow("a lone CR stays in its line when the text has LF")
            << u"IMG_1.JPG\t5\rx\nIMG_2.JPG\t4"_s << ListFormat::text
            << QStringList{u"IMG_1.JPG | - | 0 |  |  | - | s"_s, u"IMG_2.JPG | - | 4 |  |  | - | s"_s};
        // The title holds no separator, so the choice falls to the line after it. The title itself
        // still becomes an entry.
        QTest::newRow("title line without separator before a semicolon table")
            << u"Hochzeit Meier\nDateiname;Bewertung\nIMG_1.JPG;4"_s << ListFormat::csv
            << QStringList{u"Hochzeit Meier | - | 0 |  |  | - | s"_s, u"IMG_1.JPG | - | 4 |  |  | - | s"_s};
        // The second line has both runs of blanks and a semicolon. The blanks win, so "Bitte;
        // danke" remains one comment.
        QTest::newRow("after a title, two blanks outrank a semicolon")
            << u"Shooting\nIMG_1.JPG   3   Bitte; danke"_s << ListFormat::text
            << QStringList{u"Shooting | - | 0 |  |  | - | s"_s,
                           u"IMG_1.JPG | - | 3 | Bitte; danke |  | - | s"_s};
        QTest::newRow("comma with German header")
            << u"Dateiname,Bewertung,Bemerkung\nIMG_1.JPG,3,Gut"_s << ListFormat::csv
            << QStringList{u"IMG_1.JPG | - | 3 | Gut |  | - | s"_s};
        // Header words must be recognised through their quotes, or the comma would not be accepted
        // as the separator.
        QTest::newRow("comma with quoted header")
            << u"\"Filename\",\"Rating\"\n\"IMG_1.JPG\",\"4\""_s << ListFormat::csv
            << QStringList{u"IMG_1.JPG | - | 4 |  |  | - | s"_s};
        // The blank before "Filename" must not hide the keyword, since the comma is accepted only
        // because of it.
        QTest::newRow("comma header after a leading blank")
            << u" Filename,Rating\nIMG_1.JPG,2"_s << ListFormat::csv
            << QStringList{u"IMG_1.JPG | - | 2 |  |  | - | s"_s};
        QTest::newRow("tab header with quotes")
            << u"\"Rating\"\t\"Filename\"\n5\tIMG_1.JPG"_s << ListFormat::text
            << QStringList{u"IMG_1.JPG | - | 5 |  |  | - | s"_s};
        // The time's usual place, the fifth cell, holds "yesterday", which can't be read as a
        // time, so the search goes on to the sixth.
        QTest::newRow("time found in a later cell")
            << u"IMG_1.JPG\t5\tNice\tAnna\tyesterday\t2024-05-01 10:00"_s << ListFormat::text
            << QStringList{u"IMG_1.JPG | - | 5 | Nice | Anna | 2024-05-01T10:00:00 | min"_s};
        // There is no month 13, so 05/13/2024 can only be month-first. That order then applies to
        // the whole table and makes 05/01/2024 1 May; read alone and day-first, it would be 5
        // January.
        QTest::newRow("slash dates month-first for the whole table")
            << u"IMG_1.JPG\t5\t\t\t05/13/2024 10:00\nIMG_2.JPG\t4\t\t\t05/01/2024 10:00"_s << ListFormat::text
            << QStringList{u"IMG_1.JPG | - | 5 |  |  | 2024-05-13T10:00:00 | min"_s,
                           u"IMG_2.JPG | - | 4 |  |  | 2024-05-01T10:00:00 | min"_s};
        QTest::newRow("rows without file cell skipped")
            << u"Filename;Rating\n;5\nIMG_1.JPG;1"_s << ListFormat::csv
            << QStringList{u"IMG_1.JPG | - | 1 |  |  | - | s"_s};
        // "Capture time" makes the first row a header, but no column is named as the file. The
        // result is an empty list, still marked csv, rather than a guess by position.
        QTest::newRow("header without file column")
            << u"Rating;Capture time\n5;2024-05-01 10:00"_s << ListFormat::csv << QStringList();
        QTest::newRow("empty") << QString() << ListFormat::text << QStringList();
    }

    // Title rows in the data never replace the name passed in, and a table is never reported as
    // coming from a newer version.
    void tables() {
        QFETCH(QString, text);
        QFETCH(ListFormat, format);
        QFETCH(QStringList, entries);
        const SelectionList list = detail::_parseTable(text, u"Shooting"_s);
        QCOMPARE(list.format, format);
        QCOMPARE(list.name, u"Shooting"_s);
        QVERIFY(!list.fromNewerVersion);
        QCOMPARE(describeEntries(list.entries), entries);
    }

    // Tests the CSV splitter on its own, before trimming or column layouts, so the expected cells
    // are the raw ones.
    void csv_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<detail::Table>("rows");
        QTest::newRow("plain") << u"a;b\nc;d"_s << u";"_s
                               << detail::Table{{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}};
        // Inside quotes, separators and line breaks are ordinary text and a doubled quote stands
        // for one, so the first field is x;"y" followed by a line break and z.
        QTest::newRow("quoted separator, quote and line break")
            << u"\"x;\"\"y\"\"\nz\";w"_s << u";"_s << detail::Table{{u"x;\"y\"\nz"_s, u"w"_s}};
        QTest::newRow("text after the closing quote joins the field")
            << u"a;\"b\"c;d"_s << u";"_s << detail::Table{{u"a"_s, u"bc"_s, u"d"_s}};
        // A quote opens a quoted field only as the field's very first character. Later ones are
        // kept as text and protect nothing.
        QTest::newRow("quote inside a field is a character")
            << u"a;b\"c\";d"_s << u";"_s << detail::Table{{u"a"_s, u"b\"c\""_s, u"d"_s}};
        QTest::newRow("quote after a blank is a character")
            << u" \"a\""_s << u";"_s << detail::Table{{u" \"a\""_s}};
        // CR LF counts as one line end, while a lone CR or a lone LF is one each, even mixed in
        // one text. The final line end adds no empty row.
        QTest::newRow("line ends") << u"a\r\nb\rc\n"_s << u";"_s
                                   << detail::Table{{u"a"_s}, {u"b"_s}, {u"c"_s}};
        // The first CR ends the line with "a", and the following CR LF ends an empty one, so an
        // empty row stands between a and b.
        QTest::newRow("CR CR LF") << u"a\r\r\nb"_s << u";"_s
                                  << detail::Table{{u"a"_s}, {QString()}, {u"b"_s}};
        // An empty line becomes a row with one empty cell, not a row without cells.
        QTest::newRow("empty line") << u"a\n\nb"_s << u";"_s
                                    << detail::Table{{u"a"_s}, {QString()}, {u"b"_s}};
        // An unclosed quote is no error: the separator and the line break after it become part of
        // the last field.
        QTest::newRow("unclosed quote runs to the end")
            << u"\"open;x\ny"_s << u";"_s << detail::Table{{u"open;x\ny"_s}};
        // After the opening quote and the a, the next two quotes make one character and the last
        // one closes the field.
        QTest::newRow("doubled quote at the end") << u"\"a\"\"\""_s << u";"_s << detail::Table{{u"a\""_s}};
        // A separator promises another cell, so one at the end of the text adds an empty cell.
        QTest::newRow("trailing separator") << u"a;"_s << u";"_s << detail::Table{{u"a"_s, QString()}};
        QTest::newRow("separator only") << u";"_s << u";"_s << detail::Table{{QString(), QString()}};
        QTest::newRow("cells are not trimmed")
            << u" a ; b "_s << u";"_s << detail::Table{{u" a "_s, u" b "_s}};
        QTest::newRow("comma separator") << u"a,b;c"_s << u","_s << detail::Table{{u"a"_s, u"b;c"_s}};
        QTest::newRow("empty") << QString() << u";"_s << detail::Table{};
    }

    void csv() {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(detail::Table, rows);
        // The splitter takes a single character, so every row must give a separator that isn't
        // empty.
        QCOMPARE(detail::_splitCsv(text, separator.at(0)), rows);
    }

    // A row is a header if its first cell names the file column, if "Capture Time" occurs in it,
    // or if its filled cells are all keywords and one of them names the file column. Case and
    // surrounding quotes don't matter.
    void headers_data() {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<bool>("header");
        QTest::newRow("Filename") << QStringList{u"Filename"_s, u"Rating"_s} << true;
        QTest::newRow("DATEINAME") << QStringList{u"DATEINAME"_s} << true;
        QTest::newRow("capture time anywhere") << QStringList{u"Rating"_s, u"Capture Time"_s} << true;
        QTest::newRow("keywords only, file name not first")
            << QStringList{u"Bewertung"_s, u"Dateiname"_s, QString(), u"Bemerkung"_s} << true;
        // "Notiz" is no keyword and the file column isn't first, so none of the conditions holds.
        QTest::newRow("keywords and another word")
            << QStringList{u"Bewertung"_s, u"Dateiname"_s, u"Notiz"_s} << false;
        QTest::newRow("quoted") << QStringList{u"\"Rating\""_s, u"\"Filename\""_s} << true;
        // Keywords alone are not enough without a file column. "Aufnahmezeit" also doesn't make a
        // header by itself, as "Capture Time" does.
        QTest::newRow("other keywords only")
            << QStringList{u"Rating"_s, u"Description"_s, u"Aufnahmezeit"_s} << false;
        QTest::newRow("file name with blank") << QStringList{u"File name"_s} << false;
        QTest::newRow("no cells") << QStringList() << false;
    }

    void headers() {
        QFETCH(QStringList, cells);
        QFETCH(bool, header);
        QCOMPARE(detail::_looksLikeHeader(cells), header);
    }
};

QTEST_GUILESS_MAIN(TestTableList)
#include "tst_table_list.moc"
