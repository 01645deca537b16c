// The folder choosers, the ExifTool search and the command that shows a folder.

#include "controller/import_controller_detail.h"
#include "controller_fixture.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace fixture;

namespace {

// What this process and its children write to standard output and error while `work` runs.
QByteArray printedDuring(const std::function<void()> &work) {
    // The capture works on the file descriptors, not on a C++ or stdio stream, because child
    // processes inherit descriptors 1 and 2 and would bypass anything set up higher.
    QTemporaryFile capture;
    // A failed capture returns text rather than an empty array, so a caller that expects silence
    // fails instead of passing by accident.
    if (!capture.open())
        return "cannot capture";
    // Text still buffered from before would otherwise be flushed into the capture later and be
    // taken for output of `work`.
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = ::dup(STDOUT_FILENO);
    const int savedErr = ::dup(STDERR_FILENO);
    ::dup2(capture.handle(), STDOUT_FILENO);
    ::dup2(capture.handle(), STDERR_FILENO);
    // `work` has to wait for its children itself: what they print before it returns is what the
    // caller gets to see.
    work();
    // Flushed while the descriptors still point at the capture; after the restore this text would
    // go to the real output and be missing from the result.
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(savedOut, STDOUT_FILENO);
    ::dup2(savedErr, STDERR_FILENO);
    ::close(savedOut);
    ::close(savedErr);
    // The duplicated descriptors share one file offset with `capture`, so it stands behind the
    // last byte written and must go back to the start for reading.
    capture.seek(0);
    return capture.readAll();
}

} // namespace

class TestFolderChoice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chooseSourceFolder() {
        QTemporaryDir dir;
        Harness h;
        QCoro::waitFor(h.controller.load());
        // Created after load(), whose own signals would otherwise be added to the count of the
        // choice.
        QSignalSpy changed(&h.controller, &ImportController::changed);
        h.chooser.answers = {dir.path()};
        QCoro::waitFor(h.controller.chooseSourceFolder());
        QCOMPARE(h.controller.sourceFolder(), dir.path());
        QCOMPARE(h.plugin.store->getString(QStringLiteral("sourceFolder")), dir.path());
        QCOMPARE(changed.count(), 1);
        const FolderRequest first = h.chooser.folderRequests.first();
        QCOMPARE(first.confirmButtonText, QStringLiteral("Choose"));
        QCOMPARE(first.title, QStringLiteral("Memory card"));
        QVERIFY(!first.canCreateDirectories);
        // Nothing chosen yet: the dialog starts among the mounted drives, where there are any.
        std::optional<QString> mountRoot;
        // The first root that is a folder is the expected start. If none is, `mountRoot` stays
        // empty and the request must carry no initial directory either.
        for (const QString &root : detail::mountRoots()) {
            if (QFileInfo(root).isDir()) {
                mountRoot = root;
                break;
            }
        }
        QCOMPARE(first.initialDirectory, mountRoot);

