#pragma once

// Readable one-line forms of parsed entries, so that a failing comparison names the field that differs.

#include "model/selection_list.h"

#include <QStringList>

// "fileName | originalName or - | rating | comment | byline | capture time or - | s or min"
inline QString describeEntry(const SelectionEntry &entry) {
    return QStringList{entry.fileName,
                       entry.originalName.value_or(QStringLiteral("-")),
                       QString::number(entry.rating),
                       entry.comment,
                       entry.byline,
                       entry.capturedAt ? entry.capturedAt->toIsoString() : QStringLiteral("-"),
                       entry.withoutSeconds ? QStringLiteral("min") : QStringLiteral("s")}
        .join(QStringLiteral(" | "));
}

inline QStringList describeEntries(const QList<SelectionEntry> &entries) {
    QStringList lines;
    for (const SelectionEntry &entry : entries)
        lines.append(describeEntry(entry));
    return lines;
}
