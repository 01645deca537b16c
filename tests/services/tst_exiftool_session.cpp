#include "services/exiftool/exiftool_detail.h"
#include "services/exiftool/exiftool_session.h"
#include "support/exiftool_support.h"
#include "support/importer_support.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

using namespace std::chrono_literals;
using namespace testing;

namespace {

constexpr auto realExifTool = "/usr/bin/exiftool";

bool processExists(const QString &pid) {
    return !pid.isEmpty() && QFileInfo::exists(QStringLiteral("/proc/") + pid);
}

// The processes of the group `group` that have not ended (zombies count as ended), found by walking
// /proc.
QStringList livingMembersOf(const QString &group) {
    QStringList members;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue; // not a process, or gone meanwhile
        // "pid (name) state ppid pgrp ...": the name may hold blanks and parentheses.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields.at(2) == group.toLatin1() && fields.at(0) != "Z")
            members.append(pid);
    }
    return members;
}

} // namespace

// Many commands through one ExifTool process: each is judged on its own, a hang or a death costs only
// the command in progress, and the process is stopped at the end.
class TestExifToolSession : public QObject {
    Q_OBJECT

private:
    std::optional<QTemporaryDir> m_dir;
    QString m_fake;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    static ExifTool tool(const QString &program) {
        const auto found = QCoro::waitFor(detail::_firstWorking({program}));
        if (!found)
            qFatal("no working tool at %s", qPrintable(program));
        return *found;
    }

    // A stay-open fake running `body` per command (see writeStayOpenFake).
    ExifTool fake(const QString &body) {
        m_fake = writeStayOpenFake(m_dir->path(), QStringLiteral("fake"), body);
        return tool(m_fake);
    }

    QStringList recorded(const QString &suffix) const { return fileLines(m_fake + suffix); }
    // The process that ran command `c`.
    QString pidOf(int c) const { return recorded(QStringLiteral(".pid%1").arg(c)).value(0); }

    QString card(const QString &name = QStringLiteral("IMG_0001.JPG")) {
        const QString file = path(name);
        writeFile(file, tinyJpeg());
        return file;
    }

    // Runs one copy per entry of `limits` (IMG_1.JPG, IMG_2.JPG, ... into out1.JPG, out2.JPG, ...).
    QList<ExifToolResult> copies(ExifTool::Session &session, const QList<std::chrono::milliseconds> &limits) {
        QList<ExifToolResult> results;
        for (int i = 1; i <= limits.size(); ++i) {
            const QString source = card(QStringLiteral("IMG_%1.JPG").arg(i));
            results.append(QCoro::waitFor(
                session.copyWithMetadata(source, path(QStringLiteral("out%1.JPG").arg(i)), i % 6,
                                         QStringLiteral("note %1").arg(i), limits[i - 1])));
        }
        return results;
    }

private Q_SLOTS:
    void init() { m_dir.emplace(); }

    // The process works in the folder it was given, takes relative output names there, and runs in a
    // session of its own, so a terminal's Ctrl-C never reaches it.
    void processWorksInItsFolderAndSession() {
        const QString folder = path(QStringLiteral("out dir"));
        QVERIFY(QDir().mkpath(folder));
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        ExifTool::Session session(fake(QStringLiteral(
            "echo \"$PWD\" > \"$0.pwd\"\ncut -d' ' -f6 /proc/$$/stat > \"$0.sid\"\n: > \"$out\"")));
        session.setWorkingFolder(fd);
        const ExifToolResult result =
            QCoro::waitFor(session.copyWithMetadata(card(), QStringLiteral(".cvl-tmp-1-1.JPG"), 1, {}, 10s));
        QCOMPARE(result, ExifToolResult::success());
        QVERIFY(QFileInfo(folder + QStringLiteral("/.cvl-tmp-1-1.JPG")).isFile());
        QCOMPARE(recorded(QStringLiteral(".pwd")), QStringList{folder});
        // The leader of its own session.
        QCOMPARE(recorded(QStringLiteral(".sid")), QStringList{pidOf(1)});
        QCoro::waitFor(session.close());
        ::close(fd);
    }

