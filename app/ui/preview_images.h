#pragma once

#include "services/card/card_index.h"
#include "services/exiftool/exiftool.h"

#include <QByteArray>
#include <QCache>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

// Pictures of card files for the window: the JPEG a camera embeds in a RAW file, read through one
// ExifTool kept running, and an image file decoded at the picture's size while it is read. Decoding
// runs on a worker thread and ExifTool in its own process, so the window's thread only waits; pictures
// are kept in a cache by path, size and time, so a row seen again shows at once.
class PreviewImages : public QObject {
    Q_OBJECT

public:
    // The longest edge of a picture, in pixels.
    static constexpr int edge = 720;
    // How long one RAW file's preview may take to read.
    static constexpr std::chrono::seconds readLimit{10};

    explicit PreviewImages(QObject *parent = nullptr);
    ~PreviewImages() override;

    // The ExifTool that reads the previews of RAW files; without it a RAW file has no picture.
    void setExifTool(const std::optional<ExifTool> &exifTool);

    // The picture once loaded: a null image when the file has none that can be shown. None before.
    std::optional<QImage> image(const CardFile &file) const;
    // Loads the picture unless it is cached or under way; `ready` tells when it is there. The newest
    // requests are served first: they are the rows the photographer looks at now.
    void request(const CardFile &file);

signals:
    void ready(const QString &path);

private:
    // Loads what was requested, newest first, until nothing is left.
    QCoro::Task<> serve();

    std::shared_ptr<ExifTool::Session> m_session;
    QCache<QString, QImage> m_cache;
    QList<CardFile> m_queue;
    QSet<QString> m_queued;
    bool m_serving = false;
};

namespace detail {

// The picture in `bytes` (a JPEG, PNG, ...), decoded at most `edge` pixels on its longer side and
// turned as its orientation says; null when it cannot be read. Blocking; runs on a worker thread.
QImage _scaledImage(const QByteArray &bytes, int edge);
// The same for an image file.
QImage _scaledImageFile(const QString &path, int edge);

} // namespace detail
