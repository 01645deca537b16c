// `corvella verify`: its arguments, and the program itself on a folder another tool wrote, intact and
// with each kind of fault, with the exit code each gives, and its JSON Lines.

#include "cli/arguments.h"
#include "cli/exit_code.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The path is built from the folder of the test binary, not from the working directory, so the
// tests can be started from anywhere as long as the `host` folder lies beside the test's own.
QString programPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../host/corvella");
}

// A file that can't be opened reads as empty, so a caller can't tell it from an empty file.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content of an existing file. A failed QVERIFY marks the test as failed but
// returns only from this helper, so the caller runs on.
void writeFile(const QString &path, const QByteArray &bytes) {
    // Opening a QFile for writing doesn't create missing parent folders, and the fixture has files
    // in subfolders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// What one run of the program left behind. An exit code of -1 means that it gave none of its own:
// it didn't start, didn't end in time or crashed.
struct Finished {
    int exitCode = -1;
    QStringList out;
    QStringList err;
};

Finished runProgram(const QStringList &arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tests compare whole English sentences with emoji, so neither language nor encoding may
    // come from the machine. LC_ALL overrides LANG and the other LC_ variables; LANGUAGE is a
    // separate list of preferred languages and has to go as well.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    process.setProcessEnvironment(environment);
    process.start(programPath(), arguments);
    Finished finished;
    // Also false when the program couldn't be started. The result then keeps its -1 and empty
    // lists, and the destructor of QProcess kills a program that is still running.
    if (!process.waitForFinished(60000))
        return finished;
    // After a crash the value of exitCode() has no meaning, so it is replaced.
    finished.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Without SkipEmptyParts the final newline would add an empty entry, and the tests that look
    // at the last line or the one before it would be off by one.
    finished.out = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    finished.err = QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return finished;
}

} // namespace

