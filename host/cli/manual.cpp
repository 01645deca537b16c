#include "cli/manual_page.h"

#include <QFile>
#include <QTextStream>

// A build tool, not installed: writes the manual page of `corvella` or `corvella-desktop`, as its first
// argument names, into the file named by its second.
int main(int argc, char **argv) {
    const QString program = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QString();
    const cli::Help *help = program == cli::help().program          ? &cli::help()
                            : program == cli::desktopHelp().program ? &cli::desktopHelp()
                                                                    : nullptr;
    if (!help) {
        QTextStream(stderr) << "usage: corvella-manual corvella|corvella-desktop FILE\n";
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << "corvella-manual: " << file.fileName() << ": " << file.errorString() << '\n';
        return 1;
    }
    const QByteArray page = cli::manualPage(*help).toUtf8();
    return file.write(page) == page.size() && file.flush() ? 0 : 1;
}
