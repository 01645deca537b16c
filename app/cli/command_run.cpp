#include "cli/command_run.h"
#include "cli/help.h"
#include "cli/import_output.h"
#include "cli/show_output.h"
#include "controller/import_controller.h"

#include "platform/file_chooser.h"
#include "platform/memory_settings_store.h"
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTextStream>

#include <optional>

namespace cli {

namespace {

// Answers each folder request with the folder given on the command line.
class GivenFolders : public FileChooser {
public:
    QString next;

    QCoro::Task<std::optional<QString>> openFile(OpenFileRequest) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> chooseFolder(FolderRequest) override {
        // A copy: g++ 12 moves a member named in co_return.
        std::optional<QString> answer = next;
        co_return answer;
    }
};

// Hands every line the controller logs from now on to `print`, as it is written.
class LogFollower {
public:
    LogFollower(const ImportController &controller, std::function<void(const QString &)> print)
        : m_controller(controller)
        , m_print(std::move(print))
        , m_seen(controller.loggedLineCount()) {
        m_connection = QObject::connect(&controller, &ImportController::changed, [this] { follow(); });
    }
    ~LogFollower() { QObject::disconnect(m_connection); }

    void follow() {
        const QStringList &lines = m_controller.logLines();
        const qint64 fresh = qMin<qint64>(m_controller.loggedLineCount() - m_seen, lines.size());
        for (qsizetype i = lines.size() - fresh; i < lines.size(); ++i) {
            m_printed << lines.at(i);
            m_print(lines.at(i));
        }
        m_seen = m_controller.loggedLineCount();
    }
    // The lines handed on so far.
    const QStringList &printed() const { return m_printed; }

private:
    const ImportController &m_controller;
    std::function<void(const QString &)> m_print;
    qint64 m_seen;
    QStringList m_printed;
    QMetaObject::Connection m_connection;
};

QCoro::Task<int> runShow(Options options, AppText text, Output output) {
    ImportController controller(text);
    QStringList lines;
    LogFollower follower(controller, [&lines](const QString &line) { lines << line; });
    co_await controller.loadList(options.list);
    if (!controller.selectionList()) {
        // The line the window's log would show for this file.
        for (const QString &line : std::as_const(lines))
            output.err(line);
        co_return exitFailure;
    }
    for (const QString &line : std::as_const(lines)) {
        if (line.startsWith(QStringLiteral("ℹ️ ")))
            output.err(line);
    }
    const SelectionList &list = *controller.selectionList();
    if (options.json)
        writeShowJson(list, controller.rows(), output.out);
    else
        writeShowTable(list, controller.rows(), controller.text(), output.out);
    co_return exitSuccess;
}

QCoro::Task<int> runImport(Options options, AppText text, Output output, Interrupt *interrupt) {
    ImportController controller(text);
    // The options of this run go to a store in memory, never to the user's stored settings.
    MemorySettingsStorePlugin store;
    GivenFolders folders;
    controller.setSettingsStorePlugin(&store);
    controller.setFileChooser(&folders);
    // A script's import never opens a file manager.
    controller.setRevealTarget([](QString) -> QCoro::Task<> { co_return; });
    // With --json, standard output carries only the JSON lines.
    LogFollower follower(controller, options.json ? output.err : output.out);
    // ExifTool is asked for its version in the destination, when that exists already: the process that
    // answers then writes the copies, so the program starts ExifTool once, not twice.
    const QString target = QDir::cleanPath(QFileInfo(options.target).absoluteFilePath());
    controller.setLocateExifTool([target] { return ExifTool::locateIn(target); });

    bool interrupted = false;
    QMetaObject::Connection onInterrupt;
    QMetaObject::Connection onPhase;
    if (interrupt) {
        onInterrupt = QObject::connect(interrupt, &Interrupt::requested, [&] {
            interrupted = true;
            controller.cancelImport();
        });
    }
    // An interrupt that came while the run was still checking takes effect once the run has begun.
    onPhase = QObject::connect(&controller, &ImportController::changed, [&] {
        if (interrupted && controller.phase() != ImportPhase::idle)
            controller.cancelImport();
    });
    const auto disconnect = qScopeGuard([&] {
        QObject::disconnect(onInterrupt);
        QObject::disconnect(onPhase);
    });
    const auto stoppedEarly = [&] {
        if (!interrupted)
            return false;
        (options.json ? output.err
                      : output.out)(QStringLiteral("⏹ ") + text.messages().logCancelledDuringSearch());
        return true;
    };

    co_await controller.load();
    if (stoppedEarly())
        co_return exitFailure;
    co_await controller.loadList(options.list);
    if (stoppedEarly())
        co_return exitFailure;
    if (!controller.selectionList())
        co_return exitFailure;
    controller.setRecursive(options.recursive);
    controller.setCopyMode(options.copyMode);
    controller.setRatingFilter(options.ratingFilter);
    controller.setWriteSidecars(options.sidecars);
    folders.next = QDir::cleanPath(QFileInfo(options.card).absoluteFilePath());
    co_await controller.chooseSourceFolder();
    folders.next = QDir::cleanPath(QFileInfo(options.target).absoluteFilePath());
    co_await controller.chooseTargetFolder();

    const qsizetype before = follower.printed().size();
    co_await controller.startImport();
    if (options.json) {
        for (const QByteArray &line : importJsonLines(controller.rows(), controller.outcomes()))
            output.out(QString::fromUtf8(line));
    }
    const QStringList &printed = follower.printed();
    for (qsizetype i = before; i < printed.size(); ++i) {
        if (printed.at(i).startsWith(QStringLiteral("✅ ")))
            co_return exitSuccess;
    }
    co_return exitFailure;
}

} // namespace

QCoro::Task<int> run(Options options, AppText text, Output output, Interrupt *interrupt) {
    switch (options.command) {
    case Command::help:
        output.out(helpText().chopped(1));
        co_return exitSuccess;
    case Command::version:
        output.out(help().program + u' ' + version());
        co_return exitSuccess;
    case Command::show:
        co_return co_await runShow(std::move(options), std::move(text), std::move(output));
    case Command::import:
        co_return co_await runImport(std::move(options), std::move(text), std::move(output), interrupt);
    }
    co_return exitUsage;
}

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const Output output{[&out](const QString &line) { out << line << Qt::endl; },
                        [&err](const QString &line) { err << line << Qt::endl; }};

    const ParsedArguments parsed = parseArguments(application.arguments().mid(1));
    if (!parsed.options) {
        output.err(QStringLiteral("corvella: ") + parsed.error);
        output.err(helpText().chopped(1));
        return exitUsage;
    }

    // Ctrl-C, a logout or a closed terminal cancel the import cleanly; a second one ends at once. The
    // other commands change nothing, so the first one ends them, as it ends any program.
    Interrupt interrupt;
    std::optional<TerminationSignals> termination;
    if (parsed.options->command == Command::import) {
        termination.emplace();
        QObject::connect(&*termination, &TerminationSignals::received, &interrupt, &Interrupt::request);
    }
    return QCoro::waitFor(run(*parsed.options, AppText::system(), output, &interrupt));
}

} // namespace cli
