/*
 * Runs imports between real folders and compares the counts, log lines, progress steps and
 * per-copy reports with the bytes and times found on disk afterwards. Most tests write card files,
 * wrap them as planned copies and hand them to runImport() with a fresh importer; hooks on the log
 * or progress let a test cancel or disturb a run midway. Some go a layer lower and call the
 * naming, placing and claiming functions directly, since a whole run can't reach those states
 * reliably. The target folder is claimed for a run, and several tests depend on who holds that
 * claim.
 */
#include "services/copy/destination.h"
#include "services/copy/importer.h"
#include "services/copy/importer_detail.h"
#include "support/exiftool_support.h"
#include "support/importer_support.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sys/mount.h>

using namespace testing;

// The importer without ExifTool: names, replacement of earlier copies, skipping, cancel, failures.
class TestImporter : public ImporterTest {
    Q_OBJECT

private:
    // The empty first argument is what leaves ExifTool out. Tests take a new importer for each
    // run, as a cancel request stays with the object.
    Importer plainImporter(bool writeSidecars = false) const {
        return Importer(std::nullopt, m_text, writeSidecars);
    }

private Q_SLOTS:
    // Qt Test calls this before each data row too, not just once per test. DCIM/100 therefore
    // exists when a test starts; other card folders must be made by the test.
    void init() { QVERIFY(makeFolders(QStringLiteral("/DCIM/100"))); }

