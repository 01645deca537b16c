#pragma once

#include "l10n/localization.h"
#include "services/receipt/hash_format.h"
#include "services/receipt/receipt_folder.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// What the check of one file found.
struct FileCheck {
    enum class Result {
        // Its bytes on the device have the hash the receipt records.
        verified,
        // They have another.
        differs,
        // The receipt lists it, but it is not in the folder.
        missing,
        // It is in the folder, but no generation lists it.
        unlisted,
        // It cannot be read.
        unreadable,
    };
    // Relative to the folder, with "/".
    QString path;
    Result result = Result::verified;
    // The format it was checked in, and the hashes recorded and found; none for files not read.
    std::optional<HashFormat> format = std::nullopt;
    QString expected = {};
    QString actual = {};
    qint64 size = 0;
    // The operating system's message for an unreadable file.
    QString error = {};
};
QString fileCheckResultName(FileCheck::Result result);

// How a verification ended.
struct Verification {
    enum class Ending {
        finished,
        cancelled,
        // Nothing was checked: the folder is missing, has no receipt or is being imported into.
        refused,
    };
    enum class Refusal { none, folderMissing, noReceipt, folderBusy };
    Ending ending = Ending::finished;
    Refusal refusal = Refusal::none;
    // The log's text for the refusal.
    QString refusalText;
    qint64 verified = 0;
    qint64 differs = 0;
    qint64 missing = 0;
    qint64 unlisted = 0;
    qint64 unreadable = 0;
    // Generations changed, missing, unreadable or outside the chain, and a chain missing or unreadable.
    qint64 alteredGenerations = 0;
    bool chainBroken = false;
    // Bytes read.
    qint64 bytes = 0;
    // The generation written with the results ("ascmhl/0003_…mhl"); empty when none was written.
    QString receipt;
    // The last line of the log without its marker: how the check ended, or why it was refused.
    QString summary;

    // True when every listed file verified, nothing else lies in the folder and the receipt is whole.
    bool allVerified() const {
        return ending == Ending::finished && differs == 0 && missing == 0 && unlisted == 0 &&
               unreadable == 0 && alteredGenerations == 0 && !chainBroken;
    }
};
QString verificationRefusalName(Verification::Refusal refusal);

// Who writes a generation: the program, its version and the host.
struct ReceiptAuthor {
    QString toolName;
    QString toolVersion;
    QString hostName;

    // Corvella Desktop in the version built, on this host.
    static ReceiptAuthor ofThisProgram();
    // A generation of this author made at `created`, without files yet, that passes over the receipt
    // folder itself.
    HashList generation(const QDateTime &created) const;
};

// Checks a folder against its receipt: reads the chain and every generation (of this program or any
// other writer), re-reads every listed file from the device and compares its hash with the newest one a
// generation records for it, and looks for files no generation lists. Unless read-only, the results
// are added to the receipt as a new generation ("verified" or "failed" for each file read), while the
// folder is held against imports. Each step is logged; each file's result is reported as it is known.
class FolderVerifier {
public:
    using LogFunction = std::function<void(const QString &line)>;
    using ProgressFunction = std::function<void(qint64 doneBytes, qint64 totalBytes)>;
    using CheckFunction = std::function<void(const FileCheck &check)>;

    FolderVerifier(AppText text, ReceiptAuthor author);

    QCoro::Task<Verification> run(QString folder, bool readOnly, LogFunction log, ProgressFunction progress,
                                  CheckFunction check);
    // Stops before the next file; nothing is added to the receipt. Safe at any time.
    void cancel() { m_cancelled = true; }

private:
    AppText m_text;
    ReceiptAuthor m_author;
    bool m_cancelled = false;
};

// The ignore patterns every generation of this program carries: the receipt folder itself.
QStringList receiptIgnorePatterns();
