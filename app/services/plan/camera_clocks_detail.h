#pragma once

#include "model/date_time.h"
#include "model/selection_list.h"
#include "services/card/card_index.h"
#include "services/plan/camera_clock_detail.h"
#include "services/plan/import_plan.h"
#include "services/plan/import_plan_detail.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <chrono>
#include <memory>
#include <optional>

namespace detail {

// The free part of a camera folder's name ("CANON" of "100CANON": three digits from 100 to 999, then
// five letters, digits or "_"), in upper case; "" for the folder of a file in any other folder.
QString _cameraFolder(const QString &path);
// What comes before the first digit of the file's name ("IMG_" of "IMG_0001.JPG"); the whole base name
// when it has no digit.
QString _namePrefix(const QString &path);

// The clocks of one plan: one per camera and kind of time. A camera is told by its files' folder (one
// camera folder suffix: 100CANON and 101CANON together, 100NIKON apart) and name prefix (IMG_ and the
// _MG_ a camera gives its Adobe RGB photos together, DSC_ apart). The kinds are the file's
// modification time and the capture time the photo carries, where it was read; each compares with
// the list by its own clock. Each camera's offset is estimated by the rule of `Clock::fromSamples`
// from the samples its files give; a camera with fewer than `minSamples` of them takes the estimate
// of the whole card (all samples of its kind).
class CardClocks {
public:
    static constexpr qsizetype minSamples = 3;

    // The time of one file that is compared with the list, and whose clock applies.
    struct Stamp {
        // The capture time the photo carries, or else the file's modification time.
        DateTime time;
        bool fromPhoto = false;
        // Its camera's index in `groups()`; -1 for a file of no request, which the card's clock serves.
        qsizetype group = -1;
    };

    // One camera's clock for one kind of time.
    struct Group {
        // "…CANON/IMG_…", or "IMG_…" outside camera folders.
        QString label;
        bool fromPhoto = false;
        Clock clock;
        // Samples of its own; with fewer than `minSamples` the clock is the card's.
        qsizetype samples = 0;
    };

    // Estimates the clocks from the requests' entries with capture times and their pools;
    // `photoTimes` holds the capture times read from photos, by path.
    static CardClocks estimate(const QList<Request> &requests, const PhotoTimes &photoTimes);

    // The stamps of a pool's files, in its order.
    QList<Stamp> stampsOf(const QList<CardFile> &pool) const;
    const Clock &clockOf(const Stamp &stamp) const {
        return stamp.group < 0 ? cardClock(stamp.fromPhoto) : m_groups.at(stamp.group).clock;
    }
    // How far the stamp's time, by its camera's clock, is from the entry's capture time; none
    // without a capture time.
    std::optional<std::chrono::microseconds> distance(const SelectionEntry &entry, const Stamp &stamp) const {
        return clockOf(stamp).distance(entry, stamp.time);
    }
    // The file of a non-empty sequence with the smallest distance or, without a capture time, the
    // latest modification time; the first such file on equal values.
    CardFile closest(const SelectionEntry &entry, const QList<CardFile> &files) const;
    // When the file's shot was taken as the list would say: its time less its camera's offset.
    DateTime shotTime(const CardFile &file) const;

    const QList<Group> &groups() const { return m_groups; }
    // The estimate of the whole card for one kind of time.
    const Clock &cardClock(bool fromPhoto) const { return m_cardClocks[fromPhoto ? 1 : 0]; }

private:
    Stamp stampOf(const CardFile &file) const;

    std::shared_ptr<LocalInstants> m_instants = std::make_shared<LocalInstants>();
    QList<Stamp> m_stamps;
    QHash<QString, qsizetype> m_stampOfPath;
    // The stamps of each pool the requests share, by the pool's data.
    QHash<const CardFile *, QList<Stamp>> m_stampsOfPool;
    QList<Group> m_groups;
    std::array<Clock, 2> m_cardClocks;
};

} // namespace detail
