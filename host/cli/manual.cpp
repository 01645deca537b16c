#include "cli/manual_page.h"
#include "cli/shell_completion.h"

#include <QFile>
#include <QTextStream>

// A build tool, not installed: writes the manual page of `corvella` or `corvella-desktop`, as its first
// argument names, or with `--completion SHELL` the completion of `corvella` for bash, zsh or fish,
// into the file named by its last argument.
int main(int argc, char **argv) {
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QString text;
    if (argc == 4 && first == QLatin1StringView("--completion")) {
        if (const std::optional<cli::Shell> shell = cli::shellNamed(QString::fromLocal8Bit(argv[2])))
            text = cli::shellCompletion(cli::help(), *shell);
    } else if (argc == 3) {
        const cli::Help *help = first == cli::help().program          ? &cli::help()
                                : first == cli::desktopHelp().program ? &cli::desktopHelp()
                                                                      : nullptr;
        if (help)
            text = cli::manualPage(*help);
    }
    if (text.isEmpty()) {
        QTextStream(stderr) << "usage: corvella-manual corvella|corvella-desktop FILE\n"
                               "       corvella-manual --completion bash|zsh|fish FILE\n";
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[argc - 1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << "corvella-manual: " << file.fileName() << ": " << file.errorString() << '\n';
        return 1;
    }
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size() && file.flush() ? 0 : 1;
}
