#pragma once

#include <QString>

// The manual page of `corvella` (section 1, man(7) macros), made from the texts that `--help` prints.
namespace cli {

QString manualPage();

} // namespace cli
