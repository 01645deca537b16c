// Plans lists whose rows all name the same photo against a card that holds many files of that name:
// every row is a candidate for every file, so the candidate pairs are rows × files.
//
// Measured, each as min/median/max of several runs in one process:
//   - the baseline: sorting as many random 64-bit keys as there are candidate pairs (std::sort);
//   - buildImportPlan of 5,000 rows × 300 files, without and with capture times (target <= 500 ms);
//   - the same with 20,000 rows, to show how the cost grows with the pairs;
//   - a whole `corvella import` of the 5,000-row list from the real card, run in this process: the
//     longest time the event loop went without turning (target <= 100 ms), and how long a Ctrl-C that
//     comes while the plan is being made takes to end the run (target <= 100 ms).
//
//   bench_plan [SCRATCH]   SCRATCH: a folder for the card and the list (default: a temporary folder)

#include "timing.h"

#include "cli/command_run.h"
#include "l10n/localization.h"
#include "services/card/card_index.h"
#include "services/plan/import_plan.h"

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

    const bool met = worst <= 500 && longestGap <= 100 && cancelMillis <= 100;
    out << "targets: plan <= 500 ms (" << QString::number(worst, 'f', 1) << "), event-loop gap <= 100 ms ("
        << QString::number(longestGap, 'f', 1) << "), cancel <= 100 ms ("
        << QString::number(cancelMillis, 'f', 1) << "): " << (met ? "met" : "NOT met") << Qt::endl;
    return met ? 0 : 2;
}
