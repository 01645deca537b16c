#include "ui/preview_images.h"

#include "services/exiftool/exiftool_session.h"
#include "services/plan/import_plan.h"

#include <QBuffer>
#include <QCoro/QCoroFuture>
#include <QImageReader>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The cache holds about this many kibibytes of pictures (a picture of 720 × 480 pixels is 1,350).
constexpr int cacheKiB = 96 * 1024;

QString cacheKey(const CardFile &file) {
    return file.path + u'\n' + QString::number(file.size) + u'\n' +
           QString::number(file.modified.instantMicros());
}

QImage scaledFrom(QImageReader &reader, int edge) {
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // A JPEG decodes straight at a fraction of its size: far less work than decoding it whole.
    if (size.isValid() && (size.width() > edge || size.height() > edge))
        reader.setScaledSize(size.scaled(edge, edge, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

namespace detail {

QImage _scaledImage(const QByteArray &bytes, int edge) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return scaledFrom(reader, edge);
}

QImage _scaledImageFile(const QString &path, int edge) {
    QImageReader reader(path);
    return scaledFrom(reader, edge);
}

} // namespace detail

PreviewImages::PreviewImages(QObject *parent)
    : QObject(parent)
    , m_cache(cacheKiB) {}

PreviewImages::~PreviewImages() = default;

void PreviewImages::setExifTool(const std::optional<ExifTool> &exifTool) {
    // A session under way keeps its tool; the next picture is read with the new one. RAW files that
    // had no picture without a tool may have one now.
    m_session = exifTool ? std::make_shared<ExifTool::Session>(*exifTool) : nullptr;
    m_cache.clear();
}

std::optional<QImage> PreviewImages::image(const CardFile &file) const {
    if (const QImage *cached = m_cache.object(cacheKey(file)))
        return *cached;
    return std::nullopt;
}

void PreviewImages::request(const CardFile &file) {
    const QString key = cacheKey(file);
    if (m_cache.contains(key))
        return;
    // One asked for again moves to the front; one being loaded is not loaded twice.
    if (m_queued.contains(key) &&
        m_queue.removeIf([&file](const CardFile &queued) { return queued == file; }) == 0)
        return;
    m_queued.insert(key);
    m_queue.append(file);
    if (!m_serving)
        serve();
}

QCoro::Task<> PreviewImages::serve() {
    m_serving = true;
    const QPointer<PreviewImages> self = this;
    while (!m_queue.isEmpty()) {
        const CardFile file = m_queue.takeLast();
        const QString key = cacheKey(file);
        QImage image;
        if (isRawExtension(file.extension())) {
            // The session stays alive while it answers, even when this object goes meanwhile.
            const std::shared_ptr<ExifTool::Session> session = m_session;
            if (session) {
                QByteArray bytes = co_await session->readBinary(file.path, QStringLiteral("PreviewImage"),
                                                                std::chrono::milliseconds(readLimit));
                if (bytes.isEmpty() && self)
                    bytes = co_await session->readBinary(file.path, QStringLiteral("JpgFromRaw"),
                                                         std::chrono::milliseconds(readLimit));
                if (!bytes.isEmpty())
                    image = co_await QtConcurrent::run(detail::_scaledImage, bytes, edge);
            }
        } else if (file.isImage()) {
            image = co_await QtConcurrent::run(detail::_scaledImageFile, file.path, edge);
        }
        if (!self)
            co_return;
        m_queued.remove(key);
        m_cache.insert(key, new QImage(image), qMax(1, int(image.sizeInBytes() / 1024)));
        emit ready(file.path);
    }
    m_serving = false;
}
