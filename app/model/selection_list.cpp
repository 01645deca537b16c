// The list model: entries, family detection, shooting names and plausibility.

#include "selection_list.h"

#include "selection_list_detail.h"
#include "text_conventions.h"
#include "text_decoding.h"

#include <QRegularExpressionMatch>

#include <algorithm>

QString SelectionEntry::baseName() const {
    return baseNameOf(originalName.value_or(fileName));
}

// Two entries without a time match by name alone. A local and a UTC time never match, even for the
// same instant, because DateTime compares kind and microseconds without converting.
bool SelectionEntry::isSamePhoto(const SelectionEntry &other) const {
    return baseName().toLower() == other.baseName().toLower() && capturedAt == other.capturedAt;
}

SelectionList SelectionList::parse(QByteArray bytes, const QString &path) {
    QString text = decodeListBytes(bytes);
    bytes = QByteArray();
    const QString name = shootingNameFromFile(path);

    // Leading blanks are passed over only to choose the reader; the reader itself gets the whole
    // text.
    qsizetype start = 0;
    while (start < text.size() && detail::isListWhiteSpace(text.at(start).unicode()))
        ++start;
    // An opening brace commits to JSON: its exceptions reach the caller, with no second try as a
    // table.
    if (start < text.size() && text.at(start) == u'{')
        return detail::_parseJson(text, name);
    // The signed form must be tried before the table, which accepts any text and so has to come
    // last.
    if (auto signedText = detail::_parseSignedText(text, name))
        return *std::move(signedText);
    return detail::_parseTable(std::move(text), name);
}

QString SelectionList::shootingNameFromFile(const QString &path) {
    // "." in these patterns stops at line terminators, as the list patterns' dialect has it.
    static const QRegularExpression exported(
        QStringLiteral("^Corvella [\u2013-] ([^\\n\\r\\x{2028}\\x{2029}]+)\\z"));
    static const QRegularExpression german(
        QStringLiteral("^Auswahlliste \\(([^\\n\\r\\x{2028}\\x{2029}]+)\\)\\z"));
    const QString base = baseNameOf(path);
    // The first pattern that matches supplies the name, so "Auswahlliste (Hafen)" gives "Hafen";
    // otherwise the whole base name serves.
    for (const QRegularExpression *pattern : {&exported, &german}) {
        const QRegularExpressionMatch match = pattern->match(base);
        if (match.hasMatch())
            return match.captured(1);
    }
    return base;
}

bool detail::_plausibleFileName(const QString &fileName) {
    // The last dot's index is also the length of the part before it: "IMG_0001.CR3" gives 8. A
    // missing dot (-1) and a leading one (0) both fail the lower bound.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 1 || dot > 240)
        return false;
    const QStringView extension = QStringView(fileName).mid(dot + 1);
    if (extension.size() < 2 || extension.size() > 5)
        return false;
    for (const QChar ch : extension) {
        const char16_t c = ch.unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    for (const QChar ch : QStringView(fileName).left(dot)) {
        const char16_t c = ch.unicode();
        if (c <= 0x1F || c == u'\\' || c == u'/' || c == u':' || c == u'*' || c == u'?' || c == u'"' ||
            c == u'<' || c == u'>' || c == u'|' || c == 0xFFFD)
            return false;
    }
    return true;
}

// One plausible name is enough, and a list without entries gives false. Callers need this because
// text that is no list still parses as a table.
bool SelectionList::looksLikeSelectionList() const {
    return std::any_of(entries.begin(), entries.end(), [](const SelectionEntry &entry) {
        return detail::_plausibleFileName(entry.fileName);
    });
}
