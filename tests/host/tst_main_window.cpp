/*
 * Runs the real MainWindow with its engine, plugins, file chooser and entry function, and at the
 * end the built program itself as a child process. The tests inside this process drive a window
 * through Qt's events and read the result from the widget, the engine or signal spies. They share
 * one settings file, in which a closed window leaves its place, so that key has to be removed
 * before a test expects the default size. Waiting checks stand where the window system, a
 * coroutine or another process answers later.
 */
#include "controller/import_controller.h"
#include "file_chooser_dialog.h"
#include "main.h"
#include "main_window.h"
#include "platform/app_engine.h"
#include "platform/file_drop.h"
#include "platform/settings_store.h"
#include "support/process_state.h"
#include "ui/home_page.h"
#include "ui/selection_table.h"
#include "ui/selection_table_model.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUrl>
#include <QWindow>
#include <QtTest>

#include <csignal>

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void placeIsRemembered_data();
    void placeIsRemembered();
    void entryArguments_data();
    void entryArguments();
    void windowSetUp();
    void pluginsRegistered();
    void dragAndDropReachTheFileDrop();
    void listNameFilter();
    void folderChooserTitleAndColumns();
    void entryLoadsTheListAndEndsCleanly();
    void programEndsCleanlyWhenAskedTo_data();
    void programEndsCleanlyWhenAskedTo();

private:
    static QSettings settingsFile();
};

// The window's kept place goes to a settings file of the tests' own, empty at first.
void TestMainWindow::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    settingsFile().remove(MainWindow::placeKey);
}

QSettings TestMainWindow::settingsFile() {
    // Returned without a copy, which QSettings does not allow: the object is built directly in the
    // caller.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Corvella"),
                     QStringLiteral("Corvella Desktop"));
}

void TestMainWindow::placeIsRemembered_data() {
    QTest::addColumn<bool>("maximised");
    QTest::newRow("a size and place") << false;
    QTest::newRow("maximised") << true;
}

// Closed at one size and place, or maximised, the window opens the same way the next time.
void TestMainWindow::placeIsRemembered() {
    QFETCH(bool, maximised);
    // Differs from the default 1180 × 760 and lies above the minimum of 960 × 640, so finding 1000
    // × 700 again can come neither from the default nor from clamping.
    const QRect place(40, 30, 1000, 700);
    {
        // The inner block destroys this window before the second one is made, so the second can
        // know the place only from what was stored.
        MainWindow window({QStringLiteral("corvella-desktop")});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(place);
        QTRY_COMPARE(window.geometry(), place);
        if (maximised) {
            window.showMaximized();
            QTRY_VERIFY(window.isMaximized());
        }
        QVERIFY(window.close());
    }
    MainWindow window({QStringLiteral("corvella-desktop")});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.isMaximized(), maximised);
    if (!maximised)
        QTRY_COMPARE(window.geometry(), place);
    // Back to normal, a maximised window has the size it had before.
    window.showNormal();
    QTRY_COMPARE(window.geometry().size(), place.size());
    QVERIFY(window.close());
    // Removed after the last close, because closing stores the place. Left behind, it would change
    // the next row and the default size windowSetUp expects.
    settingsFile().remove(MainWindow::placeKey);
}

void TestMainWindow::entryArguments_data() {
    QTest::addColumn<QStringList>("commandLine");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("a list and a flag")
        << QStringList{"/Applications/Corvella Desktop", "/path/list.csv", "-x"}
        << QStringList{"/path/list.csv", "-x"};
    QTest::newRow("no arguments") << QStringList{"corvella-desktop"} << QStringList{};
}

// The static function drops the program name alone, so a list and a flag after it are both kept,
// in order. The window's engine must hold the same result.
void TestMainWindow::entryArguments() {
    QFETCH(QStringList, commandLine);
    QFETCH(QStringList, arguments);
    QCOMPARE(MainWindow::entryArguments(commandLine), arguments);
    MainWindow window(commandLine);
    QCOMPARE(window.engine().arguments(), arguments);
}

void TestMainWindow::windowSetUp() {
    MainWindow window({QStringLiteral("corvella-desktop")});
    QCOMPARE(window.size(), QSize(1180, 760));
    QCOMPARE(window.minimumSize(), QSize(960, 640));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(0x12, 0x12, 0x12));
    QVERIFY(window.centralWidget());
    QCOMPARE(window.engine().rootContainer(), window.centralWidget());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    // Centred within the width of the frame (the test screen is smaller than the window).
    const QMargins frame = window.windowHandle()->frameMargins();
    // The window system may place the window a little later, hence the wait. The tolerance is one
    // frame margin plus one: with a left margin of 4, centres up to 5 apart pass.
    QTRY_VERIFY(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= frame.left() + 1);
    QVERIFY(qAbs(window.frameGeometry().center().y() - screen.center().y()) <= frame.top() + 1);
    QCOMPARE(window.size(), QSize(1180, 760));
    // The frame, title bar included, cannot be made smaller than 960 × 640.
    window.resize(500, 300);
    QTRY_COMPARE(window.frameGeometry().size(), QSize(960, 640));
}

