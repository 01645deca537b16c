// Verifies a folder of 2 GiB (64 files of 32 MiB, with their receipt) with `corvella verify`, and
// hashes the same files with `xxhsum -H2` (XXH3-128, the receipt's format) in the same run, each cold:
// before every run the files are flushed and dropped from the page cache. Reports minimum, median and
// maximum of 3 runs each, alternating, and the ratio of the medians. Exits with 0 when `corvella
// verify` takes at most 1.2 x as long as `xxhsum -H2`, 2 otherwise (1 when a run fails).
//
//   bench_verify [FOLDER]    FOLDER: where the files go (generated when it holds no receipt yet);
//                            default: a fresh temporary folder, removed afterwards.

#include "page_cache.h"
#include "timing.h"

#include "services/receipt/folder_verification.h"
#include "services/receipt/hash_format.h"
#include "services/receipt/receipt_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <fcntl.h>
#include <optional>
#include <random>
#include <unistd.h>

namespace {

constexpr int runs = 3;
constexpr int fileCount = 64;
constexpr qint64 fileSize = qint64(32) << 20;
constexpr double target = 1.2;

QTextStream out(stdout);

QStringList folderFiles(const QString &folder) {
    QStringList files;
    for (int i = 1; i <= fileCount; ++i)
        files << QStringLiteral("%1/DSC_%2.NEF").arg(folder).arg(i, 4, 10, QLatin1Char('0'));
    return files;
}

// Writes the files (bytes of a fixed pseudo-random sequence) and their receipt, once.
bool generate(const QString &folder) {
    if (QFileInfo::exists(folder + QStringLiteral("/ascmhl/ascmhl_chain.xml")))
        return true;
    QDir().mkpath(folder);
    std::mt19937_64 random(20261218);
    HashList list = ReceiptAuthor::ofThisProgram().generation(QDateTime::currentDateTimeUtc());
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (const QString &path : folderFiles(folder)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        ContentHasher hasher(HashFormat::xxh128);
        for (qint64 written = 0; written < fileSize; written += chunk.size()) {
            auto *words = reinterpret_cast<quint64 *>(chunk.data());
            for (qsizetype i = 0; i < chunk.size() / 8; ++i)
                words[i] = random();
            hasher.add(chunk.constData(), chunk.size());
            if (file.write(chunk) != chunk.size())
                return false;
        }
        list.entries << HashEntry{
            .path = QFileInfo(path).fileName(),
            .size = fileSize,
            .hashes = {FileHash{HashFormat::xxh128, hasher.result(), HashAction::original}}};
    }
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    const AppendedGeneration appended = appendGeneration(fd, QDir(folder).dirName(), list);
    ::close(fd);
    return appended.error.isEmpty();
}

std::optional<bench::Spread> cold(const QStringList &files, const QString &program,
                                  const QStringList &arguments, std::vector<double> &times) {
    bench::evict(files);
    const bench::ChildRun run = bench::runChild(program, arguments);
    if (!run.ok)
        return std::nullopt;
    times.push_back(run.millis);
    return bench::spreadOf(times);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const QString corvella = QCoreApplication::applicationDirPath() + QStringLiteral("/../host/corvella");
    const QString xxhsum = QStandardPaths::findExecutable(QStringLiteral("xxhsum"));
    if (!QFileInfo(corvella).isExecutable() || xxhsum.isEmpty()) {
        out << "needs corvella built beside the benchmark and xxhsum installed (Debian: xxhash)" << Qt::endl;
        return 1;
    }
    std::optional<QTemporaryDir> temporary;
    QString folder;
    if (argc > 1) {
        folder = QString::fromLocal8Bit(argv[1]);
    } else {
        temporary.emplace();
        folder = temporary->filePath(QStringLiteral("Delivery"));
    }
    out << "generating " << fileCount << " files of " << (fileSize >> 20) << " MiB in " << folder << Qt::endl;
    if (!generate(folder)) {
        out << "could not write the folder" << Qt::endl;
        return 1;
    }
    const QStringList files = folderFiles(folder);
    const QStringList xxhsumArguments = QStringList{QStringLiteral("-H2")} + files;
    const QStringList verifyArguments{QStringLiteral("verify"), QStringLiteral("--read-only"), folder};

    out << "load before: " << bench::machineLoad() << Qt::endl;
    std::vector<double> xxhsumTimes;
    std::vector<double> verifyTimes;
    std::optional<bench::Spread> reference;
    std::optional<bench::Spread> verified;
    for (int run = 0; run < runs; ++run) {
        reference = cold(files, xxhsum, xxhsumArguments, xxhsumTimes);
        verified = cold(files, corvella, verifyArguments, verifyTimes);
        if (!reference || !verified) {
            out << "a run failed" << Qt::endl;
            return 1;
        }
    }
    out << "load after: " << bench::machineLoad() << Qt::endl;
    const double ratio = verified->median / reference->median;
    const double gib = double(fileCount * fileSize) / double(1 << 30);
    out << "xxhsum -H2, cold:      " << reference->text() << " (" << gib / (reference->median / 1000)
        << " GiB/s)" << Qt::endl;
    out << "corvella verify, cold: " << verified->text() << " (" << gib / (verified->median / 1000)
        << " GiB/s)" << Qt::endl;
    out << "ratio of medians: " << QString::number(ratio, 'f', 2) << " x (target at most " << target << " x)"
        << Qt::endl;
    return ratio <= target ? 0 : 2;
}
