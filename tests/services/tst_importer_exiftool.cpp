#include "services/copy/importer.h"
#include "services/exiftool/exiftool_detail.h"
#include "support/exiftool_support.h"
#include "support/importer_support.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <stdexcept>

using namespace testing;

// The importer with the real ExifTool and with failing fake tools: metadata in the copies, sidecars
// beside RAW copies, the plain-copy fallback and its log lines.
class TestImporterExifTool : public ImporterTest {
    Q_OBJECT

private:
    static std::optional<ExifTool> tool(const QString &program) { return workingTool(program); }

    std::optional<ExifTool> fakeTool(const QString &body) const {
        return tool(writeFakeTool(m_dir->path(), QStringLiteral("fake-exiftool"), body));
    }

    // A fake that keeps running for many commands (see writeStayOpenFake); it records beside itself.
    QString stayOpenPath() const { return m_dir->filePath(QStringLiteral("stay-open-exiftool")); }
    std::optional<ExifTool> stayOpenTool(const QString &body) const {
        return tool(writeStayOpenFake(m_dir->path(), QStringLiteral("stay-open-exiftool"), body));
    }
    QStringList recorded(const QString &suffix) const { return fileLines(stayOpenPath() + suffix); }

    // `count` JPEG card files IMG_0001.JPG ... planned under their own names, rating i % 6.
    QList<PlannedCopy> jpegCopies(int count, const std::function<QString(int)> &comment = {}) const {
        QList<PlannedCopy> copies;
        for (int i = 1; i <= count; ++i) {
            const QString name = QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QChar(u'0'));
            const CardFile file = makeCardFile(cardPath(name), tinyJpeg(), cardTime + i * 1'000'000);
            copies.append(plannedCopy(file, name, i % 6, comment ? comment(i) : QString()));
        }
        return copies;
    }

    // "→ IMG_0007.JPG ", the start of the copy line of photo `i`.
    static QString copyLineStart(int i) { return QStringLiteral("→ IMG_%1.JPG ").arg(i, 4, 10, QChar(u'0')); }

    struct RunOutcome {
        std::optional<ImportResult> result;
        QString error; // the text of an error that ended the run
    };

    // Runs the importer and catches the error that may end it (waiting on a task that throws would hang).
    static QCoro::Task<RunOutcome> runCatching(Importer &importer, ImportPlan plan, QString target,
                                               Importer::LogFunction log) {
        RunOutcome outcome;
        try {
            outcome.result = co_await importer.run(plan, target, log, [](qint64, qint64) {});
        } catch (const std::runtime_error &error) {
            outcome.error = QString::fromUtf8(error.what());
        }
        co_return outcome;
    }

