/*
 * Sends calls over the system method channel, as registerSystemChannel sets it up for an engine
 * and a window, and checks the three kinds of outcome: a value, success with a null value, and not
 * implemented. Each test makes an engine and a window, registers the handler and waits for the
 * reply coroutine. The handler is reached by channel name and not through the object that set it,
 * which is how cleanup can take it away after each test.
 */
#include "platform/app_engine.h"
#include "system_channel.h"

#include <QCoro/QCoroTask>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

class TestSystemChannel : public QObject {
    Q_OBJECT

private slots:
    // A handler left in place would outlast the engine and window of its test.
    void cleanup() { MethodChannel(ChannelName::system).setMethodCallHandler({}); }

    void availableBytes_data();
    void availableBytes();
    void closeWindow();
    void closeWindowAfterTheWindowIsGone();
    void unknownMethod_data();
    void unknownMethod();
};

void TestSystemChannel::availableBytes_data() {
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<bool>("answered");
    // Only a string naming an existing folder gets a number. The other rows still succeed, but
    // with a null value, and a path given as bytes is not converted.
    QTest::newRow("an existing folder") << QVariant(QDir::tempPath()) << true;
    QTest::newRow("a number instead of a string") << QVariant(qint64(42)) << false;
    QTest::newRow("a path in a byte array") << QVariant(QDir::tempPath().toUtf8()) << false;
    QTest::newRow("no argument") << QVariant() << false;
    QTest::newRow("a path that does not exist")
        << QVariant(QStringLiteral("/no/such/folder/anywhere")) << false;
}

void TestSystemChannel::availableBytes() {
    QFETCH(QVariant, argument);
    QFETCH(bool, answered);
    AppEngine engine;
    QWidget window;
    registerSystemChannel(engine, &window);

    const MethodReply reply = QCoro::waitFor(
        engine.channel(ChannelName::system).invokeMethod(QStringLiteral("availableBytes"), argument));
    QVERIFY(reply.isSuccess());
    QCOMPARE(reply.value.isNull(), !answered);
    if (answered) {
        // 64 bits, because free space easily exceeds the 2 GiB a signed 32-bit number can hold.
        QCOMPARE(reply.value.typeId(), QMetaType::LongLong);
        const qint64 expected = QStorageInfo(argument.toString()).bytesAvailable();
        // Free space moves a little while other programs write; the same volume is what counts.
        QVERIFY(qAbs(reply.value.toLongLong() - expected) < 64 * 1024 * 1024);
        QVERIFY(reply.value.toLongLong() >= 0);
    }
}

void TestSystemChannel::closeWindow() {
    AppEngine engine;
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    registerSystemChannel(engine, &window);

    const MethodReply reply =
        QCoro::waitFor(engine.channel(ChannelName::system).invokeMethod(QStringLiteral("closeWindow")));
    QVERIFY(reply.isSuccess());
    QVERIFY(reply.value.isNull());
    QVERIFY(!window.isVisible());
}

void TestSystemChannel::closeWindowAfterTheWindowIsGone() {
    AppEngine engine;
    auto *window = new QWidget;
    registerSystemChannel(engine, window);
    // The handler was registered with this window and must notice that it is gone: the call
    // succeeds and returns nothing. The argument 5 must not matter either.
    delete window;
    const MethodReply reply =
        QCoro::waitFor(engine.channel(ChannelName::system).invokeMethod(QStringLiteral("closeWindow"), 5));
    QVERIFY(reply.isSuccess());
    QVERIFY(reply.value.isNull());
}

void TestSystemChannel::unknownMethod_data() {
    QTest::addColumn<QString>("method");
    QTest::newRow("quit") << "quit";
    // Names are matched with case, so this is not availableBytes.
    QTest::newRow("differently cased") << "AvailableBytes";
    QTest::newRow("empty") << "";
}

void TestSystemChannel::unknownMethod() {
    QFETCH(QString, method);
    AppEngine engine;
    QWidget window;
    window.show();
    registerSystemChannel(engine, &window);
    const MethodReply reply = QCoro::waitFor(engine.channel(ChannelName::system).invokeMethod(method));
    QVERIFY(reply.isNotImplemented());
    QVERIFY(window.isVisible());
}

QTEST_MAIN(TestSystemChannel)
#include "tst_system_channel.moc"
