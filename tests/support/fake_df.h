#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testing {

// An executable "df" that runs `script` (sh commands), first on the search path while this lives.
class FakeDf {
public:
    explicit FakeDf(const QByteArray &script);
    ~FakeDf();
    FakeDf(const FakeDf &) = delete;
    FakeDf &operator=(const FakeDf &) = delete;

    // A df that notes its process id in `pidFile()`, then hangs (a network volume that does not answer).
    static FakeDf hanging();

    bool isValid() const { return m_valid; }
    // Where the script may note things: a file beside it.
    QString pidFile() const { return m_bin.filePath(QStringLiteral("df.pid")); }
    // True while the process whose id is in `pidFile()` exists; false before it was noted.
    bool isRunning() const;

private:
    QTemporaryDir m_bin;
    QByteArray m_originalPath;
    bool m_valid = false;
};

} // namespace testing
