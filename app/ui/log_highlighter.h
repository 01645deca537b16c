#pragma once

#include "ui/emoji_text.h"

#include <QColor>
#include <QSyntaxHighlighter>
#include <optional>

// The log's look: emoji in colour, warning lines in the theme's warning orange and error lines in its
// red, so that they stand out from the lines that report progress.
class LogHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

    // The colour of a log line by its marker; none for the lines in the normal colour.
    static std::optional<QColor> tint(QStringView line);

protected:
    void highlightBlock(const QString &text) override;
};
