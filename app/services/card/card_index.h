#pragma once

#include "model/date_time.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <exception>
#include <functional>

// One ordinary file found on the card. An immutable value.
struct CardFile {
    // Full path of the file.
    QString path;
    // Last modification time as the file system reports it. The walk gives the exact instant (kind utc,
    // microseconds), which a local wall-clock value cannot do in the hour a clock change repeats; show
    // it with toLocal(). Code that compares file times goes through instantMicros(), so either kind works.
    DateTime modified;
    // Size in bytes.
    qint64 size = 0;

    // The extension of the last path component without its dot, lower-cased; "" when there is none.
    // A leading dot does not start an extension (".hidden" has none).
    QString extension() const;
    // True for the image formats: jpg, jpeg, jpe, heic, heif, hif, png. RAW files, videos, sidecars and
    // anything else are not images.
    bool isImage() const;

    friend bool operator==(const CardFile &, const CardFile &) = default;
};

// True for the image extensions (lower case, without dot): jpg, jpeg, jpe, heic, heif, hif, png.
bool isImageExtension(const QString &extension);

// Ends a card walk when the user asked to stop. Carries nothing.
class SearchCancelled : public std::exception {
public:
    const char *what() const noexcept override { return "search cancelled"; }
};

// The files of one card walk, grouped by base name in lower case and Unicode normal form C. Built for
// one import run.
struct CardIndex {
    // Key: the file's base name (last path component without extension) in lower case and normal form
    // C, never empty.
    // Value: every file with that key, in the order the walk found them; never empty.
    QHash<QString, QList<CardFile>> byName;
    // Subfolders of the top folder that a non-recursive walk saw but did not enter (skipped folders not
    // counted); 0 after a recursive walk.
    int subfolderCount = 0;

    // Walks `root` (its subfolders too when `recursive`), depth first, in the order the file system lists
    // each folder. Skips names beginning with "." and the folders "System Volume Information" and
    // "$RECYCLE.BIN" (exact case) at every depth; ignores symbolic links and anything that is neither a
    // folder nor a regular file; leaves out unreadable folders and files silently, so a missing root
    // gives an empty index. `isCancelled` is asked on the calling thread before each folder and each
    // entry; when it answers true the walk throws SearchCancelled. The blocking listing of one folder
    // runs on a worker thread, so the event loop keeps running during a long walk.
    static QCoro::Task<CardIndex> build(QString root, std::function<bool()> isCancelled, bool recursive);

    // The files whose key equals `baseName` in lower case and normal form C (however the name is
    // composed), in index order; empty when there are none.
    QList<CardFile> lookup(const QString &baseName) const;
    // The number of files in the index.
    qint64 fileCount() const;
    bool isEmpty() const { return byName.isEmpty(); }
};
