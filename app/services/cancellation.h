#pragma once

#include <QObject>

// A stop the user asked for, shared by a run and the waits inside it that must end at once when it
// comes (a helper program that hangs is killed rather than waited for). Asked for once, never taken
// back; a new run gets a new one.
class Cancellation : public QObject {
    Q_OBJECT

public:
    bool isRequested() const { return m_requested; }

    // Marks the stop; the first call tells every listener.
    void request() {
        if (m_requested)
            return;
        m_requested = true;
        emit requested();
    }

signals:
    void requested();

private:
    bool m_requested = false;
};
