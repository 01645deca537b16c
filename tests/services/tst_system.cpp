/*
 * Checks how the free space of a folder's volume is found: the path is reduced to its nearest
 * existing folder, the host is asked over the method channel, and df is run and its output parsed
 * when the host gives no usable number. Some tests call these steps one by one through detail,
 * others run the whole chain through availableBytes. FakeHost answers in place of the host and
 * FakeDf in place of df. The channel handler outlives a single test, so it is cleared after each
 * one. The request to close the window is tested over the same channel.
 */
#include "platform/method_channel.h"
#include "services/cancellation.h"
#include "services/volumes/system.h"
#include "services/volumes/system_detail.h"
#include "support/fake_df.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

namespace {

// A host that answers "availableBytes" with `reply` and records the calls.
struct FakeHost {
    // One entry per call, as "method|argument"; a call without an argument ends at the bar, as in
    // "closeWindow|".
    QStringList calls;

    // The handler keeps a pointer to this object, so no call may arrive once it is destroyed.
    // Installing again changes the reply but keeps the recorded calls.
    void install(MethodReply reply) {
        MethodChannel(QString(ChannelName::system))
            .setMethodCallHandler(
                [this, reply](QString method, QVariant argument) -> QCoro::Task<MethodReply> {
                    calls.append(method + u'|' + argument.toString());
                    co_return reply;
                });
    }
};

// Free space of the folder's volume as the file system reports it right now.
qint64 statvfsAvailable(const QString &folder) {
    // bytesAvailable leaves out blocks reserved for the superuser, as df's Available column does;
    // bytesFree would count them.
    return QStorageInfo(folder).bytesAvailable();
}

} // namespace

class TestSystem : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and each data row. The empty handler takes away the one
    // pointing to a test's local FakeHost, so the next test starts without a host.
    void cleanup() { MethodChannel(QString(ChannelName::system)).setMethodCallHandler({}); }

    void parseDfOutput_data();
    void parseDfOutput();
    void existingFolder();
    void existingFolderFailsOnSystemError();
    void hostAnswerIsUsed();
    void hostWithoutUsableAnswerFallsBackToDf_data();
    void hostWithoutUsableAnswerFallsBackToDf();
    void dfRunsWithArgumentsNotAShell();
    void dfFailureGivesNone_data();
    void dfFailureGivesNone();
    void dfPastItsLimitIsKilled();
    void cancelKillsAHangingDf();
    void closeWindow();
};

void TestSystem::parseDfOutput_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<std::optional<qint64>>("expected");
    const QString header =
        QStringLiteral("Filesystem     1024-blocks     Used Available Capacity Mounted on");
    const QString line = QStringLiteral("/dev/vda         264212084 17028220  83308968      17% /");
    // The column counts KiB: 83308968 * 1024 = 85308383232 bytes.
    const std::optional<qint64> available = 83308968LL * 1024;
    QTest::newRow("LF with final line end") << header + "\n" + line + "\n" << available;
    QTest::newRow("no final line end") << header + "\n" + line << available;
    QTest::newRow("CR LF") << header + "\r\n" + line + "\r\n" << available;
    QTest::newRow("CR") << header + "\r" + line + "\r" << available;
    QTest::newRow("mount point with blanks") << header + "\n/dev/sdb1 1000 10 990 2% /media/me/EOS DIGITAL\n"
                                             << std::optional<qint64>(990 * 1024);
    // A no-break space parts 990 from 1% here, so splitting at ASCII blanks alone would not find
    // the percent column.
    QTest::newRow("tabs and no-break space") << header + "\nfs\t1000\t10\t990\u00a01%\t/m\n"
                                             << std::optional<qint64>(990 * 1024);
    // The numbers stand on the third line here, so reading the second line alone would miss them.
    QTest::newRow("long device name on a line of its own")
        << header + "\n/dev/mapper/a-very-long-volume-name\n 1000 10 990 2% /x\n"
        << std::optional<qint64>(990 * 1024);
    // A full volume is a known answer of 0, distinct from none.
    QTest::newRow("zero available") << header + "\nfs 1000 1000 0 100% /\n" << std::optional<qint64>(0);
    QTest::newRow("one line only") << line + "\n" << std::optional<qint64>();
    QTest::newRow("header only") << header + "\n" << std::optional<qint64>();
    QTest::newRow("empty") << QString() << std::optional<qint64>();
    // Without a percent value to mark the columns, 990 is not taken for the available space.
    QTest::newRow("no percent column") << header + "\nfs 1000 10 990 /\n" << std::optional<qint64>();
    QTest::newRow("nothing after the percent") << header + "\nfs 1000 10 990 2%" << std::optional<qint64>();
    // Twenty digits exceed the qint64 maximum of 9223372036854775807, so the number itself cannot
    // be read.
    QTest::newRow("too large") << header + "\nfs 1 1 99999999999999999999 2% /\n" << std::optional<qint64>();
    // This number fits a qint64, but it is 2^53 + 1, and times 1024 it gives 2^63 + 1024, past the
    // maximum. The overflow must give none, not a wrapped value.
    QTest::newRow("too large after scaling") << header + "\nfs 1 1 9007199254740993 2% /\n"
                                             << std::optional<qint64>();
}

