// Imports 40 camera-like JPEGs of about 10 MB and 40 RAW-like files of about 25 MB through the importer
// with ExifTool (rating and comment written into every copy, each copy checked, flushed, dropped from
// the page cache and read back from the disk before it is renamed into place), with one ExifTool session
// and with one per core, and reports the time as a ratio to `cp -p` of the same files, and to `cp -p`
// followed by `sync` (a copy as durable as the import's). The import with one session per core is timed
// once more without the read-back from the disk (CORVELLA_BENCH_NO_READBACK=1), so that its cost shows.
// Before every run the source files are flushed and evicted from the page cache, as a memory card is never in
// it. The runs go in rounds, each round running every variant once, one after another, so that a ratio
// compares runs made seconds apart; every figure is the minimum, median and maximum of the rounds, each
// run into a fresh folder, and a ratio is the median of the rounds' ratios. It also times a whole `corvella
// import` of one photo, from the program's start to its first copy line and to its end, against `exiftool
// -ver`. Exits with 0 when the verified imports with one session per core meet their targets (JPEG at
// most 2.0 x `cp -p` with `sync`, RAW at most 1.5 x), 2 otherwise.
//
// The JPEG card is also imported with a backup folder beside the destination (both on this disk), timed
// against the same import without one (target: at most 1.6 x) and against `cp -p` into two folders and
// `sync`; and the bytes the import with a backup reads from the card are counted through the tests'
// counting file system (target: at most 1.05 x the photos' size), where it can be mounted.
//
//   bench_import [FOLDER] [--backup]    FOLDER: where the cards and the copies go (generated when they do
//                                       not exist); default: a fresh temporary folder, removed
//                                       afterwards. --backup: only the backup folder's figures.

#include "jpeg_generator.h"
#include "page_cache.h"
#include "raw_generator.h"

#include "l10n/localization.h"
#include "services/copy/destination.h"
#include "services/copy/importer.h"
#include "services/exiftool/exiftool.h"
#include "services/exiftool/exiftool_sessions.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int runs = 5;
constexpr int photos = 40;

QTextStream out(stdout);

// Times `works` in rounds of one run each, in order, every run after `prepare` (untimed): so each round's
// runs see the disk as it is within seconds of each other, and a disk that speeds up or slows down over
// the minutes of the benchmark shows in every work alike. `times[work][round]`, in milliseconds; empty
// when a run fails.
QList<QList<double>> rounds(const std::function<void()> &prepare, const QList<std::function<bool()>> &works) {
    QList<QList<double>> times(works.size());
    for (int round = 0; round < runs; ++round) {
        for (qsizetype work = 0; work < works.size(); ++work) {
            prepare();
            QElapsedTimer timer;
            timer.start();
            if (!works[work]())
                return {};
            times[work].append(timer.nsecsElapsed() / 1e6);
        }
    }
    return times;
}

