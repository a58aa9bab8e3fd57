// The sign-on sharing on its own: what an application and the tool make of each message,
// without a network manager.
#include "ombrixlocalsocketipcclientv1.h"
#include "ombrixlocalsocketipcserverv1.h"
#include "ombrixssosharingv1.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Base64 has no colon in its alphabet, so a login or password that holds one can't break the
// colon-separated messages. "pw" becomes "cHc=".
QString b64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

} // namespace

class TestSSOSharing : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // What source() hands out; each test sets it before it builds its OmbrixSSOSharingV1.
    OmbrixSSOSharingV1::Credentials held;
    OmbrixSSOSharingV1::CredentialsSource source()
    {
        // Reads the member at the time of each call, not when the function is made. It captures
        // this, so the test object must outlive whoever holds the function.
        return [this] { return held; };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Settings go to the temporary folder, so the user's own configuration neither affects the
        // run nor is changed by it.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QCoreApplication::setOrganizationName(QStringLiteral("ombrix-tests"));
        // The sockets in a folder of this run.
        qputenv("TMPDIR", QFile::encodeName(dir.path()));
    }
    void init()
    {
        // The application name decides between application and tool. toolAnswersGreetings changes
        // it, so it is put back before each test, and the held credentials are emptied.
        QCoreApplication::setApplicationName(QStringLiteral("tst-sharing"));
        held = {};
    }

    void applicationMessages_data()
    {
        QTest::addColumn<QString>("heldLogin");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("signOnWith"); // "login:password", or empty for none
        QTest::addColumn<bool>("signOff");
        QTest::newRow("tool's answer") << "" << "HELLO:ssoAnswer:" + b64("anne@x.fr") + ":" + b64("pw")
                                       << "anne@x.fr:pw" << false;
        // The pair anonymous and none is what the tool sends when it holds no credentials; it must
        // not be taken for a sign-on.
        QTest::newRow("tool's answer, anonymous")
            << "" << "HELLO:ssoAnswer:" + b64("anonymous") + ":" + b64("none") << "" << false;
        QTest::newRow("short hello") << "" << "HELLO:ssoAnswer" << "" << false;
        QTest::newRow("new credentials") << "" << "IPCSSOLOGIN:" + b64("anne@x.fr") + ":" + b64("pw")
                                         << "anne@x.fr:pw" << false;
        // The login and password already held are not announced again.
        QTest::newRow("own credentials echoed")
            << "anne@x.fr" << "IPCSSOLOGIN:" + b64("anne@x.fr") + ":" + b64("pw") << "" << false;
        // The held password is "pw" here too, so only the login differs, and that announces
        // nothing either.
        QTest::newRow("new login, same password")
            << "anne@x.fr" << "IPCSSOLOGIN:" + b64("autre@x.fr") + ":" + b64("pw") << "" << false;
        // The explicit length of 4 keeps the NUL and the x after it in the encoded bytes; the
        // password comes out as "pw".
        QTest::newRow("password cut at a NUL")
            << "" << "IPCSSOLOGIN:" + b64("anne@x.fr") + ":" + QString::fromLatin1(QByteArray("pw\0x", 4).toBase64())
            << "anne@x.fr:pw" << false;
        // Verbs are matched with their case, so the lower-case form is ignored like an unknown
        // message.
        QTest::newRow("verb in another case") << "" << "ipcssologin:" + b64("anne@x.fr") + ":" + b64("pw") << ""
                                              << false;
        QTest::newRow("short message") << "" << "IPCSSOLOGIN:" + b64("anne@x.fr") << "" << false;
        QTest::newRow("sign-off") << "anne@x.fr" << "SSOLOGOUT" << "" << true;
        QTest::newRow("unknown") << "anne@x.fr" << "QUIT:grovane-dotline" << "" << false;
    }
    void applicationMessages()
    {
        QFETCH(QString, heldLogin);
        QFETCH(QString, message);
        QFETCH(QString, signOnWith);
        QFETCH(bool, signOff);
        // The password is the same in all rows; only the login column decides whether something is
        // held.
        if (!heldLogin.isEmpty())
            held = {heldLogin, QStringLiteral("pw")};
        OmbrixSSOSharingV1 sharing(source());
        QVERIFY(!OmbrixSSOSharingV1::obxIsTool());
        QVERIFY(sharing.obxServer()->obxIsListening());
        QSignalSpy credentials(&sharing, &OmbrixSSOSharingV1::obxCredentialsReceived);
        QSignalSpy signOffs(&sharing, &OmbrixSSOSharingV1::obxSignOffReceived);
        // Called directly, with no socket between, so the signals can be counted as soon as it
        // returns.
        sharing.obxMessageReceived(message);
        QCOMPARE(credentials.count(), signOnWith.isEmpty() ? 0 : 1);
        if (!signOnWith.isEmpty())
            QCOMPARE(credentials.at(0).at(0).toString() + ":" + credentials.at(0).at(1).toString(), signOnWith);
        QCOMPARE(signOffs.count(), signOff ? 1 : 0);
    }

    // An accepted sign-on goes to the tool's server, enciphered, whole.
    void sharedWithTheTool()
    {
        // Must listen before the sharing object is built, because building it is what sends the
        // greeting awaited below.
        OmbrixLocalSocketIpcServerV1 tool(OmbrixSSOSharingV1::obxToolServerName());
        QVERIFY(tool.obxIsListening());
        QSignalSpy received(&tool, &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived);
        OmbrixSSOSharingV1 sharing(source());
        // The greeting first.
        QVERIFY(received.wait(10000));
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("HELLO:tst-sharing:ssoRequest:"));
        sharing.obxShare(QStringLiteral("anne@x.fr"), QStringLiteral("pw"));
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 10000);
        // The received text is plain again and complete, with both fields in Base64.
        QCOMPARE(received.at(1).at(0).toString(), "IPCSSOLOGIN:" + b64("anne@x.fr") + ":" + b64("pw"));
    }

    // The tool answers a greeting with what it holds, to a plainly named server only.
    void toolAnswersGreetings_data()
    {
        QTest::addColumn<QString>("asker");
        QTest::addColumn<QString>("heldLogin");
        QTest::addColumn<QString>("answer"); // empty: none
        QTest::newRow("signed on") << "grovane-dotline" << "anne@x.fr"
                                   << "HELLO:ssoAnswer:" + b64("anne@x.fr") + ":" + b64("pw");
        QTest::newRow("not signed on") << "grovane-dotline" << ""
                                       << "HELLO:ssoAnswer:" + b64("anonymous") + ":" + b64("none");
        // The name in a greeting becomes part of a server name, so one with path parts must get no
        // answer.
        QTest::newRow("a path for a name") << "../grovane-dotline" << "anne@x.fr" << "";
    }
    void toolAnswersGreetings()
    {
        QFETCH(QString, asker);
        QFETCH(QString, heldLogin);
        QFETCH(QString, answer);
        if (!heldLogin.isEmpty())
            held = {heldLogin, QStringLiteral("pw")};
        // Must come before the constructor below, so that the object is built as the tool.
        QCoreApplication::setApplicationName(QStringLiteral("ombrix-quendis"));
        OmbrixSSOSharingV1 tool(source());
        QVERIFY(OmbrixSSOSharingV1::obxIsTool());
        // A server is named after the application and the local user. The greeting gives only the
        // first part; the tool adds the user itself.
        const QString appServer = QStringLiteral("grovane-dotline-") + OmbrixSSOSharingV1::obxLocalUserName();
        OmbrixLocalSocketIpcServerV1 application(appServer);
        QVERIFY(application.obxIsListening());
        QSignalSpy received(&application, &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived);
        QSignalSpy propagated(&tool, &OmbrixSSOSharingV1::obxPropagated);
        tool.obxMessageReceived(QStringLiteral("HELLO:") + asker + QStringLiteral(":ssoRequest:"));
        // Emitted once for every row, also when the asker's name is turned down and no answer goes
        // out.
        QCOMPARE(propagated.count(), 1);
        if (answer.isEmpty()) {
            // Silence can only be shown by waiting: half a second without a message. The server
            // must not have been added to the client's list either, or later sign-ons would be
            // sent to it.
            QVERIFY(!received.wait(500));
            QVERIFY(!tool.obxClient()->obxServers().contains(appServer));
            return;
        }
        QVERIFY(received.wait(10000));
        QCOMPARE(received.at(0).at(0).toString(), answer);
        // Known from then on: a sign-on is relayed to it.
        tool.obxShare(QStringLiteral("autre@x.fr"), QStringLiteral("pw2"));
        // Two messages in all: the answer to the greeting, then the shared sign-on.
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 10000);
        QCOMPARE(received.at(1).at(0).toString(), "IPCSSOLOGIN:" + b64("autre@x.fr") + ":" + b64("pw2"));
    }
};

// Local sockets need an event loop, but no window system.
QTEST_GUILESS_MAIN(TestSSOSharing)
#include "tst_ombrixssosharingv1.moc"
