#pragma once

#include "l10n/app_locale.h"
#include "l10n/localization.h"
#include "services/copy/importer.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

// Helpers for the importer tests: card files on disk, planned copies, one recorded run.
namespace testing {

// Writes a card file with the given bytes and modification time (microseconds since the epoch) and
// returns it as the card index would.
CardFile makeCardFile(const QString &path, const QByteArray &bytes, qint64 modifiedMicros);

PlannedCopy plannedCopy(const CardFile &file, const QString &targetName, qint64 rating = 0,
                        const QString &comment = {});

struct RecordedRun {
    ImportResult result;
    QStringList log;
    QList<QPair<qint64, qint64>> progress;
    // The report of each planned copy; entry i is copy i.
    QList<CopyReport> reports;
};

// Runs the importer to its end. `onLog` (if set) sees every line as it is logged, `onProgress` (if set)
// the number of copies done at every report.
RecordedRun runImport(Importer &importer, const QList<PlannedCopy> &copies, const QString &targetFolder,
                      const std::function<void(const QString &)> &onLog = {},
                      const std::function<void(qint64)> &onProgress = {});

// Every name in the folder, hidden ones included, sorted.
QStringList folderEntries(const QString &folder);

QByteArray fileBytes(const QString &path);

// The XXH3-128 of `bytes` in 32 lowercase hex digits, computed in one call of the xxHash library (the
// importer hashes as the bytes stream past).
QString xxh128Of(const QByteArray &bytes);

// The common ground of the importer tests: a fresh card and target folder for each test, English texts.
class ImporterTest : public QObject {
protected:
    static constexpr qint64 cardTime = 1'714'558'272'345'678; // 2024-05-01 10:11:12.345678 UTC

    std::optional<QTemporaryDir> m_dir;
    QString m_card;
    QString m_target;
    AppText m_text{*AppLocale::parse(QStringLiteral("en"))};

    const AppLocalizations &messages() const { return m_text.messages(); }
    QString cardPath(const QString &name) const { return m_card + u'/' + name; }
    QString targetPath(const QString &name) const { return m_target + u'/' + name; }

    // A new temporary folder with the card folder (and `cardSubfolder` in it) made; the target is not.
    bool makeFolders(const QString &cardSubfolder = {}) {
        m_dir.emplace();
        m_card = m_dir->filePath(QStringLiteral("card"));
        m_target = m_dir->filePath(QStringLiteral("target"));
        return m_dir->isValid() && QDir().mkpath(m_card + cardSubfolder);
    }

    static bool hasTemporaryFile(const QString &folder) {
        for (const QString &name : folderEntries(folder))
            if (name.contains(QStringLiteral(".cvl-tmp")))
                return true;
        return false;
    }
};

} // namespace testing

// Shows an import result in a failed comparison.
char *toString(const ImportResult &result);
