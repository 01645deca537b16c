#pragma once

#include "services/exiftool/exiftool.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/types.h>

// One ExifTool kept running for many commands ("-stay_open True -@ -"). An import run sends its copies
// and sidecars through a few long-lived sessions on purpose, for speed: starting ExifTool costs far more than
// writing a photo's rating and comment, so a process per photo would make an import many times slower
// than copying the files.
//
// Every command is still on its own: it gets the same arguments, the same time limit and the same result
// as a run of its own (`ExifTool::copyWithMetadata`, `ExifTool::writeSidecar`), with the standard-error
// text of that command alone as its message. A command that times out kills the process; a process that
// dies or cannot start fails the command in progress; either way the next command starts a fresh process.
// The process starts with the first command, never earlier. Commands run one at a time; several sessions
// may run side by side (`ExifToolSessions`).
class ExifTool::Session {
public:
    static constexpr std::chrono::seconds defaultStopLimit{5};

    // `stopLimit`: how long `close` waits for the process to stop before it is killed.
    explicit Session(const ExifTool &exifTool, std::chrono::milliseconds stopLimit = defaultStopLimit);
    // Kills a process that `close` has not stopped.
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Runs the processes it starts from now on in the open folder `folder`, which the caller keeps open
    // while the session lives; relative output names are then taken there.
    void setWorkingFolder(int folder) { m_folder = folder; }

    QCoro::Task<ExifToolResult> copyWithMetadata(QString source, QString output, qint64 rating,
                                                 QString comment, std::chrono::milliseconds timeout);
    QCoro::Task<ExifToolResult> writeSidecar(QString output, qint64 rating, QString comment);
    // The tool's trimmed answer to "-ver"; nothing when it does not answer with status 0 within `limit`.
    QCoro::Task<std::optional<QString>> version(std::chrono::milliseconds limit);
    // Reads `tags` ("XMP:Rating", "DateTimeOriginal", ...) from the files `names` in one command; the
    // answer names each tag without its group ("Rating"). A file that cannot be read is missing from it;
    // the result tells why when the command as a whole failed.
    QCoro::Task<TagReading> readTags(QStringList names, QStringList tags,
                                     std::chrono::milliseconds limit = ExifTool::readTimeout);

    // The bytes of one binary tag of a file ("PreviewImage", "JpgFromRaw": the JPEG a camera embeds in a
    // RAW file); empty when the file holds none or the command fails.
    QCoro::Task<QByteArray> readBinary(QString name, QString tag, std::chrono::milliseconds limit);

    // Tells a running process to stop ("-stay_open False") and waits for it; kills it when it is still
    // running after the stop limit. A later command starts a fresh process. No command may be running.
    QCoro::Task<void> close();
    // Ends a running process at once (SIGKILL): a command in progress fails; the process is reaped when
    // that command has ended, or by `close`.
    void kill();

private:
    // What has come back for the command in progress.
    struct Reply {
        qint64 id = 0;
        bool ready = false;        // "{ready<id>}" on standard output
        std::optional<int> status; // from the status line on standard error
        QByteArray message;        // standard error before the status line
        QByteArray output;         // standard output before the ready line
    };
    // How a command ended, and what it wrote to standard output.
    struct Answer {
        ExifToolResult result;
        QByteArray output;
    };

    // Runs one command. Success needs exit status 0 and, when `outputPath` is not empty, a regular file
    // there.
    QCoro::Task<Answer> execute(QStringList arguments, QString outputPath, std::chrono::milliseconds limit);
    // Reads what the process has written; true once the command in progress has fully answered.
    bool readReply();
    void startProcess();
    void discardProcess();

    QString m_program;
    std::chrono::milliseconds m_stopLimit;
    int m_folder = AT_FDCWD; // where the processes work: an open folder, or this program's directory
    std::unique_ptr<QProcess> m_process;
    QByteArray m_output; // standard output after its last complete line
    QByteArray m_errors; // standard error not yet given to a command
    Reply m_reply;
    qint64 m_lastId = 0;
    bool m_busy = false;
};

// The session that answered a version probe in an open folder, kept for the first import into it.
struct ExifTool::ProbeSession {
    ProbeSession(std::shared_ptr<Session> session, int folder);
    ~ProbeSession();
    ProbeSession(const ProbeSession &) = delete;
    ProbeSession &operator=(const ProbeSession &) = delete;

    std::shared_ptr<Session> session;
    // The folder it works in, open while it waits, and which folder that is.
    int folder;
    dev_t device = 0;
    ino_t inode = 0;
};