void TestSystem::parseDfOutput() {
    QFETCH(QString, output);
    QFETCH(std::optional<qint64>, expected);
    QCOMPARE(detail::_parseDfOutput(output), expected);
}

void TestSystem::existingFolder() {
    const QTemporaryDir root;
    // Results are compared as text, so the base must have the same cleaned form.
    const QString base = QDir::cleanPath(root.path());
    QVERIFY(QDir(base).mkpath("Export"));
    QFile file(base + "/photo.jpg");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QCOMPARE(detail::_existingFolder(base + "/Export/"), std::optional<QString>(base + "/Export"));
    // Two missing levels, May and 2024, are climbed before Export is found.
    QCOMPARE(detail::_existingFolder(base + "/Export/2024/May"), std::optional<QString>(base + "/Export"));
    // The ".." is resolved in the answer too: the path becomes base/Missing, whose nearest
    // existing folder is base, not "base/Export/..".
    QCOMPARE(detail::_existingFolder(base + "/Export/../Missing"), std::optional<QString>(base));
    // A file is not a folder: its folder is the answer.
    QCOMPARE(detail::_existingFolder(base + "/photo.jpg/x"), std::optional<QString>(base));
    // The current folder belongs to the whole process, so it is restored before the comparison,
    // which would leave the function on a mismatch.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(base));
    const std::optional<QString> relative = detail::_existingFolder("Export/new");
    QDir::setCurrent(previous);
    QCOMPARE(relative, std::optional<QString>(base + "/Export"));
}

void TestSystem::existingFolderFailsOnSystemError() {
    // A link loop makes the existence test itself fail (not "nothing there").
    const QTemporaryDir root;
    QVERIFY(QFile::link(root.filePath("loop"), root.filePath("loop")));
    try {
        detail::_existingFolder(root.filePath("loop/new"));
        QFAIL("no error");
    } catch (const std::filesystem::filesystem_error &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains("Exists failed"), error.what());
        // The error names the full path asked for, so it comes from the first test and not from a
        // parent reached by climbing.
        QCOMPARE(QString::fromStdString(error.path1().string()), root.filePath("loop/new"));
        QVERIFY(error.code());
    }

    // availableBytes passes the error on instead of answering none.
    const auto query = [](QString path) -> QCoro::Task<QString> {
        // Awaiting the task rethrows its exception here, even if it was thrown after a suspension;
        // the text result lets the test compare both outcomes.
        try {
            co_await availableBytes(path);
        } catch (const std::filesystem::filesystem_error &) {
            co_return QStringLiteral("error");
        }
        co_return QStringLiteral("no error");
    };
    QCOMPARE(QCoro::waitFor(query(root.filePath("loop/new"))), "error");
}

void TestSystem::hostAnswerIsUsed() {
    const QTemporaryDir root;
    FakeHost host;
    // The value needs more than 32 bits, so a narrowing conversion on the way would show.
    host.install(MethodReply::success(QVariant::fromValue<qint64>(5'000'000'000'000)));
    const std::optional<qint64> bytes = QCoro::waitFor(availableBytes(root.filePath("Export/2024")));
    QCOMPARE(bytes, std::optional<qint64>(5'000'000'000'000));
    // The host is asked about the nearest existing folder.
    QCOMPARE(host.calls, QStringList{"availableBytes|" + QDir::cleanPath(root.path())});
}

void TestSystem::hostWithoutUsableAnswerFallsBackToDf_data() {
    QTest::addColumn<bool>("installHost");
    QTest::addColumn<MethodReply>("reply");
    // The reply is not used in this row, as no host is installed.
    QTest::newRow("no host handler") << false << MethodReply::notImplemented();
    QTest::newRow("not implemented") << true << MethodReply::notImplemented();
    QTest::newRow("error") << true << MethodReply::error("UNAVAILABLE", "no volume");
    QTest::newRow("null") << true << MethodReply::success(QVariant());
    // Zero from the host counts as no answer, unlike zero from df.
    QTest::newRow("zero") << true << MethodReply::success(0);
    QTest::newRow("negative") << true << MethodReply::success(-5);
    // QVariant could convert this text to a number, yet only a reply that holds a number is
    // accepted.
    QTest::newRow("not a number") << true << MethodReply::success(QStringLiteral("12345"));
}

void TestSystem::hostWithoutUsableAnswerFallsBackToDf() {
    QFETCH(bool, installHost);
    QFETCH(MethodReply, reply);
    const QTemporaryDir root;
    FakeHost host;
    if (installHost)
        host.install(reply);
    const std::optional<qint64> bytes = QCoro::waitFor(availableBytes(root.filePath("not/yet/there")));
    QVERIFY(bytes);
    // df's answer for the temporary folder's volume, in whole KiB; other processes may write meanwhile.
    QCOMPARE(*bytes % 1024, 0);
    // The two readings are taken at different moments, so a drift below 256 MiB is allowed.
    QVERIFY2(qAbs(*bytes - statvfsAvailable(root.path())) < 256LL * 1024 * 1024,
             qPrintable(QString::number(*bytes)));
    // An unusable answer is not asked for again.
    QCOMPARE(host.calls.size(), installHost ? 1 : 0);
}

