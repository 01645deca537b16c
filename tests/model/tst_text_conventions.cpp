// Trimming, base names, line splitting and integers as every list reader sees them.

#include "model/selection_list_detail.h"
#include "model/text_conventions.h"

#include <QTest>

#include <limits>

using namespace Qt::Literals::StringLiterals;

// Pins down four text helpers on their own: trimmedText, baseNameOf, splitLines and parseInteger.
// A change in one of them shows here directly rather than as a wrong entry in the list tests.
class TestTextConventions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trims_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("only blanks") << u" \t "_s << QString();
        // The outer run mixes ASCII control characters, Unicode spaces, line and paragraph
        // separators and U+FEFF, and all of it goes. The plain blank between a and b stays.
        QTest::newRow("the whole set")
            << u"\t\n\u000b\u000c\r "
               u"\u0085\u00a0\u1680\u2000\u2005\u200a\u2028\u2029\u202f\u205f\u3000\ufeffa "
               u"b\ufeff\u3000 "_s
            << u"a b"_s;
        // U+200B and, in the next row, U+180E are outside the trimmed set despite looking empty,
        // so they remain part of the text.
        QTest::newRow("zero-width space stays") << u"\u200ba\u200b"_s << u"\u200ba\u200b"_s;
        QTest::newRow("mongolian vowel separator stays") << u"\u180ea"_s << u"\u180ea"_s;
        QTest::newRow("inner white space stays") << u" a\u00a0\u00a0b "_s << u"a\u00a0\u00a0b"_s;
    }

    void trims() {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(trimmedText(text), trimmed);
    }

    // Only the last extension is cut, and only from the last path component.
    void baseNames_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("base");
        QTest::newRow("camera file") << u"IMG_0001.CR3"_s << u"IMG_0001"_s;
        QTest::newRow("two dots") << u"a.b.jpg"_s << u"a.b"_s;
        // A dot at the start belongs to the name and begins no extension; otherwise the base would
        // be empty.
        QTest::newRow("hidden") << u".hidden"_s << u".hidden"_s;
        QTest::newRow("hidden with extension") << u".hidden.jpg"_s << u".hidden"_s;
        QTest::newRow("trailing dot") << u"name."_s << u"name"_s;
        // Two dots stay whole, whereas three lose the last one as an empty extension.
        QTest::newRow("two dots only") << u".."_s << u".."_s;
        QTest::newRow("three dots") << u"..."_s << u".."_s;
        QTest::newRow("no extension") << u"IMG 0001"_s << u"IMG 0001"_s;
        QTest::newRow("folders") << u"/Volumes/CARD/DCIM/IMG_1.JPG"_s << u"IMG_1"_s;
        // The slash at the end is ignored, so the component before it is used instead of an empty
        // one.
        QTest::newRow("trailing slash") << u"DCIM/IMG_1.JPG/"_s << u"IMG_1"_s;
        // The folder must be removed before looking for the dot, or the cut would fall inside
        // "a.b".
        QTest::newRow("dot in a folder only") << u"a.b/name"_s << u"name"_s;
        QTest::newRow("backslash is a character") << u"C:\\DCIM\\IMG_1.JPG"_s << u"C:\\DCIM\\IMG_1"_s;
        QTest::newRow("case kept") << u"Img_1.Jpg"_s << u"Img_1"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void baseNames() {
        QFETCH(QString, path);
        QFETCH(QString, base);
        QCOMPARE(baseNameOf(path), base);
    }

    // When the text has an LF, only LF ends a line, and one CR directly before it is dropped. The
    // CR in "b\rc" stays, and so does the one after d, as no LF follows it.
    void splitsLinesAtLineFeedOnly() {
        QCOMPARE(detail::splitLines(u"a\r\nb\rc\n\r\nd\r"_s),
                 (QStringList{u"a"_s, u"b\rc"_s, QString(), u"d\r"_s}));
        // Just one CR is taken off, so the other remains with the a.
        QCOMPARE(detail::splitLines(u"a\r\r\nb"_s), (QStringList{u"a\r"_s, u"b"_s}));
        // Empty text gives one empty line, whereas _splitCsv returns no rows for it.
        QCOMPARE(detail::splitLines(QString()), QStringList{QString()});
    }

    // Old Mac files end every line with a lone CR and have no LF at all.
    void splitsAtCarriageReturnsWithoutAnyLineFeed() {
        // The CR at the end is followed by one more empty line, and the doubled CR produces the
        // empty line in the middle.
        QCOMPARE(detail::splitLines(u"a\rb\r\rc\r"_s),
                 (QStringList{u"a"_s, u"b"_s, QString(), u"c"_s, QString()}));
        QCOMPARE(detail::splitLines(u"one line"_s), QStringList{u"one line"_s});
    }

    // Numbers beyond the qint64 range count as valid and are clamped to the nearest limit. For
    // invalid rows the value column is a filler that isn't compared.
    void integers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("value");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("digit") << u"5"_s << true << qint64(5);
        QTest::newRow("plus") << u"+4"_s << true << qint64(4);
        QTest::newRow("minus") << u"-12"_s << true << qint64(-12);
        QTest::newRow("leading zeros") << u"007"_s << true << qint64(7);
        QTest::newRow("hex") << u"0x1F"_s << true << qint64(31);
        QTest::newRow("hex upper prefix") << u"0XfF"_s << true << qint64(255);
        QTest::newRow("negative hex") << u"-0x2"_s << true << qint64(-2);
        QTest::newRow("largest") << u"9223372036854775807"_s << true << max;
        QTest::newRow("one beyond saturates") << u"9223372036854775808"_s << true << max;
        QTest::newRow("huge saturates") << u"99999999999999999999999"_s << true << max;
        // The smallest value has a magnitude one above the largest, so it can't be read as a
        // positive qint64 and negated afterwards.
        QTest::newRow("smallest") << u"-9223372036854775808"_s << true << min;
        QTest::newRow("huge negative saturates") << u"-99999999999999999999999"_s << true << min;
        QTest::newRow("huge hex saturates") << u"0x1ffffffffffffffff"_s << true << max;
        QTest::newRow("empty") << QString() << false << qint64(0);
        QTest::newRow("sign only") << u"-"_s << false << qint64(0);
        QTest::newRow("prefix only") << u"0x"_s << false << qint64(0);
        QTest::newRow("hex digit without prefix") << u"1f"_s << false << qint64(0);
        QTest::newRow("decimal point") << u"3.5"_s << false << qint64(0);
        QTest::newRow("two signs") << u"+-3"_s << false << qint64(0);
        QTest::newRow("blank inside") << u"1 2"_s << false << qint64(0);
        // Unicode classes this character as a digit, so a general digit test would accept it; only
        // ASCII digits are allowed here.
        QTest::newRow("non-ASCII digit") << u"\u0663"_s << false << qint64(0);
        QTest::newRow("fullwidth digit") << u"\uff15"_s << false << qint64(0);
    }

    void integers() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qint64, value);
        const std::optional<qint64> parsed = detail::parseInteger(text);
        QCOMPARE(parsed.has_value(), valid);
        // An invalid row has no value to dereference. The comparison above has already ended the
        // slot if the parser disagreed with the row.
        if (valid)
            QCOMPARE(*parsed, value);
    }
};

QTEST_GUILESS_MAIN(TestTextConventions)
#include "tst_text_conventions.moc"
