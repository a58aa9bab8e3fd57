// The credential rule on its own: which addresses may be given the signed-on user's
// credentials, read from the site settings of the environment.
#include "ombrixcredentialrulev1.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The rule is called through static functions, so its inputs here are the environment set in
// initTestCase and the settings store. The exercise log test clears its setting after each row,
// leaving the address from the environment in force.
class TestCredentialRule : public QObject
{
    Q_OBJECT
    QTemporaryDir settingsDir;

private slots:
    void initTestCase()
    {
        QVERIFY(settingsDir.isValid());
        // A QSettings object made without arguments finds its file by these two names, so they are
        // set before the first one is used.
        QCoreApplication::setOrganizationName(QStringLiteral("ombrix-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst-credentialrule"));
        // Sends user settings to the temporary directory, so values written by the tests do not
        // reach the user's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        qputenv("OMBRIX_INTERNET_XML_ENDPOINT", "https://webadmin.example/");
        qputenv("OMBRIX_INTERNET_FILES_ENDPOINT", "https://boxes.example/");
        // The school's two addresses share a host but not a port, 8082 against the default 80, so
        // they are two origins.
        qputenv("OMBRIX_SCHOOL_XML_ENDPOINT", "http://school.lan:8082/xml/");
        qputenv("OMBRIX_SCHOOL_FILES_ENDPOINT", "http://school.lan/files/");
        // The update service and the feeds on the sign-on service's own origin.
        qputenv("OMBRIX_UPDATE_URL", "https://webadmin.example/update");
        qputenv("OMBRIX_FEED_URL", "https://webadmin.example/feeds");
        qputenv("OMBRIX_EXERCISE_LOGS_URL", "https://logs.example/index.php");
        // A value inherited from the shell that starts the test could change which hosts are
        // trusted and upset the expected rows.
        qunsetenv("OMBRIX_TRUSTED_HOSTS");
    }

    void sameOrigin_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        // An https address without a port means 443, so writing it out must make no difference,
        // and neither must the path.
        QTest::newRow("default port written") << "https://h.example/x" << "https://h.example:443/y" << true;
        QTest::newRow("host in capitals") << "http://H.Example/" << "http://h.example/" << true;
        QTest::newRow("scheme differs") << "http://h.example/" << "https://h.example/" << false;
        QTest::newRow("port differs") << "http://h.example:8080/" << "http://h.example/" << false;
        // Two identical addresses are still not the same origin when they have no host, so an
        // equal text alone is not enough.
        QTest::newRow("no host") << "file:///etc/passwd" << "file:///etc/passwd" << false;
    }
    void sameOrigin()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(OmbrixCredentialRuleV1::obxSameOrigin(QUrl(a), QUrl(b)), same);
    }

    // The four answers are independent: an address can be encrypted without being trusted, or
    // share a trusted origin and yet be a public service.
    void rule_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("encryptedOrExempt");
        QTest::addColumn<bool>("publicService");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("sharesOrigin");
        QTest::newRow("sign-on service") << "https://webadmin.example/login.php" << true << false << true << true;
        // It shares scheme, host and port with the sign-on service, yet it must count as public
        // and not trusted, so the path decides here.
        QTest::newRow("update service on its origin")
            << "https://webadmin.example/update/version.xml" << true << true << false << true;
        QTest::newRow("feeds on its origin")
            << "https://webadmin.example/feeds/application/news" << true << true << false << true;
        // Only the scheme differs from the first row, but that changes the origin and loses the
        // encryption, so all four answers are false.
        QTest::newRow("sign-on host over plain http") << "http://webadmin.example/login.php" << false << false << false
                                                      << false;
        QTest::newRow("school server, plain http by design")
            << "http://school.lan:8082/xml/login.php" << true << false << true << true;
        // Plain HTTP is allowed to this machine because nothing crosses the network, but that does
        // not make the address a trusted service.
        QTest::newRow("this machine, plain http") << "http://127.0.0.1:9/x" << true << false << false << false;
        QTest::newRow("exercise log service") << "https://logs.example/index.php" << true << false << true << true;
        QTest::newRow("another host") << "https://elsewhere.example/" << true << false << false << false;
    }
    void rule()
    {
        QFETCH(QString, address);
        QFETCH(bool, encryptedOrExempt);
        QFETCH(bool, publicService);
        QFETCH(bool, trusted);
        QFETCH(bool, sharesOrigin);
        const QUrl url(address);
        QCOMPARE(OmbrixCredentialRuleV1::obxEncryptedOrExempt(url), encryptedOrExempt);
        QCOMPARE(OmbrixCredentialRuleV1::obxIsPublicService(url), publicService);
        QCOMPARE(OmbrixCredentialRuleV1::obxIsTrustedService(url), trusted);
        QCOMPARE(OmbrixCredentialRuleV1::obxSharesOriginWithTrustedService(url), sharesOrigin);
    }

    void exerciseLogsSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("endpoint");
        // True when a setting was given but refused, in which case the endpoint falls back to the
        // address from the environment.
        QTest::addColumn<bool>("ignored");
        // An empty setting counts as no setting: the environment's address is used and nothing is
        // reported as ignored.
        QTest::newRow("none") << "" << "https://logs.example/index.php" << false;
        QTest::newRow("https") << "https://mylogs.example/push" << "https://mylogs.example/push" << false;
        QTest::newRow("plain http to this machine") << "http://localhost:8000/x" << "http://localhost:8000/x" << false;
        QTest::newRow("plain http elsewhere") << "http://mylogs.example/push" << "https://logs.example/index.php"
                                              << true;
    }
    void exerciseLogsSetting()
    {
        QFETCH(QString, setting);
        QFETCH(QString, endpoint);
        QFETCH(bool, ignored);
        // The key must be spelled as here, since it is the one the rule reads; the value goes to
        // the temporary store.
        QSettings().setValue(QStringLiteral("exerciceLogs/url"), setting);
        // Starts as the opposite of the expected answer, so the test fails if the function leaves
        // the flag untouched.
        bool wasIgnored = !ignored;
        QCOMPARE(OmbrixCredentialRuleV1::obxExerciseLogsEndpoint(&wasIgnored), QUrl(endpoint));
        QCOMPARE(wasIgnored, ignored);
        // The setting's service is trusted once accepted.
        QCOMPARE(OmbrixCredentialRuleV1::obxIsTrustedService(QUrl(endpoint)), true);
        // Removes the whole group, so the setting does not carry over to whatever runs next.
        QSettings().remove(QStringLiteral("exerciceLogs"));
    }
};

// No widget is used, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestCredentialRule)
#include "tst_ombrixcredentialrulev1.moc"