void TestSystem::dfRunsWithArgumentsNotAShell() {
    const QTemporaryDir root;
    // A folder name that a shell would act on.
    const QString folder = root.filePath("a b;$(touch pwned)'\"");
    QVERIFY(QDir().mkpath(folder));
    const QString argumentsFile = root.filePath("arguments");
    // The script writes each argument on a line of its own, then prints a valid table so that the
    // call succeeds. In printf's format, %% stands for one percent sign.
    const testing::FakeDf df("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                             QFile::encodeName(argumentsFile) +
                             "'\nprintf 'Filesystem 1024-blocks Used Available Capacity Mounted on\\n"
                             "fs 100 40 60 40%% /x\\n'\n");
    QVERIFY(df.isValid());
    const std::optional<qint64> bytes = QCoro::waitFor(detail::_dfAvailable(folder));
    QCOMPARE(bytes, std::optional<qint64>(60 * 1024));
    QFile recorded(argumentsFile);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    // The folder arrives as one argument with its blank, quotes and dollar sign unchanged.
    QCOMPARE(QString::fromUtf8(recorded.readAll()), "-Pk\n" + folder + "\n");
    QVERIFY(!QFile::exists(root.filePath("pwned")));
    // A shell would run touch in its working folder, which may be this process's own.
    QVERIFY(!QFile::exists(QDir::current().filePath("pwned")));
}

void TestSystem::dfFailureGivesNone_data() {
    QTest::addColumn<QByteArray>("script");
    // The output alone would parse to 60 KiB, so the exit status must overrule it.
    QTest::newRow("non-zero exit") << QByteArray("printf 'h\\nfs 100 40 60 40%% /x\\n'; exit 1\n");
    QTest::newRow("unexpected output") << QByteArray("printf 'h\\nsomething else\\n'\n");
    // The script kills itself, so the process ends by a signal instead of an exit code.
    QTest::newRow("killed") << QByteArray("kill -9 $$\n");
}

void TestSystem::dfFailureGivesNone() {
    QFETCH(QByteArray, script);
    const QTemporaryDir root;
    const testing::FakeDf df(script);
    QVERIFY(df.isValid());
    // No host is installed, so the query goes on to df.
    QCOMPARE(QCoro::waitFor(availableBytes(root.path())), std::optional<qint64>());
}

// A df that does not answer within its limit is killed; the space counts as unknown.
void TestSystem::dfPastItsLimitIsKilled() {
    const QTemporaryDir root;
    const testing::FakeDf df = testing::FakeDf::hanging();
    QVERIFY(df.isValid());
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(QCoro::waitFor(detail::_dfAvailable(root.path(), nullptr, std::chrono::milliseconds(300))),
             std::optional<qint64>());
    // Far less than the 30 s the fake would hang.
    QVERIFY2(clock.elapsed() < 10'000, qPrintable(QString::number(clock.elapsed())));
    // The process must be gone by the time the answer is given, not left running behind it.
    QVERIFY(!df.isRunning());
}

// A hanging df ends as soon as the cancellation is requested, long before its own limit.
void TestSystem::cancelKillsAHangingDf() {
    const QTemporaryDir root;
    const testing::FakeDf df = testing::FakeDf::hanging();
    QVERIFY(df.isValid());
    const auto cancel = std::make_shared<Cancellation>();
    // A QCoro task starts when it is called, so df is launched before anything waits for the
    // result.
    QCoro::Task<std::optional<qint64>> query = availableBytes(root.path(), cancel);
    // Runs the event loop until df is up; a request made earlier would not show that a running
    // process is killed.
    QTRY_VERIFY(df.isRunning());
    QElapsedTimer clock;
    clock.start();
    cancel->request();
    const std::optional<qint64> bytes = QCoro::waitFor(std::move(query));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(bytes, std::optional<qint64>());
    QVERIFY(!df.isRunning());
}

void TestSystem::closeWindow() {
    // Without a host handler nothing happens.
    QCoro::waitFor(::closeWindow());

    FakeHost host;
    host.install(MethodReply::success());
    // The leading :: picks the free function; the plain name would call this test slot again.
    QCoro::waitFor(::closeWindow());
    QCOMPARE(host.calls, QStringList{"closeWindow|"});

    // An error reported by the host is ignored as well.
    host.install(MethodReply::error("NO_WINDOW"));
    QCoro::waitFor(::closeWindow());
    // The same host has recorded both calls, so the second one did reach it before its error was
    // dropped.
    QCOMPARE(host.calls.size(), 2);
}

// Needs no display: a core application supplies the event loop that the tasks and processes run
// on.
QTEST_GUILESS_MAIN(TestSystem)
#include "tst_system.moc"