private Q_SLOTS:
    void init() { QVERIFY(makeFolders()); }

    // Rating and comment reach the JPEG copy and the sidecar of a RAW file; the JPEG gets no sidecar.
    void metadataInCopiesAndSidecars() {
        const auto exifTool = tool(QStringLiteral("/usr/bin/exiftool"));
        QVERIFY(exifTool);
        const CardFile jpeg = makeCardFile(cardPath(QStringLiteral("IMG_0001.JPG")), tinyJpeg(), cardTime);
        // Not a real RAW file: ExifTool cannot write into it, so it is copied plainly, with its sidecar.
        const CardFile raw =
            makeCardFile(cardPath(QStringLiteral("IMG_0001.CR3")), "not really a CR3", cardTime);
        Importer importer(exifTool, m_text, true);
        const RecordedRun run =
            runImport(importer,
                      {plannedCopy(raw, QStringLiteral("IMG_0001.CR3"), 4, QStringLiteral("a\\b\nc")),
                       plannedCopy(jpeg, QStringLiteral("IMG_0001.JPG"), 4, QStringLiteral("a\\b\nc"))},
                      m_target);

        QCOMPARE(run.result,
                 (ImportResult{.copied = 2, .failed = 0, .cancelled = false, .notCopied = 0, .sidecars = 1}));
        QCOMPARE(run.log.size(), 3);
        QCOMPARE(run.log[0], QStringLiteral("→ IMG_0001.CR3 ★★★★ [a\\b c]"));
        QVERIFY2(run.log[1].startsWith(QStringLiteral("   ↳ ExifTool: ")) &&
                     run.log[1].endsWith(QStringLiteral(" – file copied without metadata")),
                 qPrintable(run.log[1]));
        QCOMPARE(run.log[2], QStringLiteral("→ IMG_0001.JPG ★★★★ [a\\b c]"));
        QCOMPARE(folderEntries(m_target), (QStringList{"IMG_0001.CR3", "IMG_0001.JPG", "IMG_0001.xmp"}));
        // The RAW's stars and notes are in its sidecar, the JPEG's in the copy.
        QCOMPARE(run.reports.size(), 2);
        QCOMPARE(run.reports[0].outcome, CopyReport::Outcome::copied);
        QCOMPARE(run.reports[0].reason, QString());
        QCOMPARE(run.reports[1].outcome, CopyReport::Outcome::copied);
        QCOMPARE(run.reports[1].reason, QString());
        QCOMPARE(run.reports[1].targetName, QStringLiteral("IMG_0001.JPG"));
        QCOMPARE(run.reports[1].bytes, tinyJpeg().size());

        const QJsonObject copy = readXmp(targetPath(QStringLiteral("IMG_0001.JPG")));
        QCOMPARE(copy.value(QStringLiteral("Rating")).toInt(-1), 4);
        QCOMPARE(copy.value(QStringLiteral("Description")).toString(), QStringLiteral("a\\b\nc"));
        QCOMPARE(modifiedMicros(targetPath(QStringLiteral("IMG_0001.JPG"))) / 1'000'000,
                 cardTime / 1'000'000);

        const QJsonObject sidecar = readXmp(targetPath(QStringLiteral("IMG_0001.xmp")));
        QCOMPARE(sidecar.value(QStringLiteral("Rating")).toInt(-1), 4);
        QCOMPARE(sidecar.value(QStringLiteral("Description")).toString(), QStringLiteral("a\\b\nc"));
        QCOMPARE(modifiedMicros(targetPath(QStringLiteral("IMG_0001.xmp"))), cardTime);
        QCOMPARE(fileBytes(targetPath(QStringLiteral("IMG_0001.CR3"))), QByteArray("not really a CR3"));
        QCOMPARE(modifiedMicros(targetPath(QStringLiteral("IMG_0001.CR3"))), cardTime);
        QCOMPARE(fileBytes(jpeg.path), tinyJpeg());
    }

    // Every character of a note reaches the copy and the sidecar through the run's one ExifTool, and the
    // check of each reads it back as written: blanks at the start, CR LF and a CR at the end, and notes
    // that ExifTool's JSON would give as a number or a boolean. Characters that XMP cannot hold arrive
    // as U+FFFD.
    void notesArriveExactly_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("stored");
        const auto row = [](const char *name, const QString &note, const QString &stored) {
            QTest::newRow(name) << note << stored;
        };
        row("three leading blanks", "   look at the light", "   look at the light");
        row("CR LF", "first line\r\nsecond line", "first line\r\nsecond line");
        row("trailing CR", "keep this one\r", "keep this one\r");
        row("blanks, tab and a hash around", "# \ttight crop  ", "# \ttight crop  ");
        row("a number", "1.50", "1.50");
        row("a boolean", "TRUE", "TRUE");
        row("control characters", QStringLiteral("a\u0001b\u001Fc"), QStringLiteral("a\uFFFDb\uFFFDc"));
    }

    void notesArriveExactly() {
        QFETCH(QString, note);
        QFETCH(QString, stored);
        const CardFile jpeg = makeCardFile(cardPath(QStringLiteral("IMG_0001.JPG")), tinyJpeg(), cardTime);
        const CardFile raw = makeCardFile(cardPath(QStringLiteral("IMG_0002.NEF")), "raw", cardTime);
        Importer importer(tool(QStringLiteral("/usr/bin/exiftool")), m_text, true);
        const RecordedRun run = runImport(importer,
                                          {plannedCopy(jpeg, QStringLiteral("IMG_0001.JPG"), 3, note),
                                           plannedCopy(raw, QStringLiteral("IMG_0002.NEF"), 3, note)},
                                          m_target);
        // The NEF is no real one: copied plainly, with its sidecar.
        QCOMPARE(run.result, (ImportResult{.copied = 2,
                                           .failed = 0,
                                           .cancelled = false,
                                           .notCopied = 0,
                                           .sidecars = 1,
                                           .withoutMetadata = 0}));
        QCOMPARE(readTagText(targetPath(QStringLiteral("IMG_0001.JPG")), QStringLiteral("XMP:Description")),
                 stored);
        QCOMPARE(readTagText(targetPath(QStringLiteral("IMG_0002.xmp")), QStringLiteral("XMP:Description")),
                 stored);
    }

    void ratingZeroIsWritten() {
        const CardFile jpeg = makeCardFile(cardPath(QStringLiteral("IMG_0001.JPG")), tinyJpeg(), cardTime);
        Importer importer(tool(QStringLiteral("/usr/bin/exiftool")), m_text, false);
        const RecordedRun run =
            runImport(importer, {plannedCopy(jpeg, QStringLiteral("IMG_0001.JPG"), 0)}, m_target);
        QCOMPARE(run.log, QStringList{QStringLiteral("→ IMG_0001.JPG -")});
        const QJsonObject copy = readXmp(targetPath(QStringLiteral("IMG_0001.JPG")));
        QCOMPARE(copy.value(QStringLiteral("Rating")).toInt(-1), 0);
    }

    // An existing sidecar is replaced only when it carries the photo's time (one this program wrote).
    void existingSidecar_data() {
        QTest::addColumn<qint64>("timeOffset");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("written for this photo") << qint64(-2'000'000) << true;
        QTest::newRow("written by another program") << qint64(-3'000'000) << false;
    }

    void existingSidecar() {
        QFETCH(qint64, timeOffset);
        QFETCH(bool, replaced);
        const CardFile raw = makeCardFile(cardPath(QStringLiteral("IMG_0001.NEF")), "raw", cardTime);
        QVERIFY(QDir().mkpath(m_target));
        const QString sidecar = targetPath(QStringLiteral("IMG_0001.xmp"));
        QVERIFY(writeFile(sidecar, "<x:xmpmeta/>"));
        QVERIFY(setModifiedMicros(sidecar, cardTime + timeOffset));

        Importer importer(tool(QStringLiteral("/usr/bin/exiftool")), m_text, true);
        const RecordedRun run =
            runImport(importer, {plannedCopy(raw, QStringLiteral("IMG_0001.NEF"), 2)}, m_target);

        QCOMPARE(run.result.copied, qint64(1));
        QCOMPARE(run.result.sidecars, qint64(replaced ? 1 : 0));
        if (replaced) {
            QCOMPARE(run.log.last(), QStringLiteral("   ↳ Replaced earlier copy: IMG_0001.xmp"));
            QCOMPARE(readXmp(sidecar).value(QStringLiteral("Rating")).toInt(-1), 2);
            QCOMPARE(modifiedMicros(sidecar), cardTime);
        } else {
            QCOMPARE(run.log.last(), "   ↳ " + messages().logSidecarKept(QStringLiteral("IMG_0001.xmp")));
            QCOMPARE(fileBytes(sidecar), QByteArray("<x:xmpmeta/>"));
            QCOMPARE(modifiedMicros(sidecar), cardTime + timeOffset);
        }
        QVERIFY(!hasTemporaryFile(m_target));
    }

    // ExifTool fails: whatever it left is removed, and the photo is copied plainly with its time.
    void exifToolFailureFallsBackToAPlainCopy_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("reason");
        QTest::newRow("error text") << "echo 'Error: cannot write' >&2\nexit 1"
                                    << "Error: cannot write";
        QTest::newRow("partial output, exit code only")
            << "out=$(sed -n '/^-o$/{n;p;q;}')\necho partial > \"$out\"\nexit 3"
            << "Error code 3";
        QTest::newRow("exit 0 without output") << "exit 0"
                                               << "Error code 0";
    }

    void exifToolFailureFallsBackToAPlainCopy() {
        QFETCH(QString, body);
        QFETCH(QString, reason);
        const CardFile jpeg = makeCardFile(cardPath(QStringLiteral("IMG_0001.JPG")), tinyJpeg(), cardTime);
        Importer importer(fakeTool(body), m_text, false);
        const RecordedRun run =
            runImport(importer, {plannedCopy(jpeg, QStringLiteral("IMG_0001.JPG"), 3)}, m_target);

        QCOMPARE(run.result, (ImportResult{.copied = 1,
                                           .failed = 0,
                                           .cancelled = false,
                                           .notCopied = 0,
                                           .sidecars = 0,
                                           .withoutMetadata = 1}));
        QCOMPARE(run.log,
                 (QStringList{"→ IMG_0001.JPG ★★★", "   ↳ " + messages().logExifToolFailed(reason)}));
        QCOMPARE(run.reports.size(), 1);
        QCOMPARE(run.reports[0].outcome, CopyReport::Outcome::copiedWithoutMetadata);
        QCOMPARE(run.reports[0].reason, reason);
        QCOMPARE(folderEntries(m_target), QStringList{"IMG_0001.JPG"});
        QCOMPARE(fileBytes(targetPath(QStringLiteral("IMG_0001.JPG"))), tinyJpeg());
        QCOMPARE(modifiedMicros(targetPath(QStringLiteral("IMG_0001.JPG"))), cardTime);
    }

    // A card file whose name holds a line feed never reaches ExifTool; it is copied plainly.
    void lineFeedInTheName() {
        const QString name = QStringLiteral("IMG\n0001.JPG");
        const CardFile jpeg = makeCardFile(cardPath(name), tinyJpeg(), cardTime);
        Importer importer(fakeTool(QStringLiteral(": > \"$0.ran\"\nexit 1")), m_text, false);
        const RecordedRun run = runImport(importer, {plannedCopy(jpeg, name, 1)}, m_target);

        QCOMPARE(run.result.copied, qint64(1));
        QCOMPARE(run.log.last(),
                 QStringLiteral("   ↳ ExifTool: can't take a line break in a file name – file copied without "
                                "metadata"));
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("fake-exiftool.ran"))));
        QCOMPARE(fileBytes(targetPath(name)), tinyJpeg());
    }

    // ExifTool fails and the plain copy fails too: both reasons are logged and nothing is left.
    void exifToolAndPlainCopyFail() {
        const CardFile jpeg = makeCardFile(cardPath(QStringLiteral("IMG_0001.JPG")), tinyJpeg(), cardTime);
        QVERIFY(QFile::remove(jpeg.path));
        QVERIFY(QDir().mkpath(jpeg.path)); // opens, then cannot be read
        Importer importer(fakeTool(QStringLiteral("out=$(sed -n '/^-o$/{n;p;q;}')\necho partial > \"$out\"\n"
                                                  "echo 'Error: broken' >&2\nexit 1")),
                          m_text, false);
        const RecordedRun run =
            runImport(importer, {plannedCopy(jpeg, QStringLiteral("IMG_0001.JPG"))}, m_target);

        QCOMPARE(run.result,
                 (ImportResult{.copied = 0, .failed = 1, .cancelled = false, .notCopied = 0, .sidecars = 0}));
        QCOMPARE(run.log,
                 (QStringList{"→ IMG_0001.JPG -", "   ↳ " + messages().logExifToolError("Error: broken"),
                              "⛔️ IMG_0001.JPG: Is a directory"}));
        QCOMPARE(run.reports.size(), 1);
        QCOMPARE(run.reports[0].outcome, CopyReport::Outcome::failed);
        QCOMPARE(run.reports[0].reason, QStringLiteral("Is a directory"));
        QCOMPARE(folderEntries(m_target), QStringList());
    }

    // The copy succeeds but its sidecar fails, or does not read back as written: the copy counts with
    // its own metadata, no sidecar, nothing left.
    void sidecarFailure_data() {
        QTest::addColumn<QString>("body"); // the copy is command 1 that writes, the sidecar command 2
        QTest::addColumn<QString>("reason");
        QTest::newRow("ExifTool fails")
            << "if [ \"$reading\" ] || [ $w = 1 ]; then act\n"
               "else echo partial > \"$out\"; echo 'Error: no sidecar' >&2; status=1; fi"
            << "Error: no sidecar";
        QTest::newRow("another rating read back")
            << "act; [ \"$reading\" ] || [ $w = 1 ] || rating[$out]=1" << messages().checkMetadataDiffers();
    }

    void sidecarFailure() {
        QFETCH(QString, body);
        QFETCH(QString, reason);
        const CardFile raw = makeCardFile(cardPath(QStringLiteral("IMG_0001.ARW")), "raw", cardTime);
        Importer importer(stayOpenTool(body), m_text, true);
        const RecordedRun run =
            runImport(importer, {plannedCopy(raw, QStringLiteral("IMG_0001.ARW"), 5)}, m_target);

        QCOMPARE(run.result,
                 (ImportResult{.copied = 1, .failed = 0, .cancelled = false, .notCopied = 0, .sidecars = 0}));
        QCOMPARE(run.log,
                 (QStringList{"→ IMG_0001.ARW ★★★★★", "   ↳ " + messages().logSidecarFailed(reason)}));
        QCOMPARE(folderEntries(m_target), QStringList{"IMG_0001.ARW"});
        QCOMPARE(fileBytes(targetPath(QStringLiteral("IMG_0001.ARW"))), QByteArray("raw"));
    }

    // Twenty photos through the real ExifTool, in one process or in several side by side: every copy
    // carries its own rating and comment, the lines come in plan order, and a file that ExifTool refuses
    // in the middle costs only that file its metadata.
    void twentyFileRun_data() {
        QTest::addColumn<int>("sessions");
        QTest::newRow("one session") << 1;
        QTest::newRow("three sessions") << 3;
    }

    void twentyFileRun() {
        QFETCH(int, sessions);
        const QString wrapper = writeFakeTool(m_dir->path(), QStringLiteral("exiftool-wrapper"),
                                              QStringLiteral("echo $$ >> \"$0.starts\"\n"
                                                             "exec /usr/bin/exiftool \"$@\""));
        const auto comment = [](int i) {
            return i % 3 == 0 ? QString() : QStringLiteral("Photo %1\nline \\ %2 – é").arg(i).arg(i * 7);
        };
        QList<PlannedCopy> copies = jpegCopies(20, comment);
        // Not a JPEG at all: ExifTool refuses to write it, so it is copied plainly, as a damaged photo.
        copies[7] =
            plannedCopy(makeCardFile(cardPath(QStringLiteral("IMG_0008.JPG")), "not a JPEG", cardTime),
                        QStringLiteral("IMG_0008.JPG"), 2, QStringLiteral("broken"));
        Importer importer(tool(wrapper), m_text, false);
        importer.setSessionCount(sessions);
        const RecordedRun run = runImport(importer, copies, m_target);

        QCOMPARE(run.result, (ImportResult{.copied = 20,
                                           .failed = 0,
                                           .cancelled = false,
                                           .notCopied = 0,
                                           .sidecars = 0,
                                           .withoutMetadata = 1}));
        const QStringList starts = fileLines(wrapper + QStringLiteral(".starts"));
        QCOMPARE(starts.size(), sessions);
        for (const QString &pid : starts)
            QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/") + pid)); // stopped at the end
        QCOMPARE(run.log.size(), 21);
        for (int i = 0; i < 7; ++i)
            QVERIFY2(run.log[i].startsWith(copyLineStart(i + 1)), qPrintable(run.log[i]));
        QCOMPARE(run.log[7], QStringLiteral("→ IMG_0008.JPG ★★ [broken]"));
        QCOMPARE(run.log[8],
                 QStringLiteral("   ↳ ") + messages().logExifToolFailed(messages().photoFileDamaged()));
        for (int i = 9; i < 21; ++i)
            QVERIFY2(run.log[i].startsWith(copyLineStart(i)), qPrintable(run.log[i]));
        QCOMPARE(fileBytes(targetPath(QStringLiteral("IMG_0008.JPG"))), QByteArray("not a JPEG"));
        QCOMPARE(folderEntries(m_target).size(), 20);

        QStringList paths;
        for (const PlannedCopy &copy : std::as_const(copies))
            paths.append(targetPath(copy.targetName));
        const QHash<QString, QJsonObject> xmp = readXmpOfFiles(paths);
        for (int i = 1; i <= 20; ++i) {
            if (i == 8)
                continue;
            const QJsonObject found = xmp.value(paths[i - 1]);
            QVERIFY2(!found.isEmpty(), qPrintable(paths[i - 1]));
            QCOMPARE(found.value(QStringLiteral("Rating")).toInt(-1), i % 6);
            QCOMPARE(found.value(QStringLiteral("Description")).toString(), comment(i));
        }
    }

    // The tool dies during the second of four copies: that photo is copied plainly with the tool's
    // message, and the others get their metadata from a fresh process.
    void toolDiesMidRun() {
        Importer importer(
            stayOpenTool(QStringLiteral(
                "[ ! \"$reading\" ] && [ $w = 2 ] && { echo 'Error: crash' >&2; kill -KILL $$; }\n"
                "act")),
            m_text, false);
        // The commands of one process, counted in order.
        importer.setSessionCount(1);
        const RecordedRun run = runImport(importer, jpegCopies(4), m_target);

        QCOMPARE(run.result, (ImportResult{.copied = 4,
                                           .failed = 0,
                                           .cancelled = false,
                                           .notCopied = 0,
                                           .sidecars = 0,
                                           .withoutMetadata = 1}));
        QCOMPARE(run.log,
                 (QStringList{"→ IMG_0001.JPG ★", "→ IMG_0002.JPG ★★",
                              "   ↳ " + messages().logExifToolFailed(QStringLiteral("stopped by signal 9")),
                              "→ IMG_0003.JPG ★★★", "→ IMG_0004.JPG ★★★★"}));
        const QStringList starts = recorded(QStringLiteral(".starts"));
        QCOMPARE(starts.size(), 2);
        // Commands: copy, reading, copy (the crash), then the third photo's copy in a fresh process.
        QCOMPARE(recorded(QStringLiteral(".pid3")), QStringList{starts[0]});
        QCOMPARE(recorded(QStringLiteral(".pid4")), QStringList{starts[1]});
        QCOMPARE(recorded(QStringLiteral(".stops")), QStringList{starts[1]});
        QCOMPARE(folderEntries(m_target),
                 (QStringList{"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG", "IMG_0004.JPG"}));
        for (const QString &name : folderEntries(m_target))
            QCOMPARE(fileBytes(targetPath(name)), tinyJpeg());
    }

    // ExifTool crashes on the copy and again on its sidecar: both lines name the signal, the photo is
    // copied plainly.
    void crashNamesTheSignal() {
        const CardFile raw = makeCardFile(cardPath(QStringLiteral("IMG_0001.ARW")), "raw", cardTime);
        Importer importer(stayOpenTool(QStringLiteral("echo 'Error: bad' >&2; kill -SEGV $$")), m_text, true);
        const RecordedRun run =
            runImport(importer, {plannedCopy(raw, QStringLiteral("IMG_0001.ARW"), 2)}, m_target);
        QCOMPARE(run.log, (QStringList{"→ IMG_0001.ARW ★★",
                                       "   ↳ ExifTool: stopped by signal 11 – file copied without metadata",
                                       "   ↳ XMP sidecar file not written: stopped by signal 11"}));
        QCOMPARE(folderEntries(m_target), QStringList{"IMG_0001.ARW"});
        QCOMPARE(fileBytes(targetPath(QStringLiteral("IMG_0001.ARW"))), QByteArray("raw"));
    }

    // ExifTool says it succeeded, but its copy is not what it should be: the photo fails with a line that
    // says why, nothing of it is left in the destination, and the run goes on.
    void copyIsCheckedBeforeItCounts_data() {
        QTest::addColumn<QString>("body"); // what goes wrong with the first copy (900,000 bytes)
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("sessions");
        const QString incomplete = messages().checkIncomplete();
        const QString differs = messages().checkMetadataDiffers();
        const QString firstCopy =
            QStringLiteral("act; [ \"$reading\" ] || [ \"$photo\" != IMG_0001.JPG ] || ");
        const QList<std::tuple<const char *, QString, QString>> rows{
            {"a third of the file", firstCopy + "truncate -s 300000 \"$out\"", incomplete},
            {"100 bytes", firstCopy + "truncate -s 100 \"$out\"", incomplete},
            // The file changes as well: a copy equal to the card file is one ExifTool could not write.
            {"another rating", firstCopy + "{ rating[$out]=2; printf x >> \"$out\"; }", differs},
            {"the note cut at its line break",
             firstCopy + "{ description[$out]=${description[$out]%%\\\\n*}; printf x >> \"$out\"; }",
             differs},
            {"the reading crashes", "[ \"$reading\" ] && [ \"$photo\" = IMG_0001.JPG ] && kill -SEGV $$\nact",
             messages().checkMetadataUnreadable(QStringLiteral("stopped by signal 11"))},
        };
        for (const int sessions : {1, 2}) {
            for (const auto &[name, body, reason] : rows)
                QTest::addRow("%s, %d session(s)", name, sessions) << body << reason << sessions;
        }
    }

    void copyIsCheckedBeforeItCounts() {
        QFETCH(QString, body);
        QFETCH(QString, reason);
        QFETCH(int, sessions);
        const CardFile first =
            makeCardFile(cardPath(QStringLiteral("IMG_0001.JPG")), QByteArray(900'000, 'p'), cardTime);
        const CardFile second =
            makeCardFile(cardPath(QStringLiteral("IMG_0002.JPG")), "second photo", cardTime);
        Importer importer(stayOpenTool(body), m_text, false);
        importer.setSessionCount(sessions);
        const RecordedRun run = runImport(
            importer,
            {plannedCopy(first, QStringLiteral("IMG_0001.JPG"), 3, QStringLiteral("first line\nsecond line")),
             plannedCopy(second, QStringLiteral("IMG_0002.JPG"), 4)},
            m_target);

        QCOMPARE(run.result,
                 (ImportResult{.copied = 1, .failed = 1, .cancelled = false, .notCopied = 0, .sidecars = 0}));
        // A copy cut short may come from a read of the card that ended early: it is made once more first.
        QStringList log{"→ IMG_0001.JPG ★★★ [first line second line]"};
        if (reason == messages().checkIncomplete())
            log << "   ↳ " + messages().logCardReadRetry();
        log << "⛔️ IMG_0001.JPG: " + messages().logCopyNotKept(reason) << "→ IMG_0002.JPG ★★★★";
        QCOMPARE(run.log, log);
        QCOMPARE(folderEntries(m_target), QStringList{"IMG_0002.JPG"});
        QCOMPARE(fileBytes(targetPath(QStringLiteral("IMG_0002.JPG"))), QByteArray("second photo"));
    }

    // With two sessions the second photo is written while the first is held up, and finishes first: the
    // lines, reports and progress still come in plan order, as with one session.
    void laterCopyFinishingFirstKeepsThePlanOrder() {
        // The first photo's copy waits until the second's is written.
        Importer importer(stayOpenTool(QStringLiteral(
                              "if [ ! \"$reading\" ] && [ \"$photo\" = IMG_0001.JPG ]; then\n"
                              "    until [ -e \"$0.second\" ]; do sleep 0.02; done\n"
                              "fi\n"
                              "act\n"
                              "[ \"$reading\" ] || [ \"$photo\" != IMG_0002.JPG ] || : > \"$0.second\"")),
                          m_text, false);
        importer.setSessionCount(2);
        QList<PlannedCopy> copies = jpegCopies(3);
        QStringList whenProgress;
        const RecordedRun run = runImport(importer, copies, m_target, {}, [&whenProgress, this](qint64) {
            whenProgress << folderEntries(m_target).join(u',');
        });

        QCOMPARE(run.result.copied, qint64(3));
        QCOMPARE(run.log, (QStringList{"→ IMG_0001.JPG ★", "→ IMG_0002.JPG ★★", "→ IMG_0003.JPG ★★★"}));
        QCOMPARE(run.progress, (QList<QPair<qint64, qint64>>{{1, 3}, {2, 3}, {3, 3}}));
        QCOMPARE(run.reports.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(run.reports[i].targetName, copies[i].targetName);
        // Each photo is under its name by the time its progress is told, and no later one is.
        QCOMPARE(whenProgress.value(0).split(u',').filter(QStringLiteral("IMG_")).first(),
                 QStringLiteral("IMG_0001.JPG"));
        QVERIFY2(!whenProgress.value(0).contains(QStringLiteral("IMG_0002.JPG")),
                 qPrintable(whenProgress[0]));
        QVERIFY(QFileInfo::exists(stayOpenPath() + QStringLiteral(".second")));
    }

    // A cancel while several copies are being written: the copy whose turn it is finishes with its rating
    // and note, checked; those written ahead of their turn are dropped without a trace and count, with
    // the copies not started, as not copied.
    void cancelLetsTheCopyUnderWayFinish_data() {
        QTest::addColumn<int>("sessions");
        QTest::newRow("one session") << 1;
        QTest::newRow("two sessions") << 2;
    }

    void cancelLetsTheCopyUnderWayFinish() {
        QFETCH(int, sessions);
        Importer importer(tool(QStringLiteral("/usr/bin/exiftool")), m_text, false);
        importer.setSessionCount(sessions);
        const QList<PlannedCopy> copies =
            jpegCopies(6, [](int i) { return QStringLiteral("note %1").arg(i); });
        const RecordedRun run = runImport(importer, copies, m_target, [&importer](const QString &line) {
            if (line.startsWith(QStringLiteral("→ IMG_0002.JPG")))
                importer.cancel();
        });

        // The second's line was logged: it was under way.
        const qint64 finished = 2;
        QCOMPARE(run.result, (ImportResult{.copied = finished,
                                           .failed = 0,
                                           .cancelled = true,
                                           .notCopied = 6 - finished,
                                           .sidecars = 0,
                                           .withoutMetadata = 0}));
        QCOMPARE(run.progress.last(), qMakePair(finished, qint64(6)));
        QCOMPARE(run.reports.size(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(run.reports[i].outcome,
                     i < finished ? CopyReport::Outcome::copied : CopyReport::Outcome::cancelled);
        QStringList expected;
        QStringList paths;
        for (int i = 0; i < finished; ++i) {
            expected << copies[i].targetName;
            paths << targetPath(copies[i].targetName);
        }
        QCOMPARE(folderEntries(m_target), expected);
        const QHash<QString, QJsonObject> xmp = readXmpOfFiles(paths);
        for (int i = 0; i < finished; ++i) {
            QCOMPARE(xmp.value(paths[i]).value(QStringLiteral("Rating")).toInt(-1), (i + 1) % 6);
            QCOMPARE(xmp.value(paths[i]).value(QStringLiteral("Description")).toString(),
                     QStringLiteral("note %1").arg(i + 1));
        }
    }

    // ExifTool hangs or crashes on a copy: the photo is copied plainly and counted as one without stars
    // and notes; the next photo gets its metadata, from a fresh ExifTool or from a second session that
    // goes on while the first hangs.
    void failedToolCountsACopyWithoutStarsAndNotes_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("sessions");
        for (const int sessions : {1, 2}) {
            QTest::addRow("time-out, %d session(s)", sessions)
                << "[ \"$reading\" ] || [ \"$photo\" != IMG_0001.JPG ] || kill -STOP $$\nact"
                << "no response after 1 s" << sessions;
            QTest::addRow("crash, %d session(s)", sessions)
                << "[ \"$reading\" ] || [ \"$photo\" != IMG_0001.JPG ] || kill -SEGV $$\nact"
                << "stopped by signal 11" << sessions;
        }
    }

    void failedToolCountsACopyWithoutStarsAndNotes() {
        QFETCH(QString, body);
        QFETCH(QString, reason);
        QFETCH(int, sessions);
        Importer importer(stayOpenTool(body), m_text, false, [](qint64) { return std::chrono::seconds(1); });
        importer.setSessionCount(sessions);
        const QList<PlannedCopy> copies = jpegCopies(2);
        const RecordedRun run = runImport(importer, copies, m_target);

        QCOMPARE(run.result, (ImportResult{.copied = 2,
                                           .failed = 0,
                                           .cancelled = false,
                                           .notCopied = 0,
                                           .sidecars = 0,
                                           .withoutMetadata = 1}));
        QCOMPARE(run.log, (QStringList{"→ IMG_0001.JPG ★", "   ↳ " + messages().logExifToolFailed(reason),
                                       "→ IMG_0002.JPG ★★"}));
        QCOMPARE(fileBytes(targetPath(QStringLiteral("IMG_0001.JPG"))), tinyJpeg());
        QCOMPARE(modifiedMicros(targetPath(QStringLiteral("IMG_0001.JPG"))),
                 copies[0].file.modified.instantMicros());
        // One session restarts after the failure; two each started once. None is left running.
        const QStringList starts = recorded(QStringLiteral(".starts"));
        QCOMPARE(starts.size(), 2);
        for (const QString &pid : starts)
            QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/") + pid));
    }

    // A file of the photo's name, time and size in the destination is replaced only when it shows the
    // same photo: the card file's capture instant, and its camera's serial and image number where both
    // files carry them. Without a capture instant on the card file, time and size decide alone.
    void earlierCopyIsTheSamePhoto_data() {
        QTest::addColumn<QStringList>("cardTags");
        QTest::addColumn<QStringList>("existingTags");
        QTest::addColumn<bool>("replaced");
        const QStringList ours{"DateTimeOriginal=2024:05:01 10:11:12", "SubSecTimeOriginal=34",
                               "SerialNumber=1111", "ImageNumber=101"};
        // `ours` with the tag's value changed, or the tag left out for an empty value.
        const auto with = [&ours](const QString &tag, const QString &value) {
            QStringList tags;
            for (const QString &assignment : ours) {
                if (!assignment.startsWith(tag + u'='))
                    tags << assignment;
                else if (!value.isEmpty())
                    tags << tag + u'=' + value;
            }
            return tags;
        };
        QTest::newRow("our earlier copy") << ours << ours << true;
        QTest::newRow("a second camera in the same second")
            << ours << with(QStringLiteral("SerialNumber"), QStringLiteral("2222")) << false;
        QTest::newRow("another frame in the same second")
            << ours << with(QStringLiteral("ImageNumber"), QStringLiteral("102")) << false;
        QTest::newRow("another hundredth of a second")
            << ours << with(QStringLiteral("SubSecTimeOriginal"), QStringLiteral("71")) << false;
        QTest::newRow("a file without capture tags") << ours << QStringList() << false;
        QTest::newRow("an earlier copy without serial number")
            << ours << with(QStringLiteral("SerialNumber"), QString()) << true;
        QTest::newRow("a card file without capture tags") << QStringList() << ours << true;
    }

    void earlierCopyIsTheSamePhoto() {
        QFETCH(QStringList, cardTags);
        QFETCH(QStringList, existingTags);
        QFETCH(bool, replaced);
        QVERIFY(QDir().mkpath(m_target));
        const QString cardPhoto = cardPath(QStringLiteral("IMG_0001.JPG"));
        const QString existing = targetPath(QStringLiteral("IMG_0001.JPG"));
        QList<QPair<QString, QStringList>> tagged;
        for (const auto &[path, tags] : {qMakePair(cardPhoto, cardTags), qMakePair(existing, existingTags)}) {
            QVERIFY(writeFile(path, tinyJpeg()));
            if (!tags.isEmpty())
                tagged.append({path, tags});
        }
        QVERIFY(writeTags(tagged));
        const CardFile card = makeCardFile(cardPhoto, fileBytes(cardPhoto), cardTime);
        const QByteArray existingBytes = fileBytes(existing);
        QVERIFY(setModifiedMicros(existing, cardTime + 1'000'000));

        Importer importer(tool(QStringLiteral("/usr/bin/exiftool")), m_text, false);
        const RecordedRun run =
            runImport(importer, {plannedCopy(card, QStringLiteral("IMG_0001.JPG"), 4)}, m_target);

        QCOMPARE(run.result.copied, qint64(1));
        if (replaced) {
            QCOMPARE(run.log,
                     (QStringList{"→ IMG_0001.JPG ★★★★", "   ↳ Replaced earlier copy: IMG_0001.JPG"}));
            QCOMPARE(folderEntries(m_target), QStringList{"IMG_0001.JPG"});
            QCOMPARE(readXmp(existing).value(QStringLiteral("Rating")).toInt(-1), 4);
        } else {
            QCOMPARE(run.log,
                     (QStringList{"→ IMG_0001.JPG ★★★★",
                                  "   ↳ " + messages().logRenamedForeign("IMG_0001.JPG", "IMG_0001_2.JPG")}));
            QCOMPARE(folderEntries(m_target), (QStringList{"IMG_0001.JPG", "IMG_0001_2.JPG"}));
            QCOMPARE(fileBytes(existing), existingBytes);
            QCOMPARE(readXmp(targetPath(QStringLiteral("IMG_0001_2.JPG")))
                         .value(QStringLiteral("Rating"))
                         .toInt(-1),
                     4);
        }
    }

    // Two photographers at one wedding, both with an IMG_0001.JPG shot in the same second: the second
    // camera's photo is kept beside the first as _2, and a rerun of either import replaces only its own
    // earlier copy.
    void twoCamerasAndTheirReruns() {
        const QString a = cardPath(QStringLiteral("A/IMG_0001.JPG"));
        const QString b = cardPath(QStringLiteral("B/IMG_0001.JPG"));
        QVERIFY(QDir().mkpath(m_card + QStringLiteral("/A")) && QDir().mkpath(m_card + QStringLiteral("/B")));
        QVERIFY(writeFile(a, tinyJpeg()) && writeFile(b, tinyJpeg()));
        const QString shot = QStringLiteral("DateTimeOriginal=2024:05:01 10:11:12");
        QVERIFY(writeTags({{a, {shot, QStringLiteral("SerialNumber=1111")}},
                           {b, {shot, QStringLiteral("SerialNumber=2222")}}}));
        const CardFile first = makeCardFile(a, fileBytes(a), cardTime);
        const CardFile second = makeCardFile(b, fileBytes(b), cardTime + 400'000);
        const auto importOne = [this](const CardFile &file, qint64 rating) {
            Importer importer(tool(QStringLiteral("/usr/bin/exiftool")), m_text, false);
            return runImport(importer, {plannedCopy(file, QStringLiteral("IMG_0001.JPG"), rating)}, m_target)
                .log;
        };

        QCOMPARE(importOne(first, 3), QStringList{"→ IMG_0001.JPG ★★★"});
        QCOMPARE(importOne(second, 2),
                 (QStringList{"→ IMG_0001.JPG ★★",
                              "   ↳ " + messages().logRenamedForeign("IMG_0001.JPG", "IMG_0001_2.JPG")}));
        QCOMPARE(importOne(first, 5),
                 (QStringList{"→ IMG_0001.JPG ★★★★★", "   ↳ Replaced earlier copy: IMG_0001.JPG"}));
        QCOMPARE(importOne(second, 1),
                 (QStringList{"→ IMG_0001.JPG ★", "   ↳ Replaced earlier copy: IMG_0001_2.JPG"}));

        QCOMPARE(folderEntries(m_target), (QStringList{"IMG_0001.JPG", "IMG_0001_2.JPG"}));
        const QString ours = targetPath(QStringLiteral("IMG_0001.JPG"));
        const QString theirs = targetPath(QStringLiteral("IMG_0001_2.JPG"));
        const QHash<QString, QJsonObject> xmp = readXmpOfFiles({ours, theirs});
        QCOMPARE(xmp.value(ours).value(QStringLiteral("Rating")).toInt(-1), 5);
        QCOMPARE(xmp.value(theirs).value(QStringLiteral("Rating")).toInt(-1), 1);
        QCOMPARE(readTagText(ours, QStringLiteral("SerialNumber")), QStringLiteral("1111"));
        QCOMPARE(readTagText(theirs, QStringLiteral("SerialNumber")), QStringLiteral("2222"));
    }

    // ExifTool works in the destination and gets only a short name there: a "%" in the destination's
    // path or in the card file's name changes nothing, and names of 255 bytes keep their own name.
    void awkwardNamesGetTheirMetadata() {
        m_target = m_dir->filePath(QStringLiteral("Best 100%done %d"));
        const QStringList names{QStringLiteral("IMG%d_100%f.JPG"),
                                QString(251, u'A') + QStringLiteral(".JPG"),
                                QString(125, u'é') + QStringLiteral("a.JPG")};
        QList<PlannedCopy> copies;
        for (const QString &name : names)
            copies.append(plannedCopy(makeCardFile(cardPath(name), tinyJpeg(), cardTime), name, 4,
                                      QStringLiteral("100% sure")));
        Importer importer(tool(QStringLiteral("/usr/bin/exiftool")), m_text, false);
        const RecordedRun run = runImport(importer, copies, m_target);

        QCOMPARE(run.result.copied, qint64(3));
        QCOMPARE(run.log.size(), 3); // the copy lines alone: no fallback, no renaming
        QCOMPARE(folderEntries(m_target).size(), 3);
        for (const QString &name : names) {
            const QJsonObject xmp = readXmp(targetPath(name));
            QCOMPARE(xmp.value(QStringLiteral("Rating")).toInt(-1), 4);
            QCOMPARE(xmp.value(QStringLiteral("Description")).toString(), QStringLiteral("100% sure"));
        }
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{"Best 100%done %d", "card"}));
    }

    // The destination goes away between two copies, or while ExifTool writes one: the run stops with a
    // line that says so, and no folder is made again, by ExifTool or anyone.
    void destinationGone_data() {
        QTest::addColumn<bool>("duringTheCopy");
        QTest::addColumn<int>("sessions");
        QTest::newRow("between two copies") << false << 1;
        QTest::newRow("between two copies, the third being written") << false << 2;
        QTest::newRow("while ExifTool writes the second") << true << 1;
    }

    void destinationGone() {
        QFETCH(bool, duringTheCopy);
        QFETCH(int, sessions);
        const std::optional<ExifTool> exifTool =
            duringTheCopy
                // The first copy is in place (it is proven while the second is written) before the folder
                // goes.
                ? stayOpenTool(
                      QStringLiteral("[ ! \"$reading\" ] && [ $w = 2 ] && for i in $(seq 500); do "
                                     "[ -e IMG_0001.JPG ] && break; sleep 0.01; done && rm -r \"$PWD\"\nact"))
                : tool(QStringLiteral("/usr/bin/exiftool"));
        Importer importer(exifTool, m_text, false);
        importer.setSessionCount(sessions);
        // Moved away in one step while the next copies are being written into it.
        const QString moved = m_target + QStringLiteral("-moved");
        const RecordedRun run = runImport(importer, jpegCopies(3), m_target, {}, [&](qint64 done) {
            if (done == 1 && !duringTheCopy)
                QVERIFY(QDir().rename(m_target, moved));
        });

        QCOMPARE(run.result.copied, qint64(1));
        QCOMPARE(run.result.notCopied, qint64(2));
        QVERIFY(run.result.targetLost);
        QCOMPARE(run.log.first(), QStringLiteral("→ IMG_0001.JPG ★"));
        QCOMPARE(run.log.last(), "⛔️ " + messages().logTargetLost(m_target));
        QVERIFY(!QFileInfo::exists(m_target));
        // Nothing of the copies in flight is left in the folder that went away.
        if (!duringTheCopy)
            QCOMPARE(folderEntries(moved), QStringList{QStringLiteral("IMG_0001.JPG")});
    }

    // However the run ends, its ExifTool processes are told to stop and are gone afterwards, and nothing
    // is left under a temporary name.
    void theToolStopsWhenTheRunEnds_data() {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("sessions");
        for (const int sessions : {1, 2}) {
            for (const char *end : {"finished", "cancelled", "error"})
                QTest::addRow("%s, %d session(s)", end, sessions) << QString::fromLatin1(end) << sessions;
        }
    }

    void theToolStopsWhenTheRunEnds() {
        QFETCH(QString, end);
        QFETCH(int, sessions);
        Importer importer(stayOpenTool(QStringLiteral("act")), m_text, false);
        importer.setSessionCount(sessions);
        ImportPlan plan;
        plan.copies = jpegCopies(6);
        const Importer::LogFunction log = [&importer, end](const QString &line) {
            if (!line.startsWith(QStringLiteral("→ IMG_0002.JPG")))
                return;
            if (end == QStringLiteral("cancelled"))
                importer.cancel();
            else if (end == QStringLiteral("error"))
                throw std::runtime_error("the log is gone");
        };
        const RunOutcome outcome = QCoro::waitFor(runCatching(importer, plan, m_target, log));

        if (end == QStringLiteral("error")) {
            QCOMPARE(outcome.error, QStringLiteral("the log is gone"));
        } else {
            QVERIFY(outcome.result);
            // A cancel lets the copy whose line was logged finish; those written ahead of it are dropped.
            QCOMPARE(outcome.result->copied, end == QStringLiteral("finished") ? 6 : 2);
            QCOMPARE(outcome.result->cancelled, end == QStringLiteral("cancelled"));
        }
        QStringList starts = recorded(QStringLiteral(".starts"));
        QStringList stops = recorded(QStringLiteral(".stops"));
        starts.sort();
        stops.sort();
        QCOMPARE(starts.size(), sessions);
        QCOMPARE(stops, starts);
        for (const QString &pid : starts)
            QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/") + pid));
        QVERIFY(!hasTemporaryFile(m_target));
    }
};

QTEST_GUILESS_MAIN(TestImporterExifTool)
#include "tst_importer_exiftool.moc"
