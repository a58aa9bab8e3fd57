/*
 * Runs a connection tester against loopback ports, once with a listener and once with the port
 * closed again. The signal spies are attached before the run starts, so the first verdict cannot
 * be missed. Each case then waits longer than the restart delay to show that no second attempt
 * follows.
 */
#include <QtTest>
#include <QTcpServer>

#include "ombrixnetworktests.h"

class TestNetworkTests : public QObject
{
    Q_OBJECT
private slots:
    void reachable()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        OmbrixNetworkTests test;
        QSignalSpy ok(&test, &OmbrixNetworkTests::signalOk);
        QSignalSpy error(&test, &OmbrixNetworkTests::signalError);
        test.obxRunTest(QStringLiteral("127.0.0.1"), server.serverPort());
        QVERIFY(ok.wait(10000));
        QVERIFY(ok.at(0).at(0).toInt() < OmbrixNetworkTests::attemptTimeMs);
        // The test is over: no further attempt follows.
        QVERIFY(!error.wait(OmbrixNetworkTests::restartTimeMs + 500));
        QCOMPARE(ok.count(), 1);
    }

    void refusedThenStopped()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close(); // nobody listens there now
        OmbrixNetworkTests test;
        QSignalSpy error(&test, &OmbrixNetworkTests::signalError);
        test.obxRunTest(QStringLiteral("127.0.0.1"), port);
        QVERIFY(error.wait(10000));
        QCOMPARE(error.at(0).at(0).toInt(), 2);
        test.obxStopTest();
        // wait() returns false when its time runs out without a signal, which is the wanted
        // outcome here.
        QVERIFY(!error.wait(OmbrixNetworkTests::restartTimeMs + 500));
        QCOMPARE(error.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestNetworkTests)
#include "tst_ombrixnetworktests.moc"
