#include "cli/help.h"

namespace cli {

namespace {

Help makeHelp() {
    Help help;
    help.program = QStringLiteral("corvella");
    help.summary =
        QStringLiteral("copy the photos of a client's selection list from a memory card, with their "
                       "stars and notes");
    help.description = QStringLiteral(
        "corvella does what Corvella Desktop does, without its window, for scripts and checks: it "
        "reads a selection list that a client exported from the Corvella selection service, finds the named "
        "camera files on a memory card or in any folder, and copies them into a destination folder.");
    help.commands = {
        {QStringLiteral("show"),
         {QStringLiteral("[--json]"), QStringLiteral("LIST")},
         QStringLiteral(
             "Prints the rows of the selection list LIST (TXT, CSV or JSON) as the window shows them, "
             "as a table. A file that is not a selection list prints the reason on standard error."),
         {{QStringLiteral("--json"),
           {},
           QStringLiteral("one JSON object with \"format\", \"name\", \"fromNewerVersion\" and \"entries\" "
                          "(fileName, originalName, rating, comment, byline, capturedAt, withoutSeconds) "
                          "instead of the table")}},
         {}},
        {QStringLiteral("import"),
         {QStringLiteral("LIST"), QStringLiteral("--card DIR"), QStringLiteral("--target DIR"),
          QStringLiteral("[--copy-mode MODE]"), QStringLiteral("[--rating FILTER]"),
          QStringLiteral("[--no-subfolders]"), QStringLiteral("[--sidecars]"), QStringLiteral("[--json]")},
         QStringLiteral(
             "Searches the memory card or folder DIR given by --card for the photos of LIST and copies "
             "them into the folder given by --target, writing each rating and note with ExifTool "
             "when it is installed. Every log line is printed as it is written."),
         {{QStringLiteral("--copy-mode"), QStringLiteral("MODE"),
           QStringLiteral("rawOnly, imageOnly, auto (default) or both")},
          {QStringLiteral("--rating"), QStringLiteral("FILTER"),
           QStringLiteral("only photos rated =N, <=N or >=N (N from 0 to 5)")},
          {QStringLiteral("--no-subfolders"),
           {},
           QStringLiteral("search the top folder of the card first; its subfolders are searched only when "
                          "nothing is found there")},
          {QStringLiteral("--sidecars"),
           {},
           QStringLiteral("also write an XMP sidecar file beside each RAW copy")},
          {QStringLiteral("--json"),
           {},
           QStringLiteral("print the log on standard error and, at the end, one JSON object per entry on "
                          "standard output: \"entry\", \"outcome\" (copied, copiedWithoutMetadata, missing, "
                          "notCopied, filtered, or null when the run ended before its plan), \"cardPaths\", "
                          "\"destinationPaths\" and \"reason\"")}},
         QStringLiteral(
             "These options apply to this run only; the window's stored settings stay as they are. "
             "The destination folder is not opened afterwards. Ctrl-C, SIGTERM or SIGHUP cancel the import "
             "cleanly: the copy in progress finishes with its metadata.")},
    };
    help.programOptions = {
        {QStringLiteral("--help"), {}, QStringLiteral("prints this help")},
        {QStringLiteral("--version"), {}, QStringLiteral("prints the program's name and version")},
    };
    help.exitCodes = {
        {0, QStringLiteral("every photo found and copied with its stars and notes")},
        {1, QStringLiteral("any other ending")},
        {2, QStringLiteral("invalid command line")},
    };
    return help;
}

// Fills `units` into lines of at most `helpWidth` characters: the first line starts with `lead`, the
// others with `indent` blanks. A unit longer than a line stands on a line of its own.
QStringList filled(const QStringList &units, const QString &lead, qsizetype indent) {
    QStringList lines;
    QString line = lead;
    bool lineEmpty = true;
    for (const QString &unit : units) {
        if (!lineEmpty && line.size() + 1 + unit.size() > helpWidth) {
            lines << line;
            line = QString(indent, u' ');
            lineEmpty = true;
        }
        if (!lineEmpty)
            line += u' ';
        line += unit;
        lineEmpty = false;
    }
    lines << line;
    return lines;
}

QStringList words(const QString &text) {
    return text.split(u' ', Qt::SkipEmptyParts);
}

// A paragraph after a `column`-wide label: "show    Prints the rows …".
QStringList labelled(const QString &label, qsizetype column, const QString &text) {
    return filled(words(text), label.leftJustified(column - 1) + u' ', column);
}

QStringList optionLines(const HelpOption &option, qsizetype indent) {
    constexpr qsizetype nameWidth = 19;
    const QString name = option.argument.isEmpty() ? option.name : option.name + u' ' + option.argument;
    return labelled(QString(indent, u' ') + name, indent + nameWidth, option.text);
}

} // namespace

const Help &help() {
    static const Help text = makeHelp();
    return text;
}

QString version() {
    return QStringLiteral(CORVELLA_VERSION);
}

QString helpText() {
    const Help &h = help();
    constexpr qsizetype commandColumn = 8;
    constexpr qsizetype optionIndent = 10;

    QStringList lines{QStringLiteral("Usage:")};
    for (const HelpCommand &command : h.commands) {
        const QString lead = QStringLiteral("  ") + h.program + u' ' + command.name;
        lines += filled(command.arguments, lead + u' ', lead.size() + 1);
    }
    for (const HelpOption &option : h.programOptions)
        lines << QStringLiteral("  ") + h.program + u' ' + option.name;
    lines << QString();
    lines += filled(words(h.description), {}, 0);

    for (const HelpCommand &command : h.commands) {
        lines << QString();
        lines += labelled(command.name, commandColumn, command.text);
        for (const HelpOption &option : command.options)
            lines += optionLines(option, optionIndent);
        if (!command.note.isEmpty())
            lines += labelled({}, commandColumn, command.note);
    }

    lines << QString() << QStringLiteral("Options:");
    for (const HelpOption &option : h.programOptions)
        lines += optionLines(option, 2);

    QStringList codes;
    for (const HelpExitCode &exit : h.exitCodes)
        codes << QString::number(exit.code) + u' ' + exit.meaning;
    lines << QString();
    lines += filled(words(QStringLiteral("Exit codes: ") + codes.join(QStringLiteral(", ")) + u'.'), {}, 0);
    return lines.join(u'\n') + u'\n';
}

} // namespace cli
