// The command-line program: its arguments, `show`, `import` with a cancel, and the real binary end to end.

#include "cli/command_run.h"
#include "cli/exit_code.h"
#include "cli/help.h"
#include "cli/plain_text.h"
#include "cli/progress_line.h"
#include "core/controller_fixture.h"
#include "services/copy/destination.h"
#include "services/exiftool/exiftool_sessions.h"
#include "services/reason_code.h"
#include "support/exiftool_support.h"
#include "support/fake_df.h"
#include "support/fake_udisks.h"
#include "support/private_bus.h"
#include "support/process_state.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace fixture;

namespace {

// Receives what a run prints through its two line callbacks. The callbacks hold a pointer to this
// object, so it must stay alive and in place until the run that was given output() has finished.
struct Collected {
    QStringList out;
    QStringList err;
    cli::Output output() {
        return {[this](const QString &line) { out << line; }, [this](const QString &line) { err << line; }};
    }
};

// The real binary is looked up relative to the test binary, in the neighbouring folder host of the
// build tree, so the working directory the tests are started from does not matter.
QString programPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../host/corvella");
}

// ExifTool's reading of one tag of a file.
QString readTag(const QString &file, const QString &tag) {
    // With the tag "XMP:Rating" the command is "exiftool -s3 -XMP:Rating FILE"; -s3 prints the
    // bare value without the tag's name, so the trimmed text can be compared directly. When
    // ExifTool does not start, the result is empty and the caller's comparison fails.
    QProcess process;
    process.start(QStringLiteral("/usr/bin/exiftool"), {QStringLiteral("-s3"), u'-' + tag, file});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

// Two kinds of test share this class. Some call the command-line code in this process: cli::run is
// a coroutine that QCoro::waitFor drives to its exit code, while a Collected or a lambda takes the
// lines. The others, named program..., start the built binary and judge its streams, its exit code
// and the files it leaves. Functions ending in _data supply the rows for the test of the same
// name.
class TestCli : public QObject {
    Q_OBJECT

private:
    // Null until init() runs. Qt Test calls init() before every test function and every data row,
    // and assigning the new folder destroys the former one with its contents, so no test sees
    // files of another.
    std::unique_ptr<QTemporaryDir> m_dir;

    // Only joins the name to the test's folder; nothing is created or checked, so it also serves
    // for files that must not exist.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // A card of `count` JPEGs IMG_0001.JPG ... and a list naming them with ratings 1 to 5.
    QString makeCard(int count, QList<Photo> *photos = nullptr) {
        // The card is a plain folder with the layout of a camera's card. The list is written
        // beside it, not on it, so a test can delete the card and still have a readable list.
        const QString card = path(QStringLiteral("card"));
        QList<Photo> listed;
        for (int i = 1; i <= count; ++i) {
            // The number is padded to four digits: 7 gives IMG_0007.JPG. programCancelsOnSignal
            // relies on this form when it reads the number back from a copy's name.
            const QString name = QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
            writeFile(card + QStringLiteral("/DCIM/100CANON/") + name, tinyJpeg());
            // Ratings go round in fives: photo 1 gets 1, photo 5 gets 5, photo 6 gets 1 again. A
            // card of three therefore holds the ratings 1, 2 and 3, which the rating filter's
            // tests count on.
            listed << Photo(name, (i - 1) % 5 + 1, QStringLiteral("note %1").arg(i));
        }
        // A test that needs further entries takes the photos from here, appends its own and writes
        // a second list, leaving the one written below unused.
        if (photos)
            *photos = listed;
        return writeList(m_dir->path(), QStringLiteral("list.json"), listed);
    }

    // An import of `list` from the card folder into "out".
    cli::Options importFrom(const QString &list) const {
        // Fields not set here keep the defaults of cli::Options. The paths are not checked, so a
        // test may pass a list that does not exist or change the folders before it starts the run.
        cli::Options options;
        options.command = cli::Command::import;
        options.list = list;
        options.card = path(QStringLiteral("card"));
        options.target = path(QStringLiteral("out"));
        return options;
    }

    // Collects standard output in `out` and requests `interrupt` once a line starts with `prefix`.
    static cli::Output interruptingOutput(QStringList &out, cli::Interrupt &interrupt,
                                          const QString &prefix) {
        // `out` and `interrupt` are captured by reference and must outlive the run. The request is
        // made from inside the output callback, so it reaches the run at an exact point of its log
        // instead of after some delay. Standard error is dropped.
        return cli::Output{[&out, &interrupt, prefix](const QString &line) {
                               out << line;
                               if (line.startsWith(prefix))
                                   interrupt.request();
                           },
                           [](const QString &) {}};
    }

    // LC_ALL outranks LANG and the other LC_ variables, but LANGUAGE is a separate list of
    // preferred languages, so one set in the developer's session has to go too. The UTF-8 part of
    // the name matters as well: under plain "C" the program writes words in place of the emoji the
    // tests compare with, as programPlainOutput shows.
    static QProcessEnvironment englishEnvironment() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.remove(QStringLiteral("LANGUAGE"));
        return environment;
    }

    // The program installed beside an ExifTool of its own, a stay-open fake running `body` (see
    // writeStayOpenFake); the path of the program, empty on failure.
    QString installWithExifTool(const QString &body) const {
        // Program and tool form a small install tree inside the test's folder. The tests that use
        // it expect "ExifTool 99.0 found", so the program must pick the tool of its own tree and
        // not one installed on the system.
        const QString bin = path(QStringLiteral("app/bin"));
        const QString tools = path(QStringLiteral("app/share/corvella-desktop/exiftool"));
        const QString program = bin + QStringLiteral("/corvella");
        // QFile::copy does not overwrite an existing file, so a second call in the same test would
        // give an empty path. Callers check for that before they start the program.
        if (!QDir().mkpath(bin) || !QDir().mkpath(tools) || !QFile::copy(programPath(), program) ||
            testing::writeStayOpenFake(tools, QStringLiteral("exiftool"), body).isEmpty())
            return {};
        return program;
    }

    // Callers append further options, such as --eject, --json or --sidecars, at the end; the
    // parser takes options after the list.
    QStringList importArguments(const QString &list) const {
        return {QStringLiteral("import"),   list,
                QStringLiteral("--card"),   path(QStringLiteral("card")),
                QStringLiteral("--target"), path(QStringLiteral("out"))};
    }

    // Starts the real program importing `list` from the card into "out", in English; with
    // `ownProcessGroup` as the leader of a process group of its own, as a shell starts a command.
    void startImport(QProcess &process, const QString &list, bool ownProcessGroup = false) const {
        // A program killed by a test leaves what it had in its temporary folder; that folder is the test's.
        QProcessEnvironment environment = englishEnvironment();
        const QString temporary = path(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(temporary));
        environment.insert(QStringLiteral("TMPDIR"), temporary);
        process.setProcessEnvironment(environment);
        // The modifier runs in the child between fork and exec, where only async-signal-safe calls
        // are allowed; setpgid is one. The program's process id then is also its group id, so a
        // test can signal the whole group with kill(-pid).
        if (ownProcessGroup)
            process.setChildProcessModifier([] { ::setpgid(0, 0); });
        process.start(programPath(), importArguments(list));
        QVERIFY(process.waitForStarted());
    }

    // The processes whose parent is `pid`.
    static QList<qint64> childrenOf(qint64 pid) {
        // A process can end between the listing and the opening of its stat file, and not every
        // folder in /proc belongs to a process; entries whose stat cannot be opened are passed
        // over.
        QList<qint64> children;
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // "pid (name) state ppid ...": the name may hold blanks, so count from its closing bracket.
            const QByteArray text = stat.readAll();
            // The +2 skips the closing bracket and the blank after it. For "42 (my tool) S 7 42 42
            // ..." this leaves "S 7 42 42 ...", so field 0 is the state and field 1 the parent, 7.
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields[1].toLongLong() == pid)
                children << entry.toLongLong();
        }
        return children;
    }

    // The session a process belongs to; 0 when there is no such process.
    static qint64 sessionOf(qint64 pid) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        // "pid (name) state ppid pgrp session ...".
        const QByteArray text = stat.readAll();
        // Counted from behind the name as in childrenOf: state 0, parent 1, group 2, session 3.
        // value() gives an empty array when the text is too short, which becomes 0 like a process
        // that is gone. For the leader of a session the result equals its own process id.
        return text.mid(text.lastIndexOf(')') + 2).split(' ').value(3).toLongLong();
    }

    // Runs `program` with standard output and standard error on a pseudo-terminal of 100 columns, as
    // in a terminal window; gives all it wrote there, and its exit code in `exitCode`.
    static QByteArray runOnTerminal(const QString &program, const QStringList &arguments,
                                    const QProcessEnvironment &environment, int &exitCode) {
        // Everything the child needs is made before the fork.
        QList<QByteArray> argumentBytes{program.toLocal8Bit()};
        for (const QString &argument : arguments)
            argumentBytes << argument.toLocal8Bit();
        QList<QByteArray> environmentBytes;
        for (const QString &variable : environment.toStringList())
            environmentBytes << variable.toLocal8Bit();
        // argv and envp hold bare pointers into the byte arrays above. Both lists must be complete
        // before the pointers are taken and stay unchanged until the fork, or the pointers would
        // dangle.
        std::vector<char *> argv;
        for (QByteArray &argument : argumentBytes)
            argv.push_back(argument.data());
        // execve finds the end of each array by a null pointer; the same goes for envp below.
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (QByteArray &variable : environmentBytes)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        // The size is handed to forkpty, so the terminal has its 100 columns before the child's
        // first look at it; setting it afterwards would race with the program's start.
        winsize size{};
        size.ws_col = 100;
        size.ws_row = 30;
        int terminal = -1;
        // forkpty gives the child a session of its own with the new terminal as standard input,
        // output and error. The parent gets the other end in `terminal` and reads both output
        // streams there, in the order they were written.
        const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, &size);
        // In the child only execve and _exit are called, because a fork copies just the calling
        // thread and locks held by others would stay locked. _exit skips the test's own exit
        // handlers; 127 is what a shell gives for a command it cannot run.
        if (pid == 0) {
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        // Set before the early return, so a failed fork cannot be taken for a program that ended
        // with 0.
        exitCode = -1;
        if (pid < 0)
            return {};
        QByteArray written;
        char buffer[4096];
        // Reading ends with an error once the child has closed the terminal.
        for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
            written.append(buffer, got);
        ::close(terminal);
        // The child is waited for only after its output has been read to the end. The other way
        // round, a child blocked on a full terminal buffer would never exit.
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child ended by a signal has no exit code; -1 lies outside the range 0 to 255 and so
        // matches no real one.
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return written;
    }

    // The lines a terminal shows after `written`: a carriage return goes back to the start of the line,
    // later characters overwrite earlier ones, blanks at the ends of lines do not count.
    static QStringList screenOf(const QByteArray &written) {
        // Starts with one empty line so that lines.last() is valid from the first character on.
        QStringList lines{QString()};
        qsizetype column = 0;
        for (const QChar c : QString::fromUtf8(written)) {
            if (c == u'\r') {
                column = 0;
            } else if (c == u'\n') {
                // A terminal turns "\n" into "\r\n" while a pipe passes it on as it is. Resetting
                // the column here as well makes both give the same lines, and
                // progressLineOnlyOnATerminal uses this function for both.
                lines << QString();
                column = 0;
            } else {
                QString &line = lines.last();
                // The column never lies beyond the end of the line, since it grows by one with
                // each character and otherwise returns to 0; appending therefore always lands at
                // the column. Example: "Copying\rab" leaves "abpying", so text that is merely
                // overwritten by something shorter stays visible here as on a real screen.
                if (column < line.size())
                    line[column] = c;
                else
                    line += c;
                ++column;
            }
        }
        // A line can be wiped by writing blanks over it, which leaves a string of blanks; cut off,
        // it equals an empty line.
        for (QString &line : lines) {
            while (line.endsWith(u' '))
                line.chop(1);
        }
        // With the empty lines at the end gone, last() is the last line a user would see. Output
        // that shows nothing gives an empty list.
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private Q_SLOTS:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    // The error texts are compared word for word, so a changed message in the parser needs a
    // change here.
    void parseArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error"); // "" when valid
        QTest::newRow("help") << QStringList{"--help"} << "";
        // A request for help wins over the checks that follow: the missing list and folders of
        // this import are not reported.
        QTest::newRow("help anywhere") << QStringList{"import", "-h"} << "";
        QTest::newRow("version") << QStringList{"--version"} << "";
        QTest::newRow("show") << QStringList{"show", "a.csv"} << "";
        QTest::newRow("show json") << QStringList{"show", "--json", "a.csv"} << "";
        // Both ways of giving a value are accepted and may be mixed, as a separate argument and
        // behind an equals sign.
        QTest::newRow("import") << QStringList{"import", "a.csv", "--card", "c", "--target=t"} << "";
        // After "--" a leading hyphen no longer marks an option, which is the way to name a list
        // such as -odd.csv.
        QTest::newRow("list after --") << QStringList{"show", "--", "-odd.csv"} << "";
        QTest::newRow("nothing") << QStringList{} << "missing command";
        QTest::newRow("unknown command") << QStringList{"copy", "a.csv"} << "unknown command: 'copy'";
        QTest::newRow("two lists") << QStringList{"show", "a.csv", "b.csv"}
                                   << "show needs exactly one selection list";
        QTest::newRow("no list") << QStringList{"import", "--card", "c", "--target", "t"}
                                 << "import needs exactly one selection list";
        QTest::newRow("json on import")
            << QStringList{"import", "a.csv", "--json", "--card", "c", "--target", "t"} << "";
        QTest::newRow("no card") << QStringList{"import", "a.csv", "--target", "t"}
                                 << "import needs --card DIR";
        QTest::newRow("no target") << QStringList{"import", "a.csv", "--card", "c"}
                                   << "import needs --target DIR";
        QTest::newRow("backup") << QStringList{"import",   "a.csv", "--card",    "c",
                                               "--target", "t",     "--backup=b"}
                                << "";
        QTest::newRow("backup without value")
            << QStringList{"import", "a.csv", "--card", "c", "--target", "t", "--backup"}
            << "--backup needs a folder";
        QTest::newRow("backup on show")
            << QStringList{"show", "a.csv", "--backup", "b"} << "unknown option for show: '--backup'";
        // The option stands last, so no argument is left to be its value. The message names the
        // option, not the generic need for a card, although no card is known at this point.
        QTest::newRow("card without value")
            << QStringList{"import", "a.csv", "--target", "t", "--card"} << "--card needs a folder";
        // "automatic" is the mode of a run without this option, as importOptions shows, but it is
        // not a value that can be given; only naming another mode makes sense on the command line.
        QTest::newRow("bad copy mode")
            << QStringList{"import", "a.csv", "--card", "c", "--target", "t", "--copy-mode", "automatic"}
            << "invalid value for --copy-mode: 'automatic'";
        QTest::newRow("plain show") << QStringList{"show", "--plain", "a.csv"} << "";
        // -q and --quiet are one option, and giving it twice is no error.
        QTest::newRow("plain quiet import")
            << QStringList{"import", "a.csv", "--card", "c", "--target", "t", "--plain", "-q", "--quiet"}
            << "";
        // Options belong to a command: --quiet is known to import only, while --plain and --json
        // work with both.
        QTest::newRow("quiet show") << QStringList{"show", "--quiet", "a.csv"}
                                    << "unknown option for show: '--quiet'";
        QTest::newRow("bad rating") << QStringList{"import",   "a.csv", "--card",   "c",
                                                   "--target", "t",     "--rating", ">6"}
                                    << "invalid value for --rating: '>6'";
    }

    void parseArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const cli::ParsedArguments parsed = cli::parseArguments(arguments);
        QCOMPARE(parsed.error, error);
        // Exactly one side of the result is filled: options when the error is empty, otherwise the
        // error alone. Callers may test either.
        QCOMPARE(parsed.options.has_value(), error.isEmpty());
    }

    // --help fits a terminal of 80 columns and keeps every word of its texts in order; a long usage
    // line goes on under the command's first argument.
    void helpFitsTheTerminal_data() {
        // Two programs share the code that formats the help, so the width and the completeness are
        // checked for the texts of both.
        QTest::addColumn<bool>("desktop");
        QTest::newRow("corvella") << false;
        QTest::newRow("corvella-desktop") << true;
    }

    void helpFitsTheTerminal() {
        QFETCH(bool, desktop);
        const cli::Help *help = desktop ? &cli::desktopHelp() : &cli::help();
        const QString text = cli::helpText(*help);
        const QStringList lines = text.split(u'\n');
        for (const QString &line : lines)
            QVERIFY2(line.size() <= cli::helpWidth, qPrintable(line));
        if (!desktop) {
            // indexOf with a regular expression needs the entire line to match, hence the trailing
            // ".*". Only the command-line program has a usage line for import.
            const qsizetype import =
                lines.indexOf(QRegularExpression(QStringLiteral("  corvella import .*")));
            QVERIFY(import > 0);
            // The 18 blanks are the indent of 2 plus the 16 characters of "corvella import ". The
            // line after the first must go on below the first argument and start with an optional
            // one, in square brackets.
            QVERIFY2(lines.at(import + 1).startsWith(QString(18, u' ') + u'['),
                     qPrintable(lines.at(import + 1)));
        }

        // simplified() turns each run of blanks and line breaks into one blank. Wrapped and
        // indented help text can so be compared with its unwrapped source, whatever the places of
        // the line breaks.
        const auto flat = [](const QString &words) { return words.simplified(); };
        const QString shown = flat(text);
        // Collects the pieces of text the help is made of. Each must turn up in the output
        // unbroken, so a word lost or swapped while wrapping shows up, with the piece itself as
        // the failure's message.
        QStringList texts{help->description, help->arguments.join(u' ')};
        for (const cli::HelpCommand &command : help->commands) {
            texts << command.text << command.note;
            // An option without an argument leaves two blanks in a row here; flat() reduces them
            // to one, as it does with the padding between the columns of the shown text.
            for (const cli::HelpOption &option : command.options)
                texts << option.name + u' ' + option.argument + u' ' + option.text;
        }
        for (const cli::HelpExitCode &exit : help->exitCodes)
            texts << QString::number(exit.code) + u' ' + exit.meaning;
        for (const cli::HelpSection &section : help->sections) {
            // Sections marked manualOnly are not demanded of the help text.
            if (!section.manualOnly)
                texts << section.paragraphs;
        }
        for (const QString &part : std::as_const(texts))
            QVERIFY2(shown.contains(flat(part)), qPrintable(part));
    }

    void importOptions() {
        // The list stands between options and contains a blank, and an option without a value
        // comes first: the parser must not take "my list.txt" for the value of --no-subfolders.
        const cli::ParsedArguments parsed =
            cli::parseArguments({"import", "--no-subfolders", "my list.txt", "--card=/media/me/CARD",
                                 "--target", "out", "--copy-mode", "both", "--rating", "<=2", "--sidecars"});
        // Checked before the dereference below, so a parse error fails the test instead of reading
        // an empty optional.
        QVERIFY(parsed.options);
        const cli::Options &options = *parsed.options;
        QCOMPARE(options.command, cli::Command::import);
        QCOMPARE(options.list, QStringLiteral("my list.txt"));
        QCOMPARE(options.card, QStringLiteral("/media/me/CARD"));
        QCOMPARE(options.target, QStringLiteral("out"));
        QCOMPARE(options.copyMode, CopyMode::both);
        QCOMPARE(options.ratingFilter, (RatingFilter{true, RatingComparison::lessOrEqual, 2}));
        QVERIFY(!options.recursive);
        QVERIFY(options.sidecars);
        // Defaults: every option of a run as the window starts without stored settings.
        const cli::Options plain =
            *cli::parseArguments({"import", "a.csv", "--card", "c", "--target", "t"}).options;
        QCOMPARE(plain.copyMode, CopyMode::automatic);
        QCOMPARE(plain.ratingFilter, RatingFilter{});
        QVERIFY(plain.recursive && !plain.sidecars);
    }

    // In rows that are not valid the last two columns are fillers; parseRating() looks at them
    // only when a filter is expected.
    void parseRating_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<RatingComparison>("comparison");
        QTest::addColumn<int>("value");
        // The two ends of the range, 0 and 5, are both valid; "=6" below is the first value beyond
        // it.
        QTest::newRow("=0") << "=0" << true << RatingComparison::equal << 0;
        QTest::newRow(">=5") << ">=5" << true << RatingComparison::greaterOrEqual << 5;
        QTest::newRow("<=3") << "<=3" << true << RatingComparison::lessOrEqual << 3;
        QTest::newRow("bare number") << "3" << false << RatingComparison::equal << 0;
        QTest::newRow("six") << "=6" << false << RatingComparison::equal << 0;
        // The whole rest of the text has to be one digit. Reading just the first would turn ">=10"
        // into ">=1".
        QTest::newRow("two digits") << ">=10" << false << RatingComparison::equal << 0;
        // Only "=", ">=" and "<=" are known; a strict comparison is refused, not rounded to a
        // neighbour.
        QTest::newRow("greater") << ">3" << false << RatingComparison::equal << 0;
        QTest::newRow("empty number") << "<=" << false << RatingComparison::equal << 0;
    }

    void parseRating() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(RatingComparison, comparison);
        QFETCH(int, value);
        const std::optional<RatingFilter> filter = cli::parseRating(text);
        QCOMPARE(filter.has_value(), valid);
        if (valid)
            QCOMPARE(*filter, (RatingFilter{true, comparison, value}));
    }

    // The first photo sets nearly every field, the second leaves most out, so one run shows both
    // what is passed on and what stands in for a field the list does not have.
    void showJsonGivesEveryField() {
        writeFile(path(QStringLiteral("w.json")),
                  R"({"formatVersion": 3, "shooting": {"name": "Wedding"}, "photos": [
                      {"fileName": "IMG_0001.JPG", "rating": 4, "comment": "two\nlines", "byline": "Ann",
                       "capturedAt": "2024-05-01T10:11:12.000005Z"},
                      {"fileName": "IMG_0002.CR3", "originalName": "DSC_9.NEF", "capturedAt": "2024-05-01T10:11:12"}]})");
        Collected collected;
        cli::Options options;
        options.command = cli::Command::show;
        options.json = true;
        options.list = path(QStringLiteral("w.json"));
        QCOMPARE(QCoro::waitFor(cli::run(options, englishText(), collected.output())), 0);
        // The note about the newer format goes to standard error. Standard output then holds
        // nothing but the JSON, which a script can parse although the list was only partly
        // understood.
        QCOMPARE(collected.err,
                 QStringList{QStringLiteral("ℹ️ This list comes from a newer version of Corvella. If "
                                            "anything is missing, update Corvella Desktop.")});
        QJsonParseError error;
        // The document may be printed in one line or several; joining the lines again makes the
        // test independent of the layout.
        const QJsonDocument document = QJsonDocument::fromJson(collected.out.join(u'\n').toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // Fields absent from the list still appear: a missing original name is null, a missing
        // rating 0, a missing note or author an empty string. Times come out as the list wrote
        // them, with their microseconds and with or without a zone.
        const QVariantMap expected{
            {"format", "json"},
            {"name", "Wedding"},
            {"fromNewerVersion", true},
            {"entries", QVariantList{QVariantMap{{"fileName", "IMG_0001.JPG"},
                                                 {"originalName", QVariant::fromValue(nullptr)},
                                                 {"rating", 4},
                                                 {"comment", "two\nlines"},
                                                 {"byline", "Ann"},
                                                 {"capturedAt", "2024-05-01T10:11:12.000005Z"},
                                                 {"withoutSeconds", false}},
                                     QVariantMap{{"fileName", "IMG_0002.CR3"},
                                                 {"originalName", "DSC_9.NEF"},
                                                 {"rating", 0},
                                                 {"comment", ""},
                                                 {"byline", ""},
                                                 {"capturedAt", "2024-05-01T10:11:12"},
                                                 {"withoutSeconds", false}}}}};
        // Compared as objects, so neither the order of the keys nor the formatting counts, while a
        // key too many or too few does.
        QCOMPARE(QJsonDocument::fromVariant(expected).object(), document.object());
    }

    void showTableUsesTheColumns() {
        writeFile(
            path(QStringLiteral("t.json")),
            R"({"photos": [{"fileName": "IMG_0001.JPG", "rating": 3, "comment": "a\nb", "byline": "Ann"},
                                 {"fileName": "LONGER_NAME_2.JPG"}]})");
        Collected collected;
        cli::Options options;
        options.command = cli::Command::show;
        options.list = path(QStringLiteral("t.json"));
        QCOMPARE(QCoro::waitFor(cli::run(options, englishText(), collected.output())), 0);
        // The list has no name of its own, so the title is taken from the file, t.json. The first
        // column is as wide as its longest name plus two blanks: LONGER_NAME_2.JPG has 17
        // characters, so Stars starts after 19. The line break in the note becomes a blank, and a
        // row ends after its last filled column.
        QCOMPARE(collected.out.join(u'\n').split(u'\n'),
                 (QStringList{"t (JSON)", "File               Stars  Note  Author  Captured",
                              "IMG_0001.JPG       ★★★    a b   Ann", "LONGER_NAME_2.JPG"}));
        QVERIFY(collected.err.isEmpty());
    }

    // The file is well-formed JSON but has no photos, so it is refused for what it contains and
    // not for its syntax. Nothing may appear on standard output, where a script would take it for
    // a list.
    void showRejectsWhatTheWindowRejects() {
        writeFile(path(QStringLiteral("other.json")), R"({"items": []})");
        Collected collected;
        cli::Options options;
        options.command = cli::Command::show;
        options.list = path(QStringLiteral("other.json"));
        QCOMPARE(QCoro::waitFor(cli::run(options, englishText(), collected.output())), cli::exitNotStarted);
        QVERIFY(collected.out.isEmpty());
        QCOMPARE(collected.err, QStringList{QStringLiteral(
                                    "❌ other.json: This JSON file is not a Corvella selection list.")});
    }

    // Each ending of an import, its exit code and its last line: 0 when every pick is copied whole
    // (picks left out by the rating filter do not count), 1 when picks are missing or nothing is there
    // to copy, 3 when the run cannot start.
    void importExitCodes_data() {
        QTest::addColumn<QString>("rating");
        // "", "missing photo", "no card", "no list", "card in target", "backup", "backup in target",
        // "backup on card"
        QTest::addColumn<QString>("problem");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("summary");
        QTest::newRow("all copied") << ""
                                    << "" << int(cli::exitSuccess) << "✅ Done: 3 files copied.";
        // The card's ratings are 1, 2 and 3: ">=2" lets two through and skips one, which is still
        // a full success. "=5" further down matches none, and a run that copies nothing does not
        // end with 0.
        QTest::newRow("filtered only")
            << ">=2"
            << "" << int(cli::exitSuccess) << "✅ Done: 2 files copied, 1 skipped by the rating filter.";
        QTest::newRow("one missing") << ""
                                     << "missing photo" << int(cli::exitIncomplete)
                                     << "⚠️ Done: 3 files copied, 1 not found.";
        QTest::newRow("nothing passes")
            << "=5"
            << "" << int(cli::exitIncomplete) << "⛔️ No matching files – nothing copied.";
        // %1 stands for the test's folder. Its name is new for each row and unknown while the rows
        // are made, so importExitCodes() fills it in.
        QTest::newRow("card missing")
            << ""
            << "no card" << int(cli::exitNotStarted) << "⛔️ Memory card not found: %1/card";
        QTest::newRow("list unreadable")
            << ""
            << "no list" << int(cli::exitNotStarted) << "❌ missing.csv: No such file or directory";
        QTest::newRow("card in the destination")
            << ""
            << "card in target" << int(cli::exitNotStarted)
            << "⛔️ The memory card is inside the destination folder. "
               "Please choose a different destination "
               "folder – nothing copied.";
        QTest::newRow("with a backup folder")
            << ""
            << "backup" << int(cli::exitSuccess) << "✅ Done: 3 files copied, 3 in the backup folder.";
        // Destination and backup are compared before anything is written; nested folders would put
        // one copy inside the other.
        QTest::newRow("backup in the destination")
            << ""
            << "backup in target" << int(cli::exitNotStarted)
            << "⛔️ The backup folder must be a folder of its own: not the destination folder, not inside "
               "it "
               "and not around it. Please choose another backup folder – nothing copied.";
        QTest::newRow("backup on the card")
            << ""
            << "backup on card" << int(cli::exitNotStarted)
            << "⛔️ The backup folder is the memory card itself or on it. Please choose a backup folder "
               "outside the card – nothing copied.";
    }

    void importExitCodes() {
        QFETCH(QString, rating);
        QFETCH(QString, problem);
        QFETCH(int, exitCode);
        QFETCH(QString, summary);
        QList<Photo> photos;
        // The list written here is not used; the photos are needed to write run.json, with or
        // without an entry that has no file.
        makeCard(3, &photos);
        if (problem == QLatin1StringView("missing photo"))
            photos << Photo(QStringLiteral("IMG_9999.JPG"));
        cli::Options options = importFrom(writeList(m_dir->path(), QStringLiteral("run.json"), photos));
        if (!rating.isEmpty())
            options.ratingFilter = *cli::parseRating(rating);
        // Removed after the list was written. Only the card is gone, so the message must speak of
        // it and not of the list.
        if (problem == QLatin1StringView("no card"))
            QVERIFY(QDir(options.card).removeRecursively());
        if (problem == QLatin1StringView("no list"))
            options.list = path(QStringLiteral("missing.csv"));
        // The test's own folder contains the card, which makes it a destination around the card.
        if (problem == QLatin1StringView("card in target"))
            options.target = m_dir->path();
        if (problem == QLatin1StringView("backup"))
            options.backup = path(QStringLiteral("backup"));
        // Like the folder on the card below, this one does not exist yet: the refusal has to come
        // from comparing paths, not from finding a folder.
        if (problem == QLatin1StringView("backup in target"))
            options.backup = options.target + QStringLiteral("/second");
        if (problem == QLatin1StringView("backup on card"))
            options.backup = options.card + QStringLiteral("/second");
        Collected collected;
        QCOMPARE(QCoro::waitFor(cli::run(options, englishText(), collected.output())), exitCode);
        // arg() is called only for texts with a marker, because on a text without one it has
        // nothing to replace and prints a warning.
        QCOMPARE(collected.out.last(), summary.contains(u'%') ? summary.arg(m_dir->path()) : summary);
        // The log opens with a line on ExifTool, found or not. Both forms are accepted, so this
        // test runs on machines without it.
        QVERIFY(collected.out.first().startsWith(QStringLiteral("🔧 ExifTool ")) ||
                collected.out.first().startsWith(QStringLiteral("⚠️ ExifTool")));
        // The controller is the one the window uses; its invitation to drag a list into the window
        // has no place in a terminal.
        QVERIFY(!collected.out.contains(ready()));
        // A run that cannot start writes nothing.
        if (exitCode == cli::exitNotStarted)
            QVERIFY(!QFileInfo::exists(path(QStringLiteral("out"))));
        // The backup folder must not be created either, not even when the refusal is about another
        // folder.
        if (!options.backup.isEmpty() && exitCode == cli::exitNotStarted)
            QVERIFY(!QFileInfo::exists(options.backup));
        // The backup folder holds what the destination holds, each with its own receipt.
        if (problem == QLatin1StringView("backup")) {
            const QStringList photos =
                QDir(options.target).entryList({QStringLiteral("*.JPG")}, QDir::Files, QDir::Name);
            QCOMPARE(photos.size(), 3);
            QCOMPARE(QDir(options.backup).entryList({QStringLiteral("*.JPG")}, QDir::Files, QDir::Name),
                     photos);
            // The backup keeps its own ascmhl folder, and one run adds exactly one generation file
            // to it.
            QCOMPARE(
                QDir(options.backup + QStringLiteral("/ascmhl")).entryList({QStringLiteral("*.mhl")}).size(),
                1);
        }
    }

    // With --json the log goes to standard error and standard output carries JSON Lines as the run goes:
    // "start" first, one "entry" per entry of the list as soon as it is settled, "summary" last.
    void importJsonStreamsEachEntry() {
        // The card gives the ratings 1, 2 and 3. With the filter ">=2" and a fourth entry that has
        // no file, the four entries end as filtered, copied, copied and missing.
        QList<Photo> photos;
        makeCard(3, &photos);
        photos << Photo(QStringLiteral("IMG_9999.JPG"), 4);
        cli::Options options = importFrom(writeList(m_dir->path(), QStringLiteral("run.json"), photos));
        options.json = true;
        options.ratingFilter = *cli::parseRating(QStringLiteral(">=2"));
        // Not an earlier copy of the photo (it is from 2001): the copy gets a numbered name.
        const QString other = options.target + QStringLiteral("/IMG_0002.JPG");
        QVERIFY(writeFile(other, "a different photo"));
        // In microseconds since 1970: 978,307,200 seconds is the start of the year 2001 in UTC.
        // Content and time both differ from the card's photo, so the file may be neither reused
        // nor replaced.
        QVERIFY(testing::setModifiedMicros(other, 978'307'200'000'000));
        // Both streams in the order they were written.
        QStringList both;
        // Both prefixes are four characters long, which is why mid(4) below gives back the line as
        // it was printed. One list for both streams keeps their order to each other, which two
        // separate lists would lose.
        const cli::Output output{[&both](const QString &line) { both << QStringLiteral("out ") + line; },
                                 [&both](const QString &line) { both << QStringLiteral("err ") + line; }};
        QCOMPARE(QCoro::waitFor(cli::run(options, englishText(), output)), cli::exitIncomplete);

        QList<QJsonObject> objects;
        // Positions in `both`: the first entry object on standard output and the summary line of
        // the log on standard error. -1 means not seen, so a line that never came fails the check
        // after the loop.
        qsizetype firstEntry = -1;
        qsizetype doneLine = -1;
        for (qsizetype i = 0; i < both.size(); ++i) {
            if (both.at(i).startsWith(QStringLiteral("err ⚠️ Done: ")))
                doneLine = i;
            if (!both.at(i).startsWith(QStringLiteral("out ")))
                continue;
            QJsonParseError error;
            objects << QJsonDocument::fromJson(both.at(i).mid(4).toUtf8(), &error).object();
            // Every line of standard output has to be a complete JSON text of its own; a log line
            // that slipped in there would fail here.
            QCOMPARE(error.error, QJsonParseError::NoError);
            if (firstEntry < 0 && objects.last().value("type") == QLatin1StringView("entry"))
                firstEntry = i;
        }
        // Entries come while the run goes on, before its summary line.
        QVERIFY(firstEntry >= 0 && doneLine > firstEntry);
        // One start, four entries and one summary. Nothing else may be mixed in.
        QCOMPARE(objects.size(), 6);
        QCOMPARE(objects.first().value("type").toString(), QStringLiteral("start"));
        QCOMPARE(objects.first().value("schemaVersion").toInt(), 1);
        QCOMPARE(objects.first().value("target").toString(), options.target);
        QCOMPARE(objects.last().value("type").toString(), QStringLiteral("summary"));
        // The summary names the generation the run added to the destination's receipt.
        QVERIFY(objects.last().value("receipt").toString().startsWith(options.target +
                                                                      QStringLiteral("/ascmhl/0001_")));

        // Keyed by the index in the list, because an entry is printed when it is settled and the
        // order of the lines is not the order of the list. A line without an index lands at -1 and
        // leaves a gap that the comparisons below find.
        QHash<int, QJsonObject> entries;
        for (const QJsonObject &object : objects.mid(1, 4)) {
            QCOMPARE(object.value("type").toString(), QStringLiteral("entry"));
            entries.insert(object.value("index").toInt(-1), object);
        }
        QCOMPARE(entries.size(), 4);
        const QString card = options.card + QStringLiteral("/DCIM/100CANON/");
        // The whole object is compared, so a reader can count on every key being there, even with
        // empty lists. This photo has one star and fails the filter, hence no path on the card is
        // given either.
        QCOMPARE(entries[0], (QJsonObject{{"type", "entry"},
                                          {"index", 0},
                                          {"entry", "IMG_0001.JPG"},
                                          {"outcome", "filtered"},
                                          {"cardPaths", QJsonArray()},
                                          {"destinationPaths", QJsonArray()},
                                          {"backupPaths", QJsonArray()},
                                          {"renamed", false},
                                          {"reason", "ratingFilter"},
                                          {"reasonText", ""},
                                          {"mergedInto", QJsonValue::Null}}));
        QCOMPARE(entries[1].value("outcome").toString(), QStringLiteral("copied"));
        QCOMPARE(entries[1].value("reason"), QJsonValue(QJsonValue::Null));
        // IMG_0002.JPG was taken by the other photo, so the copy became IMG_0002_2.JPG and says
        // so.
        QCOMPARE(entries[1].value("renamed"), QJsonValue(true));
        QCOMPARE(entries[1].value("cardPaths").toArray(), QJsonArray{QJsonValue(card + "IMG_0002.JPG")});
        QCOMPARE(entries[1].value("destinationPaths").toArray(),
                 QJsonArray{QJsonValue(options.target + QStringLiteral("/IMG_0002_2.JPG"))});
        QCOMPARE(entries[2].value("entry").toString(), QStringLiteral("IMG_0003.JPG"));
        // This entry has four stars and passes the filter; otherwise it would be reported as
        // filtered and never as missing.
        QCOMPARE(entries[3], (QJsonObject{{"type", "entry"},
                                          {"index", 3},
                                          {"entry", "IMG_9999.JPG"},
                                          {"outcome", "missing"},
                                          {"cardPaths", QJsonArray()},
                                          {"destinationPaths", QJsonArray()},
                                          {"backupPaths", QJsonArray()},
                                          {"renamed", false},
                                          {"reason", "notOnCard"},
                                          {"reasonText", "Missing: IMG_9999.JPG"},
                                          {"mergedInto", QJsonValue::Null}}));

        const QJsonObject summary = objects.last();
        QCOMPARE(summary.value("schemaVersion").toInt(), 1);
        QCOMPARE(summary.value("ending").toString(), QStringLiteral("finished"));
        QCOMPARE(summary.value("exitCode").toInt(), int(cli::exitIncomplete));
        QCOMPARE(summary.value("entries").toInt(), 4);
        // Each entry is counted under one outcome: 2 copied, 1 missing and 1 filtered make the 4
        // entries. Outcomes that did not occur are listed with 0.
        QCOMPARE(summary.value("counts").toObject(), (QJsonObject{{"copied", 2},
                                                                  {"copiedWithoutMetadata", 0},
                                                                  {"destinationOnly", 0},
                                                                  {"missing", 1},
                                                                  {"notCopied", 0},
                                                                  {"filtered", 1}}));
        QCOMPARE(summary.value("copied").toInt(), 2);
        // Twice the size of the photo on the card. Stars and notes written into a copy must not
        // change this figure.
        QCOMPARE(summary.value("bytes").toInteger(), 2 * qint64(tinyJpeg().size()));
        QVERIFY(summary.value("seconds").toDouble() > 0);
        QCOMPARE(summary.value("reason"), QJsonValue(QJsonValue::Null));
    }

    // A list that names one photo twice with different stars and notes: its copy, and the sidecar beside
    // its RAW file, carry the highest stars and both notes; the log names the rows, the second entry
    // says which entry it was merged into, and it counts as no copy of its own.
    void importMergesEntriesThatNameOnePhoto() {
        // The tags of the copies are read with the real ExifTool, so without it there is nothing
        // to check.
        if (!QFileInfo(QStringLiteral("/usr/bin/exiftool")).isExecutable())
            QSKIP("ExifTool is not installed");
        const QString card = path(QStringLiteral("card/DCIM/100CANON/"));
        QVERIFY(writeFile(card + QStringLiteral("IMG_0002.JPG"), tinyJpeg()));
        // Not a real RAW file: ExifTool cannot write into it, so it is copied plainly, with its sidecar.
        QVERIFY(writeFile(card + QStringLiteral("IMG_0002.CR3"), "not really a CR3"));
        const QString colour = QStringLiteral("Colour version, crop tighter");
        const QString print = QStringLiteral("Also as black and white print 30x45");
        // Two entries for one file: 2 and 5 stars, with different notes. Taking either entry alone
        // would lose the stars of one or the note of the other.
        cli::Options options = importFrom(writeList(m_dir->path(), QStringLiteral("list.json"),
                                                    {Photo(QStringLiteral("IMG_0002.JPG"), 2, colour),
                                                     Photo(QStringLiteral("IMG_0002.JPG"), 5, print)}));
        options.json = true;
        // Takes the RAW file along with the JPEG of the same name, although the list names only
        // the JPEG.
        options.copyMode = CopyMode::both;
        options.sidecars = true;
        Collected collected;
        QCOMPARE(QCoro::waitFor(cli::run(options, englishText(), collected.output())), cli::exitSuccess);

        // The JPEG carries the values itself; the .xmp file carries them for the RAW file, which
        // is copied unchanged.
        for (const QString &name : {QStringLiteral("IMG_0002.JPG"), QStringLiteral("IMG_0002.xmp")}) {
            const QString copy = options.target + u'/' + name;
            QCOMPARE(testing::readTagText(copy, QStringLiteral("XMP:Rating")), QStringLiteral("5"));
            // The notes are joined in the order of the list, one to a line.
            QCOMPARE(testing::readTagText(copy, QStringLiteral("XMP:Description")), colour + u'\n' + print);
        }
        QVERIFY2(collected.err.contains(QStringLiteral("⚠️ IMG_0002.JPG: rows 1, 2 name the same photo "
                                                       "with different stars or notes – its one "
                                                       "copy carries the highest stars and every note")),
                 qPrintable(collected.err.join(u'\n')));
        // Two files from one photo: the JPEG and the RAW file count, the sidecar does not, and the
        // merged entry adds nothing.
        QVERIFY2(collected.err.last().startsWith(QStringLiteral("✅ Done: 2 files copied (1 entry)")),
                 qPrintable(collected.err.last()));

        QHash<int, QJsonObject> entries;
        QJsonObject summary;
        for (const QString &line : std::as_const(collected.out)) {
            const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
            if (object.value("type") == QLatin1StringView("entry"))
                entries.insert(object.value("index").toInt(-1), object);
            else if (object.value("type") == QLatin1StringView("summary"))
                summary = object;
        }
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[0].value("mergedInto"), QJsonValue(QJsonValue::Null));
        // The RAW file comes before the JPEG; arrays are compared in order.
        const QJsonArray copies{QJsonValue(options.target + QStringLiteral("/IMG_0002.CR3")),
                                QJsonValue(options.target + QStringLiteral("/IMG_0002.JPG"))};
        QCOMPARE(entries[0].value("destinationPaths").toArray(), copies);
        QCOMPARE(entries[1].value("outcome").toString(), QStringLiteral("copied"));
        // The number is the index of the entry that took this one in. The merged entry still
        // reports the outcome and paths of the shared copies, so a script can look up either entry
        // alone.
        QCOMPARE(entries[1].value("mergedInto"), QJsonValue(0));
        QCOMPARE(entries[1].value("destinationPaths").toArray(), copies);
        // The two figures of 2 that follow count different things: `copied` counts files, the RAW
        // file and the JPEG, while the one among `counts` counts entries, both of which ended as
        // copied.
        QCOMPARE(summary.value("merged"), QJsonValue(1));
        QCOMPARE(summary.value("copied"), QJsonValue(2));
        QCOMPARE(summary.value("counts").toObject().value("copied"), QJsonValue(2));
    }

    // A script reads the reasons' codes: the description of --json names every one.
    void helpNamesEveryReasonCode() {
        QString text;
        // The section is found by its title. If the title is changed, the text stays empty and the
        // check after the loop fails instead of passing over nothing.
        for (const cli::HelpSection &section : cli::help().sections) {
            if (section.title == QLatin1StringView("JSON output"))
                text = section.paragraphs.join(u' ');
        }
        QVERIFY(!text.isEmpty());
        // Goes through the numeric values from the first code to the last. That needs an
        // enumeration without gaps that starts with notOnCard and ends with backupLost; a code
        // added behind backupLost is checked only after this limit is moved.
        for (int code = int(ReasonCode::notOnCard); code <= int(ReasonCode::backupLost); ++code) {
            const QString name = reasonCodeName(ReasonCode(code));
            QVERIFY2(text.contains(name), qPrintable(name));
        }
    }

    // The reasons' codes are the same in every language; their texts follow the language.
    void jsonReasonCodesIgnoreTheLanguage() {
        QList<Photo> photos;
        makeCard(1, &photos);
        photos << Photo(QStringLiteral("IMG_9999.JPG"), 4);
        const QString list = writeList(m_dir->path(), QStringLiteral("run.json"), photos);
        // One entry per language, so the same missing photo can be compared across both runs.
        QHash<QString, QJsonObject> missing;
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
            cli::Options options = importFrom(list);
            options.json = true;
            // Each language gets a destination of its own; otherwise the second run would meet the
            // first one's copy.
            options.target = path(QStringLiteral("out-") + language);
            Collected collected;
            QCOMPARE(
                QCoro::waitFor(cli::run(options, AppText(*AppLocale::parse(language)), collected.output())),
                cli::exitIncomplete);
            for (const QString &line : std::as_const(collected.out)) {
                const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
                if (object.value("entry") == QLatin1StringView("IMG_9999.JPG"))
                    missing.insert(language, object);
            }
        }
        // The code is what a script compares and must stay the same; the text beside it is for
        // people and is translated.
        QCOMPARE(missing["en"].value("reason").toString(), QStringLiteral("notOnCard"));
        QCOMPARE(missing["de"].value("reason").toString(), QStringLiteral("notOnCard"));
        QCOMPARE(missing["en"].value("reasonText").toString(), QStringLiteral("Missing: IMG_9999.JPG"));
        QCOMPARE(missing["de"].value("reasonText").toString(), QStringLiteral("Fehlt: IMG_9999.JPG"));
    }

    // A list that cannot be read: the run does not start, and the summary says why.
    void importJsonOfAListThatFails() {
        cli::Options options = importFrom(path(QStringLiteral("missing.csv")));
        options.json = true;
        Collected collected;
        QCOMPARE(QCoro::waitFor(cli::run(options, englishText(), collected.output())), cli::exitNotStarted);
        // Only the start and the summary: without a readable list there are no entries to report.
        // The reader still gets both ends of the stream and does not have to treat this case
        // apart.
        QCOMPARE(collected.out.size(), 2);
        const QJsonObject summary = QJsonDocument::fromJson(collected.out.last().toUtf8()).object();
        QCOMPARE(summary.value("type").toString(), QStringLiteral("summary"));
        QCOMPARE(summary.value("ending").toString(), QStringLiteral("refused"));
        QCOMPARE(summary.value("reason").toString(), QStringLiteral("listUnreadable"));
        QCOMPARE(summary.value("reasonText").toString(),
                 QStringLiteral("missing.csv: No such file or directory"));
        QCOMPARE(summary.value("exitCode").toInt(), int(cli::exitNotStarted));
        QCOMPARE(summary.value("entries").toInt(), 0);
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("out"))));
    }

    // A dry run prints the plan and writes nothing anywhere, not even the destination folder; with
    // --json each entry is planned, missing or filtered, with the names its copies would get.
    void dryRunWritesNothing() {
        QList<Photo> photos;
        makeCard(2, &photos);
        photos << Photo(QStringLiteral("IMG_9999.JPG"), 4);
        cli::Options options = importFrom(writeList(m_dir->path(), QStringLiteral("run.json"), photos));
        options.dryRun = true;
        options.json = true;
        // A snapshot of everything below the test's folder with path, size and time of change,
        // hidden files included. A rewritten file shows by its time even if its size is the same,
        // and a file made in a subfolder and removed again shows by the time of that folder.
        const auto everything = [this] {
            QStringList entries;
            QDirIterator it(m_dir->path(),
                            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo info(it.next());
                entries << info.filePath() + u' ' + QString::number(info.size()) + u' ' +
                               QString::number(info.lastModified().toMSecsSinceEpoch());
            }
            // QDirIterator promises no order; sorted, two snapshots can be compared.
            entries.sort();
            return entries;
        };
        const QStringList before = everything();
        Collected collected;
        QCOMPARE(QCoro::waitFor(cli::run(options, englishText(), collected.output())), cli::exitIncomplete);
        QCOMPARE(everything(), before);
        QVERIFY(!QFileInfo::exists(options.target));
        QVERIFY(collected.err.last().startsWith(QStringLiteral("⚠️ Dry run: 2 files (")));
        QVERIFY(collected.err.contains(
            QStringLiteral("ℹ️ The destination folder does not exist yet; the import "
                           "would create it: ") +
            options.target));

        // The start, three entries and the summary. The lines are read by position below: 1 is the
        // first photo, 3 the missing one.
        QCOMPARE(collected.out.size(), 5);
        const QJsonObject first = QJsonDocument::fromJson(collected.out.at(1).toUtf8()).object();
        QCOMPARE(first.value("outcome").toString(), QStringLiteral("planned"));
        QCOMPARE(first.value("destinationPaths").toArray(),
                 QJsonArray{QJsonValue(options.target + QStringLiteral("/IMG_0001.JPG"))});
        QCOMPARE(QJsonDocument::fromJson(collected.out.at(3).toUtf8()).object().value("outcome").toString(),
                 QStringLiteral("missing"));
        // `plannedCopies` says what an import would do, while `copied` stays 0 because nothing was
        // done. The ending "planned" keeps such a summary apart from that of a real run.
        const QJsonObject summary = QJsonDocument::fromJson(collected.out.last().toUtf8()).object();
        QCOMPARE(summary.value("dryRun"), QJsonValue(true));
        QCOMPARE(summary.value("ending").toString(), QStringLiteral("planned"));
        QCOMPARE(summary.value("destinationMissing"), QJsonValue(true));
        QCOMPARE(summary.value("counts").toObject().value("planned").toInt(), 2);
        QCOMPARE(summary.value("plannedCopies").toInt(), 2);
        QCOMPARE(summary.value("copied").toInt(), 0);

        // Every photo found: exit code 0.
        options.list = writeList(m_dir->path(), QStringLiteral("found.json"), photos.mid(0, 2));
        // `options` still asks for a dry run, so this too only plans. The list now holds just the
        // two photos that are on the card, and without a missing one the code is 0.
        Collected found;
        QCOMPARE(QCoro::waitFor(cli::run(options, englishText(), found.output())), cli::exitSuccess);
        QVERIFY(!QFileInfo::exists(options.target));
    }

    // An interrupt during copying cancels cleanly: the summary line, no temporary file, exit code 4.
    void interruptCancelsTheCopying() {
        cli::Options options = importFrom(makeCard(6));
        cli::Interrupt interrupt;
        QStringList out;
        // The request comes with the log line of the second photo of six, in the middle of the
        // copying.
        const cli::Output output = interruptingOutput(out, interrupt, QStringLiteral("→ IMG_0002"));
        QCOMPARE(QCoro::waitFor(cli::run(options, englishText(), output, &interrupt)), cli::exitCancelled);
        // The copy under way finishes; those written ahead of their turn are dropped.
        const int copied = 2;
        // With 2 of 6 copied the line reads "2 files copied, 4 not copied": the two figures must
        // add up to the whole list.
        QCOMPARE(out.last(),
                 QStringLiteral("⏹ Canceled: %1 files copied, %2 not copied.").arg(copied).arg(6 - copied));
        QStringList expected;
        for (int i = 1; i <= copied; ++i)
            expected << QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QChar(u'0'));
        // The exact list of names: a third photo that was already written ahead would show here,
        // even though the summary does not count it.
        QCOMPARE(filesIn(options.target), expected);
    }

    // An interrupt before the run has begun ends the command without importing.
    void interruptBeforeTheRun() {
        cli::Options options = importFrom(makeCard(2));
        cli::Interrupt interrupt;
        QStringList out;
        // Reacts to the line that announces the list, which comes before the copying begins. The
        // message then differs from the one of a run that was stopped halfway, and no destination
        // folder is made.
        const cli::Output output = interruptingOutput(out, interrupt, QStringLiteral("📄 "));
        QCOMPARE(QCoro::waitFor(cli::run(options, englishText(), output, &interrupt)), cli::exitCancelled);
        QCOMPARE(out.last(), QStringLiteral("⏹ Canceled – nothing copied yet."));
        QVERIFY(!QFileInfo::exists(options.target));
    }

    // The real program: an import with ExifTool writes the ratings and notes and leaves the user's
    // settings alone; `show --json` prints the rows; bad usage exits with 2.
    // --eject: after a run that ended ✅ the card the system mounted is unmounted, then powered off,
    // through the volume service on the system bus (here a stand-in on a bus of the test's own); after
    // one that ended ⚠️ it is left alone.
    void programEjectsTheCard_data() {
        QTest::addColumn<bool>("allFound");
        QTest::newRow("every photo copied") << true;
        QTest::newRow("a photo missing") << false;
    }

    void programEjectsTheCard() {
        QFETCH(bool, allFound);
        if (!QFileInfo(QStringLiteral("/usr/bin/exiftool")).isExecutable())
            QSKIP("ExifTool is not installed");
        // A bus daemon started for this test alone. Without one the test is skipped; it must not
        // fall back to the computer's real system bus and its real drives.
        const testing::PrivateBus bus;
        if (bus.error())
            QSKIP(qPrintable(*bus.error()));
        testing::FakeUDisks service(bus.connect(QStringLiteral("udisks")));
        QList<Photo> photos;
        QString list = makeCard(2, &photos);
        // Written under the same name, so the list made with the card is replaced by one with an
        // extra entry that has no file.
        if (!allFound)
            list = writeList(m_dir->path(), QStringLiteral("list.json"),
                             photos << Photo(QStringLiteral("IMG_0099.JPG")));
        // The mount point is the card folder itself. This is how the program can tell that the
        // folder it imported from is a removable volume, and which one.
        service.add({.name = QStringLiteral("sdb"),
                     .mountPoint = path(QStringLiteral("card")),
                     .label = QStringLiteral("EOS_DIGITAL")});
        QProcess import;
        QProcessEnvironment environment = englishEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QString::fromUtf8(bus.address()));
        import.setProcessEnvironment(environment);
        // The stand-in answers through this test's event loop while the program runs.
        QSignalSpy finished(&import, &QProcess::finished);
        import.start(programPath(), importArguments(list) << QStringLiteral("--eject"));
        QVERIFY(finished.wait(120000));
        const QStringList lines =
            QString::fromUtf8(import.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        if (allFound) {
            QCOMPARE(import.exitCode(), 0);
            QCOMPARE(lines.last(), QStringLiteral("⏏️ EOS_DIGITAL can be removed"));
            // The order counts: a drive switched off before its volume is unmounted could lose
            // data. The first call goes to the volume, the second to the drive it belongs to.
            QCOMPARE(service.calls, (QStringList{QStringLiteral("Unmount ") +
                                                     testing::FakeUDisks::blockPath(QStringLiteral("sdb")),
                                                 QStringLiteral("PowerOff ") +
                                                     testing::FakeUDisks::drivePath(QStringLiteral("sdb"))}));
        } else {
            QCOMPARE(import.exitCode(), 1);
            QVERIFY2(lines.last().startsWith(QStringLiteral("⚠️")), qPrintable(lines.join(u'\n')));
            // Not even an unmount is tried: the user may still need the card to look for the
            // missing photo.
            QCOMPARE(service.calls, QStringList());
        }
    }

    void programEndToEnd() {
        if (!QFileInfo(QStringLiteral("/usr/bin/exiftool")).isExecutable())
            QSKIP("ExifTool is not installed");
        QVERIFY(QFileInfo(programPath()).isExecutable());
        const QString list = makeCard(3);
        // An empty folder in the place of the user's settings. It protects the developer's real
        // ones and, still empty after the import, proves that the command stores nothing although
        // it was given options.
        const QString config = path(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(config));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.remove(QStringLiteral("LANGUAGE"));

        QProcess import;
        import.setProcessEnvironment(environment);
        import.start(programPath(),
                     {QStringLiteral("import"), list, QStringLiteral("--card"), path(QStringLiteral("card")),
                      QStringLiteral("--target"), path(QStringLiteral("out")), QStringLiteral("--copy-mode"),
                      QStringLiteral("imageOnly"), QStringLiteral("--no-subfolders")});
        QVERIFY(import.waitForFinished(120000));
        const QStringList lines =
            QString::fromUtf8(import.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(import.exitStatus(), QProcess::NormalExit);
        QCOMPARE(import.exitCode(), 0);
        QVERIFY2(lines.first().startsWith(QStringLiteral("🔧 ExifTool ")), qPrintable(lines.join(u'\n')));
        // The second photo has two stars and the note "note 2" from makeCard, which ties the log
        // line to the right entry.
        QVERIFY(lines.contains(QStringLiteral("→ IMG_0002.JPG ★★ [note 2]")));
        QCOMPARE(lines.last(), QStringLiteral("✅ Done: 3 files copied."));
        const QString out = path(QStringLiteral("out"));
        QCOMPARE(filesIn(out), (QStringList{"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG"}));
        // Read back by a separate ExifTool, so the test does not depend on what the program says
        // about its own copies.
        QCOMPARE(readTag(out + QStringLiteral("/IMG_0003.JPG"), QStringLiteral("XMP:Rating")),
                 QStringLiteral("3"));
        QCOMPARE(readTag(out + QStringLiteral("/IMG_0003.JPG"), QStringLiteral("XMP:Description")),
                 QStringLiteral("note 3"));
        QVERIFY(QDir(config).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

        QProcess show;
        show.setProcessEnvironment(environment);
        show.start(programPath(), {QStringLiteral("show"), QStringLiteral("--json"), list});
        QVERIFY(show.waitForFinished(30000));
        QCOMPARE(show.exitCode(), 0);
        const QJsonObject shown = QJsonDocument::fromJson(show.readAllStandardOutput()).object();
        QCOMPARE(shown.value(QStringLiteral("format")).toString(), QStringLiteral("json"));
        // The list has no name of its own, so the name of the file, list.json, serves without its
        // ending.
        QCOMPARE(shown.value(QStringLiteral("name")).toString(), QStringLiteral("list"));
        QCOMPARE(shown.value(QStringLiteral("entries")).toArray().size(), 3);
        QCOMPARE(shown.value(QStringLiteral("entries"))
                     .toArray()
                     .at(1)
                     .toObject()
                     .value(QStringLiteral("rating"))
                     .toInt(),
                 2);

        QProcess usage;
        // A correct command with a required option left out. Such an error goes to standard error
        // with a hint, has a code of its own and leaves standard output empty.
        usage.start(programPath(), {QStringLiteral("import"), list});
        QVERIFY(usage.waitForFinished(30000));
        QCOMPARE(usage.exitCode(), int(cli::exitUsage));
        QCOMPARE(usage.readAllStandardError(),
                 "corvella: import needs --card DIR\nTry 'corvella --help' for more information.\n");
        QVERIFY(usage.readAllStandardOutput().isEmpty());

        QProcess help;
        help.start(programPath(), {QStringLiteral("--help")});
        QVERIFY(help.waitForFinished(30000));
        QCOMPARE(help.exitCode(), 0);
        QVERIFY(help.readAllStandardOutput().startsWith("Usage:\n  corvella show [--json] [--plain] LIST\n"));

        QProcess version;
        version.start(programPath(), {QStringLiteral("--version")});
        QVERIFY(version.waitForFinished(30000));
        QCOMPARE(version.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(version.readAllStandardOutput()),
                 QStringLiteral("corvella ") + cli::version() + u'\n');
        // Three numbers with dots and nothing else: "1.2.3" passes, "1.2" and "1.2.3-beta" do not.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(cli::version()).hasMatch());
    }

    // Plain output: the log's markers as words, the program's typographic marks in ASCII, letters kept.
    void plainText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("done") << "✅ Done: 3 files copied."
                              << "[ok] Done: 3 files copied.";
        QTest::newRow("warning") << "⚠️ Done: 3 files copied, 1 not found."
                                 << "[warning] Done: 3 files copied, 1 not found.";
        QTest::newRow("refused") << "⛔️ No matching files – nothing copied."
                                 << "[error] No matching files - nothing copied.";
        // Emoji may come with or without an invisible variation selector behind them. Both forms
        // of a marker must give the same word, and the selector must not be left in the text.
        QTest::newRow("marker without emoji form") << "⛔ Card empty"
                                                   << "[error] Card empty";
        QTest::newRow("cancelled") << "⏹ Canceled: 2 files copied."
                                   << "[cancelled] Canceled: 2 files copied.";
        QTest::newRow("marker in emoji form") << "⏹️ Canceled"
                                              << "[cancelled] Canceled";
        // Arrow and stars are replaced character by character, so two stars stay two characters
        // wide.
        QTest::newRow("copy") << "→ IMG_0002.JPG ★★ [note 2]"
                              << "-> IMG_0002.JPG ** [note 2]";
        QTest::newRow("detail") << "   ↳ ExifTool: stopped by signal 11 – file copied without metadata"
                                << "   -> ExifTool: stopped by signal 11 - file copied without metadata";
        // A marker without a word of its own still becomes ASCII, so a new one in the log cannot
        // break plain output.
        QTest::newRow("unknown marker") << "🧾 Receipt written"
                                        << "[*] Receipt written";
        // The narrow and the ordinary no-break space, as some languages put them before a percent
        // sign or a unit, become plain blanks. They are written as escapes because they could not
        // be told from a blank in the source.
        QTest::newRow("progress") << QString::fromUtf16(u"Copying… 45\u202F% · 3 of 7 files · 1,5\u00A0Mo/s")
                                  << "Copying... 45 % | 3 of 7 files | 1,5 Mo/s";
        QTest::newRow("letters and quotes") << "ℹ️ Liste „Hochzeit“ übernommen"
                                            << "[info] Liste \"Hochzeit\" übernommen";
        // A line that starts with a letter outside ASCII has no marker; the name must not be taken
        // for one.
        QTest::newRow("name first") << "Ärger.JPG ★"
                                    << "Ärger.JPG *";
        // Markers are replaced at the start of each line, not just of the text, and the final line
        // break is kept.
        QTest::newRow("lines") << "✅ a\n🔧 b\n"
                               << "[ok] a\n[tool] b\n";
    }

    void plainText() {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(cli::plainText(text), plain);
    }

    // Where the locale is not UTF-8, or with --plain, the program writes plain output: markers as words,
    // stars as asterisks, times in ISO form; without a word from Qt about the locale. JSON stays as it is.
    void programPlainOutput_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("plainOption");
        QTest::addColumn<bool>("plain");
        // Without any option: the locale alone switches to plain output, since it cannot show the
        // emoji.
        QTest::newRow("LANG=C") << "C" << false << true;
        QTest::newRow("--plain in UTF-8") << "C.UTF-8" << true << true;
        QTest::newRow("UTF-8") << "C.UTF-8" << false << false;
    }

    void programPlainOutput() {
        QFETCH(QString, locale);
        QFETCH(bool, plainOption);
        QFETCH(bool, plain);
        // "act" alone lets the fake do its work for each photo; compare
        // programCountsCopiesWithoutStarsAndNotes, which puts a crash in front of it.
        const QString program = installWithExifTool(QStringLiteral("act"));
        QVERIFY(!program.isEmpty());
        const QString list = writeList(m_dir->path(), QStringLiteral("list.json"),
                                       {Photo(QStringLiteral("IMG_0001.JPG"), 3, QStringLiteral("Grüße"),
                                              QStringLiteral("2024-05-01T14:11:12"))});
        writeFile(path(QStringLiteral("card/DCIM/IMG_0001.JPG")), tinyJpeg());
        QProcessEnvironment environment = englishEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), locale);
        const QStringList plainArgument =
            plainOption ? QStringList{QStringLiteral("--plain")} : QStringList();
        // Runs the program with the row's locale and, where asked for, --plain at the end; gives
        // the lines of standard output and the whole of standard error, so each call below can
        // check both.
        const auto run = [&](const QStringList &arguments) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(program, arguments + plainArgument);
            process.waitForFinished(60000);
            return std::pair{
                QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
                QString::fromUtf8(process.readAllStandardError())};
        };

        const auto [table, showErrors] = run({QStringLiteral("show"), list});
        QCOMPARE(showErrors, QString());
        // The author's column stays empty between the note and the capture time.
        const QString row = QStringLiteral("IMG_0001.JPG  %1    Grüße          %2");
        QCOMPARE(table.value(2),
                 plain ? row.arg(QStringLiteral("***"), QStringLiteral("2024-05-01  14:11:12"))
                       : row.arg(QStringLiteral("★★★"), QString::fromUtf16(u"05/01/2024  2:11:12\u202FPM")));

        const auto [log, importErrors] = run(importArguments(list));
        // Empty also means that no progress line was drawn: standard error is a pipe here.
        QCOMPARE(importErrors, QString());
        QCOMPARE(log.first(), plain ? QStringLiteral("[tool] ExifTool 99.0 found")
                                    : QStringLiteral("🔧 ExifTool 99.0 found"));
        QVERIFY2(log.contains(plain ? QStringLiteral("-> IMG_0001.JPG *** [Grüße]")
                                    : QStringLiteral("→ IMG_0001.JPG ★★★ [Grüße]")),
                 qPrintable(log.join(u'\n')));
        QCOMPARE(log.last(), plain ? QStringLiteral("[ok] Done: 1 file copied.")
                                   : QStringLiteral("✅ Done: 1 file copied."));
        // Latin-1 and UTF-8 give the same bytes for ASCII only: "ü" is one byte in the first and
        // two in the second. The list's own word is taken out first, from a copy, because remove()
        // changes the string it is called on.
        if (plain) {
            // Only the list's own words are not ASCII.
            for (const QString &line : log)
                QVERIFY2(QString(line).remove(QStringLiteral("Grüße")).toLatin1() ==
                             QString(line).remove(QStringLiteral("Grüße")).toUtf8(),
                         qPrintable(line));
        }

        // Without the first copy in the way, the third run again has something to copy and reports
        // the photo as copied.
        QVERIFY(QDir(path(QStringLiteral("out"))).removeRecursively());
        const auto [json, jsonLog] = run(importArguments(list) + QStringList{QStringLiteral("--json")});
        // The start, the one entry and the summary. The log has moved to standard error, and it
        // follows the plain setting there while the JSON does not.
        QCOMPARE(json.size(), 3);
        QCOMPARE(QJsonDocument::fromJson(json.at(1).toUtf8()).object().value("outcome").toString(),
                 QStringLiteral("copied"));
        QVERIFY2(jsonLog.contains(plain ? QStringLiteral("[ok] Done") : QStringLiteral("✅ Done")),
                 qPrintable(jsonLog));
    }

    // The progress line follows the copying: percentage and files at each copy, then the speed and the
    // time left once they can be told, and it goes away when the copying ends.
    void progressLineFollowsTheCopying() {
        fixture::Harness harness;
        // Time passes only when somebody asks for it. The controller and the progress line share
        // this clock, so speed and time left can be worked out at once, without a copy that really
        // takes seconds.
        qint64 now = 0;
        // Every look at the clock is a second later.
        const auto clock = [&now] { return now += 1000; };
        harness.controller.setClock(clock);
        QList<Photo> photos;
        for (int i = 1; i <= 5; ++i) {
            const QString name = QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
            // Five files of the same size, 200,000 bytes each, so each finished file is exactly
            // 20% of the whole.
            writeFile(path(QStringLiteral("card/") + name), QByteArray(200'000, 'x'));
            photos << Photo(name);
        }
        QCoro::waitFor(
            harness.controller.loadList(writeList(m_dir->path(), QStringLiteral("list.json"), photos)));
        // The answers are given out in the order of the questions: the card for the first folder
        // asked for, the destination for the second.
        harness.chooser.answers = {path(QStringLiteral("card")), path(QStringLiteral("out"))};
        QCoro::waitFor(harness.controller.chooseSourceFolder());
        QCoro::waitFor(harness.controller.chooseTargetFolder());

        QStringList shown;
        {
            // The line lives in a block of its own: it follows the controller from before the
            // start, and it is gone before the collected texts are judged.
            const cli::ProgressLine line(
                harness.controller, [&shown](const QString &text) { shown << text; },
                /*plain=*/false, clock);
            QCoro::waitFor(harness.controller.startImport());
        }
        QCOMPARE(filesIn(path(QStringLiteral("out"))).size(), 5);
        // The first text, the empty one at the end and at least one in between; with fewer, the
        // loop below would have nothing to look at.
        QVERIFY2(shown.size() >= 3, qPrintable(shown.join(u'\n')));
        QCOMPARE(shown.first(), QStringLiteral("Copying… 0% · 0 of 5 files"));
        // An empty text takes the line off the screen, so that the next output starts on a clean
        // line.
        QCOMPARE(shown.last(), QString());
        // Group 1 is the percentage and group 2 the number of finished files. Speed and time left
        // are required but not compared, as they depend on how often the clock was asked.
        static const QRegularExpression full(
            QStringLiteral("^Copying… (\\d+)% · (\\d) of 5 files · \\d+\\.\\d MB/s · About \\d+ \\w+ left$"));
        int lastFiles = 0;
        bool withSpeed = false;
        // Leaves out the first and the last text, which were checked above.
        for (const QString &text : shown.mid(1, shown.size() - 2)) {
            const QRegularExpressionMatch match = full.match(text);
            if (!match.hasMatch()) {
                // The short form without a speed is allowed only until the full one has appeared;
                // falling back to it would make the line flicker.
                QVERIFY2(!withSpeed && text.startsWith(QStringLiteral("Copying… ")), qPrintable(text));
                continue;
            }
            withSpeed = true;
            // Three finished files of five have to read 60%. Percentage and count so come from the
            // same moment, and the count never goes back.
            QCOMPARE(match.captured(1).toInt(), match.captured(2).toInt() * 20);
            QVERIFY(match.captured(2).toInt() >= lastFiles);
            lastFiles = match.captured(2).toInt();
        }
        QVERIFY2(withSpeed, qPrintable(shown.join(u'\n')));
    }

    // On a terminal the copying's progress is drawn on standard error and redrawn in place; when it
    // ends, only the log's lines are left on the screen. Not with --quiet, and never into a pipe.
    void progressLineOnlyOnATerminal_data() {
        // The missing fourth case, a pipe with --quiet, differs from the plain pipe in nothing
        // this test could see.
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<bool>("quiet");
        QTest::newRow("terminal") << true << false;
        QTest::newRow("terminal, --quiet") << true << true;
        QTest::newRow("pipe") << false << false;
    }

    void progressLineOnlyOnATerminal() {
        QFETCH(bool, terminal);
        QFETCH(bool, quiet);
        const QString program = installWithExifTool(QStringLiteral("act"));
        QVERIFY(!program.isEmpty());
        const QString list = makeCard(3);
        const QStringList arguments =
            importArguments(list) + (quiet ? QStringList{"--quiet"} : QStringList());
        int exitCode = -1;
        QByteArray written;
        if (terminal) {
            // Both streams end up on the one terminal, so the log and the progress line mix here
            // as they would in front of a user.
            written = runOnTerminal(program, arguments, englishEnvironment(), exitCode);
        } else {
            QProcess import;
            import.setProcessEnvironment(englishEnvironment());
            import.start(program, arguments);
            QVERIFY(import.waitForFinished(60000));
            exitCode = import.exitCode();
            // One stream after the other: their order to each other is lost in pipes, but the
            // checks below need only the log to come first.
            written = import.readAllStandardOutput() + import.readAllStandardError();
        }
        QCOMPARE(exitCode, 0);
        // The carriage return in front shows that the line is drawn over itself. The next check is
        // wider and finds the word anywhere, so without a terminal, or with --quiet, no trace of
        // it is allowed.
        QCOMPARE(written.contains("\rCopying… 0% · 0 of 3 files"), terminal && !quiet);
        QCOMPARE(written.contains("Copying…"), terminal && !quiet);
        // The raw bytes still contain every redrawn state; only the replayed screen tells whether
        // the log's lines have replaced them completely.
        const QStringList screen = screenOf(written);
        QCOMPARE(screen.first(), QStringLiteral("🔧 ExifTool 99.0 found"));
        QCOMPARE(screen.last(), QStringLiteral("✅ Done: 3 files copied."));
        QCOMPARE(screen.filter(QStringLiteral("→ IMG_")).size(), 3);
        for (const QString &line : screen)
            QVERIFY2(!line.contains(QStringLiteral("Copying")), qPrintable(line));
    }

    // The program, installed beside an ExifTool of its own that crashes on the second photo: that photo
    // is copied plainly, with a line that names the signal, counted as one without stars and notes, and
    // the run ends with a warning and exit code 1.
    void programCountsCopiesWithoutStarsAndNotes() {
        // A shell line in three steps joined by "or": it goes on if $reading is set, or if the
        // photo is not IMG_0002.JPG; only when both fail does the script send itself a
        // segmentation fault. For IMG_0001.JPG the second test holds, the kill is skipped and
        // "act" does the work.
        const QString program = installWithExifTool(
            QStringLiteral("[ \"$reading\" ] || [ \"$photo\" != IMG_0002.JPG ] || kill -SEGV $$\nact"));
        QVERIFY(!program.isEmpty());
        const QString list = makeCard(3);
        QProcess import;
        import.setProcessEnvironment(englishEnvironment());
        import.start(program, importArguments(list));
        QVERIFY(import.waitForFinished(60000));
        const QStringList lines =
            QString::fromUtf8(import.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(import.exitStatus(), QProcess::NormalExit);
        QCOMPARE(import.exitCode(), 1);
        QCOMPARE(lines.first(), QStringLiteral("🔧 ExifTool 99.0 found"));
        const qsizetype second = lines.indexOf(QStringLiteral("→ IMG_0002.JPG ★★ [note 2]"));
        // Above 0, because the first line is the one on ExifTool; -1 would mean that the photo was
        // never logged.
        QVERIFY2(second > 0, qPrintable(lines.join(u'\n')));
        // The detail has to follow its photo directly, or a reader would blame another one. Signal
        // 11 is the segmentation fault sent above.
        QCOMPARE(lines.at(second + 1),
                 QStringLiteral("   ↳ ExifTool: stopped by signal 11 – file copied without metadata"));
        // The photo counts among the 3 copied and again as the 1 without stars and notes: the file
        // itself is complete, yet the run is no full success.
        QCOMPARE(lines.last(), QStringLiteral("⚠️ Done: 3 files copied, 1 without stars and notes."));
        QCOMPARE(filesIn(path(QStringLiteral("out"))),
                 (QStringList{"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG"}));
    }

    // Ctrl-C, a logout or a closed terminal during the copying, sent to the program's whole process group
    // as a terminal does: the program ends with the cancel summary; ExifTool, in a session of its own, is
    // not hit, so every copy made carries its rating; no temporary file is left.
    void programCancelsOnSignal_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("Ctrl-C") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void programCancelsOnSignal() {
        QFETCH(int, signal);
        if (!QFileInfo(QStringLiteral("/usr/bin/exiftool")).isExecutable())
            QSKIP("ExifTool is not installed");
        QList<Photo> photos;
        // Forty photos keep the program copying for long enough that the signal arrives in the
        // middle and not after the end.
        const QString list = makeCard(40, &photos);
        QProcess import;
        startImport(import, list, /*ownProcessGroup=*/true);
        QByteArray seen;
        // The macro evaluates the expression again and again. Reading takes the output away from
        // the process, so each piece is appended to `seen`, and the text is found even when it
        // arrives in two parts.
        QTRY_VERIFY_WITH_TIMEOUT((seen += import.readAllStandardOutput()).contains("→ IMG_0002.JPG"), 60000);
        ::kill(-pid_t(import.processId()), signal);
        QVERIFY(import.waitForFinished(60000));
        seen += import.readAllStandardOutput();
        const QStringList lines = QString::fromUtf8(seen).split(u'\n', Qt::SkipEmptyParts);
        // A normal exit means the program caught the signal and finished its work; a program
        // killed by it would be a CrashExit.
        QCOMPARE(import.exitStatus(), QProcess::NormalExit);
        QCOMPARE(import.exitCode(), int(cli::exitCancelled));
        QVERIFY2(lines.last().startsWith(QStringLiteral("⏹ Canceled: ")), qPrintable(lines.join(u'\n')));
        QVERIFY(lines.last().contains(QStringLiteral(" not copied.")));
        // This note would appear if the signal had reached ExifTool as well and it had died in the
        // middle of a photo.
        QVERIFY2(!seen.contains("without metadata"), seen.constData());
        const QString out = path(QStringLiteral("out"));
        const QStringList files = filesIn(out);
        // At least two, because the second photo had been logged and a copy under way is finished;
        // fewer than 40, or the signal came too late to test anything.
        QVERIFY(files.size() >= 2 && files.size() < 40);
        QStringList copies;
        for (const QString &file : files) {
            QVERIFY2(!file.startsWith(u'.'), qPrintable(file));
            copies << out + u'/' + file;
        }
        const QHash<QString, QJsonObject> xmp = testing::readXmpOfFiles(copies);
        for (const QString &copy : std::as_const(copies)) {
            // "IMG_0007" without its first four characters is "0007", so photo 7, which is
            // photos[6] with the rating 2. A copy without a rating gives -1 and matches none.
            const int number = QFileInfo(copy).baseName().mid(4).toInt();
            QCOMPARE(xmp.value(copy).value(QStringLiteral("Rating")).toInt(-1), photos[number - 1].rating);
        }
    }

    // The ExifTool that answers the version probe in an existing destination writes the copies: the
    // program starts it once. Into a destination still to be made, the probe is a run of its own.
    void programStartsExifToolOnce_data() {
        // In a new destination the probe cannot use the session that writes there later, so one
        // separate start is expected.
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<int>("probes");
        QTest::newRow("existing destination") << true << 0;
        QTest::newRow("new destination") << false << 1;
    }

    void programStartsExifToolOnce() {
        QFETCH(bool, targetExists);
        QFETCH(int, probes);
        const QString program = installWithExifTool(QStringLiteral("act"));
        QVERIFY(!program.isEmpty());
        const QString list = makeCard(1);
        if (targetExists)
            QVERIFY(QDir().mkpath(path(QStringLiteral("out"))));
        QProcess import;
        import.setProcessEnvironment(englishEnvironment());
        import.start(program, importArguments(list));
        QVERIFY(import.waitForFinished(60000));
        const QString out = QString::fromUtf8(import.readAllStandardOutput());
        QCOMPARE(import.exitCode(), 0);
        QVERIFY2(out.startsWith(QStringLiteral("🔧 ExifTool 99.0 found")), qPrintable(out));

        const QString tool = path(QStringLiteral("app/share/corvella-desktop/exiftool/exiftool"));
        // The fake keeps its records beside itself, with one line for each probe; the number of
        // lines is the number of separate probe runs.
        QCOMPARE(testing::fileLines(tool + QStringLiteral(".probes")).size(), probes);
        // One process serves the import (and the probe, when it could), and none is left running.
        const QStringList started = testing::fileLines(tool + QStringLiteral(".starts"));
        // One session, whether or not a probe ran before it. The record of the process that served
        // must name the same id as the record of starts.
        QCOMPARE(started.size(), 1);
        QCOMPARE(testing::fileLines(tool + QStringLiteral(".pid1")), started);
        // The program has already ended at this point, so an ExifTool still found in /proc would
        // have outlived it.
        for (const QString &pid : started)
            QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/") + pid));
        QCOMPARE(filesIn(path(QStringLiteral("out"))), QStringList{"IMG_0001.JPG"});
    }

    // Killed outright in the middle of a run, the program takes its ExifTool with it; the next run into
    // the folder removes what the killed one left and imports normally.
    // Showing a list changes nothing: the first Ctrl-C ends it, while it still reads a long list.
    void showEndsAtTheFirstInterrupt() {
        const QString list = path(QStringLiteral("long.csv"));
        QFile file(list);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Filename;Rating;Description\n");
        // 74 bytes, repeated 300,000 times, make a file of about 22 MB: enough that the program is
        // still reading when the signal arrives.
        const QByteArray row = "DSC_0001.NEF;3;A note that makes the list long enough to read for a while\n";
        for (int i = 0; i < 300'000; ++i)
            file.write(row);
        file.close();
        QProcess show;
        show.setProcessEnvironment(englishEnvironment());
        show.start(programPath(), {QStringLiteral("show"), list});
        QVERIFY(show.waitForStarted());
        // Reading on a worker thread: the program is well under way.
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(show.processId()));
        // The task folder has one entry for each thread. More than one means that the program has
        // got past its start and a second thread exists.
        QTRY_VERIFY(tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() > 1);
        ::kill(pid_t(show.processId()), SIGINT);
        QVERIFY(show.waitForFinished(30000));
        // CrashExit is Qt's word for an end by a signal. Here it is wanted: `show` leaves the
        // signal's default effect in place, while an import catches it to clean up.
        QCOMPARE(show.exitStatus(), QProcess::CrashExit);
    }

    void programKilledLeavesNoExifTool() {
        if (!QFileInfo(QStringLiteral("/usr/bin/exiftool")).isExecutable())
            QSKIP("ExifTool is not installed");
        const QString list = makeCard(40);
        QProcess import;
        startImport(import, list);
        QByteArray seen;
        QTRY_VERIFY_WITH_TIMEOUT((seen += import.readAllStandardOutput()).contains("→ IMG_0002.JPG"), 60000);
        // Listed before the kill: as soon as the program is dead, its children get another parent
        // and could no longer be found this way.
        const QList<qint64> children = childrenOf(import.processId());
        QCOMPARE(children.size(), ExifToolSessions::countFor(40)); // the run's ExifTool sessions
        ::kill(pid_t(import.processId()), SIGKILL);
        QVERIFY(import.waitForFinished(30000));
        QCOMPARE(import.exitStatus(), QProcess::CrashExit);
        // These processes are no children of the test, which therefore cannot wait for them and
        // looks repeatedly until they are gone.
        for (const qint64 child : children)
            QTRY_VERIFY_WITH_TIMEOUT(!testing::isRunning(child), 10000);

        const QString out = path(QStringLiteral("out"));
        // A leftover in the form the program gives its temporary files, with the number of a
        // process that is not this run's. The next run has to recognise it by its name and remove
        // it.
        writeFile(out + QStringLiteral("/.cvl-tmp-999999-7.JPG"), "left by a run that died");
        QProcess again;
        startImport(again, list);
        QVERIFY(again.waitForFinished(120000));
        const QStringList lines =
            QString::fromUtf8(again.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // All 40 count, including those the killed run had already finished.
        QCOMPARE(lines.last(), QStringLiteral("✅ Done: 40 files copied."));
        QCOMPARE(again.exitCode(), 0);
        const QStringList files = filesIn(out);
        // Exactly 40: no photo lies there a second time under a numbered name, and nothing of the
        // killed run is left.
        QCOMPARE(files.size(), 40);
        // The names are sorted and a dot comes before letters, so looking at the first one is
        // enough to find a hidden file.
        QVERIFY(!files.first().startsWith(u'.'));
    }

    // Killed outright while df hangs on the free space (a network volume), the program takes df with it:
    // like ExifTool, df runs in a session of its own and ends with the program.
    void programKilledTakesItsDfAlong() {
        const testing::FakeDf df = testing::FakeDf::hanging();
        QVERIFY(df.isValid());
        const QString list = makeCard(1);
        QProcess import;
        startImport(import, list);
        // The kill must come while df hangs; sent earlier, it would end a program that has no df
        // to take along.
        QTRY_VERIFY_WITH_TIMEOUT(df.isRunning(), 30000);
        const qint64 pid = testing::fileLines(df.pidFile()).value(0).toLongLong();
        // A process whose session number is its own id leads that session. No signal from the
        // terminal's group reaches it, so its end below has to be brought about by the death of
        // the program.
        QCOMPARE(sessionOf(pid), pid);
        ::kill(pid_t(import.processId()), SIGKILL);
        QVERIFY(import.waitForFinished(30000));
        QTRY_VERIFY_WITH_TIMEOUT(!testing::isRunning(pid), 10000);
    }

    // A second program importing into a folder that a run holds is refused at the start; nothing is
    // written.
    void programRefusedWhileAnotherImportWrites() {
        const QString list = makeCard(2);
        const QString out = path(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        // The test itself plays the other import and takes the claim that a run would take.
        // `holder` stays in scope until the end of the test, so the folder is held while the
        // program runs.
        const Destination::Claim holder = Destination::claim(out);
        QVERIFY(holder.destination);
        QProcess import;
        startImport(import, list);
        QVERIFY(import.waitForFinished(60000));
        const QStringList lines =
            QString::fromUtf8(import.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // Refused like any other run that cannot start, with the same exit code, so a script can
        // try again later knowing that nothing was changed.
        QCOMPARE(import.exitCode(), int(cli::exitNotStarted));
        QCOMPARE(lines.last(),
                 QStringLiteral("⛔️ Another import is writing to the destination folder: ") + out +
                     QStringLiteral(" – wait until it has finished or choose another folder. "
                                    "Nothing copied."));
        QVERIFY(filesIn(out).isEmpty());
    }

    // Traced system calls: each copy and sidecar, and the receipt's generation and chain, is flushed to
    // disk before it gets its name, and the folder is flushed after the last rename, before the summary.
    void programFlushesBeforeRenaming() {
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        // Having strace is not enough: containers often forbid tracing. A trial with the harmless
        // command `true` decides between the test and a skip.
        if (strace.isEmpty() || QProcess::execute(strace, {"-o", "/dev/null", "true"}) != 0)
            QSKIP("strace cannot trace programs here");
        QList<Photo> photos;
        makeCard(3, &photos);
        // ExifTool cannot write into it: copied plainly, with a sidecar.
        writeFile(path(QStringLiteral("card/DCIM/100CANON/IMG_0004.CR3")), "not really a CR3");
        photos << Photo(QStringLiteral("IMG_0004.CR3"), 4);
        const QString list = writeList(m_dir->path(), QStringLiteral("list.json"), photos);
        // strace writes here, apart from the program's own output. With -f it follows threads and
        // child processes, and with -y it prints the path behind each descriptor, as in
        // "fsync(7</x/out/name>) = 0"; the expressions below depend on those paths.
        const QString traceLog = path(QStringLiteral("trace.log"));
        QProcess import;
        QProcessEnvironment environment = englishEnvironment();
        // In the sanitizer build: LeakSanitizer cannot run under ptrace and would end the program.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                                               QStringLiteral(":detect_leaks=0"));
        import.setProcessEnvironment(environment);
        import.start(strace, QStringList{"-f", "-y", "-qq", "-e",
                                         "trace=fsync,fdatasync,rename,renameat,renameat2,link,linkat", "-o",
                                         traceLog, programPath()} +
                                 importArguments(list) + QStringList{"--sidecars"});
        QVERIFY(import.waitForFinished(120000));
        QCOMPARE(import.exitCode(), 0);
        const QString out = path(QStringLiteral("out"));
        QCOMPARE(filesIn(out), (QStringList{"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG", "IMG_0004.CR3",
                                            "IMG_0004.xmp"}));

        // A flush on one thread may be cut in two by another thread's call ("<unfinished ...>", then
        // "<... fsync resumed>"); the program renames only after the flush has returned.
        static const QRegularExpression flush(
            QStringLiteral("fsync\\(\\d+<(.*)>(?:\\) = 0| <unfinished \\.\\.\\.>)"));
        // Captures the folder, the temporary name and the final name. RENAME_NOREPLACE makes the
        // kernel refuse when the final name is taken, so a copy cannot overwrite a file that
        // appeared in the meantime.
        static const QRegularExpression rename(
            QStringLiteral("renameat2\\(\\d+<(.*)>, \"(\\.cvl-tmp-[^\"]*)\", \\d+<.*>, \"([^\"]*)\", "
                           "RENAME_NOREPLACE(?:\\) = 0| <unfinished \\.\\.\\.>)"));
        // The chain file has one fixed name and is replaced with each new generation, so it is
        // renamed without the flag that protects copies.
        static const QRegularExpression chainRename(
            QStringLiteral("renameat\\(\\d+<(.*)>, \"(\\.cvl-tmp-[^\"]*)\", \\d+<.*>, "
                           "\"ascmhl_chain.xml\"(?:\\) = 0| <unfinished \\.\\.\\.>)"));
        const QString receipt = out + QStringLiteral("/ascmhl");
        // The trace is read from top to bottom and `flushed` collects each path as its flush
        // appears. A rename is accepted only if its temporary file is already in the set, which is
        // how the order of the calls is checked.
        QSet<QString> flushed;
        QStringList named;
        QStringList generations;
        bool chainNamed = false;
        bool folderFlushedAfterLastRename = false;
        for (const QString &line : testing::fileLines(traceLog)) {
            if (const QRegularExpressionMatch match = flush.match(line); match.hasMatch()) {
                flushed.insert(match.captured(1));
                // Set again at each flush, so flushing another file afterwards turns it back to
                // false: the last flush in the trace has to be that of the destination folder.
                folderFlushedAfterLastRename = match.captured(1) == out;
            }
            if (const QRegularExpressionMatch match = rename.match(line); match.hasMatch()) {
                const QString folder = match.captured(1);
                // Only the destination and its receipt folder may receive files; a rename anywhere
                // else is an error.
                QVERIFY2(folder == out || folder == receipt, qPrintable(line));
                QVERIFY2(flushed.contains(folder + u'/' + match.captured(2)), qPrintable(line));
                (folder == out ? named : generations) << match.captured(3);
                // A new name lives in the folder's own data, so an earlier flush of the folder
                // does not cover it and another one has to follow.
                folderFlushedAfterLastRename = false;
            }
            if (const QRegularExpressionMatch match = chainRename.match(line); match.hasMatch()) {
                QCOMPARE(match.captured(1), receipt);
                QVERIFY2(flushed.contains(receipt + u'/' + match.captured(2)), qPrintable(line));
                chainNamed = true;
                folderFlushedAfterLastRename = false;
            }
        }
        named.sort();
        // Every file in the destination must have come through a checked rename. One written
        // directly under its final name would be in the folder but not in this list.
        QCOMPARE(named, filesIn(out));
        QCOMPARE(generations, filesIn(receipt).filter(QStringLiteral(".mhl")));
        // The first generation in a new folder has the number 0001, followed by the name of the
        // destination folder, "out".
        QVERIFY(generations.first().startsWith(QStringLiteral("0001_out_")));
        QVERIFY(chainNamed);
        // The receipt folder is flushed too, so that the names of the generation and the chain
        // last like those of the photos.
        QVERIFY(flushed.contains(receipt));
        QVERIFY(folderFlushedAfterLastRename);
    }

private:
    // The line the window shows when it waits for a list. importExitCodes checks that it stays out
    // of the command's log.
    static QString ready() {
        return QStringLiteral("Ready. Open a selection list or drag it into the window.");
    }
};

// Runs the tests with a QCoreApplication, so they need no display. The include below brings in the
// generated meta-object code, which is needed because the Q_OBJECT class is declared in a source
// file and not in a header.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
