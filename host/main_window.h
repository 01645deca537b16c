#pragma once

#include <QMainWindow>
#include <QStringList>

class AppEngine;
class FileDrop;

// The one main window: dark, at least 960 × 640 (plus a menu bar inside it), opening with a 1180 × 760
// content area in the middle of the screen. It runs the library in its content area, feeds drag and drop to
// the file-drop plug-in, and answers the system channel.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr QSize minimumFrameSize{960, 640};
    static constexpr QSize initialContentSize{1180, 760};

    // `commandLine` is the process's whole command line, program path first.
    explicit MainWindow(const QStringList &commandLine, QWidget *parent = nullptr);
    // The screens go before the engine and the controller they show.
    ~MainWindow() override;

    AppEngine &engine() const { return *m_engine; }

    // The arguments the library receives: the command line without the program path.
    static QStringList entryArguments(const QStringList &commandLine);
    // Where the window's size, place and maximised state are kept between runs (in the user's
    // settings file).
    static constexpr QLatin1StringView placeKey{"windowGeometry"};

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Keeps the frame (title bar included, a menu bar inside the window not) at least at the minimum size.
    void applyMinimumSize();
    void centre();
    // Gives the window the size, place and state it had when it was last closed; false when none is kept.
    bool restorePlace();
    void frameChanged();
    void registerPlugins();
    FileDrop *fileDrop() const;

    AppEngine *m_engine;
    QMargins m_frame;
    bool m_centredWithFrame = false;
};
