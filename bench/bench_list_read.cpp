// Reads a 100,000-row CSV list of about 50 MB (comma-separated with a Filename header, quoted comments
// of about 440 characters with commas, doubled quotes and umlauts).
//
// Measured, each as min/median/max of several runs in one run of this program:
//   - the baseline: python3 -c 'import csv; list(csv.reader(open(F, newline="")))' on the same file;
//   - reading the file into a SelectionList (read, decode, detect, parse, plausibility), in process
//     (target: at most 3 times the baseline);
//   - `corvella show F` and `corvella show --json F` as programs: time and peak memory (target for
//     `show`: at most 300 MB);
//   - loading the list through the controller: the longest time the event loop went without turning
//     (target: at most 100 ms).
//
//   bench_list_read [SCRATCH]   SCRATCH: a folder for the list (default: a temporary folder)
//   The program `corvella` is taken from ../host/ beside this program.

#include "timing.h"

#include "controller/import_controller.h"
#include "model/selection_list.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

constexpr int runs = 3;
constexpr int rows = 100'000;

bool writeList(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray sentence = QByteArrayLiteral("Bitte etwas aufhellen, \"\"Haut\"\" weicher, Hintergrund "
                                                  "ruhiger – schöne Stimmung, danke! ");
    QByteArray comment;
    while (comment.size() < 440)
        comment += sentence;
    file.write("Filename,Rating,Description,Byline,Capture time\n");
    for (int i = 0; i < rows; ++i) {
        const int minute = i / 60 % 60;
        const int second = i % 60;
        const QByteArray row = QByteArrayLiteral("IMG_") + QByteArray::number(10'000 + i) + ".JPG," +
                               QByteArray::number(i % 6) + ",\"" + comment + "\",Anna Müller," +
                               QStringLiteral("2024-05-01 %1:%2:%3")
                                   .arg(8 + i / 3600 % 12, 2, 10, QChar(u'0'))
                                   .arg(minute, 2, 10, QChar(u'0'))
                                   .arg(second, 2, 10, QChar(u'0'))
                                   .toLatin1() +
                               '\n';
        if (file.write(row) != row.size())
            return false;
    }
    return true;
}

// Loads the list into a fresh controller and gives the longest event-loop gap. The controller is kept
// (in `kept`): freeing a large list allocated on a worker thread right before the next load would
// measure the allocator, not the load.
double loadGap(const QString &path, std::vector<std::unique_ptr<ImportController>> &kept) {
    kept.push_back(std::make_unique<ImportController>(AppText(*AppLocale::parse(QStringLiteral("en")))));
    ImportController &controller = *kept.back();
    const bench::LoopWatch watch;
    QCoro::waitFor(controller.loadList(path));
    return controller.rows().isEmpty() ? -1 : watch.longestGap();
}

QString megabytes(double value) {
    return QString::number(value, 'f', 0) + QStringLiteral(" MB");
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir scratch;
    const QString folder = app.arguments().size() > 1 ? app.arguments().at(1) : scratch.path();
    const QString list = folder + QStringLiteral("/selection-100k.csv");
    if (!QFileInfo::exists(list) && !writeList(list)) {
        out << "Could not write the list." << Qt::endl;
        return 1;
    }
    const QString corvella = QCoreApplication::applicationDirPath() + QStringLiteral("/../host/corvella");
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!QFileInfo(corvella).isExecutable() || python.isEmpty()) {
        out << "Needs " << corvella << " (cmake --build build --target corvella) and python3." << Qt::endl;
        return 1;
    }
    out << "machine load (1/5/15 min): " << bench::machineLoad() << Qt::endl;
    out << "list: " << rows << " rows, " << QString::number(QFileInfo(list).size() / 1e6, 'f', 1) << " MB"
        << Qt::endl;

    const QStringList pythonArguments{QStringLiteral("-c"),
                                      QStringLiteral("import csv, sys; "
                                                     "list(csv.reader(open(sys.argv[1], newline='')))"),
                                      list};
    bool pythonOk = true;
    const bench::Spread baseline =
        bench::timeRuns(runs, [&] { pythonOk = bench::runChild(python, pythonArguments).ok && pythonOk; });
    out << "baseline: python3 csv.reader: " << baseline.text() << (pythonOk ? "" : " (FAILED)") << Qt::endl;

    // The programs run while this benchmark is still small: a child started from a large process would
    // report the parent's memory high-water mark as its own peak.
    double showPeak = 0;
    for (const bool json : {false, true}) {
        const QStringList arguments =
            json ? QStringList{QStringLiteral("show"), QStringLiteral("--json"), list}
                 : QStringList{QStringLiteral("show"), list};
        std::vector<double> millis;
        double peak = 0;
        bool ok = true;
        for (int run = 0; run < runs; ++run) {
            const bench::ChildRun child = bench::runChild(corvella, arguments);
            ok = ok && child.ok;
            millis.push_back(child.millis);
            peak = std::max(peak, child.peakMegabytes);
        }
        if (!json)
            showPeak = peak;
        out << "corvella " << arguments.mid(0, arguments.size() - 1).join(u' ') << ": "
            << bench::spreadOf(millis).text() << ", peak memory " << megabytes(peak)
            << (ok ? "" : " (FAILED)") << Qt::endl;
    }

    qsizetype entries = 0;
    const bench::Spread read = bench::timeRuns(runs, [&] {
        QFile file(list);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const SelectionList parsed = SelectionList::parse(file.readAll(), list);
        entries = parsed.looksLikeSelectionList() ? parsed.entries.size() : -1;
    });
    const double ratio = read.median / baseline.median;
    out << "read into a SelectionList: " << read.text() << " (" << entries << " entries)" << Qt::endl;
    out << "read / baseline (median): " << QString::number(ratio, 'f', 2) << " (target <= 3)" << Qt::endl;

    out << "idle event loop for 1 s: longest gap " << QString::number(bench::idleGap(1000), 'f', 1) << " ms"
        << Qt::endl;
    double gap = 0;
    {
        std::vector<std::unique_ptr<ImportController>> kept;
        for (int run = 0; run < runs; ++run)
            gap = std::max(gap, loadGap(list, kept));
        out << "controller loadList: longest event-loop gap " << QString::number(gap, 'f', 1) << " ms ("
            << kept.back()->rows().size() << " rows)" << Qt::endl;
    }

    const bool met = ratio <= 3 && showPeak <= 300 && gap <= 100;
    out << "targets: read <= 3x baseline (" << QString::number(ratio, 'f', 2) << "), show <= 300 MB ("
        << megabytes(showPeak) << "), event-loop gap <= 100 ms (" << QString::number(gap, 'f', 1)
        << "): " << (met ? "met" : "NOT met") << Qt::endl;
    return met ? 0 : 2;
}
