#pragma once

#include "services/copy/file_system_traits.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <sys/types.h>

// The destination folder of one import, held open from the target check to the summary. Every file is
// made, renamed and removed relative to the open folder, so nothing lands anywhere else when the path
// comes to name another folder; `unchanged` tells whether it still does. While a run holds it, the
// folder is locked (an advisory lock on the folder itself), so a second import into it, from this
// process or another, is refused. All operations block; the slow ones run on a worker thread.
class Destination {
public:
    enum class ClaimError {
        // The folder is not there (or the path names something else).
        missing,
        // It cannot be opened or read.
        notWritable,
        // Another import holds it.
        busy,
    };
    struct Claim {
        std::shared_ptr<Destination> destination; // set on success
        std::optional<ClaimError> error;
    };

    // Opens the existing folder `path`, locks it without waiting and removes what runs that died left
    // there (files of this program's own temporary and probe patterns only). Where the file system has
    // no locks the folder is taken unlocked and nothing is removed.
    static Claim claim(const QString &path);
    // True when an import holds the existing folder `path`. Writes nothing: it takes a shared lock for
    // an instant, which fails while a run holds the folder and never waits.
    static bool isClaimed(const QString &path);

    ~Destination();
    Destination(const Destination &) = delete;
    Destination &operator=(const Destination &) = delete;

    // The path as it was claimed.
    const QString &path() const { return m_path; }
    // The open folder; valid as long as this object lives.
    int fd() const { return m_fd; }
    bool locked() const { return m_locked; }

    // True while the path still names the folder that was claimed and that folder still exists.
    bool unchanged() const;
    // True when `folder` is the destination folder, reached under whatever path (its device and inode).
    bool isFolder(const QString &folder) const;

    // Writes an empty file with a flush to disk that leaves nothing behind (an unnamed file where the
    // file system has them); false when the folder does not take new files. Then learns what the file
    // system keeps (`keeps`) from probe files of the temporary names' pattern, all removed again.
    bool probeWritable();
    // What the file system keeps, as the last probe found; an ordinary disk's until a probe ran.
    const FileSystemTraits &keeps() const { return m_keeps; }

    // Flushes the folder's entries to disk; the operating system's error number on failure, else 0.
    int flush() const;

    // A hidden temporary name of this program that no other process and no other call uses:
    // ".cvl-tmp-" + process id + "-" + a counter + `extension` (with its dot, or empty).
    static QString temporaryName(const QString &extension);
    // True for the names `temporaryName` gives and for probe files (".corvella-probe-" + process id).
    static bool isOwnLeftover(const QString &name);

private:
    Destination(QString path, int fd, dev_t device, ino_t inode, bool locked);
    void removeLeftovers() const;

    QString m_path;
    int m_fd;
    dev_t m_device;
    ino_t m_inode;
    bool m_locked;
    FileSystemTraits m_keeps;
};