QList<double> timedRuns(const std::function<void()> &prepare, const std::function<bool()> &work) {
    const QList<QList<double>> times = rounds(prepare, {work});
    return times.isEmpty() ? QList<double>() : times.first();
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The median of the rounds' ratios `times` / `baseline`.
double ratio(const QList<double> &times, const QList<double> &baseline) {
    QList<double> ratios;
    for (qsizetype round = 0; round < times.size(); ++round)
        ratios.append(times[round] / baseline[round]);
    return median(ratios);
}

QString spread(QList<double> times) {
    std::sort(times.begin(), times.end());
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

QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(u' ', 0, 2)
                                          : QStringLiteral("?");
}

ImportPlan makePlan(const QStringList &files) {
    ImportPlan plan;
    for (int i = 0; i < files.size(); ++i) {
        struct stat info;
        ::stat(QFile::encodeName(files[i]).constData(), &info);
        const qint64 micros = qint64(info.st_mtim.tv_sec) * 1'000'000 + info.st_mtim.tv_nsec / 1000;
        SelectionEntry entry;
        entry.fileName = QFileInfo(files[i]).fileName();
        entry.rating = i % 6;
        entry.comment = i % 2 ? QStringLiteral("Bitte wärmer\nund etwas enger schneiden") : QString();
        const CardFile file{.path = files[i],
                            .modified = DateTime::fromMicros(DateTime::Kind::utc, micros),
                            .size = info.st_size};
        plan.copies.append(
            PlannedCopy{.file = file, .targetName = entry.fileName, .entry = entry, .entryIndex = i});
    }
    return plan;
}

// With a `backup` folder, a second copy of each goes there too.
bool import(const ImportPlan &plan, const QString &target, const ExifTool &exifTool, int sessions,
            const QString &backup = {}) {
    Importer importer(exifTool, AppText(*AppLocale::parse(QStringLiteral("en"))), false);
    importer.setSessionCount(sessions);
    if (!backup.isEmpty()) {
        QDir().mkpath(backup);
        const Destination::Claim claim = Destination::claim(backup);
        if (!claim.destination || !claim.destination->probeWritable())
            return false;
        importer.useBackup(claim.destination);
    }
    const ImportResult result = QCoro::waitFor(importer.run(
        plan, target, [](const QString &) {}, [](qint64, qint64) {}));
    // Every copy must have passed its check and carry its metadata, and be in the backup too.
    return result.copied == plan.copies.size() && result.failed == 0 && result.withoutMetadata == 0 &&
           (backup.isEmpty() || result.backupCopied == plan.copies.size());
}

// Times the copies of one card; true when the import with one session per core meets `target`.
bool benchCard(const QString &title, const QStringList &files, const QString &target,
               const ExifTool &exifTool, double targetRatio) {
    const QString cp = QStandardPaths::findExecutable(QStringLiteral("cp"));
    const QString sync = QStandardPaths::findExecutable(QStringLiteral("sync"));
    const ImportPlan plan = makePlan(files);
    const auto coldSource = [&] {
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        bench::evict(files);
    };
    const auto copyPlain = [&] {
        return runProgram(cp, QStringList{QStringLiteral("-p")} + files + QStringList{target});
    };
    const int cores = ExifToolSessions::countFor(files.size());
    out << title << ", load average before: " << loadAverage() << Qt::endl;
    const QList<QList<double>> times =
        rounds(coldSource, {copyPlain,
                            [&] {
                                QStringList copies{target};
                                for (const QString &file : files)
                                    copies.append(target + u'/' + QFileInfo(file).fileName());
                                return copyPlain() && runProgram(sync, copies);
                            },
                            [&] { return import(plan, target, exifTool, 1); },
                            [&] { return import(plan, target, exifTool, cores); },
                            [&] {
                                qputenv("CORVELLA_BENCH_NO_READBACK", "1");
                                const bool done = import(plan, target, exifTool, cores);
                                qunsetenv("CORVELLA_BENCH_NO_READBACK");
                                return done;
                            }});
    QDir(target).removeRecursively();
    if (times.isEmpty()) {
        out << "A run failed." << Qt::endl;
        return false;
    }
    const QList<double> &cpTimes = times[0];
    const QList<double> &cpSyncTimes = times[1];
    const QList<double> &manyTimes = times[3];
    out << QStringLiteral("  cp -p:                       %1").arg(spread(cpTimes)) << Qt::endl;
    out << QStringLiteral("  cp -p, then sync:            %1  (%2 x cp -p)")
               .arg(spread(cpSyncTimes))
               .arg(ratio(cpSyncTimes, cpTimes), 0, 'f', 2)
        << Qt::endl;
    const QString manyTitle = QStringLiteral("%1 session(s)").arg(cores);
    for (const auto &[title, importTimes] :
         {std::pair(QStringLiteral("1 session(s)"), times[2]), std::pair(manyTitle, manyTimes),
          std::pair(QString(manyTitle + QStringLiteral(", no read-back")), times[4])}) {
        out << QStringLiteral("  import, %1 %2  (%3 x cp -p, %4 x cp -p with sync)")
                   .arg(title + u':', -29)
                   .arg(spread(importTimes))
                   .arg(ratio(importTimes, cpTimes), 0, 'f', 2)
                   .arg(ratio(importTimes, cpSyncTimes), 0, 'f', 2)
            << Qt::endl;
    }
    const bool met = ratio(manyTimes, cpSyncTimes) <= targetRatio;
    out << QStringLiteral("  target: verified import with %1 session(s) at most %2 x cp -p with sync: %3, "
                          "load average after: %4")
               .arg(cores)
               .arg(targetRatio, 0, 'f', 1)
               .arg(met ? QStringLiteral("met") : QStringLiteral("NOT met"))
               .arg(loadAverage())
        << Qt::endl;
    return met;
}

// The bytes an import with a backup folder reads from the card, counted by the tests' file system
// mounted over the card; none where it cannot be mounted.
std::optional<qint64> cardBytesRead(const QString &root, const QStringList &files, const ExifTool &exifTool,
                                    int sessions) {
#ifdef CORVELLA_FAULTY_FS
    const QString card = QFileInfo(files.first()).path();
    const QString mounted = root + QStringLiteral("/counted-card");
    const QString count = root + QStringLiteral("/counted-bytes");
    QDir().mkpath(mounted);
    QFile::remove(count);
    struct stat before;
    ::stat(QFile::encodeName(mounted).constData(), &before);
    QProcess fuse;
    fuse.start(QStringLiteral(CORVELLA_FAULTY_FS), {card, mounted, QStringLiteral("--count-reads"), count});
    struct stat now = before;
    for (int wait = 0; wait < 100 && now.st_dev == before.st_dev; ++wait) {
        QThread::msleep(50);
        ::stat(QFile::encodeName(mounted).constData(), &now);
    }
    if (now.st_dev == before.st_dev)
        return std::nullopt;
    QStringList through;
    for (const QString &file : files)
        through.append(mounted + u'/' + QFileInfo(file).fileName());
    bench::evict(files);
    const QString target = root + QStringLiteral("/target");
    const QString backup = root + QStringLiteral("/backup");
    QDir(target).removeRecursively();
    QDir(backup).removeRecursively();
    QDir().mkpath(target);
    const bool done = import(makePlan(through), target, exifTool, sessions, backup);
    runProgram(QStringLiteral("fusermount3"), {QStringLiteral("-u"), mounted});
    fuse.waitForFinished(10'000);
    QFile counted(count);
    if (!done || !counted.open(QIODevice::ReadOnly))
        return std::nullopt;
    return counted.readAll().trimmed().toLongLong();
#else
    Q_UNUSED(root)
    Q_UNUSED(files)
    Q_UNUSED(exifTool)
    Q_UNUSED(sessions)
    return std::nullopt;
#endif
}

// Times the JPEG card's import with a backup folder against the same import without one and against
// `cp -p` into two folders with `sync`, and counts what it reads from the card; true when it meets the
// targets.
bool benchBackup(const QString &root, const QStringList &files, const ExifTool &exifTool) {
    const QString cp = QStandardPaths::findExecutable(QStringLiteral("cp"));
    const QString sync = QStandardPaths::findExecutable(QStringLiteral("sync"));
    const QString target = root + QStringLiteral("/target");
    const QString backup = root + QStringLiteral("/backup");
    const ImportPlan plan = makePlan(files);
    const int cores = ExifToolSessions::countFor(files.size());
    const auto coldSource = [&] {
        for (const QString &folder : {target, backup}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        bench::evict(files);
    };
    out << files.size()
        << " JPEGs with a backup folder on the same disk, load average before: " << loadAverage() << Qt::endl;
    const QList<QList<double>> times =
        rounds(coldSource,
               {[&] {
                    QStringList copies;
                    for (const QString &folder : {target, backup}) {
                        if (!runProgram(cp, QStringList{QStringLiteral("-p")} + files + QStringList{folder}))
                            return false;
                        for (const QString &file : files)
                            copies.append(folder + u'/' + QFileInfo(file).fileName());
                    }
                    return runProgram(sync, copies);
                },
                [&] { return import(plan, target, exifTool, cores); },
                [&] { return import(plan, target, exifTool, cores, backup); }});
    if (times.isEmpty()) {
        out << "A run failed." << Qt::endl;
        return false;
    }
    const QList<double> &twoFolders = times[0];
    const QList<double> &alone = times[1];
    const QList<double> &withBackup = times[2];
    qint64 photoBytes = 0;
    for (const QString &file : files)
        photoBytes += QFileInfo(file).size();
    const std::optional<qint64> read = cardBytesRead(root, files, exifTool, cores);
    for (const QString &folder : {target, backup})
        QDir(folder).removeRecursively();
    const double backupRatio = ratio(withBackup, alone);
    out << QStringLiteral("  cp -p into two folders, then sync: %1").arg(spread(twoFolders)) << Qt::endl;
    out << QStringLiteral("  import without backup:             %1").arg(spread(alone)) << Qt::endl;
    out << QStringLiteral(
               "  import with backup:                %1  (%2 x without, %3 x cp -p twice with sync)")
               .arg(spread(withBackup))
               .arg(backupRatio, 0, 'f', 2)
               .arg(ratio(withBackup, twoFolders), 0, 'f', 2)
        << Qt::endl;
    if (read)
        out << QStringLiteral("  read from the card: %1 bytes for %2 bytes of photos (%3 x)")
                   .arg(*read)
                   .arg(photoBytes)
                   .arg(double(*read) / double(photoBytes), 0, 'f', 3)
            << Qt::endl;
    else
        out << "  read from the card: not counted (the counting file system cannot be mounted here)"
            << Qt::endl;
    const bool met = backupRatio <= 1.6 && (!read || double(*read) <= 1.05 * double(photoBytes));
    out << QStringLiteral("  targets: at most 1.6 x without backup, at most 1.05 x the photos read: %1, load "
                          "average after: %2")
               .arg(met ? QStringLiteral("met") : QStringLiteral("NOT met"))
               .arg(loadAverage())
        << Qt::endl;
    return met;
}

// Times `corvella import` of one photo into a new or an existing (empty) destination: to its first copy
// line and to its end.
void benchStart(const QString &root, const QString &photo, const ExifTool &exifTool, bool existing) {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../host/corvella");
    const QString card = root + QStringLiteral("/one-card");
    const QString list = root + QStringLiteral("/one.csv");
    const QString target = root + QStringLiteral("/one-target");
    QDir().mkpath(card);
    QFile::remove(card + QStringLiteral("/IMG_0001.JPG"));
    QFile::copy(photo, card + QStringLiteral("/IMG_0001.JPG"));
    QFile listFile(list);
    if (!listFile.open(QIODevice::WriteOnly) ||
        listFile.write("Filename,Rating,Description\nIMG_0001.JPG,3,nice\n") < 0)
        return;
    listFile.close();
    QList<double> firstLine;
    QList<double> whole;
    for (int run = 0; run < runs; ++run) {
        QDir(target).removeRecursively();
        if (existing)
            QDir().mkpath(target);
        QProcess process;
        QElapsedTimer timer;
        timer.start();
        process.start(program, {QStringLiteral("import"), list, QStringLiteral("--card"), card,
                                QStringLiteral("--target"), target});
        QByteArray seen;
        while (!seen.contains("\n→ ") && process.waitForReadyRead(60'000))
            seen += process.readAllStandardOutput();
        firstLine.append(timer.nsecsElapsed() / 1e6);
        process.waitForFinished(60'000);
        whole.append(timer.nsecsElapsed() / 1e6);
    }
    const QList<double> version =
        timedRuns([] {}, [&] { return runProgram(exifTool.path(), {QStringLiteral("-ver")}); });
    out << "Program start of `corvella import` of one 10 MB photo (cache warm) into "
        << (existing ? "an existing" : "a new") << " destination:" << Qt::endl;
    out << QStringLiteral("  exiftool -ver:               %1").arg(spread(version)) << Qt::endl;
    out << QStringLiteral("  to the first copy line:      %1  (%2 x exiftool -ver)")
               .arg(spread(firstLine))
               .arg(median(firstLine) / median(version), 0, 'f', 2)
        << Qt::endl;
    out << QStringLiteral("  to the end of the import:    %1  (%2 x exiftool -ver)")
               .arg(spread(whole))
               .arg(median(whole) / median(version), 0, 'f', 2)
        << Qt::endl;
    QDir(target).removeRecursively();
}

// The files of a card, generated with `write` when the card does not exist yet.
QStringList card(const QString &folder, const QString &pattern,
                 const std::function<bool(const QString &, quint64)> &write) {
    QStringList files;
    for (int i = 1; i <= photos; ++i)
        files.append(folder + u'/' + pattern.arg(i, 4, 10, QChar(u'0')));
    if (!QFileInfo::exists(folder)) {
        out << "Generating " << photos << " files in " << folder << " ..." << Qt::endl;
        QDir().mkpath(folder);
        for (int i = 0; i < photos; ++i) {
            if (!write(files[i], quint64(i)))
                return {};
        }
    }
    return files;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    QStringList arguments = app.arguments().mid(1);
    const bool backupOnly = arguments.removeAll(QStringLiteral("--backup")) > 0;
    const QString root = !arguments.isEmpty() ? arguments.first() : scratch.path();
    const QStringList jpegs = card(
        root + QStringLiteral("/card-jpeg"), QStringLiteral("IMG_%1.JPG"),
        [](const QString &path, quint64 seed) { return bench::writeCameraJpeg(path, 10'000'000, seed); });
    const QStringList raws = card(
        root + QStringLiteral("/card-raw"), QStringLiteral("IMG_%1.DNG"),
        [](const QString &path, quint64 seed) { return bench::writeRawLikeFile(path, 25'000'000, seed); });
    const std::optional<ExifTool> exifTool = QCoro::waitFor(ExifTool::locate());
    if (jpegs.isEmpty() || raws.isEmpty() || !exifTool) {
        out << "The cards could not be written, or ExifTool is missing." << Qt::endl;
        return 1;
    }
    out << "ExifTool " << exifTool->version() << " at " << exifTool->path() << ", "
        << QThread::idealThreadCount() << " cores; " << runs
        << " rounds (each work once per round, one after another), min / median / max, ratios as the median "
           "of the "
           "rounds' ratios, source evicted from the page cache before each run"
        << Qt::endl;
    if (backupOnly)
        return benchBackup(root, jpegs, *exifTool) ? 0 : 2;
    const QString target = root + QStringLiteral("/target");
    const bool jpegMet = benchCard(QStringLiteral("40 JPEGs of 10 MB"), jpegs, target, *exifTool, 2.0);
    const bool rawMet = benchCard(QStringLiteral("40 RAW-like files of 25 MB"), raws, target, *exifTool, 1.5);
    const bool backupMet = benchBackup(root, jpegs, *exifTool);
    for (const bool existing : {false, true})
        benchStart(root, jpegs.first(), *exifTool, existing);
    return jpegMet && rawMet && backupMet ? 0 : 2;
}
