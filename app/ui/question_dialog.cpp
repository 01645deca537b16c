/*
 * Builds a modal dialog with two buttons and suspends the caller's coroutine until it is answered.
 * The dialog's end and its destruction both feed one `DialogAnswer`, and the first of them to
 * arrive resumes the coroutine, which then disposes of both objects.
 */
#include "ui/question_dialog.h"

#include "ui/app_theme.h"

#include <QCoro/QCoroSignal>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace detail {

namespace {

// Carries the dialog's answer: yes, or no when it was closed any other way or went away.
class DialogAnswer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void answered(bool yes);
};

} // namespace

QCoro::Task<bool> ask(QWidget *parent, Question question) {
    // Guarded, because the parent window may delete the dialog while the coroutine waits.
    QPointer<QDialog> dialog = new QDialog(parent ? parent->window() : nullptr);
    dialog->setWindowTitle(question.title);
    dialog->setModal(true);
    dialog->setObjectName(question.name);
    dialog->setStyleSheet(
        QStringLiteral("QDialog#%1 { background: #222328; border: 1px solid #3A3B42; }").arg(question.name));
    auto *title = new QLabel(question.title, dialog);
    title->setFont(AppTheme::textFont(17, QFont::DemiBold));
    auto *message = new QLabel(question.message, dialog);
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("color: #D5D6DB;"));
    auto *no = new QPushButton(question.noText, dialog);
    no->setObjectName(QStringLiteral("cancelButton"));
    no->setProperty("role", QStringLiteral("text"));
    auto *yes = new QPushButton(question.yesText, dialog);
    yes->setObjectName(QStringLiteral("confirmButton"));
    yes->setProperty("role", QStringLiteral("filled"));
    QObject::connect(no, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(yes, &QPushButton::clicked, dialog, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(no);
    buttons->addWidget(yes);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(24, 22, 24, 18);
    layout->setSpacing(14);
    layout->addWidget(title);
    layout->addWidget(message);
    layout->addLayout(buttons);
    dialog->setFixedWidth(440);
    // Return answers no unless the user moved to yes: nothing is lost by a key pressed too early.
    no->setDefault(true);
    // In a dialog the focused push button is the one Return presses, so the focus has to be on no
    // as well.
    no->setFocus();

    // Has no parent: as a child of the dialog it would go away with it and could not report that.
    auto *answer = new DialogAnswer;
    QObject::connect(dialog, &QDialog::finished, answer,
                     [answer](int result) { emit answer->answered(result == QDialog::Accepted); });
    // Covers a dialog deleted without finishing, which would otherwise leave the caller waiting
    // forever. After a normal finish the awaited answer has already been taken.
    QObject::connect(dialog, &QObject::destroyed, answer, [answer] { emit answer->answered(false); });
    dialog->open();
    const bool yesChosen = co_await qCoro(answer, &DialogAnswer::answered);
    // Deferred, since the coroutine may be resumed from within this object's own signal.
    answer->deleteLater();
    // Null when the dialog's destruction gave the answer: guarded pointers are cleared before
    // `destroyed` is emitted.
    if (dialog)
        dialog->deleteLater();
    co_return yesChosen;
}

} // namespace detail

#include "question_dialog.moc"
