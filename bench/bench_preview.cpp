// Shows the embedded preview of a selected 25 MB RAW file, as the window's preview pane does: the JPEG
// the camera put into the RAW read through the running ExifTool, decoded at the pane's size on a worker
// and turned into a pixmap.
//
// Measured, each as min/median/max of several runs in one process:
//   - the baseline: one `exiftool -b -PreviewImage FILE` started for the file (a tool run per picture);
//   - warm: the file in the page cache and ExifTool already running, the picture not cached yet
//     (target <= 300 ms), and its ratio to the baseline;
//   - cold: the file dropped from the page cache (flushed, POSIX_FADV_DONTNEED) and ExifTool not yet
//     started (target <= 1 s);
//   - cached: the same picture asked for again.
//
//   bench_preview [SCRATCH]   SCRATCH: a folder for the RAW files (default: a temporary folder)

#include "page_cache.h"
#include "timing.h"

#include "services/card/card_index.h"
#include "services/exiftool/exiftool.h"
#include "support/raw_with_preview.h"
#include "ui/preview_images.h"

#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int runs = 5;
constexpr qint64 rawBytes = 25'000'000;

QByteArray cameraPreview(int seed) {
    QImage image(1620, 1080, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 37 % 360, 160, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

CardFile cardFileOf(const QString &path) {
    const QFileInfo info(path);
    return CardFile{path, DateTime::fromQDateTime(info.lastModified()), info.size()};
}

// Asks `images` for the picture of `file` and waits until it is shown as a pixmap; milliseconds.
double showOnce(PreviewImages &images, const CardFile &file) {
    QElapsedTimer timer;
    timer.start();
    // A plain event loop, as the window's (QTest::qWaitFor sleeps between its turns).
    QEventLoop loop;
    QObject::connect(&images, &PreviewImages::ready, &loop, [&] {
        if (images.image(file))
            loop.quit();
    });
    QTimer::singleShot(30'000, &loop, &QEventLoop::quit);
    images.request(file);
    if (!images.image(file))
        loop.exec();
    if (!images.image(file))
        return -1;
    const QPixmap shown = QPixmap::fromImage(
        images.image(file)->scaled(296, 118, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return shown.isNull() ? -1 : timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir temporary;
    const QString scratch = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const std::optional<ExifTool> exifTool = QCoro::waitFor(ExifTool::locate());
    if (!exifTool) {
        out << "ExifTool not found\n";
        return 1;
    }
    // One RAW file per measured run, so that no run finds another's picture in the cache.
    QStringList files;
    for (int i = 0; i < 2 * runs + 1; ++i) {
        const QString path = scratch + QStringLiteral("/IMG_%1.DNG").arg(i, 4, 10, QChar(u'0'));
        if (!testing::writeRawWithPreview(path, rawBytes, cameraPreview(i))) {
            out << "cannot write " << path << '\n';
            return 1;
        }
        files << path;
    }
    out << "machine load (1/5/15 min): " << bench::machineLoad() << '\n';
    out << "RAW file: " << QFileInfo(files.first()).size() << " bytes, preview 1620 x 1080 JPEG\n";

    std::vector<double> baseline;
    for (int run = 0; run < runs; ++run) {
        baseline.push_back(bench::millisOf([&] {
            QProcess tool;
            tool.start(exifTool->path(),
                       {QStringLiteral("-b"), QStringLiteral("-PreviewImage"), files.at(run)});
            tool.waitForFinished(30'000);
        }));
    }
    const bench::Spread base = bench::spreadOf(baseline);
    out << "baseline, one exiftool run per picture (warm file): " << base.text() << '\n';

    std::vector<double> cold;
    std::vector<double> warm;
    std::vector<double> cached;
    for (int run = 0; run < runs; ++run) {
        // Cold: a fresh pane's loader, ExifTool not running, the file only on the disk.
        PreviewImages images;
        images.setExifTool(exifTool);
        const CardFile first = cardFileOf(files.at(runs + run));
        bench::evict({first.path});
        cold.push_back(showOnce(images, first));
        // Warm: ExifTool running, the next file read once before (as the card walk and an earlier look at
        // the card leave it), its picture not loaded yet.
        const CardFile next = cardFileOf(files.at(runs + run + 1));
        QFile warming(next.path);
        if (warming.open(QIODevice::ReadOnly))
            while (!warming.read(1 << 20).isEmpty()) {
            }
        warm.push_back(showOnce(images, next));
        cached.push_back(showOnce(images, next));
    }
    const bench::Spread warmSpread = bench::spreadOf(warm);
    const bench::Spread coldSpread = bench::spreadOf(cold);
    out << "warm (ExifTool running, file cached): " << warmSpread.text()
        << "; target <= 300 ms: " << (warmSpread.median <= 300 ? "met" : "NOT met") << '\n';
    out << "ratio warm / baseline (median): " << QString::number(warmSpread.median / base.median, 'f', 2)
        << '\n';
    out << "cold (ExifTool starting, file from the disk): " << coldSpread.text()
        << "; target <= 1000 ms: " << (coldSpread.median <= 1000 ? "met" : "NOT met") << '\n';
    out << "cached picture: " << bench::spreadOf(cached).text() << '\n';
    return 0;
}
