#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the command-line program `corvella` says about itself, written once: `--help` prints it as
// plain text and the manual page is made from it (cli/manual_page).
// The usage texts are English only: the message catalogue covers the window and the log, and the
// log lines the commands print come from it in the user's language.
namespace cli {

struct HelpOption {
    QString name;     // "--copy-mode"
    QString argument; // "MODE", or empty for a switch
    QString text;
};

struct HelpCommand {
    QString name;          // "show"
    QStringList arguments; // the usage after the name, one unit each: "LIST", "[--json]"
    QString text;          // what the command does
    QList<HelpOption> options;
    QString note; // a closing paragraph after the options, or empty
};

struct HelpExitCode {
    int code;
    QString meaning;
};

struct Help {
    QString program;
    QString summary; // one line: what the program is for
    QString description;
    QList<HelpCommand> commands;
    QList<HelpOption> programOptions; // the options that stand alone: --help, --version
    QList<HelpExitCode> exitCodes;
};

const Help &help();

// The program's version, as `--version` prints it after the program's name.
QString version();

// `help()` as plain text for the terminal: lines of at most `helpWidth` characters, with a final
// line feed.
constexpr qsizetype helpWidth = 80;
QString helpText();

} // namespace cli
