/*
 * Turns the argument list into either filled-in options or an error text, and reads or prints
 * nothing itself. Help and version requests are looked for in the whole list before anything else
 * is checked. After that the first argument picks the command, and one pass from left to right
 * sorts the rest into options and positional arguments. An option's separate value moves the same
 * reader position as the pass itself, so a consumed value is not seen again as an argument.
 * Required arguments are checked after the pass, which lets options and the list or folder come in
 * any order.
 */
#include "cli/arguments.h"

namespace cli {

namespace {

// Keeps a reference, so the list must outlive the reader. `next` is the index of the first
// argument not yet consumed; it starts at 1 because index 0 holds the command.
struct ArgumentReader {
    const QStringList &arguments;
    qsizetype next = 1;
    bool optionsEnded = false;

    bool atEnd() const { return next >= arguments.size(); }
};

QString unknownValue(const QString &option, const QString &value) {
    return QStringLiteral("invalid value for %1: '%2'").arg(option, value);
}

// Reads the value of `--name VALUE` or `--name=VALUE`; none when it is missing.
std::optional<QString> optionValue(ArgumentReader &reader, const QString &argument, const QString &name) {
    // Only the `=` right after the name separates: `--card=/a=b` gives `/a=b`. `--card=` gives an
    // empty string rather than none, so callers have to handle both.
    if (argument.startsWith(name + u'='))
        return argument.mid(name.size() + 1);
    if (reader.atEnd())
        return std::nullopt;
    // The next argument is taken as it stands, even with a leading dash: `--rating --json` reads
    // `--json` as the rating, which parseRating then rejects.
    return reader.arguments.at(reader.next++);
}

// The `=` belongs to the prefix test; without it `--cards` would pass for `--card`.
bool isOption(const QString &argument, const QString &name) {
    return argument == name || argument.startsWith(name + u'=');
}

} // namespace

std::optional<RatingFilter> parseRating(const QString &text) {
    RatingFilter filter;
    filter.enabled = true;
    QString number;
    if (text.startsWith(QLatin1StringView("<="))) {
        filter.comparison = RatingComparison::lessOrEqual;
        number = text.mid(2);
    } else if (text.startsWith(QLatin1StringView(">="))) {
        filter.comparison = RatingComparison::greaterOrEqual;
        number = text.mid(2);
    } else if (text.startsWith(u'=')) {
        filter.comparison = RatingComparison::equal;
        number = text.mid(1);
    } else {
        return std::nullopt;
    }
    // Exactly one digit may follow the sign, so "=", "=10", "= 3" and ">=6" are all rejected. For
    // ">=3" the rest is "3", and subtracting the code of '0' below gives 3.
    if (number.size() != 1 || number.at(0) < u'0' || number.at(0) > u'5')
        return std::nullopt;
    filter.value = number.at(0).unicode() - u'0';
    return filter;
}

ParsedArguments parseArguments(const QStringList &arguments) {
    // A help request wins wherever it stands, even beside invalid arguments or after `--`. The
    // bare word `help` counts only when it is alone, so a list of that name can still be given to
    // a command. Default options already carry the help command.
    if (arguments.contains(QLatin1StringView("--help")) || arguments.contains(QLatin1StringView("-h")) ||
        (arguments.size() == 1 && arguments.first() == QLatin1StringView("help")))
        return {Options{}, {}};
    if (arguments.contains(QLatin1StringView("--version"))) {
        Options options;
        options.command = Command::version;
        return {options, {}};
    }
    // Has to come before first() below, which needs a list that is not empty.
    if (arguments.isEmpty())
        return {std::nullopt, QStringLiteral("missing command")};

    Options options;
    const QString &command = arguments.first();
    if (command == QLatin1StringView("show"))
        options.command = Command::show;
    else if (command == QLatin1StringView("import"))
        options.command = Command::import;
    else if (command == QLatin1StringView("verify"))
        options.command = Command::verify;
    else
        return {std::nullopt, QStringLiteral("unknown command: '%1'").arg(command)};

    const bool importing = options.command == Command::import;
    const bool verifying = options.command == Command::verify;
    QStringList positional;
    ArgumentReader reader{arguments};
    while (!reader.atEnd()) {
        const QString argument = arguments.at(reader.next++);
        // A lone `-` is a positional argument, not an option. After `--` everything is positional,
        // which is how a list named `-picks.csv` can be given.
        if (reader.optionsEnded || !argument.startsWith(u'-') || argument == QLatin1StringView("-")) {
            positional << argument;
            continue;
        }
        if (argument == QLatin1StringView("--")) {
            reader.optionsEnded = true;
        } else if (argument == QLatin1StringView("--json")) {
            options.json = true;
        } else if (argument == QLatin1StringView("--plain")) {
            options.plain = true;
        } else if ((importing || verifying) &&
                   (argument == QLatin1StringView("--quiet") || argument == QLatin1StringView("-q"))) {
            options.quiet = true;
        } else if (importing && argument == QLatin1StringView("--dry-run")) {
            options.dryRun = true;
        } else if (importing && argument == QLatin1StringView("--no-subfolders")) {
            options.recursive = false;
        } else if (importing && argument == QLatin1StringView("--sidecars")) {
            options.sidecars = true;
        } else if (importing && argument == QLatin1StringView("--no-receipt")) {
            options.receipt = false;
        } else if (importing && argument == QLatin1StringView("--eject")) {
            options.eject = true;
        } else if (verifying && argument == QLatin1StringView("--read-only")) {
            options.readOnly = true;
        } else if (importing && (isOption(argument, QStringLiteral("--card")) ||
                                 isOption(argument, QStringLiteral("--target")) ||
                                 isOption(argument, QStringLiteral("--backup")))) {
            // The part before the first `=`, or the whole argument when there is none: both
            // `--card=/a` and `--card` give `--card`.
            const QString name = argument.section(u'=', 0, 0);
            const std::optional<QString> value = optionValue(reader, argument, name);
            // Refuses a missing value and an empty one such as `--target=` alike. When an option
            // is repeated, the later value replaces the earlier one.
            if (!value || value->isEmpty())
                return {std::nullopt, QStringLiteral("%1 needs a folder").arg(name)};
            (name == QLatin1StringView("--card")     ? options.card
             : name == QLatin1StringView("--target") ? options.target
                                                     : options.backup) = *value;
        } else if (importing && isOption(argument, QStringLiteral("--copy-mode"))) {
            const std::optional<QString> value = optionValue(reader, argument, QStringLiteral("--copy-mode"));
            // A missing value and an unknown name both end as no mode; the message shows '' for
            // the missing one.
            const std::optional<CopyMode> mode = value ? copyModeFromName(*value) : std::nullopt;
            if (!mode)
                return {std::nullopt, unknownValue(QStringLiteral("--copy-mode"), value.value_or(QString()))};
            options.copyMode = *mode;
        } else if (importing && isOption(argument, QStringLiteral("--rating"))) {
            const std::optional<QString> value = optionValue(reader, argument, QStringLiteral("--rating"));
            const std::optional<RatingFilter> filter = value ? parseRating(*value) : std::nullopt;
            if (!filter)
                return {std::nullopt, unknownValue(QStringLiteral("--rating"), value.value_or(QString()))};
            options.ratingFilter = *filter;
        } else {
            // Options of another command end here too, because the branches above test the command
            // first: `show --quiet` is an unknown option for show.
            return {std::nullopt, QStringLiteral("unknown option for %1: '%2'").arg(command, argument)};
        }
    }
    // Verification returns from this block, so the checks below it see only show and import.
    if (verifying) {
        if (positional.size() != 1)
            return {std::nullopt, QStringLiteral("verify needs exactly one folder")};
        options.folder = positional.first();
        return {options, {}};
    }
    if (positional.size() != 1)
        return {std::nullopt, QStringLiteral("%1 needs exactly one selection list").arg(command)};
    options.list = positional.first();
    if (importing && options.card.isEmpty())
        return {std::nullopt, QStringLiteral("import needs --card DIR")};
    if (importing && options.target.isEmpty())
        return {std::nullopt, QStringLiteral("import needs --target DIR")};
    return {options, {}};
}

} // namespace cli
