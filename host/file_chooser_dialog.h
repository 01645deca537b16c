#pragma once

#include "platform/file_chooser.h"

#include <QSize>

class QFileDialog;

// The file and folder chooser of this platform: the toolkit's file dialog, shown without blocking.
class FileChooserDialog : public FileChooser {
    Q_OBJECT

public:
    using FileChooser::FileChooser;

    QCoro::Task<std::optional<QString>> openFile(OpenFileRequest request) override;
    QCoro::Task<std::optional<QString>> chooseFolder(FolderRequest request) override;

    // The name filter of a type group: "label (*.txt *.TXT …)", both cases, since the dialog compares
    // case-sensitively here.
    static QString nameFilter(const FileTypeGroup &group);

    // The smallest size the dialogs open with.
    static constexpr QSize dialogSize{780, 480};

private:
    // Makes the dialog wide enough for its columns of details.
    static void fitColumns(QFileDialog *dialog);
    // Shows the dialog and gives the chosen path, or none when it was cancelled or went away.
    static QCoro::Task<std::optional<QString>> run(QFileDialog *dialog);
};
