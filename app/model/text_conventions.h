#pragma once

#include <QString>

// Text rules shared by every list reader and by the card index.

// Removes leading and trailing white space: U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000 and U+FEFF.
QString trimmedText(const QString &text);

// The last component of a path split at "/" (a trailing slash ignored), without its extension: from
// the last dot on, when that dot is not the component's first character ("a.b.jpg" gives "a.b",
// ".hidden" stays, ".." stays). Case is kept.
QString baseNameOf(const QString &path);
