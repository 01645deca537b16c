// JSON lists: shape errors, the reader's errors, and the values of each photo.

#include "list_test_helpers.h"
#include "model/selection_list.h"
#include "model/selection_list_detail.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// One photo object, wrapped into a list.
QString withPhoto(const QString &photo) {
    // The argument goes into the array verbatim, so a caller may also pass several elements
    // separated by commas, as the row with the unusable photos does.
    return u"{\"photos\": ["_s + photo + u"]}"_s;
}

} // namespace

// Three outcomes of _parseJson are kept apart: a list, NotASelectionListException for valid JSON
// of the wrong shape, and FormatException for text that is not JSON.
class TestJsonList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void photos_data() {
        // Each expected entry is one line from describeEntries, with file name, original name,
        // rating, comment, byline and capture time in that order. A dash stands for a missing
        // original name or time, while a missing comment or byline is simply empty.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        // The offset is applied and the result kept as UTC: 10:11:12+02:00 becomes 08:11:12Z. The
        // comment keeps its outer blanks and its line break, and the unknown key is ignored.
        QTest::newRow("all fields")
            << withPhoto(u"{\"fileName\": \"Anna-1.jpg\", \"originalName\": \"DSC_0042.NEF\", \"rating\": 3,"
                         u" \"comment\": \" Zeile 1\\nZeile 2 \", \"byline\": \"Anna\","
                         u" \"capturedAt\": \"2024-05-01T10:11:12+02:00\", \"extra\": true}"_s)
            << QStringList{
                   u"Anna-1.jpg | DSC_0042.NEF | 3 |  Zeile 1\nZeile 2  | Anna | 2024-05-01T08:11:12Z | s"_s};
        // Fractions are cut off, not rounded: 4.7 gives 4.
        QTest::newRow("rating 4.7") << withPhoto(u"{\"fileName\": \"a.jpg\", \"rating\": 4.7}"_s)
                                    << QStringList{u"a.jpg | - | 4 |  |  | - | s"_s};
        // Ratings are limited to the range 0 to 5, so 9 gives 5 and the -3 below gives 0.
        QTest::newRow("rating 9") << withPhoto(u"{\"fileName\": \"a.jpg\", \"rating\": 9}"_s)
                                  << QStringList{u"a.jpg | - | 5 |  |  | - | s"_s};
        QTest::newRow("rating -3") << withPhoto(u"{\"fileName\": \"a.jpg\", \"rating\": -3}"_s)
                                   << QStringList{u"a.jpg | - | 0 |  |  | - | s"_s};
        QTest::newRow("rating -0.5") << withPhoto(u"{\"fileName\": \"a.jpg\", \"rating\": -0.5}"_s)
                                     << QStringList{u"a.jpg | - | 0 |  |  | - | s"_s};
        // Far beyond every integer type. The limit has to be applied to the double before it is
        // converted, since converting an out-of-range double to an integer is undefined in C++.
        QTest::newRow("rating 1e300") << withPhoto(u"{\"fileName\": \"a.jpg\", \"rating\": 1e300}"_s)
                                      << QStringList{u"a.jpg | - | 5 |  |  | - | s"_s};
        // Text is not converted to a number, so the rating falls back to 0 and not to 5. In the
        // same way, true does not count as 1.
        QTest::newRow("rating as text") << withPhoto(u"{\"fileName\": \"a.jpg\", \"rating\": \"5\"}"_s)
                                        << QStringList{u"a.jpg | - | 0 |  |  | - | s"_s};
        QTest::newRow("rating true") << withPhoto(u"{\"fileName\": \"a.jpg\", \"rating\": true}"_s)
                                     << QStringList{u"a.jpg | - | 0 |  |  | - | s"_s};
        // Without a zone the time stays local, hence no Z in the result, and a date alone means
        // midnight.
        QTest::newRow("local capture time")
            << withPhoto(u"{\"fileName\": \"a.jpg\", \"capturedAt\": \"2024-05-01\"}"_s)
            << QStringList{u"a.jpg | - | 0 |  |  | 2024-05-01T00:00:00 | s"_s};
        // A blank may stand in for the T, and missing seconds count as 0. The last field still
        // reads s here.
        QTest::newRow("blank before the time, UTC")
            << withPhoto(u"{\"fileName\": \"a.jpg\", \"capturedAt\": \"2024-05-01 10:11Z\"}"_s)
            << QStringList{u"a.jpg | - | 0 |  |  | 2024-05-01T10:11:00Z | s"_s};
        // An unreadable time costs the photo its capture time, not its place in the list.
        QTest::newRow("dotted capture time is not ISO")
            << withPhoto(u"{\"fileName\": \"a.jpg\", \"capturedAt\": \"01.05.2024 10:00\"}"_s)
            << QStringList{u"a.jpg | - | 0 |  |  | - | s"_s};
        // A number is not taken as seconds since 1970; the time counts as absent.
        QTest::newRow("capture time as number")
            << withPhoto(u"{\"fileName\": \"a.jpg\", \"capturedAt\": 1714558272}"_s)
            << QStringList{u"a.jpg | - | 0 |  |  | - | s"_s};
        // An empty original name counts as absent, so the file name still decides the base name.
        QTest::newRow("empty original name")
            << withPhoto(u"{\"fileName\": \"a.jpg\", \"originalName\": \"\"}"_s)
            << QStringList{u"a.jpg | - | 0 |  |  | - | s"_s};
        QTest::newRow("wrong types count as absent")
            << withPhoto(
                   u"{\"fileName\": \"a.jpg\", \"originalName\": 5, \"comment\": [], \"byline\": null}"_s)
            << QStringList{u"a.jpg | - | 0 |  |  | - | s"_s};
        // Blanks can belong to a real file name, so the reader must hand them on unchanged.
        QTest::newRow("file name not trimmed")
            << withPhoto(u"{\"fileName\": \" a.jpg \"}"_s) << QStringList{u" a.jpg  | - | 0 |  |  | - | s"_s};
        // Of eight array elements just the last has a non-empty text under the exact key fileName.
        // The others are dropped without an error, so one bad element does not cost the whole
        // list.
        QTest::newRow("unusable photos skipped")
            << withPhoto(
                   u"{\"fileName\": \"\"}, {\"FileName\": \"b.jpg\"}, {\"fileName\": 7}, \"c.jpg\", 5, null,"
                   u" [], {\"fileName\": \"d.jpg\"}"_s)
            << QStringList{u"d.jpg | - | 0 |  |  | - | s"_s};
        // An empty array is a valid list without entries; a missing one is an error, as wrongShape
        // shows.
        QTest::newRow("no photos") << u"{\"photos\": []}"_s << QStringList();
    }

    void photos() {
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        const SelectionList list = detail::_parseJson(text, u"from file"_s);
        QCOMPARE(list.format, ListFormat::json);
        QCOMPARE(describeEntries(list.entries), entries);
    }

    // The root column holds a single member of the outer object. The second argument of _parseJson
    // is the name used when the JSON gives no usable shooting name.
    void listValues_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("newer");
        QTest::newRow("shooting name") << u"\"shooting\": {\"name\": \"Wedding\"}"_s << u"Wedding"_s << false;
        QTest::newRow("empty shooting name")
            << u"\"shooting\": {\"name\": \"\"}"_s << u"from file"_s << false;
        QTest::newRow("shooting not an object") << u"\"shooting\": \"Wedding\""_s << u"from file"_s << false;
        QTest::newRow("version 1") << u"\"formatVersion\": 1"_s << u"from file"_s << false;
        QTest::newRow("version 2") << u"\"formatVersion\": 2"_s << u"from file"_s << true;
        // 1.5 already counts as newer than 1, so the number must be compared before any cut to an
        // integer.
        QTest::newRow("version 1.5") << u"\"formatVersion\": 1.5"_s << u"from file"_s << true;
        QTest::newRow("version as text") << u"\"formatVersion\": \"2\""_s << u"from file"_s << false;
    }

    void listValues() {
        QFETCH(QString, root);
        QFETCH(QString, name);
        QFETCH(bool, newer);
        // With version 2 the text becomes {"formatVersion": 2, "photos": []}. The empty array is
        // needed, or the shape check would throw before the values could be compared.
        const SelectionList list = detail::_parseJson(u"{"_s + root + u", \"photos\": []}"_s, u"from file"_s);
        QCOMPARE(list.name, name);
        QCOMPARE(list.fromNewerVersion, newer);
    }

    // All of these are valid JSON, so the reader has no complaint; they fail because the root must
    // be an object with an array under the exact key photos.
    void wrongShape_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty object") << u"{}"_s;
        QTest::newRow("photos is text") << u"{\"photos\": \"x\"}"_s;
        QTest::newRow("photos is an object") << u"{\"photos\": {}}"_s;
        QTest::newRow("key case matters") << u"{\"Photos\": []}"_s;
        QTest::newRow("root is an array") << u"[{\"photos\": []}]"_s;
    }

    void wrongShape() {
        QFETCH(QString, text);
        try {
            detail::_parseJson(text, u"from file"_s);
            // Reached just when no exception was thrown; QFAIL records the failure and ends the
            // test function.
            QFAIL("a JSON text of the wrong shape was accepted");
        } catch (const NotASelectionListException &error) {
            QCOMPARE(error.message(), u"Not a Corvella selection list"_s);
        }
    }

    void malformed_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("truncated") << u"{\"photos\": [{\"fileName\": \"a.jpg\""_s;
        QTest::newRow("trailing comma") << u"{\"photos\": [],}"_s;
        QTest::newRow("text after the object") << u"{\"photos\": []} x"_s;
        QTest::newRow("single quotes") << u"{'photos': []}"_s;
    }

    void malformed() {
        QFETCH(QString, text);
        // The expected words are fetched from Qt at run time, so the test does not depend on the
        // wording of one Qt release.
        QJsonParseError expected;
        QJsonDocument::fromJson(text.toUtf8(), &expected);
        try {
            detail::_parseJson(text, u"from file"_s);
            QFAIL("a malformed JSON text was accepted");
        } catch (const NotASelectionListException &) {
            // This handler stands before the one for FormatException, so a wrong-shape error is
            // told apart however the two types are related.
            QFAIL("a malformed JSON text was taken for one of the wrong shape");
        } catch (const FormatException &error) {
            // The reader's own words reach the user.
            QCOMPARE(error.message(), expected.errorString());
        }
    }
};

QTEST_GUILESS_MAIN(TestJsonList)
#include "tst_json_list.moc"
