/*
 * Finds emoji in text and draws a line with them in the emoji font, shortened with an ellipsis
 * when too wide. emojiRuns locates the emoji; the formats for the layout and the search for a
 * cutting point both build on it. Text without emoji takes a plain painter path, while other text
 * is measured and drawn through the same one-line layout, so the measured width matches what is
 * painted.
 */
#include "ui/emoji_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextLayout>

#include <unicode/uchar.h>

namespace {

constexpr char32_t variationSelector = 0xFE0F;
constexpr char32_t zeroWidthJoiner = 0x200D;
constexpr char32_t keycapMark = 0x20E3;

// Indexes count UTF-16 units. A surrogate without its partner is returned as it is, so callers
// still advance by one unit.
char32_t codePointAt(QStringView text, qsizetype i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    return c.unicode();
}

qsizetype unitsOf(char32_t c) {
    return c > 0xFFFF ? 2 : 1;
}

bool has(char32_t c, UProperty property) {
    return u_hasBinaryProperty(UChar32(c), property);
}

// Belongs to the emoji before it: a selector, the keycap mark, a skin tone, a tag.
bool extendsEmoji(char32_t c) {
    return c == variationSelector || c == keycapMark || has(c, UCHAR_EMOJI_MODIFIER) ||
           (c >= 0xE0020 && c <= 0xE007F);
}

bool startsEmoji(QStringView text, qsizetype i) {
    const char32_t c = codePointAt(text, i);
    if (has(c, UCHAR_EMOJI_PRESENTATION))
        return true;
    if (!has(c, UCHAR_EMOJI))
        return false;
    // Digits and some symbols have the emoji property but are normally text: "1" alone is not an
    // emoji, whereas "1" followed by the variation selector is.
    const qsizetype next = i + unitsOf(c);
    if (next < text.size() && codePointAt(text, next) == variationSelector)
        return true;
    // The media controls (⏩ .. ⏺) stand for their emoji even without the selector.
    return c >= 0x23E9 && c <= 0x23FA;
}

QList<QTextLayout::FormatRange> emojiFormats(const QString &text) {
    QList<QTextLayout::FormatRange> formats;
    for (const auto &[start, length] : emojiRuns(text)) {
        QTextLayout::FormatRange range;
        range.start = int(start);
        range.length = int(length);
        range.format.setFontFamilies({emojiFontFamily()});
        formats.append(range);
    }
    return formats;
}

// A one-line layout of the text with its emoji in the emoji font.
struct LineLayout {
    QTextLayout layout;
    // Refers to data inside `layout`, so it is valid only as long as that object lives.
    QTextLine line;

    LineLayout(const QString &text, const QFont &font)
        : layout(text, font) {
        layout.setFormats(emojiFormats(text));
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        layout.endLayout();
    }
    qreal width() const { return line.naturalTextWidth(); }
};

} // namespace

// Returns start and length in UTF-16 units. A thumbs-up with a skin tone between "a" and "b" gives
// {1, 4}: two units for each of its code points.
QList<std::pair<qsizetype, qsizetype>> emojiRuns(QStringView text) {
    QList<std::pair<qsizetype, qsizetype>> runs;
    qsizetype i = 0;
    while (i < text.size()) {
        const char32_t c = codePointAt(text, i);
        if (!startsEmoji(text, i)) {
            i += unitsOf(c);
            continue;
        }
        const qsizetype start = i;
        i += unitsOf(c);
        while (i < text.size()) {
            const char32_t next = codePointAt(text, i);
            if (extendsEmoji(next)) {
                i += unitsOf(next);
            } else if (next == zeroWidthJoiner && i + 1 < text.size()) {
                // The joiner and the character it joins on.
                i += 1;
                i += unitsOf(codePointAt(text, i));
            } else {
                break;
            }
        }
        runs.append({start, i - start});
    }
    return runs;
}

QString emojiFontFamily() {
#ifdef Q_OS_MACOS
    return QStringLiteral("Apple Color Emoji");
#else
    return QStringLiteral("Noto Color Emoji");
#endif
}

void drawTextWithEmoji(QPainter *painter, const QRect &rect, const QString &text, const QFont &font) {
    if (emojiRuns(text).isEmpty()) {
        painter->setFont(font);
        const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width());
        painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, shown);
        return;
    }
    QString shown = text;
    if (LineLayout(text, font).width() > rect.width()) {
        // The longest start that fits with the ellipsis, never cutting into an emoji or a surrogate pair.
        const QString ellipsis(QChar(0x2026));
        qsizetype low = 0;
        qsizetype high = text.size();
        while (low < high) {
            // Rounding up guarantees progress: with low 3 and high 4 the middle is 4, while
            // rounding down would give 3 and repeat forever. If not even one character fits, low
            // ends at 0 and the ellipsis stands alone.
            const qsizetype middle = (low + high + 1) / 2;
            if (LineLayout(text.left(middle) + ellipsis, font).width() <= rect.width())
                low = middle;
            else
                high = middle - 1;
        }
        for (const auto &[start, length] : emojiRuns(text)) {
            // A cut inside an emoji moves back to its start: for a run {1, 4}, a cut at 3 becomes
            // 1.
            if (low > start && low < start + length)
                low = start;
        }
        if (low > 0 && text.at(low - 1).isHighSurrogate())
            --low;
        shown = text.left(low) + ellipsis;
    }
    const LineLayout drawn(shown, font);
    // The layout is placed by its top left corner, not by the baseline, so half of the spare
    // height centres the line.
    const qreal top = rect.top() + (rect.height() - drawn.line.height()) / 2;
    drawn.layout.draw(painter, QPointF(rect.left(), top));
}
