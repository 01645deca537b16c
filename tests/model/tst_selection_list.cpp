// The list model: base names, same-photo test, shooting names, plausibility and family detection.

#include "list_test_helpers.h"
#include "model/selection_list.h"
#include "model/selection_list_detail.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The macro specialises a template in the global namespace, so it has to stand outside the
// anonymous namespace below.
Q_DECLARE_METATYPE(ListFormat)

namespace {

// Sets just the fields that the same-photo test looks at; the rest keep their defaults.
SelectionEntry entry(const QString &fileName, std::optional<DateTime> capturedAt = std::nullopt) {
    SelectionEntry result;
    result.fileName = fileName;
    result.capturedAt = capturedAt;
    return result;
}

// Both kinds get the same clock reading, so two results can differ in kind alone. The dereference
// relies on the fixed date being in range.
DateTime at(DateTime::Kind kind, int second) {
    return *DateTime::fromComponents(kind, 2024, 5, 1, 10, 0, second);
}

} // namespace

class TestSelectionList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The original name survives a renaming and therefore goes first. Without one, the file name
    // is used, with folder and extension removed: folder/IMG_0001.CR3 gives IMG_0001.
    void baseNamePrefersTheOriginalName() {
        SelectionEntry renamed = entry(u"Anna-1.jpg"_s);
        renamed.originalName = u"DSC_0042.NEF"_s;
        QCOMPARE(renamed.baseName(), u"DSC_0042"_s);
        QCOMPARE(entry(u"folder/IMG_0001.CR3"_s).baseName(), u"IMG_0001"_s);
    }

    // Two entries match when their base names agree apart from case and their capture times are
    // equal or both missing.
    void samePhoto_data() {
        using Kind = DateTime::Kind;
        QTest::addColumn<SelectionEntry>("first");
        QTest::addColumn<SelectionEntry>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("case and extension differ") << entry(u"IMG_1.CR3"_s) << entry(u"img_1.jpg"_s) << true;
        // There is no tolerance: one second apart already means two photos, as in a burst whose
        // file numbers repeat.
        QTest::newRow("one second apart") << entry(u"IMG_1.CR3"_s, at(Kind::local, 0))
                                          << entry(u"img_1.jpg"_s, at(Kind::local, 1)) << false;
        QTest::newRow("same local time")
            << entry(u"IMG_1.CR3"_s, at(Kind::local, 5)) << entry(u"IMG_1.JPG"_s, at(Kind::local, 5)) << true;
        QTest::newRow("same UTC time")
            << entry(u"IMG_1.CR3"_s, at(Kind::utc, 5)) << entry(u"IMG_1.JPG"_s, at(Kind::utc, 5)) << true;
        // No time zone is set in this test, so the answer must be false even on a machine running
        // in UTC, where both readings are the same instant.
        QTest::newRow("local and UTC")
            << entry(u"IMG_1.CR3"_s, at(Kind::local, 5)) << entry(u"IMG_1.JPG"_s, at(Kind::utc, 5)) << false;
        // A missing time is no wildcard; it matches another missing time but not a known one.
        QTest::newRow("one time missing")
            << entry(u"IMG_1.CR3"_s, at(Kind::local, 5)) << entry(u"IMG_1.JPG"_s) << false;
        QTest::newRow("other name") << entry(u"IMG_1.CR3"_s) << entry(u"IMG_2.CR3"_s) << false;
        // Needs Unicode case rules, since an ASCII comparison would leave Ä and ä different.
        QTest::newRow("non-ASCII case") << entry(u"ÄRGER.jpg"_s) << entry(u"ärger.cr3"_s) << true;
        SelectionEntry renamed = entry(u"Anna-1.jpg"_s);
        renamed.originalName = u"DSC_0042.NEF"_s;
        // The comparison uses DSC_0042, so the new name Anna-1 in the next row finds no match.
        QTest::newRow("original name counts") << renamed << entry(u"dsc_0042.jpg"_s) << true;
        QTest::newRow("file name of a renamed photo") << renamed << entry(u"Anna-1.jpg"_s) << false;
    }

    void samePhoto() {
        QFETCH(SelectionEntry, first);
        QFETCH(SelectionEntry, second);
        QFETCH(bool, same);
        QCOMPARE(first.isSamePhoto(second), same);
        // The relation must give the same answer from both sides, whichever entry is asked.
        QCOMPARE(second.isSamePhoto(first), same);
    }

    void shootingNames_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("en dash") << u"/home/me/Corvella – Wedding Smith.txt"_s << u"Wedding Smith"_s;
        QTest::newRow("hyphen") << u"Corvella - Wedding Smith.txt"_s << u"Wedding Smith"_s;
        QTest::newRow("German export") << u"Auswahlliste (Wedding Smith).csv"_s << u"Wedding Smith"_s;
        // Just the last extension is removed; earlier dots belong to the name.
        QTest::newRow("dots in the name") << u"list.final.txt"_s << u"list.final"_s;
        QTest::newRow("em dash is not recognised") << u"Corvella — Wedding.txt"_s << u"Corvella — Wedding"_s;
        QTest::newRow("case matters") << u"corvella - Wedding.txt"_s << u"corvella - Wedding"_s;
        // A prefix without a name after it is not stripped, so the whole stem remains, including
        // its trailing blank.
        QTest::newRow("nothing after the dash") << u"Corvella - .txt"_s << u"Corvella - "_s;
        // The name reaches to the last closing parenthesis; stopping at the first would give A (B
        // without its end.
        QTest::newRow("parentheses kept inside") << u"Auswahlliste (A (B)).csv"_s << u"A (B)"_s;
        QTest::newRow("line break in the name") << u"Corvella - A\nB.txt"_s << u"Corvella - A\nB"_s;
    }

    void shootingNames() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(SelectionList::shootingNameFromFile(path), name);
    }

    // A plausible name has at least one character before the last dot and a short extension of
    // ASCII letters or digits: lengths 3 and 5 pass, 1 and 8 fail.
    void plausibleNames_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("plausible");
        QTest::newRow("camera name") << u"IMG_0001.JPG"_s << true;
        QTest::newRow("no extension") << u"IMG 0001"_s << false;
        QTest::newRow("extension of 8") << u"photo.jpeg2000"_s << false;
        QTest::newRow("extension of 5") << u"photo.jpeg2"_s << true;
        QTest::newRow("extension of 1") << u"photo.j"_s << false;
        QTest::newRow("colon") << u"a:b.jpg"_s << false;
        // The limit of 240 covers the part before the extension, so this name is 244 characters
        // long in total.
        QTest::newRow("240 characters") << QString(240, u'a') + u".jpg"_s << true;
        QTest::newRow("241 characters") << QString(241, u'a') + u".jpg"_s << false;
        // Length is counted in UTF-16 code units. U+1F600 takes two, so 238 + 2 gives 240 and
        // passes, while 239 + 2 in the next row is one too many.
        QTest::newRow("240 code units with a pair") << QString(238, u'a') + u"\U0001F600.jpg"_s << true;
        QTest::newRow("241 code units with a pair") << QString(239, u'a') + u"\U0001F600.jpg"_s << false;
        QTest::newRow("dots before the extension") << u"a.b.c.jpg"_s << true;
        QTest::newRow("nothing before the dot") << u".jpg"_s << false;
        QTest::newRow("non-ASCII extension") << u"x.jpé"_s << false;
        QTest::newRow("blank after the extension") << u"x.jpg "_s << false;
        // In many pattern dialects a dollar sign also matches before a final line feed, so a
        // pattern must be anchored at the very end to reject this.
        QTest::newRow("line feed after the extension") << u"x.jpg\n"_s << false;
        QTest::newRow("folder") << u"DCIM/x.jpg"_s << false;
        QTest::newRow("backslash") << u"DCIM\\x.jpg"_s << false;
        QTest::newRow("tab") << u"a\tb.jpg"_s << false;
        // Decoders put U+FFFD in place of bytes they cannot read, so a name containing it has
        // already lost characters.
        QTest::newRow("replacement character") << u"a\ufffd.jpg"_s << false;
        QTest::newRow("each forbidden character") << u"a*?\"<>|.jpg"_s << false;
        QTest::newRow("quote only") << u"a\".jpg"_s << false;
        // DEL is a control character, but unlike the tab above it does not rule a name out.
        QTest::newRow("DEL is allowed") << u"a\u007fb.jpg"_s << true;
        // Resembles a comma table that was not split. The text after the dot, JPG,5, has an
        // allowed length of five, so it is the comma that must rule it out.
        QTest::newRow("comma and digit") << u"IMG_1.JPG,5"_s << false;
        QTest::newRow("umlaut") << u"Müller.jpg"_s << true;
        QTest::newRow("empty") << QString() << false;
    }

    void plausibleNames() {
        QFETCH(QString, fileName);
        QFETCH(bool, plausible);
        QCOMPARE(detail::_plausibleFileName(fileName), plausible);
        SelectionList list;
        // The first entry is never plausible, so the list's verdict depends on the second alone.
        // It also shows that a plausible name need not come first.
        list.entries = {entry(u"no extension"_s), entry(fileName)};
        QCOMPARE(list.looksLikeSelectionList(), plausible);
    }

    // These rows are parsed under the path /lists/list.txt, so the family must follow from the
    // bytes: the semicolon table counts as csv despite the extension. Without a name in the text,
    // the list is called list.
    void familyDetection_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ListFormat>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("empty") << QByteArray() << ListFormat::text << u"list"_s << QStringList();
        QTest::newRow("JSON after BOM")
            << "\xef\xbb\xbf{\"photos\":[{\"fileName\":\"a.jpg\"}]}"_ba << ListFormat::json << u"list"_s
            << QStringList{u"a.jpg | - | 0 |  |  | - | s"_s};
        QTest::newRow("JSON after white space")
            << " \r\n\t{\"photos\":[]}"_ba << ListFormat::json << u"list"_s << QStringList();
        // An opening brace leads to the JSON reader, a bracket does not. The line is then read as
        // a table row with a single cell, which becomes the file name.
        QTest::newRow("JSON array is a table")
            << "[{\"fileName\": \"a.jpg\"}]"_ba << ListFormat::text << u"list"_s
            << QStringList{u"[{\"fileName\": \"a.jpg\"}] | - | 0 |  |  | - | s"_s};
        QTest::newRow("signed text") << "# Wedding Smith\n# corvella-list/2\n5\tIMG_1.JPG"_ba
                                     << ListFormat::text << u"Wedding Smith"_s
                                     << QStringList{u"IMG_1.JPG | - | 5 |  |  | - | s"_s};
        // Lines starting with # are not skipped here. Single blanks do not separate columns, so
        // the first line stays one cell and its date is not taken as a capture time, while the two
        // blanks before the 5 do separate.
        QTest::newRow("header lines without signature go to the table")
            << "# exported 2024-05-01\nIMG_1.JPG  5"_ba << ListFormat::text << u"list"_s
            << QStringList{u"# exported 2024-05-01 | - | 0 |  |  | - | s"_s,
                           u"IMG_1.JPG | - | 5 |  |  | - | s"_s};
        QTest::newRow("semicolon table") << "IMG_1.JPG;4"_ba << ListFormat::csv << u"list"_s
                                         << QStringList{u"IMG_1.JPG | - | 4 |  |  | - | s"_s};
    }

    void familyDetection() {
        QFETCH(QByteArray, bytes);
        QFETCH(ListFormat, format);
        QFETCH(QString, name);
        QFETCH(QStringList, entries);
        const SelectionList list = SelectionList::parse(bytes, u"/lists/list.txt"_s);
        QCOMPARE(list.format, format);
        QCOMPARE(list.name, name);
        QCOMPARE(describeEntries(list.entries), entries);
    }

    // An empty file is no error for parse; a caller has to ask looksLikeSelectionList to tell it
    // from a real list.
    void emptyFileIsNoSelectionList() {
        const SelectionList list = SelectionList::parse(QByteArray(), u"empty.txt"_s);
        QVERIFY(list.entries.isEmpty());
        QVERIFY(!list.looksLikeSelectionList());
    }

    void nameComesFromTheLastPathComponent() {
        const SelectionList list =
            SelectionList::parse("IMG_1.JPG;4"_ba, u"/a/Corvella – Wedding Smith.csv"_s);
        QCOMPARE(list.name, u"Wedding Smith"_s);
    }

    void jsonErrorsReachTheCaller() {
        // Valid JSON without photos: the detection chose JSON by the brace, and there is no second
        // attempt as a table.
        QVERIFY_THROWS_EXCEPTION(NotASelectionListException, SelectionList::parse("{}"_ba, u"a.json"_s));
        try {
            SelectionList::parse("{\"photos\": ["_ba, u"a.json"_s);
            QFAIL("a truncated JSON text was accepted");
        } catch (const NotASelectionListException &) {
            QFAIL("a malformed JSON text counted as a list of the wrong shape");
        } catch (const FormatException &error) {
            // Checks just that some message arrives; TestJsonList compares the exact words with
            // those of the reader.
            QVERIFY(!error.message().isEmpty());
        }
        // U+00A0 counts as leading white space for the detection, but not for the JSON reader.
        QVERIFY_THROWS_EXCEPTION(FormatException,
                                 SelectionList::parse("\xc2\xa0{\"photos\": []}"_ba, u"a.json"_s));
    }
};

// Starts the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSelectionList)
#include "tst_selection_list.moc"
