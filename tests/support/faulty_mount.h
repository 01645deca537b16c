#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

namespace testing {

// A folder seen through the tests' faulty file system (faulty_fs: everything passed through to a
// backing folder, but for the faults asked for in `options`, such as "--flip-suffix" ".NEF"). Unmounted
// when it goes.
class FaultyMount {
public:
    FaultyMount(const QString &backing, const QString &mountPoint, const QStringList &options);
    ~FaultyMount();
    FaultyMount(const FaultyMount &) = delete;
    FaultyMount &operator=(const FaultyMount &) = delete;

    // Why it could not be mounted; nothing once it is.
    const std::optional<QString> &error() const { return m_error; }

    // Why no faulty file system can be mounted on this machine (no /dev/fuse, not built, not root);
    // nothing when it can.
    static std::optional<QString> unavailable();

private:
    QString m_mountPoint;
    QProcess m_process;
    std::optional<QString> m_error;
};

} // namespace testing
