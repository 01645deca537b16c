/*
 * Builds completion scripts for bash, zsh and fish by walking one Help structure and joining the
 * collected lines. shellNamed() turns a name into the enum, and shellCompletion() picks the
 * generator for it. The three generators sort a command's options by the same tests in the same
 * order: a folder argument, a fixed set of values, some other argument, or none. The zsh and fish
 * scripts also carry descriptions, shortened by summary() and then escaped for the quoting of
 * their shell.
 */
#include "cli/shell_completion.h"

#include <QRegularExpression>
#include <QStringList>

namespace cli {

namespace {

// An option's argument that names a folder.
bool takesFolder(const HelpOption &option) {
    return option.argument == QLatin1StringView("DIR");
}

// A short description for a completion menu: the text without its remarks in brackets, up to its
// first pause, at most about 60 characters, cut at a word.
QString summary(const QString &text) {
    constexpr qsizetype longest = 60;
    static const QRegularExpression remark(QStringLiteral(" *\\([^)]*\\)"));
    // A full stop counts as a pause only with a space after it, so ".csv" inside a sentence does
    // not cut the text.
    static const QRegularExpression pause(QStringLiteral("[:;]|\\. "));
    // Remarks go first, so that a colon inside brackets cannot end the text: "Folder to read
    // (default: home). Must exist." becomes "Folder to read. Must exist." and then "Folder to
    // read".
    QString shown = QString(text).remove(remark);
    // A pause at position 0 is passed over, as cutting there would leave nothing.
    if (const qsizetype at = shown.indexOf(pause); at > 0)
        shown.truncate(at);
    if (shown.endsWith(u'.'))
        shown.chop(1);
    if (shown.size() > longest) {
        // The search runs backwards from index 60, so a space right there still keeps 60
        // characters; the dots come on top of that.
        shown.truncate(shown.lastIndexOf(u' ', longest));
        shown += QStringLiteral("...");
    }
    return shown;
}

QStringList optionNames(const QList<HelpOption> &options) {
    QStringList names;
    for (const HelpOption &option : options)
        names << option.name;
    return names;
}

QString bash(const Help &help) {
    const QString function = u'_' + help.program;
    QStringList commands;
    for (const HelpCommand &command : help.commands)
        commands << command.name;
    // The script splits words at line feeds only, so folder names with spaces stay whole. That is
    // why the word lists given to `compgen -W` are joined with line feeds here; `local` keeps the
    // changed IFS inside the function.
    QStringList lines{
        QStringLiteral("# bash completion for %1").arg(help.program),
        function + QStringLiteral("()"),
        QStringLiteral("{"),
        QStringLiteral("    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} options"),
        QStringLiteral("    local IFS=$'\\n'"),
        QStringLiteral("    COMPREPLY=()"),
        QStringLiteral("    if [[ $COMP_CWORD -eq 1 ]]; then"),
        QStringLiteral("        COMPREPLY=($(compgen -W '%1' -- \"$cur\"))")
            .arg((commands + optionNames(help.programOptions)).join(QStringLiteral("\n"))),
        QStringLiteral("        return"),
        QStringLiteral("    fi"),
        QStringLiteral("    case ${COMP_WORDS[1]} in"),
    };
    for (const HelpCommand &command : help.commands) {
        // What follows an option that takes an argument.
        QStringList arguments;
        // An option with a free argument returns with COMPREPLY still empty, so nothing is offered
        // for it. An option without an argument gets no case, and the word after it is completed
        // like any other.
        for (const HelpOption &option : command.options) {
            if (takesFolder(option))
                arguments << QStringLiteral("        %1) COMPREPLY=($(compgen -d -- \"$cur\")); return ;;")
                                 .arg(option.name);
            else if (!option.values.isEmpty())
                arguments << QStringLiteral(
                                 "        %1) COMPREPLY=($(compgen -W '%2' -- \"$cur\")); return ;;")
                                 .arg(option.name, option.values.join(QStringLiteral("\n")));
            else if (!option.argument.isEmpty())
                arguments << QStringLiteral("        %1) return ;;").arg(option.name);
        }
        lines << QStringLiteral("    %1)").arg(command.name);
        if (!arguments.isEmpty())
            lines << QStringLiteral("        case $prev in") << arguments << QStringLiteral("        esac");
        // Reached in the script only when the word before the cursor takes no argument. The names
        // are kept in a variable because the test for a leading dash comes after the outer `esac`,
        // once for all commands.
        lines << QStringLiteral("        options='%1'")
                     .arg(optionNames(command.options).join(QStringLiteral("\n")))
              << QStringLiteral("        ;;");
    }
    // With an unknown command the script returns before it reads `options`, which would be unset.
    lines << QStringLiteral("    *) return ;;") << QStringLiteral("    esac");
    // `${list,,}` lowers the case for the comparison only, so LIST.TXT is offered under its own
    // spelling. With `-o filenames`, bash treats the results as file names: it quotes special
    // characters and adds a slash to folders.
    lines << QStringLiteral("    if [[ $cur == -* ]]; then")
          << QStringLiteral("        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))")
          << QStringLiteral("    else")
          << QStringLiteral("        # Selection lists, and folders to find them in.")
          << QStringLiteral("        local list")
          << QStringLiteral("        for list in $(compgen -f -- \"$cur\"); do")
          << QStringLiteral("            case ${list,,} in")
          << QStringLiteral("            *.txt | *.csv | *.json) COMPREPLY+=(\"$list\") ;;")
          << QStringLiteral("            esac") << QStringLiteral("        done")
          << QStringLiteral("        COMPREPLY+=($(compgen -d -- \"$cur\"))") << QStringLiteral("    fi")
          << QStringLiteral("}")
          << QStringLiteral("complete -F %1 -o filenames %2").arg(function, help.program);
    return lines.join(u'\n') + u'\n';
}

// Text inside a zsh option description: brackets, colons and quotes escaped.
QString zshDescription(const QString &text) {
    // Shortened before it is escaped, so the limit counts the characters of the text and no cut
    // can split an escape.
    QString escaped = summary(text);
    // The backslash must be replaced first, or it would double the ones added below: "a:b" becomes
    // "a\:b". A single quote closes the quoted string, adds an escaped quote and opens it again,
    // so the result fits only inside single quotes.
    escaped.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'[', QStringLiteral("\\["))
        .replace(u']', QStringLiteral("\\]"))
        .replace(u':', QStringLiteral("\\:"))
        .replace(u'\'', QStringLiteral("'\\''"));
    return escaped;
}

QString zshOption(const HelpOption &option) {
    // An option --mode with the argument MODE and the values a and b gives '--mode[text]:mode:(a
    // b)'. A free argument ends in a colon with no action after it, so zsh knows that a word
    // follows but has nothing to offer.
    QString completion = option.name + u'[' + zshDescription(option.text) + u']';
    if (takesFolder(option))
        completion += QStringLiteral(":folder:_files -/");
    else if (!option.values.isEmpty())
        completion +=
            u':' + option.argument.toLower() + QStringLiteral(":(") + option.values.join(u' ') + u')';
    else if (!option.argument.isEmpty())
        completion += u':' + option.argument.toLower() + u':';
    return u'\'' + completion + u'\'';
}

QString zsh(const Help &help) {
    // The `#compdef` tag has to be the first line, as zsh's completion system looks for it there.
    QStringList lines{QStringLiteral("#compdef %1").arg(help.program),
                      QString(),
                      QStringLiteral("_%1() {").arg(help.program),
                      QStringLiteral("    local curcontext=$curcontext state line"),
                      QStringLiteral("    local -a commands"),
                      QStringLiteral("    commands=(")};
    for (const HelpCommand &command : help.commands)
        lines << QStringLiteral("        '%1:%2'").arg(command.name, zshDescription(command.text));
    lines << QStringLiteral("    )") << QStringLiteral("    _arguments -C \\");
    // `(- *)` rules out all other options and arguments once this option is given. It has to stand
    // inside the quotes, so mid(1) drops the opening quote of zshOption() and the prefix brings
    // its own.
    for (const HelpOption &option : help.programOptions)
        lines << QStringLiteral("        '(- *)") + zshOption(option).mid(1) + QStringLiteral(" \\");
    // The two colons in `*::` narrow `words` to the remaining arguments, which makes `$words[1]`
    // the command in the case below.
    lines << QStringLiteral("        '1:command:->command' \\")
          << QStringLiteral("        '*::argument:->argument'") << QStringLiteral("    case $state in")
          << QStringLiteral("    command) _describe -t commands '%1 command' commands ;;").arg(help.program)
          << QStringLiteral("    argument)") << QStringLiteral("        case $words[1] in");
    for (const HelpCommand &command : help.commands) {
        lines << QStringLiteral("        %1)").arg(command.name)
              << QStringLiteral("            _arguments \\");
        for (const HelpOption &option : command.options)
            lines << QStringLiteral("                ") + zshOption(option) + QStringLiteral(" \\");
        // This last argument has no backslash after it and so ends the `_arguments` call; the
        // option lines before it can all end in one. `(#i)` ignores case, and `(-.)` takes plain
        // files, also through symbolic links.
        lines << QStringLiteral("                ':selection list:_files -g \"*.(#i)(txt|csv|json)(-.)\"'")
              << QStringLiteral("            ;;");
    }
    // When zsh autoloads the file, its first run only defines the function; the call at the end
    // makes that first completion work too.
    lines << QStringLiteral("        esac") << QStringLiteral("        ;;") << QStringLiteral("    esac")
          << QStringLiteral("}") << QString() << QStringLiteral("_%1 \"$@\"").arg(help.program);
    return lines.join(u'\n') + u'\n';
}

QString fishQuoted(const QString &text) {
    QString quoted = text;
    // Inside single quotes fish knows just these two escapes. The backslash goes first here as
    // well, so "it's" becomes 'it\'s' with one backslash.
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + quoted + u'\'';
}

QString fish(const Help &help) {
    const QString complete = QStringLiteral("complete -c ") + help.program;
    // The selection lists, and folders to find them in.
    const QString lists = QStringLiteral("__%1_lists").arg(help.program);
    // The function adds a slash to folders so that completion can go on inside them. The `-f` at
    // the end turns off fish's own file names, which would otherwise mix with these.
    QStringList lines{QStringLiteral("# fish completion for %1").arg(help.program),
                      QStringLiteral("function %1").arg(lists),
                      QStringLiteral("    for path in (commandline -ct)*"),
                      QStringLiteral("        if test -d $path"),
                      QStringLiteral("            echo $path/"),
                      QStringLiteral("        else if string match -qir '\\.(txt|csv|json)$' -- $path"),
                      QStringLiteral("            echo $path"),
                      QStringLiteral("        end"),
                      QStringLiteral("    end"),
                      QStringLiteral("end"),
                      complete + QStringLiteral(" -f")};
    // Holds while no command has been typed yet, so commands and program options are offered only
    // up to then.
    const QString first = QStringLiteral(" -n '__fish_use_subcommand'");
    for (const HelpCommand &command : help.commands)
        lines << complete + first + QStringLiteral(" -a ") + command.name + QStringLiteral(" -d ") +
                     fishQuoted(summary(command.text));
    for (const HelpOption &option : help.programOptions)
        lines << complete + first + QStringLiteral(" -l ") + option.name.mid(2) + QStringLiteral(" -d ") +
                     fishQuoted(summary(option.text));
    for (const HelpCommand &command : help.commands) {
        const QString after = QStringLiteral(" -n '__fish_seen_subcommand_from %1'").arg(command.name);
        for (const HelpOption &option : command.options) {
            // `-l` wants the name without dashes, so mid(2) relies on names that begin with "--".
            QString line = complete + after + QStringLiteral(" -l ") + option.name.mid(2);
            // `-x` means that the option needs an argument and that no files are offered for it.
            // Fish splits the `-a` list at spaces, hence the values joined with spaces.
            if (takesFolder(option))
                line += QStringLiteral(" -x -a '(__fish_complete_directories (commandline -ct))'");
            else if (!option.values.isEmpty())
                line += QStringLiteral(" -x -a ") + fishQuoted(option.values.join(u' '));
            else if (!option.argument.isEmpty())
                line += QStringLiteral(" -x");
            lines << line + QStringLiteral(" -d ") + fishQuoted(summary(option.text));
        }
        // The parentheses make fish run the function at each completion, not when the script is
        // loaded.
        lines << complete + after + QStringLiteral(" -a '(%1)'").arg(lists);
    }
    return lines.join(u'\n') + u'\n';
}

} // namespace

// The comparison is exact: "Bash" or an empty name gives no shell.
std::optional<Shell> shellNamed(const QString &name) {
    if (name == QLatin1StringView("bash"))
        return Shell::bash;
    if (name == QLatin1StringView("zsh"))
        return Shell::zsh;
    if (name == QLatin1StringView("fish"))
        return Shell::fish;
    return std::nullopt;
}

QString shellCompletion(const Help &help, Shell shell) {
    switch (shell) {
    case Shell::bash:
        return bash(help);
    case Shell::zsh:
        return zsh(help);
    case Shell::fish:
        return fish(help);
    }
    // Reached only with a value outside the enum; without a default case, compilers can warn when
    // a new shell is not handled above.
    return {};
}

} // namespace cli
