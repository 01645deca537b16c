// Plans lists whose rows all name the same photo against a card that holds many files of that name:
// every row is a candidate for every file, so the candidate pairs are rows × files.
//
// Measured, each as min/median/max of several runs in one process:
//   - the baseline: sorting as many random 64-bit keys as there are candidate pairs (std::sort);
//   - buildImportPlan of 5,000 rows × 300 files, without and with capture times (target <= 500 ms);
//   - the same with 20,000 rows, to show how the cost grows with the pairs;
//   - a whole `corvella import` of the 5,000-row list from the real card, run in this process: the
//     longest time the event loop went without turning (target <= 100 ms), and how long a Ctrl-C that
//     comes while the plan is being made takes to end the run (target <= 100 ms);
//   - the same-name case where the file times say nothing (all reset by a copy): 300 photos named
//     IMG_0001.JPG and 300 rows with capture times, planned with the capture times read from the photos
//     through an ExifTool session; the time this adds to the plan, against one batched
//     `exiftool -DateTimeOriginal` of the same files (target: at most 1.5 times that).
//
//   bench_plan [SCRATCH]   SCRATCH: a folder for the card and the list (default: a temporary folder)

#include "timing.h"

#include "cli/command_run.h"
#include "l10n/localization.h"
#include "services/card/card_index.h"
#include "services/exiftool/exiftool_session.h"
#include "services/plan/import_plan.h"
#include "services/plan/photo_times.h"
#include "support/tiny_jpeg.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int runs = 3;
constexpr int cardFiles = 300;
constexpr qint64 firstShot = 1'714'550'400; // 2024-05-01 08:00:00 UTC
constexpr qint64 secondsBetweenShots = 7;

QString folderOf(int i) {
    return QStringLiteral("DCIM/%1CANON").arg(100 + i);
}

// 300 folders with one IMG_0001.JPG each, 7 s apart.
bool writeCard(const QString &root) {
    for (int i = 0; i < cardFiles; ++i) {
        const QString folder = root + u'/' + folderOf(i);
        if (!QDir().mkpath(folder))
            return false;
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/IMG_0001.JPG"));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
        struct timespec times[2];
        times[0].tv_sec = firstShot + i * secondsBetweenShots;
        times[0].tv_nsec = 0;
        times[1] = times[0];
        if (::utimensat(AT_FDCWD, path.constData(), times, 0) != 0)
            return false;
    }
    return true;
}

// `count` rows naming IMG_0001.jpg; with capture times, the rows are shots 7 s apart (local time), so
// the first rows match files and the later ones are shots the card does not hold.
QList<SelectionEntry> makeRows(int count, bool withTimes) {
    QList<SelectionEntry> rows;
    for (int i = 0; i < count; ++i) {
        SelectionEntry entry;
        entry.fileName = QStringLiteral("IMG_0001.jpg");
        if (withTimes)
            entry.capturedAt =
                DateTime::fromMicros(DateTime::Kind::utc,
                                     (firstShot + i * secondsBetweenShots) * DateTime::microsPerSecond)
                    .toLocal();
        rows.append(entry);
    }
    return rows;
}

bool writeList(const QString &path, int count) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < count; ++i)
        file.write("IMG_0001.jpg\t0\n");
    return true;
}

// The local wall-clock time of the shot `i` (7 s apart), as the rows and the photos give it.
DateTime shotTime(int i) {
    return DateTime::fromMicros(DateTime::Kind::utc,
                                (firstShot + i * secondsBetweenShots) * DateTime::microsPerSecond)
        .toLocal();
}

