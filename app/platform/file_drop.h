#pragma once

#include <QObject>
#include <QStringList>

// The file-drop plug-in: the host feeds it the window's drag and drop events, the screens listen.
class FileDrop : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void reportDragEntered() { emit dragEntered(); }
    void reportDragExited() { emit dragExited(); }
    void reportDropped(const QStringList &paths) { emit dropped(paths); }

signals:
    void dragEntered();
    void dragExited();
    // The local paths of the dropped files, in the order the drop gives them.
    void dropped(const QStringList &paths);
};
