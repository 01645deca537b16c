#pragma once

#include "model/import_options.h"

#include <QString>
#include <QStringList>
#include <optional>

// The arguments of the command-line program `corvella`:
//   corvella show [--json] [--plain] LIST
//   corvella import LIST --card DIR --target DIR [--backup DIR] [--copy-mode M] [--rating R]
//   [--no-subfolders] [--sidecars]
//       [--dry-run] [--no-receipt] [--eject] [--json] [--plain] [--quiet]
//   corvella verify DIR [--read-only] [--json] [--plain] [--quiet]
//   corvella --help | --version
namespace cli {

enum class Command { help, version, show, import, verify };

struct Options {
    Command command = Command::help;
    bool json = false;
    QString list;
    QString card;
    QString target;
    // A second copy of every photo goes here; "" for none.
    QString backup;
    CopyMode copyMode = CopyMode::automatic;
    RatingFilter ratingFilter;
    bool recursive = true;
    bool sidecars = false;
    // Only the plan: nothing is written.
    bool dryRun = false;
    // ASCII marks and ISO times (also chosen by the program where the locale is not UTF-8).
    bool plain = false;
    // No progress line on a terminal.
    bool quiet = false;
    // The import adds a generation to the destination's receipt.
    bool receipt = true;
    // After a run that copied and verified every photo, the card is ejected.
    bool eject = false;
    // The folder `verify` checks, and whether it may add its results to the folder's receipt.
    QString folder;
    bool readOnly = false;
};

// The options, or the reason the arguments are not a valid command line.
struct ParsedArguments {
    std::optional<Options> options;
    QString error;
};

// `arguments` without the program name.
ParsedArguments parseArguments(const QStringList &arguments);
// "=N", "<=N" or ">=N" with N from 0 to 5, as an enabled filter.
std::optional<RatingFilter> parseRating(const QString &text);

} // namespace cli
