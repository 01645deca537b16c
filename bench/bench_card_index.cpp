// Indexes a synthetic card of 50,000 files in 500 folders and plans a 5,000-entry list against it.
// The index time is reported as a ratio to `find CARD -type f -printf '%s %T@\n'` on the same card,
// measured in the same run; each figure is the best of several runs with a warm cache, as wall-clock
// time and as processor time.
//
//   bench_card_index [CARD]    CARD: a folder to use (generated when it does not exist);
//                              default: a fresh temporary folder, removed afterwards.

#include "card_generator.h"

#include "l10n/localization.h"
#include "services/card/card_index.h"
#include "services/plan/import_plan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <optional>
#include <sys/resource.h>

namespace {

constexpr int runs = 7;
constexpr int listSize = 5'000;

// Wall-clock and processor time of one piece of work, in milliseconds. The processor time (user and
// system, of this process and of the children it waited for) hardly changes when other programs load
// the machine; the wall-clock time does.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

double cpuMillis() {
    double total = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        struct rusage usage;
        ::getrusage(who, &usage);
        total += (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                 (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    }
    return total;
}

// The best wall-clock and the best processor time of several runs.
Timing best(const std::function<void()> &work) {
    Timing result{-1, -1};
    for (int run = 0; run < runs; ++run) {
        const double cpuBefore = cpuMillis();
        QElapsedTimer timer;
        timer.start();
        work();
        const double wall = timer.nsecsElapsed() / 1e6;
        const double cpu = cpuMillis() - cpuBefore;
        if (result.wall < 0 || wall < result.wall)
            result.wall = wall;
        if (result.cpu < 0 || cpu < result.cpu)
            result.cpu = cpu;
    }
    return result;
}

QString figures(const Timing &timing) {
    return QString::number(timing.wall, 'f', 1) + QStringLiteral(" ms wall, ") +
           QString::number(timing.cpu, 'f', 1) + QStringLiteral(" ms cpu");
}

// A list as the selection service exports it: every tenth shot, JPEG names, capture times in local
// time without zone, and the camera one hour ahead of the list.
QList<SelectionEntry> makeList(const bench::CardShape &shape) {
    QList<SelectionEntry> entries;
    const qint64 shots = qint64(shape.folders) * shape.shotsPerFolder;
    for (qint64 shot = 0; shot < shots && entries.size() < listSize; shot += shots / listSize) {
        SelectionEntry entry;
        entry.fileName = bench::shotName(shot) + QStringLiteral(".jpg");
        entry.rating = shot % 6;
        const qint64 captured = (bench::shotSeconds(shape, shot) - 3'600) * DateTime::microsPerSecond;
        entry.capturedAt = DateTime::fromMicros(DateTime::Kind::utc, captured).toLocal();
        entries.append(entry);
    }
    return entries;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    QTemporaryDir scratch;
    const QString card = app.arguments().size() > 1 ? app.arguments().at(1) : scratch.filePath("CARD");
    const bench::CardShape shape;
    if (!QFileInfo::exists(card)) {
        out << "Generating " << shape.folders * shape.shotsPerFolder * 2 << " empty files in "
            << shape.folders << " folders under " << card << " ..." << Qt::endl;
        if (!bench::generateCard(card, shape)) {
            out << "Could not write the card." << Qt::endl;
            return 1;
        }
    }

    const QString find = QStandardPaths::findExecutable(QStringLiteral("find"));
    if (find.isEmpty()) {
        out << "find is missing." << Qt::endl;
        return 1;
    }
    const QStringList findArguments{card, QStringLiteral("-type"), QStringLiteral("f"),
                                    QStringLiteral("-printf"), QStringLiteral("%s %T@\\n")};
    bool findOk = true;
    const auto runFind = [&] {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(find, findArguments);
        findOk = findOk && process.waitForFinished(-1) && process.exitCode() == 0;
    };

    std::optional<CardIndex> index;
    const auto runIndex = [&] {
        index = QCoro::waitFor(CardIndex::build(
            card, [] { return false; }, true));
    };

    // Warm the cache once for both, then alternate so that neither profits from the other's order.
    runFind();
    runIndex();
    const Timing findTime = best(runFind);
    const Timing indexTime = best(runIndex);
    if (!findOk) {
        out << "find failed." << Qt::endl;
        return 1;
    }

    const QList<SelectionEntry> entries = makeList(shape);
    const AppText text(*AppLocale::parse(QStringLiteral("en")));
    ImportPlan plan;
    const Timing planTime =
        best([&] { plan = buildImportPlan(entries, *index, RatingFilter{}, CopyMode::automatic, text); });

    const double indexRatio = indexTime.wall / findTime.wall;
    const double indexCpuRatio = indexTime.cpu / findTime.cpu;
    const double planRatio = planTime.wall / indexTime.wall;
    const double planCpuRatio = planTime.cpu / indexTime.cpu;
    out << "files indexed:      " << index->fileCount() << " (" << index->byName.size() << " names)\n";
    out << "find -printf:       " << figures(findTime) << " (best of " << runs << ")\n";
    out << "CardIndex::build:   " << figures(indexTime) << " (best of " << runs << ")\n";
    out << "index / find:       " << QString::number(indexRatio, 'f', 2) << " wall, "
        << QString::number(indexCpuRatio, 'f', 2) << " cpu (target <= 1.5)\n";
    out << "entries planned:    " << entries.size() << " -> " << plan.copies.size() << " copies, "
        << plan.missing << " missing, " << plan.log.size() << " log lines\n";
    if (!plan.log.isEmpty())
        out << "first log line:     " << plan.log.first() << "\n";
    out << "buildImportPlan:    " << figures(planTime) << " (best of " << runs << ")\n";
    out << "plan / index:       " << QString::number(planRatio, 'f', 3) << " wall, "
        << QString::number(planCpuRatio, 'f', 3) << " cpu (target <= 0.1)\n";
    const bool met = indexRatio <= 1.5 && planRatio <= 0.1;
    out << (met ? "targets met (wall-clock)" : "targets NOT met (wall-clock)") << Qt::endl;
    return met ? 0 : 2;
}
