#include "cli/manual_page.h"

#include <QFile>
#include <QTextStream>

// A build tool, not installed: writes the manual page of `corvella` into the file named by its one
// argument.
int main(int argc, char **argv) {
    if (argc != 2) {
        QTextStream(stderr) << "usage: corvella-manual FILE\n";
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << "corvella-manual: " << file.fileName() << ": " << file.errorString() << '\n';
        return 1;
    }
    const QByteArray page = cli::manualPage().toUtf8();
    return file.write(page) == page.size() && file.flush() ? 0 : 1;
}
