#pragma once

#include "services/receipt/folder_verification.h"
#include "services/receipt/receipt_folder.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

// A file an import put in place, by its path relative to the destination.
struct KeptFile {
    QString path;
    // Its XXH3-128 hash as proven on the device, where the run knows it; otherwise the receipt reads the
    // file once to hash it.
    std::optional<QString> xxh128 = std::nullopt;
};

// Adds to the receipt of the destination open as `folder` the generation of one import: every kept
// file with its size, modification time and XXH3-128 hash as an original. Blocks; the caller holds the
// destination. A file that cannot be read is left out of the generation and named in `unreadable`, with
// the operating system's message.
struct ImportReceipt {
    AppendedGeneration appended;
    QList<std::pair<QString, QString>> unreadable;
};
ImportReceipt writeImportReceipt(int folder, const QString &folderName, const QList<KeptFile> &files,
                                 const ReceiptAuthor &author);
