#include "services/exiftool/exiftool_sessions.h"

#include "services/exiftool/small_jpeg.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>

namespace {

// A warm-up that takes longer than this has a tool that would not serve the copies either.
constexpr std::chrono::seconds warmUpLimit{30};

} // namespace

int ExifToolSessions::countFor(qint64 copies) {
    const qint64 cores = qMax(QThread::idealThreadCount(), 1);
    return int(qMax<qint64>(1, std::min({cores, qint64(maxCount), copies})));
}

ExifToolSessions::ExifToolSessions(const ExifTool &exifTool, int count, int folder) {
    for (int i = 0; i < qMax(count, 1); ++i) {
        // The process that answered the version probe in this folder, when there is one, serves first.
        std::shared_ptr<ExifTool::Session> session = i == 0 ? exifTool.takeSession(folder) : nullptr;
        if (!session)
            session = std::make_shared<ExifTool::Session>(exifTool);
        session->setWorkingFolder(folder);
        m_sessions.push_back(std::move(session));
        m_warmUps.emplace_back();
    }
    m_lent.assign(m_sessions.size(), false);
    m_kept = size();
}

void ExifToolSessions::warmUp() {
    for (std::size_t i = 0; i < m_sessions.size(); ++i) {
        if (!m_warmUps[i])
            m_warmUps[i].emplace(warm(m_sessions[i]));
    }
}

QCoro::Task<void> ExifToolSessions::warm(std::shared_ptr<ExifTool::Session> session) {
    // Its own folder, so that nothing lands in the destination and no other program's file is touched.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/corvella-warm-XXXXXX"));
    if (!folder.isValid())
        co_return;
    const QString source = folder.filePath(QStringLiteral("warm.jpg"));
    const QString output = folder.filePath(QStringLiteral("warm-copy.jpg"));
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(smallJpeg()) != smallJpeg().size())
        co_return;
    file.close();
    // The same commands as a copy and its check, so the same parts of ExifTool get loaded.
    const ExifToolResult written =
        co_await session->copyWithMetadata(source, output, 0, QString(), warmUpLimit);
    if (written.ok) {
        const QStringList names{output};
        const QStringList tags{QStringLiteral("XMP:Rating"), QStringLiteral("DateTimeOriginal")};
        co_await session->readTags(names, tags, warmUpLimit);
    }
}

QCoro::Task<ExifTool::Session *> ExifToolSessions::session(int index) {
    std::optional<QCoro::Task<void>> &warmUp = m_warmUps.at(std::size_t(index));
    if (warmUp) {
        co_await *warmUp;
        warmUp.reset();
    }
    co_return m_sessions.at(std::size_t(index)).get();
}

QCoro::Task<int> ExifToolSessions::borrow() {
    const auto idle = std::find(m_lent.begin(), m_lent.begin() + m_kept, false);
    if (idle != m_lent.begin() + m_kept) {
        *idle = true;
        co_return int(idle - m_lent.begin());
    }
    int index = -1;
    co_await Wait{this, &index};
    co_return index;
}

void ExifToolSessions::giveBack(int index) {
    if (m_waiting.empty() || index >= m_kept) {
        m_lent.at(std::size_t(index)) = false;
        return;
    }
    // Handed over at once: it stays lent.
    const auto [borrower, into] = m_waiting.front();
    m_waiting.pop_front();
    *into = index;
    borrower.resume();
}

void ExifToolSessions::keep(int count) {
    m_kept = qBound(1, count, size());
    for (std::size_t i = std::size_t(qMax(count, 0)); i < m_sessions.size(); ++i) {
        if (m_warmUps[i])
            m_sessions[i]->kill();
    }
}

QCoro::Task<void> ExifToolSessions::close() {
    keep(0);
    for (std::size_t i = 0; i < m_sessions.size(); ++i) {
        if (m_warmUps[i]) {
            co_await *m_warmUps[i];
            m_warmUps[i].reset();
        }
        co_await m_sessions[i]->close();
    }
}
