// JSON lists: an object with a "photos" array.

#include "selection_list.h"
#include "selection_list_detail.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>

namespace {

// The highest JSON format version this program reads completely.
constexpr double knownJsonVersion = 1;

// A value of another type is not converted: a number given as the comment reads as empty, like a
// missing key.
QString textOf(const QJsonValue &value) {
    return value.isString() ? value.toString() : QString();
}

// A JSON number truncated toward zero and clamped to 0..5; anything else is unrated.
qint64 ratingOf(const QJsonValue &value) {
    if (!value.isDouble())
        return 0;
    const double number = std::trunc(value.toDouble());
    // Truncation comes first, so 0.9 and -3 both end here as unrated, while 4.9 becomes 4.
    if (!(number > 0))
        return 0;
    // The clamp precedes the cast, because converting a double beyond the 64-bit range, such as
    // 1e300, is undefined.
    return number >= 5 ? 5 : qint64(number);
}

// An empty original name is stored as absent, so that `baseName()` falls back to the file name. A
// capture time that is no string or cannot be read leaves the entry without a time but does not
// drop it.
SelectionEntry entryOf(const QJsonObject &photo) {
    const QString originalName = textOf(photo.value(QLatin1String("originalName")));
    const QJsonValue capturedAt = photo.value(QLatin1String("capturedAt"));
    return SelectionEntry{
        .fileName = textOf(photo.value(QLatin1String("fileName"))),
        .originalName = originalName.isEmpty() ? std::nullopt : std::optional<QString>(originalName),
        .rating = ratingOf(photo.value(QLatin1String("rating"))),
        .comment = textOf(photo.value(QLatin1String("comment"))),
        .byline = textOf(photo.value(QLatin1String("byline"))),
        .capturedAt = capturedAt.isString() ? detail::parseIso8601(capturedAt.toString()) : std::nullopt,
        .withoutSeconds = false,
    };
}

} // namespace

SelectionList detail::_parseJson(const QString &text, const QString &name) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw FormatException(error.errorString().toStdString());
    // For a document that is no object this yields an empty one, so the lookup is harmless before
    // the check below. An empty "photos" array passes that check and gives a list without entries.
    const QJsonObject root = document.object();
    const QJsonValue photos = root.value(QLatin1String("photos"));
    if (!document.isObject() || !photos.isArray())
        throw NotASelectionListException();

    SelectionList list;
    list.format = ListFormat::json;
    for (const QJsonValue &photo : photos.toArray()) {
        // One malformed element, or one without a file name, is skipped and the rest of the list
        // is still read.
        if (!photo.isObject())
            continue;
        SelectionEntry entry = entryOf(photo.toObject());
        if (!entry.fileName.isEmpty())
            list.entries.append(std::move(entry));
    }

    const QJsonValue shooting = root.value(QLatin1String("shooting"));
    const QString shootingName =
        shooting.isObject() ? textOf(shooting.toObject().value(QLatin1String("name"))) : QString();
    list.name = shootingName.isEmpty() ? name : shootingName;
    const QJsonValue version = root.value(QLatin1String("formatVersion"));
    // A missing or non-numeric version counts as known; 1 is known too, while 1.5 or 2 marks the
    // list as newer.
    list.fromNewerVersion = version.isDouble() && version.toDouble() > knownJsonVersion;
    return list;
}
