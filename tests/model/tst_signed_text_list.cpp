// Signed text lists: the header block, the signature and its version, and the data lines.

#include "list_test_helpers.h"
#include "model/selection_list.h"
#include "model/selection_list_detail.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Each positive row fixes the list name, the newer flag and the flattened entries, while the
// negative rows expect no list. QTest calls the slot ending in _data first and then runs its
// partner once per row. Entry strings read file, a dash, rating, comment, author, time and the
// time's precision.
class TestSignedTextList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signedTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("newer");
        QTest::addColumn<QStringList>("entries");
        // Cells stand in the order rating, file, time, author, comment; the expected entry below
        // lists the same values in another order.
        const QString row = u"5\tIMG_1.JPG\t2024-05-01 10:00:00\tAnna\tNice"_s;
        const QString entry = u"IMG_1.JPG | - | 5 | Nice | Anna | 2024-05-01T10:00:00 | s"_s;

        QTest::newRow("named, version 2") << u"# Wedding Smith\n# corvella-list/2\n"_s + row
                                          << u"Wedding Smith"_s << false << QStringList{entry};
        QTest::newRow("version 3 is newer") << u"# Wedding Smith\n# corvella-list/3\n"_s + row
                                            << u"Wedding Smith"_s << true << QStringList{entry};
        // Twenty digits overflow 64 bits, yet the version must still count as newer instead of
        // wrapping round or failing to parse.
        QTest::newRow("huge version is newer") << u"# corvella-list/99999999999999999999\n"_s + row
                                               << u"from file"_s << true << QStringList{entry};
        // Only the first header line can supply a name. The signature occupies it here, so the
        // fallback is used although a title follows.
        QTest::newRow("signature in the first line") << u"# corvella-list/2\n# Wedding Smith\n"_s + row
                                                     << u"from file"_s << false << QStringList{entry};
        // The signature may sit in the middle of a line, and the # needs no blank after it.
        QTest::newRow("signature inside a longer line")
            << u"# Wedding\n#exported as corvella-list/1 by the service\n"_s + row << u"Wedding"_s << false
            << QStringList{entry};
        QTest::newRow("empty first header line")
            << u"#  \n# corvella-list/2\n"_s + row << u"from file"_s << false << QStringList{entry};
        QTest::newRow("CR LF lines") << u"# Wedding\r\n# corvella-list/2\r\n"_s + row + u"\r\n"_s
                                     << u"Wedding"_s << false << QStringList{entry};
        // Lines without a file cell give no entry: one cell only, an empty line, or a blank second
        // cell. Cells from the fifth on form the comment, so a, " b " and "c " join with blanks
        // and are trimmed at the ends to "a  b  c".
        QTest::newRow("line shapes")
            << u"# corvella-list/2\nonly one cell\n\n3\tIMG_2.JPG\n4\tIMG_3.JPG\t\tBo\ta\t b \tc \n\t \tx"_s
            << u"from file"_s << false
            << QStringList{u"IMG_2.JPG | - | 3 |  |  | - | s"_s,
                           u"IMG_3.JPG | - | 4 | a  b  c | Bo | - | s"_s};
        // 01/05/2024 becomes 1 May, and a time without seconds is marked min.
        QTest::newRow("slash dates are day-first")
            << u"# corvella-list/2\n4\tIMG_1.JPG\t01/05/2024 10:00"_s << u"from file"_s << false
            << QStringList{u"IMG_1.JPG | - | 4 |  |  | 2024-05-01T10:00:00 | min"_s};
        // The header block ends at the first line that doesn't start with #. After that, "# note"
        // is just a rating cell that can't be read, giving 0.
        QTest::newRow("later # line is a data line")
            << u"# corvella-list/2\n5\tA.JPG\n# note\tB.JPG"_s << u"from file"_s << false
            << QStringList{u"A.JPG | - | 5 |  |  | - | s"_s, u"B.JPG | - | 0 |  |  | - | s"_s};
        QTest::newRow("stars as rating") << u"# corvella-list/2\n★★★☆☆\tA.JPG"_s << u"from file"_s << false
                                         << QStringList{u"A.JPG | - | 3 |  |  | - | s"_s};
    }

    void signedTexts() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(bool, newer);
        QFETCH(QStringList, entries);
        // The second argument is the name used when the header offers none.
        const std::optional<SelectionList> list = detail::_parseSignedText(text, u"from file"_s);
        // Has to precede the dereferences below: QVERIFY leaves the slot when the optional is
        // empty.
        QVERIFY(list);
        QCOMPARE(list->format, ListFormat::text);
        QCOMPARE(list->name, name);
        QCOMPARE(list->fromNewerVersion, newer);
        QCOMPARE(describeEntries(list->entries), entries);
    }

    // Each row misses a condition for a signed text, so the parser must return an empty optional
    // rather than a list without entries.
    void notSignedText_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("header without signature") << u"# exported 2024-05-01\n5\tIMG_1.JPG"_s;
        // The header block must begin on the very first line; a blank line before it is enough to
        // refuse the text.
        QTest::newRow("blank first line") << u"\n# Wedding\n# corvella-list/2\n5\tIMG_1.JPG"_s;
        QTest::newRow("white space before #") << u" # corvella-list/2\n5\tIMG_1.JPG"_s;
        QTest::newRow("signature after the header block") << u"# Wedding\n5\tIMG_1.JPG\n# corvella-list/2"_s;
        QTest::newRow("case matters") << u"# Corvella-List/2\n5\tIMG_1.JPG"_s;
        QTest::newRow("no version digits") << u"# corvella-list/x\n5\tIMG_1.JPG"_s;
        QTest::newRow("plain table") << u"5\tIMG_1.JPG"_s;
        QTest::newRow("empty") << QString();
    }

    void notSignedText() {
        QFETCH(QString, text);
        QVERIFY(!detail::_parseSignedText(text, u"from file"_s));
    }
};

// The test needs no window system, so a core application is enough. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestSignedTextList)
#include "tst_signed_text_list.moc"