void TestMainWindow::pluginsRegistered() {
    MainWindow window({QStringLiteral("corvella-desktop")});
    // The window is neither shown nor passed to appMain, so the constructor alone must have
    // registered the plugins.
    const PluginRegistry &plugins = window.engine().plugins();
    QVERIFY(plugins.plugin<FileDrop>(PluginName::fileDrop));
    QVERIFY(plugins.plugin<FileChooser>(PluginName::fileChooser));
    QVERIFY(plugins.plugin<SettingsStorePlugin>(PluginName::settingsStore));
}

void TestMainWindow::dragAndDropReachTheFileDrop() {
    MainWindow window({QStringLiteral("corvella-desktop")});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    FileDrop *drop = window.engine().plugins().plugin<FileDrop>(PluginName::fileDrop);
    QSignalSpy entered(drop, &FileDrop::dragEntered);
    QSignalSpy exited(drop, &FileDrop::dragExited);
    QSignalSpy dropped(drop, &FileDrop::dropped);

    // Through the window system's window, as a real drag arrives.
    QWindow *target = window.windowHandle();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/photo.jpg")),
                   QUrl::fromLocalFile(QStringLiteral("/tmp/list.csv"))});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QCOMPARE(entered.size(), 1);
    QVERIFY(enter.isAccepted());
    QDragLeaveEvent leave;
    QApplication::sendEvent(target, &leave);
    QCOMPARE(exited.size(), 1);

    QDropEvent dropEvent(QPointF(100, 100), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    // The leave ended the first drag, so a new enter comes before the drop. That makes two enters
    // in all, the same event object being sent again.
    QApplication::sendEvent(target, &enter);
    QApplication::sendEvent(target, &dropEvent);
    QCOMPARE(entered.size(), 2);
    QCOMPARE(dropped.size(), 1);
    // Both paths arrive in the order given, the photo included: no filtering by type happens at
    // this level.
    QCOMPARE(dropped.first().first().toStringList(),
             (QStringList{QStringLiteral("/tmp/photo.jpg"), QStringLiteral("/tmp/list.csv")}));
}

void TestMainWindow::listNameFilter() {
    const FileTypeGroup group{QStringLiteral("Selection lists"),
                              {QStringLiteral("txt"), QStringLiteral("csv"), QStringLiteral("json")},
                              {}};
    // Each extension appears in lower and upper case, side by side and in the group's order, so
    // csv yields *.csv *.CSV.
    QCOMPARE(FileChooserDialog::nameFilter(group),
             QStringLiteral("Selection lists (*.txt *.TXT *.csv *.CSV *.json *.JSON)"));
}

void TestMainWindow::folderChooserTitleAndColumns() {
    FileChooserDialog chooser;
    FolderRequest request;
    request.title = QStringLiteral("Destination folder");
    request.initialDirectory = QDir::tempPath();
    // The dialog shows up while the waiting check below runs the event loop, and the answer is
    // collected last. The request stays in scope until then.
    QCoro::Task<std::optional<QString>> chosen = chooser.chooseFolder(request);
    QFileDialog *dialog = nullptr;
    // Assigns on each try: the cast gives null until a QFileDialog is the active modal widget. The
    // extra parentheses mark the assignment as intended.
    QTRY_VERIFY((dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())));
    QCOMPARE(dialog->windowTitle(), request.title);
    QVERIFY(dialog->width() >= FileChooserDialog::dialogSize.width());
    // This is the object name of the detail view in Qt's own file dialog; a native dialog would
    // have no such child.
    auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(details);
    // Column 0 of Qt's file model is the name, which takes the spare width; column 3 is the date,
    // which gets as much as its text needs.
    QCOMPARE(details->header()->sectionResizeMode(0), QHeaderView::Stretch);
    QCOMPARE(details->header()->sectionResizeMode(3), QHeaderView::ResizeToContents);
    dialog->reject();
    QCOMPARE(QCoro::waitFor(std::move(chosen)), std::nullopt);
}

