#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the two programs say about themselves, written once each: `--help` prints it as plain text
// and the manual page is made from it (cli/manual_page).
// The usage texts are English only: the message catalogue covers the window and the log, and the
// log lines the commands print come from it in the user's language.
namespace cli {

struct HelpOption {
    QString name;     // "--copy-mode"
    QString argument; // "MODE", or empty for a switch
    QString text;
    QStringList values = {}; // the values the argument takes, where they are few: "rawOnly", "auto", ...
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

// A closing part of its own ("Files", "JSON output"), as a manual page has them.
struct HelpSection {
    QString title;
    QStringList paragraphs;
    // Only the manual page has it; `--help` stays short.
    bool manualOnly = false;
};

struct Help {
    QString program;
    QString summary;       // one line: what the program is for
    QStringList arguments; // the usage of a program without commands, one unit each: "[LIST]"
    QString description;
    QList<HelpCommand> commands;
    QList<HelpOption> programOptions; // the options that stand alone: --help, --version
    QList<HelpExitCode> exitCodes;
    QList<HelpSection> sections;
    QString seeAlso; // "corvella-desktop(1)"
};

// The command-line program `corvella`.
const Help &help();
// The window's program `corvella-desktop`.
const Help &desktopHelp();

// The program's version, as `--version` prints it after the program's name.
QString version();

// A program's help as plain text for the terminal: lines of at most `helpWidth` characters, with a
// final line feed.
constexpr qsizetype helpWidth = 80;
QString helpText(const Help &help = cli::help());

} // namespace cli
