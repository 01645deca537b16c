#include "services/exiftool/exiftool.h"

#include "model/text_conventions.h"
#include "services/child_process.h"
#include "services/exiftool/exiftool_detail.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// ExifTool takes a name that starts with "-" for an option. A relative name stays relative: it is taken
// in ExifTool's working directory.
QString argumentPath(const QString &path) {
    return path.startsWith(u'-') ? QStringLiteral("./") + path : path;
}

QString ratingText(qint64 rating) {
    return QString::number(rating);
}

// ExifTool's argument reader drops one blank after "=", so one goes before the note: leading blanks of
// the note itself arrive.
QString descriptionArgument(const QString &comment) {
    return QStringLiteral("-XMP:Description= ") + detail::_escape(ExifTool::storedText(comment));
}

// ExifTool's JSON gives a value that looks like a number or a boolean as one: a note "1.50" would come
// back as the number 1.5, "TRUE" as true. With this output filter every value comes back as text, with
// "=" in front, exactly as it is in the file.
const QString valueFilter = QStringLiteral("Filter=$_=\"=\".$_");
constexpr QChar filteredMark = u'=';

} // namespace

namespace detail {

QStringList _common() {
    return {QStringLiteral("-ec"), QStringLiteral("-ignoreMinorErrors"), QStringLiteral("-quiet")};
}

QString _escape(const QString &text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return escaped;
}

std::optional<QChar> _refusedInSource(const QString &path) {
    for (const QChar character : path) {
        if (character == u'\r' || character == u'\n')
            return character;
    }
    return std::nullopt;
}

std::optional<QChar> _refusedInOutput(const QString &path) {
    // ExifTool reads its output name as a pattern: "%d", "%f", "%-2e", ... stand for parts of the
    // source name, and there is no way to write a literal "%" before such a code.
    static const QRegularExpression nameCode(QStringLiteral("%[-+]?[0-9]*[.:]?[0-9]*[A-Za-z]"));
    if (const std::optional<QChar> lineBreak = _refusedInSource(path))
        return lineBreak;
    if (nameCode.match(path).hasMatch())
        return QChar(u'%');
    return std::nullopt;
}

std::optional<QString> cannotStart(const QString &program) {
    // Starting a program that is not there fails only later and quietly; test it first.
    if (QFileInfo(program).isDir())
        return QString::fromLocal8Bit(std::strerror(EISDIR));
    if (::access(QFile::encodeName(program).constData(), X_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return std::nullopt;
}

CommandArguments copyArguments(const QString &source, const QString &output, qint64 rating,
                               const QString &comment) {
    std::optional<QChar> refused = _refusedInSource(source);
    if (!refused)
        refused = _refusedInOutput(output);
    if (refused)
        return {.refused = refused};
    QStringList arguments = _common();
    arguments << QStringLiteral("-P") << QStringLiteral("-XMP:Rating=") + ratingText(rating)
              << QStringLiteral("-Rating=") + ratingText(rating) << descriptionArgument(comment)
              << QStringLiteral("-o") << argumentPath(output) << argumentPath(source);
    return {.arguments = arguments};
}

CommandArguments sidecarArguments(const QString &output, qint64 rating, const QString &comment) {
    if (const std::optional<QChar> refused = _refusedInOutput(output))
        return {.refused = refused};
    QStringList arguments = _common();
    arguments << QStringLiteral("-XMP:Rating=") + ratingText(rating) << descriptionArgument(comment)
              << QStringLiteral("-o") << argumentPath(output);
    return {.arguments = arguments};
}

CommandArguments readArguments(const QStringList &names, const QStringList &tags) {
    for (const QString &name : names) {
        if (const std::optional<QChar> refused = _refusedInSource(name))
            return {.refused = refused};
    }
    // No "-ec" here: it would escape the values read as well.
    QStringList arguments{QStringLiteral("-j"), QStringLiteral("-quiet"), QStringLiteral("-api"),
                          valueFilter};
    for (const QString &tag : tags)
        arguments << u'-' + tag;
    for (const QString &name : names)
        arguments << argumentPath(name);
    return {.arguments = arguments};
}

QHash<QString, QHash<QString, QString>> _parseReading(const QByteArray &json, const QStringList &names) {
    QHash<QString, QString> givenAs;
    for (const QString &name : names)
        givenAs.insert(argumentPath(name), name);
    QHash<QString, QHash<QString, QString>> files;
    const QJsonArray found = QJsonDocument::fromJson(json).array();
    for (const QJsonValue &entry : found) {
        const QJsonObject tags = entry.toObject();
        const QString source = tags.value(QStringLiteral("SourceFile")).toString();
        if (!givenAs.contains(source))
            continue;
        QHash<QString, QString> values;
        for (auto tag = tags.begin(); tag != tags.end(); ++tag) {
            // Only values that went through the filter are known to be exact.
            const QString text = tag.value().toString();
            if (tag.key() != QLatin1StringView("SourceFile") && text.startsWith(filteredMark))
                values.insert(tag.key(), text.mid(1));
        }
        files.insert(givenAs.value(source), values);
    }
    return files;
}

QCoro::Task<ExifToolResult> _run(QString program, QStringList arguments, QString outputPath,
                                 std::chrono::milliseconds limit) {
    if (const std::optional<QString> refusal = cannotStart(program))
        co_return ExifToolResult::startFailure(*refusal);

    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("-@"), QStringLiteral("-")});
    process.setStandardOutputFile(QProcess::nullDevice());
    prepareChild(process);
    process.start(QIODevice::ReadWrite);
    // Written once the process runs; a tool that has already ended simply never reads it.
    process.write(arguments.join(QLatin1Char('\n')).toUtf8() + '\n');
    process.closeWriteChannel();

    const ProcessEnd end = co_await processEnd(process, limit);
    if (end == ProcessEnd::timedOut) {
        killGroup(process);
        // Reaps the killed tool; a child of it that still holds the output streams is not waited for.
        co_await processEnd(process, std::chrono::seconds(5));
        co_return ExifToolResult::timeout();
    }
    if (end == ProcessEnd::failedToStart)
        co_return ExifToolResult::startFailure(process.errorString());

    co_return endResult(process, process.readAllStandardError(), AT_FDCWD, outputPath);
}

ExifToolResult endResult(const QProcess &process, const QByteArray &errors, int folder,
                         const QString &outputPath) {
    const QString message = trimmedText(QString::fromUtf8(errors));
    // A tool killed by a signal has not succeeded, whatever it left behind; Qt gives the signal as
    // the exit code then.
    if (process.exitStatus() == QProcess::CrashExit)
        return ExifToolResult::stopped(message, process.exitCode());
    if (process.exitCode() == 0 && regularFileAt(folder, outputPath))
        return ExifToolResult::success();
    return ExifToolResult::failure(message, process.exitCode());
}

} // namespace detail

