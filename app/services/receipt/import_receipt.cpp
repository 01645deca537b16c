/*
 * Builds one generation from the files of an import and appends it in a single call at the end. A
 * file that fails at fstatat or at hashing goes to `unreadable` with its error, and the loop
 * carries on with the next.
 */
#include "services/receipt/import_receipt.h"
#include "services/receipt/file_hash.h"

#include <QDateTime>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

ImportReceipt writeImportReceipt(int folder, const QString &folderName, const QList<KeptFile> &files,
                                 const ReceiptAuthor &author) {
    ImportReceipt receipt;
    // One moment serves as the creation time of the generation and as the date of each hash in it.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    HashList list = author.generation(now);
    for (const KeptFile &file : files) {
        struct stat info;
        // Relative paths resolve against the open descriptor, not against folderName. With flags 0
        // a symbolic link is followed, so size and time are those of its target.
        if (::fstatat(folder, QFile::encodeName(file.path).constData(), &info, 0) != 0) {
            receipt.unreadable.append({file.path, QString::fromLocal8Bit(std::strerror(errno))});
            continue;
        }
        std::optional<QString> hash = file.xxh128;
        if (!hash) {
            const FileHashResult hashed = hashFileFromDevice(folder, file.path, HashFormat::xxh128);
            if (!hashed.hash) {
                receipt.unreadable.append({file.path, hashed.error});
                continue;
            }
            hash = hashed.hash;
        }
        list.entries << HashEntry{.path = file.path,
                                  .size = qint64(info.st_size),
                                  .lastModified = QDateTime::fromSecsSinceEpoch(info.st_mtime, Qt::UTC),
                                  .hashes = {FileHash{HashFormat::xxh128, *hash, HashAction::original, now}}};
    }
    // With no entries nothing is written, and `appended` keeps its default value.
    if (!list.entries.isEmpty())
        receipt.appended = appendGeneration(folder, folderName, list);
    return receipt;
}
