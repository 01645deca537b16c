#pragma once

#include "cli/output.h"

#include <QString>
#include <QTextStream>

// Standard output and standard error of the program `corvella`: whole lines, and, when standard error
// is a terminal, a status line below them that is redrawn in place with a carriage return. The status
// line is wiped before any other line is written and drawn again after it, so the lines stay whole.
namespace cli {

class Terminal {
public:
    Terminal();
    ~Terminal();
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;

    // Where the commands write; with a status line only when standard error is a terminal.
    Output output();

    // The character set of the user's locale is UTF-8 (false under LANG=C or a Latin-1 locale).
    static bool localeIsUtf8();

private:
    void writeLine(QTextStream &stream, const QString &line);
    void setStatus(const QString &text);
    void draw();
    void wipe();

    QTextStream m_out;
    QTextStream m_err;
    // The status text, and how many characters of it are on the screen.
    QString m_status;
    qsizetype m_drawnWidth = 0;
};

} // namespace cli
