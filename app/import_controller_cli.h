#pragma once

#include "import_controller_rows.h"
#include "localization.h"
#include "model/import_options.h"
#include "model/selection_list.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The command-line program `corvella`: the controller without a window, for scripts and checks.
//   corvella show [--json] LIST
//   corvella import LIST --card DIR --target DIR [--copy-mode M] [--rating R] [--no-subfolders] [--sidecars]
namespace cli {

enum ExitCode { exitSuccess = 0, exitFailure = 1, exitUsage = 2 };

enum class Command { help, show, import };

struct Options {
    Command command = Command::help;
    bool json = false;
    QString list;
    QString card;
    QString target;
    CopyMode copyMode = CopyMode::automatic;
    RatingFilter ratingFilter;
    bool recursive = true;
    bool sidecars = false;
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
QString helpText();

// The rows as one JSON object: format, name, fromNewerVersion and the entries with every field.
QByteArray showJson(const SelectionList &list, const QList<ListRow> &rows);
// The rows as a table with the captions of the window's table.
QString showTable(const SelectionList &list, const QList<ListRow> &rows, const AppText &text);

// Where a command writes: each call is one line (without its line feed).
struct Output {
    std::function<void(const QString &)> out;
    std::function<void(const QString &)> err;
};

// Tells a running command that the user asked it to stop (Ctrl-C).
class Interrupt : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void request() { emit requested(); }

signals:
    void requested();
};

// Runs a parsed command; needs a running event loop. Completes with the exit code. An interrupt
// cancels a running import cleanly and ends a command that has not started its import yet.
QCoro::Task<int> run(Options options, AppText text, Output output, Interrupt *interrupt = nullptr);

// The whole program: parses the arguments, runs the command on its own event loop, and cancels an
// import cleanly on Ctrl-C (a second Ctrl-C ends the program at once).
int main(int argc, char **argv);

} // namespace cli
