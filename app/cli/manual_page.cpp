#include "cli/manual_page.h"
#include "cli/help.h"

#include <QStringList>

namespace cli {

namespace {

// Text as roff reads it: backslashes and dashes escaped (a dash stays the ASCII character that a
// command line needs), and a line that would start with a control character made plain.
QString roff(const QString &text) {
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\e")).replace(u'-', QStringLiteral("\\-"));
    if (escaped.startsWith(u'.') || escaped.startsWith(u'\''))
        escaped.prepend(QStringLiteral("\\&"));
    return escaped;
}

// A macro line; each argument is quoted so that blanks stay inside it.
QString macro(const QString &name, const QStringList &arguments = {}) {
    QString line = u'.' + name;
    for (const QString &argument : arguments)
        line += QStringLiteral(" \"") + roff(argument) + u'"';
    return line;
}

// The tag line of an option: the name in bold, its argument in italics.
QString optionTag(const HelpOption &option) {
    if (option.argument.isEmpty())
        return macro(QStringLiteral("B"), {option.name});
    return macro(QStringLiteral("BI"), {option.name + u' ', option.argument});
}

void addOptions(QStringList &lines, const QList<HelpOption> &options) {
    for (const HelpOption &option : options)
        lines << macro(QStringLiteral("TP")) << optionTag(option) << roff(option.text);
}

} // namespace

QString manualPage(const Help &h) {
    const QString title = h.program.toUpper();
    QStringList lines{
        macro(
            QStringLiteral("TH"),
            {title, QStringLiteral("1"), {}, h.program + u' ' + version(), QStringLiteral("User Commands")}),
        // Filled but not justified, and no words split at line ends (the paragraph macros turn
        // hyphenation back on as the HY register says): options stay whole for copying.
        macro(QStringLiteral("ad")) + QStringLiteral(" l"),
        macro(QStringLiteral("nr")) + QStringLiteral(" HY 0"),
        macro(QStringLiteral("nh")),
        macro(QStringLiteral("SH"), {QStringLiteral("NAME")}),
        roff(h.program + QStringLiteral(" - ") + h.summary),
        macro(QStringLiteral("SH"), {QStringLiteral("SYNOPSIS")}),
    };
    // Each form on its own line; a long one goes on indented under its arguments.
    if (h.commands.isEmpty())
        lines << macro(QStringLiteral("SY"), {h.program}) << roff(h.arguments.join(u' '))
              << macro(QStringLiteral("YS"));
    for (const HelpCommand &command : h.commands) {
        lines << macro(QStringLiteral("SY"), {h.program + u' ' + command.name})
              << roff(command.arguments.join(u' ')) << macro(QStringLiteral("YS"));
    }
    for (const HelpOption &option : h.programOptions)
        lines << macro(QStringLiteral("SY"), {h.program + u' ' + option.name}) << macro(QStringLiteral("YS"));

    lines << macro(QStringLiteral("SH"), {QStringLiteral("DESCRIPTION")}) << roff(h.description);
    if (!h.commands.isEmpty())
        lines << macro(QStringLiteral("SH"), {QStringLiteral("COMMANDS")});
    for (const HelpCommand &command : h.commands) {
        lines << macro(QStringLiteral("TP")) << macro(QStringLiteral("B"), {command.name})
              << roff(command.text);
        lines << macro(QStringLiteral("RS"));
        addOptions(lines, command.options);
        lines << macro(QStringLiteral("RE"));
        if (!command.note.isEmpty())
            lines << macro(QStringLiteral("IP")) << roff(command.note);
    }
    lines << macro(QStringLiteral("SH"), {QStringLiteral("OPTIONS")});
    addOptions(lines, h.programOptions);
    if (!h.exitCodes.isEmpty())
        lines << macro(QStringLiteral("SH"), {QStringLiteral("EXIT STATUS")});
    for (const HelpExitCode &exit : h.exitCodes) {
        lines << macro(QStringLiteral("TP")) << macro(QStringLiteral("B"), {QString::number(exit.code)})
              << roff(exit.meaning);
    }
    for (const HelpSection &section : h.sections) {
        lines << macro(QStringLiteral("SH"), {section.title.toUpper()});
        for (qsizetype i = 0; i < section.paragraphs.size(); ++i) {
            if (i > 0)
                lines << macro(QStringLiteral("PP"));
            lines << roff(section.paragraphs.at(i));
        }
    }
    if (!h.seeAlso.isEmpty())
        lines << macro(QStringLiteral("SH"), {QStringLiteral("SEE ALSO")}) << roff(h.seeAlso);
    return lines.join(u'\n') + u'\n';
}

} // namespace cli
