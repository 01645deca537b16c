#include "services/copy/content_hash.h"
#include "services/copy/importer.h"
#include "support/exiftool_support.h"
#include "support/faulty_mount.h"
#include "support/importer_support.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace testing;

// Every copy the importer keeps is read back from its disk and matches what was written: a disk that
// stores a byte wrong gets the photo once more and then fails it; a copy whose image data ExifTool
// changed is not kept; a format ExifTool cannot write and a damaged card file are copied as they are,
// with a reason that says so.
class TestVerifiedCopies : public ImporterTest {
    Q_OBJECT

private:
    // A fake ExifTool that answers as `body` says (see writeStayOpenFake).
    std::optional<ExifTool> stayOpenTool(const QString &body) const {
        return workingTool(writeStayOpenFake(m_dir->path(), QStringLiteral("stay-open-exiftool"), body));
    }

    // Bytes that look like a photo to nobody.
    static QByteArray noise(int size, int seed) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            bytes[i] = char((i * 131 + seed * 17 + (i >> 7)) & 0xff);
        return bytes;
    }

private Q_SLOTS:
    void init() { QVERIFY(makeFolders()); }

    // The disk stores one byte of the RAW copy wrong: the copy is made once more; when the disk does it
    // again, the photo fails with a reason of its own and nothing is under its name, while the JPEG
    // beside it is kept.
    void wrongByteOnTheDisk_data() {
        QTest::addColumn<int>("faultyWrites");
        QTest::addColumn<bool>("kept");
        QTest::addRow("every write") << -1 << false;
        QTest::addRow("only the first write") << 1 << true;
    }

    void wrongByteOnTheDisk() {
        QFETCH(int, faultyWrites);
        QFETCH(bool, kept);
        if (const std::optional<QString> why = FaultyMount::unavailable())
            QSKIP(qPrintable(*why));
        const QString backing = m_dir->filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(backing) && QDir().mkpath(m_target));
        const FaultyMount mount(backing, m_target,
                                {QStringLiteral("--flip-suffix"), QStringLiteral(".NEF"),
                                 QStringLiteral("--flip-count"), QString::number(faultyWrites)});
        QVERIFY2(!mount.error(), qPrintable(mount.error().value_or(QString())));
        const QByteArray raw = noise(300'000, 1);
        const CardFile rawFile = makeCardFile(cardPath(QStringLiteral("IMG_0001.NEF")), raw, cardTime);
        const CardFile jpegFile =
            makeCardFile(cardPath(QStringLiteral("IMG_0002.JPG")), tinyJpeg(), cardTime);
        Importer importer(std::nullopt, m_text, false);
        const RecordedRun run = runImport(importer,
                                          {plannedCopy(rawFile, QStringLiteral("IMG_0001.NEF"), 3),
                                           plannedCopy(jpegFile, QStringLiteral("IMG_0002.JPG"), 2)},
                                          m_target);

        const QString retry = QStringLiteral("   ↳ ") + messages().logCopyReadBackRetry();
        QVERIFY2(run.log.contains(retry), qPrintable(run.log.join(u'\n')));
        QCOMPARE(run.reports.size(), 2);
        QCOMPARE(run.reports[1].outcome, CopyReport::Outcome::copiedWithoutMetadata);
        QCOMPARE(run.reports[1].contentHash, xxh128Of(tinyJpeg()));
        if (kept) {
            QCOMPARE(run.result.copied, 2);
            QCOMPARE(run.log.count(retry), 1);
            QCOMPARE(fileBytes(targetPath(QStringLiteral("IMG_0001.NEF"))), raw);
            QCOMPARE(run.reports[0].contentHash, xxh128Of(raw));
        } else {
            QCOMPARE(run.result.copied, 1);
            QCOMPARE(run.result.failed, 1);
            QCOMPARE(run.reports[0].outcome, CopyReport::Outcome::failed);
            QCOMPARE(run.reports[0].code, ReasonCode::readBackDiffers);
            QCOMPARE(run.reports[0].reason, messages().copyReadBackDiffers());
            QVERIFY(
                run.log.contains(QStringLiteral("⛔️ IMG_0001.NEF: ") + messages().copyReadBackDiffers()));
            QCOMPARE(folderEntries(m_target), QStringList{QStringLiteral("IMG_0002.JPG")});
        }
        QCOMPARE(fileBytes(targetPath(QStringLiteral("IMG_0002.JPG"))), tinyJpeg());
    }

    // The card reads a file wrong, cut short or with zeros in it, on every read or on some. A copy is
    // kept only when it is the card file: one more copy from the card mends a read that went wrong once;
    // a read cut short every time is never taken for a copy; a card that gives the file one way, then
    // another, is named as the fault.
    void cardReadsWrong_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<bool>("withExifTool");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("reason");
        const QString incomplete = messages().checkIncomplete();
        const QString readsDiffer = messages().cardReadsDiffer();
        QTest::addRow("plain, short on every read") << "--short-read-suffix"
                                                    << "" << false << false << incomplete;
        QTest::addRow("plain, zeros on the first read") << "--zero-read-suffix"
                                                        << "1" << false << true << "";
        QTest::addRow("plain, zeros on every other read") << "--zero-read-suffix"
                                                          << "1010" << false << false << readsDiffer;
        QTest::addRow("ExifTool, short on every read") << "--short-read-suffix"
                                                       << "" << true << false << "";
        QTest::addRow("ExifTool, zeros on the first read") << "--zero-read-suffix"
                                                           << "1" << true << true << "";
    }

    void cardReadsWrong() {
        QFETCH(QString, fault);
        QFETCH(QString, opens);
        QFETCH(bool, withExifTool);
        QFETCH(bool, kept);
        QFETCH(QString, reason);
        if (const std::optional<QString> why = FaultyMount::unavailable())
            QSKIP(qPrintable(*why));
        const std::optional<ExifTool> exifTool =
            withExifTool ? QCoro::waitFor(ExifTool::locate()) : std::optional<ExifTool>();
        if (withExifTool && !exifTool)
            QSKIP("ExifTool is not installed");
        const QString backing = m_dir->filePath(QStringLiteral("card reader"));
        QVERIFY(QDir().mkpath(backing));
        QStringList options{fault, QStringLiteral(".JPG")};
        if (!opens.isEmpty())
            options << QStringLiteral("--faulty-opens") << opens;
        const FaultyMount mount(backing, m_card, options);
        QVERIFY2(!mount.error(), qPrintable(mount.error().value_or(QString())));
        // A photo of 300 KB whose scan data holds no marker, as ExifTool copies it through.
        QByteArray photo = tinyJpeg().chopped(2);
        for (int i = 0; photo.size() < 300'000; ++i)
            photo.append(char((i * 7 + (i >> 9)) % 255));
        photo.append("\xff\xd9", 2);
        QVERIFY(writeFile(backing + QStringLiteral("/IMG_0001.JPG"), photo));
        QVERIFY(setModifiedMicros(backing + QStringLiteral("/IMG_0001.JPG"), cardTime));
        const CardFile file{.path = cardPath(QStringLiteral("IMG_0001.JPG")),
                            .modified = DateTime::fromMicros(DateTime::Kind::utc, cardTime),
                            .size = photo.size()};
        Importer importer(exifTool, m_text, false);
        const RecordedRun run =
            runImport(importer, {plannedCopy(file, QStringLiteral("IMG_0001.JPG"), 4)}, m_target);

        const QString log = run.log.join(u'\n');
        QVERIFY2(run.log.contains(QStringLiteral("   ↳ ") + messages().logCardReadRetry()), qPrintable(log));
        QCOMPARE(run.reports.size(), 1);
        if (kept) {
            QCOMPARE(run.result.copied, 1);
            const QByteArray copy = fileBytes(targetPath(QStringLiteral("IMG_0001.JPG")));
            // The copy's image data is the card file's, byte for byte.
            QVERIFY(copy.endsWith(photo.mid(photo.size() - 250'000)));
            if (!withExifTool)
                QCOMPARE(copy, photo);
        } else {
            QCOMPARE(run.result.copied, 0);
            QCOMPARE(run.reports[0].outcome, CopyReport::Outcome::failed);
            if (!reason.isEmpty())
                QVERIFY2(run.reports[0].reason.endsWith(reason), qPrintable(run.reports[0].reason));
            if (reason == messages().cardReadsDiffer())
                QCOMPARE(run.reports[0].code, ReasonCode::cardReadsDiffer);
            QCOMPARE(folderEntries(m_target), QStringList());
        }
        // The card is only read.
        QCOMPARE(fileBytes(backing + QStringLiteral("/IMG_0001.JPG")), photo);
    }

    // A card file that changes while it is copied (a camera still writing it, another program) is not
    // taken for the file the card search found: the copy is made once more, then given up.
    void cardFileChangesWhileCopied() {
        const CardFile file =
            makeCardFile(cardPath(QStringLiteral("IMG_0001.NEF")), noise(20'000, 4), cardTime);
        // The fake appends to the card file each time it copies it.
        Importer importer(
            stayOpenTool(QStringLiteral("act; [ \"$reading\" ] || printf 'x' >> \"${args[-1]}\"")), m_text,
            false);
        const RecordedRun run =
            runImport(importer, {plannedCopy(file, QStringLiteral("IMG_0001.NEF"), 3)}, m_target);

        QVERIFY(run.log.contains(QStringLiteral("   ↳ ") + messages().logCardReadRetry()));
        QCOMPARE(run.result.failed, 1);
        QCOMPARE(run.reports[0].code, ReasonCode::cardFileChanged);
        QCOMPARE(run.reports[0].reason, messages().cardFileChanged());
        QCOMPARE(folderEntries(m_target), QStringList());
    }

    // A file ExifTool cannot write comes back unchanged: it is kept as the card file, without stars and
    // notes unless a sidecar carries them.
    void formatExifToolCannotWrite_data() {
        QTest::addColumn<bool>("sidecars");
        QTest::addRow("without sidecars") << false;
        QTest::addRow("with sidecars") << true;
    }

    void formatExifToolCannotWrite() {
        QFETCH(bool, sidecars);
        const QByteArray x3f = QByteArray("FOVb") + noise(6000, 2);
        const CardFile file = makeCardFile(cardPath(QStringLiteral("SDIM0001.X3F")), x3f, cardTime);
        // ExifTool warns and leaves the file as it is: its reading finds no stars.
        Importer importer(
            stayOpenTool(QStringLiteral(
                "act; [ \"$reading\" ] || [ \"$photo\" != SDIM0001.X3F ] || unset \"rating[$out]\"")),
            m_text, sidecars);
        const RecordedRun run = runImport(
            importer, {plannedCopy(file, QStringLiteral("SDIM0001.X3F"), 4, QStringLiteral("cover"))},
            m_target);

        QCOMPARE(run.result.copied, 1);
        QCOMPARE(fileBytes(targetPath(QStringLiteral("SDIM0001.X3F"))), x3f);
        QCOMPARE(run.reports[0].contentHash, xxh128Of(x3f));
        if (sidecars) {
            QCOMPARE(run.reports[0].outcome, CopyReport::Outcome::copied);
            QCOMPARE(run.reports[0].sidecarName, QStringLiteral("SDIM0001.xmp"));
            QCOMPARE(run.reports[0].sidecarHash,
                     xxh128Of(fileBytes(targetPath(QStringLiteral("SDIM0001.xmp")))));
        } else {
            QCOMPARE(run.result.withoutMetadata, 1);
            QCOMPARE(run.reports[0].outcome, CopyReport::Outcome::copiedWithoutMetadata);
            QCOMPARE(run.reports[0].code, ReasonCode::formatNotWritable);
            QCOMPARE(run.reports[0].reason, messages().formatNotWritable());
        }
    }

    // ExifTool wrote the stars but changed the picture: the copy is not kept.
    void changedImageDataIsNotKept() {
        const CardFile file = makeCardFile(cardPath(QStringLiteral("IMG_0001.JPG")), tinyJpeg(), cardTime);
        // The byte before the end-of-image marker lies in the image data.
        Importer importer(
            stayOpenTool(QStringLiteral("act; [ \"$reading\" ] || printf '\\x00' | dd of=\"$out\" bs=1 "
                                        "seek=$(( $(stat -c %s \"$out\") - 3 )) conv=notrunc status=none")),
            m_text, false);
        const RecordedRun run =
            runImport(importer, {plannedCopy(file, QStringLiteral("IMG_0001.JPG"), 4)}, m_target);

        QCOMPARE(run.result.failed, 1);
        QCOMPARE(run.reports[0].outcome, CopyReport::Outcome::failed);
        QVERIFY(run.log.contains(QStringLiteral("⛔️ IMG_0001.JPG: ") +
                                 messages().logCopyNotKept(messages().checkImageDataDiffers())));
        QCOMPARE(folderEntries(m_target), QStringList());
    }

    // With the real ExifTool: a written JPEG keeps the card's image data, its report carries the hash of
    // the file as it lies on the disk; a damaged card file is copied as it is, with a reason saying so.
    void realExifTool() {
        const std::optional<ExifTool> exifTool = QCoro::waitFor(ExifTool::locate());
        if (!exifTool)
            QSKIP("ExifTool is not installed");
        const QByteArray damaged = noise(50'000, 3);
        const CardFile good = makeCardFile(cardPath(QStringLiteral("IMG_0001.JPG")), tinyJpeg(), cardTime);
        const CardFile bad = makeCardFile(cardPath(QStringLiteral("IMG_0002.JPG")), damaged, cardTime);
        Importer importer(exifTool, m_text, false);
        const RecordedRun run =
            runImport(importer,
                      {plannedCopy(good, QStringLiteral("IMG_0001.JPG"), 5, QStringLiteral("cover")),
                       plannedCopy(bad, QStringLiteral("IMG_0002.JPG"), 2)},
                      m_target);

        QCOMPARE(run.result.copied, 2);
        QCOMPARE(run.reports[0].outcome, CopyReport::Outcome::copied);
        const QByteArray written = fileBytes(targetPath(QStringLiteral("IMG_0001.JPG")));
        QVERIFY(written != tinyJpeg());
        QCOMPARE(run.reports[0].contentHash, xxh128Of(written));
        QCOMPARE(readXmp(targetPath(QStringLiteral("IMG_0001.JPG"))).value(QStringLiteral("Rating")).toInt(),
                 5);

        QCOMPARE(run.reports[1].outcome, CopyReport::Outcome::copiedWithoutMetadata);
        QCOMPARE(run.reports[1].code, ReasonCode::damagedFile);
        QCOMPARE(run.reports[1].reason, messages().photoFileDamaged());
        QCOMPARE(fileBytes(targetPath(QStringLiteral("IMG_0002.JPG"))), damaged);
        QCOMPARE(run.reports[1].contentHash, xxh128Of(damaged));
    }

    // The image data starts at the photo's own start of scan, not at one inside an embedded thumbnail.
    void imageDataStartsAfterTheMetadata() {
        const QByteArray thumbnail = QByteArray::fromHex("ffd8ffda0004aabbffd9");
        QByteArray app1 = QByteArray::fromHex("ffe1") + QByteArray(2, '\0') + thumbnail;
        app1[2] = char(0);
        app1[3] = char(2 + thumbnail.size());
        const QByteArray photo =
            QByteArray::fromHex("ffd8") + app1 + QByteArray::fromHex("ffda000812345678ffd9");
        const QString path = m_dir->filePath(QStringLiteral("scan.jpg"));
        QVERIFY(writeFile(path, photo));
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        QCOMPARE(jpegScanStart(fd), std::optional<qint64>(2 + app1.size()));
        ::close(fd);
        QVERIFY(writeFile(path, "not a JPEG"));
        const int other = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        QCOMPARE(jpegScanStart(other), std::nullopt);
        ::close(other);
    }
};

QTEST_GUILESS_MAIN(TestVerifiedCopies)
#include "tst_verified_copies.moc"