void TestMainWindow::entryLoadsTheListAndEndsCleanly() {
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("Shooting.csv"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Filename;Rating;Description\nDSC_0001.NEF;3;Brighter\nDSC_0002.NEF;5;\n");
    file.close();

    // On the heap, since deleting the window is the last step under test. The flag stands before
    // the list to show that it is not taken for the file.
    auto *window = new MainWindow({QStringLiteral("corvella-desktop"), QStringLiteral("-x"), list});
    appMain(window->engine().arguments(), window->engine());
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Corvella Desktop"));
    auto *page = window->findChild<HomePage *>();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(page->showsTable(), 20000);
    // The header line of the CSV is not a row. In the height check that follows, a menu bar of 30
    // and frame margins of 25 and 5 would give 640 + 30 − 25 − 5 = 640.
    QCOMPARE(page->table()->model()->rowCount(), 2);
    // The menu bar inside the window comes on top of the smallest size.
    QCOMPARE(window->minimumSize().height(), MainWindow::minimumFrameSize.height() +
                                                 page->menuBar()->sizeHint().height() -
                                                 window->windowHandle()->frameMargins().top() -
                                                 window->windowHandle()->frameMargins().bottom());
    // The program ends only once the search for ExifTool, which the list did not wait for, has ended
    // too (the controller lives as long as the program); then it takes the screens down before the
    // controller.
    const auto *controller = window->engine().findChild<ImportController *>();
    QVERIFY(controller);
    QTRY_VERIFY_WITH_TIMEOUT(controller->exifToolChecked(), 20000);
    delete window;
}

// The window program, asked to end by a signal while it still looks for ExifTool (no import runs), ends
// at once and normally, and leaves none of the search's processes behind (a run in progress would
// first stop with its summary, which the controller's tests show).
void TestMainWindow::programEndsCleanlyWhenAskedTo_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestMainWindow::programEndsCleanlyWhenAskedTo() {
    QFETCH(int, signal);
    // A copy of the program beside a bundled ExifTool that never answers its version probe: it notes
    // itself and a helper it starts, as a slow wrapper script would.
    QTemporaryDir dir;
    // Laid out like an installed tree, with bin beside share, so that the copied program comes
    // upon the stub in place of a real ExifTool.
    const QString program = dir.filePath(QStringLiteral("bin/corvella-desktop"));
    const QString bundled = dir.filePath(QStringLiteral("share/corvella-desktop/exiftool/exiftool"));
    QVERIFY(QDir().mkpath(QFileInfo(program).path()) && QDir().mkpath(QFileInfo(bundled).path()));
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../host/corvella-desktop"),
                        program));
    QFile probe(bundled);
    QVERIFY(probe.open(QIODevice::WriteOnly));
    // $$ is the script's own process id and $! that of the sleep it put in the background; wait
    // keeps the script alive. The helper's file is written last, so once it holds a number the
    // other one does too.
    probe.write("#!/bin/sh\necho $$ > \"$0.pid\"\nsleep 60 &\necho $! > \"$0.helper\"\nwait\n");
    // Closed before it is run, as Linux refuses to execute a file that is still open for writing.
    probe.close();
    QVERIFY(probe.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    // Gives 0 while the file is missing or still empty, so a result above 0 means the process id
    // has been noted.
    const auto noted = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
    };

    QProcess window;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    window.setProcessEnvironment(environment);
    window.start(program);
    QVERIFY(window.waitForStarted());
    // Ready once it catches the signal ("SigCgt" in its status: a mask of caught signals, in hex).
    const auto catches = [&window, signal] {
        QFile status(QStringLiteral("/proc/%1/status").arg(window.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray &line : status.readAll().split('\n')) {
            // Signal n is bit n − 1 of the mask: SIGTERM, 15, is bit 14 (hex 4000), and SIGHUP, 1,
            // is bit 0. Before a handler is set, the signal would end the program by default and
            // the exit would not be normal.
            if (line.startsWith("SigCgt:"))
                return ((line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1) != 0;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(catches() && noted(bundled + QStringLiteral(".helper")) > 0, 30000);
    const qint64 prober = noted(bundled + QStringLiteral(".pid"));
    const qint64 helper = noted(bundled + QStringLiteral(".helper"));
    // Both must be seen running first, or finding them gone later would prove nothing.
    QVERIFY(testing::isRunning(prober) && testing::isRunning(helper));
    ::kill(pid_t(window.processId()), signal);
    QVERIFY(window.waitForFinished(30000));
    QCOMPARE(window.exitStatus(), QProcess::NormalExit);
    QCOMPARE(window.exitCode(), 0);
    // Waits up to 5 seconds, Qt's default, as the processes may vanish just after the program. The
    // helper sleeps for 60, so in a quick run it cannot have ended by itself.
    QTRY_VERIFY(!testing::isRunning(prober));
    QTRY_VERIFY(!testing::isRunning(helper));
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
