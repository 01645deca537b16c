/*
 * Checks that channel objects are handles sharing one handler per channel name: a handler set
 * through one object answers calls made through another. Handlers are coroutines that return a
 * MethodReply, and QCoro::waitFor runs the event loop until the reply arrives. Since a handler
 * stays in place after the object that set it is gone, it has to be removed between tests.
 */
#include "platform/method_channel.h"

#include <QTest>
#include <QTimer>

#include <QCoro/QCoroTimer>

class TestMethodChannel : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this after each test function. Without it, a handler left under the shared name
    // would answer calls in later tests, and the one that captures a local list by reference would
    // write to a destroyed object.
    void cleanup() { MethodChannel(QString(ChannelName::system)).setMethodCallHandler({}); }

    void withoutHandlerEveryCallIsNotImplemented();
    void handlerAnswersEveryChannelOfItsName();
    void removedHandlerStillAnswersACallInProgress();
};

void TestMethodChannel::withoutHandlerEveryCallIsNotImplemented() {
    const MethodChannel channel{QString(ChannelName::system)};
    QVERIFY(!channel.hasHandler());
    // A call without a handler still completes with a reply, so waiting for it doesn't hang.
    const MethodReply reply = QCoro::waitFor(channel.invokeMethod("availableBytes", QStringLiteral("/")));
    QVERIFY(reply.isNotImplemented());
}

void TestMethodChannel::handlerAnswersEveryChannelOfItsName() {
    QStringList calls;
    MethodChannel(QString(ChannelName::system))
        .setMethodCallHandler([&calls](QString method, QVariant argument) -> QCoro::Task<MethodReply> {
            // Records the call before choosing a reply, so the failing and the unknown methods
            // appear in the list as well.
            calls.append(method + u':' + argument.toString());
            if (method == QLatin1String("fail"))
                co_return MethodReply::error("E1", "broken");
            if (method != QLatin1String("echo"))
                co_return MethodReply::notImplemented();
            co_return MethodReply::success(argument);
        });

    const MethodChannel other{QString(ChannelName::system)}; // a second handle on the same channel
    const MethodReply echo = QCoro::waitFor(other.invokeMethod("echo", 42));
    QVERIFY(echo.isSuccess());
    QCOMPARE(echo.value, QVariant(42));
    const MethodReply fail = QCoro::waitFor(other.invokeMethod("fail"));
    QVERIFY(fail.isError());
    QCOMPARE(fail.errorCode, "E1");
    QCOMPARE(fail.errorMessage, "broken");
    QVERIFY(QCoro::waitFor(other.invokeMethod("unknown")).isNotImplemented());
    // Calls without an argument leave nothing after the colon, because an invalid QVariant
    // converts to an empty string.
    QCOMPARE(calls, (QStringList{"echo:42", "fail:", "unknown:"}));

    // Another channel name has no handler.
    QVERIFY(QCoro::waitFor(MethodChannel("corvella/other").invokeMethod("echo", 1)).isNotImplemented());
}

void TestMethodChannel::removedHandlerStillAnswersACallInProgress() {
    const MethodChannel channel{QString(ChannelName::system)};
    // Captures live in the lambda object, not in the coroutine frame. This lambda has none, so the
    // waiting coroutine doesn't depend on the handler object that is removed below.
    channel.setMethodCallHandler([](QString, QVariant) -> QCoro::Task<MethodReply> {
        QTimer timer;
        timer.setSingleShot(true);
        // The delay keeps the call unfinished while the handler is being removed.
        timer.start(10);
        co_await timer;
        co_return MethodReply::success(7);
    });
    QCoro::Task<MethodReply> call = channel.invokeMethod("slow");
    channel.setMethodCallHandler({}); // the host tears the channel down while the call waits
    // The call that was already running must deliver its own 7; only the call made afterwards
    // finds no handler.
    const MethodReply reply = QCoro::waitFor(call);
    QVERIFY(reply.isSuccess());
    QCOMPARE(reply.value, QVariant(7));
    QVERIFY(QCoro::waitFor(channel.invokeMethod("slow")).isNotImplemented());
}

// The core application set up here supplies the event loop that the timer and waitFor need.
QTEST_GUILESS_MAIN(TestMethodChannel)
#include "tst_method_channel.moc"
