/*
 * Checks two things that need no window: the answer of ::hasDisplay for a given environment and
 * argument list, and the output and exit code of the built desktop program when it runs with no
 * display. The first test calls the function in this process, so it changes the process's own
 * environment and puts it back before it compares. The second starts the program as a child with a
 * cleaned copy of the environment, which leaves this process untouched.
 */
#include "cli/help.h"
#include "display.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

// The window's program without a display: its help, and a message instead of the toolkit's abort.
class TestDisplay : public QObject {
    Q_OBJECT

    static QString programPath() {
        // The path starts from the folder of the test binary and not from the working directory,
        // so the program has to be built in a sibling folder named host.
        return QCoreApplication::applicationDirPath() + QStringLiteral("/../host/corvella-desktop");
    }

    // QT_QPA_PLATFORM goes too, since hasDisplay counts a chosen platform as a display: a test run
    // under offscreen would otherwise pass it on to the child.
    static QProcessEnvironment withoutDisplay() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        return environment;
    }

private slots:
    void hasDisplay_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("expected");
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QStringList{"list.csv"} << false;
        QTest::newRow("empty DISPLAY") << QByteArray("DISPLAY") << QByteArray("") << QStringList{} << false;
        QTest::newRow("X11") << QByteArray("DISPLAY") << QByteArray(":0") << QStringList{} << true;
        QTest::newRow("Wayland") << QByteArray("WAYLAND_DISPLAY") << QByteArray("wayland-0") << QStringList{}
                                 << true;
        QTest::newRow("platform chosen")
            << QByteArray("QT_QPA_PLATFORM") << QByteArray("offscreen") << QStringList{} << true;
        QTest::newRow("platform argument")
            << QByteArray() << QByteArray() << QStringList{"-platform", "offscreen"} << true;
    }

    void hasDisplay() {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QStringList, arguments);
        QFETCH(bool, expected);
        QHash<QByteArray, QByteArray> saved;
        // All three are cleared, so that a row sees just the one variable it sets. Only those that
        // were set are saved, which keeps unset apart from empty on restoring.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            if (qEnvironmentVariableIsSet(name))
                saved.insert(name, qgetenv(name));
            qunsetenv(name);
        }
        if (!variable.isEmpty())
            qputenv(variable.constData(), value);
        QList<QByteArray> storage{"corvella-desktop"};
        for (const QString &argument : std::as_const(arguments))
            storage << argument.toLocal8Bit();
        // These pointers go into the byte arrays of storage, which therefore has to stay alive and
        // unchanged until hasDisplay returns.
        std::vector<const char *> argv;
        for (const QByteArray &argument : std::as_const(storage))
            argv.push_back(argument.constData());
        const bool found = ::hasDisplay(int(argv.size()), argv.data());
        // Restored before the comparison, because a failing QCOMPARE returns from the function at
        // once.
        if (!variable.isEmpty())
            qunsetenv(variable.constData());
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            qputenv(it.key().constData(), it.value());
        QCOMPARE(found, expected);
    }

    // --help needs no display and opens no window; without a display the program says so.
    void programWithoutDisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << cli::helpText(cli::desktopHelp()) << "";
        QTest::newRow("a list") << QStringList{"list.csv"} << 1 << ""
                                << "corvella-desktop: no display to open the window on (DISPLAY and "
                                   "WAYLAND_DISPLAY are not set)\nTry 'corvella-desktop --help'.\n";
    }

    void programWithoutDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess program;
        program.setProcessEnvironment(withoutDisplay());
        program.start(programPath(), arguments);
        QVERIFY(program.waitForFinished(30000));
        // Checked before the exit code, which means nothing after a crash: an abort by the toolkit
        // would show here as CrashExit.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), out);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), err);
    }
};

QTEST_GUILESS_MAIN(TestDisplay)
#include "tst_display.moc"
