#include "cli/help.h"

// What `corvella --help` and `man corvella` say.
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
    help.seeAlso = QStringLiteral("corvella-desktop(1)");
    return help;
}

} // namespace

const Help &help() {
    static const Help text = makeHelp();
    return text;
}

} // namespace cli
