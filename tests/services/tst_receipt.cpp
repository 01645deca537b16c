// Receipts: hash formats and C4 ids against independent computations, generations and the chain
// checked against the standard's structure, and generations appended one after another.

#include "services/receipt/c4_id.h"
#include "services/receipt/hash_format.h"
#include "services/receipt/hash_list.h"
#include "services/receipt/receipt_chain.h"
#include "services/receipt/receipt_folder.h"
#include "support/receipt_checks.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace receipt_checks;

namespace {

// Gives an empty array for a file that cannot be opened as well as for an empty one, so a missing
// file shows up as a mismatch wherever content is expected.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two entries that exercise the writer. The first path has a space, a non-ASCII letter and the
// characters & and <, which XML must escape. All times derive from `created`, so equal arguments
// give equal lists.
HashList sampleList(const QDateTime &created) {
    HashList list;
    list.created = created;
    list.hostName = QStringLiteral("studio");
    list.toolName = QStringLiteral("Corvella Desktop");
    list.toolVersion = QStringLiteral("0.1.0");
    list.ignorePatterns = {QStringLiteral("ascmhl"), QStringLiteral("ascmhl/")};
    const QByteArray photo("raw bytes");
    list.entries << HashEntry{
        .path = QStringLiteral("2026/DSC_0001 ä&<.NEF"),
        .size = photo.size(),
        .lastModified = created.addSecs(-60),
        .hashes = {FileHash{HashFormat::xxh128, xxh128Hex(photo), HashAction::original, created}}};
    // The formats stand here as xxh64, then md5, which is not the order of their names, so the
    // writer has to sort them.
    list.entries << HashEntry{
        .path = QStringLiteral("DSC_0001.xmp"),
        .size = 3,
        .lastModified = created,
        .hashes = {
            FileHash{HashFormat::xxh64, QStringLiteral("0123456789abcdef"), HashAction::verified, created},
            FileHash{HashFormat::md5, hashOf(HashFormat::md5, "abc"), HashAction::failed, created}}};
    return list;
}

} // namespace

// Checks receipts from the bottom up: digests and C4 ids first, then one generation written as XML
// and read back, then generations appended to real temporary folders together with their chain.
// Documents are judged by the structure checks from the support header and by parsing them
// separately, not only by the reader under test. The tests share no state; each builds its own
// list or folder.
class TestReceipt : public QObject {
    Q_OBJECT

private slots:
    // Known digests of the empty input, as xxhsum and md5sum print them, and any input against the
    // xxHash library called directly.
    void hashFormats_data() {
        // The format travels through the table as an int and is cast back to HashFormat in the
        // test.
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("expected");
        QTest::newRow("xxh64 empty") << int(HashFormat::xxh64) << QByteArray() << "ef46db3751d8e999";
        QTest::newRow("xxh3 empty") << int(HashFormat::xxh3) << QByteArray() << "2d06800538d394c2";
        QTest::newRow("xxh128 empty")
            << int(HashFormat::xxh128) << QByteArray() << "99aa06d3014798d86001c324468d497f";
        QTest::newRow("md5 empty") << int(HashFormat::md5) << QByteArray()
                                   << "d41d8cd98f00b204e9800998ecf8427e";
        QTest::newRow("sha1 empty") << int(HashFormat::sha1) << QByteArray()
                                    << "da39a3ee5e6b4b0d3255bfef95601890afd80709";
        // 300004 bytes, so that the hasher is fed many pieces and a short last one.
        const QByteArray large = QByteArray(300000, 'x') + "tail";
        QTest::newRow("xxh128 large") << int(HashFormat::xxh128) << large << xxh128Hex(large);
    }
    void hashFormats() {
        QFETCH(int, format);
        QFETCH(QByteArray, data);
        QFETCH(QString, expected);
        QCOMPARE(hashOf(HashFormat(format), data), expected);
        // Fed in pieces, the same.
        ContentHasher hasher{HashFormat(format)};
        // Pieces of 4097 bytes, one more than a power of two, shift against the block sizes of the
        // hashes. The large row takes 73 full pieces and a last one of 923 bytes. For empty data
        // the loop does not run, and the untouched hasher must give the digest of nothing.
        for (qsizetype at = 0; at < data.size(); at += 4097)
            hasher.add(data.constData() + at, qMin<qsizetype>(4097, data.size() - at));
        QCOMPARE(hasher.result(), expected);
    }

