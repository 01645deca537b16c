#pragma once

#include "cli/help.h"

#include <QString>

// A program's manual page (section 1, man(7) macros), made from the texts that its `--help` prints.
namespace cli {

QString manualPage(const Help &help);

} // namespace cli