// A small JPEG whose Exif segment holds only DateTimeOriginal ("YYYY:MM:DD HH:MM:SS").
QByteArray photoTaken(const DateTime &taken) {
    const QByteArray text =
        QString::asprintf("%04d:%02d:%02d %02d:%02d:%02d", taken.date().year(), taken.date().month(),
                          taken.date().day(), taken.hour(), taken.minute(), taken.second())
            .toLatin1();
    // Big-endian TIFF: the header, the first directory with the pointer to the Exif directory (at 26),
    // the Exif directory with DateTimeOriginal (ASCII, 20 bytes at 44), then the text.
    QByteArray tiff = QByteArray::fromHex("4d4d002a00000008" // header, first directory at 8
                                          "0001"
                                          "87690004"
                                          "00000001"
                                          "0000001a"
                                          "00000000" // Exif directory at 26
                                          "0001"
                                          "90030002"
                                          "00000014"
                                          "0000002c"
                                          "00000000"); // text at 44
    tiff += text + '\0';
    QByteArray segment = "Exif" + QByteArray(2, '\0') + tiff;
    const int length = int(segment.size()) + 2;
    segment.prepend(char(length & 0xFF)).prepend(char(length >> 8)).prepend("\xFF\xE1");
    QByteArray jpeg = testing::tinyJpeg();
    return jpeg.insert(2, segment); // after the start-of-image marker
}

// The shot in folder `i` of the photos: the folders' order says nothing about the shots' order.
int shotInFolder(int i) {
    return int((qint64(i) * 7'919) % cardFiles);
}

// 300 folders with one IMG_0001.JPG each, whose capture times are 7 s apart, and all with one file time
// (the copy's).
bool writePhotos(const QString &root) {
    const qint64 copied = firstShot + 86'400;
    for (int i = 0; i < cardFiles; ++i) {
        const QString folder = root + u'/' + folderOf(i);
        QFile file(folder + QStringLiteral("/IMG_0001.JPG"));
        if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) ||
            file.write(photoTaken(shotTime(shotInFolder(i)))) < 0)
            return false;
        file.close();
        struct timespec times[2];
        times[0].tv_sec = copied;
        times[0].tv_nsec = 0;
        times[1] = times[0];
        if (::utimensat(AT_FDCWD, QFile::encodeName(file.fileName()).constData(), times, 0) != 0)
            return false;
    }
    return true;
}

// How many rows got the photo of their own shot (row i is shot i).
int rightPicks(const ImportPlan &plan) {
    QHash<int, QString> folderOfShot;
    for (int i = 0; i < cardFiles; ++i)
        folderOfShot.insert(shotInFolder(i), u'/' + folderOf(i) + u'/');
    int right = 0;
    for (const PlannedCopy &copy : plan.copies)
        right += copy.file.path.contains(folderOfShot.value(int(copy.entryIndex)));
    return right;
}

struct RunFigures {
    double longestGap = 0;
    // From the moment the cancel was wanted to the end of the run; negative when the run ended first.
    double cancelMillis = -1;
};

