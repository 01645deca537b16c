/*
 * Looks for an ExifTool that works by asking candidate paths for their version until one answers.
 * The public entry points all end in searchFor, which tries the fixed places first and the login
 * shell's answers second, each list through _firstWorking. Given a working folder, the probe goes
 * through a session that the found tool keeps; otherwise each probe is a process of its own.
 * _firstWorking takes over the folder's descriptor, so each round opens a fresh one.
 */
#include "model/text_conventions.h"
#include "services/cancellation.h"
#include "services/child_process.h"
#include "services/exiftool/exiftool.h"
#include "services/exiftool/exiftool_detail.h"
#include "services/exiftool/exiftool_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The resolved path of the running program.
QString executablePath() {
    // applicationFilePath() needs the application object; without one, the link /proc/self/exe
    // stands in and canonicalFilePath() resolves it.
    const QString path = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                      : QStringLiteral("/proc/self/exe");
    return QFileInfo(path).canonicalFilePath();
}

QString bundledExifTool() {
    const QString folder = QFileInfo(executablePath()).path();
#ifdef Q_OS_MACOS
    // Contents/MacOS/<program> -> Contents/Resources/exiftool/exiftool
    return QDir::cleanPath(folder + QStringLiteral("/../Resources/exiftool/exiftool"));
#else
    // cleanPath removes the ".." by text alone, so a program in /opt/app/bin gives a path under
    // /opt/app/share. This relies on the folder already being free of symbolic links.
    return QDir::cleanPath(folder + QStringLiteral("/../share/corvella-desktop/exiftool/exiftool"));
#endif
}

} // namespace

namespace detail {

QString _loginShell() {
#ifdef Q_OS_MACOS
    return QStringLiteral("/bin/zsh");
#else
    const QString shell = qEnvironmentVariable("SHELL");
    return shell.isEmpty() ? QStringLiteral("/bin/sh") : shell;
#endif
}

QCoro::Task<QStringList> _fromCommand(QStringList arguments, std::shared_ptr<const Cancellation> stop) {
    // The raw pointer stays valid during the wait because this coroutine's frame holds `stop`.
    const auto output =
        co_await runToCompletion(_loginShell(), arguments, std::chrono::milliseconds(-1), stop.get());
    if (!output || !output->exitedNormally || output->exitCode != 0)
        co_return QStringList();
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList paths;
    for (const QString &line : QString::fromLocal8Bit(output->standardOutput).split(lineBreak)) {
        // Lines printed by the user's profile are kept here too; _firstWorking skips whatever is
        // not an existing absolute path.
        const QString path = trimmedText(line);
        if (!path.isEmpty())
            paths.append(path);
    }
    co_return paths;
}

QStringList _fixedCandidates() {
    return {
        bundledExifTool(),
#ifdef Q_OS_MACOS
        QStringLiteral("/opt/homebrew/bin/exiftool"),
        QStringLiteral("/usr/local/bin/exiftool"),
        QStringLiteral("/opt/local/bin/exiftool"),
        QStringLiteral("/usr/bin/exiftool"),
#else
        QStringLiteral("/home/linuxbrew/.linuxbrew/bin/exiftool"),
        QStringLiteral("/usr/local/bin/exiftool"),
        QStringLiteral("/usr/bin/exiftool"),
#endif
    };
}

QCoro::Task<std::optional<ExifTool>> _firstWorking(QStringList candidates,
                                                   std::chrono::milliseconds probeLimit,
                                                   std::shared_ptr<const Cancellation> stop, int folder) {
    const QStringList probe{QStringLiteral("-ver")};
    std::optional<ExifTool> found;
    for (const QString &candidate : candidates) {
        if (stop && stop->isRequested())
            break;
        // Only an absolute path names one program; a shell may also print an alias or a bare name.
        if (!QFileInfo(candidate).isAbsolute() || !QFileInfo::exists(candidate))
            continue;
        if (folder >= 0) {
            auto session = std::make_shared<ExifTool::Session>(ExifTool(candidate, QString()));
            // Must come before the version is asked, since that first command starts the process
            // in this folder.
            session->setWorkingFolder(folder);
            const std::optional<QString> version = co_await session->version(probeLimit);
            if (!version) {
                // A tool that answered with an error may still be running; killing it first spares
                // close() the wait for an orderly end. After a time-out execute() has already
                // discarded the process, and there is nothing left to stop.
                session->kill();
                co_await session->close();
                continue;
            }
            found = ExifTool(candidate, *version);
            // From here the ProbeSession owns the descriptor and closes it with the last copy of
            // the tool, so this return must not close it.
            found->m_probe = std::make_shared<ExifTool::ProbeSession>(std::move(session), folder);
            co_return found;
        }
        const auto output = co_await runToCompletion(candidate, probe, probeLimit, stop.get());
        if (!output || !output->exitedNormally || output->exitCode != 0)
            continue;
        co_return ExifTool(candidate, trimmedText(QString::fromLocal8Bit(output->standardOutput)));
    }
    // Reached when no candidate answered or the search was stopped: no ProbeSession took the
    // descriptor, so it is closed here.
    if (folder >= 0)
        ::close(folder);
    co_return found;
}

} // namespace detail

namespace {

QCoro::Task<std::optional<ExifTool>> searchFor(std::shared_ptr<const Cancellation> stop,
                                               QString workingFolder) {
    // The login shell runs the user's whole profile, which can take a second or more, so it is asked
    // only when no fixed place holds a working ExifTool. Its answers come after the fixed places either
    // way, so the tool found is the same as when every candidate is tried in order.
    const auto openFolder = [&workingFolder] {
        // A folder that cannot be opened also gives -1, and _firstWorking then probes with single
        // runs instead of a session.
        return workingFolder.isEmpty()
                   ? -1
                   : ::open(QFile::encodeName(workingFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    };
    const std::chrono::milliseconds probeLimit = detail::defaultProbeLimit;
    std::optional<ExifTool> found =
        co_await detail::_firstWorking(detail::_fixedCandidates(), probeLimit, stop, openFolder());
    // A stopped search also finds nothing, so `stop` is checked again to keep the shell from
    // starting.
    if (!found && !(stop && stop->isRequested())) {
        const QStringList lookup{QStringLiteral("-lc"), QStringLiteral("command -v exiftool")};
        const QStringList answers = co_await detail::_fromCommand(lookup, stop);
        found = co_await detail::_firstWorking(answers, probeLimit, stop, openFolder());
    }
    co_return found;
}

} // namespace

QCoro::Task<std::optional<ExifTool>> ExifTool::locate() {
    return locateUntil(nullptr);
}

QCoro::Task<std::optional<ExifTool>> ExifTool::locateUntil(std::shared_ptr<const Cancellation> stop) {
    return searchFor(std::move(stop), QString());
}

QCoro::Task<std::optional<ExifTool>> ExifTool::locateIn(QString workingFolder) {
    return searchFor(nullptr, std::move(workingFolder));
}
