/*
 * Runs faulty_fs as a child process for as long as the object lives. The constructor first checks
 * that mounting is possible here, then starts the program and waits for the mount to show up; the
 * destructor unmounts and waits for the process to end. A failure only fills m_error, so a caller
 * has to look at error() before using the folder.
 */
#include "support/faulty_mount.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing {

namespace {

// True when something other than the parent's file system is mounted at `path`.
bool isMounted(const QString &path) {
    // A mounted file system has a device number of its own, so the two st_dev values differ. If
    // either stat fails, the answer is false.
    struct stat folder;
    struct stat parent;
    return ::stat(QFile::encodeName(path).constData(), &folder) == 0 &&
           ::stat(QFile::encodeName(path + QStringLiteral("/..")).constData(), &parent) == 0 &&
           folder.st_dev != parent.st_dev;
}

} // namespace

std::optional<QString> FaultyMount::unavailable() {
#ifndef CORVELLA_FAULTY_FS
    return QStringLiteral("the faulty test file system was not built (libfuse3 missing)");
#else
    if (!QFileInfo::exists(QStringLiteral("/dev/fuse")))
        return QStringLiteral("/dev/fuse is missing: no FUSE file systems here");
    if (::geteuid() != 0)
        return QStringLiteral("mounting the faulty test file system needs root");
    return std::nullopt;
#endif
}

FaultyMount::FaultyMount(const QString &backing, const QString &mountPoint, const QStringList &options)
    : m_mountPoint(mountPoint) {
    m_error = unavailable();
    if (m_error)
        return;
#ifdef CORVELLA_FAULTY_FS
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(QStringLiteral(CORVELLA_FAULTY_FS), QStringList{backing, mountPoint} + options);
    if (!m_process.waitForStarted()) {
        m_error = QStringLiteral("faulty_fs did not start: ") + m_process.errorString();
        return;
    }
    // A started process has not necessarily mounted yet, so the folder is polled every 10 ms for
    // up to 5 s. Without the wait a test could still see the bare folder.
    const QDeadlineTimer deadline(5000);
    while (!isMounted(mountPoint)) {
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning) {
            m_error = QStringLiteral("faulty_fs did not mount ") + mountPoint;
            return;
        }
        QThread::msleep(10);
    }
#endif
}

FaultyMount::~FaultyMount() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    // The file system's process ends once its folder is unmounted.
    ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

} // namespace testing
