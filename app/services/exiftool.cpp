#include "services/exiftool.h"

#include "model/text_conventions.h"
#include "services/exiftool_detail.h"
#include "services/exiftool_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// ExifTool takes a relative name that starts with "-" for an option; an absolute path never does.
QString argumentPath(const QString &path) {
    return QDir::isAbsolutePath(path) ? path : QFileInfo(path).absoluteFilePath();
}

QString ratingText(qint64 rating) {
    return QString::number(rating);
}

} // namespace

namespace detail {

QStringList _common() {
    return {QStringLiteral("-ec"), QStringLiteral("-ignoreMinorErrors"), QStringLiteral("-quiet")};
}

QString _escape(const QString &text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return escaped;
}

bool _unsafeSourcePath(const QString &path) {
    return path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'));
}

bool _unsafeOutputPath(const QString &path) {
    // ExifTool reads its output name as a pattern: "%d", "%f", "%-2e", ... stand for parts of the
    // source name, and there is no way to write a literal "%" before such a code.
    static const QRegularExpression nameCode(QStringLiteral("%[-+]?[0-9]*[.:]?[0-9]*[A-Za-z]"));
    return _unsafeSourcePath(path) || nameCode.match(path).hasMatch();
}

void _kill(QProcess &process) {
    process.kill(); // SIGKILL on Unix
}

std::optional<QString> cannotStart(const QString &program) {
    // Starting a program that is not there fails only later and quietly; test it first.
    if (QFileInfo(program).isDir())
        return QString::fromLocal8Bit(std::strerror(EISDIR));
    if (::access(QFile::encodeName(program).constData(), X_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return std::nullopt;
}

std::optional<QStringList> copyArguments(const QString &source, const QString &output, qint64 rating,
                                         const QString &comment) {
    if (_unsafeSourcePath(source) || _unsafeOutputPath(output))
        return std::nullopt;
    QStringList arguments = _common();
    arguments << QStringLiteral("-P") << QStringLiteral("-XMP:Rating=") + ratingText(rating)
              << QStringLiteral("-Rating=") + ratingText(rating)
              << QStringLiteral("-XMP:Description=") + _escape(comment) << QStringLiteral("-o")
              << argumentPath(output) << argumentPath(source);
    return arguments;
}

std::optional<QStringList> sidecarArguments(const QString &output, qint64 rating, const QString &comment) {
    if (_unsafeOutputPath(output))
        return std::nullopt;
    QStringList arguments = _common();
    arguments << QStringLiteral("-XMP:Rating=") + ratingText(rating)
              << QStringLiteral("-XMP:Description=") + _escape(comment) << QStringLiteral("-o")
              << argumentPath(output);
    return arguments;
}

QCoro::Task<ExifToolResult> _run(QString program, QStringList arguments, QString outputPath,
                                 std::chrono::milliseconds limit) {
    if (const std::optional<QString> refusal = cannotStart(program))
        co_return ExifToolResult::startFailure(*refusal);

    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("-@"), QStringLiteral("-")});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QIODevice::ReadWrite);
    // Written once the process runs; a tool that has already ended simply never reads it.
    process.write(arguments.join(QLatin1Char('\n')).toUtf8() + '\n');
    process.closeWriteChannel();

    const ProcessEnd end = co_await processEnd(process, limit);
    if (end == ProcessEnd::timedOut) {
        _kill(process);
        // Reaps the killed tool; a child of it that still holds the output streams is not waited for.
        co_await processEnd(process, std::chrono::seconds(5));
        co_return ExifToolResult::timeout();
    }
    if (end == ProcessEnd::failedToStart)
        co_return ExifToolResult::startFailure(process.errorString());

    const QString message = trimmedText(QString::fromUtf8(process.readAllStandardError()));
    // A tool killed by a signal has not succeeded, whatever it left behind.
    const bool exited = process.exitStatus() == QProcess::NormalExit;
    if (exited && process.exitCode() == 0 && QFileInfo(outputPath).isFile())
        co_return ExifToolResult::success();
    co_return ExifToolResult::failure(message, process.exitCode());
}

} // namespace detail

std::chrono::seconds ExifTool::timeoutFor(qint64 bytes) {
    return std::chrono::seconds(60 + qMax<qint64>(bytes, 0) / 5'000'000);
}

QCoro::Task<ExifToolResult> ExifTool::copyWithMetadata(QString source, QString output, qint64 rating,
                                                       QString comment,
                                                       std::chrono::milliseconds timeout) const {
    const std::optional<QStringList> arguments = detail::copyArguments(source, output, rating, comment);
    if (!arguments)
        co_return ExifToolResult::refused();
    co_return co_await detail::_run(m_path, *arguments, output, timeout);
}

QCoro::Task<ExifToolResult> ExifTool::writeSidecar(QString output, qint64 rating, QString comment) const {
    const std::optional<QStringList> arguments = detail::sidecarArguments(output, rating, comment);
    if (!arguments)
        co_return ExifToolResult::refused();
    co_return co_await detail::_run(m_path, *arguments, output, sidecarTimeout);
}
