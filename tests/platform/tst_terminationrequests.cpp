/*
 * Sends real SIGTERM and SIGHUP to the test's own process and checks that a TerminationRequests
 * object turns them into a Qt signal. Signal handlers belong to the whole process, so one object
 * at a time can hold them; each test makes its own on the stack, and its end frees the handlers
 * for the next test.
 */
#include "terminationrequests.h"
#include "zlvtestmain.h"

#include <QSignalSpy>

#include <csignal>
#include <unistd.h>

// The system's request to end reaches the event loop as a signal, and the
// process goes on: what ends it is the program's own close.
class TestTerminationRequests : public QObject
{
    Q_OBJECT
private slots:
    void systemSignalBecomesRequest_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("logout or shutdown") << int(SIGTERM);
        QTest::newRow("terminal gone") << int(SIGHUP);
    }

    void systemSignalBecomesRequest()
    {
        QFETCH(int, signalNumber);
        TerminationRequests requests;
        QVERIFY(requests.isWatching());
        QSignalSpy spy(&requests, &TerminationRequests::requested);
        // The watcher must exist before this line: by default either signal would end the test
        // process.
        QCOMPARE(::kill(::getpid(), signalNumber), 0);
        // The request may be counted before wait starts, and wait sees only later ones, so the
        // count is asked first.
        QVERIFY(spy.count() == 1 || spy.wait(zlvtest::kEventWaitMs));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), signalNumber);
    }

    void secondWatcherIsRefusedAndFirstKeepsWatching()
    {
        TerminationRequests first;
        TerminationRequests second;
        QVERIFY(first.isWatching());
        QVERIFY(!second.isWatching());
        QSignalSpy spy(&first, &TerminationRequests::requested);
        QCOMPARE(::kill(::getpid(), SIGTERM), 0);
        QVERIFY(spy.count() == 1 || spy.wait(zlvtest::kEventWaitMs));
    }

    void handlersAreGivenBackWhenItGoes()
    {
        struct sigaction before = {};
        // A null new action only reads the handler now set and changes nothing.
        QCOMPARE(::sigaction(SIGTERM, nullptr, &before), 0);
        {
            TerminationRequests requests;
            struct sigaction during = {};
            QCOMPARE(::sigaction(SIGTERM, nullptr, &during), 0);
            QVERIFY(during.sa_handler != before.sa_handler);
        }
        struct sigaction after = {};
        QCOMPARE(::sigaction(SIGTERM, nullptr, &after), 0);
        QVERIFY(after.sa_handler == before.sa_handler);
        // A new watcher can take the signals again.
        TerminationRequests again;
        QVERIFY(again.isWatching());
    }
};

ZLV_TEST_GUILESS_MAIN(TestTerminationRequests)
#include "tst_terminationrequests.moc"
