/*
 * Builds the help of the window's program as plain data and hands out one shared instance of it.
 * Line breaks and columns are left to helpText, so the texts here are unbroken paragraphs.
 */
#include "cli/help.h"

// What `corvella-desktop --help` and `man corvella-desktop` say.
namespace cli {

namespace {

Help makeDesktopHelp() {
    Help help;
    help.program = QStringLiteral("corvella-desktop");
    help.summary = QStringLiteral("the window of Corvella Desktop: copy the photos of a client's selection "
                                  "list from a memory card, with their stars and notes");
    // No commands are set, so helpText takes the usage line from these units: `corvella-desktop
    // [LIST]`.
    help.arguments = {QStringLiteral("[LIST]")};
    help.description = QStringLiteral(
        "corvella-desktop opens the window of Corvella Desktop. It loads a selection list that a client "
        "exported from the Corvella selection service (TXT, CSV or JSON), shows it in an editable table, "
        "finds the named camera files on a memory card or in any folder, and copies them into a "
        "destination folder, writing each rating and note with ExifTool when it is installed. LIST, when "
        "given, is loaded at start; other lists are opened from the File menu or dropped onto the "
        "window. The window needs a graphical display; corvella runs the same import without one.");
    // The empty middle field is the option's argument, which marks a plain switch. helpText uses
    // this list twice, in the usage lines and under "Options:".
    help.programOptions = {
        {QStringLiteral("--help"), {}, QStringLiteral("prints this help without opening the window")},
        {QStringLiteral("--version"), {}, QStringLiteral("prints the program's name and version")},
    };
    help.exitCodes = {
        {0, QStringLiteral("the window was closed")},
        {1, QStringLiteral("no graphical display to open the window on")},
    };
    // The last field, manualOnly, is left at false, so `--help` prints this section as well.
    help.sections = {
        {QStringLiteral("Files"),
         {QStringLiteral("~/.config/Corvella/Corvella Desktop.ini (under $XDG_CONFIG_HOME when it is set) "
                         "keeps the window's options: the card and destination folders, the copy mode, the "
                         "rating filter, the sidecars and the folder of the last list. Delete it to start "
                         "afresh.")}},
    };
    help.seeAlso = QStringLiteral("corvella(1)");
    return help;
}

} // namespace

const Help &desktopHelp() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Help text = makeDesktopHelp();
    return text;
}

} // namespace cli
