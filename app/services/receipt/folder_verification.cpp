/*
 * Checks the files of a folder against the hashes in its receipt and can record the outcome there
 * as a new generation. FolderVerifier::run claims the folder or, for a read-only check, makes sure
 * nobody else holds it; then it reads the receipt, lists the files, hashes the expected ones one
 * after another and reports files the receipt does not name. Blocking work runs on worker threads,
 * while the coroutine itself updates the counters in Verification and calls the log, progress and
 * check functions between the waits.
 */
#include "services/receipt/folder_verification.h"
#include "l10n/app_localizations.h"
#include "services/copy/destination.h"
#include "services/receipt/file_hash.h"
#include "services/receipt/folder_contents.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSysInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <fcntl.h>
#include <memory>

namespace {

bool isFolder(const QString &path) {
    return QFileInfo(path).isDir();
}

QString summaryOf(const Verification &result, const AppLocalizations &messages) {
    // The verified count is named even when it is 0; the other counts appear only when there is
    // something to tell.
    QStringList parts{messages.summaryVerified(result.verified)};
    if (result.differs > 0)
        parts << messages.summaryDiffers(result.differs);
    if (result.missing > 0)
        parts << messages.summaryMissing(result.missing);
    if (result.unlisted > 0)
        parts << messages.summaryUnlisted(result.unlisted);
    if (result.unreadable > 0)
        parts << messages.summaryFailed(result.unreadable);
    if (result.alteredGenerations > 0)
        parts << messages.summaryAltered(result.alteredGenerations);
    return parts.join(QStringLiteral(", "));
}

// Logs what is wrong with the receipt itself and counts it.
void checkReceipt(const ReceiptHistory &history, Verification &result, const AppLocalizations &messages,
                  const FolderVerifier::LogFunction &log) {
    const QString error = QStringLiteral("⛔️ ");
    // A missing and an unreadable chain both set chainBroken. This has to come before the loop,
    // which reads the flag to keep quiet about generations outside the chain.
    if (!history.chainPresent) {
        result.chainBroken = true;
        log(QStringLiteral("⚠️ ") + messages.logChainMissing());
    } else if (!history.chainError.isEmpty()) {
        result.chainBroken = true;
        log(error + messages.logChainUnreadable(history.chainError));
    }
    for (const Generation &generation : history.generations) {
        QString line;
        switch (generation.state) {
        case Generation::State::intact:
            break;
        case Generation::State::altered:
            line = messages.logGenerationAltered(generation.fileName);
            break;
        case Generation::State::missing:
            line = messages.logGenerationMissing(generation.fileName);
            break;
        case Generation::State::unreadable:
            line = messages.logGenerationUnreadable(generation.fileName);
            break;
        case Generation::State::notInChain:
            // Without a readable chain no generation is in it; that was said once above.
            if (!result.chainBroken)
                line = messages.logGenerationNotInChain(generation.fileName);
            break;
        }
        // An empty line means nothing to report. Every reported state adds to alteredGenerations,
        // so missing, unreadable and unchained generations are counted there too.
        if (!line.isEmpty()) {
            ++result.alteredGenerations;
            log(error + line);
        }
    }
}

} // namespace

// Fixed names that do not depend on the language of the messages; a value without a case gives an
// empty string.
QString fileCheckResultName(FileCheck::Result result) {
    switch (result) {
    case FileCheck::Result::verified:
        return QStringLiteral("verified");
    case FileCheck::Result::differs:
        return QStringLiteral("differs");
    case FileCheck::Result::missing:
        return QStringLiteral("missing");
    case FileCheck::Result::unlisted:
        return QStringLiteral("unlisted");
    case FileCheck::Result::unreadable:
        return QStringLiteral("unreadable");
    }
    return {};
}

QString verificationRefusalName(Verification::Refusal refusal) {
    switch (refusal) {
    case Verification::Refusal::none:
        return {};
    case Verification::Refusal::folderMissing:
        return QStringLiteral("folderMissing");
    case Verification::Refusal::noReceipt:
        return QStringLiteral("noReceipt");
    case Verification::Refusal::folderBusy:
        return QStringLiteral("folderBusy");
    }
    return {};
}

ReceiptAuthor ReceiptAuthor::ofThisProgram() {
    return {QStringLiteral("Corvella Desktop"), QStringLiteral(CORVELLA_VERSION),
            QSysInfo::machineHostName()};
}