// One `corvella import` run, in this process; with `cancel`, Ctrl-C comes 20 ms after the card's files
// are counted, that is while the plan is being made.
RunFigures importRun(const QString &card, const QString &list, const QString &target, bool cancel) {
    cli::Options options;
    options.command = cli::Command::import;
    options.list = list;
    options.card = card;
    options.target = target;
    cli::Interrupt interrupt;
    // Started when the files are counted; the cancel is wanted 20 ms later, whether or not the event
    // loop is free to deliver it then.
    QElapsedTimer sinceCounted;
    constexpr double cancelDelay = 20;
    const auto line = [&](const QString &text) {
        if (cancel && !sinceCounted.isValid() && text.contains(QStringLiteral("files found"))) {
            sinceCounted.start();
            QTimer::singleShot(int(cancelDelay), &interrupt, &cli::Interrupt::request);
        }
    };
    RunFigures figures;
    const bench::LoopWatch watch;
    QCoro::waitFor(cli::run(options, AppText(*AppLocale::parse(QStringLiteral("en"))),
                            cli::Output{line, line}, &interrupt));
    figures.longestGap = watch.longestGap();
    if (sinceCounted.isValid())
        figures.cancelMillis = sinceCounted.nsecsElapsed() / 1e6 - cancelDelay;
    return figures;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir scratch;
    const QString root = app.arguments().size() > 1 ? app.arguments().at(1) : scratch.path();
    const QString card = root + QStringLiteral("/CARD");
    const QString list = root + QStringLiteral("/list.txt");
    if (!QFileInfo::exists(card) && !writeCard(card)) {
        out << "Could not write the card." << Qt::endl;
        return 1;
    }
    if (!writeList(list, 5'000)) {
        out << "Could not write the list." << Qt::endl;
        return 1;
    }
    const std::optional<CardIndex> index = QCoro::waitFor(CardIndex::build(
        card, [] { return false; }, true));
    const AppText text(*AppLocale::parse(QStringLiteral("en")));

    std::mt19937_64 random(14);
    const auto baseline = [&](qsizetype pairs) {
        std::vector<quint64> keys(pairs);
        return bench::timeRuns(runs, [&] {
            for (quint64 &key : keys)
                key = random();
            std::sort(keys.begin(), keys.end());
        });
    };
    const auto planFigures = [&](int rows, bool withTimes) {
        const QList<SelectionEntry> entries = makeRows(rows, withTimes);
        ImportPlan plan;
        const bench::Spread spread = bench::timeRuns(runs, [&] {
            plan = buildImportPlan(entries, *index, RatingFilter{}, CopyMode::automatic, text);
        });
        out << QStringLiteral("plan %1 rows x %2 files, %3: ")
                   .arg(rows)
                   .arg(cardFiles)
                   .arg(withTimes ? QStringLiteral("capture times") : QStringLiteral("no capture times"))
            << spread.text() << " (" << plan.copies.size() << " copies, " << plan.missing << " missing)"
            << Qt::endl;
        return spread;
    };

    out << "machine load (1/5/15 min): " << bench::machineLoad() << Qt::endl;
    const bench::Spread sort5k = baseline(5'000LL * cardFiles);
    out << "baseline: sort of " << 5'000LL * cardFiles << " random keys: " << sort5k.text() << Qt::endl;
    const bench::Spread plain = planFigures(5'000, false);
    const bench::Spread timed = planFigures(5'000, true);
    const bench::Spread sort20k = baseline(20'000LL * cardFiles);
    out << "baseline: sort of " << 20'000LL * cardFiles << " random keys: " << sort20k.text() << Qt::endl;
    const bench::Spread timed20k = planFigures(20'000, true);
    const double worst = std::max(plain.median, timed.median);
    out << "plan / sort (5,000 rows, median): " << QString::number(plain.median / sort5k.median, 'f', 2)
        << " and " << QString::number(timed.median / sort5k.median, 'f', 2) << Qt::endl;
    out << "growth 5,000 -> 20,000 rows (median): " << QString::number(timed20k.median / timed.median, 'f', 2)
        << " (sort baseline: " << QString::number(sort20k.median / sort5k.median, 'f', 2) << ")" << Qt::endl;

    out << "idle event loop for 1 s: longest gap " << QString::number(bench::idleGap(1000), 'f', 1) << " ms"
        << Qt::endl;
    QTemporaryDir targets;
    double longestGap = 0;
    double cancelMillis = 0;
    for (int run = 0; run < runs; ++run) {
        const QString target = targets.filePath(QString::number(run));
        QDir().mkpath(target);
        const RunFigures full = importRun(card, list, target, false);
        const RunFigures cancelled = importRun(card, list, target, true);
        out << "import run " << run + 1 << ": longest event-loop gap "
            << QString::number(full.longestGap, 'f', 1) << " ms; cancelled run: gap "
            << QString::number(cancelled.longestGap, 'f', 1) << " ms, cancel took "
            << QString::number(cancelled.cancelMillis, 'f', 1) << " ms" << Qt::endl;
        longestGap = std::max({longestGap, full.longestGap, cancelled.longestGap});
        cancelMillis = std::max(cancelMillis, cancelled.cancelMillis);
    }

    // The same name, file times all reset: the photos' own capture times decide.
    const QString photos = root + QStringLiteral("/PHOTOS");
    if (!QFileInfo::exists(photos) && !writePhotos(photos)) {
        out << "Could not write the photos." << Qt::endl;
        return 1;
    }
    const std::optional<ExifTool> exifTool = QCoro::waitFor(ExifTool::locate());
    if (!exifTool) {
        out << "No ExifTool found." << Qt::endl;
        return 1;
    }
    const std::optional<CardIndex> photoIndex = QCoro::waitFor(CardIndex::build(
        photos, [] { return false; }, true));
    QList<SelectionEntry> shots;
    for (int i = 0; i < cardFiles; ++i) {
        SelectionEntry entry;
        entry.fileName = QStringLiteral("IMG_0001.jpg");
        entry.capturedAt = shotTime(i);
        shots.append(entry);
    }
    QStringList photoPaths;
    const bench::Spread oneRead = bench::timeRuns(runs, [&] {
        photoPaths = photosToRead(shots, *photoIndex, RatingFilter{}, CopyMode::automatic);
        QStringList arguments{QStringLiteral("-DateTimeOriginal")};
        arguments << photoPaths;
        bench::runChild(exifTool->path(), arguments);
    });
    out << "baseline: one exiftool -DateTimeOriginal of " << photoPaths.size()
        << " photos: " << oneRead.text() << Qt::endl;
    ImportPlan byFileTimes;
    const bench::Spread plainPhotos = bench::timeRuns(runs, [&] {
        byFileTimes = buildImportPlan(shots, *photoIndex, RatingFilter{}, CopyMode::automatic, text);
    });
    out << "plan 300 rows x 300 files, file times only: " << plainPhotos.text() << " ("
        << rightPicks(byFileTimes) << " of " << cardFiles << " rows got their own photo)" << Qt::endl;
    // As a dry run does it: a session started for the reading (Perl and ExifTool loaded), then stopped.
    ImportPlan byPhotoTimes;
    const bench::Spread withPhotos = bench::timeRuns(runs, [&] {
        const QStringList paths = photosToRead(shots, *photoIndex, RatingFilter{}, CopyMode::automatic);
        ExifTool::Session session(*exifTool);
        const PhotoTimes times = QCoro::waitFor(readPhotoTimes(session, paths));
        QCoro::waitFor(session.close());
        byPhotoTimes = buildImportPlan(shots, *photoIndex, RatingFilter{}, CopyMode::automatic, text, times);
    });
    out << "plan 300 rows x 300 files, capture times read from the photos (session started for it): "
        << withPhotos.text() << " (" << rightPicks(byPhotoTimes) << " of " << cardFiles
        << " rows got their own photo)" << Qt::endl;
    // As an import does it: through a session that is running already.
    ExifTool::Session running(*exifTool);
    QCoro::waitFor(running.version(std::chrono::seconds(30)));
    const bench::Spread withRunning = bench::timeRuns(runs, [&] {
        const QStringList paths = photosToRead(shots, *photoIndex, RatingFilter{}, CopyMode::automatic);
        const PhotoTimes times = QCoro::waitFor(readPhotoTimes(running, paths));
        byPhotoTimes = buildImportPlan(shots, *photoIndex, RatingFilter{}, CopyMode::automatic, text, times);
    });
    QCoro::waitFor(running.close());
    out << "the same through a running session: " << withRunning.text() << Qt::endl;
    const double extra = withPhotos.median - plainPhotos.median;
    const double extraRatio = extra / oneRead.median;
    out << "time the photos' capture times add / one exiftool run (median): "
        << QString::number(extra, 'f', 1) << " ms / " << QString::number(oneRead.median, 'f', 1)
        << " ms = " << QString::number(extraRatio, 'f', 2) << " (through a running session: "
        << QString::number((withRunning.median - plainPhotos.median) / oneRead.median, 'f', 2) << ")"
        << Qt::endl;

    const bool met = worst <= 500 && longestGap <= 100 && cancelMillis <= 100 && extraRatio <= 1.5 &&
                     rightPicks(byPhotoTimes) == cardFiles;
    out << "targets: plan <= 500 ms (" << QString::number(worst, 'f', 1) << "), event-loop gap <= 100 ms ("
        << QString::number(longestGap, 'f', 1) << "), cancel <= 100 ms ("
        << QString::number(cancelMillis, 'f', 1) << "), photo times <= 1.5 x one exiftool run ("
        << QString::number(extraRatio, 'f', 2)
        << ") with every row's own photo: " << (met ? "met" : "NOT met") << Qt::endl;
    return met ? 0 : 2;
}
