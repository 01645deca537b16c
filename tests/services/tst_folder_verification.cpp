// Checking a folder against its receipt: every listed file re-read and compared, files no generation
// lists, generations changed after they were written, folders of other writers, the results added as a
// new generation.

#include "l10n/app_locale.h"
#include "services/copy/destination.h"
#include "services/receipt/folder_verification.h"
#include "support/receipt_checks.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace receipt_checks;

namespace {

// Creates missing parent directories and truncates an existing file, so it serves both to add
// files and to overwrite them. A failing QVERIFY returns from this helper only: the test is marked
// failed, but its caller carries on.
void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, just like a file with no bytes.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Copies a fixture folder, files and receipt, into `target`.
void copyTree(const QString &source, const QString &target) {
    // Hidden files are walked too, but directories are not listed, so an empty directory in the
    // source is not recreated in the copy.
    QDirIterator walk(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        writeFile(target + u'/' + QDir(source).relativeFilePath(path), readAll(path));
    }
}

// What one verification produced: the returned result, the log lines and the per-file checks, the
// last two in the order the callbacks delivered them.
struct Run {
    Verification result;
    QStringList log;
    QList<FileCheck> checks;

    // Keeps the order of the checks, so a caller can compare against an ordered list and cover
    // both the selection and the sequence.
    QStringList pathsWith(FileCheck::Result wanted) const {
        QStringList paths;
        for (const FileCheck &check : checks) {
            if (check.result == wanted)
                paths << check.path;
        }
        return paths;
    }
};

// Runs one verification to its end with a fresh verifier. The texts are English whatever the
// system locale, because the tests compare whole log lines. Progress reports are dropped.
Run verify(const QString &folder, bool readOnly = false) {
    Run run;
    FolderVerifier verifier(
        AppText(*AppLocale::parse(QStringLiteral("en"))),
        ReceiptAuthor{QStringLiteral("Tester"), QStringLiteral("1"), QStringLiteral("host")});
    // waitFor spins an event loop until the coroutine has finished, so the callbacks may hold
    // references to the local `run`.
    run.result = QCoro::waitFor(verifier.run(
        folder, readOnly, [&run](const QString &line) { run.log << line; }, [](qint64, qint64) {},
        [&run](const FileCheck &check) { run.checks << check; }));
    return run;
}

// Sorted by name, and digits sort before letters: after deliver() the list is the 0001 generation,
// then ascmhl_chain.xml. Hence first() is the oldest generation, and a second one lands at index
// 1, ahead of the chain.
QStringList receiptFiles(const QString &folder) {
    return QDir(folder + QStringLiteral("/ascmhl")).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestFolderVerification : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;

    // A delivered folder of three photos and its first generation, hashed here with the xxHash library.
    void deliver() {
        // Only a path at this point; the first writeFile below creates the directory, which has to
        // exist before it is opened for appendGeneration.
        m_folder = m_dir->filePath(QStringLiteral("Delivery"));
        const QList<QPair<QString, QByteArray>> files{
            {QStringLiteral("DSC_0001.NEF"), QByteArray(70000, 'a')},
            {QStringLiteral("DSC_0001.xmp"), QByteArray("<x:xmpmeta/>")},
            {QStringLiteral("day 2/DSC_0002.JPG"), QByteArray("jpeg bytes")}};
        // The author's host is "studio" here but "host" in verify(). The altered-generation case
        // relies on finding this word in the first generation.
        HashList list =
            ReceiptAuthor{QStringLiteral("Tester"), QStringLiteral("1"), QStringLiteral("studio")}.generation(
                QDateTime::currentDateTimeUtc());
        for (const auto &[name, bytes] : files) {
            writeFile(m_folder + u'/' + name, bytes);
            list.entries << HashEntry{
                .path = name,
                .size = bytes.size(),
                .hashes = {FileHash{HashFormat::xxh128, xxh128Hex(bytes), HashAction::original}}};
        }
        // appendGeneration takes a descriptor of the delivered folder, not a path. O_DIRECTORY
        // makes the open fail if the path is something other than a directory.
        const int fd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY);
        QCOMPARE(appendGeneration(fd, QStringLiteral("Delivery"), list).error, QString());
        ::close(fd);
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so every case
    // starts with an empty directory. Assigning the new one deletes the previous directory and its
    // contents.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    // An untouched folder verifies, and the results become generation 2 with every file "verified".
    void intactFolderVerifies() {
        deliver();
        const Run run = verify(m_folder);
        QVERIFY2(run.result.allVerified(), qPrintable(run.log.join(u'\n')));
        QCOMPARE(run.result.verified, 3);
        // The sizes of the three delivered files: 70000 for the NEF, 12 for the xmp text and 10
        // for "jpeg bytes".
        QCOMPARE(run.result.bytes, 70000 + 12 + 10);
        QCOMPARE(run.pathsWith(FileCheck::Result::verified),
                 (QStringList{QStringLiteral("DSC_0001.NEF"), QStringLiteral("DSC_0001.xmp"),
                              QStringLiteral("day 2/DSC_0002.JPG")}));
        QVERIFY(run.log.contains(QStringLiteral("✅ day 2/DSC_0002.JPG: verified")));
        QVERIFY(run.log.last().startsWith(QStringLiteral("✅ Verification done: 3 files verified")));

        // Two generations and the chain file. The new generation sorts between them, which is why
        // index 1 is compared with the reported path below.
        QCOMPARE(receiptFiles(m_folder).size(), 3);
        QCOMPARE(run.result.receipt, QStringLiteral("ascmhl/") + receiptFiles(m_folder).at(1));
        QVERIFY(run.result.receipt.startsWith(QStringLiteral("ascmhl/0002_Delivery_")));
        const QByteArray second = readAll(m_folder + u'/' + run.result.receipt);
        QCOMPARE(generationProblem(second), QString());
        const XmlNode hashes = parseXml(second).child(QStringLiteral("hashes"));
        QCOMPARE(hashes.children.size(), 3);
        for (const XmlNode &hash : hashes.children) {
            const XmlNode xxh = hash.child(QStringLiteral("xxh128"));
            QCOMPARE(xxh.attributes.value(QStringLiteral("action")), QStringLiteral("verified"));
            // Hashes the file on disk again under the path the generation lists, so a right hash
            // written beside the wrong path fails as well.
            QCOMPARE(xxh.text, xxh128Hex(readAll(m_folder + u'/' + hash.child(QStringLiteral("path")).text)));
        }
        QCOMPARE(chainProblem(readAll(m_folder + QStringLiteral("/ascmhl/ascmhl_chain.xml"))), QString());
        // The folder still verifies with its new generation.
        QVERIFY(verify(m_folder, true).result.allVerified());
    }

    // Each fault is found and named; the results record a changed file as "failed" with what was read.
    void faultsAreReported_data() {
        // The first column picks the branch that damages the folder, the second is a complete
        // expected log line. "%1" stands for the generation's file name, known only once the
        // folder has been delivered.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("line");
        QTest::newRow("flipped byte") << "flip"
                                      << "❌ DSC_0001.NEF: differs from the receipt";
        QTest::newRow("missing file") << "remove"
                                      << "❌ day 2/DSC_0002.JPG: missing";
        QTest::newRow("extra file") << "add"
                                    << "⚠️ day 2/extra.jpg: not in the receipt";
        QTest::newRow("altered generation")
            << "alter"
            << "⛔️ Generation %1 of the receipt was changed after it was written.";
        QTest::newRow("generation removed")
            << "drop"
            << "⛔️ Generation %1 named in the receipt's chain is missing.";
    }
    void faultsAreReported() {
        QFETCH(QString, fault);
        QFETCH(QString, line);
        deliver();
        // Taken before any damage and before verify() runs: once the generation is removed, the
        // first name in the directory would be a different file.
        const QString generation = receiptFiles(m_folder).first();
        const QString generationPath = m_folder + QStringLiteral("/ascmhl/") + generation;
        // One byte in the middle of 70000 changes from 'a' to 'b'. ReadWrite does not truncate, so
        // the size stays the same and only reading the content can reveal the change. The file
        // closes at the end of this branch, which flushes the write before verification reads it.
        if (fault == QLatin1StringView("flip")) {
            QFile file(m_folder + QStringLiteral("/DSC_0001.NEF"));
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.seek(40000);
            file.write("b");
        } else if (fault == QLatin1StringView("remove")) {
            QVERIFY(QFile::remove(m_folder + QStringLiteral("/day 2/DSC_0002.JPG")));
        } else if (fault == QLatin1StringView("add")) {
            writeFile(m_folder + QStringLiteral("/day 2/extra.jpg"), "new");
        } else if (fault == QLatin1StringView("alter")) {
            // The replacement has the same length and leaves the XML well formed, so neither the
            // size nor a parse error gives the change away.
            QByteArray bytes = readAll(generationPath);
            bytes.replace("studio", "studia");
            QFile::remove(generationPath);
            writeFile(generationPath, bytes);
        } else {
            QVERIFY(QFile::remove(generationPath));
        }
        const Run run = verify(m_folder);
        // One fault of any of these kinds is enough, even an extra file beside three that verify.
        QVERIFY(!run.result.allVerified());
        // contains() on the list matches a whole line, not a part of one. The replacement leaves
        // lines without "%1" as they are.
        QVERIFY2(run.log.contains(line.replace(QStringLiteral("%1"), generation)),
                 qPrintable(run.log.join(u'\n')));
        QVERIFY(run.log.last().startsWith(QStringLiteral("⚠️ Verification done: ")));
        if (fault == QLatin1StringView("flip")) {
            QCOMPARE(run.result.differs, 1);
            QCOMPARE(run.result.verified, 2);
            // Reads the generation this run added: a run that finds a difference still records its
            // results. The changed NEF is the first file delivered and the first hash listed.
            const XmlNode hashes =
                parseXml(readAll(m_folder + u'/' + run.result.receipt)).child(QStringLiteral("hashes"));
            const XmlNode failed = hashes.children.first().child(QStringLiteral("xxh128"));
            QCOMPARE(failed.attributes.value(QStringLiteral("action")), QStringLiteral("failed"));
            QCOMPARE(failed.text, xxh128Hex(readAll(m_folder + QStringLiteral("/DSC_0001.NEF"))));
            // A failed check does not make the changed file the expected one.
            QCOMPARE(verify(m_folder, true).result.differs, 1);
        } else if (fault == QLatin1StringView("remove")) {
            QCOMPARE(run.result.missing, 1);
            QCOMPARE(run.pathsWith(FileCheck::Result::missing),
                     QStringList{QStringLiteral("day 2/DSC_0002.JPG")});
        } else if (fault == QLatin1StringView("add")) {
            QCOMPARE(run.result.unlisted, 1);
            QCOMPARE(run.result.verified, 3);
        } else {
            // Reached by both "alter" and "drop": a changed generation and a missing one count in
            // the same total and differ only in the log line checked above.
            QCOMPARE(run.result.alteredGenerations, 1);
        }
    }

    // A folder another tool wrote, with xxh64 (in capitals) and md5 hashes, a directory hash and an
    // author, verifies; the results use the formats it offered.
    void otherToolsFolderVerifies() {
        const QString folder = m_dir->filePath(QStringLiteral("other_tool"));
        // Works on a copy because the verification below adds a generation to the folder, which
        // would otherwise change the fixture for later runs.
        copyTree(QStringLiteral(CORVELLA_FIXTURES "/receipts/other_tool"), folder);
        const Run run = verify(folder);
        QVERIFY2(run.result.allVerified(), qPrintable(run.log.join(u'\n')));
        QCOMPARE(run.result.verified, 3);
        // The file listed with both formats is checked with the faster one.
        QCOMPARE(run.checks.at(0).format, HashFormat::xxh64);
        QCOMPARE(run.checks.at(1).path, QStringLiteral("Sound/A001.wav"));
        QCOMPARE(run.checks.at(1).format, HashFormat::md5);
        QCOMPARE(run.checks.at(2).path, QStringLiteral("notes.txt"));
        QCOMPARE(run.checks.at(2).format, HashFormat::xxh64);
        QCOMPARE(receiptFiles(folder).size(), 3);
        QCOMPARE(generationProblem(readAll(folder + u'/' + run.result.receipt)), QString());

        // A byte changed in the md5-listed file is found too.
        writeFile(folder + QStringLiteral("/Sound/A001.wav"), "sound takE\n");
        // The receipt now also holds the generation added by the run above, and the changed file
        // must still be reported against it. The count of 1 also shows that the other two files
        // are not reported as different.
        QCOMPARE(verify(folder, true).result.differs, 1);
    }

    // Read-only writes nothing into the folder.
    void readOnlyWritesNothing() {
        deliver();
        const QStringList before = receiptFiles(m_folder);
        // The names alone would not show a chain file rewritten in place, so its bytes are kept
        // for comparison too.
        const QByteArray chain = readAll(m_folder + QStringLiteral("/ascmhl/ascmhl_chain.xml"));
        const Run run = verify(m_folder, true);
        QVERIFY(run.result.allVerified());
        QVERIFY(run.result.receipt.isEmpty());
        QCOMPARE(receiptFiles(m_folder), before);
        QCOMPARE(readAll(m_folder + QStringLiteral("/ascmhl/ascmhl_chain.xml")), chain);
    }

    void refusals_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("refusal");
        QTest::newRow("no folder") << "none" << int(Verification::Refusal::folderMissing);
        QTest::newRow("no receipt") << "plain" << int(Verification::Refusal::noReceipt);
        QTest::newRow("import running") << "busy" << int(Verification::Refusal::folderBusy);
    }
    void refusals() {
        QFETCH(QString, situation);
        QFETCH(int, refusal);
        // Never created, so it serves the "none" situation as it is; the other two replace it with
        // the delivered folder.
        QString folder = m_dir->filePath(QStringLiteral("absent"));
        // Declared outside the branch so that the claimed destination stays alive through both
        // verify() calls in the loop.
        std::shared_ptr<Destination> held;
        if (situation != QLatin1StringView("none")) {
            deliver();
            folder = m_folder;
            if (situation == QLatin1StringView("plain"))
                QVERIFY(QDir(folder + QStringLiteral("/ascmhl")).removeRecursively());
            else
                held = Destination::claim(folder).destination;
        }
        // Read-only mode is refused in the same way, even for a busy folder that it would not
        // write to.
        for (const bool readOnly : {false, true}) {
            const Run run = verify(folder, readOnly);
            QCOMPARE(run.result.ending, Verification::Ending::refused);
            QCOMPARE(int(run.result.refusal), refusal);
            QVERIFY(run.checks.isEmpty());
            QVERIFY(run.log.last().startsWith(QStringLiteral("⛔️ ")));
        }
    }

