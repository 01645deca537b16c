#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringView>
#include <utility>

class QPainter;
class QRect;

// Emoji drawn in colour. Many emoji also exist as plain symbols in the text fonts (⚠, ℹ, ✏, ❤), which
// the toolkit would use; these helpers pick the colour emoji font for them.

// The runs (start, length in UTF-16 units) of emoji in `text`: a character shown as emoji by default, or
// one that has an emoji form and is followed by the emoji variation selector U+FE0F (or is a media
// control such as ⏹), together with its selectors, skin tones, keycap mark and joined characters.
QList<std::pair<qsizetype, qsizetype>> emojiRuns(QStringView text);

// The colour emoji font.
QString emojiFontFamily();

// Draws one line of `text` in `font`, its emoji in the colour emoji font, vertically centred and left
// aligned in `rect`, cut with an ellipsis when it is too wide. Uses the painter's pen.
void drawTextWithEmoji(QPainter *painter, const QRect &rect, const QString &text, const QFont &font);