class TestVerifyCommand : public QObject {
    Q_OBJECT

private:
    // Owns the temporary folder: assigning a new one in init() deletes the former with all that a
    // test did to it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;

private slots:
    // Qt Test calls this before each test function and again before each data row, so a fault made
    // by one row can't reach the next, and the fixture itself is never changed.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_folder = m_dir->filePath(QStringLiteral("other_tool"));
        const QString fixture = QStringLiteral(CORVELLA_FIXTURES "/receipts/other_tool");
        QDirIterator walk(fixture, QDir::Files, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString path = walk.next();
            // The relative path keeps the layout: `Sound/A001.wav` of the fixture lands in
            // `Sound/A001.wav` below m_folder.
            writeFile(m_folder + u'/' + QDir(fixture).relativeFilePath(path), readAll(path));
        }
    }

    void parseVerify_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("folder"); // "" when the command line is refused
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("json");
        QTest::newRow("plain") << QStringList{"verify", "DIR"} << "DIR" << false << false;
        QTest::newRow("options") << QStringList{"verify", "--read-only", "--json", "DIR"} << "DIR" << true
                                 << true;
        QTest::newRow("no folder") << QStringList{"verify"} << "" << false << false;
        QTest::newRow("two folders") << QStringList{"verify", "A", "B"} << "" << false << false;
        QTest::newRow("import's option")
            << QStringList{"verify", "--sidecars", "DIR"} << "" << false << false;
        // The reverse of the row above: an otherwise complete import is refused for an option that
        // belongs to verify.
        QTest::newRow("read-only is verify's")
            << QStringList{"import", "L", "--card", "C", "--target", "T", "--read-only"} << "" << false
            << false;
    }
    void parseVerify() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, folder);
        QFETCH(bool, readOnly);
        QFETCH(bool, json);
        const cli::ParsedArguments parsed = cli::parseArguments(arguments);
        // An empty folder in the row stands for a refusal, so options must be there exactly when a
        // folder is expected.
        QCOMPARE(parsed.options.has_value(), !folder.isEmpty());
        if (!parsed.options)
            return;
        QCOMPARE(parsed.options->command, cli::Command::verify);
        QCOMPARE(parsed.options->folder, folder);
        QCOMPARE(parsed.options->readOnly, readOnly);
        QCOMPARE(parsed.options->json, json);
    }

    // The receipt is on by default, and only the option turns it off; both sides are checked with
    // otherwise equal arguments.
    void noReceiptOption() {
        const cli::ParsedArguments parsed =
            cli::parseArguments({"import", "L", "--card", "C", "--target", "T", "--no-receipt"});
        QVERIFY(parsed.options);
        QVERIFY(!parsed.options->receipt);
        QVERIFY(cli::parseArguments({"import", "L", "--card", "C", "--target", "T"}).options->receipt);
    }

    // Each fault is named in the log and gives exit code 1; an intact folder 0; a folder without a
    // receipt, or none at all, 3.
    void exitCodes_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("line");
        // The casts are needed because a row's value must have exactly the type of its column,
        // here int.
        QTest::newRow("intact") << "" << int(cli::exitSuccess) << "✅ Verification done: 3 files verified.";
        QTest::newRow("flipped byte")
            << "flip" << int(cli::exitIncomplete) << "❌ A001C001.mov: differs from the receipt";
        QTest::newRow("missing file") << "remove" << int(cli::exitIncomplete) << "❌ Sound/A001.wav: missing";
        // A file that the receipt doesn't list gets a warning sign, yet it makes the result
        // incomplete just like a missing one.
        QTest::newRow("extra file") << "add" << int(cli::exitIncomplete)
                                    << "⚠️ Sound/A002.wav: not in the receipt";
        QTest::newRow("altered generation") << "alter" << int(cli::exitIncomplete)
                                            << "⛔️ Generation 0001_other_tool_2025-06-01_120000Z.mhl of "
                                               "the receipt was changed after it was written.";
        QTest::newRow("no receipt") << "unreceipted" << int(cli::exitNotStarted) << "";
        QTest::newRow("no folder") << "gone" << int(cli::exitNotStarted) << "";
    }
    void exitCodes() {
        QFETCH(QString, fault);
        QFETCH(int, exitCode);
        QFETCH(QString, line);
        const QString generation =
            m_folder + QStringLiteral("/ascmhl/0001_other_tool_2025-06-01_120000Z.mhl");
        if (fault == QLatin1StringView("flip")) {
            writeFile(m_folder + QStringLiteral("/A001C001.mov"), "clip One\n");
        } else if (fault == QLatin1StringView("remove")) {
            QVERIFY(QFile::remove(m_folder + QStringLiteral("/Sound/A001.wav")));
        } else if (fault == QLatin1StringView("add")) {
            writeFile(m_folder + QStringLiteral("/Sound/A002.wav"), "another take\n");
        } else if (fault == QLatin1StringView("alter")) {
            // The old content is read before writeFile() opens the file and thereby empties it,
            // since arguments are evaluated before the call.
            writeFile(generation, readAll(generation).replace("Stage 2", "Stage 3"));
        } else if (fault == QLatin1StringView("unreceipted")) {
            QVERIFY(QDir(m_folder + QStringLiteral("/ascmhl")).removeRecursively());
        } else if (fault == QLatin1StringView("gone")) {
            QVERIFY(QDir(m_folder).removeRecursively());
        }
        const Finished finished = runProgram({QStringLiteral("verify"), m_folder});
        QCOMPARE(finished.exitCode, exitCode);
        // The list's contains() compares whole entries, so the expected text must be a complete
        // line, sign included.
        if (!line.isEmpty())
            QVERIFY2(finished.out.contains(line), qPrintable(finished.out.join(u'\n')));
        // A check that didn't start ends with its reason. Every other row, faults included, must
        // write a second generation beside 0001, announced in the last line but one.
        if (exitCode == int(cli::exitNotStarted))
            QVERIFY2(finished.out.last().startsWith(QStringLiteral("⛔️ ")),
                     qPrintable(finished.out.join(u'\n')));
        else
            QVERIFY(finished.out.at(finished.out.size() - 2)
                        .startsWith(QStringLiteral("🧾 Receipt written: ascmhl/0002_")));
    }

    // --json: the log on standard error, and on standard output a start object, one object per file as
    // it is checked, and the summary with the exit code.
    void jsonLines() {
        writeFile(m_folder + QStringLiteral("/notes.txt"), "Notes\n");
        const Finished finished = runProgram(
            {QStringLiteral("verify"), QStringLiteral("--json"), QStringLiteral("--read-only"), m_folder});
        QCOMPARE(finished.exitCode, int(cli::exitIncomplete));
        // One start object, three files and one summary: 1 + 3 + 1 = 5.
        QCOMPARE(finished.out.size(), 5);
        QList<QJsonObject> objects;
        // A line that isn't JSON gives an empty object, which then fails the comparisons of its
        // values.
        for (const QString &line : finished.out)
            objects << QJsonDocument::fromJson(line.toUtf8()).object();
        QCOMPARE(objects.first().value(QStringLiteral("type")).toString(), QStringLiteral("start"));
        QCOMPARE(objects.first().value(QStringLiteral("command")).toString(), QStringLiteral("verify"));
        QCOMPARE(objects.first().value(QStringLiteral("readOnly")).toBool(), true);
        // Index 0 is the start object and 1 to 3 are the files, so `notes.txt` is expected as the
        // last file checked.
        const QJsonObject notes = objects.at(3);
        QCOMPARE(notes.value(QStringLiteral("type")).toString(), QStringLiteral("file"));
        QCOMPARE(notes.value(QStringLiteral("path")).toString(), QStringLiteral("notes.txt"));
        QCOMPARE(notes.value(QStringLiteral("result")).toString(), QStringLiteral("differs"));
        QCOMPARE(notes.value(QStringLiteral("format")).toString(), QStringLiteral("xxh64"));
        QCOMPARE(notes.value(QStringLiteral("expected")).toString(), QStringLiteral("58284faf09ad5c32"));
        const QJsonObject summary = objects.last();
        QCOMPARE(summary.value(QStringLiteral("type")).toString(), QStringLiteral("summary"));
        QCOMPARE(summary.value(QStringLiteral("ending")).toString(), QStringLiteral("finished"));
        QCOMPARE(summary.value(QStringLiteral("exitCode")).toInt(), int(cli::exitIncomplete));
        // The counts add up to the three files of the receipt: 2 verified and 1 that differs.
        QCOMPARE(summary.value(QStringLiteral("counts")).toObject().value(QStringLiteral("verified")).toInt(),
                 2);
        QCOMPARE(summary.value(QStringLiteral("counts")).toObject().value(QStringLiteral("differs")).toInt(),
                 1);
        // The key must be present with a JSON null, because a missing key gives an undefined
        // value, for which isNull() is false.
        QVERIFY(summary.value(QStringLiteral("receipt")).isNull());
        QVERIFY(finished.err.last().startsWith(
            QStringLiteral("⚠️ Verification done: 2 files verified, 1 differs")));
        // Read-only left the receipt as it was.
        QCOMPARE(QDir(m_folder + QStringLiteral("/ascmhl")).entryList(QDir::Files).size(), 2);
    }
};

// Creates a QCoreApplication without a GUI, which programPath() needs for applicationDirPath().
QTEST_GUILESS_MAIN(TestVerifyCommand)
#include "tst_verify_command.moc"