        // The next dialog starts in the chosen folder; cancelling it changes nothing.
        h.chooser.answers = {std::nullopt};
        QCoro::waitFor(h.controller.chooseSourceFolder());
        QCOMPARE(h.chooser.folderRequests.last().initialDirectory, std::optional<QString>(dir.path()));
        QCOMPARE(h.controller.sourceFolder(), dir.path());
        QCOMPARE(changed.count(), 1);
        // Still one entry after two dialogs: the cancelled one must not write the old folder
        // again.
        QCOMPARE(h.plugin.store->writes, QStringList{"sourceFolder"});
    }

    void chooseTargetFolder() {
        QTemporaryDir dir;
        // A home whose desktop names its pictures folder in German.
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        // A guard, because a failing QCOMPARE returns from the function at once; the later tests
        // in this process would otherwise run with the temporary home.
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        qputenv("HOME", QFile::encodeName(home.path()));
        // Qt looks for user-dirs.dirs under XDG_CONFIG_HOME first, so an inherited value would
        // lead to the real user's pictures folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        QDir(home.path()).mkpath(QStringLiteral(".config"));
        QFile dirs(home.filePath(QStringLiteral(".config/user-dirs.dirs")));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        // Names a folder that is not created yet, so the first dialog below has to fall back to
        // the home folder.
        dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
        dirs.close();
        Harness h;
        QCoro::waitFor(h.controller.load());
        h.chooser.answers = {dir.filePath(QStringLiteral("new"))};
        QCoro::waitFor(h.controller.chooseTargetFolder());
        const FolderRequest request = h.chooser.folderRequests.first();
        QCOMPARE(request.title, QStringLiteral("Destination folder"));
        QVERIFY(request.canCreateDirectories);
        // Without a pictures folder yet: at home.
        QCOMPARE(request.initialDirectory, std::optional<QString>(home.path()));
        QCOMPARE(h.controller.targetFolder(), dir.filePath(QStringLiteral("new")));
        QCOMPARE(h.plugin.store->getString(QStringLiteral("targetFolder")),
                 dir.filePath(QStringLiteral("new")));
        // The stored folder does not exist (a drive taken away): the pictures folder.
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Bilder")));
        // No new answer is set for this dialog or the next one; what counts is where they start,
        // and the target stays `new`.
        QCoro::waitFor(h.controller.chooseTargetFolder());
        QCOMPARE(h.chooser.folderRequests.last().initialDirectory,
                 std::optional<QString>(home.filePath(QStringLiteral("Bilder"))));
        // Once it exists, the last destination.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("new"))));
        QCoro::waitFor(h.controller.chooseTargetFolder());
        QCOMPARE(h.chooser.folderRequests.last().initialDirectory,
                 std::optional<QString>(dir.filePath(QStringLiteral("new"))));
    }

    void existingDir_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("kept");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("folder") << "/" << true;
        QTest::newRow("missing") << "/no/such/folder" << false;
        // The section drops the last two parts of the path, so /p/tests/fixtures becomes /p. The
        // file must really exist there, or this row would only repeat the missing one.
        QTest::newRow("a file") << QStringLiteral(CORVELLA_FIXTURES).section(u'/', 0, -3) + "/CMakeLists.txt"
                                << false;
    }

    void existingDir() {
        QFETCH(QString, path);
        QFETCH(bool, kept);
        QCOMPARE(detail::_existingDir(path), kept ? std::optional<QString>(path) : std::nullopt);
    }

    void checkExifToolLogsTheResult() {
        Harness h;
        QCoro::waitFor(h.controller.checkExifTool());
        QVERIFY(h.controller.exifToolChecked());
        QVERIFY(!h.controller.exifTool());
        QCOMPARE(
            h.controller.logLines().last(),
            QStringLiteral("⚠️ ExifTool not found – files will be copied without stars and notes."));
        h.exifTool = QCoro::waitFor(ExifTool::locate());
        // The half above, without ExifTool, has been checked by now; only the comparison with a
        // real installation is skipped.
        if (!h.exifTool)
            QSKIP("ExifTool is not installed");
        // A second check has to search again and replace the earlier negative result, although
        // exifToolChecked() is already true.
        QCoro::waitFor(h.controller.checkExifTool());
        QCOMPARE(h.controller.exifTool()->path(), h.exifTool->path());
        QCOMPARE(h.controller.logLines().last(),
                 QStringLiteral("🔧 ExifTool %1 found").arg(h.exifTool->version()));
    }

    // The folder reaches the command as one argument, whatever it contains; no shell is involved.
    // What the command prints (xdg-open's complaints about each browser it tries) is dropped.
    void runToEndPassesOneArgument() {
        QTemporaryDir dir;
        const QString script = dir.filePath(QStringLiteral("show-folder"));
        const QString record = dir.filePath(QStringLiteral("arguments"));
        // printf repeats its format for each argument, so the record holds the count and then the
        // arguments: one argument `a b` gives `1|a b|`, a split one `2|a|b|`. The two echo lines
        // provide the output that has to be dropped.
        QVERIFY(writeFile(script, QStringLiteral("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '%1'\n"
                                                 "echo opened\necho 'no method available' >&2\n")
                                      .arg(record)
                                      .toUtf8()));
        // A newly written file is not executable, and the script is started directly by its path.
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString folder = QStringLiteral("/tmp/My Photos; rm -rf $HOME `x` \"q\"");
        QCOMPARE(printedDuring([&] { QCoro::waitFor(detail::runToEnd(script, folder)); }), QByteArray());
        // The record can be read at once because runToEnd() finishes only after the script has
        // ended.
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("1|") + folder + u'|');
        // A command that cannot be started is ignored.
        QCoro::waitFor(detail::runToEnd(dir.filePath(QStringLiteral("missing")), folder));
        // The line above fails on a full path, this one on a bare name that is searched for in
        // PATH. Both tasks must still finish, or waitFor() would not return.
        QCoro::waitFor(detail::runToEnd(QStringLiteral("corvella-no-such-program"), folder));
        QCOMPARE(detail::openCommand(), QStringLiteral("xdg-open"));
    }
};

QTEST_GUILESS_MAIN(TestFolderChoice)
#include "tst_folder_choice.moc"