    void formatNames() {
        // Each format's name must lead back to the same format, so a format added to the list
        // without a matching name fails here.
        for (const HashFormat format : allHashFormats())
            QCOMPARE(hashFormatFromName(hashFormatName(format)), format);
        QVERIFY(!hashFormatFromName(u"xxh32"));
        // The preference does not follow the order of the argument: md5 is listed first, and xxh64
        // still wins.
        QCOMPARE(preferredHashFormat({HashFormat::md5, HashFormat::xxh64}), HashFormat::xxh64);
        QCOMPARE(preferredHashFormat({HashFormat::c4, HashFormat::sha1}), HashFormat::sha1);
    }

    // The C4 id is the SHA-512 digest as a base-58 number of 88 digits: decoded again it gives the
    // digest back; the smallest digests keep their leading zero digits.
    void c4Ids_data() {
        // The rows cover both ends of the range. 87 base-58 digits cannot hold every 512-bit
        // number, 88 can, so the largest digest must fit and the small ones must be padded.
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("zero") << QByteArray(64, '\0');
        QTest::newRow("one") << QByteArray(63, '\0') + QByteArray(1, '\1');
        QTest::newRow("largest") << QByteArray(64, '\xff');
        QTest::newRow("of text") << QCryptographicHash::hash("foo", QCryptographicHash::Sha512);
    }
    void c4Ids() {
        QFETCH(QByteArray, digest);
        const QString id = c4IdOfDigest(digest);
        // The form is checked before decoding, and the id itself is printed if it is wrong.
        QVERIFY2(isC4Id(id), qPrintable(id));
        QCOMPARE(c4Digest(id), digest);
    }
    void c4IdOfData() {
        // The digit 1 stands for zero in base 58, so a digest of zeros is 88 ones after the prefix
        // "c4", 90 characters in all.
        QCOMPARE(c4IdOfDigest(QByteArray(64, '\0')), QStringLiteral("c4") + QString(88, u'1'));
        QCOMPARE(c4Digest(c4IdOf("foo")), QCryptographicHash::hash("foo", QCryptographicHash::Sha512));
        // For this format hashOf gives the C4 id, not the digest in hex.
        QCOMPARE(hashOf(HashFormat::c4, "foo"), c4IdOf("foo"));
        // The example the C4 id's description gives.
        QCOMPARE(c4IdOf("foo"), QStringLiteral("c45xZeXwMSpqXjpDumcHMA6mhoAmGHkUo7r9WmN2UgSEQzj9KjgseaQdkEJ11"
                                               "fGb5S1WEENcV3q8RFWwEeVpC7Fjk2"));
    }

    // A written generation has the standard's structure and reads back as it was written.
    void generationStructure() {
        // A fixed UTC time, because the creation date is compared as text below.
        const QDateTime created(QDate(2026, 12, 18), QTime(1, 30, 5), Qt::UTC);
        const HashList list = sampleList(created);
        const QByteArray document = writeHashList(list);
        // An empty string means that the check found no problem.
        QCOMPARE(generationProblem(document), QString());
        const XmlNode root = parseXml(document);
        QCOMPARE(root.child(QStringLiteral("creatorinfo")).child(QStringLiteral("creationdate")).text,
                 QStringLiteral("2026-12-18T01:30:05+00:00"));
        const XmlNode tool = root.child(QStringLiteral("creatorinfo")).child(QStringLiteral("tool"));
        QCOMPARE(tool.text, QStringLiteral("Corvella Desktop"));
        QCOMPARE(tool.attributes.value(QStringLiteral("version")), QStringLiteral("0.1.0"));
        // Relies on the entries being written in the order of the list.
        const XmlNode second = root.child(QStringLiteral("hashes")).children.at(1);
        // Several formats of one file stand in the order of their names.
        QCOMPARE(second.childNames(),
                 (QStringList{QStringLiteral("path"), QStringLiteral("md5"), QStringLiteral("xxh64")}));

        const HashListReading reading = readHashList(document);
        QVERIFY2(reading.list, qPrintable(reading.error));
        QCOMPARE(reading.list->entries.first(), list.entries.first());
        QCOMPARE(reading.list->created, created);
        QCOMPARE(reading.list->ignorePatterns, list.ignorePatterns);
        // The document holds these formats in another order than the list does, so only their
        // number is compared here.
        QCOMPARE(reading.list->entries.at(1).hashes.size(), 2);
    }

