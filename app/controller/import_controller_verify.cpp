/*
 * Checks a folder against its receipts and writes the receipt of an import. chooseFolderToVerify
 * asks for the folder and hands it to verifyFolder, which holds the verifying phase while a
 * FolderVerifier reports lines, progress and file checks back to the controller. writeReceiptOf
 * runs the writing on another thread and logs how it went.
 */
#include "controller/import_controller.h"

#include "l10n/app_localizations.h"
#include "platform/file_chooser.h"
#include "services/cancellation.h"
#include "services/copy/destination.h"
#include "services/receipt/folder_verification.h"
#include "services/receipt/import_receipt.h"

#include <QCoro/QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

QCoro::Task<> ImportController::verifyFolder(QString folder, bool readOnly) {
    if (m_phase != ImportPhase::idle || m_startChecking || m_ending->isRequested())
        co_return;
    // Set before the first co_await, so that a second call made while this one waits finds the
    // controller busy and returns.
    m_phase = ImportPhase::verifying;
    m_progress = 0;
    m_cancellation = std::make_shared<Cancellation>();
    m_lastVerification.reset();
    m_verificationChecks.clear();
    const auto verifier = std::make_shared<FolderVerifier>(m_text, ReceiptAuthor::ofThisProgram());
    // The local pointer keeps the verifier alive until its run is over, whatever happens to the
    // member meanwhile.
    m_verifier = verifier;
    notifyListeners();
    Verification result;
    try {
        result = co_await verifier->run(
            QDir::cleanPath(QFileInfo(folder).absoluteFilePath()), readOnly,
            [this](const QString &line) { log(line); },
            [this](qint64 done, qint64 total) {
                // 30 of 120 gives 0.25; a total of 0 counts as done and avoids a division by zero.
                m_progress = total > 0 ? double(done) / double(total) : 1.0;
                notifyListeners();
            },
            [this](const FileCheck &check) {
                m_verificationChecks << check;
                notifyListeners();
            });
    } catch (const std::exception &error) {
        log(QStringLiteral("⛔️ ") +
            m_text.messages().logUnexpectedError(QString::fromLocal8Bit(error.what())));
        // The exception left the result at its defaults, so only the ending tells that the run
        // failed. Checks received before it stay in the list.
        result.ending = Verification::Ending::refused;
    }
    // Phase and result are both in place before listeners hear of the end.
    m_verifier.reset();
    m_phase = ImportPhase::idle;
    m_lastVerification = result;
    notifyListeners();
}

QCoro::Task<bool> ImportController::chooseFolderToVerify() {
    QPointer<FileChooser> chooser = m_fileChooser;
    if (m_phase != ImportPhase::idle || !chooser)
        co_return false;
    FolderRequest request;
    request.title = m_text.messages().verifyTitle();
    request.confirmButtonText = m_text.messages().choose();
    if (!m_targetFolder.isEmpty() && QFileInfo(m_targetFolder).isDir())
        request.initialDirectory = m_targetFolder;
    const std::optional<QString> picked = co_await chooser->chooseFolder(std::move(request));
    // The controller may have started something else while the dialog was open, so the phase is
    // checked again.
    if (!picked || m_phase != ImportPhase::idle)
        co_return false;
    co_await verifyFolder(*picked);
    co_return m_lastVerification.has_value();
}

// Takes the destination as a shared pointer so that it lives on through the wait, while the other
// thread works with its fd.
QCoro::Task<QString> ImportController::writeReceiptOf(std::shared_ptr<const Destination> destination,
                                                      QList<KeptFile> files) {
    const AppLocalizations &messages = m_text.messages();
    // cleanPath drops a trailing slash: without it, "/photos/day1/" would give an empty name
    // instead of "day1".
    const QString folderName = QFileInfo(QDir::cleanPath(destination->path())).fileName();
    const ImportReceipt receipt = co_await QtConcurrent::run(
        writeImportReceipt, destination->fd(), folderName, std::move(files), ReceiptAuthor::ofThisProgram());
    for (const auto &[path, error] : receipt.unreadable)
        log(QStringLiteral("⚠️ ") + messages.logFileUnreadable(path, error));
    if (!receipt.appended.error.isEmpty())
        log(QStringLiteral("⛔️ ") + messages.logReceiptFailed(receipt.appended.error));
    // An error does not end the function: a receipt that has a path is still logged and returned,
    // and without one the result is empty.
    if (receipt.appended.path.isEmpty())
        co_return QString();
    const QString path = QDir(destination->path()).filePath(receipt.appended.path);
    log(QStringLiteral("🧾 ") + messages.logReceiptWritten(path));
    co_return path;
}
