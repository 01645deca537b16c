// Requests to end the program arrive on the event loop, once per kind; a second one of a kind gets the
// default handling back.

#include "platform/termination_signals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

namespace {

// What the process does with `signal` now.
void (*disposition(int signal))(int) {
    struct sigaction current = {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

} // namespace

class TestTerminationSignals : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachRequestArrives_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("Ctrl-C") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void eachRequestArrives() {
        QFETCH(int, signal);
        TerminationSignals termination;
        QSignalSpy received(&termination, &TerminationSignals::received);
        QVERIFY(disposition(signal) != SIG_DFL);
        QCOMPARE(::raise(signal), 0);
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toInt(), signal);
        // The next one of this kind would end the program as usual; the others are still caught.
        QVERIFY(disposition(signal) == SIG_DFL);
        for (const int other : {SIGINT, SIGTERM, SIGHUP}) {
            if (other != signal)
                QVERIFY(disposition(other) != SIG_DFL);
        }
    }

    void defaultsComeBack() {
        { TerminationSignals termination; }
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            QVERIFY(disposition(signal) == SIG_DFL);
    }
};

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_termination_signals.moc"
