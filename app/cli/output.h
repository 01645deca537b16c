#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace cli {

// Where a command writes: each call is one line (without its line feed).
struct Output {
    std::function<void(const QString &)> out;
    std::function<void(const QString &)> err;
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
