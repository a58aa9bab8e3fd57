#include <QtTest>

#include "ombrixconstantsv1.h"

class TestConstants : public QObject
{
    Q_OBJECT
private slots:
    void endpoints()
    {
        const QString shortHost = schoolServerHost.section('.', 0, 0);
        QCOMPARE(schoolServerXmlEndpoint, "http://" + shortHost + ":8082/skylane-webadmin-xml/");
        QCOMPARE(schoolServerFilesEndpoint, "http://" + shortHost + "/skylane-webadmin-files/");
        const QUrl login(schoolServerXmlEndpoint + "login.php");
        QCOMPARE(login.port(), 8082);
        QCOMPARE(login.path(), QStringLiteral("/skylane-webadmin-xml/login.php"));
        for (const QString &e : {internetXmlEndpoint, internetFilesEndpoint}) {
            QVERIFY(e.startsWith("https://"));
            QVERIFY(e.endsWith("/"));
            QCOMPARE(QUrl(e).path(), QStringLiteral("/"));
        }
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
        QTest::newRow("whole endpoint") << QByteArray("OMBRIX_SCHOOL_XML_ENDPOINT") << "http://127.0.0.1:9/x/"
                                        << "http://127.0.0.1:9/x/";
        QTest::newRow("empty is ignored") << QByteArray("OMBRIX_SCHOOL_XML_ENDPOINT") << "" << schoolServerXmlEndpoint;
    }
    void overrides()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QString, value);
        QFETCH(QString, schoolXml);
        qputenv(variable.constData(), value.toUtf8());
        const QString got = OmbrixSiteSettingsV1::schoolServerXmlEndpoint();
        qunsetenv(variable.constData());
        QCOMPARE(got, schoolXml);
    }
};

QTEST_APPLESS_MAIN(TestConstants)
#include "tst_constants.moc"
