/*
 * Compares the built-in service addresses, the style strings and the environment overrides with
 * literal values. The fixed constants and static accessors are read directly. The override test
 * sets one variable, reads the school XML address through its accessor and unsets the variable
 * again, so the rows stay independent. No application object is created, as nothing here needs an
 * event loop.
 */
#include <QtTest>

#include "ombrixconstantsv1.h"

class TestConstants : public QObject
{
    Q_OBJECT
private slots:
    void endpoints()
    {
        // Keeps what stands before the first dot, so "serveur.ecole.example" gives "serveur"; a
        // name without a dot comes back whole.
        const QString shortHost = schoolServerHost.section('.', 0, 0);
        QCOMPARE(schoolServerXmlEndpoint, "http://" + shortHost + ":8082/skylane-webadmin-xml/");
        QCOMPARE(schoolServerFilesEndpoint, "http://" + shortHost + "/skylane-webadmin-files/");
        const QUrl login(schoolServerXmlEndpoint + "login.php");
        QCOMPARE(login.port(), 8082);
        QCOMPARE(login.path(), QStringLiteral("/skylane-webadmin-xml/login.php"));
        // The trailing slash is part of the contract: file names are appended to these bases
        // without a separator.
        for (const QString &e : {internetXmlEndpoint, internetFilesEndpoint}) {
            QVERIFY(e.startsWith("https://"));
            QVERIFY(e.endsWith("/"));
            QCOMPARE(QUrl(e).path(), QStringLiteral("/"));
        }
    }

    // Every built-in service address lies under the reserved example domain, so that no
    // answer log or password reaches whoever holds a real name.
    void builtInAddressesUnderTheExampleDomain()
    {
        QStringList all = OmbrixSiteSettingsV1::serviceEndpoints();
        all << OmbrixSiteSettingsV1::feedServiceBase() << OmbrixSiteSettingsV1::forumBase()
            << OmbrixSiteSettingsV1::proxyTestUrl() << OmbrixSiteSettingsV1::pictureCacheBase()
            << OmbrixSiteSettingsV1::keywordServiceBase() << OmbrixSiteSettingsV1::exerciseLogsEndpoint();
        // The school server is addressed by its short name, which has no domain to test, so it is
        // the one host accepted outside ".example".
        const QString school = OmbrixSiteSettingsV1::shortHostName(schoolServerHost);
        for (const QString &address : all) {
            const QString host = QUrl(address).host();
            QVERIFY2(host.endsWith(QLatin1String(".example")) || host == school, qPrintable(address));
        }
        const QUrl logs(OmbrixSiteSettingsV1::exerciseLogsEndpoint());
        QCOMPARE(logs.scheme(), QStringLiteral("https"));
        QCOMPARE(logs.path(), QStringLiteral("/index.php"));
    }

    void styles()
    {
        QCOMPARE(styleBackgroundGreen, QStringLiteral("background-color: #00ff00"));
        QCOMPARE(styleBackgroundRed, QStringLiteral("background-color: #ff0000"));
        QCOMPARE(styleBackgroundPeach, QStringLiteral("background-color: #FFDAB9"));
        QCOMPARE(styleBackgroundCoral, QStringLiteral("background-color: #FF7F50"));
        QCOMPARE(styleBackgroundGray, QStringLiteral("background-color: #CCCCCC"));
        QCOMPARE(styleBackgroundWhite, QStringLiteral("background-color: #FFFFFF"));
    }

    void overrides_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("schoolXml");
        QTest::newRow("school host") << QByteArray("OMBRIX_SCHOOL_SERVER_HOST") << "serveur.ecole.example"
                                     << "http://serveur:8082/skylane-webadmin-xml/";
        // A complete endpoint replaces the computed one as it is, port 9 and path included.
        QTest::newRow("whole endpoint") << QByteArray("OMBRIX_SCHOOL_XML_ENDPOINT") << "http://127.0.0.1:9/x/"
                                        << "http://127.0.0.1:9/x/";
        // An empty value counts as unset, so the built-in address is expected.
        QTest::newRow("empty is ignored") << QByteArray("OMBRIX_SCHOOL_XML_ENDPOINT") << "" << schoolServerXmlEndpoint;
    }
    void overrides()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QString, value);
        QFETCH(QString, schoolXml);
        qputenv(variable.constData(), value.toUtf8());
        const QString got = OmbrixSiteSettingsV1::schoolServerXmlEndpoint();
        // Unset before the comparison, because a failing QCOMPARE returns at once and would leave
        // the variable set for the next row.
        qunsetenv(variable.constData());
        QCOMPARE(got, schoolXml);
    }
};

QTEST_APPLESS_MAIN(TestConstants)
#include "tst_constants.moc"