    // A list without files leaves out "hashes", which must hold at least one hash.
    void emptyGenerationStructure() {
        HashList list = sampleList(QDateTime::currentDateTimeUtc());
        // Only the entries go; creator and ignore patterns stay, so the document must be valid
        // without any file.
        list.entries.clear();
        const QByteArray document = writeHashList(list);
        QCOMPARE(generationProblem(document), QString());
        QVERIFY(!parseXml(document).childNames().contains(QStringLiteral("hashes")));
    }

    void readingRejectsOtherDocuments_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("not xml") << QByteArray("hello");
        // The right element name and version, but without the namespace.
        QTest::newRow("other root") << QByteArray("<hashlist version=\"2.0\"/>");
        // The right namespace, but a version other than 2.0.
        QTest::newRow("version 1") << QByteArray("<hashlist version=\"1.1\" xmlns=\"urn:ASC:MHL:v2.0\"/>");
        // Starts correctly and breaks off inside "hashes": the reader must not return the part it
        // has read.
        QTest::newRow("broken") << QByteArray(
            "<hashlist version=\"2.0\" xmlns=\"urn:ASC:MHL:v2.0\"><hashes>");
    }
    void readingRejectsOtherDocuments() {
        QFETCH(QByteArray, document);
        // A failed reading shows in two ways, a list that is not set and an error text that is not
        // empty.
        const HashListReading reading = readHashList(document);
        QVERIFY(!reading.list);
        QVERIFY(!reading.error.isEmpty());
    }

    void generationNames() {
        const QDateTime time(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC);
        // The number is padded to four digits, and the time is UTC, marked by the Z.
        QCOMPARE(generationFileName(7, QStringLiteral("Wedding"), time),
                 QStringLiteral("0007_Wedding_2026-01-02_030405Z.mhl"));
        // The folder name may contain underscores itself, so the number has to come from the front
        // of the name.
        QCOMPARE(generationSequence(QStringLiteral("0012_A_B_2026-01-02_030405Z.mhl")), 12);
        // Two digits are not enough: the name does not count as a generation and gives no number.
        QCOMPARE(generationSequence(QStringLiteral("12_x_2026-01-02_030405Z.mhl")), std::nullopt);
        QCOMPARE(generationSequence(QStringLiteral("ascmhl_chain.xml")), std::nullopt);
    }

    // Each append adds the next generation and a chain that holds every generation's C4 id; an earlier
    // generation is never rewritten, and a number another writer took is passed over.
    void appendedGenerationsGrowTheChain() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Wedding"));
        QVERIFY(QDir().mkpath(folder));
        // Generations are appended through an open descriptor of the folder, which stays open for
        // both calls; the paths returned are relative to that folder.
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(fd >= 0);
        const QDateTime first(QDate(2026, 12, 18), QTime(1, 0, 0), Qt::UTC);
        const AppendedGeneration one = appendGeneration(fd, QStringLiteral("Wedding"), sampleList(first));
        QCOMPARE(one.error, QString());
        QCOMPARE(one.path, QStringLiteral("ascmhl/0001_Wedding_2026-12-18_010000Z.mhl"));
        // Kept now, to compare with the file after the second append.
        const QByteArray firstBytes = readAll(QDir(folder).filePath(one.path));

        // Another writer's file under the next number.
        QFile taken(QDir(folder).filePath(QStringLiteral("ascmhl/0002_Wedding_2026-12-18_020000Z.mhl")));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.write("other");
        // Closing writes the buffered bytes out, so the file is complete before the next append.
        taken.close();
        // An hour after the first list is 02:00:00, so number 2 would give exactly the name taken
        // above. The append has to move on to 0003 and leave that file alone.
        const AppendedGeneration two =
            appendGeneration(fd, QStringLiteral("Wedding"), sampleList(first.addSecs(3600)));
        ::close(fd);
        QCOMPARE(two.error, QString());
        QCOMPARE(two.path, QStringLiteral("ascmhl/0003_Wedding_2026-12-18_020000Z.mhl"));
        QCOMPARE(readAll(QDir(folder).filePath(one.path)), firstBytes);
        QCOMPARE(readAll(taken.fileName()), QByteArray("other"));

        const QByteArray chain = readAll(QDir(folder).filePath(QStringLiteral("ascmhl/ascmhl_chain.xml")));
        QCOMPARE(chainProblem(chain), QString());
        const XmlNode root = parseXml(chain);
        // Two links for three generation files: the other writer's 0002 gets none.
        QCOMPARE(root.children.size(), 2);
        const QStringList paths{one.path, two.path};
        for (int i = 0; i < 2; ++i) {
            const XmlNode link = root.children.at(i);
            // The chain names files relative to its own folder, while the append returns paths
            // relative to the folder above, hence the prefix.
            QCOMPARE(QStringLiteral("ascmhl/") + link.child(QStringLiteral("path")).text, paths.at(i));
            const QByteArray bytes = readAll(QDir(folder).filePath(paths.at(i)));
            QCOMPARE(generationProblem(bytes), QString());
            // The id covers the file's bytes as they are on disk, so changing a generation after
            // it was linked would show here.
            QCOMPARE(c4Digest(link.child(QStringLiteral("c4")).text),
                     QCryptographicHash::hash(bytes, QCryptographicHash::Sha512));
        }
        QCOMPARE(root.children.at(0).attributes.value(QStringLiteral("sequencenr")), QStringLiteral("1"));
        // The second link carries the file's number, 3, not its position in the chain.
        QCOMPARE(root.children.at(1).attributes.value(QStringLiteral("sequencenr")), QStringLiteral("3"));
        // Nothing temporary is left behind.
        QCOMPARE(QDir(folder).entryList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot, QDir::Name).size(),
                 0);
        // Generations 1 and 3, the other writer's file and the chain.
        QCOMPARE(QDir(folder + QStringLiteral("/ascmhl")).entryList(QDir::Files | QDir::Hidden).size(), 4);

        // The history reads both as intact and the other writer's file as outside the chain.
        const ReceiptHistory history = readReceiptHistory(folder);
        QVERIFY(history.chainPresent);
        // The history lists files, not links, in the order of their numbers, so the other writer's
        // file stands in the middle.
        QCOMPARE(history.generations.size(), 3);
        QCOMPARE(history.generations.at(0).state, Generation::State::intact);
        QCOMPARE(history.generations.at(1).state, Generation::State::notInChain);
        QCOMPARE(history.generations.at(2).state, Generation::State::intact);
    }

    // A chain that cannot be read is evidence: it is left as it is, and no generation is added.
    void unreadableChainIsLeftAlone() {
        QTemporaryDir dir;
        // The folder is made by hand, so the broken chain is there before the first append.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ascmhl")));
        QFile chain(dir.filePath(QStringLiteral("ascmhl/ascmhl_chain.xml")));
        QVERIFY(chain.open(QIODevice::WriteOnly));
        chain.write("<broken");
        // The broken text must be on disk before the append reads the chain.
        chain.close();
        const int fd = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
        const AppendedGeneration appended =
            appendGeneration(fd, QStringLiteral("x"), sampleList(QDateTime::currentDateTimeUtc()));
        ::close(fd);
        // The refusal must be reported, not passed over silently.
        QVERIFY(!appended.error.isEmpty());
        QCOMPARE(readAll(chain.fileName()), QByteArray("<broken"));
        // The chain is the only file, hidden ones included: neither a generation nor a temporary
        // file was left behind.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("ascmhl"))).entryList(QDir::Files | QDir::Hidden).size(),
                 1);
    }
};

QTEST_GUILESS_MAIN(TestReceipt)
#include "tst_receipt.moc"
