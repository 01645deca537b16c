#include "cli/plain_text.h"

#include <QStringList>

#include <algorithm>

namespace cli {

namespace {

struct Marker {
    QStringView emoji;
    QStringView plain;
};

// The log's markers, each as the word that stands for it.
constexpr Marker markers[] = {
    {u"✅", u"[ok]"},        {u"⚠️", u"[warning]"}, {u"⛔️", u"[error]"},    {u"❌", u"[error]"},
    {u"ℹ️", u"[info]"}, {u"🔧", u"[tool]"},         {u"🔍", u"[search]"},        {u"📦", u"[plan]"},
    {u"📄", u"[list]"},      {u"⏹", u"[cancelled]"},  {u"🗑️", u"[removed]"}, {u"✏️", u"[edited]"},
};

// A marker not in the list above.
constexpr QStringView otherMarker = u"[*]";

// The variation selector that asks for the emoji form of the character before it.
constexpr char16_t emojiForm = u'\uFE0F';

QString plainCharacter(char32_t c) {
    switch (c) {
    case U'★':
        return QStringLiteral("*");
    case U'→':
    case U'↳':
        return QStringLiteral("->");
    case U'–':
    case U'—':
    case U'‑':
    case U'−':
        return QStringLiteral("-");
    case U'…':
        return QStringLiteral("...");
    case U'·':
    case U'•':
        return QStringLiteral("|");
    case U'“':
    case U'”':
    case U'„':
    case U'«':
    case U'»':
        return QStringLiteral("\"");
    case U'‘':
    case U'’':
    case U'‚':
    case U'‹':
    case U'›':
        return QStringLiteral("'");
    case U'\u00A0': // no-break space
    case U'\u202F': // narrow no-break space
    case U'\u2009': // thin space
    case U'\u2007': // figure space
        return QStringLiteral(" ");
    case emojiForm:
        return {};
    default:
        return QString::fromUcs4(&c, 1);
    }
}

QString plainCharacters(QStringView text) {
    QString plain;
    plain.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        plain += plainCharacter(c);
    return plain;
}

// A first word made of symbols only is a marker.
bool isMarker(QStringView word) {
    if (word.isEmpty())
        return false;
    for (const char32_t c : word.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (c != emojiForm && category != QChar::Symbol_Other && category != QChar::Symbol_Math)
            return false;
    }
    return true;
}

bool isAscii(const QString &text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; });
}

QString plainLine(QStringView line) {
    const qsizetype blank = line.indexOf(u' ');
    const QStringView first = line.first(blank < 0 ? line.size() : blank);
    const QStringView rest = line.mid(first.size());
    // The variation selector is optional: a marker is known with it and without.
    const QString bare = first.toString().remove(emojiForm);
    for (const Marker &marker : markers) {
        if (bare == marker.emoji.toString().remove(emojiForm))
            return marker.plain + plainCharacters(rest);
    }
    QString word = plainCharacters(first);
    if (isMarker(first) && !isAscii(word))
        word = otherMarker.toString();
    return word + plainCharacters(rest);
}

} // namespace

QString plainText(const QString &text) {
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line = plainLine(line);
    return lines.join(u'\n');
}

std::function<void(const QString &)> plainWhere(bool plain, std::function<void(const QString &)> write) {
    if (!plain)
        return write;
    return [write = std::move(write)](const QString &text) { write(plainText(text)); };
}

} // namespace cli
