#pragma once

#include <QString>
#include <functional>

// Plain output, for a terminal or a file that is not UTF-8 and for scripts that want ASCII: the
// program's own marks are given in ASCII. A log line's emoji marker becomes a word in brackets
// ("✅ Done" -> "[ok] Done"), the stars become asterisks, arrows "->", dashes "-", the ellipsis "...",
// typographic quotes straight ones and the special blanks of number and time formats plain blanks.
// Letters are kept: names and notes stay as they were written.
namespace cli {

// `text` (one or more lines) in plain form.
QString plainText(const QString &text);

// `write` itself, or with `plain` a writer that hands it the plain form of each text.
std::function<void(const QString &)> plainWhere(bool plain, std::function<void(const QString &)> write);

} // namespace cli
