/*
 * Sets up the card and destination so that the rows of one list end differently. `write` has to
 * run before the import, and the file named by `vanishing` is to be deleted between planning and
 * copying.
 */
#include "support/mixed_card.h"

#include "support/exiftool_support.h"
#include "support/tiny_jpeg.h"

#include <QDir>

namespace testing {

QList<MixedCard::Row> MixedCard::rows() {
    // IMG_0004.JPG has 2 stars, enough for the filter, but `write` does not create it;
    // IMG_0005.JPG exists, but its 1 star is below 2.
    return {{QStringLiteral("IMG_0001.JPG"), 3}, {QStringLiteral("IMG_0002.JPG"), 4},
            {QStringLiteral("IMG_0003.JPG"), 5}, {QStringLiteral("IMG_0004.JPG"), 2},
            {QStringLiteral("IMG_0005.JPG"), 1}, {QStringLiteral("IMG_0006.JPG"), 2}};
}

bool MixedCard::write(const QString &card, const QString &target) {
    const QDir cardDir(card);
    const QString foreign = QDir(target).filePath(QStringLiteral("IMG_0002.JPG"));
    // The chain stops at the first failure. The foreign file's time comes after its write, which
    // would otherwise reset it.
    return QDir().mkpath(card) && QDir().mkpath(target) &&
           writeFile(cardDir.filePath(QStringLiteral("IMG_0001.JPG")), tinyJpeg()) &&
           writeFile(cardDir.filePath(QStringLiteral("IMG_0002.JPG")), tinyJpeg()) &&
           writeFile(cardDir.filePath(QStringLiteral("IMG_0003.JPG")), "not a JPEG inside") &&
           writeFile(cardDir.filePath(QStringLiteral("IMG_0005.JPG")), tinyJpeg()) &&
           writeFile(vanishing(card), tinyJpeg()) && writeFile(foreign, "another photo") &&
           setModifiedMicros(foreign, 978'307'200'000'000); // 2001: not an earlier copy
}

QString MixedCard::vanishing(const QString &card) {
    return QDir(card).filePath(QStringLiteral("IMG_0006.JPG"));
}

} // namespace testing
