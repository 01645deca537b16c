// Imports 40 generated JPEGs of about 10 MB each through the importer with ExifTool (rating and
// comment written into every copy, one ExifTool process for the whole run, every copy flushed to disk
// before it is renamed into place) and reports the time as a ratio to `cp -p` of the same files into an
// empty folder, and to `cp -p` followed by `sync` of the copies and the folder (a copy that is as
// durable as the import's). The same writes straight through one ExifTool session, the same copies
// with one ExifTool process per photo, and the importer without ExifTool (plain copies) are shown as
// well. Every figure is the minimum, median and maximum of several runs with a warm cache, each run
// into a fresh folder; ratios compare medians. Exits with 0 when the import with ExifTool takes at most
// 2.5 times as long as `cp -p`, 2 otherwise.
//
//   bench_import [FOLDER]    FOLDER: where the card and the copies go (generated when it does not
//                            exist); default: a fresh temporary folder, removed afterwards.

#include "jpeg_generator.h"

#include "localization.h"
#include "services/destination.h"
#include "services/exiftool.h"
#include "services/exiftool_session.h"
#include "services/importer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

constexpr int runs = 5;
constexpr double targetRatio = 2.5; // import with ExifTool / cp -p
constexpr int photos = 40;
constexpr qint64 photoBytes = 10'000'000;

// Wall-clock times of `runs` runs in milliseconds, sorted; `prepare` runs untimed before each. Empty
// when a run fails.
QList<double> timedRuns(const std::function<void()> &prepare, const std::function<bool()> &work) {
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        if (!work())
            return {};
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times;
}

double median(const QList<double> &times) {
    return times.at(times.size() / 2);
}

// "  min / median / max ms".
QString spread(const QList<double> &times) {
    return QStringLiteral("%1 / %2 / %3 ms")
        .arg(times.first(), 7, 'f', 1)
        .arg(median(times), 7, 'f', 1)
        .arg(times.last(), 7, 'f', 1);
}

