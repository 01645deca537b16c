#pragma once

#include "date_time.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <stdexcept>

// The family a list file was read as. The order is the display order.
enum class ListFormat { text, csv, json };

// One chosen photo. An immutable value: a corrected comment is a new entry with the other fields copied.
struct SelectionEntry {
    QString fileName;
    std::optional<QString> originalName;
    qint64 rating = 0;
    QString comment;
    QString byline;
    std::optional<DateTime> capturedAt;
    bool withoutSeconds = false;

    // The name that identifies the photo on the card: the original name if there is one, else the file
    // name, as its last path component without extension, in its own case.
    QString baseName() const;
    // Same base name ignoring case, and the same capture time (both absent, or same instant and kind).
    bool isSamePhoto(const SelectionEntry &other) const;

    friend bool operator==(const SelectionEntry &, const SelectionEntry &) = default;
};

// The result of reading one capture time cell.
struct CaptureTime {
    DateTime time;
    bool withoutSeconds = false;

    friend bool operator==(const CaptureTime &, const CaptureTime &) = default;
};

// Malformed input, such as a JSON text its reader rejects; the message is the reader's own text.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    QString message() const { return QString::fromUtf8(what()); }
};

// A JSON text that is well formed but is not a selection list.
class NotASelectionListException : public FormatException {
public:
    NotASelectionListException()
        : FormatException("Not a Corvella selection list") {}
};

// One parsed list file.
struct SelectionList {
    ListFormat format = ListFormat::text;
    QList<SelectionEntry> entries;
    QString name;
    bool fromNewerVersion = false;

    // Decodes the bytes, derives the shooting name from the path's last component, detects the family
    // and parses. Throws NotASelectionListException or FormatException (the JSON reader's error text)
    // for JSON texts that are not lists; otherwise always returns a list, possibly without entries.
    // The bytes are released once decoded, so a caller that moves them in holds them no longer.
    static SelectionList parse(QByteArray bytes, const QString &path);
    static QString shootingNameFromFile(const QString &path);
    static std::optional<CaptureTime> parseCaptureTimeDetailed(const QString &text, bool monthFirst = false);
    static qint64 parseRating(const QString &text);

    // True when at least one entry has a plausible camera file name.
    bool looksLikeSelectionList() const;
};
