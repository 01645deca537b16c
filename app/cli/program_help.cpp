/*
 * Builds one tree of English texts and lends it out read-only. makeHelp() fills a Help value field
 * by field, help() keeps the single copy, and a renderer such as manualPage() walks it from
 * commands to options to sections. The texts stay free of markup, because manualPage() adds the
 * roff escapes, the upper-case headings and the layout itself. Nothing here is derived from the
 * code that parses options, returns exit codes or writes JSON, so a change to any of those has to
 * be carried over by hand.
 */
#include "cli/help.h"

// What `corvella --help` and `man corvella` say.
namespace cli {

namespace {

// Shared by show, import and verify, so the three describe the option in the same words. A fresh
// value is returned on each call, and the braced option lists of makeHelp() take it as one more
// element. The synopsis is separate: "[--plain]" still has to stand in the argument list of each
// command that uses this.
HelpOption plainOption() {
    // The fields are filled by position: name, argument, text. The empty braces in the middle hold
    // the place of the argument; without them the description would slide into it and be printed
    // as part of the option's tag. With an empty argument, manualPage() sets the name alone in
    // bold, as .B "\-\-plain"; an option such as --card gets .BI with its DIR in italics.
    return {
        QStringLiteral("--plain"),
        {},
        QStringLiteral("ASCII instead of emoji and other marks ([ok], [warning], * for a star), and dates "
                       "and times in ISO form; chosen by itself where the locale is not UTF-8, as under "
                       "LANG=C. JSON stays as it is")};
}

// Fills the fields in the order the manual page shows them, though the order of these assignments
// has no effect on the output. Adjacent string literals are joined with nothing between them, so
// each piece that runs on must end in its own blank: "memory card, with their " followed by "stars
// and notes" keeps the words apart. help.arguments is left unset, since manualPage() uses it only
// for a program without commands.
Help makeHelp() {
    Help help;
    // Used for more than the name: manualPage() turns it into the title CORVELLA and puts it
    // before each command in the synopsis, as in "corvella show". The longer texts below spell the
    // program's name out themselves, so changing it here alone would leave them behind.
    help.program = QStringLiteral("corvella");
    // Starts in lower case and has no full stop because it continues a line: manualPage() writes
    // NAME as "corvella - copy the photos of ...". Tools that index manual pages, such as whatis
    // and apropos, read that single line, so the text must stay one paragraph without line feeds.
    help.summary =
        QStringLiteral("copy the photos of a client's selection list from a memory card, with their "
                       "stars and notes");
    // Becomes the whole DESCRIPTION section as one paragraph. It is passed through roff() in one
    // piece, which looks for a leading dot or apostrophe at the very start only; a line feed
    // placed inside the text could therefore begin a line that roff takes for a macro.
    help.description = QStringLiteral(
        "corvella does what Corvella Desktop does, without its window, for scripts and checks: it "
        "reads a selection list that a client exported from the Corvella selection service, finds the named "
        "camera files on a memory card or in any folder, and copies them into a destination folder, where "
        "it leaves a receipt that corvella verify, or any tool that reads ASC MHL, can check later.");
    // Each command holds its name, synopsis arguments, text, options and closing note, by
    // position. Arguments and options are separate lists that nobody compares: import has 14
    // arguments but 13 options, since LIST is explained in the text, and a new option needs an
    // entry in both. Brackets mark what may be left out, so --card DIR and --target DIR stand
    // without them. The fourth value of --copy-mode repeats the modes its text names; manualPage()
    // prints the text alone, so keep the two alike. The empty note of show makes manualPage() skip
    // the closing paragraph.
    help.commands = {
        {QStringLiteral("show"),
         {QStringLiteral("[--json]"), QStringLiteral("[--plain]"), QStringLiteral("LIST")},
         QStringLiteral(
             "Prints the rows of the selection list LIST (TXT, CSV or JSON) as the window shows them, "
             "as a table. A file that is not a selection list prints the reason on standard error."),
         {{QStringLiteral("--json"),
           {},
           QStringLiteral("one JSON object with \"format\", \"name\", \"fromNewerVersion\" and \"entries\" "
                          "(fileName, originalName, rating, comment, byline, capturedAt, withoutSeconds) "
                          "instead of the table")},
          plainOption()},
         {}},
        {QStringLiteral("import"),
         {QStringLiteral("LIST"), QStringLiteral("--card DIR"), QStringLiteral("--target DIR"),
          QStringLiteral("[--backup DIR]"), QStringLiteral("[--copy-mode MODE]"),
          QStringLiteral("[--rating FILTER]"), QStringLiteral("[--no-subfolders]"),
          QStringLiteral("[--sidecars]"), QStringLiteral("[--dry-run]"), QStringLiteral("[--no-receipt]"),
          QStringLiteral("[--eject]"), QStringLiteral("[--json]"), QStringLiteral("[--plain]"),
          QStringLiteral("[--quiet]")},
         QStringLiteral(
             "Searches the memory card or folder DIR given by --card for the photos of LIST and copies "
             "them into the folder given by --target, writing each rating and note with ExifTool "
             "when it is installed. Every log line is printed as it is written."),
         {{QStringLiteral("--card"), QStringLiteral("DIR"),
           QStringLiteral("the memory card, or any folder, to search for the photos")},
          {QStringLiteral("--target"), QStringLiteral("DIR"),
           QStringLiteral("the destination folder of the copies; made when it does not exist yet")},
          {QStringLiteral("--backup"), QStringLiteral("DIR"),
           QStringLiteral(
               "also put a second copy of every photo (and sidecar) into DIR, best on another drive: "
               "made from its verified copy in the destination, so the card is read once, and read "
               "back from DIR's drive in turn. DIR must lie neither on the card nor in or around "
               "the destination. Names are as in the destination; a name taken in DIR by another "
               "file gets the next number. An entry counts as copied, and the exit code is 0, only "
               "when both folders hold every copy; a backup folder that goes away ends the backup "
               "copies while the destination's go on")},
          {QStringLiteral("--copy-mode"),
           QStringLiteral("MODE"),
           QStringLiteral("rawOnly, imageOnly, auto (default) or both"),
           {QStringLiteral("rawOnly"), QStringLiteral("imageOnly"), QStringLiteral("auto"),
            QStringLiteral("both")}},
          {QStringLiteral("--rating"), QStringLiteral("FILTER"),
           QStringLiteral("only photos rated =N, <=N or >=N (N from 0 to 5)")},
          {QStringLiteral("--no-subfolders"),
           {},
           QStringLiteral("search the top folder of the card first; its subfolders are searched only when "
                          "nothing is found there")},
          {QStringLiteral("--sidecars"),
           {},
           QStringLiteral("also write an XMP sidecar file beside each RAW copy")},
          {QStringLiteral("--dry-run"),
           {},
           QStringLiteral("check the folders, search the card and print the plan: each file that would be "
                          "copied and under which name, the photos that are missing, and the free space. "
                          "Nothing is written, not even a destination folder that does not exist yet (the "
                          "plan says that the import would create it)")},
          {QStringLiteral("--no-receipt"),
           {},
           QStringLiteral("do not add this run's generation to the receipt in the destination's ascmhl "
                          "folder (an ASC MHL hash list of every file the run put in place, written by "
                          "default)")},
          {QStringLiteral("--eject"),
           {},
           QStringLiteral("when every photo was copied and verified, unmount the memory card and power it "
                          "off where its reader allows it, then say that it can be removed (or why not); a "
                          "card folder that is not a card the system mounted is left alone")},
          {QStringLiteral("--json"),
           {},
           QStringLiteral("print the log on standard error and JSON Lines on standard output, as the run "
                          "goes: a \"start\" object, one \"entry\" object per entry of the list, and a "
                          "\"summary\" object last (see JSON OUTPUT in the manual page)")},
          plainOption(),
          {QStringLiteral("--quiet"),
           {},
           QStringLiteral("no progress line (-q for short). Without it, while copying, a line on standard "
                          "error shows the "
                          "percentage, the files copied, the speed and the time left, redrawn in place, when "
                          "standard error is a terminal")}},
         QStringLiteral(
             "These options apply to this run only; the window's stored settings stay as they are. "
             "The destination folder is not opened afterwards. Ctrl-C, SIGTERM or SIGHUP cancel the import "
             "cleanly: the copy in progress finishes with its metadata.")},
        {QStringLiteral("verify"),
         {QStringLiteral("[--read-only]"), QStringLiteral("[--json]"), QStringLiteral("[--plain]"),
          QStringLiteral("[--quiet]"), QStringLiteral("DIR")},
         QStringLiteral(
             "Checks the folder DIR against its receipt, the ASC MHL hash lists in DIR/ascmhl that an import "
             "or any other offload tool wrote (hash formats md5, sha1, c4, xxh64, xxh3, xxh128): every "
             "listed file is read again from the device and its hash compared, files that no hash list names "
             "are "
             "pointed out, and a hash list changed after it was written (its C4 id no longer the one in the "
             "chain file) is reported as altered. Each file's result is printed as a log line. The results "
             "are added to the receipt as a new generation."),
         {{QStringLiteral("--read-only"), {}, QStringLiteral("check only; write nothing into DIR")},
          {QStringLiteral("--json"),
           {},
           QStringLiteral(
               "print the log on standard error and JSON Lines on standard output: a \"start\" "
               "object, one \"file\" object per file, a \"summary\" object last (see JSON OUTPUT in "
               "the manual page)")},
          plainOption(),
          {QStringLiteral("--quiet"),
           {},
           QStringLiteral(
               "no progress line (-q for short). Without it, a line on standard error shows the "
               "share of the bytes checked, redrawn in place, when standard error is a terminal")}},
         QStringLiteral(
             "Exit code 0 only when every listed file verified, no other file lies in DIR and every "
             "hash list is intact; 1 otherwise; 3 when DIR or its receipt is missing or an import "
             "is writing to it. Ctrl-C, SIGTERM or SIGHUP cancel the check; nothing is added to "
             "the receipt then.")},
    };
    // These belong to the program and not to a command. manualPage() uses them twice: each gets a
    // synopsis line of its own, such as "corvella --help", and then an entry under OPTIONS. The
    // options of the commands are listed under COMMANDS instead, so moving one here would also
    // change how its usage is shown.
    help.programOptions = {
        {QStringLiteral("--help"), {}, QStringLiteral("prints this help")},
        {QStringLiteral("--version"), {}, QStringLiteral("prints the program's name and version")},
    };
    // The numbers are a contract with scripts, written here as literals, so editing one changes
    // the text and not what a command returns. Codes 0 and 1 are worded for import; verify states
    // its own conditions for them in its note above. For example, a list of 10 photos with 2 left
    // out by --rating and 8 copied whole with their metadata gives 0, while one of those 8 missing
    // from the card gives 1.
    help.exitCodes = {
        {0, QStringLiteral("every photo copied whole with its stars and notes (with --dry-run: every photo "
                           "found); photos left out by --rating do not count")},
        {1, QStringLiteral("the import finished, but photos are missing, copies are not whole or lack their "
                           "stars and notes, or nothing was there to copy")},
        {2, QStringLiteral("invalid command line")},
        {3, QStringLiteral("could not start: the list cannot be read, the card or the destination folder is "
                           "missing or refused, another import is writing to the destination, or there is "
                           "not enough space; for verify: the folder or its receipt is missing, or an import "
                           "is writing to it")},
        {4, QStringLiteral("cancelled by Ctrl-C or a signal")},
    };
    // manualPage() upper-cases the title, which is why the option texts above can refer to JSON
    // OUTPUT. Its four paragraphs are start, entry and summary of import, then verify; a paragraph
    // macro goes between them, so each string must be a complete paragraph. The schema version 1
    // is typed in and has to follow ImportEvents::schemaVersion. Names of fields, outcomes and
    // reasons must match the output letter for letter, because scripts compare them. When entry 5
    // is served by the copies of entry 2, for instance, it carries "mergedInto" 2 and adds one to
    // "merged".
    help.sections = {
        {QStringLiteral("JSON output"),
         {QStringLiteral(
              "corvella import --json writes JSON Lines: one JSON object per line, each with a \"type\". "
              "The first is \"start\": \"schemaVersion\" (1; fields are only ever added within a "
              "version), \"program\", \"version\", \"command\", \"dryRun\", \"list\", \"card\", "
              "\"target\", \"backup\" (the backup folder, or null), \"copyMode\", \"recursive\", "
              "\"sidecars\" and \"receipt\" (the run adds a generation to the receipt)."),
          QStringLiteral(
              "Then one \"entry\" per entry of the list, as soon as its outcome is settled: \"index\" "
              "(its position in the list, from 0), \"entry\" (its file name), \"outcome\" (copied, "
              "copiedWithoutMetadata, destinationOnly (kept in the destination but not in the backup "
              "folder), missing, notCopied, filtered; planned in a dry run; null when the run ended before "
              "its plan), \"cardPaths\", \"destinationPaths\" and \"backupPaths\" (arrays: a photo may be "
              "copied as RAW and JPEG; the backup folder's copies), \"renamed\" (a copy got a name other "
              "than its card file's), "
              "\"reason\" (a stable code or null), \"reasonText\" (the log's text in the user's "
              "language) and \"mergedInto\" (the \"index\" of the entry whose copies serve this one "
              "when the list names the same photo more than once, or null: those copies carry the "
              "highest stars of these entries and every distinct note, and the entry shares their "
              "outcome). Reason codes: notOnCard, noFileForCopyMode, filesTaken, onlyOtherShot, "
              "ratingFilter, cancelled, copyFailed, cardFileInDestination, destinationLost, "
              "destinationRefused, runBrokenOff, noExifTool, exifToolFailed, formatNotWritable, damagedFile, "
              "readBackDiffers, cardReadsDiffer, cardFileChanged, backupFailed, backupLost."),
          QStringLiteral(
              "Last comes \"summary\": \"schemaVersion\", \"dryRun\", \"ending\" (finished, planned, "
              "nothingToCopy, refused, cancelled, brokenOff), \"reason\" (why it was refused: "
              "listUnreadable, cardNotFound, targetIsSource, sourceInTarget, targetUnreachable, "
              "targetNotWritable, targetBusy, cardEmpty, notEnoughSpace, backupIsSource, sourceInBackup, "
              "backupOverlapsTarget, backupUnreachable, backupNotWritable, backupBusy, "
              "backupNotEnoughSpace; runBrokenOff; or null) and "
              "\"reasonText\", \"exitCode\", \"entries\", \"counts\" (entries per outcome), "
              "\"merged\" (entries with a \"mergedInto\"), "
              "\"copied\" and \"sidecars\" (files written), \"bytes\" (bytes copied), \"seconds\", "
              "\"plannedCopies\", \"plannedBytes\", \"neededBytes\" and \"availableBytes\" (the space "
              "check; null where not made or not known), \"destinationMissing\" (a dry run found no "
              "destination folder; the import would create it) and \"receipt\" (the path of the generation "
              "the run added to the destination's receipt, or null), \"backupCopied\" (copies kept in "
              "the backup folder too), \"backupLost\" (the backup folder went away during the run) and "
              "\"backupReceipt\" (the generation added to the backup folder's receipt, or null)."),
          QStringLiteral(
              "corvella verify --json writes \"start\" (\"schemaVersion\", \"program\", \"version\", "
              "\"command\", \"folder\", \"readOnly\"), then one \"file\" per file as soon as its result is "
              "known (\"path\" relative to the folder, \"result\": verified, differs, missing, unlisted or "
              "unreadable; \"format\", \"expected\" and \"actual\" hash, \"size\", \"error\"), and last "
              "\"summary\" (\"schemaVersion\", \"ending\": finished, cancelled or refused; \"reason\": "
              "folderMissing, noReceipt, folderBusy or null; \"reasonText\", \"exitCode\", \"counts\" per "
              "result, \"alteredGenerations\", \"chainIntact\", \"bytes\" read, \"seconds\" and "
              "\"receipt\", the generation written with the results, or null).")},
         /*manualOnly=*/true},
    };
    // Printed as given under SEE ALSO, with the manual section in parentheses. Leaving it empty
    // would drop the heading as well.
    help.seeAlso = QStringLiteral("corvella-desktop(1)");
    return help;
}

} // namespace

// Callers get a reference to the shared value, so they can keep it, or pointers into it, while the
// program runs. It is const because a change made by one caller would show up in the output of the
// others.
const Help &help() {
    // Built on the first call and reused afterwards, so a run that asks for no help does not
    // assemble these texts. The language guarantees that the initialisation happens once even if
    // two threads arrive together.
    static const Help text = makeHelp();
    return text;
}

} // namespace cli
