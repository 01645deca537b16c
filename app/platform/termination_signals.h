#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the requests to end this program into a Qt signal on the event loop, so that a running import
// can stop cleanly: SIGINT (a terminal's Ctrl-C), SIGTERM (a logout, `kill`) and SIGHUP (the terminal
// closed). A second request of the same kind ends the program at once, as if this object did not exist.
// One per program; destroying it restores the default handling.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    // `signal`: the signal's number.
    void received(int signal);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};
