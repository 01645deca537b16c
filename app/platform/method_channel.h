#pragma once

#include <QCoro/QCoroTask>
#include <QLatin1StringView>
#include <QString>
#include <QVariant>
#include <functional>

// The names of the channels between the library and the host.
namespace ChannelName {
// Free space ("availableBytes", argument: a folder path) and "closeWindow".
inline constexpr QLatin1StringView system("corvella/system");
} // namespace ChannelName

// The answer to one method call: a value (possibly null), an error, or "not implemented" when the other
// side has no handler or does not know the method.
struct MethodReply {
    enum class Status { success, error, notImplemented };

    Status status = Status::notImplemented;
    QVariant value;
    QString errorCode;
    QString errorMessage;

    static MethodReply success(QVariant value = {}) { return {Status::success, std::move(value), {}, {}}; }
    static MethodReply error(QString code, QString message = {}) {
        return {Status::error, {}, std::move(code), std::move(message)};
    }
    static MethodReply notImplemented() { return {}; }

    bool isSuccess() const { return status == Status::success; }
    bool isError() const { return status == Status::error; }
    bool isNotImplemented() const { return status == Status::notImplemented; }
};

// A named channel for method calls from the library to the host. Channels with the same name share one
// handler, which the host installs; until then, and after it is removed, every call is answered with
// "not implemented". Used on the GUI thread only.
class MethodChannel {
public:
    // Answers one call; takes the method name and its argument by value.
    using Handler = std::function<QCoro::Task<MethodReply>(QString method, QVariant argument)>;

    explicit MethodChannel(QString name)
        : m_name(std::move(name)) {}

    const QString &name() const { return m_name; }

    // Installs the handler for every channel of this name; an empty function removes it.
    void setMethodCallHandler(Handler handler) const;
    bool hasHandler() const;

    // Calls `method` on the handler installed when the call starts. Exceptions of the handler pass on.
    QCoro::Task<MethodReply> invokeMethod(QString method, QVariant argument = {}) const;

private:
    QString m_name;
};
