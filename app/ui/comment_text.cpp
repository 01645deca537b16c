/*
 * Converts a note between its stored form with line breaks and the single line shown for it.
 */
#include "ui/comment_text.h"

#include "model/text_conventions.h"

namespace {

const QString &displayLineBreak() {
    static const QString separator = QStringLiteral(" \u00B7 ");
    return separator;
}

} // namespace

QString commentForDisplay(const QString &comment) {
    QString text = comment;
    // Runs first; otherwise the "\r" of each pair would remain in the displayed line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), displayLineBreak());
    return text;
}

QString commentFromEditor(const QString &text) {
    QString comment = trimmedText(text);
    comment.replace(displayLineBreak(), QStringLiteral("\n"));
    return comment;
}
