#include "services/child_process.h"

#include "services/cancellation.h"

#include <QFile>
#include <QObject>
#include <QTimer>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace detail {

bool ProcessEndAwaiter::await_ready() {
    if (m_cancel && m_cancel->isRequested()) {
        m_end = ProcessEnd::cancelled;
        return true;
    }
    if (m_process->state() != QProcess::NotRunning)
        return false;
    // Already at rest: it either never started or has ended.
    m_end = m_process->error() == QProcess::FailedToStart ? ProcessEnd::failedToStart : ProcessEnd::finished;
    return true;
}

void ProcessEndAwaiter::await_suspend(std::coroutine_handle<> handle) {
    // Every connection hangs off one guard object; the first outcome deletes it, which cuts the others.
    auto *guard = new QObject();
    auto done = std::make_shared<bool>(false);
    auto settle = [this, guard, handle, done](ProcessEnd end) {
        if (*done)
            return;
        *done = true;
        m_end = end;
        guard->deleteLater();
        QObject::disconnect(m_process, nullptr, guard, nullptr);
        QTimer::singleShot(0, [handle] { handle.resume(); });
    };
    QObject::connect(m_process, &QProcess::finished, guard, [settle] { settle(ProcessEnd::finished); });
    QObject::connect(m_process, &QProcess::errorOccurred, guard, [settle](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            settle(ProcessEnd::failedToStart);
    });
    if (m_limit.count() >= 0) {
        auto *timer = new QTimer(guard);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer); // a limit never ends early
        QObject::connect(timer, &QTimer::timeout, guard, [settle] { settle(ProcessEnd::timedOut); });
        timer->start(m_limit);
    }
    if (m_cancel)
        QObject::connect(m_cancel, &Cancellation::requested, guard,
                         [settle] { settle(ProcessEnd::cancelled); });
}

} // namespace detail

namespace detail {

void prepareChild(QProcess &process, int folder) {
    // The child leads a process group of its own; whatever it started and left behind in that group
    // ends with it, however it ended (a tool that crashes or exits early leaves no helper running). The
    // group's number stays taken while any member lives, so it names no other program then.
    auto leader = std::make_shared<qint64>(0);
    QObject::connect(&process, &QProcess::started, &process,
                     [&process, leader] { *leader = process.processId(); });
    QObject::connect(&process, &QProcess::finished, &process, [leader] {
        if (*leader > 0)
            ::kill(-pid_t(std::exchange(*leader, 0)), SIGKILL);
    });
    const pid_t parent = ::getpid();
    // Runs in the child between fork and exec: system calls only.
    process.setChildProcessModifier([parent, folder] {
        ::setsid();
#ifdef Q_OS_LINUX
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // This program ended before the request took hold.
        if (::getppid() != parent)
            ::_exit(127);
#else
        Q_UNUSED(parent);
#endif
        if (folder >= 0 && ::fchdir(folder) != 0)
            ::_exit(127);
    });
}

void killGroup(QProcess &process) {
    // Not yet waited for, so the number still names this child and the group it leads.
    const qint64 pid = process.processId();
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    process.kill();
}

bool regularFileAt(int folder, const QString &path) {
    struct stat info;
    return ::fstatat(folder, QFile::encodeName(path).constData(), &info, 0) == 0 && S_ISREG(info.st_mode);
}

QCoro::Task<std::optional<CapturedOutput>> runToCompletion(QString program, QStringList arguments,
                                                           std::chrono::milliseconds limit,
                                                           const Cancellation *cancel) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    prepareChild(process);
    process.start(QIODevice::ReadOnly);
    const ProcessEnd end = co_await processEnd(process, limit, cancel);
    if (end == ProcessEnd::timedOut || end == ProcessEnd::cancelled) {
        killGroup(process);
        co_await processEnd(process, std::chrono::seconds(5));
    }
    if (end != ProcessEnd::finished)
        co_return std::nullopt;
    co_return CapturedOutput{.exitedNormally = process.exitStatus() == QProcess::NormalExit,
                             .exitCode = process.exitCode(),
                             .standardOutput = process.readAllStandardOutput()};
}

} // namespace detail