    // The process starts with "-stay_open True -@ -" and gets each command's arguments exactly as a run
    // of its own would; both commands go to the same process, which stops when the session closes.
    void oneProcessWithTheSameArguments() {
        ExifTool::Session session(fake(QStringLiteral(": > \"$out\"")));
        const QString source = path(QStringLiteral("IMG_0001.JPG"));
        const QString output = path(QStringLiteral("out.JPG"));
        const QString sidecar = path(QStringLiteral("out.xmp"));
        QVERIFY(!QFileInfo::exists(m_fake + QStringLiteral(".starts"))); // nothing runs before a command

        QCOMPARE(QCoro::waitFor(session.copyWithMetadata(source, output, 0, QStringLiteral("a\nb\\c"), 5s)),
                 ExifToolResult::success());
        QCOMPARE(QCoro::waitFor(session.writeSidecar(sidecar, 5, QString())), ExifToolResult::success());

        QCOMPARE(recorded(QStringLiteral(".argv")), (QStringList{"-stay_open", "True", "-@", "-"}));
        QCOMPARE(recorded(QStringLiteral(".cmd1")),
                 (QStringList{"-ec", "-ignoreMinorErrors", "-quiet", "-P", "-XMP:Rating=0", "-Rating=0",
                              "-XMP:Description= a\\nb\\\\c", "-o", output, source}));
        QCOMPARE(recorded(QStringLiteral(".cmd2")),
                 (QStringList{"-ec", "-ignoreMinorErrors", "-quiet", "-XMP:Rating=5",
                              "-XMP:Description= ", "-o", sidecar}));
        const QStringList starts = recorded(QStringLiteral(".starts"));
        QCOMPARE(starts.size(), 1);
        QCOMPARE(pidOf(1), starts.first());
        QCOMPARE(pidOf(2), starts.first());

        QCoro::waitFor(session.close());
        QCOMPARE(recorded(QStringLiteral(".stops")), starts);
        QVERIFY(!processExists(starts.first()));

        // A command after the end starts a fresh process.
        QCOMPARE(QCoro::waitFor(session.writeSidecar(sidecar + QStringLiteral("2"), 1, QString())),
                 ExifToolResult::success());
        QCOMPARE(recorded(QStringLiteral(".starts")).size(), 2);
        QCoro::waitFor(session.close());
        QCOMPARE(recorded(QStringLiteral(".stops")).size(), 2);
    }

