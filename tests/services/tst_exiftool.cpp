/*
 * Runs ExifTool once per command and compares each outcome as a complete ExifToolResult. A program
 * first has to pass the version probe, and is then asked to copy a photo with rating and
 * description or to write a sidecar. Some tests use the installed ExifTool to see what really ends
 * up in a file; others put small shell scripts in its place that record their input, fail, hang or
 * start helpers. The second half covers the search for a program: given candidates, fixed places,
 * the login shell, and stopping half way. QCoro::waitFor drives the coroutines to their end,
 * except where a test has to act while a search is under way.
 */
#include "services/cancellation.h"
#include "services/exiftool/exiftool.h"
#include "services/exiftool/exiftool_detail.h"
#include "support/exiftool_support.h"
#include "support/process_state.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The tests that hand this path to tool() need ExifTool installed here; without it the whole run
// aborts.
constexpr auto realExifTool = "/usr/bin/exiftool";

// The output path from the argument stream on standard input: the line after "-o".
const QString outputFromStdin = QStringLiteral("out=$(sed -n '/^-o$/{n;p;q;}')");

// Runs the login shell's lookup (`loginShell`) or probes `candidates`, until `stop`; true when either
// found something.
QCoro::Task<bool> foundAnything(bool loginShell, QStringList candidates,
                                std::shared_ptr<const Cancellation> stop) {
    // The list and the shared pointer are taken by value, so they live in the coroutine frame and
    // stay valid across the co_await after the caller's own objects are gone.
    if (loginShell) {
        const QStringList lookup{QStringLiteral("-lc"), QStringLiteral("command -v exiftool")};
        const QStringList answers = co_await detail::_fromCommand(lookup, stop);
        co_return !answers.isEmpty();
    }
    // The 30 s limit lies above the 10 s that the stop test allows, so a search that ends in time
    // there was ended by the stop and not by the probe's own limit.
    const std::optional<ExifTool> found = co_await detail::_firstWorking(candidates, 30s, stop);
    co_return found.has_value();
}

} // namespace

// Qt Test runs a test once per row of the slot with the same name plus _data, and calls init()
// before each row, so no row sees another row's files.
class TestExifTool : public QObject {
    Q_OBJECT

private:
    // Optional so that init() can replace it: emplace() destroys the previous folder, which
    // removes its files, before it makes the next one.
    std::optional<QTemporaryDir> m_dir;

    // Only builds a name and creates nothing, so tests also use it for files that have to be
    // missing.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Goes through the version probe, so a fake has to answer that probe before a test can use it.
    // A miss aborts the run, because this function must return a tool and QVERIFY can only leave a
    // function that returns nothing.
    ExifTool tool(const QString &program) {
        const auto found = QCoro::waitFor(detail::_firstWorking({program}));
        if (!found)
            qFatal("no working tool at %s", qPrintable(program));
        return *found;
    }

    // The content comes from tinyJpeg(), so a test can compare the file with a second call to see
    // that the original was left alone.
    QString card(const QString &name = QStringLiteral("IMG_0001.JPG")) {
        const QString file = path(name);
        testing::writeFile(file, testing::tinyJpeg());
        return file;
    }

private Q_SLOTS:
    // Rows of one test reuse the same output names, and ExifTool fails on an output that already
    // exists, so leftovers would change the next result.
    void init() { m_dir.emplace(); }

