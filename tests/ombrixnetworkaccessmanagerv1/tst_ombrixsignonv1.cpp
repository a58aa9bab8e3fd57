// The sign-on on its own, on a plain QNetworkAccessManager under the stand-in: the status it
// goes through, the challenges it answers and the sign-on form it asks for.
#include "ombrixsignonv1.h"
#include "standin.h"
#include "standincontrol.h"

#include <QAuthenticator>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

// Stands for the identity: records what the sign-on calls on it, and when.
class FakeIdentity : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    QPointer<OmbrixSignOnV1> signOn;
public slots:
    void slotSetFromNetworkReply(QVariant &answer, QNetworkReply *reply)
    {
        Q_UNUSED(answer)
        Q_UNUSED(reply)
        // The status is already 1 here; nobody has heard of it yet.
        calls << QStringLiteral("filled at %1").arg(signOn ? signOn->obxStatus() : -100);
    }
    void obxResetIdentite() { calls << QStringLiteral("reset"); }
};

// Stands for the sign-on form: a showMaximized slot and a signalClosed signal, by name.
class FakeForm : public QObject
{
    Q_OBJECT
public:
    int shown = 0;
signals:
    void signalClosed();
public slots:
    void showMaximized() { ++shown; }
};

class TestSignOn : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    QString base() const { return qEnvironmentVariable("OMBRIX_STANDIN_BASE"); }
    QString otherBase() const { return qEnvironmentVariable("OMBRIX_STANDIN_OTHER_BASE"); }
    QString user() const { return qEnvironmentVariable("OMBRIX_STANDIN_USER"); }
    QString password() const { return qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD"); }

    // What a network manager hands its sign-on: its challenges and its replies.
    static void wire(QNetworkAccessManager &nam, OmbrixSignOnV1 &signOn)
    {
        QObject::connect(&nam, &QNetworkAccessManager::authenticationRequired, &signOn,
                         &OmbrixSignOnV1::obxAnswerChallenge);
        QObject::connect(&nam, &QNetworkAccessManager::finished, &signOn, &OmbrixSignOnV1::obxReplyFinished);
    }
    // Runs one sign-on and returns the status announced; -99 when none came.
    static int signOnOnce(OmbrixSignOnV1 &signOn)
    {
        QSignalSpy announced(&signOn, &OmbrixSignOnV1::obxStatusAnnounced);
        signOn.obxSignOn();
        if (!announced.isEmpty())
            return -100; // never from inside the call
        if (!announced.wait(20000))
            return -99;
        return announced.count() == 1 ? announced.first().first().toInt() : -98;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QNetworkReply *>();
        QVERIFY(dir.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("ombrix-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst-signon"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        qunsetenv("OMBRIX_TRUSTED_HOSTS");
    }
    void init() { standinGet(QStringLiteral("__clear")); }
    void cleanup() { OmbrixSignOnV1::obxSetPopupFactory(nullptr); }

    // Every answer of the service, and the status, failure and words it leaves.
    void signOnAnswers_data()
    {
        QTest::addColumn<bool>("rightPassword");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("requests");
        QTest::newRow("accepted") << true << "" << 1 << int(OmbrixNetworkAccessManagerV1::obxNoFailure) << 2;
        // The second challenge on the same request aborts it.
        QTest::newRow("wrong password") << false << "" << -1 << int(OmbrixNetworkAccessManagerV1::obxCredentialsRefused)
                                        << 2;
        QTest::newRow("fault answer") << true << "fault" << -1 << int(OmbrixNetworkAccessManagerV1::obxAnswerRefused)
                                      << 2;
        QTest::newRow("not a methodResponse")
            << true << "notxmlrpc" << -1 << int(OmbrixNetworkAccessManagerV1::obxAnswerRefused) << 2;
    }
    void signOnAnswers()
    {
        QFETCH(bool, rightPassword);
        QFETCH(QString, fault);
        QFETCH(int, status);
        QFETCH(int, failure);
        QFETCH(int, requests);
        if (!fault.isEmpty())
            standinGet(QStringLiteral("__set?signon=") + fault);

        QNetworkAccessManager nam;
        OmbrixSignOnV1 signOn(&nam);
        wire(nam, signOn);
        FakeIdentity identity;
        identity.signOn = &signOn;
        signOn.obxSetIdentity(&identity);
        QSignalSpy accepted(&signOn, &OmbrixSignOnV1::obxAccepted);
        QSignalSpy sending(&signOn, &OmbrixSignOnV1::obxSending);
        QCOMPARE(signOn.obxStatus(), -1);
        const QString pass = rightPassword ? password() : QStringLiteral("wrong");
        signOn.obxSetLoginPassword(user(), pass);
        QCOMPARE(signOn.obxStatus(), 0);

        QCOMPARE(signOnOnce(signOn), status);
        QCOMPARE(signOn.obxStatus(), status);
        QCOMPARE(int(signOn.obxLastFailure()), failure);
        QCOMPARE(signOn.obxLastError().isEmpty(), status == 1);
        QCOMPARE(sending.count(), 1);
        QCOMPARE(sending.first().first().toUrl().path(), QStringLiteral("/login.php"));
        QCOMPARE(standinJson(QStringLiteral("__requests")).size(), requests);
        if (status == 1) {
            QCOMPARE(identity.calls, QStringList{QStringLiteral("filled at 1")});
            QCOMPARE(accepted.count(), 1);
            QCOMPARE(accepted.first().at(0).toString(), user());
            QCOMPARE(accepted.first().at(1).toString(), pass);
        } else {
            QVERIFY(identity.calls.isEmpty());
            QCOMPARE(accepted.count(), 0);
        }
    }

    // A sign-off ends the session at once; its answer brings the status to 0. The next
    // sign-on goes out on a manager of its own until Qt's cache has been cleared.
    void signOffThenSignOnAgain()
    {
        QNetworkAccessManager nam;
        OmbrixSignOnV1 signOn(&nam);
        wire(nam, signOn);
        FakeIdentity identity;
        signOn.obxSetIdentity(&identity);
        QSignalSpy made(&signOn, &OmbrixSignOnV1::obxSignOnManagerMade);
        signOn.obxSetLoginPassword(user(), password());
        QCOMPARE(signOnOnce(signOn), 1);
        QVERIFY(!signOn.obxCacheHoldsEndedSession());
        QCOMPARE(made.count(), 0);

        QSignalSpy announced(&signOn, &OmbrixSignOnV1::obxStatusAnnounced);
        signOn.obxSignOff();
        QCOMPARE(signOn.obxStatus(), -1);
        QCOMPARE(identity.calls.last(), QStringLiteral("reset"));
        QVERIFY(signOn.obxLogin().isEmpty());
        QVERIFY(signOn.obxPassword().isEmpty());
        QVERIFY(signOn.obxCacheHoldsEndedSession());
        QVERIFY(announced.wait(20000));
        QCOMPARE(announced.first().first().toInt(), 0);
        // The sign-off carried no credentials.
        const QJsonArray seen = standinJson(QStringLiteral("__requests"));
        QCOMPARE(seen.last().toObject()["path"].toString(), QStringLiteral("/logout.php"));
        QCOMPARE(seen.last().toObject()["authorization"].toString(), QString());

        // Nothing tracked runs: new credentials clear the cache once the loop turns.
        QSignalSpy again(&signOn, &OmbrixSignOnV1::obxStatusAnnounced);
        signOn.obxSetLoginPassword(user(), password());
        signOn.obxSignOn();
        QCOMPARE(made.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!signOn.obxCacheHoldsEndedSession(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(again.count(), 1, 20000);
        QCOMPARE(again.first().first().toInt(), 1);
        // The sign-on's own manager is made afresh only for a session that ended.
        QCOMPARE(signOnOnce(signOn), 1);
        QCOMPARE(made.count(), 1);
    }

    // While a tracked request runs, the cache of an ended session is kept (clearing it would
    // end that request); it goes once the request has ended.
    void cacheClearedWhenIdle()
    {
        // A server that answers only when told to.
        QTcpServer held;
        QVERIFY(held.listen(QHostAddress::LocalHost));
        QNetworkAccessManager nam;
        OmbrixSignOnV1 signOn(&nam);
        wire(nam, signOn);
        signOn.obxSetLoginPassword(user(), password());
        QCOMPARE(signOnOnce(signOn), 1);
        QScopedPointer<QNetworkReply> running(
            nam.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/held").arg(held.serverPort())))));
        signOn.obxTrack(running.data());
        QVERIFY(held.waitForNewConnection(20000));
        QTcpSocket *peer = held.nextPendingConnection();

        QSignalSpy announced(&signOn, &OmbrixSignOnV1::obxStatusAnnounced);
        signOn.obxSignOff();
        QVERIFY(announced.wait(20000));
        QCOMPARE(announced.first().first().toInt(), 0);
        // New credentials ask for a clear too: still held back by the running request.
        signOn.obxSetLoginPassword(user(), QStringLiteral("autre"));
        QCoreApplication::processEvents();
        QVERIFY(!running->isFinished());
        QVERIFY(signOn.obxCacheHoldsEndedSession());

        peer->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
        peer->flush();
        QSignalSpy done(running.data(), &QNetworkReply::finished);
        QVERIFY(done.wait(20000));
        QCOMPARE(running->error(), QNetworkReply::NoError);
        QTRY_VERIFY_WITH_TIMEOUT(!signOn.obxCacheHoldsEndedSession(), 10000);
    }

    // Which challenges of other requests get the credentials: the program's own services,
    // and only while signed on.
    void challengeAnswered_data()
    {
        QTest::addColumn<bool>("signedOn");
        QTest::addColumn<bool>("ownService");
        QTest::addColumn<bool>("answered");
        QTest::newRow("signed on, own service") << true << true << true;
        QTest::newRow("signed on, another host") << true << false << false;
        QTest::newRow("not signed on, own service") << false << true << false;
    }
    void challengeAnswered()
    {
        QFETCH(bool, signedOn);
        QFETCH(bool, ownService);
        QFETCH(bool, answered);
        QNetworkAccessManager nam;
        OmbrixSignOnV1 signOn(&nam);
        wire(nam, signOn);
        signOn.obxSetLoginPassword(user(), password());
        if (signedOn)
            QCOMPARE(signOnOnce(signOn), 1);
        QCOMPARE(signOn.obxStatus(), signedOn ? 1 : 0);
        standinGet(QStringLiteral("__clear"));

        const QUrl address((ownService ? base() : otherBase()) + "protected");
        QScopedPointer<QNetworkReply> reply(nam.get(QNetworkRequest(address)));
        QSignalSpy done(reply.data(), &QNetworkReply::finished);
        QVERIFY(done.wait(20000));
        bool credentialsSent = false;
        for (const QJsonValue &v : standinJson(QStringLiteral("__requests")))
            credentialsSent = credentialsSent || !v.toObject()["authorization"].toString().isEmpty();
        if (answered) {
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            QCOMPARE(reply->readAll(), QByteArray("ok"));
        } else {
            QCOMPARE(reply->error(), QNetworkReply::AuthenticationRequiredError);
            QVERIFY(!credentialsSent);
        }
    }

    // Without credentials nothing is sent: the form the program registered is shown, and
    // closing it without a sign-on forgets what was given.
    void formAskedWhenCredentialsMissing()
    {
        QNetworkAccessManager nam;
        OmbrixSignOnV1 signOn(&nam);
        wire(nam, signOn);
        QSignalSpy announced(&signOn, &OmbrixSignOnV1::obxStatusAnnounced);
        signOn.obxSetLoginPassword(user(), QString());

        // No form registered: nothing happens.
        signOn.obxSignOn();
        QVERIFY(!signOn.obxPopup());

        int made = 0;
        OmbrixSignOnV1::obxSetPopupFactory([&made] {
            ++made;
            return new FakeForm;
        });
        signOn.obxSignOn();
        auto *form = qobject_cast<FakeForm *>(signOn.obxPopup());
        QVERIFY(form);
        QCOMPARE(form->shown, 1);
        // The same form again, not a second one.
        signOn.obxSignOn();
        QCOMPARE(made, 1);
        QCOMPARE(form->shown, 2);

        emit form->signalClosed();
        QVERIFY(signOn.obxLogin().isEmpty());
        QTest::qWait(100);
        QCOMPARE(announced.count(), 0);
        QCOMPARE(standinJson(QStringLiteral("__requests")).size(), 0);
    }
};

int main(int argc, char **argv)
{
    ombrixStandinReexec(argc, argv);
    // No widget kit: the sign-on stands without one.
    QCoreApplication app(argc, argv);
    TestSignOn test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ombrixsignonv1.moc"
