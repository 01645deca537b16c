#include "text_conventions.h"

#include "selection_list_detail.h"

#include <limits>

bool detail::isListWhiteSpace(char16_t c) {
    return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000 || c == 0xFEFF;
}

QString trimmedText(const QString &text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && detail::isListWhiteSpace(text.at(begin).unicode()))
        ++begin;
    while (end > begin && detail::isListWhiteSpace(text.at(end - 1).unicode()))
        --end;
    if (begin == 0 && end == text.size())
        return text;
    return text.mid(begin, end - begin);
}

QString baseNameOf(const QString &path) {
    QStringView rest(path);
    if (rest.endsWith(u'/'))
        rest.chop(1);
    const QStringView component = rest.mid(rest.lastIndexOf(u'/') + 1);
    // A dot at the very start marks a hidden name, not an extension; ".." is a name of its own.
    const qsizetype dot = component.lastIndexOf(u'.');
    if (dot > 0 && component != u"..")
        return component.left(dot).toString();
    return component.toString();
}

QList<QStringView> detail::lineViews(const QString &text) {
    // A text without any LF comes from a system that ends its lines with a lone CR (old Mac).
    const char16_t end = text.contains(u'\n') ? u'\n' : u'\r';
    QList<QStringView> lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = text.indexOf(QChar(end), start);
        if (at < 0) {
            // The last line has no line end after it, so a CR at its end stays.
            lines.append(QStringView(text).sliced(start));
            return lines;
        }
        QStringView line = QStringView(text).sliced(start, at - start);
        if (end == u'\n' && line.endsWith(u'\r'))
            line.chop(1);
        lines.append(line);
        start = at + 1;
    }
}

QStringList detail::splitLines(const QString &text) {
    QStringList lines;
    for (const QStringView line : lineViews(text))
        lines.append(line.toString());
    return lines;
}

std::optional<qint64> detail::parseInteger(const QString &text) {
    QStringView rest(text);
    bool negative = false;
    if (rest.startsWith(u'+') || rest.startsWith(u'-')) {
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    }
    int base = 10;
    if (rest.size() > 2 && rest.front() == u'0' && (rest.at(1) == u'x' || rest.at(1) == u'X')) {
        base = 16;
        rest = rest.mid(2);
    }
    if (rest.isEmpty())
        return std::nullopt;
    // Accumulate as a negative number, whose range is one larger, and saturate instead of overflowing.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    bool saturated = false;
    for (const QChar ch : rest) {
        const char16_t c = ch.unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0)
            return std::nullopt;
        if (saturated)
            continue;
        if (value < (lowest + digit) / base) {
            saturated = true;
            value = lowest;
            continue;
        }
        value = value * base - digit;
    }
    if (negative)
        return value;
    return value == lowest ? std::numeric_limits<qint64>::max() : -value;
}
