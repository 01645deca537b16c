/*
 * Turns the course of a folder check into lines of JSON, each handed to the function given at
 * construction. The start call describes the run from its options, the file call describes one
 * checked file, and the finish call sums up the result. The object keeps no state but that
 * function, so nothing here checks the order or number of calls: the caller has to begin with
 * start and end with finish.
 */
#include "cli/verify_output.h"
#include "cli/help.h"
#include "cli/json_lines.h"

#include <QDir>
#include <QFileInfo>

namespace cli {

namespace {

// An empty text goes out as null, not as "": a check whose actual hash is empty yields "actual":
// null.
QJsonValue textOrNull(const QString &text) {
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QString verificationEndingName(Verification::Ending ending) {
    switch (ending) {
    case Verification::Ending::finished:
        return QStringLiteral("finished");
    case Verification::Ending::cancelled:
        return QStringLiteral("cancelled");
    case Verification::Ending::refused:
        return QStringLiteral("refused");
    }
    return {};
}

} // namespace

// The function must hold a callable, since it is called unchecked and an empty std::function
// throws std::bad_function_call.
VerifyEvents::VerifyEvents(Write write)
    : m_write(std::move(write)) {}

// The folder is made absolute against the current directory and tidied without resolving symbolic
// links: photos/../card given in /home is reported as /home/card.
void VerifyEvents::start(const Options &options) {
    m_write(jsonLine(QJsonObject{{QLatin1StringView("schemaVersion"), schemaVersion},
                                 {QLatin1StringView("program"), help().program},
                                 {QLatin1StringView("version"), version()},
                                 {QLatin1StringView("command"), QStringLiteral("verify")},
                                 {QLatin1StringView("folder"),
                                  QDir::cleanPath(QFileInfo(options.folder).absoluteFilePath())},
                                 {QLatin1StringView("readOnly"), options.readOnly}},
                     QStringLiteral("start")));
}

void VerifyEvents::file(const FileCheck &check) {
    // The format is dereferenced only when it is set. Sizes go out as doubles, which hold whole
    // numbers exactly up to 2^53.
    m_write(jsonLine(
        QJsonObject{{QLatin1StringView("path"), check.path},
                    {QLatin1StringView("result"), fileCheckResultName(check.result)},
                    {QLatin1StringView("format"),
                     check.format ? QJsonValue(hashFormatName(*check.format)) : QJsonValue(QJsonValue::Null)},
                    {QLatin1StringView("expected"), textOrNull(check.expected)},
                    {QLatin1StringView("actual"), textOrNull(check.actual)},
                    {QLatin1StringView("size"), double(check.size)},
                    {QLatin1StringView("error"), textOrNull(check.error)}},
        QStringLiteral("file")));
}

void VerifyEvents::finish(const Verification &result, int exitCode, double seconds) {
    const QJsonObject counts{{QLatin1StringView("verified"), double(result.verified)},
                             {QLatin1StringView("differs"), double(result.differs)},
                             {QLatin1StringView("missing"), double(result.missing)},
                             {QLatin1StringView("unlisted"), double(result.unlisted)},
                             {QLatin1StringView("unreadable"), double(result.unreadable)}};
    // An empty refusal name makes "reason" null, while "reasonText" goes out as it is and so can
    // be "". "chainIntact" is the opposite of chainBroken.
    m_write(jsonLine(
        QJsonObject{{QLatin1StringView("schemaVersion"), schemaVersion},
                    {QLatin1StringView("ending"), verificationEndingName(result.ending)},
                    {QLatin1StringView("reason"), textOrNull(verificationRefusalName(result.refusal))},
                    {QLatin1StringView("reasonText"), result.refusalText},
                    {QLatin1StringView("exitCode"), exitCode},
                    {QLatin1StringView("counts"), counts},
                    {QLatin1StringView("alteredGenerations"), double(result.alteredGenerations)},
                    {QLatin1StringView("chainIntact"), !result.chainBroken},
                    {QLatin1StringView("bytes"), double(result.bytes)},
                    {QLatin1StringView("seconds"), seconds},
                    {QLatin1StringView("receipt"), textOrNull(result.receipt)}},
        QStringLiteral("summary")));
}

} // namespace cli
