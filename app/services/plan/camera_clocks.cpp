// The clocks of a plan, one per camera on the card and kind of time.

#include "services/plan/camera_clocks_detail.h"

#include <QSet>

#include <cstdlib>
#include <utility>

namespace detail {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

QString withoutUnderscores(QString prefix) {
    return prefix.remove(u'_');
}

// The camera a file comes from: its camera folder's suffix and its name prefix (upper case).
struct Camera {
    QString folder;
    QString prefix;
};

// A camera gives its photos in the optional colour space names that begin with "_": Canon's "_MG_"
// beside "IMG_" (the first letter replaced), Nikon's "_DSC" beside "DSC_" (the underscore moved). Such
// a prefix joins the one ordinary prefix of its folder that it can stem from, when there is exactly one.
QString ordinaryPrefix(const QString &prefix, const QSet<QString> &ordinary) {
    if (!prefix.startsWith(u'_'))
        return prefix;
    const QString letters = withoutUnderscores(prefix);
    QString match;
    int matches = 0;
    for (const QString &candidate : ordinary) {
        const QString candidateLetters = withoutUnderscores(candidate);
        if (candidateLetters == letters || candidateLetters.mid(1) == letters) {
            match = candidate;
            ++matches;
        }
    }
    return matches == 1 ? match : prefix;
}

// The best file of a pool for one kind of time: the one whose difference less its camera's offset is
// smallest in magnitude, the first on equal magnitude.
struct Best {
    qint64 difference = 0;
    qint64 residual = 0;
    qsizetype group = -1;
};

} // namespace

QString _cameraFolder(const QString &path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash <= 0)
        return QString();
    const QStringView folder = QStringView(path).left(slash).mid(path.lastIndexOf(u'/', slash - 1) + 1);
    if (folder.size() != 8 || folder.at(0) < u'1' || !isDigit(folder.at(0)) || !isDigit(folder.at(1)) ||
        !isDigit(folder.at(2)))
        return QString();
    for (const QChar c : folder.mid(3)) {
        const bool allowed = isDigit(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        if (!allowed)
            return QString();
    }
    return folder.mid(3).toString().toUpper();
}

QString _namePrefix(const QString &path) {
    const QStringView name = QStringView(path).mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QStringView base = dot > 0 ? name.left(dot) : name;
    qsizetype end = 0;
    while (end < base.size() && !isDigit(base.at(end)))
        ++end;
    return base.left(end).toString();
}