std::optional<QString> TagReading::value(const QString &file, const QString &tag) const {
    const auto found = files.constFind(file);
    if (found == files.cend())
        return std::nullopt;
    const auto value = found->constFind(tag);
    if (value == found->cend())
        return std::nullopt;
    return *value;
}

QString ExifTool::storedText(const QString &text) {
    QString stored = text;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const char16_t c = stored.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < stored.size() && stored.at(i + 1).isLowSurrogate()) {
            ++i; // a whole pair
            continue;
        }
        const bool control = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
        if (control || c == 0xFFFE || c == 0xFFFF || QChar::isSurrogate(c))
            stored[i] = QChar::ReplacementCharacter;
    }
    return stored;
}

std::chrono::seconds ExifTool::timeoutFor(qint64 bytes) {
    return std::chrono::seconds(60 + qMax<qint64>(bytes, 0) / 5'000'000);
}

QCoro::Task<ExifToolResult> ExifTool::copyWithMetadata(QString source, QString output, qint64 rating,
                                                       QString comment,
                                                       std::chrono::milliseconds timeout) const {
    const detail::CommandArguments command = detail::copyArguments(source, output, rating, comment);
    if (command.refused)
        co_return ExifToolResult::refused(*command.refused);
    co_return co_await detail::_run(m_path, command.arguments, output, timeout);
}

QCoro::Task<ExifToolResult> ExifTool::writeSidecar(QString output, qint64 rating, QString comment) const {
    const detail::CommandArguments command = detail::sidecarArguments(output, rating, comment);
    if (command.refused)
        co_return ExifToolResult::refused(*command.refused);
    co_return co_await detail::_run(m_path, command.arguments, output, sidecarTimeout);
}