    // A stop ends before the next file and adds nothing to the receipt.
    void cancelStopsBeforeTheNextFile() {
        deliver();
        FolderVerifier verifier(AppText(*AppLocale::parse(QStringLiteral("en"))),
                                ReceiptAuthor::ofThisProgram());
        QStringList log;
        int checked = 0;
        // The cancel arrives from inside the callback for the first of three files, while run() is
        // still in progress. The run then ends normally with a result, so waitFor returns as
        // usual.
        const Verification result = QCoro::waitFor(verifier.run(
            m_folder, false, [&log](const QString &line) { log << line; }, [](qint64, qint64) {},
            [&](const FileCheck &) {
                if (++checked == 1)
                    verifier.cancel();
            }));
        QCOMPARE(result.ending, Verification::Ending::cancelled);
        QCOMPARE(checked, 1);
        // Still only the first generation and the chain file; the one check already made is not
        // recorded.
        QCOMPARE(receiptFiles(m_folder).size(), 2);
        QVERIFY(log.last().startsWith(QStringLiteral("⏹ Verification canceled: 1 file verified")));
    }
};

// Runs with a QCoreApplication, so there is an event loop for waitFor but no need for a display.
// The moc file is included below because the Q_OBJECT class is defined in this source file, not in
// a header.
QTEST_GUILESS_MAIN(TestFolderVerification)
#include "tst_folder_verification.moc"
