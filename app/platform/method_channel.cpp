#include "platform/method_channel.h"

#include <QHash>

namespace {

QHash<QString, MethodChannel::Handler> &handlers() {
    static QHash<QString, MethodChannel::Handler> byChannel;
    return byChannel;
}

} // namespace

void MethodChannel::setMethodCallHandler(Handler handler) const {
    if (handler)
        handlers().insert(m_name, std::move(handler));
    else
        handlers().remove(m_name);
}

bool MethodChannel::hasHandler() const {
    return handlers().contains(m_name);
}

QCoro::Task<MethodReply> MethodChannel::invokeMethod(QString method, QVariant argument) const {
    // A copy, so that a handler replaced or removed while this call waits stays alive until it answers.
    const Handler handler = handlers().value(m_name);
    if (!handler)
        co_return MethodReply::notImplemented();
    co_return co_await handler(std::move(method), std::move(argument));
}