    // The middle one of three commands, judged by its own status, output file and error text; the
    // commands around it write warnings that must not leak into its message, and the process lives on.
    void commandsAreJudgedAlone_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<ExifToolResult>("expected");
        QTest::newRow("success") << ": > \"$out\"" << ExifToolResult::success();
        QTest::newRow("error with message")
            << "echo '  Error: Not a valid JPG – défaut  ' >&2; status=1"
            << ExifToolResult::failure(QStringLiteral("Error: Not a valid JPG – défaut"), 1);
        QTest::newRow("status 0 without output") << ":" << ExifToolResult::failure({}, 0);
        QTest::newRow("output written, status not 0")
            << ": > \"$out\"; status=2" << ExifToolResult::failure({}, 2);
        QTest::newRow("several lines") << "printf 'Warning: a\\nError: b\\n' >&2; status=1"
                                       << ExifToolResult::failure(QStringLiteral("Warning: a\nError: b"), 1);
        QTest::newRow("another command's status line")
            << "echo '{status1 0}' >&2; status=1"
            << ExifToolResult::failure(QStringLiteral("{status1 0}"), 1);
    }

    void commandsAreJudgedAlone() {
        QFETCH(QString, body);
        QFETCH(ExifToolResult, expected);
        ExifTool::Session session(fake(QStringLiteral("if [ $c = 2 ]; then\n") + body +
                                       QStringLiteral("\nelse echo 'Warning: noise' >&2; : > \"$out\"; fi")));
        const QList<ExifToolResult> results = copies(session, {5s, 5s, 5s});
        QCOMPARE(results,
                 (QList<ExifToolResult>{ExifToolResult::success(), expected, ExifToolResult::success()}));
        QCOMPARE(recorded(QStringLiteral(".starts")).size(), 1);
        QCoro::waitFor(session.close());
    }

    // A command that hangs is killed at its own limit; the next commands run in a fresh process.
    void hangInTheMiddle() {
        ExifTool::Session session(fake(QStringLiteral("[ $c = 3 ] && sleep 20\n: > \"$out\"")));
        QElapsedTimer clock;
        clock.start();
        const QList<ExifToolResult> results = copies(session, {10s, 10s, 400ms, 10s, 10s});
        QCOMPARE(results, (QList<ExifToolResult>{ExifToolResult::success(), ExifToolResult::success(),
                                                 ExifToolResult::timeout(), ExifToolResult::success(),
                                                 ExifToolResult::success()}));
        QVERIFY2(clock.elapsed() >= 400, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(clock.elapsed() < 10'000, qPrintable(QString::number(clock.elapsed())));

        const QStringList starts = recorded(QStringLiteral(".starts"));
        QCOMPARE(starts.size(), 2);
        QCOMPARE(pidOf(2), starts[0]);
        QCOMPARE(pidOf(3), starts[0]);
        QCOMPARE(pidOf(4), starts[1]);
        QCOMPARE(pidOf(5), starts[1]);
        QVERIFY(!processExists(starts[0])); // killed and reaped
        QCoro::waitFor(session.close());
        QCOMPARE(recorded(QStringLiteral(".stops")), QStringList{starts[1]});
    }

    // The process dies during the second command: that command gets the process's own result, the
    // following ones a fresh process.
    void deathInTheMiddle_data() {
        QTest::addColumn<QString>("death");
        QTest::addColumn<ExifToolResult>("expected");
        QTest::newRow("killed by a signal") << "echo 'Error: crash' >&2; kill -KILL $$"
                                            << ExifToolResult::stopped(QStringLiteral("Error: crash"), 9);
        QTest::newRow("exits with a code")
            << "echo 'Error: gone' >&2; exit 3" << ExifToolResult::failure(QStringLiteral("Error: gone"), 3);
        QTest::newRow("exits with 0 after writing the output")
            << ": > \"$out\"; exit 0" << ExifToolResult::success();
        QTest::newRow("exits with 0 without output") << "exit 0" << ExifToolResult::failure({}, 0);
    }

    void deathInTheMiddle() {
        QFETCH(QString, death);
        QFETCH(ExifToolResult, expected);
        ExifTool::Session session(
            fake(QStringLiteral("if [ $c = 2 ]; then ") + death + QStringLiteral("; fi\n: > \"$out\"")));
        const QList<ExifToolResult> results = copies(session, {5s, 5s, 5s, 5s});
        QCOMPARE(results, (QList<ExifToolResult>{ExifToolResult::success(), expected,
                                                 ExifToolResult::success(), ExifToolResult::success()}));
        const QStringList starts = recorded(QStringLiteral(".starts"));
        QCOMPARE(starts.size(), 2);
        QCOMPARE(pidOf(2), starts[0]);
        QCOMPARE(pidOf(3), starts[1]);
        QCOMPARE(pidOf(4), starts[1]);
        QCoro::waitFor(session.close());
    }

    // A tool that cannot be started fails each command with the system's message, without an exit code;
    // once it can be started again, the next command runs.
    void startFailure_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::newRow("missing program") << QByteArray();
        QTest::newRow("missing interpreter") << QByteArray("#!/nonexistent/interpreter\nexit 0\n");
        QTest::newRow("not executable") << QByteArray("#!/bin/sh\nexit 0\n");
    }

    void startFailure() {
        QFETCH(QByteArray, script);
        const ExifTool exifTool = fake(QStringLiteral(": > \"$out\""));
        QVERIFY(QFile::remove(m_fake));
        if (!script.isEmpty()) {
            QVERIFY(writeFile(m_fake, script));
            const bool executable = QByteArray(QTest::currentDataTag()) != "not executable";
            QFile::setPermissions(m_fake, executable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
        }
        ExifTool::Session session(exifTool);
        for (int i = 0; i < 2; ++i) {
            const auto result = QCoro::waitFor(session.writeSidecar(path(QStringLiteral("a.xmp")), 1, {}));
            QVERIFY(!result.ok);
            QVERIFY(!result.timedOut);
            QVERIFY(!result.exitCode.has_value());
            QVERIFY2(!result.message.isEmpty(), "the system's message is kept");
        }
        QFile::remove(m_fake);
        writeStayOpenFake(m_dir->path(), QStringLiteral("fake"), QStringLiteral(": > \"$out\""));
        QCOMPARE(QCoro::waitFor(session.writeSidecar(path(QStringLiteral("b.xmp")), 1, {})),
                 ExifToolResult::success());
        QCoro::waitFor(session.close());
    }

    // Paths that would not reach ExifTool as the one file they name are refused; no process starts.
    void unsafePathsAreRefused() {
        ExifTool::Session session(fake(QStringLiteral(": > \"$out\"")));
        QCOMPARE(QCoro::waitFor(session.copyWithMetadata(path(QStringLiteral("IMG\n-o\n/tmp/x.JPG")),
                                                         path(QStringLiteral("out.JPG")), 3, {}, 5s)),
                 ExifToolResult::refused(u'\n'));
        QCOMPARE(
            QCoro::waitFor(session.copyWithMetadata(card(), path(QStringLiteral("out%d.JPG")), 3, {}, 5s)),
            ExifToolResult::refused(u'%'));
        QCOMPARE(QCoro::waitFor(session.writeSidecar(path(QStringLiteral("out\r.xmp")), 3, {})),
                 ExifToolResult::refused(u'\r'));
        QVERIFY(!QFileInfo::exists(m_fake + QStringLiteral(".starts")));
        QCoro::waitFor(session.close());
    }

    // A tool that ends, in whatever way, takes along what it started and left running in its process
    // group (a wrapper script's real ExifTool, here a sleep that holds the tool's output streams).
    void endingToolLeavesNothingRunning_data() {
        QTest::addColumn<QString>("ending");
        QTest::newRow("crashes") << "kill -SEGV $$";
        QTest::newRow("exits early") << "exit 3";
        QTest::newRow("stops when told") << ": > \"$out\"";
    }

    void endingToolLeavesNothingRunning() {
        QFETCH(QString, ending);
        ExifTool::Session session(fake(QStringLiteral("sleep 300 &\n") + ending));
        copies(session, {5s});
        QCoro::waitFor(session.close());
        const QString leader = recorded(QStringLiteral(".starts")).value(0);
        QVERIFY(!leader.isEmpty());
        // Whatever the outcome, nothing of the group outlives the test.
        const auto cleanUp = qScopeGuard([&leader] { ::kill(-pid_t(leader.toLongLong()), SIGKILL); });
        QStringList left = livingMembersOf(leader);
        for (int wait = 0; wait < 100 && !left.isEmpty(); ++wait) {
            QTest::qWait(20); // a killed process takes a moment to end
            left = livingMembersOf(leader);
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
    }

    // A process that does not stop when told is killed after the stop limit.
    void closeKillsAProcessThatDoesNotStop() {
        const ExifTool exifTool =
            fake(QStringLiteral("stop() { echo $$ >> \"$0.stops\"; sleep 20; }\n: > \"$out\""));
        ExifTool::Session session(exifTool, 300ms);
        QCOMPARE(copies(session, {5s}), QList<ExifToolResult>{ExifToolResult::success()});
        QElapsedTimer clock;
        clock.start();
        QCoro::waitFor(session.close());
        QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(clock.elapsed() < 10'000, qPrintable(QString::number(clock.elapsed())));
        const QStringList starts = recorded(QStringLiteral(".starts"));
        QCOMPARE(recorded(QStringLiteral(".stops")), starts); // it was told, and did not stop
        QVERIFY(!processExists(starts.first()));
    }

    // A reading with the real ExifTool gives every value as the text in the file, also one that looks
    // like a number or a ready line; a file it cannot read is left out, a name it cannot take refused;
    // the commands after a reading keep step.
    void readingGivesTheValuesAsText() {
        ExifTool::Session session(tool(QString::fromLatin1(::realExifTool)));
        const QString source = card();
        const QString first = path(QStringLiteral("first.JPG"));
        const QString second = path(QStringLiteral("second.JPG"));
        const QString tricky = QStringLiteral("x\n{ready3}\n{status3 0}\ny");
        QVERIFY(QCoro::waitFor(session.copyWithMetadata(source, first, 3, tricky, 60s)).ok);
        QVERIFY(QCoro::waitFor(session.copyWithMetadata(source, second, 0, QStringLiteral("1.50"), 60s)).ok);

        const QStringList names{first, path(QStringLiteral("missing.JPG")), second};
        const QStringList tags{QStringLiteral("XMP:Rating"), QStringLiteral("XMP:Description")};
        const TagReading reading = QCoro::waitFor(session.readTags(names, tags));
        QCOMPARE(reading.files.keys().size(), 2);
        QCOMPARE(reading.value(first, QStringLiteral("Rating")), QStringLiteral("3"));
        QCOMPARE(reading.value(first, QStringLiteral("Description")), tricky);
        QCOMPARE(reading.value(second, QStringLiteral("Rating")), QStringLiteral("0"));
        QCOMPARE(reading.value(second, QStringLiteral("Description")), QStringLiteral("1.50"));
        QVERIFY(!reading.result.ok); // ExifTool says one file was not found
        QCOMPARE(reading.value(path(QStringLiteral("missing.JPG")), QStringLiteral("Rating")), std::nullopt);

        const QStringList unsafe{path(QStringLiteral("a\nb.JPG"))};
        const TagReading refused = QCoro::waitFor(session.readTags(unsafe, tags));
        QCOMPARE(refused.result, ExifToolResult::refused(u'\n'));
        QVERIFY(refused.files.isEmpty());

        const QString third = path(QStringLiteral("third.JPG"));
        QCOMPARE(QCoro::waitFor(session.copyWithMetadata(source, third, 1, {}, 60s)),
                 ExifToolResult::success());
        const QStringList thirdName{third};
        QCOMPARE(QCoro::waitFor(session.readTags(thirdName, tags)).value(third, QStringLiteral("Rating")),
                 QStringLiteral("1"));
        QCoro::waitFor(session.close());
    }

    // The real ExifTool: a failing command between good ones gives the same result as a run of its own,
    // and the commands around it write their metadata.
    void realExifTool() {
        const ExifTool exifTool = tool(QString::fromLatin1(::realExifTool));
        const QString source = card();
        const QString taken = path(QStringLiteral("taken.JPG"));
        QVERIFY(writeFile(taken, "someone else's"));
        const ExifToolResult alone = QCoro::waitFor(exifTool.copyWithMetadata(source, taken, 1, {}, 60s));
        QVERIFY(!alone.ok);

        const QString longComment = QString(100'000, u'x') + QStringLiteral("\nSchöne \"Farben\" \\ – bitte");
        ExifTool::Session session(exifTool);
        const QString first = path(QStringLiteral("first.JPG"));
        const QString second = path(QStringLiteral("second.JPG"));
        const QString sidecar = path(QStringLiteral("second.xmp"));
        QCOMPARE(QCoro::waitFor(session.copyWithMetadata(source, first, 5, longComment, 60s)),
                 ExifToolResult::success());
        QCOMPARE(QCoro::waitFor(session.copyWithMetadata(source, taken, 1, {}, 60s)), alone);
        QCOMPARE(QCoro::waitFor(session.copyWithMetadata(source, second, 0, QStringLiteral("a\nb"), 60s)),
                 ExifToolResult::success());
        QCOMPARE(QCoro::waitFor(session.writeSidecar(sidecar, 2, QStringLiteral("c\\d"))),
                 ExifToolResult::success());
        QCoro::waitFor(session.close());

        const QJsonObject firstXmp = readXmp(first);
        QCOMPARE(firstXmp.value(QStringLiteral("Rating")).toInt(-1), 5);
        QCOMPARE(firstXmp.value(QStringLiteral("Description")).toString(), longComment);
        const QJsonObject secondXmp = readXmp(second);
        QCOMPARE(secondXmp.value(QStringLiteral("Rating")).toInt(-1), 0);
        QCOMPARE(secondXmp.value(QStringLiteral("Description")).toString(), QStringLiteral("a\nb"));
        const QJsonObject sidecarXmp = readXmp(sidecar);
        QCOMPARE(sidecarXmp.value(QStringLiteral("Rating")).toInt(-1), 2);
        QCOMPARE(sidecarXmp.value(QStringLiteral("Description")).toString(), QStringLiteral("c\\d"));
        QCOMPARE(fileBytes(taken), QByteArray("someone else's"));
    }
};

QTEST_GUILESS_MAIN(TestExifToolSession)
#include "tst_exiftool_session.moc"
