/*
 * Lays out a program's help as plain text, in a fixed order from the usage to the closing
 * sections. Nearly all parts pass through one line filler, which breaks between units and not
 * inside them. Prose is cut into words first, while usage arguments stay whole units, so an option
 * and its value are not torn apart.
 */
#include "cli/help.h"

namespace cli {

namespace {

// Fills `units` into lines of at most `helpWidth` characters: the first line starts with `lead`, the
// others with `indent` blanks. A unit longer than a line stands on a line of its own.
QStringList filled(const QStringList &units, const QString &lead, qsizetype indent) {
    QStringList lines;
    QString line = lead;
    // Tells whether a unit stands on the line yet; `line` itself cannot, as it already holds the
    // lead or the indent. It also keeps an overlong unit from leaving a blank line before it.
    bool lineEmpty = true;
    for (const QString &unit : units) {
        // The 1 is the blank before the unit: a line of 70 characters takes a unit of 9 (80 in
        // all), but one of 10 moves to the next line.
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
    // Without units this still gives one line with the lead, so a command without arguments keeps
    // its usage line.
    lines << line;
    return lines;
}

QStringList words(const QString &text) {
    return text.split(u' ', Qt::SkipEmptyParts);
}

// A paragraph after a `column`-wide label: "show    Prints the rows …".
QStringList labelled(const QString &label, qsizetype column, const QString &text) {
    // With column 8, "show" is padded to 7 characters and one blank follows, so the text starts
    // where the later lines are indented to. A longer label is not cut and still gets its blank.
    return filled(words(text), label.leftJustified(column - 1) + u' ', column);
}

QStringList optionLines(const HelpOption &option, qsizetype indent) {
    // Counted from the indent: with an indent of 10 the texts start at column 29.
    constexpr qsizetype nameWidth = 19;
    const QString name = option.argument.isEmpty() ? option.name : option.name + u' ' + option.argument;
    return labelled(QString(indent, u' ') + name, indent + nameWidth, option.text);
}

} // namespace

QString version() {
    return QStringLiteral(CORVELLA_VERSION);
}

QString helpText(const Help &h) {
    constexpr qsizetype commandColumn = 8;
    constexpr qsizetype optionIndent = 10;

    QStringList lines{QStringLiteral("Usage:")};
    if (h.commands.isEmpty()) {
        const QString lead = QStringLiteral("  ") + h.program;
        lines += filled(h.arguments, lead + u' ', lead.size() + 1);
    }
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
        // The empty label puts the note in the same column as the command's text.
        if (!command.note.isEmpty())
            lines += labelled({}, commandColumn, command.note);
    }

    lines << QString() << QStringLiteral("Options:");
    for (const HelpOption &option : h.programOptions)
        lines += optionLines(option, 2);

    if (!h.exitCodes.isEmpty()) {
        lines << QString() << QStringLiteral("Exit codes:");
        for (const HelpExitCode &exit : h.exitCodes)
            lines += labelled(QStringLiteral("  ") + QString::number(exit.code), 5, exit.meaning);
    }
    for (const HelpSection &section : h.sections) {
        if (section.manualOnly)
            continue;
        lines << QString() << section.title + u':';
        for (const QString &paragraph : section.paragraphs)
            lines += filled(words(paragraph), QStringLiteral("  "), 2);
    }
    // The final line feed is part of the text; `run` cuts it off before handing the text to its
    // output.
    return lines.join(u'\n') + u'\n';
}

} // namespace cli
