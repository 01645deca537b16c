#pragma once

#include "cli/help.h"

#include <QString>
#include <optional>

// The shell completions of a program with commands (`corvella`), made from the texts of its help so
// that they name the same commands, options and values: the commands first, then each command's
// options, the values of an option that takes few (--copy-mode), folders after an option whose
// argument is DIR, and selection lists (.txt, .csv, .json) as the command's file argument.
namespace cli {

enum class Shell { bash, zsh, fish };

// The shell named "bash", "zsh" or "fish"; none for another name.
std::optional<Shell> shellNamed(const QString &name);

// The completion script for `shell`, as the shell's completion folder expects it.
QString shellCompletion(const Help &help, Shell shell);

} // namespace cli