bool runProgram(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

CardFile cardFile(const QString &path) {
    struct stat info;
    ::stat(QFile::encodeName(path).constData(), &info);
    const qint64 micros = qint64(info.st_mtim.tv_sec) * 1'000'000 + info.st_mtim.tv_nsec / 1000;
    return CardFile{
        .path = path, .modified = DateTime::fromMicros(DateTime::Kind::utc, micros), .size = info.st_size};
}

ImportPlan makePlan(const QStringList &files) {
    ImportPlan plan;
    for (int i = 0; i < files.size(); ++i) {
        SelectionEntry entry;
        entry.fileName = QFileInfo(files[i]).fileName();
        entry.rating = i % 6;
        entry.comment = i % 2 ? QStringLiteral("Bitte wärmer\nund etwas enger schneiden") : QString();
        plan.copies.append(PlannedCopy{
            .file = cardFile(files[i]), .targetName = entry.fileName, .entry = entry, .entryIndex = i});
    }
    return plan;
}

bool import(const ImportPlan &plan, const QString &target, const std::optional<ExifTool> &exifTool) {
    Importer importer(exifTool, AppText(*AppLocale::parse(QStringLiteral("en"))), false);
    qint64 lines = 0;
    const ImportResult result = QCoro::waitFor(importer.run(
        plan, target, [&lines](const QString &) { ++lines; }, [](qint64, qint64) {}));
    // With ExifTool every copy must have passed its check and carry its metadata.
    return result.copied == plan.copies.size() && result.failed == 0 &&
           result.withoutMetadata == (exifTool ? 0 : plan.copies.size());
}

// ExifTool's own share: the same copies through one session, straight into their final names.
bool copyThroughSession(const ImportPlan &plan, const QString &target, const ExifTool &exifTool) {
    ExifTool::Session session(exifTool);
    bool ok = true;
    for (const PlannedCopy &copy : plan.copies) {
        const ExifToolResult result = QCoro::waitFor(
            session.copyWithMetadata(copy.file.path, target + u'/' + copy.targetName, copy.entry.rating,
                                     copy.entry.comment, ExifTool::timeoutFor(copy.file.size)));
        ok = ok && result.ok;
    }
    QCoro::waitFor(session.close());
    return ok;
}

// The same copies with one ExifTool process per photo: each written by a run of its own under the
// hidden temporary name, then renamed into place, as an import did before it kept ExifTool running.
bool importOneProcessPerPhoto(const ImportPlan &plan, const QString &target, const ExifTool &exifTool) {
    for (const PlannedCopy &copy : plan.copies) {
        const QString finalPath = target + u'/' + copy.targetName;
        const QString tempPath = target + u'/' + Destination::temporaryName(QStringLiteral(".JPG"));
        const ExifToolResult result = QCoro::waitFor(
            exifTool.copyWithMetadata(copy.file.path, tempPath, copy.entry.rating, copy.entry.comment,
                                      ExifTool::timeoutFor(copy.file.size)));
        if (!result.ok || std::rename(QFile::encodeName(tempPath).constData(),
                                      QFile::encodeName(finalPath).constData()) != 0)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    QTemporaryDir scratch;
    const QString root = app.arguments().size() > 1 ? app.arguments().at(1) : scratch.path();
    const QString card = root + QStringLiteral("/card");
    const QString target = root + QStringLiteral("/target");
    QStringList files;
    for (int i = 1; i <= photos; ++i)
        files.append(card + QStringLiteral("/IMG_%1.JPG").arg(i, 4, 10, QChar(u'0')));
    if (!QFileInfo::exists(card)) {
        out << "Generating " << photos << " JPEGs of " << photoBytes / 1'000'000 << " MB in " << card
            << " ..." << Qt::endl;
        if (!QDir().mkpath(card))
            return 1;
        for (int i = 0; i < photos; ++i) {
            if (!bench::writeCameraJpeg(files[i], photoBytes, quint64(i))) {
                out << "Could not write " << files[i] << Qt::endl;
                return 1;
            }
        }
    }

    const std::optional<ExifTool> exifTool = QCoro::waitFor(ExifTool::locate());
    const QString cp = QStandardPaths::findExecutable(QStringLiteral("cp"));
    const QString sync = QStandardPaths::findExecutable(QStringLiteral("sync"));
    if (!exifTool || cp.isEmpty() || sync.isEmpty()) {
        out << "ExifTool, cp or sync is missing." << Qt::endl;
        return 1;
    }
    const ImportPlan plan = makePlan(files);
    const auto freshTarget = [&target] {
        QDir(target).removeRecursively();
        QDir().mkpath(target);
    };

    const auto copyPlain = [&] {
        QStringList arguments{QStringLiteral("-p")};
        arguments += files;
        arguments += target;
        return runProgram(cp, arguments);
    };
    const QList<double> cpTimes = timedRuns(freshTarget, copyPlain);
    const QList<double> cpSyncTimes = timedRuns(freshTarget, [&] {
        if (!copyPlain())
            return false;
        QStringList copies{target};
        for (const QString &file : files)
            copies.append(target + u'/' + QFileInfo(file).fileName());
        return runProgram(sync, copies);
    });
    const QList<double> exifTimes = timedRuns(freshTarget, [&] { return import(plan, target, exifTool); });
    const QList<double> sessionTimes =
        timedRuns(freshTarget, [&] { return copyThroughSession(plan, target, *exifTool); });
    const QList<double> perPhotoTimes =
        timedRuns(freshTarget, [&] { return importOneProcessPerPhoto(plan, target, *exifTool); });
    const QList<double> plainTimes =
        timedRuns(freshTarget, [&] { return import(plan, target, std::nullopt); });
    QDir(target).removeRecursively();
    for (const QList<double> *times :
         {&cpTimes, &cpSyncTimes, &exifTimes, &sessionTimes, &perPhotoTimes, &plainTimes}) {
        if (times->isEmpty()) {
            out << "A run failed." << Qt::endl;
            return 1;
        }
    }
    const double cpMillis = median(cpTimes);
    const double exifMillis = median(exifTimes);

    out << "ExifTool " << exifTool->version() << " at " << exifTool->path() << Qt::endl;
    out << photos << " JPEGs, " << photos * photoBytes / 1'000'000 << " MB, " << runs
        << " runs each, min / median / max" << Qt::endl;
    out << QStringLiteral("cp -p:                      %1").arg(spread(cpTimes)) << Qt::endl;
    out << QStringLiteral("cp -p, then sync:           %1  (%2 x cp -p)")
               .arg(spread(cpSyncTimes))
               .arg(median(cpSyncTimes) / cpMillis, 0, 'f', 1)
        << Qt::endl;
    out << QStringLiteral(
               "import with ExifTool:       %1  (%2 x cp -p, %3 x cp -p with sync, %4 ms per photo)")
               .arg(spread(exifTimes))
               .arg(exifMillis / cpMillis, 0, 'f', 1)
               .arg(exifMillis / median(cpSyncTimes), 0, 'f', 1)
               .arg(exifMillis / photos, 0, 'f', 1)
        << Qt::endl;
    out << QStringLiteral("ExifTool alone (session):   %1  (the same writes without the importer)")
               .arg(spread(sessionTimes))
        << Qt::endl;
    out << QStringLiteral("one ExifTool per photo:     %1  (%2 x cp -p, %3 x the import with ExifTool)")
               .arg(spread(perPhotoTimes))
               .arg(median(perPhotoTimes) / cpMillis, 0, 'f', 1)
               .arg(median(perPhotoTimes) / exifMillis, 0, 'f', 1)
        << Qt::endl;
    out << QStringLiteral("import without ExifTool:    %1  (%2 x cp -p, %3 x cp -p with sync)")
               .arg(spread(plainTimes))
               .arg(median(plainTimes) / cpMillis, 0, 'f', 2)
               .arg(median(plainTimes) / median(cpSyncTimes), 0, 'f', 2)
        << Qt::endl;
    const bool met = exifMillis / cpMillis <= targetRatio;
    out << QStringLiteral("target: import with ExifTool at most %1 x cp -p: %2")
               .arg(targetRatio, 0, 'f', 1)
               .arg(met ? QStringLiteral("met") : QStringLiteral("NOT met"))
        << Qt::endl;
    return met ? 0 : 2;
}
