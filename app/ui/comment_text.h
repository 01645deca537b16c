#pragma once

#include <QString>

// A note shown on one line, in the table and in its editor.

// The comment as one line: "\r\n" becomes "\n", then every "\n" becomes " · ".
QString commentForDisplay(const QString &comment);
// The inverse for the editor's text: trimmed, then every " · " becomes "\n".
QString commentFromEditor(const QString &text);
