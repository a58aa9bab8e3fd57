// What the proxy takes from a discovery script and from http_proxy, without a manager.
#include "ombrixproxyv1.h"

#include <QtTest>

// Qt Test feeds the rows of each _data function one at a time to the slot of the same name. An
// empty host marks input that must be refused, so that column also gives the expected return
// value.
class TestProxyReaders : public QObject
{
    Q_OBJECT
private slots:
    void wpadScript_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("host"); // empty: nothing usable
        QTest::addColumn<int>("port");
        // Both entries are well formed, so cache.lan:3128 can only be right if reading stops at
        // the first one.
        QTest::newRow("first entry wins")
            << "function FindProxyForURL(url, host) { return \"PROXY cache.lan:3128; PROXY other:8080; DIRECT\"; }"
            << "cache.lan" << 3128;
        QTest::newRow("no proxy at all") << "function FindProxyForURL(url, host) { return \"DIRECT\"; }" << "" << 0;
        QTest::newRow("no port") << "return \"PROXY cache.lan; DIRECT\"" << "" << 0;
        // Only the ';' after the port is absent here, and that alone is enough for a refusal.
        QTest::newRow("no semicolon") << "return \"PROXY cache.lan:3128\"" << "" << 0;
        // 70000 is above 65535, the largest quint16. Cut to 16 bits it would pass as port 4464, so
        // it has to be refused, not wrapped.
        QTest::newRow("port out of range") << "return \"PROXY cache.lan:70000;\"" << "" << 0;
        QTest::newRow("not a host name") << "return \"PROXY a/b:3128;\"" << "" << 0;
    }
    void wpadScript()
    {
        QFETCH(QString, script);
        QFETCH(QString, host);
        QFETCH(int, port);
        QString readHost;
        quint16 readPort = 0;
        // The outputs are compared only after a success; what a refused script leaves in them is
        // not fixed by this test.
        QCOMPARE(OmbrixProxyV1::obxReadWpadScript(script, &readHost, &readPort), !host.isEmpty());
        if (!host.isEmpty()) {
            QCOMPARE(readHost, host);
            QCOMPARE(int(readPort), port);
        }
    }

    void proxyVariable_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("host"); // empty: refused
        QTest::addColumn<int>("port");
        QTest::newRow("plain") << "http://cache.lan:3128" << "cache.lan" << 3128;
        QTest::newRow("trailing slash") << "http://cache.lan:3128/" << "cache.lan" << 3128;
        QTest::newRow("no scheme") << "cache.lan:3128" << "" << 0;
        QTest::newRow("credentials in it") << "http://u:p@cache.lan:3128" << "" << 0;
        QTest::newRow("port not a number") << "http://cache.lan:x" << "" << 0;
        // Zero parses as a number, yet it is refused just like the text in the row above.
        QTest::newRow("port zero") << "http://cache.lan:0" << "" << 0;
    }
    void proxyVariable()
    {
        QFETCH(QString, value);
        QFETCH(QString, host);
        QFETCH(int, port);
        QString readHost;
        quint16 readPort = 0;
        QCOMPARE(OmbrixProxyV1::obxReadProxyVariable(value, &readHost, &readPort), !host.isEmpty());
        if (!host.isEmpty()) {
            QCOMPARE(readHost, host);
            QCOMPARE(int(readPort), port);
        }
    }
};

QTEST_GUILESS_MAIN(TestProxyReaders)
#include "tst_ombrixproxyreadersv1.moc"
