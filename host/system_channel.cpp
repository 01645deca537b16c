/*
 * Answers the system channel's calls. The handler installed by registerSystemChannel hands each
 * call to answerSystemCall, which compares the method's name and either measures free space,
 * closes the window or replies that the method is not implemented. A failed measurement is still a
 * success reply, with a null value.
 */
#include "system_channel.h"

#include "platform/app_engine.h"

#include <QStorageInfo>

namespace {

const QString &availableBytesMethod() {
    static const QString name = QStringLiteral("availableBytes");
    return name;
}

const QString &closeWindowMethod() {
    static const QString name = QStringLiteral("closeWindow");
    return name;
}

} // namespace

QVariant availableBytesAnswer(const QVariant &argument) {
    if (argument.typeId() != QMetaType::QString)
        return {};
    const QString path = argument.toString();
    if (path.isEmpty())
        return {};
    const QStorageInfo volume(path);
    if (!volume.isValid() || !volume.isReady())
        return {};
    const qint64 available = volume.bytesAvailable();
    // QStorageInfo gives -1 when the size is unknown; that must not reach the caller as a number
    // of bytes.
    if (available < 0)
        return {};
    return QVariant::fromValue<qint64>(available);
}

QCoro::Task<MethodReply> answerSystemCall(QPointer<QWidget> window, QString method, QVariant argument) {
    if (method == availableBytesMethod())
        co_return MethodReply::success(availableBytesAnswer(argument));
    if (method == closeWindowMethod()) {
        // The pointer is null once the window is destroyed; the call then still succeeds.
        if (window)
            window->close();
        co_return MethodReply::success();
    }
    co_return MethodReply::notImplemented();
}

void registerSystemChannel(AppEngine &engine, QWidget *window) {
    const QPointer<QWidget> weakWindow(window);
    engine.channel(ChannelName::system).setMethodCallHandler([weakWindow](QString method, QVariant argument) {
        return answerSystemCall(weakWindow, std::move(method), std::move(argument));
    });
}
