#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace cli {

// Where a command writes: each call of `out` or `err` is one line (without its line feed).
struct Output {
    std::function<void(const QString &)> out;
    std::function<void(const QString &)> err;
    // The one line a terminal shows below the others and redraws in place (an import's progress);
    // empty text takes it away. Not set when standard error is no terminal.
    std::function<void(const QString &)> status = {};
};

// Tells a running command that the user asked it to stop (Ctrl-C, SIGTERM, SIGHUP).
class Interrupt : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void request() { emit requested(); }

signals:
    void requested();
};

} // namespace cli