    void sidecarNames_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("sidecar");
        QTest::newRow("RAW") << "/t/IMG_0001.CR3"
                             << "/t/IMG_0001.xmp";
        // Only the part after the last dot is replaced, so "a.b" survives as the base name.
        QTest::newRow("two dots") << "/t/a.b.jpg"
                                  << "/t/a.b.xmp";
        QTest::newRow("no extension") << "/t/IMG_0001"
                                      << "/t/IMG_0001.xmp";
        // The result equals the input here, so a caller can't assume that the sidecar path differs
        // from the photo's.
        QTest::newRow("sidecar itself") << "/t/IMG_0001.xmp"
                                        << "/t/IMG_0001.xmp";
        // Without a folder part none is added: no leading slash and no "./".
        QTest::newRow("a name alone") << "IMG_0001.CR3"
                                      << "IMG_0001.xmp";
    }

    void sidecarNames() {
        QFETCH(QString, path);
        QFETCH(QString, sidecar);
        // Works on the string alone; nothing exists under /t.
        QCOMPARE(detail::_sidecarPath(path), sidecar);
    }

    void reason_data() {
        QTest::addColumn<ExifToolResult>("result");
        QTest::addColumn<QString>("reason");
        // The limit passed in is 61,900 ms; whole seconds are cut off, not rounded, so the text
        // says 61 and not 62.
        QTest::newRow("timed out") << ExifToolResult::timeout() << "no response after 61 s";
        // ExifTool's own message takes precedence over the exit code, which appears only when the
        // message is empty, as in the next row.
        QTest::newRow("message") << ExifToolResult::failure(QStringLiteral("Error: bad"), 1) << "Error: bad";
        QTest::newRow("exit code only") << ExifToolResult::failure({}, 2) << "Error code 2";
        // A signal is the other way round: it outranks whatever message was printed before the
        // process ended.
        QTest::newRow("stopped by a signal, with a message")
            << ExifToolResult::stopped(QStringLiteral("Error: x"), 11) << "stopped by signal 11";
        QTest::newRow("refused line feed")
            << ExifToolResult::refused(u'\n') << "can't take a line break in a file name";
        // Both line-break characters share one text, since neither can be shown in a log line; a
        // printable character such as "%" is quoted instead.
        QTest::newRow("refused carriage return")
            << ExifToolResult::refused(u'\r') << "can't take a line break in a file name";
        QTest::newRow("refused name code")
            << ExifToolResult::refused(u'%') << "can't take “%” in a file name";
        QTest::newRow("start failure")
            << ExifToolResult::startFailure(QStringLiteral("Permission denied")) << "Permission denied";
    }

    void reason() {
        QFETCH(ExifToolResult, result);
        QFETCH(QString, reason);
        // The time limit shows up in the timeout row alone; the other rows would give the same
        // text with another limit.
        QCOMPARE(detail::_reason(result, std::chrono::milliseconds(61'900), messages()), reason);
    }

    // Plain copies carry the card's bytes and exact time; the card stays as it was.
    void plainCopies() {
        const CardFile first =
            makeCardFile(cardPath(QStringLiteral("DCIM/100/IMG_0001.JPG")), "first", cardTime);
        // Seven microseconds more than the first file: a copy that kept only whole seconds or
        // milliseconds would fail the time check below.
        const CardFile second =
            makeCardFile(cardPath(QStringLiteral("DCIM/100/IMG_0002.JPG")), "second photo", cardTime + 7);
        Importer importer = plainImporter();
        // The first copy has three stars and a two-line comment, the second has neither, so both
        // forms of the log line appear.
        const RecordedRun run =
            runImport(importer,
                      {plannedCopy(first, QStringLiteral("IMG_0001.JPG"), 3, QStringLiteral("a\nb")),
                       plannedCopy(second, QStringLiteral("IMG_0002.JPG"))},
                      m_target);

        // withoutMetadata is not a separate class beside copied: the same two photos are counted
        // in both.
        QCOMPARE(run.result, (ImportResult{.copied = 2,
                                           .failed = 0,
                                           .cancelled = false,
                                           .notCopied = 0,
                                           .sidecars = 0,
                                           .withoutMetadata = 2}));
        // The line break in the comment becomes a blank, which keeps one photo on one line; "-"
        // stands for no rating.
        QCOMPARE(run.log, (QStringList{"→ IMG_0001.JPG ★★★ [a b] (without metadata)",
                                       "→ IMG_0002.JPG - (without metadata)"}));
        // One step per finished copy, as a pair of done and total.
        QCOMPARE(run.progress, (QList<QPair<qint64, qint64>>{{1, 2}, {2, 2}}));
        // Without ExifTool every copy lacks its stars and notes, and says why.
        using Outcome = CopyReport::Outcome;
        // The sizes are those of the contents: "first" has 5 bytes, "second photo" 12. The
        // expected hash is computed from the card file, so it also shows that the report describes
        // the source's bytes.
        QCOMPARE(run.reports, (QList<CopyReport>{{.entryIndex = 0,
                                                  .outcome = Outcome::copiedWithoutMetadata,
                                                  .cardPath = first.path,
                                                  .targetName = QStringLiteral("IMG_0001.JPG"),
                                                  .reason = messages().exifToolMissing(),
                                                  .code = ReasonCode::noExifTool,
                                                  .bytes = 5,
                                                  .contentHash = xxh128Of(fileBytes(first.path))},
                                                 {.entryIndex = 1,
                                                  .outcome = Outcome::copiedWithoutMetadata,
                                                  .cardPath = second.path,
                                                  .targetName = QStringLiteral("IMG_0002.JPG"),
                                                  .reason = messages().exifToolMissing(),
                                                  .code = ReasonCode::noExifTool,
                                                  .bytes = 12,
                                                  .contentHash = xxh128Of(fileBytes(second.path))}}));
        // An exact listing, so a leftover temporary file or sidecar would fail here.
        QCOMPARE(folderEntries(m_target), (QStringList{"IMG_0001.JPG", "IMG_0002.JPG"}));
        QCOMPARE(fileBytes(targetPath(QStringLiteral("IMG_0001.JPG"))), QByteArray("first"));
        QCOMPARE(modifiedMicros(targetPath(QStringLiteral("IMG_0001.JPG"))), cardTime);
        QCOMPARE(modifiedMicros(targetPath(QStringLiteral("IMG_0002.JPG"))), cardTime + 7);
        // The source is read again after the run: neither its bytes nor its time may have changed.
        QCOMPARE(fileBytes(first.path), QByteArray("first"));
        QCOMPARE(modifiedMicros(first.path), cardTime);
    }

    void copyLine_data() {
        QTest::addColumn<qint64>("rating");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("line");
        // An empty comment adds no brackets, and a rating of 0 gives "-" in place of stars.
        QTest::newRow("unrated") << qint64(0) << ""
                                 << "→ IMG_0001.JPG - (without metadata)";
        QTest::newRow("five stars") << qint64(5) << ""
                                    << "→ IMG_0001.JPG ★★★★★ (without metadata)";
        QTest::newRow("two-line comment") << qint64(1) << "crop\nwarmer"
                                          << "→ IMG_0001.JPG ★ [crop warmer] (without metadata)";
        // CR LF counts as one break, a lone CR or LF as one each. Between c and d stand LF and CR
        // LF, hence two blanks; the CR at the end leaves one before the bracket.
        QTest::newRow("CR LF, CR and LF each one blank") << qint64(1) << "a\r\nb\rc\n\r\nd\r"
                                                         << "→ IMG_0001.JPG ★ [a b c  d ] (without metadata)";
    }

    void copyLine() {
        QFETCH(qint64, rating);
        QFETCH(QString, comment);
        QFETCH(QString, line);
        const CardFile file = makeCardFile(cardPath(QStringLiteral("IMG_0001.JPG")), "x", cardTime);
        Importer importer = plainImporter();
        const RecordedRun run = runImport(
            importer, {plannedCopy(file, QStringLiteral("IMG_0001.JPG"), rating, comment)}, m_target);
        // Comparing the whole list also proves that a plain copy writes no second line.
        QCOMPARE(run.log, QStringList{line});
    }

    // A file under the planned name is replaced only when it is an earlier copy: time within 2 s and size
    // within 256 KiB, either way. Otherwise it is kept and the copy gets a number.
    void earlierCopy_data() {
        // Microseconds added to the card file's time for the file already in the target;
        // sizeOffset is in bytes in the same way.
        QTest::addColumn<qint64>("timeOffset");
        QTest::addColumn<qint64>("sizeOffset");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("same") << qint64(0) << qint64(0) << true;
        // Exactly 2,000,000 µs is still inside the limit; the row with 2,000,001 is the first
        // outside.
        QTest::newRow("2 s later") << qint64(2'000'000) << qint64(0) << true;
        QTest::newRow("2 s earlier") << qint64(-2'000'000) << qint64(0) << true;
        QTest::newRow("just over 2 s") << qint64(2'000'001) << qint64(0) << false;
        QTest::newRow("3 s earlier") << qint64(-3'000'000) << qint64(0) << false;
        // 256 × 1024 = 262,144, again with the limit itself included.
        QTest::newRow("256 KiB larger") << qint64(0) << qint64(262'144) << true;
        QTest::newRow("256 KiB smaller") << qint64(0) << qint64(-262'144) << true;
        QTest::newRow("one byte more than 256 KiB") << qint64(0) << qint64(262'145) << false;
        // The time is only 1 s off and would pass; the size alone rules it out. Both conditions
        // must hold.
        QTest::newRow("one byte less than -256 KiB") << qint64(1'000'000) << qint64(-262'145) << false;
    }

    void earlierCopy() {
        QFETCH(qint64, timeOffset);
        QFETCH(qint64, sizeOffset);
        QFETCH(bool, replaced);
        // Large enough that the smallest existing file, 300,000 − 262,145 = 37,855 bytes, still
        // has a positive size.
        const QByteArray cardBytes(300'000, 'c');
        const CardFile file = makeCardFile(cardPath(QStringLiteral("IMG_0001.CR3")), cardBytes, cardTime);
        QVERIFY(QDir().mkpath(m_target));
        const QString existing = targetPath(QStringLiteral("IMG_0001.CR3"));
        // Filled with another letter than the card file, so the content shows which of the two
        // survived.
        const QByteArray existingBytes(300'000 + sizeOffset, 'e');
        QVERIFY(writeFile(existing, existingBytes));
        // Set after writing, because the write itself would move the time to now.
        QVERIFY(setModifiedMicros(existing, cardTime + timeOffset));
        // Asked before the run, since the run may replace the file being judged.
        QCOMPARE(Importer::isEarlierCopy(existing, file), replaced);

        Importer importer = plainImporter();
        const RecordedRun run =
            runImport(importer, {plannedCopy(file, QStringLiteral("IMG_0001.CR3"))}, m_target);

        QCOMPARE(run.result.copied, qint64(1));
        // The copy line comes first, then an indented line that tells what happened to the name;
        // both outcomes have one.
        QCOMPARE(run.log.size(), 2);
        if (replaced) {
            QCOMPARE(run.log[1], QStringLiteral("   ↳ Replaced earlier copy: IMG_0001.CR3"));
            QCOMPARE(folderEntries(m_target), QStringList{"IMG_0001.CR3"});
            QCOMPARE(fileBytes(existing), cardBytes);
        } else {
            // The foreign file keeps its name, bytes and time; the new photo moves to _2, the
            // first number tried.
            QCOMPARE(run.log[1], "   ↳ " + messages().logRenamedForeign("IMG_0001.CR3", "IMG_0001_2.CR3"));
            QCOMPARE(folderEntries(m_target), (QStringList{"IMG_0001.CR3", "IMG_0001_2.CR3"}));
            QCOMPARE(fileBytes(existing), existingBytes);
            QCOMPARE(modifiedMicros(existing), cardTime + timeOffset);
            QCOMPARE(fileBytes(targetPath(QStringLiteral("IMG_0001_2.CR3"))), cardBytes);
        }
    }

    // The plan's numbered name is reserved: a foreign file under it moves the copy one number further,
    // and a numbered candidate that another planned copy owns (in any case) is skipped.
    void reservedNames() {
        // a and b have the same camera name in two folders; the plan has already given b the
        // number 2.
        const CardFile a = makeCardFile(cardPath(QStringLiteral("DCIM/100/DSC_0001.JPG")), "a", cardTime);
        QVERIFY(QDir().mkpath(m_card + QStringLiteral("/DCIM/101")));
        const CardFile b = makeCardFile(cardPath(QStringLiteral("DCIM/101/DSC_0001.JPG")), "b", cardTime);
        const CardFile c = makeCardFile(cardPath(QStringLiteral("DCIM/100/IMG_0005.JPG")), "c", cardTime);
        const CardFile d = makeCardFile(cardPath(QStringLiteral("DCIM/100/IMG_0005_2.JPG")), "d", cardTime);
        QVERIFY(QDir().mkpath(m_target));
        // The sizes differ by a few dozen bytes, far below 256 KiB. What makes these files foreign
        // is their time, which is not set to cardTime.
        QVERIFY(
            writeFile(targetPath(QStringLiteral("DSC_0001_2.JPG")), "foreign, much larger than the photo"));
        QVERIFY(writeFile(targetPath(QStringLiteral("IMG_0005.JPG")), "foreign, much larger than the photo"));

        Importer importer = plainImporter();
        // d is planned in lower case, while the next candidate for c would be IMG_0005_2.JPG. The
        // two names differ only in case and count as the same, so c goes on to _3, even though d
        // is not written yet.
        const RecordedRun run = runImport(importer,
                                          {plannedCopy(a, QStringLiteral("DSC_0001.JPG")),
                                           plannedCopy(b, QStringLiteral("DSC_0001_2.JPG")),
                                           plannedCopy(c, QStringLiteral("IMG_0005.JPG")),
                                           plannedCopy(d, QStringLiteral("img_0005_2.jpg"))},
                                          m_target);

        QCOMPARE(run.result.copied, qint64(4));
        // The arrow line shows the name on the card, so b appears as DSC_0001.JPG too. A second
        // line follows where the final name differs, for d merely in case; a keeps its name and
        // gets none.
        QCOMPARE(run.log, (QStringList{
                              "→ DSC_0001.JPG - (without metadata)",
                              "→ DSC_0001.JPG - (without metadata)",
                              "   ↳ " + messages().logRenamedForeign("DSC_0001_2.JPG", "DSC_0001_3.JPG"),
                              "→ IMG_0005.JPG - (without metadata)",
                              "   ↳ " + messages().logRenamedForeign("IMG_0005.JPG", "IMG_0005_3.JPG"),
                              "→ IMG_0005_2.JPG - (without metadata)",
                              "   ↳ " + messages().logRenamed("img_0005_2.jpg"),
                          }));
        QCOMPARE(fileBytes(targetPath(QStringLiteral("DSC_0001_3.JPG"))), QByteArray("b"));
        QCOMPARE(fileBytes(targetPath(QStringLiteral("IMG_0005_3.JPG"))), QByteArray("c"));
        // d keeps its planned spelling, which shows that c did not take the name before it.
        QCOMPARE(fileBytes(targetPath(QStringLiteral("img_0005_2.jpg"))), QByteArray("d"));
        QCOMPARE(fileBytes(targetPath(QStringLiteral("DSC_0001_2.JPG"))),
                 QByteArray("foreign, much larger than the photo"));
    }

    // Whatever is not a regular file under a candidate name is left alone and the name skipped.
    void somethingInTheWay_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        // Such a link looks absent to a check that follows it, although the name is taken.
        QTest::newRow("link to nowhere") << "dangling link";
    }

    void somethingInTheWay() {
        QFETCH(QString, kind);
        // The photo is a valid source, so the blocked name is the sole reason for its number.
        const CardFile file = makeCardFile(cardPath(QStringLiteral("IMG_0001.JPG")), "photo", cardTime);
        QVERIFY(QDir().mkpath(m_target));
        const QString inTheWay = targetPath(QStringLiteral("IMG_0001.JPG"));
        if (kind == QStringLiteral("folder"))
            QVERIFY(QDir().mkpath(inTheWay));
        else
            QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("nowhere")), inTheWay));

        Importer importer = plainImporter();
        const RecordedRun run =
            runImport(importer, {plannedCopy(file, QStringLiteral("IMG_0001.JPG"))}, m_target);
        QCOMPARE(run.result.copied, qint64(1));
        // The line is the same as for a foreign file; the log doesn't distinguish what was in the
        // way.
        QCOMPARE(run.log.last(), "   ↳ " + messages().logRenamedForeign("IMG_0001.JPG", "IMG_0001_2.JPG"));
        QCOMPARE(fileBytes(targetPath(QStringLiteral("IMG_0001_2.JPG"))), QByteArray("photo"));
        // The obstacle must still be what it was: a link replaced by a regular file would fail
        // both halves.
        QVERIFY(QFileInfo(inTheWay).isSymLink() || QFileInfo(inTheWay).isDir());
    }

    // A photo that already lies in the target folder is never copied onto itself.
    void photoInTheTargetFolder_data() {
        // Relative to the temporary folder. Each row is another way to reach the card folder
        // itself.
        QTest::addColumn<QString>("target");
        QTest::newRow("same path") << "card";
        QTest::newRow("trailing slash") << "card/";
        QTest::newRow("through a symbolic link") << "link";
        QTest::newRow("through dot-dot") << "card/DCIM/..";
        QTest::newRow("through a bind mount") << "bound";
    }

    void photoInTheTargetFolder() {
        QFETCH(QString, target);
        // Made for all rows, though a single one uses it; the same holds for the empty folder
        // "bound".
        QVERIFY(QFile::link(m_card, m_dir->filePath(QStringLiteral("link"))));
        // The card folder under a path of its own, which no path comparison relates to it.
        const QByteArray bound = QFile::encodeName(m_dir->filePath(QStringLiteral("bound")));
        QVERIFY(QDir().mkpath(QFile::decodeName(bound)));
        // The mount is tried in its own row only, thanks to the short circuit. Without the right
        // to mount, that row is skipped and the others still run.
        if (target == QStringLiteral("bound") &&
            ::mount(QFile::encodeName(m_card).constData(), bound.constData(), nullptr, MS_BIND, nullptr) != 0)
            QSKIP("bind mounts need root (CAP_SYS_ADMIN)");
        // In the other rows nothing is mounted and the call simply fails, which is ignored.
        // MNT_DETACH takes the mount away even while it is busy, so the card is not still visible
        // there when the temporary folder is removed.
        const auto unmount = qScopeGuard([&] { ::umount2(bound.constData(), MNT_DETACH); });
        // Lies directly in the card folder, so its planned target is the very same file. The next
        // one lies in DCIM/100 and gets a real copy beside it.
        const CardFile file = makeCardFile(cardPath(QStringLiteral("IMG_0001.JPG")), "original", cardTime);
        const CardFile other =
            makeCardFile(cardPath(QStringLiteral("DCIM/100/IMG_0002.JPG")), "other", cardTime);

        Importer importer = plainImporter();
        const RecordedRun run = runImport(importer,
                                          {plannedCopy(file, QStringLiteral("IMG_0001.JPG")),
                                           plannedCopy(other, QStringLiteral("IMG_0002.JPG"))},
                                          m_dir->filePath(target));

        // The refused photo counts as failed, and the run goes on with the next one.
        QCOMPARE(run.result, (ImportResult{.copied = 1,
                                           .failed = 1,
                                           .cancelled = false,
                                           .notCopied = 0,
                                           .sidecars = 0,
                                           .withoutMetadata = 1}));
        QCOMPARE(run.log[1], "⛔️ " + messages().logSkippedSourceFolder(QStringLiteral("IMG_0001.JPG")));
        // A failure moves the progress too; otherwise the total would not be reached.
        QCOMPARE(run.progress, (QList<QPair<qint64, qint64>>{{1, 2}, {2, 2}}));
        QCOMPARE(run.reports.size(), 2);
        QCOMPARE(run.reports[0].outcome, CopyReport::Outcome::failed);
        QCOMPARE(run.reports[0].reason, messages().logSkippedSourceFolder(QStringLiteral("IMG_0001.JPG")));
        // No file was made, so the report has neither a target name nor bytes.
        QCOMPARE(run.reports[0].targetName, QString());
        QCOMPARE(run.reports[0].bytes, 0);
        QCOMPARE(run.reports[1].outcome, CopyReport::Outcome::copiedWithoutMetadata);
        QCOMPARE(fileBytes(file.path), QByteArray("original"));
        QCOMPARE(modifiedMicros(file.path), cardTime);
        // IMG_0002.JPG is new here, copied up from DCIM/100; IMG_0001.JPG has no numbered twin.
        QCOMPARE(folderEntries(m_card), (QStringList{"DCIM", "IMG_0001.JPG", "IMG_0002.JPG"}));
    }

    // A stop requested during the third of ten copies lets the third finish; the copies written ahead of
    // their turn are dropped, nothing of them is left, and no other starts.
    void cancelDuringTheThirdCopy() {
        QList<PlannedCopy> copies;
        for (int n = 1; n <= 10; ++n) {
            // Padded with zeros to four digits: n = 3 gives IMG_0003.JPG. The name also serves as
            // the content, which makes each file 12 bytes long.
            const QString name = QStringLiteral("IMG_%1.JPG").arg(n, 4, 10, QLatin1Char('0'));
            copies.append(plannedCopy(makeCardFile(cardPath(name), name.toUtf8(), cardTime), name));
        }
        Importer importer = plainImporter();
        // The log hook runs inside the run, so the request arrives at a fixed point and not by
        // timing.
        const RecordedRun run = runImport(importer, copies, m_target, [&importer](const QString &line) {
            if (line.startsWith(QStringLiteral("→ IMG_0003.JPG")))
                importer.cancel();
        });
        // 3 copied and 7 not copied make up the 10 planned; a cancelled copy is no failure.
        QCOMPARE(run.result, (ImportResult{.copied = 3,
                                           .failed = 0,
                                           .cancelled = true,
                                           .notCopied = 7,
                                           .sidecars = 0,
                                           .withoutMetadata = 3}));
        // The last step stays at 3 of 10; progress doesn't jump to the end on a cancel.
        QCOMPARE(run.progress.last(), (QPair<qint64, qint64>(3, 10)));
        QCOMPARE(run.log.size(), 3);
        // Every planned copy is reported, in plan order; the seven left out as cancelled.
        QCOMPARE(run.reports.size(), 10);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(run.reports[i].entryIndex, i);
            QCOMPARE(run.reports[i].cardPath, copies[i].file.path);
            QCOMPARE(run.reports[i].outcome,
                     i < 3 ? CopyReport::Outcome::copiedWithoutMetadata : CopyReport::Outcome::cancelled);
            // Copies dropped after being written ahead report 0 bytes, like those that never
            // began.
            QCOMPARE(run.reports[i].bytes, i < 3 ? 12 : 0);
        }
        // Also proves that the files written ahead were removed, whatever temporary names they
        // had.
        QCOMPARE(folderEntries(m_target), (QStringList{"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG"}));
    }

    void cancelBeforeTheRun() {
        const CardFile file = makeCardFile(cardPath(QStringLiteral("IMG_0001.JPG")), "x", cardTime);
        Importer importer = plainImporter();
        // The request is kept until the run begins and is not reset by it; a second call changes
        // nothing.
        importer.cancel();
        importer.cancel();
        const RecordedRun run =
            runImport(importer, {plannedCopy(file, QStringLiteral("IMG_0001.JPG"))}, m_target);
        // A run cancelled from the outset still counts its photo as not copied, but logs nothing
        // and reports no progress.
        QCOMPARE(run.result,
                 (ImportResult{.copied = 0, .failed = 0, .cancelled = true, .notCopied = 1, .sidecars = 0}));
        QVERIFY(run.log.isEmpty());
        QVERIFY(run.progress.isEmpty());
    }

    // A new name is claimed only while it is free; an earlier copy is replaced only while it is the very
    // file that was judged. Otherwise nothing changes, neither the file there nor the one to be placed.
    void placing_data() {
        QTest::addColumn<QString>("there");  // what lies under the name
        QTest::addColumn<QString>("change"); // what happens to it after it was judged
        QTest::addColumn<bool>("placed");
        // An empty change selects placeNew(); any other word, including "none", selects
        // replaceJudged().
        QTest::newRow("new: free") << ""
                                   << "" << true;
        QTest::newRow("new: a file") << "file"
                                     << "" << false;
        QTest::newRow("new: a folder") << "folder"
                                       << "" << false;
        // The name counts as taken although the link leads nowhere.
        QTest::newRow("new: a link to nowhere") << "link"
                                                << "" << false;
        QTest::newRow("replace: as judged") << "file"
                                            << "none" << true;
        // Size changes, time is put back: the time alone would not reveal it.
        QTest::newRow("replace: rewritten") << "file"
                                            << "rewrite" << false;
        QTest::newRow("replace: touched") << "file"
                                          << "touch" << false;
        // Same length and same time as the judged file, so only the file's identity can tell them
        // apart.
        QTest::newRow("replace: another file put there") << "file"
                                                         << "swap" << false;
        // A vanished file is not treated as a free name: what was judged is gone, so the
        // replacement is refused.
        QTest::newRow("replace: removed") << "file"
                                          << "remove" << false;
    }

    void placing() {
        QFETCH(QString, there);
        QFETCH(QString, change);
        QFETCH(bool, placed);
        QVERIFY(QDir().mkpath(m_target));
        const QString name = targetPath(QStringLiteral("IMG_0001.JPG"));
        // Plays the part of a finished copy waiting under a temporary name in the same folder.
        QVERIFY(writeFile(targetPath(QStringLiteral("new")), "new copy"));
        if (there == QLatin1StringView("file"))
            QVERIFY(writeFile(name, "other") && setModifiedMicros(name, cardTime));
        if (there == QLatin1StringView("folder"))
            QVERIFY(QDir().mkpath(name));
        if (there == QLatin1StringView("link"))
            QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("nowhere")), name));
        // The claim must live as long as the descriptor taken from it is used. Names are then
        // looked up relative to that open folder, not by path.
        const Destination::Claim claim = Destination::claim(m_target);
        const int folder = claim.destination->fd();
        // Taken before the change below; the order is the point of the test, as the judgement has
        // to be out of date by the time of the replacement.
        const detail::EntryStatus judged = detail::entryStatus(folder, QStringLiteral("IMG_0001.JPG"));
        if (change == QLatin1StringView("rewrite"))
            QVERIFY(writeFile(name, "other, longer") && setModifiedMicros(name, cardTime));
        // One microsecond is enough to make it a different state.
        if (change == QLatin1StringView("touch"))
            QVERIFY(setModifiedMicros(name, cardTime + 1));
        if (change == QLatin1StringView("swap")) {
            // "OTHER" has five bytes like "other", and gets the same time.
            QVERIFY(writeFile(targetPath(QStringLiteral("swap")), "OTHER") &&
                    setModifiedMicros(targetPath(QStringLiteral("swap")), cardTime));
            // rename() puts the second file over the first in one step, so the name is never free
            // in between.
            QVERIFY(::rename(QFile::encodeName(targetPath(QStringLiteral("swap"))).constData(),
                             QFile::encodeName(name).constData()) == 0);
        }
        if (change == QLatin1StringView("remove"))
            QVERIFY(QFile::remove(name));

        const bool result =
            change.isEmpty() ? detail::placeNew(folder, QStringLiteral("new"), QStringLiteral("IMG_0001.JPG"))
                             : detail::replaceJudged(folder, QStringLiteral("new"),
                                                     QStringLiteral("IMG_0001.JPG"), judged);
        QCOMPARE(result, placed);
        // On success the file has moved: its old name is gone. On refusal it still lies there
        // whole, so the caller can try another name or clean up.
        if (placed) {
            QCOMPARE(fileBytes(name), QByteArray("new copy"));
            QVERIFY(!QFileInfo::exists(targetPath(QStringLiteral("new"))));
        } else {
            QCOMPARE(fileBytes(targetPath(QStringLiteral("new"))), QByteArray("new copy"));
            // Holds for a folder, a missing file and a foreign file alike; the new content must
            // not have reached the name by any route.
            QVERIFY(fileBytes(name) != "new copy");
        }
    }

    // Two importers write the same names into one folder at the same time, both through one claim of it,
    // as two programs would if the lock were bypassed: every photo of both ends up in the folder.
    void twoWritersKeepEveryPhoto() {
        constexpr int count = 150;
        // One plan per writer, with the same 150 names in both, so the two collide on each name.
        QList<PlannedCopy> copies[2];
        QSet<QByteArray> expected;
        for (int writer = 0; writer < 2; ++writer) {
            const QString card = m_card + QStringLiteral("/writer%1/").arg(writer);
            QVERIFY(QDir().mkpath(card));
            for (int i = 1; i <= count; ++i) {
                const QString name = QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
                // The writer's number leads the content, so the 300 contents are all different and
                // a lost photo can't hide behind an equal one.
                const QByteArray bytes = QByteArray::number(writer) + ':' + name.toUtf8();
                expected.insert(bytes);
                // Ten seconds apart: neither photo is an earlier copy of the other.
                copies[writer].append(
                    plannedCopy(makeCardFile(card + name, bytes, cardTime + writer * 10'000'000), name));
            }
        }
        QVERIFY(QDir().mkpath(m_target));
        // Claimed once and shared by both runs; a second claim of the folder would be refused, as
        // targetHeldByAnotherImport() shows.
        const std::shared_ptr<const Destination> destination = Destination::claim(m_target).destination;
        QVERIFY(destination);

        // Each call builds its own importer in the thread that runs it; only the destination is
        // shared. The plan is a local variable, which is fine because waitFor() returns only when
        // the run has ended.
        const auto importInto = [destination](QList<PlannedCopy> planned, AppText text) {
            Importer importer(std::nullopt, std::move(text), false);
            ImportPlan plan;
            plan.copies = std::move(planned);
            return QCoro::waitFor(importer.run(
                plan, destination, [](const QString &) {}, [](qint64, qint64) {}));
        };
        ImportResult second;
        // The thread writes second, which must not be read before wait() has returned true.
        std::unique_ptr<QThread> other(QThread::create([&] { second = importInto(copies[1], m_text); }));
        // Started before the import in this thread, so that the two overlap.
        other->start();
        const ImportResult first = importInto(copies[0], m_text);
        QVERIFY(other->wait(120'000));

        // 2 × 150 = 300 copies. The name collisions are solved by numbers and don't count as
        // failures.
        QCOMPARE(first.copied + second.copied, qint64(2 * count));
        QCOMPARE(first.failed + second.failed, qint64(0));
        QSet<QByteArray> found;
        const QStringList names = folderEntries(m_target);
        for (const QString &name : names)
            found.insert(fileBytes(targetPath(name)));
        // The number of files and the set of contents are both needed: the first finds leftovers
        // and doubles, the second finds lost or overwritten photos.
        QCOMPARE(names.size(), 2 * count);
        QCOMPARE(found, expected);
    }

    // The destination goes away between two copies: the run stops with a line that says so, the rest
    // is not copied and nothing is made anywhere.
    void destinationGoneBetweenCopies_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("removed") << "remove";
        QTest::newRow("moved away") << "move";
        // The path exists again, but it is another folder. A check by path alone would go on and
        // write there.
        QTest::newRow("moved away, another folder in its place") << "replace";
    }

    void destinationGoneBetweenCopies() {
        QFETCH(QString, change);
        QList<PlannedCopy> copies;
        for (int n = 1; n <= 3; ++n) {
            const QString name = QStringLiteral("IMG_%1.JPG").arg(n, 4, 10, QLatin1Char('0'));
            copies.append(plannedCopy(makeCardFile(cardPath(name), name.toUtf8(), cardTime), name));
        }
        const QString moved = m_dir->filePath(QStringLiteral("moved"));
        Importer importer = plainImporter();
        // The empty argument leaves out the log hook; the progress hook acts once, when the first
        // copy is done and the second is not yet placed.
        const RecordedRun run = runImport(importer, copies, m_target, {}, [&](qint64 done) {
            if (done != 1)
                return;
            // "move" and "replace" both rename the folder; "replace" then makes an empty one under
            // the old path.
            if (change == QLatin1StringView("remove"))
                QDir(m_target).removeRecursively();
            else
                QDir().rename(m_target, moved);
            if (change == QLatin1StringView("replace"))
                QDir().mkpath(m_target);
        });

        // The counts put the two remaining photos under notCopied with failed at 0, and targetLost
        // tells why. Their reports below say failed instead, so the two must not be derived from
        // each other.
        QCOMPARE(run.result, (ImportResult{.copied = 1,
                                           .failed = 0,
                                           .cancelled = false,
                                           .notCopied = 2,
                                           .sidecars = 0,
                                           .targetLost = true,
                                           .withoutMetadata = 1}));
        // One line for the whole run, not one for each photo left over.
        QCOMPARE(run.log, (QStringList{"→ IMG_0001.JPG - (without metadata)",
                                       "⛔️ " + messages().logTargetLost(m_target)}));
        // The photos left over don't move the progress, unlike a copy that fails by itself.
        QCOMPARE(run.progress, (QList<QPair<qint64, qint64>>{{1, 3}}));
        // The two copies never started are reported as failed, for the lost destination.
        QCOMPARE(run.reports.size(), 3);
        for (int i = 1; i < 3; ++i) {
            QCOMPARE(run.reports[i].outcome, CopyReport::Outcome::failed);
            QCOMPARE(run.reports[i].reason, messages().logTargetLost(m_target));
        }
        // A removed or moved folder is not made again by the run.
        QCOMPARE(QFileInfo::exists(m_target), change == QLatin1StringView("replace"));
        if (change == QLatin1StringView("replace"))
            QVERIFY(folderEntries(m_target).isEmpty());
        // The moved folder is still reachable through an open descriptor, yet no later photo was
        // put into it.
        if (change != QLatin1StringView("remove"))
            QCOMPARE(folderEntries(moved), QStringList{"IMG_0001.JPG"});
    }

    // Names up to the file system's limit of 255 bytes import under their own name.
    void longNames_data() {
        QTest::addColumn<QString>("name");
        // 251 letters and the 4 bytes of ".JPG" make 255.
        QTest::newRow("255 ASCII bytes") << QString(251, u'A') + QStringLiteral(".JPG");
        // "é" takes two bytes in UTF-8: 125 × 2 + 5 = 255 bytes, but 125 + 5 = 130 characters. A
        // limit counted in characters would miss this.
        QTest::newRow("255 bytes, 130 characters") << QString(125, u'é') + QStringLiteral("a.JPG");
    }

    void longNames() {
        QFETCH(QString, name);
        // Checks the test data itself, as the byte length depends on the encoding of file names in
        // use.
        QCOMPARE(QFile::encodeName(name).size(), 255);
        const CardFile file = makeCardFile(cardPath(name), "photo", cardTime);
        Importer importer = plainImporter();
        const RecordedRun run = runImport(importer, {plannedCopy(file, name)}, m_target);
        QCOMPARE(run.result.copied, qint64(1));
        // A single line means no rename. A temporary name made by adding to the photo's name would
        // be over the limit, so this also covers the step before the final name.
        QCOMPARE(run.log.size(), 1);
        QCOMPARE(folderEntries(m_target), QStringList{name});
        QCOMPARE(fileBytes(targetPath(name)), QByteArray("photo"));
    }

    // A second import into a folder that a run holds is refused; nothing is written.
    void targetHeldByAnotherImport() {
        const CardFile file = makeCardFile(cardPath(QStringLiteral("IMG_0001.JPG")), "x", cardTime);
        QVERIFY(QDir().mkpath(m_target));
        // Held in a variable until the test ends; if it were dropped at once, the folder would be
        // free again before the run.
        const Destination::Claim holder = Destination::claim(m_target);
        QVERIFY(holder.destination);
        Importer importer = plainImporter();
        const RecordedRun run =
            runImport(importer, {plannedCopy(file, QStringLiteral("IMG_0001.JPG"))}, m_target);
        // Failed, not notCopied: the run never got its folder. The one log line gives the reason.
        QCOMPARE(run.result.failed, qint64(1));
        QCOMPARE(run.log, QStringList{"⛔️ " + messages().logTargetBusy(m_target)});
        QVERIFY(folderEntries(m_target).isEmpty());
    }

    void targetCannotBeCreated() {
        const CardFile file = makeCardFile(cardPath(QStringLiteral("IMG_0001.JPG")), "x", cardTime);
        // A regular file as the parent makes creating the folder fail for root as well, which
        // missing permissions would not.
        QVERIFY(writeFile(m_dir->filePath(QStringLiteral("plain-file")), "not a folder"));
        const QString target = m_dir->filePath(QStringLiteral("plain-file/photos"));
        Importer importer = plainImporter();
        // The same card file is planned twice under two names, to tell a message per run from one
        // per photo.
        const RecordedRun run = runImport(importer,
                                          {plannedCopy(file, QStringLiteral("IMG_0001.JPG")),
                                           plannedCopy(file, QStringLiteral("IMG_0001_2.JPG"))},
                                          target);
        QCOMPARE(run.result,
                 (ImportResult{.copied = 0, .failed = 2, .cancelled = false, .notCopied = 0, .sidecars = 0}));
        QCOMPARE(run.log, QStringList{"⛔️ " + messages().logTargetNotWritable(target)});
        // No copy was begun, so there is no progress although two failures are counted.
        QVERIFY(run.progress.isEmpty());
        QCOMPARE(run.reports.size(), 2);
        // The single log line is repeated as the reason in each report, so a reader of the reports
        // alone still learns it.
        for (const CopyReport &report : run.reports) {
            QCOMPARE(report.outcome, CopyReport::Outcome::failed);
            QCOMPARE(report.reason, messages().logTargetNotWritable(target));
        }
    }

    // A copy that fails leaves no temporary file and keeps an earlier copy under the final name.
    void failedCopyLeavesNothingBehind_data() {
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("error");
        QTest::newRow("card file vanished") << false << "No such file or directory";
        // On Linux a folder can be opened for reading and the read then fails. The error therefore
        // comes later than in the first row, when there is something to clean up.
        QTest::newRow("read fails after the temporary file exists") << true << "Is a directory";
    }

    void failedCopyLeavesNothingBehind() {
        QFETCH(bool, readable);
        QFETCH(QString, error);
        const CardFile file = makeCardFile(cardPath(QStringLiteral("IMG_0001.JPG")), "photo", cardTime);
        const CardFile next = makeCardFile(cardPath(QStringLiteral("IMG_0002.JPG")), "next", cardTime);
        QVERIFY(QDir().mkpath(m_target));
        const QString earlier = targetPath(QStringLiteral("IMG_0001.JPG"));
        // Five bytes like "photo" and the same time: this counts as an earlier copy, so a
        // successful run would have replaced it.
        QVERIFY(writeFile(earlier, "older"));
        QVERIFY(setModifiedMicros(earlier, cardTime));
        // Gone since the card walk; or replaced by a folder, which opens but cannot be read.
        QVERIFY(QFile::remove(file.path));
        if (readable)
            QVERIFY(QDir().mkpath(file.path));

        Importer importer = plainImporter();
        const RecordedRun run = runImport(importer,
                                          {plannedCopy(file, QStringLiteral("IMG_0001.JPG")),
                                           plannedCopy(next, QStringLiteral("IMG_0002.JPG"))},
                                          m_target);

        // The failure stays with its photo; the next one is copied as usual.
        QCOMPARE(run.result, (ImportResult{.copied = 1,
                                           .failed = 1,
                                           .cancelled = false,
                                           .notCopied = 0,
                                           .sidecars = 0,
                                           .withoutMetadata = 1}));
        // The reason is the system's own error text, behind the photo's name.
        QCOMPARE(run.log[1], "⛔️ IMG_0001.JPG: " + error);
        QCOMPARE(run.progress, (QList<QPair<qint64, qint64>>{{1, 2}, {2, 2}}));
        QCOMPARE(run.reports[0].outcome, CopyReport::Outcome::failed);
        QCOMPARE(run.reports[0].reason, error);
        QCOMPARE(run.reports[1].outcome, CopyReport::Outcome::copiedWithoutMetadata);
        // The earlier copy is given up only once the new one is complete.
        QCOMPARE(fileBytes(earlier), QByteArray("older"));
        QCOMPARE(folderEntries(m_target), (QStringList{"IMG_0001.JPG", "IMG_0002.JPG"}));
    }

    // When the planned name and all 9,998 numbered names are taken by other files, the photo fails.
    void noFreeFileName() {
        const CardFile file = makeCardFile(cardPath(QStringLiteral("IMG_0001.JPG")), "photo", cardTime);
        QVERIFY(QDir().mkpath(m_target));
        QVERIFY(writeFile(targetPath(QStringLiteral("IMG_0001.JPG")), "foreign, larger"));
        // 2 to 9,999 are 9,998 numbers; with the plain name that makes 9,999 files. They count as
        // foreign because of their time, not their few extra bytes.
        for (int n = 2; n <= 9'999; ++n)
            QVERIFY(writeFile(targetPath(QStringLiteral("IMG_0001_%1.JPG").arg(n)), "foreign, larger"));

        Importer importer = plainImporter();
        const RecordedRun run =
            runImport(importer, {plannedCopy(file, QStringLiteral("IMG_0001.JPG"))}, m_target);
        QCOMPARE(run.result,
                 (ImportResult{.copied = 0, .failed = 1, .cancelled = false, .notCopied = 0, .sidecars = 0}));
        // The search ends with an error of its own and does not overwrite a file or go on to five
        // digits.
        QCOMPARE(run.log.last(), QStringLiteral("⛔️ IMG_0001.JPG: No free file name"));
        QCOMPARE(folderEntries(m_target).size(), 9'999);
        // The full listing would be long to compare, so the count and this check together show
        // that nothing was left behind.
        QVERIFY(!hasTemporaryFile(m_target));

        // One free number is enough.
        QVERIFY(QFile::remove(targetPath(QStringLiteral("IMG_0001_9999.JPG"))));
        // The highest number is now the single gap, so the search has to try the plain name and
        // all lower numbers first and must include 9,999 itself.
        Importer again = plainImporter();
        const RecordedRun second =
            runImport(again, {plannedCopy(file, QStringLiteral("IMG_0001.JPG"))}, m_target);
        QCOMPARE(second.result.copied, qint64(1));
        QCOMPARE(fileBytes(targetPath(QStringLiteral("IMG_0001_9999.JPG"))), QByteArray("photo"));
    }

    void noSidecarsWithoutExifTool() {
        const CardFile file = makeCardFile(cardPath(QStringLiteral("IMG_0001.CR3")), "raw", cardTime);
        // Sidecars are asked for and the photo has four stars to store, so the missing ExifTool is
        // the one reason for getting none.
        Importer importer = plainImporter(true);
        const RecordedRun run =
            runImport(importer, {plannedCopy(file, QStringLiteral("IMG_0001.CR3"), 4)}, m_target);
        // The photo still counts as copied; the lost rating shows in withoutMetadata, not as a
        // failure.
        QCOMPARE(run.result, (ImportResult{.copied = 1,
                                           .failed = 0,
                                           .cancelled = false,
                                           .notCopied = 0,
                                           .sidecars = 0,
                                           .withoutMetadata = 1}));
        QCOMPARE(folderEntries(m_target), QStringList{"IMG_0001.CR3"});
    }
};

// Starts a core application without a GUI, so the test runs without a display.
QTEST_GUILESS_MAIN(TestImporter)
#include "tst_importer.moc"