// The entries start empty; run() adds one for each file it could hash.
HashList ReceiptAuthor::generation(const QDateTime &created) const {
    return HashList{.created = created,
                    .hostName = hostName,
                    .toolName = toolName,
                    .toolVersion = toolVersion,
                    .ignorePatterns = receiptIgnorePatterns(),
                    .entries = {}};
}

// By the rules of isIgnored, the bare name matches a file or folder at any depth, and the form
// with a slash matches folders only.
QStringList receiptIgnorePatterns() {
    return {QString::fromLatin1(receiptFolderName), QString::fromLatin1(receiptFolderName) + u'/'};
}

FolderVerifier::FolderVerifier(AppText text, ReceiptAuthor author)
    : m_text(std::move(text))
    , m_author(std::move(author)) {}

// The arguments are taken by value because they are used after waits, when the caller's own may be
// gone. The verifier itself must outlive the task for the same reason: its members are read until
// the end.
QCoro::Task<Verification> FolderVerifier::run(QString folder, bool readOnly, LogFunction log,
                                              ProgressFunction progress, CheckFunction check) {
    const AppLocalizations &messages = m_text.messages();
    Verification result;
    // Fills in the result and returns a copy of it, so that each refusal is a single co_return and
    // leaves the same fields set.
    const auto refuse = [&](Verification::Refusal refusal, const QString &text) {
        result.ending = Verification::Ending::refused;
        result.refusal = refusal;
        result.refusalText = text;
        result.summary = text;
        log(QStringLiteral("⛔️ ") + text);
        return result;
    };
    // Even this short test runs on a worker, because a sleeping or distant drive can take long to
    // answer.
    if (!co_await QtConcurrent::run(isFolder, folder))
        co_return refuse(Verification::Refusal::folderMissing, messages.logVerifyFolderMissing(folder));

    // Results are recorded only while the folder is held against imports; a read-only check only makes
    // sure that no import is writing to it now.
    std::shared_ptr<Destination> held;
    if (!readOnly) {
        // Taken out of the future, not copied: a copy left in it would hold the folder's lock until the
        // worker lets go of the future, after this run may have ended.
        QFuture<Destination::Claim> claiming = QtConcurrent::run(Destination::claim, folder);
        co_await qCoro(claiming).waitForFinished();
        const Destination::Claim claim = claiming.takeResult();
        if (claim.error == Destination::ClaimError::busy)
            co_return refuse(Verification::Refusal::folderBusy, messages.logVerifyBusy(folder));
        if (claim.error == Destination::ClaimError::missing)
            co_return refuse(Verification::Refusal::folderMissing, messages.logVerifyFolderMissing(folder));
        held = claim.destination;
        // A folder that cannot be claimed for writing is still checked. held is then null, which
        // makes the step at the end skip the new generation.
        if (!held || !held->probeWritable()) {
            held.reset();
            log(QStringLiteral("⚠️ ") + messages.logVerifyReadOnly(folder));
        }
    } else if (co_await QtConcurrent::run(Destination::isClaimed, folder)) {
        co_return refuse(Verification::Refusal::folderBusy, messages.logVerifyBusy(folder));
    }

    // Read only after the claim, so that the history cannot be changed by another holder of the
    // folder between this point and the appending of a generation.
    const ReceiptHistory history = co_await QtConcurrent::run(readReceiptHistory, folder);
    if (!history.hasGenerations())
        co_return refuse(Verification::Refusal::noReceipt, messages.logNoReceipt(folder));
    log(QStringLiteral("🔎 ") + messages.logVerifyHeader(folder));
    checkReceipt(history, result, messages, log);

    // A QMap runs in key order, so the files are checked and logged by path.
    const QMap<QString, ExpectedHash> expected = expectedHashes(history.generations);
    const QList<FolderFile> files =
        co_await QtConcurrent::run(folderFiles, folder, ignorePatternsOf(history.generations));
    QHash<QString, FolderFile> present;
    qint64 totalBytes = 0;
    for (const FolderFile &file : files) {
        present.insert(file.path, file);
        // Only files that will be hashed count towards the total; unlisted files are never read,
        // and missing ones have no size.
        if (expected.contains(file.path))
            totalBytes += file.size;
    }

    const QDir top(folder);
    const QDateTime started = QDateTime::currentDateTimeUtc();
    HashList results = m_author.generation(started);
    qint64 doneBytes = 0;
    // The flag is looked at between files, so a cancelled run first finishes the file it is
    // hashing.
    for (auto listed = expected.cbegin(); listed != expected.cend() && !m_cancelled; ++listed) {
        FileCheck fileCheck{.path = listed.key(), .format = listed->format, .expected = listed->value};
        const auto file = present.constFind(listed.key());
        // A missing file gets no entry in the new generation, since there is no hash to record,
        // and it does not move the progress.
        if (file == present.cend()) {
            fileCheck.result = FileCheck::Result::missing;
            ++result.missing;
            log(QStringLiteral("❌ ") + messages.logFileMissing(fileCheck.path));
            check(fileCheck);
            continue;
        }
        // The path already includes the folder; AT_FDCWD matters only when the folder was given as
        // a relative path, which then starts at the working directory.
        const FileHashResult hashed = co_await QtConcurrent::run(
            hashFileFromDevice, int(AT_FDCWD), top.filePath(fileCheck.path), listed->format);
        fileCheck.size = hashed.size;
        // Includes the bytes read from a file before it failed.
        result.bytes += hashed.size;
        if (!hashed.hash) {
            fileCheck.result = FileCheck::Result::unreadable;
            fileCheck.error = hashed.error;
            ++result.unreadable;
            log(QStringLiteral("❌ ") + messages.logFileUnreadable(fileCheck.path, hashed.error));
        } else {
            fileCheck.actual = *hashed.hash;
            const bool same = sameHash(listed->format, fileCheck.expected, fileCheck.actual);
            fileCheck.result = same ? FileCheck::Result::verified : FileCheck::Result::differs;
            ++(same ? result.verified : result.differs);
            log(same ? QStringLiteral("✅ ") + messages.logFileVerified(fileCheck.path)
                     : QStringLiteral("❌ ") + messages.logFileDiffers(fileCheck.path));
            // A differing file is recorded with the hash it has now, but marked as failed.
            // expectedHashes passes over such hashes, so later checks still compare with the
            // earlier value instead of accepting the changed content.
            results.entries << HashEntry{.path = fileCheck.path,
                                         .size = hashed.size,
                                         .lastModified = file->modified,
                                         .hashes = {FileHash{listed->format, fileCheck.actual,
                                                             same ? HashAction::verified : HashAction::failed,
                                                             QDateTime::currentDateTimeUtc()}}};
        }
        check(fileCheck);
        // Uses the size from the listing, not the bytes read, so that doneBytes ends exactly at
        // totalBytes even when a file was unreadable or changed its length.
        doneBytes += file->size;
        progress(doneBytes, totalBytes);
    }
    // A cancelled run ends before the unlisted files are reported and before anything is written
    // to the receipt: a partial check leaves no generation. Its summary still gives the counts
    // reached so far.
    if (m_cancelled) {
        result.ending = Verification::Ending::cancelled;
        result.summary = messages.logVerifyCancelled(summaryOf(result, messages));
        log(QStringLiteral("⏹ ") + result.summary);
        co_return result;
    }
    // The listing has already left out ignored files, so whatever the receipt does not name here
    // is really extra. These files are reported without being hashed.
    for (const FolderFile &file : files) {
        if (expected.contains(file.path))
            continue;
        ++result.unlisted;
        log(QStringLiteral("⚠️ ") + messages.logFileUnlisted(file.path));
        check(FileCheck{.path = file.path, .result = FileCheck::Result::unlisted, .size = file.size});
    }

    // held is null for a read-only check and for a folder that could not be written. The entries
    // are empty when every listed file was missing or unreadable; no generation is added then.
    if (held && !results.entries.isEmpty()) {
        // Writes through the descriptor of the claimed folder. cleanPath removes a closing slash
        // first, because fileName() of "/photos/day1/" would be empty instead of "day1".
        const AppendedGeneration appended = co_await QtConcurrent::run(
            appendGeneration, held->fd(), QFileInfo(QDir::cleanPath(folder)).fileName(), results);
        if (appended.error.isEmpty()) {
            result.receipt = appended.path;
            log(QStringLiteral("🧾 ") + messages.logReceiptWritten(appended.path));
        } else {
            // A failed append is only logged: the counts of the check stay valid, and
            // result.receipt is left unset.
            log(QStringLiteral("⛔️ ") + messages.logReceiptFailed(appended.error));
        }
    }
    result.summary = messages.logVerifyFinished(summaryOf(result, messages));
    log((result.allVerified() ? QStringLiteral("✅ ") : QStringLiteral("⚠️ ")) + result.summary);
    co_return result;
}
