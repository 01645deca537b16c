// Bytes of a list file to text.

#include "model/selection_list_detail.h"
#include "model/text_decoding.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The rows fix an order of attempts: a UTF-16 byte order mark decides first, then the bytes must
// be valid UTF-8 as a whole, and otherwise all of them are read as Windows-1252. Decoding has no
// failure result.
class TestTextDecoding : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("empty") << QByteArray() << QString();
        // Half a UTF-16 mark is no mark, so the byte falls through to Windows-1252.
        QTest::newRow("one byte") << QByteArray::fromHex("ff") << u"\u00ff"_s;
        QTest::newRow("UTF-16 LE") << QByteArray::fromHex("fffe61006200") << u"ab"_s;
        QTest::newRow("UTF-16 BE") << QByteArray::fromHex("feff0061") << u"a"_s;
        // The last byte has no partner and is dropped without a replacement character.
        QTest::newRow("UTF-16 odd last byte") << QByteArray::fromHex("fffe610062") << u"a"_s;
        QTest::newRow("UTF-16 mark only") << QByteArray::fromHex("fffe") << QString();
        // Little-endian bytes 3d d8 and 00 de are the units D83D and DE00, which together form
        // U+1F600.
        QTest::newRow("UTF-16 surrogate pair") << QByteArray::fromHex("fffe3dd800de") << u"\U0001F600"_s;
        QTest::newRow("UTF-16 BE surrogate pair") << QByteArray::fromHex("feffd83dde00") << u"\U0001F600"_s;
        // D800 lacks its low half and becomes one U+FFFD; the a after it must not be swallowed.
        QTest::newRow("UTF-16 unpaired high") << QByteArray::fromHex("fffe00d86100") << u"\ufffda"_s;
        QTest::newRow("UTF-16 unpaired low") << QByteArray::fromHex("feff0061dc00") << u"a\ufffd"_s;
        QTest::newRow("UTF-16 second mark kept") << QByteArray::fromHex("fffefffe6100") << u"\ufeffa"_s;
        QTest::newRow("UTF-16 zero bytes") << QByteArray::fromHex("fffe00006100") << QString(u"\0a"_s);
        QTest::newRow("UTF-8") << "Caf\xc3\xa9 \xe2\x80\x93 \xf0\x9f\x98\x80"_ba << u"Café – \U0001F600"_s;
        QTest::newRow("UTF-8 BOM dropped") << "\xef\xbb\xbf{"_ba << u"{"_s;
        // The literal is split because a hex escape takes every hex digit that follows, so an a
        // straight after \xbf would become part of it.
        QTest::newRow("UTF-8 second BOM kept") << "\xef\xbb\xbf\xef\xbb\xbf"
                                                  "a"_ba
                                               << u"\ufeffa"_s;
        // The UTF-8 mark is dropped even when the rest turns out not to be UTF-8.
        QTest::newRow("BOM then Windows-1252") << "\xef\xbb\xbf\xe9"_ba << u"é"_s;
        QTest::newRow("Windows-1252 e acute") << "\xe9"_ba << u"é"_s;
        QTest::newRow("Windows-1252 euro") << "\x80"_ba << u"€"_s;
        QTest::newRow("Windows-1252 undefined 81") << "\x81"_ba << u"\u0081"_s;
        // The bytes 81, 8d, 8f, 90 and 9d have no Windows-1252 character and map to the code point
        // of the same number.
        QTest::newRow("Windows-1252 0x80 to 0x9F")
            << QByteArray::fromHex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f")
            << u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008dŽ\u008f\u0090‘’“”•–—˜™š›œ\u009džŸ"_s;
        QTest::newRow("Windows-1252 Latin-1 range")
            << QByteArray::fromHex("a0c4d6dcdfe4f6fcff") << u"\u00a0ÄÖÜßäöüÿ"_s;
        // Each of these is malformed UTF-8 and therefore read byte by byte.
        QTest::newRow("overlong") << "\xc0\x80"_ba << u"À€"_s;
        QTest::newRow("encoded surrogate") << "\xed\xa0\x80"_ba << u"í\u00a0€"_s;
        QTest::newRow("beyond U+10FFFF") << "\xf4\x90\x80\x80"_ba << u"ô\u0090€€"_s;
        QTest::newRow("truncated at the end") << "a\xc3"_ba << u"aÃ"_s;
        // One bad byte changes the reading of the whole text: c3 a9 alone would be é, but here it
        // becomes two characters.
        QTest::newRow("valid and invalid mixed") << "\xc3\xa9\xe9"_ba << u"Ã©é"_s;
    }

    void decodes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decodeListBytes(bytes), text);
    }
};

QTEST_GUILESS_MAIN(TestTextDecoding)
#include "tst_text_decoding.moc"
