/*
 * Runs the folder verification through the controller and shows its summary in a message box, as a
 * warning unless everything was verified.
 */
#include "ui/home_page.h"

#include "controller/import_controller.h"
#include "l10n/app_localizations.h"

#include <QMessageBox>
#include <QPointer>

QCoro::Task<> HomePage::verifyFolder() {
    QPointer<HomePage> self = this;
    // The controller lives as long as the program; the page may not.
    ImportController &controller = m_controller;
    const bool verified = co_await controller.chooseFolderToVerify();
    // Checked before the page is used as the box's parent; without a completed verification
    // nothing is shown.
    if (!self || !verified)
        co_return;
    const Verification &result = *controller.lastVerification();
    auto *box = new QMessageBox(result.allVerified() ? QMessageBox::Information : QMessageBox::Warning,
                                controller.text().messages().verifyTitle(), result.summary, QMessageBox::Ok,
                                self->window());
    box->setObjectName(QStringLiteral("verificationSummary"));
    // The look of the window's other dialogs.
    box->setStyleSheet(QStringLiteral(
        "QMessageBox#verificationSummary { background: #222328; border: 1px solid #3A3B42; }"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once: the coroutine ends while the box stays open, and closing the box deletes
    // it.
    box->open();
}