    void escape_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "Gorgeous light"
                               << "Gorgeous light";
        QTest::newRow("line feed") << "a\nb"
                                   << "a\\nb";
        // CR and LF are escaped one by one, so a CR LF pair stays a pair and is not folded into a
        // single line break.
        QTest::newRow("CR LF") << "a\r\nb"
                               << "a\\r\\nb";
        QTest::newRow("lone CR") << "a\rb"
                                 << "a\\rb";
        QTest::newRow("trailing CR") << "a\r"
                                     << "a\\r";
        // Backslashes have to be doubled before line breaks are replaced. In the other order, the
        // backslash that a line feed has just received would be doubled too, and the text would
        // come back with a backslash and an n instead of a break.
        QTest::newRow("backslash doubled first") << "C:\\new\\n"
                                                 << "C:\\\\new\\\\n";
        // Two characters become four: the backslash gives two backslashes, the line feed gives a
        // backslash and an n.
        QTest::newRow("backslash then line feed") << "\\\n"
                                                  << "\\\\\\n";
    }

    void escape() {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(detail::_escape(text), escaped);
    }

    // What XMP cannot hold becomes U+FFFD; tab, line breaks, emoji and every other character stay.
    void storedText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        const QString replacement(QChar::ReplacementCharacter);
        // U+007F is a control character, but XML 1.0 allows it, so it stays. The camera is stored
        // as two UTF-16 units that belong together and must not be taken for lone halves.
        QTest::newRow("kept") << QStringLiteral("a\tb\r\nc – é 📷 \u007F")
                              << QStringLiteral("a\tb\r\nc – é 📷 \u007F");
        // QStringLiteral takes its length from the literal, so U+0000 does not cut the text short
        // and the characters after it are checked as well.
        QTest::newRow("control characters") << QStringLiteral("a\u0000b\u0001c\u001F")
                                            << "a" + replacement + "b" + replacement + "c" + replacement;
        QTest::newRow("non-characters") << QStringLiteral("\uFFFE\uFFFF") << replacement + replacement;
        // U+D83D and U+DCF7 are the two halves of the camera in the first row. With an x between
        // them they form no pair, so each is replaced on its own.
        QTest::newRow("halves of a pair")
            << QString(QChar(0xD83D)) + u'x' + QChar(0xDCF7) << replacement + u'x' + replacement;
    }

    void storedText() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QCOMPARE(ExifTool::storedText(text), stored);
    }

    // The rows pin down 60 seconds plus one for each full 5,000,000 bytes: 4,999,999 still gives
    // 60, 5,000,000 gives 61, and 25,000,000 gives 60 + 5 = 65. A started step does not count.
    void timeoutFor_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("empty") << qint64(0) << qint64(60);
        QTest::newRow("just below 5 MB") << qint64(4'999'999) << qint64(60);
        QTest::newRow("5 MB") << qint64(5'000'000) << qint64(61);
        QTest::newRow("just below 10 MB") << qint64(9'999'999) << qint64(61);
        QTest::newRow("25 MB") << qint64(25'000'000) << qint64(65);
    }

    void timeoutFor() {
        QFETCH(qint64, bytes);
        QFETCH(qint64, seconds);
        QCOMPARE(ExifTool::timeoutFor(bytes).count(), seconds);
    }

    // The real ExifTool writes rating and description into a copy; the card file stays as it was.
    void copyWithMetadataWritesRatingAndDescription_data() {
        QTest::addColumn<qint64>("rating");
        QTest::addColumn<QString>("comment");
        QTest::newRow("two lines") << qint64(3) << "first line\nsecond line";
        QTest::newRow("backslashes kept") << qint64(4) << "C:\\photos\\new \\n not a break";
        QTest::newRow("rating 0, no comment") << qint64(0) << "";
        QTest::newRow("umlauts and quotes") << qint64(5) << "Schöne \"Farben\" – bitte";
        // The argument has one blank between the equals sign and the text (see argumentStream).
        // ExifTool drops exactly that one, so three blanks in the comment have to come back as
        // three.
        QTest::newRow("three leading blanks") << qint64(2) << "   indented";
        QTest::newRow("CR LF") << qint64(2) << "first\r\nsecond";
        // Unescaped, this CR would stand right before the line feed that ends the argument and
        // could pass for part of a CR LF line end.
        QTest::newRow("trailing CR") << qint64(2) << "ends with CR\r";
    }

    void copyWithMetadataWritesRatingAndDescription() {
        QFETCH(qint64, rating);
        QFETCH(QString, comment);
        const QString source = card();
        // The fraction matters at the end: the copy is compared in whole seconds, 1'714'558'272,
        // while the untouched source still has to match to the microsecond.
        const qint64 modified = 1'714'558'272'345'678; // 2024-05-01 10:11:12.345678 UTC
        QVERIFY(testing::setModifiedMicros(source, modified));
        const QString output = path(QStringLiteral(".IMG_0001.cvl-tmp.JPG"));

        const ExifTool exifTool = tool(realExifTool);
        const auto result = QCoro::waitFor(exifTool.copyWithMetadata(source, output, rating, comment, 60s));

        QCOMPARE(result, ExifToolResult::success());
        const QJsonObject xmp = testing::readXmp(output);
        // The default of -1 keeps a missing rating apart from a rating of 0, which is one of the
        // rows.
        QCOMPARE(xmp.value(QStringLiteral("Rating")).toInt(-1), int(rating));
        QCOMPARE(xmp.value(QStringLiteral("Description")).toString(), comment);
        // ExifTool keeps the time to the second.
        QCOMPARE(testing::modifiedMicros(output) / 1'000'000, modified / 1'000'000);
        QFile original(source);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), testing::tinyJpeg());
        QCOMPARE(testing::modifiedMicros(source), modified);
    }

    void writeSidecarCreatesXmp() {
        const QString output = path(QStringLiteral(".IMG_0001.cvl-tmp.xmp"));
        const ExifTool exifTool = tool(realExifTool);
        // The text holds a backslash and a CR LF together, so it only comes back unchanged when
        // the escaping and ExifTool's reading of it undo each other exactly.
        const auto result = QCoro::waitFor(exifTool.writeSidecar(output, 2, QStringLiteral("a\\b\r\nc")));
        QCOMPARE(result, ExifToolResult::success());
        const QJsonObject xmp = testing::readXmp(output);
        QCOMPARE(xmp.value(QStringLiteral("Rating")).toInt(-1), 2);
        QCOMPARE(xmp.value(QStringLiteral("Description")).toString(), QStringLiteral("a\\b\r\nc"));
    }

    // ExifTool does not overwrite a file named by -o. That has to arrive as an ordinary failure
    // with an exit code and a message, and the file already there keeps its bytes.
    void existingOutputIsAFailure() {
        const QString source = card();
        const QString output = path(QStringLiteral("taken.jpg"));
        QVERIFY(testing::writeFile(output, "someone else's"));
        const auto result = QCoro::waitFor(tool(realExifTool).copyWithMetadata(source, output, 1, {}, 60s));
        QVERIFY(!result.ok);
        QVERIFY(result.exitCode.has_value() && *result.exitCode != 0);
        QVERIFY(!result.message.isEmpty());
        QFile kept(output);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("someone else's"));
    }

    // The arguments travel on standard input, one per line, after exactly "-@" "-".
    void argumentStream() {
        // The fake notes its command line in .args and its standard input in .stdin, then creates
        // the file named after -o, because exit code 0 alone does not count as success. Both notes
        // are overwritten by the next run, so they have to be read before it.
        const QString fake = testing::writeFakeTool(
            m_dir->path(), QStringLiteral("fake"),
            QStringLiteral("printf '%s\\n' \"$@\" > \"$0.args\"\ncat > \"$0.stdin\"\n"
                           "out=$(sed -n '/^-o$/{n;p;q;}' \"$0.stdin\")\n: > \"$out\""));
        const ExifTool exifTool = tool(fake);
        const QString source = path(QStringLiteral("IMG_0001.JPG"));
        const QString output = path(QStringLiteral("out.JPG"));

        const auto copy =
            QCoro::waitFor(exifTool.copyWithMetadata(source, output, 0, QStringLiteral("a\nb\\c"), 5s));
        QCOMPARE(copy, ExifToolResult::success());
        QCOMPARE(testing::fileLines(fake + QStringLiteral(".args")), (QStringList{"-@", "-"}));
        // The order of the lines is checked too. The line feed and the backslash in the comment
        // each arrive as two characters, which keeps the text on one line; -ec tells ExifTool to
        // turn them back, and -P to keep the file's time.
        QCOMPARE(testing::fileLines(fake + QStringLiteral(".stdin")),
                 (QStringList{"-ec", "-ignoreMinorErrors", "-quiet", "-P", "-XMP:Rating=0", "-Rating=0",
                              "-XMP:Description= a\\nb\\\\c", "-o", output, source}));

        const QString sidecar = path(QStringLiteral("out.xmp"));
        const auto written = QCoro::waitFor(exifTool.writeSidecar(sidecar, 5, QString()));
        QCOMPARE(written, ExifToolResult::success());
        // A sidecar has no source, so the source line, -P and the second rating are absent. An
        // empty comment still sends its argument, with nothing after the blank.
        QCOMPARE(testing::fileLines(fake + QStringLiteral(".stdin")),
                 (QStringList{"-ec", "-ignoreMinorErrors", "-quiet", "-XMP:Rating=5",
                              "-XMP:Description= ", "-o", sidecar}));
    }

    // Success takes both exit code 0 and an existing output. Code 0 without the file is a failure
    // that carries code 0 and no message, and a death by signal is reported as stopped even when
    // the output was written.
    void outcomes_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<ExifToolResult>("expected");
        QTest::newRow("exit 0 with output")
            << outputFromStdin + "\n: > \"$out\"" << ExifToolResult::success();
        // Blanks and the line end around the error text are trimmed, while the é and the dash
        // inside it have to survive the decoding.
        QTest::newRow("error with message")
            << "echo '  Error: Not a valid JPG – défaut  ' >&2\nexit 2"
            << ExifToolResult::failure(QStringLiteral("Error: Not a valid JPG – défaut"), 2);
        QTest::newRow("exit 0 without output") << "cat > /dev/null\nexit 0" << ExifToolResult::failure({}, 0);
        QTest::newRow("silent error") << "exit 1" << ExifToolResult::failure({}, 1);
        QTest::newRow("output written, then killed by a signal")
            << outputFromStdin + "\n: > \"$out\"\nkill -KILL $$" << ExifToolResult::stopped({}, 9);
        // The 300,000 characters of the comment exceed the 65,536 bytes a Linux pipe holds by
        // default, so they cannot all be written here. The run must neither block nor fail on the
        // broken pipe, and still report the tool's own exit code.
        QTest::newRow("ends without reading its arguments") << "exit 0" << ExifToolResult::failure({}, 0);
    }

    void outcomes() {
        QFETCH(QString, body);
        QFETCH(ExifToolResult, expected);
        const ExifTool exifTool = tool(testing::writeFakeTool(m_dir->path(), QStringLiteral("fake"), body));
        // A long comment fills the pipe, also for a tool that never reads it.
        const QString comment(300'000, u'x');
        const auto result = QCoro::waitFor(
            exifTool.copyWithMetadata(card(), path(QStringLiteral("out.JPG")), 3, comment, 10s));
        QCOMPARE(result, expected);
    }

    // A hanging tool is killed at its limit, without waiting for a child that still holds its pipes.
    void hangIsKilledAtTheLimit() {
        // The shell runs sleep as a child that inherits its output streams. Killing the shell
        // leaves those streams open, so a run that waited for their end would take the full 30
        // seconds.
        const QString fake =
            testing::writeFakeTool(m_dir->path(), QStringLiteral("hang"),
                                   QStringLiteral("echo $$ > \"$0.pid\"\nsleep 30\necho done"));
        const ExifTool exifTool = tool(fake);
        // Started after tool(), so the version probe is not part of the measured time.
        QElapsedTimer clock;
        clock.start();
        const auto result =
            QCoro::waitFor(exifTool.copyWithMetadata(card(), path(QStringLiteral("out.JPG")), 3, {}, 300ms));
        QCOMPARE(result, ExifToolResult::timeout());
        // The lower bound shows that the limit was really waited out. The upper one leaves room
        // for a slow machine and still lies well below the 30 seconds of the sleep.
        QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(clock.elapsed() < 10'000, qPrintable(QString::number(clock.elapsed())));
        QFile pidFile(fake + QStringLiteral(".pid"));
        QVERIFY(pidFile.open(QIODevice::ReadOnly));
        const QString pid = QString::fromLatin1(pidFile.readAll()).trimmed();
        QVERIFY(!pid.isEmpty());
        // The tool itself is gone (killed and reaped), though its child still sleeps.
        QTRY_VERIFY(!QFileInfo::exists(QStringLiteral("/proc/") + pid));
    }

    void startFailures_data() {
        QTest::addColumn<QString>("script");
        // An empty script means that no file is written at all.
        QTest::newRow("missing program") << QString();
        // The file exists and may be executed, but the system cannot start it because the
        // interpreter in its first line is missing.
        QTest::newRow("missing interpreter") << "#!/nonexistent/interpreter\nexit 0\n";
        QTest::newRow("not executable") << "#!/bin/sh\nexit 0\n";
    }

    void startFailures() {
        QFETCH(QString, script);
        const QString program = path(QStringLiteral("tool"));
        if (!script.isEmpty()) {
            QVERIFY(testing::writeFile(program, script.toUtf8()));
            // The row's name decides the permission. If the row is renamed in startFailures_data
            // alone, its file becomes executable, the script runs, and the check for a missing
            // exit code fails.
            const bool executable = QByteArray(QTest::currentDataTag()) != "not executable";
            QFile::setPermissions(program,
                                  executable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
        }
        // Calls _run directly, because tool() would already abort on a program that cannot start
        // and so never answers the probe.
        const auto result = QCoro::waitFor(detail::_run(program, detail::_common(), path("out"), 5s));
        QVERIFY(!result.ok);
        QVERIFY(!result.timedOut);
        // No exit code and no timeout together set a failed start apart from a tool that ran and
        // failed.
        QVERIFY(!result.exitCode.has_value());
        QVERIFY2(!result.message.isEmpty(), "the system's message is kept");
    }

    // Paths that would not reach ExifTool as the one file they name are refused without starting it.
    void unsafePathsAreRefused_data() {
        QTest::addColumn<QString>("sourceName");
        QTest::addColumn<QString>("outputName");
        QTest::addColumn<QString>("refused"); // the character named, or nothing when ExifTool runs
        // Sent as it is, this name would end its line after IMG and add two more, -o and
        // /tmp/x.JPG, which ExifTool would read as another output path.
        QTest::newRow("line feed in source") << "IMG\n-o\n/tmp/x.JPG"
                                             << "out.JPG"
                                             << "\n";
        QTest::newRow("carriage return in source") << "IMG\r0001.JPG"
                                                   << "out.JPG"
                                                   << "\r";
        QTest::newRow("line feed in output") << "IMG_0001.JPG"
                                             << "out\n.JPG"
                                             << "\n";
        // In an output name ExifTool replaces %d, %f and %e with the folder, name and extension of
        // the source, so the result would be a different file from the one named here.
        QTest::newRow("name code in output") << "IMG_0001.JPG"
                                             << "out%d.JPG"
                                             << "%";
        QTest::newRow("name code with width") << "IMG_0001.JPG"
                                              << "out%-2f.JPG"
                                              << "%";
        // A blank follows the percent sign, which makes no name code, so the path goes through and
        // the tool runs.
        QTest::newRow("percent sign alone") << "IMG_0001.JPG"
                                            << "100% out.JPG" << QString();
        QTest::newRow("percent in source") << "IMG%d.JPG"
                                           << "out.JPG" << QString();
    }

    void unsafePathsAreRefused() {
        QFETCH(QString, sourceName);
        QFETCH(QString, outputName);
        QFETCH(QString, refused);
        // A run shows itself in two ways, by the .ran marker and by exit code 1; a refusal shows
        // neither. The version probe in tool() must not reach this body, or the marker would exist
        // before the command.
        const QString fake = testing::writeFakeTool(m_dir->path(), QStringLiteral("fake"),
                                                    QStringLiteral(": > \"$0.ran\"\nexit 1"));
        const ExifTool exifTool = tool(fake);
        const auto result = QCoro::waitFor(
            exifTool.copyWithMetadata(path(sourceName), path(outputName), 3, QStringLiteral("c"), 5s));
        QCOMPARE(QFileInfo::exists(fake + QStringLiteral(".ran")), refused.isEmpty());
        QCOMPARE(result,
                 refused.isEmpty() ? ExifToolResult::failure({}, 1) : ExifToolResult::refused(refused[0]));
        // A sidecar has only an output path. Rows whose output is the plain out.JPG have the
        // refused character in the source, so there is nothing to refuse here.
        if (!refused.isEmpty() && outputName != QStringLiteral("out.JPG")) {
            const auto sidecar = QCoro::waitFor(exifTool.writeSidecar(path(outputName), 3, {}));
            QCOMPARE(sidecar, ExifToolResult::refused(refused[0]));
        }
    }

    void firstWorkingCandidate() {
        const QString broken = path(QStringLiteral("broken"));
        // Prints something that looks like a version but exits with 3, so printed text alone must
        // not make a candidate count as working.
        QVERIFY(testing::writeFile(broken, "#!/bin/sh\necho 1.0\nexit 3\n"));
        QFile::setPermissions(broken, QFile::ReadOwner | QFile::ExeOwner);
        const QString other = testing::writeFakeTool(m_dir->path(), QStringLiteral("other"), {});

        // The first three candidates are passed over, the bare name too although a search of PATH
        // might find it. The last one would work as well, but the first that works wins.
        const auto found = QCoro::waitFor(detail::_firstWorking(
            {path(QStringLiteral("missing")), broken, QStringLiteral("exiftool"), realExifTool, other}));
        QVERIFY(found);
        QCOMPARE(found->path(), QString::fromLatin1(realExifTool));
        // Asks the installed tool itself, so the expected version does not depend on which release
        // is present.
        QProcess probe;
        probe.start(realExifTool, {QStringLiteral("-ver")});
        QVERIFY(probe.waitForFinished());
        QCOMPARE(found->version(), QString::fromLatin1(probe.readAllStandardOutput()).trimmed());

        const auto fake = QCoro::waitFor(detail::_firstWorking({broken, other}));
        QVERIFY(fake);
        QCOMPARE(fake->path(), other);
        // The version comes from the answer that writeFakeTool builds into its scripts, as the
        // body given for this one is empty.
        QCOMPARE(fake->version(), QStringLiteral("99.0"));

        // A candidate that hangs on "-ver" is stopped at the probe's limit and passed over.
        const QString hanging = path(QStringLiteral("hanging"));
        // exec replaces the shell with sleep, so the process that is killed is the sleeper itself
        // and no child stays behind.
        QVERIFY(testing::writeFile(hanging, "#!/bin/sh\nexec sleep 30\n"));
        QFile::setPermissions(hanging, QFile::ReadOwner | QFile::ExeOwner);
        QElapsedTimer clock;
        clock.start();
        const auto afterHang = QCoro::waitFor(detail::_firstWorking({hanging, other}, 200ms));
        QVERIFY(afterHang);
        QCOMPARE(afterHang->path(), other);
        QVERIFY2(clock.elapsed() < 10'000, qPrintable(QString::number(clock.elapsed())));

        QVERIFY(!QCoro::waitFor(detail::_firstWorking({path(QStringLiteral("missing")), broken})));
        QVERIFY(!QCoro::waitFor(detail::_firstWorking({})));
    }

    // The login shell's answer is read line by line and tried after the fixed places.
    void shellLookup_data() {
        QTest::addColumn<QString>("shellScript");
        QTest::addColumn<QStringList>("paths");
        // The doubled backslashes leave the escapes for the shell's printf to resolve. Of the
        // three lines it prints, the empty one is dropped and the others lose their blanks and CR;
        // the last needs no line feed to count.
        QTest::newRow("two lines") << "printf '  /one/exiftool  \\r\\n\\n/two/exiftool\\r'"
                                   << QStringList{"/one/exiftool", "/two/exiftool"};
        // A path printed before a non-zero exit is thrown away.
        QTest::newRow("not found") << "echo /one/exiftool\nexit 1" << QStringList{};
        QTest::newRow("nothing printed") << "exit 0" << QStringList{};
    }

    void shellLookup() {
        QFETCH(QString, shellScript);
        QFETCH(QStringList, paths);
        const QString shell = path(QStringLiteral("shell"));
        const QString noted = path(QStringLiteral("noted"));
        // Notes its process and session, and answers only the exact lookup it is meant for.
        QVERIFY(testing::writeFile(
            shell, ("#!/bin/sh\necho $$ $(cut -d' ' -f6 /proc/$$/stat) > '" + noted + "'\n" +
                    "[ \"$1\" = -lc ] && [ \"$2\" = 'command -v exiftool' ] && [ $# -eq 2 ] || exit 9\n" +
                    shellScript + u'\n')
                       .toUtf8()));
        QFile::setPermissions(shell, QFile::ReadOwner | QFile::ExeOwner);
        const QByteArray saved = qgetenv("SHELL");
        qputenv("SHELL", shell.toUtf8());
        const QStringList lookup = QCoro::waitFor(detail::_fromCommand({"-lc", "command -v exiftool"}));
        // Put back before the checks below: a failing QCOMPARE returns at once and would leave the
        // fake shell in place for the tests that follow.
        qputenv("SHELL", saved);

        QCOMPARE(lookup, paths);
        // Like every child of this program, it leads a session of its own: a terminal's Ctrl-C never
        // reaches it.
        const QStringList processAndSession = testing::fileLines(noted).value(0).split(u' ');
        // Guards the index 1 used below. The first number is the shell's process id, the second
        // the sixth field of its stat line, its session id; they are equal only for the leader of
        // a session. Splitting that line at blanks works because the script's name, which is its
        // second field, holds none.
        QCOMPARE(processAndSession.size(), 2);
        QCOMPARE(processAndSession[1], processAndSession[0]);
        QVERIFY(processAndSession[1].toLongLong() != ::getsid(0));
        const QStringList fixed = detail::_fixedCandidates();
        QVERIFY(fixed.first().endsWith(QStringLiteral("/share/corvella-desktop/exiftool/exiftool")));
        QCOMPARE(fixed.last(), QStringLiteral("/usr/bin/exiftool"));
    }

    // The login shell runs the user's whole profile: it is not started while a fixed place answers.
    void loginShellOnlyWhenNoFixedPlaceWorks() {
        const QString marker = path(QStringLiteral("shell-ran"));
        const QString shell = path(QStringLiteral("shell"));
        QVERIFY(testing::writeFile(shell, ("#!/bin/sh\n: > '" + marker + "'\n").toUtf8()));
        QFile::setPermissions(shell, QFile::ReadOwner | QFile::ExeOwner);
        const QByteArray saved = qgetenv("SHELL");
        qputenv("SHELL", shell.toUtf8());
        // Relies on a working ExifTool in one of the fixed places. Without one, the search goes on
        // to the shell and the marker check fails.
        const auto found = QCoro::waitFor(ExifTool::locate());
        // Has to be read before the direct call below, which creates the same marker.
        const bool ranForLocate = QFileInfo::exists(marker);
        // The same script does run when asked, so the check below can fail.
        QCoro::waitFor(detail::_fromCommand({"-lc", "command -v exiftool"}));
        qputenv("SHELL", saved);

        QVERIFY(found);
        QVERIFY(detail::_fixedCandidates().contains(found->path()));
        QVERIFY(!ranForLocate);
        QVERIFY(QFileInfo::exists(marker));
    }

    void shellThatCannotStartFindsNothing() {
        const QByteArray saved = qgetenv("SHELL");
        qputenv("SHELL", path(QStringLiteral("no-such-shell")).toUtf8());
        // A shell that cannot start gives the same empty list as one that finds nothing, so a
        // caller has only one case to handle.
        const QStringList lookup = QCoro::waitFor(detail::_fromCommand({"-lc", "command -v exiftool"}));
        qputenv("SHELL", saved);
        QVERIFY(lookup.isEmpty());
    }

    // A program that ends stops its search: the probe or login shell under way is killed together with
    // what it started (a profile's helpers), and nothing further is tried.
    void stopEndsTheSearchAndWhatItStarted_data() {
        QTest::addColumn<bool>("loginShell");
        QTest::newRow("version probe") << false;
        QTest::newRow("login shell") << true;
    }

    void stopEndsTheSearchAndWhatItStarted() {
        QFETCH(bool, loginShell);
        // Notes itself and a helper it starts, then waits for the helper.
        const QString hanging = path(QStringLiteral("hanging"));
        // The script ignores its arguments, so it serves both as a candidate and as the login
        // shell. Neither ends by itself within 60 seconds, which leaves the stop as the only thing
        // that can end the search in time.
        QVERIFY(testing::writeFile(hanging, "#!/bin/sh\necho $$ > \"$0.pid\"\nsleep 60 &\n"
                                            "echo $! > \"$0.helper\"\nwait\n"));
        QFile::setPermissions(hanging, QFile::ReadOwner | QFile::ExeOwner);
        const QString other = testing::writeFakeTool(m_dir->path(), QStringLiteral("other"), {});
        const QByteArray saved = qgetenv("SHELL");
        qputenv("SHELL", hanging.toUtf8());
        const auto stop = std::make_shared<Cancellation>();
        QElapsedTimer clock;
        clock.start();
        // A QCoro task starts when it is called and runs to its first suspension. From there it
        // moves on while QTRY_VERIFY below processes events.
        QCoro::Task<bool> search = foundAnything(loginShell, {hanging, other}, stop);
        // The stop has to wait until the helper's id is on disk; earlier, there might be no helper
        // yet whose end could be checked.
        QTRY_VERIFY(!testing::fileLines(hanging + QStringLiteral(".helper")).isEmpty());
        stop->request();
        const bool found = QCoro::waitFor(std::move(search));
        qputenv("SHELL", saved);

        QVERIFY(!found); // the working candidate after the stopped one is not tried
        QVERIFY2(clock.elapsed() < 10'000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(
            !testing::isRunning(testing::fileLines(hanging + QStringLiteral(".pid")).value(0).toLongLong()));
        const qint64 helper = testing::fileLines(hanging + QStringLiteral(".helper")).value(0).toLongLong();
        // The helper is a child of the script and not of this program, which therefore cannot reap
        // it. It may take a moment to disappear, so this check is repeated, while the script
        // itself has to be gone once the search returns.
        QTRY_VERIFY(!testing::isRunning(helper));
    }

    // Checks only what holds for any installed release: an absolute path and a version that is not
    // empty.
    void locateFindsTheInstalledExifTool() {
        const auto found = QCoro::waitFor(ExifTool::locate());
        QVERIFY(found);
        QVERIFY(QFileInfo(found->path()).isAbsolute());
        QVERIFY(!found->version().isEmpty());
    }
};

// Creates a QCoreApplication, which gives the coroutines and processes their event loop without
// needing a display.
QTEST_GUILESS_MAIN(TestExifTool)
#include "tst_exiftool.moc"
