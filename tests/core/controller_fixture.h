#pragma once

// Fakes and helpers shared by the controller's tests.

#include "controller/import_controller.h"
#include "platform/file_chooser.h"
#include "platform/memory_settings_store.h"
#include "support/tiny_jpeg.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <optional>

namespace fixture {

inline AppText englishText() {
    return AppText(*AppLocale::parse(QStringLiteral("en")));
}

// Answers the dialogs from a queue (none = the user cancelled) and records what was asked.
class FakeChooser : public FileChooser {
public:
    QList<std::optional<QString>> answers;
    QList<OpenFileRequest> fileRequests;
    QList<FolderRequest> folderRequests;

    QCoro::Task<std::optional<QString>> openFile(OpenFileRequest request) override {
        fileRequests.append(request);
        co_return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
    QCoro::Task<std::optional<QString>> chooseFolder(FolderRequest request) override {
        folderRequests.append(request);
        co_return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
};

// A store in memory that records every write in order.
class RecordingStore : public MemorySettingsStore {
public:
    QStringList writes;

    void setString(const QString &key, const QString &value) override {
        writes << key;
        MemorySettingsStore::setString(key, value);
    }
    void setBool(const QString &key, bool value) override {
        writes << key;
        MemorySettingsStore::setBool(key, value);
    }
    void setInt(const QString &key, qint64 value) override {
        writes << key;
        MemorySettingsStore::setInt(key, value);
    }
};

// Holds whoever awaits `pass()` until `release()` is called.
class TimerGate {
public:
    QCoro::Task<> pass() {
        m_timer.setSingleShot(true);
        m_timer.start(std::chrono::hours(1));
        co_await qCoro(m_timer).waitForTimeout();
    }
    void release() { m_timer.start(0); }

private:
    QTimer m_timer;
};

// Opens its store only once `release()` is called when `gated`, so tests can act while it opens.
class GatedStorePlugin : public SettingsStorePlugin {
public:
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
    bool gated = false;

    QCoro::Task<std::shared_ptr<SettingsStore>> open() override {
        if (gated)
            co_await m_gate.pass();
        std::shared_ptr<SettingsStore> opened = store;
        co_return opened;
    }
    void release() { m_gate.release(); }

private:
    TimerGate m_gate;
};

// A search for ExifTool that ends with `found` only once `release()` is called; counts how often it
// was started.
class GatedLocate {
public:
    std::optional<ExifTool> found;
    int runs = 0;

    ImportController::LocateExifTool routine() {
        return [this]() -> QCoro::Task<std::optional<ExifTool>> {
            ++runs;
            co_await m_gate.pass();
            std::optional<ExifTool> answer = found;
            co_return answer;
        };
    }
    void release() { m_gate.release(); }

private:
    TimerGate m_gate;
};

// A controller with English texts, a recording store, a fake chooser and fake routines: no ExifTool
// (unless `exifTool` is set), free space as `availableBytes` says, and reveals recorded.
struct Harness {
    GatedStorePlugin plugin;
    FakeChooser chooser;
    ImportController controller{englishText()};
    std::optional<ExifTool> exifTool;
    std::optional<qint64> availableBytes;
    // The free space of single folders, where it differs from `availableBytes`.
    QHash<QString, qint64> availableBytesOf;
    QStringList revealed;
    QStringList spaceQueries;

    Harness() {
        controller.setSettingsStorePlugin(&plugin);
        controller.setFileChooser(&chooser);
        controller.setLocateExifTool([this]() -> QCoro::Task<std::optional<ExifTool>> {
            std::optional<ExifTool> found = exifTool; // g++ 12 moves a member named in co_return
            co_return found;
        });
        controller.setQueryAvailableBytes(
            [this](QString folder,
                   std::shared_ptr<const Cancellation>) -> QCoro::Task<std::optional<qint64>> {
                spaceQueries << folder;
                std::optional<qint64> answer =
                    availableBytesOf.contains(folder) ? availableBytesOf.value(folder) : availableBytes;
                co_return answer;
            });
        controller.setRevealTarget([this](QString folder) -> QCoro::Task<> {
            revealed << folder;
            co_return;
        });
    }

    // The lines logged after the first `from` lines.
    QStringList logFrom(qsizetype from) const { return controller.logLines().mid(from); }
};

// The ground of the tests that import from a card: for each test a fresh harness, and the paths of a
// card and a target folder in a new temporary folder (neither is made).
class CardRunTest : public QObject {
protected:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<Harness> m_h;
    QString m_card;
    QString m_target;

    ImportController &controller() { return m_h->controller; }

    void freshFolders() {
        m_root = std::make_unique<QTemporaryDir>();
        m_h = std::make_unique<Harness>();
        m_card = m_root->filePath(QStringLiteral("card"));
        m_target = m_root->filePath(QStringLiteral("target"));
    }
};

// A JSON selection list with one photo per name ({"photos": [{"fileName": ..., "rating": ...}]}).
struct Photo {
    Photo(QString fileName, int rating = 0, QString comment = {}, QString capturedAt = {})
        : fileName(std::move(fileName))
        , rating(rating)
        , comment(std::move(comment))
        , capturedAt(std::move(capturedAt)) {}

    QString fileName;
    int rating = 0;
    QString comment;
    QString capturedAt;
};

inline QByteArray jsonList(const QList<Photo> &photos) {
    QJsonArray array;
    for (const Photo &photo : photos) {
        QJsonObject object{{QStringLiteral("fileName"), photo.fileName},
                           {QStringLiteral("rating"), photo.rating},
                           {QStringLiteral("comment"), photo.comment}};
        if (!photo.capturedAt.isEmpty())
            object.insert(QStringLiteral("capturedAt"), photo.capturedAt);
        array.append(object);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("photos"), array}}).toJson();
}

inline bool writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QString writeList(const QString &folder, const QString &name, const QList<Photo> &photos) {
    const QString path = folder + u'/' + name;
    writeFile(path, jsonList(photos));
    return path;
}

using testing::tinyJpeg;

// The file names in a folder, hidden ones included, sorted.
inline QStringList filesIn(const QString &folder) {
    QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    return names;
}

} // namespace fixture
