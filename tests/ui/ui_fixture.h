#pragma once

// Helpers shared by the window's tests: a controller with English texts and quiet fakes, list files,
// and gates that hold an import in the searching or the copying phase.

#include "controller/import_controller.h"
#include "platform/memory_settings_store.h"
#include "support/exiftool_support.h"
#include "ui/app_theme.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

namespace uifixture {

inline AppText englishText() {
    return AppText(*AppLocale::parse(QStringLiteral("en")));
}

// Applies the window's look once, so that the icon font is there as in the program.
inline void applyTheme() {
    static bool done = false;
    if (!done) {
        AppTheme::buildTheme(*qApp);
        done = true;
    }
}

// A closed gate holds whoever passes it until `open()` is called.
struct Gate {
    bool reached = false;
    bool opened = false;
    QTimer timer;

    void close() {
        opened = false;
        reached = false;
        timer.setSingleShot(true);
        timer.start(std::chrono::hours(1));
    }
    void open() {
        opened = true;
        timer.start(0);
    }
};

inline QCoro::Task<> passGate(Gate *gate) {
    if (gate->opened)
        co_return;
    gate->reached = true;
    co_await qCoro(&gate->timer).waitForTimeout();
}

// One list row: file name, rating, comment, byline (no capture time).
struct Row {
    QString file;
    int rating = 0;
    QString comment;
    QString byline;
};

// Writes a CSV list with a header line that the reader recognises; a comment's line break is kept in
// a quoted cell.
inline QString writeList(const QString &folder, const QString &name, const QList<Row> &rows) {
    QString text = QStringLiteral("Filename;Rating;Description;Byline\n");
    for (const Row &row : rows) {
        QString comment = row.comment;
        comment.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        text += row.file + QLatin1Char(';') + QString::number(row.rating) + QStringLiteral(";\"") + comment +
                QStringLiteral("\";") + row.byline + QLatin1Char('\n');
    }
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
    return path;
}

// `count` rows named DSC_0001.NEF, DSC_0002.NEF, ... with ratings 1..5 and comments.
inline QList<Row> numberedRows(int count) {
    QList<Row> rows;
    for (int i = 1; i <= count; ++i) {
        rows.append({QStringLiteral("DSC_%1.NEF").arg(i, 4, 10, QLatin1Char('0')), (i - 1) % 5 + 1,
                     QStringLiteral("Note %1").arg(i), QStringLiteral("Anna")});
    }
    return rows;
}

inline void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// A controller with English texts, an in-memory store, no ExifTool, and free space and the reveal of
// the target held at gates so that a test can look at a running import. To hold the copying phase it
// swaps in a fake ExifTool that copies each file only once the gate is open.
struct Harness {
    QTemporaryDir dir;
    MemorySettingsStorePlugin storePlugin;
    ImportController controller;
    Gate spaceGate;
    Gate revealGate;

    explicit Harness(AppText text = englishText())
        : controller(std::move(text)) {
        spaceGate.open();
        revealGate.open();
        controller.setSettingsStorePlugin(&storePlugin);
        controller.setLocateExifTool(
            []() -> QCoro::Task<std::optional<ExifTool>> { co_return std::nullopt; });
        Gate *space = &spaceGate;
        controller.setQueryAvailableBytes(
            [space](QString, std::shared_ptr<const Cancellation>) -> QCoro::Task<std::optional<qint64>> {
                co_await passGate(space);
                co_return std::nullopt;
            });
        Gate *reveal = &revealGate;
        controller.setRevealTarget([reveal](QString) -> QCoro::Task<> { co_await passGate(reveal); });
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // Loads a list of `count` numbered rows and waits for it.
    void loadRows(int count, const QString &name = QStringLiteral("Wedding.csv")) {
        QCoro::waitFor(controller.loadList(writeList(dir.path(), name, numberedRows(count))));
    }

    // Sets up a card with the first row's file and a destination, through the settings store.
    void chooseFolders() {
        writeFile(path(QStringLiteral("card/DCIM/DSC_0001.NEF")), QByteArray(64, 'x'));
        QDir().mkpath(path(QStringLiteral("target")));
        storePlugin.store()->setString(QStringLiteral("sourceFolder"), path(QStringLiteral("card")));
        storePlugin.store()->setString(QStringLiteral("targetFolder"), path(QStringLiteral("target")));
        QCoro::waitFor(controller.load());
    }

    // Starts an import and waits until it stands in `phase`, held at the free-space check (searching)
    // or at the first copy (copying). `release()` lets it finish.
    bool holdIn(ImportPhase phase) {
        if (phase == ImportPhase::searching) {
            spaceGate.close();
            running = controller.startImport();
            return QTest::qWaitFor([&] { return spaceGate.reached && controller.phase() == phase; }, 10000);
        }
        useGatedExifTool();
        QFile::remove(exifToolGate());
        const int before = exifToolCommands();
        running = controller.startImport();
        return QTest::qWaitFor([&] { return exifToolCommands() > before && controller.phase() == phase; },
                               10000);
    }

    // The fake ExifTool's commands so far; the last one waits at its gate.
    // The copies ExifTool has begun (its readings of them not counted).
    int exifToolCommands() const {
        const QStringList count = testing::fileLines(exifToolPath + QStringLiteral(".writes"));
        return count.isEmpty() ? 0 : count.first().toInt();
    }
    // Lets the held copy through, and waits until it is counted (the next one may be written while it is
    // proven on the disk) and the next one is held, or the run is over.
    bool releaseCopy() {
        const int command = exifToolCommands();
        const double progress = controller.progress();
        writeFile(exifToolPath + QStringLiteral(".go") + QString::number(command), {});
        return QTest::qWaitFor(
            [&] {
                return (exifToolCommands() > command && controller.progress() > progress) ||
                       controller.phase() == ImportPhase::idle;
            },
            10000);
    }

    bool release() {
        spaceGate.open();
        revealGate.open();
        if (!exifToolPath.isEmpty())
            writeFile(exifToolGate(), {});
        return QTest::qWaitFor([&] { return controller.phase() == ImportPhase::idle; }, 10000);
    }

    // From now on ExifTool is a fake that copies each file once its gate is open: the gate of all
    // copies, or the one of this copy (`releaseCopy`).
    void useGatedExifTool() {
        if (exifToolPath.isEmpty()) {
            exifToolPath = testing::writeStayOpenFake(
                dir.path(), QStringLiteral("gated-exiftool"),
                QStringLiteral("while [ ! \"$reading\" ] && [ ! -e \"$0.open\" ] && [ ! -e \"$0.go$w\" ]; do"
                               " sleep 0.01; done; act"));
        }
        const QString path = exifToolPath;
        // The copies are held and let through one at a time.
        controller.setExifToolSessionCount(1);
        controller.setLocateExifTool([path]() { return detail::_firstWorking({path}); });
        QCoro::waitFor(controller.checkExifTool());
    }
    QString exifToolGate() const { return exifToolPath + QStringLiteral(".open"); }

    QString exifToolPath;

    std::optional<QCoro::Task<>> running;
};

} // namespace uifixture
