#include "cli/terminal.h"

#include <clocale>
#include <cstdio>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace cli {

namespace {

// The width of the terminal on standard error; 80 where it does not say.
qsizetype terminalColumns() {
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

} // namespace

Terminal::Terminal()
    : m_out(stdout)
    , m_err(stderr) {}

Terminal::~Terminal() {
    wipe();
}

bool Terminal::localeIsUtf8() {
    std::setlocale(LC_CTYPE, "");
    const QByteArray codeset = QByteArray(::nl_langinfo(CODESET)).toLower().replace('-', QByteArray());
    return codeset == "utf8";
}

Output Terminal::output() {
    Output output{[this](const QString &line) { writeLine(m_out, line); },
                  [this](const QString &line) { writeLine(m_err, line); }};
    if (::isatty(STDERR_FILENO))
        output.status = [this](const QString &text) { setStatus(text); };
    return output;
}

void Terminal::writeLine(QTextStream &stream, const QString &line) {
    wipe();
    stream << line << Qt::endl;
    draw();
}

void Terminal::setStatus(const QString &text) {
    m_status = text;
    if (text.isEmpty())
        wipe();
    else
        draw();
}

void Terminal::draw() {
    if (m_status.isEmpty())
        return;
    // One character short of the width: a line that fills the terminal would wrap, and the carriage
    // return would then redraw only its second half.
    const QString shown = m_status.left(terminalColumns() - 1);
    m_err << '\r' << shown;
    if (shown.size() < m_drawnWidth)
        m_err << QString(m_drawnWidth - shown.size(), u' ') << '\r' << shown;
    m_err.flush();
    m_drawnWidth = shown.size();
}

void Terminal::wipe() {
    if (m_drawnWidth == 0)
        return;
    m_err << '\r' << QString(m_drawnWidth, u' ') << '\r';
    m_err.flush();
    m_drawnWidth = 0;
}

} // namespace cli
