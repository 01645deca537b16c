#pragma once

// Internals of the list readers, shared between their source files and their tests.

#include "selection_list.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace detail {

// Text rules

// True for the characters that trimming removes.
bool isListWhiteSpace(char16_t c);
// Lines split at LF or CR LF; a lone CR stays inside its line, unless the text has no LF at all: then
// each CR ends a line. The views point into `text`.
QList<QStringView> lineViews(const QString &text);
// The same lines as texts of their own.
QStringList splitLines(const QString &text);
// An integer in the lists' notation: optional "+" or "-", then decimal digits or "0x" with hexadecimal
// digits. A value beyond 64 bits saturates at the nearest end, so "99999999999999999999" is still a
// large number. Nothing for any other text (no trimming here).
std::optional<qint64> parseInteger(const QString &text);

// Decoding

// Code units in byte pairs (low byte first when little-endian); a last odd byte is ignored. A surrogate
// without its partner becomes U+FFFD, so every decoded text is well-formed UTF-16.
QString _decodeUtf16(const QByteArray &bytes, bool littleEndian);

// Plausibility: matches ^[^\x00-\x1F\\/:*?"<>|\uFFFD]{1,240}\.[A-Za-z0-9]{2,5}$ with the length counted
// in UTF-16 code units.
bool _plausibleFileName(const QString &fileName);

// Capture times and ratings

const QRegularExpression &_isoTime();
const QRegularExpression &_localTime();
const QRegularExpression &_slashDate();
const QRegularExpression &_ratingPattern();

// A local date-time from in-range components, or nothing (31 April, 29 February of a common year, ...).
std::optional<DateTime> _validDate(qint64 year, qint64 month, qint64 day, qint64 hour, qint64 minute,
                                   qint64 second);
// The general ISO 8601 reading: signed years, optional time, fraction (microseconds) and zone, with
// components carried over beyond their ranges.
std::optional<DateTime> parseIso8601(const QString &text);
qint64 _clampRating(qint64 n);

using Table = QList<QStringList>;

// Whether the table's slash dates put the month first.
bool _slashDatesMonthFirst(const Table &rows);
// Whether a table without header has the rating in its first column and the file name in its second.
bool _ratingFirst(const Table &rows);

// Table lists

enum class Column { file, rating, comment, byline, time };

// Releases the text once it is split into rows, and each row once it is read: a long list then never
// lies in memory more than about twice.
SelectionList _parseTable(QString text, const QString &name);
Table _splitCsv(const QString &text, QChar separator);
// A row of header keywords alone (empty cells aside), one of them naming the file column.
bool _isKeywordRow(const QStringList &cells);
// The first cell names the file column, a cell names the capture time, or the row is a keyword row.
// Quotes do not count.
bool _looksLikeHeader(const QStringList &cells);

// Signed text and JSON lists

const QRegularExpression &_signature();

// Nothing when the text carries no list signature in its leading "#" lines.
std::optional<SelectionList> _parseSignedText(const QString &text, const QString &name);
// Throws FormatException with the JSON reader's message, or NotASelectionListException.
SelectionList _parseJson(const QString &text, const QString &name);

} // namespace detail
