/*
 * Builds the input of an importer run, drives the run to its end and reads back what it left on
 * disk. Files from makeCardFile go into plannedCopy, and the list of those goes to runImport,
 * which gathers everything the importer reports in one RecordedRun. The other helpers give tests
 * something to compare that outcome with.
 */
#include "support/importer_support.h"

#include "support/exiftool_support.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <xxhash.h>

namespace testing {

CardFile makeCardFile(const QString &path, const QByteArray &bytes, qint64 modifiedMicros) {
    // The time is set after the write, since writing would change it again. A failure ends the
    // whole test program, and the CardFile below is filled from the arguments, not read back from
    // disk.
    if (!writeFile(path, bytes) || !setModifiedMicros(path, modifiedMicros))
        qFatal("cannot write the card file %s", qPrintable(path));
    return CardFile{.path = path,
                    .modified = DateTime::fromMicros(DateTime::Kind::utc, modifiedMicros),
                    .size = bytes.size()};
}

PlannedCopy plannedCopy(const CardFile &file, const QString &targetName, qint64 rating,
                        const QString &comment) {
    SelectionEntry entry;
    // The entry carries the target name, not the name on the card. Its entryIndex of 0 lasts only
    // until runImport numbers the copies.
    entry.fileName = targetName;
    entry.rating = rating;
    entry.comment = comment;
    return PlannedCopy{.file = file, .targetName = targetName, .entry = entry, .entryIndex = 0};
}

RecordedRun runImport(Importer &importer, const QList<PlannedCopy> &copies, const QString &targetFolder,
                      const std::function<void(const QString &)> &onLog,
                      const std::function<void(qint64)> &onProgress) {
    RecordedRun run;
    ImportPlan plan;
    plan.copies = copies;
    // Each copy serves an entry of its own.
    for (qsizetype i = 0; i < plan.copies.size(); ++i)
        plan.copies[i].entryIndex = i;
    // waitFor returns only when the coroutine has ended, so the callbacks can hold `run` by
    // reference. The log and progress callbacks record first and call the test's hook afterwards.
    run.result = QCoro::waitFor(importer.run(
        plan, targetFolder,
        [&run, onLog](const QString &line) {
            run.log.append(line);
            if (onLog)
                onLog(line);
        },
        [&run, onProgress](qint64 done, qint64 total) {
            run.progress.append({done, total});
            if (onProgress)
                onProgress(done);
        },
        [&run](const CopyReport &report) { run.reports.append(report); }));
    return run;
}

QStringList folderEntries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString xxh128Of(const QByteArray &bytes) {
    XXH128_canonical_t canonical;
    // The canonical form is big endian on every machine, so the digits do not depend on the host.
    XXH128_canonicalFromHash(&canonical, XXH3_128bits(bytes.constData(), size_t(bytes.size())));
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(canonical.digest), sizeof canonical.digest).toHex());
}

} // namespace testing

char *toString(const ImportResult &result) {
    const QString text = QStringLiteral("{copied %1, failed %2, cancelled %3, notCopied %4, sidecars %5, "
                                        "targetLost %6, withoutMetadata %7}")
                             .arg(result.copied)
                             .arg(result.failed)
                             .arg(result.cancelled)
                             .arg(result.notCopied)
                             .arg(result.sidecars)
                             .arg(result.targetLost)
                             .arg(result.withoutMetadata);
    // Qt Test frees this string with delete[], which qstrdup's memory is made for.
    return qstrdup(text.toUtf8().constData());
}
