// Plans a list ahead of the import, as the window does as soon as a list and a card are known: the walk
// of the card, the plan on a worker, the marks of the rows.
//
// Measured, each as min/median/max of several runs in one process, with the card's folders in the page
// cache (as after the card was first opened; a card walked for the first time pays its reads once):
//   - the baseline: the walk of the card alone (CardIndex::build), which the plan cannot do without;
//   - the plan made ahead of a 1,000-row list against a card of 20,000 files (200 folders of 50 RAW +
//     JPEG pairs), from the moment it is asked for until every row is marked (target <= 1 s), and its
//     ratio to the walk;
//   - the longest time the event loop went without turning meanwhile (the window stays responsive).
//
//   bench_plan_ahead [SCRATCH]   SCRATCH: a folder for the card and the list (default: a temporary folder)

#include "card_generator.h"
#include "timing.h"

#include "controller/import_controller.h"
#include "platform/memory_settings_store.h"
#include "services/card/card_index.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int runs = 5;
constexpr int rows = 1000;
const bench::CardShape shape{.folders = 200, .shotsPerFolder = 50};

// Every tenth shot of the card, as a client's selection of it.
bool writeList(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < rows; ++i)
        file.write((bench::shotName(qint64(i) * 10) + QStringLiteral(".jpg\t3\n")).toUtf8());
    return true;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir temporary;
    const QString scratch = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const QString card = scratch + QStringLiteral("/card");
    const QString list = scratch + QStringLiteral("/list.txt");
    if (!QFileInfo::exists(card) && !bench::generateCard(card, shape)) {
        out << "cannot write the card\n";
        return 1;
    }
    if (!writeList(list)) {
        out << "cannot write the list\n";
        return 1;
    }
    out << "machine load (1/5/15 min): " << bench::machineLoad() << '\n';

    qint64 files = 0;
    const bench::Spread walk = bench::timeRuns(runs, [&] {
        files = QCoro::waitFor(CardIndex::build(
                                   card, [] { return false; }, true))
                    .fileCount();
    });
    out << "walk of the card (" << files << " files): " << walk.text() << '\n';

    MemorySettingsStorePlugin store;
    store.store()->setString(QStringLiteral("sourceFolder"), card);
    ImportController controller;
    controller.setSettingsStorePlugin(&store);
    controller.setLocateExifTool([]() -> QCoro::Task<std::optional<ExifTool>> { co_return std::nullopt; });
    QCoro::waitFor(controller.load());
    QCoro::waitFor(controller.loadList(list));
    if (controller.rows().size() != rows) {
        out << "the list did not load\n";
        return 1;
    }
    std::vector<double> millis;
    double longestGap = 0;
    for (int run = 0; run < runs; ++run) {
        controller.setPlanAhead(false);
        const bench::LoopWatch watch;
        QElapsedTimer timer;
        timer.start();
        // A plain event loop, as the window's: QTest::qWaitFor sleeps 10 ms between its turns, which
        // would be counted for every folder of the walk.
        QEventLoop loop;
        const auto done = [&] { return !controller.planningAhead() && controller.marks().size() == rows; };
        QObject::connect(&controller, &ImportController::changed, &loop, [&] {
            if (done())
                loop.quit();
        });
        QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
        controller.setPlanAhead(true);
        loop.exec();
        if (!done()) {
            out << "the plan did not come\n";
            return 1;
        }
        millis.push_back(timer.nsecsElapsed() / 1e6);
        longestGap = std::max(longestGap, watch.longestGap());
    }
    const bench::Spread ahead = bench::spreadOf(millis);
    const ImportController::MarkCounts counts = controller.markCounts();
    out << "plan ahead of " << rows << " rows (" << counts[0] << " found, " << counts[1] << " to choose, "
        << counts[2] << " missing): " << ahead.text() << '\n';
    out << "ratio to the walk (median): " << QString::number(ahead.median / walk.median, 'f', 2) << '\n';
    out << "target <= 1000 ms: " << (ahead.median <= 1000 ? "met" : "NOT met") << '\n';
    out << "longest event-loop gap meanwhile: " << QString::number(longestGap, 'f', 1)
        << " ms (idle loop: " << QString::number(bench::idleGap(200), 'f', 1) << " ms)\n";
    return 0;
}
