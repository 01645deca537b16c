#include "cli/arguments.h"

// The usage texts of the command line are English only: the message catalogue covers the window and
// the log, and the log lines the commands print come from it in the user's language.

namespace cli {

namespace {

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
    if (argument.startsWith(name + u'='))
        return argument.mid(name.size() + 1);
    if (reader.atEnd())
        return std::nullopt;
    return reader.arguments.at(reader.next++);
}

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
    if (number.size() != 1 || number.at(0) < u'0' || number.at(0) > u'5')
        return std::nullopt;
    filter.value = number.at(0).unicode() - u'0';
    return filter;
}

ParsedArguments parseArguments(const QStringList &arguments) {
    if (arguments.contains(QLatin1StringView("--help")) || arguments.contains(QLatin1StringView("-h")) ||
        (arguments.size() == 1 && arguments.first() == QLatin1StringView("help")))
        return {Options{}, {}};
    if (arguments.isEmpty())
        return {std::nullopt, QStringLiteral("missing command")};

    Options options;
    const QString &command = arguments.first();
    if (command == QLatin1StringView("show"))
        options.command = Command::show;
    else if (command == QLatin1StringView("import"))
        options.command = Command::import;
    else
        return {std::nullopt, QStringLiteral("unknown command: '%1'").arg(command)};

    const bool importing = options.command == Command::import;
    QStringList positional;
    ArgumentReader reader{arguments};
    while (!reader.atEnd()) {
        const QString argument = arguments.at(reader.next++);
        if (reader.optionsEnded || !argument.startsWith(u'-') || argument == QLatin1StringView("-")) {
            positional << argument;
            continue;
        }
        if (argument == QLatin1StringView("--")) {
            reader.optionsEnded = true;
        } else if (!importing && argument == QLatin1StringView("--json")) {
            options.json = true;
        } else if (importing && argument == QLatin1StringView("--no-subfolders")) {
            options.recursive = false;
        } else if (importing && argument == QLatin1StringView("--sidecars")) {
            options.sidecars = true;
        } else if (importing && (isOption(argument, QStringLiteral("--card")) ||
                                 isOption(argument, QStringLiteral("--target")))) {
            const QString name = argument.section(u'=', 0, 0);
            const std::optional<QString> value = optionValue(reader, argument, name);
            if (!value || value->isEmpty())
                return {std::nullopt, QStringLiteral("%1 needs a folder").arg(name)};
            (name == QLatin1StringView("--card") ? options.card : options.target) = *value;
        } else if (importing && isOption(argument, QStringLiteral("--copy-mode"))) {
            const std::optional<QString> value = optionValue(reader, argument, QStringLiteral("--copy-mode"));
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
            return {std::nullopt, QStringLiteral("unknown option for %1: '%2'").arg(command, argument)};
        }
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

QString helpText() {
    return QStringLiteral(
        "Usage:\n"
        "  corvella show [--json] LIST\n"
        "  corvella import LIST --card DIR --target DIR [--copy-mode MODE] [--rating FILTER]\n"
        "                  [--no-subfolders] [--sidecars]\n"
        "  corvella --help\n"
        "\n"
        "show    Prints the rows of the selection list LIST (TXT, CSV or JSON) as the window shows them:\n"
        "        a table, or with --json one JSON object with \"format\", \"name\", \"fromNewerVersion\"\n"
        "        and \"entries\" (fileName, originalName, rating, comment, byline, capturedAt,\n"
        "        withoutSeconds). A file that is not a selection list prints the reason on standard\n"
        "        error.\n"
        "\n"
        "import  Searches the memory card or folder DIR given by --card for the photos of LIST and\n"
        "        copies them into the folder given by --target, writing each rating and note with\n"
        "        ExifTool when it is installed. Every log line is printed as it is written.\n"
        "          --copy-mode MODE   rawOnly, imageOnly, auto (default) or both\n"
        "          --rating FILTER    only photos rated =N, <=N or >=N (N from 0 to 5)\n"
        "          --no-subfolders    search the top folder of the card first; its subfolders are\n"
        "                             searched only when nothing is found there\n"
        "          --sidecars         also write an XMP sidecar file beside each RAW copy\n"
        "        These options apply to this run only; the window's stored settings stay as they are.\n"
        "        The destination folder is not opened afterwards. Ctrl-C cancels the import cleanly.\n"
        "\n"
        "Exit codes: 0 done without failures, 1 any other ending, 2 invalid command line.\n");
}

} // namespace cli
