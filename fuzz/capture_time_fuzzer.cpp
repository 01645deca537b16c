// Any text as one capture time cell (both slash-date orders) and as a JSON capture time. A reading
// gives nothing or a time that prints and reads back as itself, and that the table and the planner
// can convert.

#include "fuzz_check.h"
#include "model/selection_list.h"
#include "model/selection_list_detail.h"
#include "model/text_decoding.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void checkTime(const DateTime &time) {
    FUZZ_REQUIRE(time.date().isValid());
    FUZZ_REQUIRE(time.toUtc().isUtc() && !time.toLocal().isUtc());
    time.instantMicros();
    const QDateTime shown = time.toQDateTime();
    if (time.isUtc())
        FUZZ_REQUIRE(shown.toMSecsSinceEpoch() * 1000 == time.micros() - time.microsecond() % 1000);
}

std::optional<CaptureTime> readCell(const QString &text, bool monthFirst) {
    const auto cell = SelectionList::parseCaptureTimeDetailed(text, monthFirst);
    // White space around a cell does not change its reading.
    FUZZ_REQUIRE(SelectionList::parseCaptureTimeDetailed(u' ' + text + u'\t', monthFirst) == cell);
    if (!cell)
        return cell;
    checkTime(cell->time);
    FUZZ_REQUIRE(!cell->withoutSeconds || (cell->time.second() == 0 && cell->time.microsecond() == 0));
    // Cells carry four-digit years; within them a time reads back from its own ISO form.
    const int year = cell->time.date().year();
    if (year >= 1 && year <= 9999) {
        const auto again = SelectionList::parseCaptureTimeDetailed(cell->time.toIsoString(), monthFirst);
        FUZZ_REQUIRE(again && again->time == cell->time);
    }
    return cell;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // A zone with daylight saving, so that wall-clock times in its gaps and overlaps are converted too.
    setenv("TZ", "Europe/Berlin", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString text = decodeListBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    const auto dayFirst = readCell(text, false);
    const auto monthFirst = readCell(text, true);
    if (!text.contains(u'/'))
        FUZZ_REQUIRE(dayFirst == monthFirst);

    if (const auto time = detail::parseIso8601(text)) {
        checkTime(*time);
        FUZZ_REQUIRE(detail::parseIso8601(time->toIsoString()) == time);
    }
    return 0;
}
