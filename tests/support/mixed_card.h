#pragma once

#include <QList>
#include <QString>

// A card and a destination folder on which one import, with the rating filter set to >= 2, gives each
// row a different outcome.
namespace testing {

struct MixedCard {
    struct Row {
        QString file;
        int rating = 0;
    };

    // In list order: copied; copied as IMG_0002_2.JPG (a different IMG_0002.JPG is in the destination);
    // copied without stars and notes (not a JPEG inside); missing; filtered out; not copied (its card
    // file goes away once the plan is made, see `vanishing`).
    static QList<Row> rows();
    // Writes the card files into `card` and the different IMG_0002.JPG into `target`; false on failure.
    static bool write(const QString &card, const QString &target);
    // The card file to delete once the plan has been logged.
    static QString vanishing(const QString &card);
};

} // namespace testing
