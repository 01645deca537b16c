#include "ui/log_highlighter.h"

#include "ui/app_theme.h"

#include <QTextCharFormat>

std::optional<QColor> LogHighlighter::tint(QStringView line) {
    // A detail line ("   ↳ ⚠️ …") counts by the marker after its indent.
    QStringView rest = line.trimmed();
    if (rest.startsWith(u"↳"))
        rest = rest.sliced(1).trimmed();
    if (rest.startsWith(u"⚠"))
        return QColor(AppTheme::card);
    if (rest.startsWith(u"⛔") || rest.startsWith(u"❌"))
        return QColor(AppTheme::error);
    return std::nullopt;
}

void LogHighlighter::highlightBlock(const QString &text) {
    if (const std::optional<QColor> colour = tint(text)) {
        QTextCharFormat format;
        format.setForeground(*colour);
        setFormat(0, int(text.size()), format);
    }
    // The emoji keep their own colours; their runs only change the font.
    for (const auto &[start, length] : emojiRuns(text)) {
        QTextCharFormat run = format(int(start));
        run.setFontFamilies({emojiFontFamily()});
        setFormat(int(start), int(length), run);
    }
}
