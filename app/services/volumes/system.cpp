/*
 * Tells how many bytes are free where a path lies, even if the path does not exist yet, and asks
 * the host to close the window. The path is first traced up to its nearest existing folder; the
 * host is then asked over the method channel, and only without a usable answer is the df program
 * run and its output parsed. No value means that the free space is unknown, not that it is zero.
 */
#include "services/volumes/system.h"

#include "platform/method_channel.h"
#include "services/child_process.h"
#include "services/volumes/system_detail.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <system_error>

namespace {

// Lines end at LF, CR LF or CR; a line end at the very end does not start another line.
QStringList splitLines(const QString &text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF counts as one line end; without the skip, "a\r\nb" would give an empty line
        // between "a" and "b".
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

namespace detail {

// Climbs from the path to the nearest folder that exists: for "/data/new/sub" with only "/data"
// there, it gives "/data". A file on the way is passed over like a missing name. Other errors,
// such as a denied access, are thrown, because they do not show that the folder is missing.
std::optional<QString> _existingFolder(const QString &path) {
    QString folder = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    for (;;) {
        struct stat info;
        if (::stat(QFile::encodeName(folder).constData(), &info) == 0) {
            if (S_ISDIR(info.st_mode))
                return folder;
        } else if (errno != ENOENT && errno != ENOTDIR) {
            throw std::filesystem::filesystem_error("Exists failed", folder.toStdString(),
                                                    std::error_code(errno, std::generic_category()));
        }
        const QString parent = QDir::cleanPath(folder + QLatin1String("/.."));
        // The root is its own parent, which ends the climb.
        if (parent == folder)
            return std::nullopt;
        folder = parent;
    }
}

QCoro::Task<std::optional<qint64>> _macAvailable(QString folder) {
    const MethodChannel channel{QString(ChannelName::system)};
    const MethodReply reply = co_await channel.invokeMethod(QStringLiteral("availableBytes"), folder);
    if (!reply.isSuccess())
        co_return std::nullopt;
    // Checked by type first, because toLongLong would also convert strings, booleans and
    // fractions.
    switch (reply.value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        break;
    default:
        co_return std::nullopt; // null, or not an integer
    }
    bool ok = false;
    const qint64 bytes = reply.value.toLongLong(&ok);
    // Zero and negative numbers count as no answer, so the caller goes on to df.
    if (!ok || bytes < 1)
        co_return std::nullopt;
    co_return bytes;
}

QCoro::Task<std::optional<qint64>> _dfAvailable(QString folder, const Cancellation *cancel,
                                                std::chrono::milliseconds limit) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("df"));
    if (program.isEmpty())
        co_return std::nullopt;
    // -P keeps each file system on one line and -k counts in blocks of 1024 bytes; the parser
    // depends on both.
    const QStringList arguments{QStringLiteral("-Pk"), folder};
    const std::optional<CapturedOutput> output = co_await runToCompletion(program, arguments, limit, cancel);
    if (!output || !output->exitedNormally || output->exitCode != 0)
        co_return std::nullopt;
    co_return _parseDfOutput(QString::fromLocal8Bit(output->standardOutput));
}

// Reads the last line, for example "/dev/sda1 1000 400 600 40% /". The three numbers are total,
// used and available blocks, so the third gives 600 * 1024 = 614400 bytes.
std::optional<qint64> _parseDfOutput(const QString &output) {
    // "\s(\d+)\s+(\d+)\s+(\d+)\s+\d+%\s" with the ECMAScript white-space class spelled out.
    static const QRegularExpression columns = [] {
        const QString space = QStringLiteral("[\\t\\n\\v\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}"
                                             "\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}]");
        const QString number = QStringLiteral("([0-9]+)");
        return QRegularExpression(space + number + space + u'+' + number + space + u'+' + number + space +
                                  QLatin1String("+[0-9]+%") + space);
    }();
    const QStringList lines = splitLines(output);
    // The first line is the heading, so a single line holds no figures.
    if (lines.size() < 2)
        return std::nullopt;
    const QRegularExpressionMatch match = columns.match(lines.last());
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 blocks = match.captured(3).toLongLong(&ok);
    // Checked before multiplying, since a signed overflow is undefined.
    if (!ok || blocks > std::numeric_limits<qint64>::max() / 1024)
        return std::nullopt;
    return blocks * 1024;
}

} // namespace detail

QCoro::Task<std::optional<qint64>> availableBytes(QString path, std::shared_ptr<const Cancellation> cancel) {
    const std::optional<QString> folder = detail::_existingFolder(path);
    if (!folder)
        co_return std::nullopt;
    // The try covers the two queries only; an exception from the folder search above goes on to
    // the awaiting caller.
    try {
        if (const std::optional<qint64> fromHost = co_await detail::_macAvailable(*folder))
            co_return fromHost;
        // The shared pointer lives in this coroutine's frame, which keeps the raw pointer valid
        // until df has finished.
        co_return co_await detail::_dfAvailable(*folder, cancel.get());
    } catch (...) {
        co_return std::nullopt;
    }
}

// Finishes once the host has replied; the reply itself is not examined.
QCoro::Task<void> closeWindow() {
    const MethodChannel channel{QString(ChannelName::system)};
    co_await channel.invokeMethod(QStringLiteral("closeWindow"));
}