CardClocks CardClocks::estimate(const QList<Request> &requests, const PhotoTimes &photoTimes) {
    CardClocks clocks;
    // The files of the requests, each once, and the cameras they come from.
    QList<Camera> cameraOfStamp;
    QHash<const CardFile *, QList<qsizetype>> stampIndexesOfPool;
    QHash<QString, QSet<QString>> ordinaryPrefixes; // by camera folder
    for (const Request &request : requests) {
        for (const QList<CardFile> &pool : request.pools) {
            if (stampIndexesOfPool.contains(pool.constData()))
                continue;
            QList<qsizetype> indexes;
            for (const CardFile &file : pool) {
                qsizetype index = clocks.m_stampOfPath.value(file.path, -1);
                if (index < 0) {
                    index = clocks.m_stamps.size();
                    clocks.m_stampOfPath.insert(file.path, index);
                    const auto photoTime = photoTimes.constFind(file.path);
                    const bool fromPhoto = photoTime != photoTimes.constEnd();
                    clocks.m_stamps.append(Stamp{fromPhoto ? *photoTime : file.modified, fromPhoto, -1});
                    const Camera camera{_cameraFolder(file.path), _namePrefix(file.path).toUpper()};
                    if (!camera.prefix.startsWith(u'_'))
                        ordinaryPrefixes[camera.folder].insert(camera.prefix);
                    cameraOfStamp.append(camera);
                }
                indexes.append(index);
            }
            stampIndexesOfPool.insert(pool.constData(), indexes);
        }
    }

    // One group per camera and kind of time, in the order their first files came.
    std::array<QHash<std::pair<QString, QString>, qsizetype>, 2> groupOfCamera;
    for (qsizetype i = 0; i < clocks.m_stamps.size(); ++i) {
        Stamp &stamp = clocks.m_stamps[i];
        const Camera &camera = cameraOfStamp.at(i);
        const std::pair<QString, QString> key{
            camera.folder, ordinaryPrefix(camera.prefix, ordinaryPrefixes.value(camera.folder))};
        QHash<std::pair<QString, QString>, qsizetype> &groups = groupOfCamera[stamp.fromPhoto ? 1 : 0];
        auto group = groups.constFind(key);
        if (group == groups.constEnd()) {
            const QString label =
                (key.first.isEmpty() ? QString() : u'…' + key.first + u'/') + key.second + u'…';
            group = groups.insert(key, clocks.m_groups.size());
            clocks.m_groups.append(Group{label, stamp.fromPhoto, Clock(), 0});
        }
        stamp.group = *group;
    }
    for (auto pool = stampIndexesOfPool.cbegin(); pool != stampIndexesOfPool.cend(); ++pool) {
        QList<Stamp> stamps;
        stamps.reserve(pool->size());
        for (const qsizetype index : *pool)
            stamps.append(clocks.m_stamps.at(index));
        clocks.m_stampsOfPool.insert(pool.key(), stamps);
    }

    // Samples: for every entry with a capture time, every pool and kind of time, the difference in
    // whole seconds (truncated toward zero) between the capture time and the time of the pool's file
    // that is closest to it, given to that file's camera; the first such file on equal magnitude. Once
    // the cameras have clocks, each file is taken closest by its own camera's clock, and its camera's
    // samples are taken again: a shot of one camera then no longer counts for another of the same name.
    const Clock neutral{std::chrono::microseconds(0), false, false, clocks.m_instants};
    const auto takeSamples = [&](const QList<qint64> &offsets, std::array<QList<qint64>, 2> *card) {
        QList<QList<qint64>> samples(clocks.m_groups.size());
        for (const Request &request : requests) {
            if (!request.entry.capturedAt)
                continue;
            const qint64 captured = clocks.m_instants->instantOf(*request.entry.capturedAt);
            for (const QList<CardFile> &pool : request.pools) {
                std::array<Best, 2> best;
                for (const Stamp &stamp : clocks.stampsOf(pool)) {
                    const qint64 difference =
                        (clocks.m_instants->instantOf(neutral._fileTime(request.entry, stamp.time)) -
                         captured) /
                        DateTime::microsPerSecond;
                    const qint64 residual = difference - offsets.value(stamp.group, 0);
                    Best &kind = best[stamp.fromPhoto ? 1 : 0];
                    if (kind.group < 0 || std::llabs(residual) < std::llabs(kind.residual))
                        kind = Best{difference, residual, stamp.group};
                }
                for (std::size_t kind = 0; kind < best.size(); ++kind) {
                    if (best[kind].group < 0)
                        continue;
                    samples[best[kind].group].append(best[kind].difference);
                    if (card)
                        (*card)[kind].append(best[kind].difference);
                }
            }
        }
        return samples;
    };
    const auto estimateGroups = [&clocks](const QList<QList<qint64>> &samples) {
        for (qsizetype group = 0; group < clocks.m_groups.size(); ++group) {
            Group &camera = clocks.m_groups[group];
            camera.samples = samples.at(group).size();
            camera.clock = camera.samples >= minSamples
                               ? Clock::fromSamples(samples.at(group), clocks.m_instants)
                               : clocks.cardClock(camera.fromPhoto);
        }
    };

    std::array<QList<qint64>, 2> cardSamples;
    const QList<QList<qint64>> samples = takeSamples({}, &cardSamples);
    for (std::size_t kind = 0; kind < cardSamples.size(); ++kind)
        clocks.m_cardClocks[kind] = Clock::fromSamples(cardSamples[kind], clocks.m_instants);
    estimateGroups(samples);
    // With one camera per kind of time, its samples are the card's, and its clock the card's.
    if (groupOfCamera[0].size() > 1 || groupOfCamera[1].size() > 1) {
        QList<qint64> offsets;
        for (const Group &group : std::as_const(clocks.m_groups))
            offsets.append(group.clock.offset.count() / DateTime::microsPerSecond);
        estimateGroups(takeSamples(offsets, nullptr));
    }
    return clocks;
}

QList<CardClocks::Stamp> CardClocks::stampsOf(const QList<CardFile> &pool) const {
    // The requests' own pools are known by their data; a pool made from them later is looked up file
    // by file.
    const auto known = m_stampsOfPool.constFind(pool.constData());
    if (known != m_stampsOfPool.constEnd() && known->size() == pool.size())
        return *known;
    QList<Stamp> stamps;
    stamps.reserve(pool.size());
    for (const CardFile &file : pool)
        stamps.append(stampOf(file));
    return stamps;
}

CardClocks::Stamp CardClocks::stampOf(const CardFile &file) const {
    const qsizetype index = m_stampOfPath.value(file.path, -1);
    return index >= 0 ? m_stamps.at(index) : Stamp{file.modified, false, -1};
}

CardFile CardClocks::closest(const SelectionEntry &entry, const QList<CardFile> &files) const {
    Q_ASSERT(!files.isEmpty());
    qsizetype best = 0;
    if (entry.capturedAt) {
        const QList<Stamp> stamps = stampsOf(files);
        std::chrono::microseconds bestDistance = *distance(entry, stamps.first());
        for (qsizetype i = 1; i < stamps.size(); ++i) {
            const std::chrono::microseconds candidate = *distance(entry, stamps.at(i));
            if (candidate < bestDistance) {
                best = i;
                bestDistance = candidate;
            }
        }
    } else {
        qint64 latest = m_instants->instantOf(files.first().modified);
        for (qsizetype i = 1; i < files.size(); ++i) {
            const qint64 candidate = m_instants->instantOf(files.at(i).modified);
            if (candidate > latest) {
                best = i;
                latest = candidate;
            }
        }
    }
    return files.at(best);
}

DateTime CardClocks::shotTime(const CardFile &file) const {
    const Stamp stamp = stampOf(file);
    return DateTime::fromMicros(DateTime::Kind::utc,
                                m_instants->instantOf(stamp.time) - clockOf(stamp).offset.count());
}

} // namespace detail
