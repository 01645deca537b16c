#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

// One group of file types an open dialog offers: its label, the extensions without dot, and the
// uniform type identifiers (used where the system's dialog knows them).
struct FileTypeGroup {
    QString label;
    QStringList extensions;
    QStringList uniformTypeIdentifiers;
};

struct OpenFileRequest {
    QList<FileTypeGroup> typeGroups;
    QString confirmButtonText;
    // Where the dialog starts; none lets it start where it starts by default.
    std::optional<QString> initialDirectory;
};

struct FolderRequest {
    // The dialog's title: what the folder is chosen for.
    QString title;
    QString confirmButtonText;
    std::optional<QString> initialDirectory;
    bool canCreateDirectories = false;
};

// The native open-file and folder chooser plug-in. Each call shows a dialog and completes with the
// chosen path, or none when the user cancelled.
class FileChooser : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QCoro::Task<std::optional<QString>> openFile(OpenFileRequest request) = 0;
    virtual QCoro::Task<std::optional<QString>> chooseFolder(FolderRequest request) = 0;
};
