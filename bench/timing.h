#pragma once

// Timing helpers shared by the benchmarks: min/median/max of repeated runs, the longest stretch the
// event loop went without turning, and peak memory of a child program.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace bench {

// The load averages over 1, 5 and 15 minutes, to print beside the figures.
inline QString machineLoad() {
    QFile load(QStringLiteral("/proc/loadavg"));
    if (!load.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(load.readAll()).section(u' ', 0, 2);
}

// Wall-clock milliseconds of several runs of the same work.
struct Spread {
    double min = 0;
    double median = 0;
    double max = 0;

    QString text() const {
        return QStringLiteral("min %1 / median %2 / max %3 ms")
            .arg(min, 0, 'f', 1)
            .arg(median, 0, 'f', 1)
            .arg(max, 0, 'f', 1);
    }
};

inline Spread spreadOf(std::vector<double> millis) {
    std::sort(millis.begin(), millis.end());
    return Spread{millis.front(), millis.at(millis.size() / 2), millis.back()};
}

inline double millisOf(const std::function<void()> &work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

inline Spread timeRuns(int runs, const std::function<void()> &work) {
    std::vector<double> millis;
    for (int run = 0; run < runs; ++run)
        millis.push_back(millisOf(work));
    return spreadOf(std::move(millis));
}

// Watches the event loop while it lives: a timer asks to run every 5 ms, and the longest wait between
// two of its turns is how long the loop was blocked at most.
class LoopWatch {
public:
    LoopWatch() {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const double now = m_clock.nsecsElapsed() / 1e6;
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_timer.start();
    }
    // The longest gap so far, in milliseconds, including the one still open.
    double longestGap() const { return std::max(m_longest, m_clock.nsecsElapsed() / 1e6 - m_last); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0;
    double m_longest = 0;
};

// The longest gap of an event loop that has nothing else to do for `millis` milliseconds: what the
// machine's load alone costs.
inline double idleGap(int millis) {
    const LoopWatch watch;
    QEventLoop loop;
    QTimer::singleShot(millis, &loop, &QEventLoop::quit);
    loop.exec();
    return watch.longestGap();
}

// One run of a child program: its exit status, wall-clock time and peak resident memory.
struct ChildRun {
    bool ok = false;
    double millis = 0;
    double peakMegabytes = 0;
};

// Runs `program` with `arguments`, its standard output and error sent to /dev/null. The peak memory is
// the child's own only while this process is smaller than the child: Linux passes a parent's
// high-water mark on to a child it starts.
inline ChildRun runChild(const QString &program, const QStringList &arguments) {
    std::vector<QByteArray> encoded{program.toLocal8Bit()};
    for (const QString &argument : arguments)
        encoded.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ChildRun run;
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    struct rusage usage {};
    if (::wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.millis = timer.nsecsElapsed() / 1e6;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakMegabytes = usage.ru_maxrss / 1024.0; // kilobytes on Linux
    return run;
}

} // namespace bench
