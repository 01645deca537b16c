/*
 * Builds a toolkit file dialog for each request and answers with one path through a coroutine.
 * Both request methods only set the dialog up; run then shows it, suspends until ChooserAnswer
 * signals, and cleans up. An empty path on that signal stands for no choice, and the caller sees
 * it as nullopt. The dialog lives on the heap because it must outlast the call that opened it.
 */
#include "file_chooser_dialog.h"

#include <QApplication>
#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QPointer>
#include <QTreeView>

namespace {

// Carries the dialog's outcome; also sent when the dialog goes away unanswered.
class ChooserAnswer : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void answered(QString path);
};

} // namespace

QString FileChooserDialog::nameFilter(const FileTypeGroup &group) {
    QStringList patterns;
    // An extension "Csv" gives "*.csv *.CSV", whatever case the request used.
    for (const QString &extension : group.extensions) {
        patterns.append(QStringLiteral("*.") + extension.toLower());
        patterns.append(QStringLiteral("*.") + extension.toUpper());
    }
    return group.label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QCoro::Task<std::optional<QString>> FileChooserDialog::openFile(OpenFileRequest request) {
    auto *dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    QStringList filters;
    for (const FileTypeGroup &group : request.typeGroups)
        filters.append(nameFilter(group));
    dialog->setNameFilters(filters);
    if (!request.confirmButtonText.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, request.confirmButtonText);
    if (request.initialDirectory)
        dialog->setDirectory(*request.initialDirectory);
    co_return co_await run(dialog);
}

QCoro::Task<std::optional<QString>> FileChooserDialog::chooseFolder(FolderRequest request) {
    auto *dialog = new QFileDialog(QApplication::activeWindow());
    if (!request.title.isEmpty())
        dialog->setWindowTitle(request.title);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly, true);
    // Without the right to create folders the dialog offers no "new folder" command.
    dialog->setOption(QFileDialog::ReadOnly, !request.canCreateDirectories);
    if (!request.confirmButtonText.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, request.confirmButtonText);
    if (request.initialDirectory)
        dialog->setDirectory(*request.initialDirectory);
    co_return co_await run(dialog);
}

void FileChooserDialog::fitColumns(QFileDialog *dialog) {
    // Room for a name, size, kind and date side by side; the name takes what the others leave.
    dialog->resize(dialog->size().expandedTo(dialogSize));
    if (auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = details->header();
        header->setStretchLastSection(false);
        // Sets every column first; the next line then exempts column 0, so the order matters.
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

QCoro::Task<std::optional<QString>> FileChooserDialog::run(QFileDialog *dialog) {
    fitColumns(dialog);
    QPointer<QFileDialog> guard(dialog);
    // Has no parent, so it is still there to signal when the dialog is destroyed along with its
    // parent window.
    auto *answer = new ChooserAnswer;
    QObject::connect(dialog, &QFileDialog::finished, answer, [answer, dialog](int result) {
        const QStringList files = dialog->selectedFiles();
        emit answer->answered(result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString());
    });
    // Without this the coroutine would stay suspended for good if the dialog died unanswered. The
    // handler must not touch the dialog, which is already being destroyed.
    QObject::connect(dialog, &QObject::destroyed, answer, [answer] { emit answer->answered(QString()); });
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
    const QString path = co_await qCoro(answer, &ChooserAnswer::answered);
    answer->deleteLater();
    // Null once the dialog is gone, which prevents a second deletion.
    if (guard)
        guard->deleteLater();
    if (path.isEmpty())
        co_return std::nullopt;
    // For example, "/a//b/../c/" becomes "/a/c".
    co_return QDir::cleanPath(path);
}

#include "file_chooser_dialog.moc"
