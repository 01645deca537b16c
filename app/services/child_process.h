#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <coroutine>
#include <optional>

class Cancellation;

namespace detail {

// How a started process came to rest, or why the wait for it ended first.
enum class ProcessEnd { finished, failedToStart, timedOut, cancelled };

// Awaits the end of a started QProcess: it exits (normally or by a signal), it fails to start, the
// time limit passes first (a negative limit waits without end), or `cancel` (when given) is requested
// first. The coroutine resumes from the event loop, never inside one of the process's own signals, so
// it may destroy the process right away. The process is left as it is; the caller decides its fate.
class ProcessEndAwaiter {
public:
    ProcessEndAwaiter(QProcess &process, std::chrono::milliseconds limit,
                      const Cancellation *cancel = nullptr)
        : m_process(&process)
        , m_limit(limit)
        , m_cancel(cancel) {}

    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    ProcessEnd await_resume() const { return m_end; }

private:
    QProcess *m_process;
    std::chrono::milliseconds m_limit;
    const Cancellation *m_cancel;
    ProcessEnd m_end = ProcessEnd::finished;
};

inline ProcessEndAwaiter processEnd(QProcess &process, std::chrono::milliseconds limit,
                                    const Cancellation *cancel = nullptr) {
    return ProcessEndAwaiter(process, limit, cancel);
}

// Makes `process` start the way every child of this program starts: in a session of its own, so that a
// terminal's Ctrl-C and hang-up reach only this program, which then ends its children itself; and ended
// by the system as soon as this program ends, in whatever way (on Linux). When the child ends, for any
// reason, every process it left in its group is killed. With `folder` (an open folder, kept open until
// the process has started) the child works there.
void prepareChild(QProcess &process, int folder = -1);

// Kills a child started with `prepareChild` together with every process it started that stayed in its
// session's process group (a login shell's profile, a script's helpers).
void killGroup(QProcess &process);

// True when `path` names a regular file, links followed; a relative path is taken in the open folder
// `folder` (AT_FDCWD: the working directory).
bool regularFileAt(int folder, const QString &path);

struct CapturedOutput {
    bool exitedNormally = false;
    int exitCode = 0;
    QByteArray standardOutput;
};

// Runs a program to completion, with empty standard input, standard output captured and standard error
// discarded; nothing when it cannot be started, or is still running at `limit` or when `cancel` (when
// given) is requested (then it is killed, with its process group). A negative limit waits without end.
QCoro::Task<std::optional<CapturedOutput>> runToCompletion(QString program, QStringList arguments,
                                                           std::chrono::milliseconds limit,
                                                           const Cancellation *cancel = nullptr);

} // namespace detail
