#include "cli/command_run.h"
#include "cli/exit_code.h"
#include "cli/help.h"
#include "cli/import_command.h"
#include "cli/log_follower.h"
#include "cli/plain_text.h"
#include "cli/show_output.h"
#include "cli/terminal.h"
#include "cli/verify_command.h"
#include "controller/import_controller.h"
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

#include <optional>

namespace cli {

namespace {

QtMessageHandler qtMessages = nullptr;

// Qt warns, in four lines on every start, when it switches a locale that is not UTF-8 (LANG=C) to one
// that is. The program answers such a locale with plain output, so the warning is dropped.
void withoutLocaleWarning(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1StringView("Detected locale \"")))
        return;
    if (qtMessages)
        qtMessages(type, context, message);
}

QCoro::Task<int> runShow(Options options, AppText text, Output output) {
    output.err = plainWhere(options.plain, std::move(output.err));
    ImportController controller(text);
    QStringList lines;
    LogFollower follower(controller, [&lines](const QString &line) { lines << line; });
    co_await controller.loadList(options.list);
    if (!controller.selectionList()) {
        // The line the window's log would show for this file.
        for (const QString &line : std::as_const(lines))
            output.err(line);
        co_return exitNotStarted;
    }
    for (const QString &line : std::as_const(lines)) {
        if (line.startsWith(QStringLiteral("ℹ️ ")))
            output.err(line);
    }
    const SelectionList &list = *controller.selectionList();
    if (options.json)
        writeShowJson(list, controller.rows(), output.out);
    else
        writeShowTable(list, controller.rows(), controller.text(), options.plain, output.out);
    co_return exitSuccess;
}

} // namespace

QCoro::Task<int> run(Options options, AppText text, Output output, Interrupt *interrupt) {
    if (options.plain)
        text = text.withIsoTimes();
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
    case Command::verify:
        co_return co_await runVerify(std::move(options), std::move(text), std::move(output), interrupt);
    }
    co_return exitUsage;
}

int main(int argc, char **argv) {
    // Read before the application exists: it switches a locale that is not UTF-8 to one that is.
    const bool utf8 = Terminal::localeIsUtf8();
    qtMessages = qInstallMessageHandler(withoutLocaleWarning);
    QCoreApplication application(argc, argv);
    Terminal terminal;
    const Output output = terminal.output();

    ParsedArguments parsed = parseArguments(application.arguments().mid(1));
    if (!parsed.options) {
        output.err(help().program + QStringLiteral(": ") + parsed.error);
        output.err(QStringLiteral("Try '%1 --help' for more information.").arg(help().program));
        return exitUsage;
    }

    // A terminal or file that is not UTF-8 gets plain output.
    if (!utf8)
        parsed.options->plain = true;

    // Ctrl-C, a logout or a closed terminal cancel an import or a verification cleanly; a second one
    // ends at once. The other commands change nothing, so the first one ends them, as it ends any program.
    Interrupt interrupt;
    std::optional<TerminationSignals> termination;
    if (parsed.options->command == Command::import || parsed.options->command == Command::verify) {
        termination.emplace();
        QObject::connect(&*termination, &TerminationSignals::received, &interrupt, &Interrupt::request);
    }
    return QCoro::waitFor(run(*parsed.options, AppText::system(), output, &interrupt));
}

} // namespace cli
