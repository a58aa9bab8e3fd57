#include <QtTest>
#include <QApplication>
#include <QDesktopServices>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>

#include "ombrixconstantsv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixlocalsocketipcclientv1.h"
#include "ombrixlocalsocketipcserverv1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixnetworkthreadv1.h"
#include "standin.h"
#include "standincontrol.h"
#include "urlcatcher.h"

// Receiver for the manager's login callbacks, which are handed over as an object and a slot name.
// The counts show whether a callback ran and how many times.
class Callbacks : public QObject
{
    Q_OBJECT
public:
    int successes = 0;
    int failures = 0;
    // Failures of every receiver, the deleted ones too.
    static int allFailures;
public slots:
    void onSuccess() { ++successes; }
    void onFailure()
    {
        ++failures;
        ++allFailures;
    }
};
// Not set back between tests, so a test has to compare it with a value taken earlier and not with
// zero.
int Callbacks::allFailures = 0;

// Keeps every log line, to check what a refused challenge writes.
class LogCollector : public OmbrixLoggingV1::OmbrixLogDestinationV1
{
public:
    // The level is not kept. The lock allows write() to run on another thread than the test that
    // calls take().
    void write(const QString &message, OmbrixLoggingV1::OmbrixLogLevelV1) override
    {
        QMutexLocker lock(&mutex);
        lines << message;
    }
    bool isValid() override { return true; }
    QStringList take()
    {
        // Flushed before the lock is taken: a flush may deliver lines through write(), which needs
        // the same mutex, so the other order could block for good.
        OmbrixLoggingV1::OmbrixLoggerV1::flush();
        QMutexLocker lock(&mutex);
        QStringList all;
        // Swapping with an empty list also empties the collector, so the next take() returns only
        // what was logged after this one.
        all.swap(lines);
        return all;
    }

private:
    QMutex mutex;
    QStringList lines;
};

// Qt Test calls init() and cleanup() around each data row as well as each plain test, so neither
// the identity nor the recorded requests carry over from one to the next.
class TestNetworkAccessManager : public QObject
{
    Q_OBJECT
private:
    // The tests append paths directly, as in base() + "plain", so the address has to end with a
    // slash.
    QString base() const { return qEnvironmentVariable("OMBRIX_STANDIN_BASE"); }
    // Same machine, another port: not one of the program's services.
    QString otherBase() const { return qEnvironmentVariable("OMBRIX_STANDIN_OTHER_BASE"); }
    // QUrl gives -1 when the address names no port, so this suits only addresses that write theirs
    // out.
    int portOf(const QString &address) const { return QUrl(address).port(); }
    QString user() const { return qEnvironmentVariable("OMBRIX_STANDIN_USER"); }
    QString password() const { return qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD"); }

    QJsonArray serverRequests() { return standinJson(QStringLiteral("__requests")); }
    // The query goes out as it is, for example signon=drop.
    void setFault(const QString &query) { standinGet(QStringLiteral("__set?") + query); }
    void clearServer() { standinGet(QStringLiteral("__clear")); }
    // Runs one sign-on and returns the status it announced.
    int signOn(OmbrixNetworkAccessManagerV1 &nam)
    {
        // The spy is set before the call so that a status emitted too early is seen. The results
        // -100 (emitted inside the call) and -99 (nothing within 20 seconds) match no real status,
        // so the caller's comparison fails on them.
        QSignalSpy status(&nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        nam.obxSSOLogin();
        // Never emitted from inside the call itself.
        if (status.count() != 0)
            return -100;
        if (!status.wait(20000))
            return -99;
        return status.first().first().toInt();
    }

private slots:
    void initTestCase()
    {
        // A signal spy can record an argument only if its type is known to the meta-type system,
        // and finished(QNetworkReply*) is watched further down.
        qRegisterMetaType<QNetworkReply *>();
        QVERIFY(settingsDir.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("ombrix-tests"));
        // Besides the settings file, this name is also the first part of the name of the manager's
        // local socket; sharingMessages() builds that name the same way.
        QCoreApplication::setApplicationName(QStringLiteral("tst-nam"));
        // Has to come before the first QSettings object, so that the tests neither read nor clear
        // the real user's settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings().clear();
        // The managers' local sockets in a folder of this run, away from other runs' ones.
        QDir().mkpath(settingsDir.filePath("tmp"));
        qputenv("TMPDIR", QFile::encodeName(settingsDir.filePath("tmp")));
        // A list inherited from the caller's environment would add trusted hosts and turn the rows
        // that expect a refusal around.
        qunsetenv("OMBRIX_TRUSTED_HOSTS");
        logs = QSharedPointer<LogCollector>::create();
        // The most talkative level, so that the searches for the password cover the detailed lines
        // too.
        OmbrixLoggingV1::OmbrixLoggerV1::instance().setCurrentLevel(OmbrixLoggingV1::LevelTrace);
        OmbrixLoggingV1::OmbrixLoggerV1::instance().addDestination(logs);
        // A log file as the program writes it, searched for the password at the end.
        logFile = settingsDir.filePath(QStringLiteral("tst-nam.log"));
        OmbrixLoggingV1::OmbrixLoggerV1::instance().addDestination(
            OmbrixLoggingV1::createFileDestination(logFile, OmbrixLoggingV1::SizeRotation, 4194304, 5));
    }
    void init()
    {
        identity = new OmbrixIdentitesV1(qApp);
        clearServer();
    }
    void cleanup()
    {
        // The managers are locals of the test functions and are gone by now, so none is left
        // pointing at the deleted identity.
        delete identity;
        // Drops the short sign-on limit that failedSignOn() stores, which would otherwise apply to
        // the tests after it.
        QSettings().remove(QStringLiteral("network"));
    }
    void cleanupTestCase()
    {
        // Lines still queued have to reach the file before it is read.
        OmbrixLoggingV1::OmbrixLoggerV1::flush();
        QFile file(logFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray all = file.readAll();
        // An empty file would let the two searches below pass without proving anything.
        QVERIFY(all.size() > 0);
        QVERIFY(!all.contains(password().toUtf8()));
        // Base64 is the form in which the sharing messages carry the password, so a logged message
        // would show up here.
        QVERIFY(!all.contains(password().toUtf8().toBase64()));
    }

    // Every way a sign-on can fail ends at -1 with the failure callback, once, and a message.
    void failedSignOn_data()
    {
        QTest::addColumn<QString>("fault");
        // The password to try; empty stands for the right one.
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("endpoint"); // the variable naming the service, or "" for the usual one
        // A piece of the user-visible message, which is in French; it has to tell the kinds of
        // failure apart for the reader.
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("failure");
        using M = OmbrixNetworkAccessManagerV1;
        QTest::newRow("wrong password") << ""
                                        << "wrong"
                                        << ""
                                        << "mot de passe" << int(M::obxCredentialsRefused);
        QTest::newRow("fault answer") << "signon=fault"
                                      << ""
                                      << ""
                                      << "refusé" << int(M::obxAnswerRefused);
        QTest::newRow("not an XML-RPC answer") << "signon=notxmlrpc"
                                               << ""
                                               << ""
                                               << "refusé" << int(M::obxAnswerRefused);
        QTest::newRow("dropped connection") << "signon=drop"
                                            << ""
                                            << ""
                                            << "joignable" << int(M::obxUnreachable);
        QTest::newRow("refused connection") << ""
                                            << ""
                                            << "OMBRIX_STANDIN_REFUSED_BASE"
                                            << "joignable" << int(M::obxUnreachable);
        // Accepts the request and stays quiet, so only the manager's own limit of 1500 ms can end
        // the wait.
        QTest::newRow("never answers") << "signon=silent"
                                       << ""
                                       << ""
                                       << "ne répond pas" << int(M::obxNoAnswer);
        // A byte every 200 ms: alive all along, but far from done when the limit comes.
        QTest::newRow("answer dripping") << "drip=200"
                                         << ""
                                         << ""
                                         << "ne répond pas" << int(M::obxNoAnswer);
        QTest::newRow("certificate refused") << ""
                                             << ""
                                             << "OMBRIX_STANDIN_UNTRUSTED_TLS_BASE"
                                             << "sécurisée" << int(M::obxCertificateRefused);
    }
    void failedSignOn()
    {
        QFETCH(QString, fault);
        QFETCH(QString, pass);
        QFETCH(QString, endpoint);
        QFETCH(QString, words);
        QFETCH(int, failure);
        if (!fault.isEmpty())
            setFault(fault);
        const QByteArray usual = qgetenv("OMBRIX_INTERNET_XML_ENDPOINT");
        // Puts the usual address back even if a check below fails and leaves the function early.
        auto restoreEndpoint = qScopeGuard([usual] { qputenv("OMBRIX_INTERNET_XML_ENDPOINT", usual); });
        if (!endpoint.isEmpty())
            qputenv("OMBRIX_INTERNET_XML_ENDPOINT", qgetenv(endpoint.toLatin1().constData()));
        // Has to be stored before the sign-on starts; it lets the silent and the dripping rows end
        // after about a second and a half.
        QSettings().setValue(QStringLiteral("network/ssoTimeoutMs"), 1500);
        OmbrixNetworkAccessManagerV1 nam;
        nam.setIdentity(identity);
        Callbacks cb;
        nam.obxSSOSetLoginSuccessSlot(&cb, SLOT(onSuccess()));
        nam.obxSSOSetLoginFailureSlot(&cb, SLOT(onFailure()));
        nam.obxSSOSetLoginPassword(user(), pass.isEmpty() ? password() : pass);
        // Watched because a failed sign-on must not fill the identity, not even from a partly read
        // answer.
        QSignalSpy loaded(identity, &OmbrixIdentitesV1::signalLoaded);
        QSignalSpy status(&nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        nam.obxSSOLogin();
        QVERIFY(status.wait(20000));
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).toInt(), -1);
        QCOMPARE(nam.obxGetSSOAuthStatus(), -1);
        QCOMPARE(loaded.count(), 0);
        // Polled and not checked at once, since the callback may run later than the status signal.
        QTRY_COMPARE_WITH_TIMEOUT(cb.failures, 1, 10000);
        QCOMPARE(cb.successes, 0);
        QVERIFY2(nam.obxGetSSOLastError().contains(words), qPrintable(nam.obxGetSSOLastError()));
        // The text and the failure code are checked separately: both must name the same cause.
        QCOMPARE(int(nam.obxGetSSOLastFailure()), failure);
        // The same manager signs on once the service behaves again.
        restoreEndpoint.dismiss();
        qputenv("OMBRIX_INTERNET_XML_ENDPOINT", usual);
        clearServer();
        // Set again because the row may have left a wrong password in the manager.
        nam.obxSSOSetLoginPassword(user(), password());
        QCOMPARE(signOn(nam), 1);
        // A successful sign-on also wipes the message left by the failure.
        QCOMPARE(nam.obxGetSSOLastError(), QString());
        QCOMPARE(cb.successes, 0); // the one-shot callbacks were spent
    }

    // The jobs moved into classes of their own; the manager's slots stay, in their order,
    // for whoever reaches them by name.
    void slotsKeptByName()
    {
        // indexOfSlot() wants signatures in Qt's normalized form, without spaces or const
        // references, and gives -1 for a slot it does not find.
        const QMetaObject *meta = &OmbrixNetworkAccessManagerV1::staticMetaObject;
        const QList<QByteArray> named{
            "obxProxyConfigTest(QString)",
            "obxSSOPopupEnable(bool)",
            "slotProxyAuthenticationRequired(QNetworkProxy,QAuthenticator*)",
            "slotSSOAuth(QNetworkReply*,QAuthenticator*)",
            "slotFinishedReplies(QNetworkReply*)",
            "slotSSOPopupClosed()",
            "slotLocalSocketMessageReceived(QString)",
            "slotSslErrors(QNetworkReply*,QList<QSslError>)",
            "slotInternetUnavailable(int,int)",
            "slotInternetAvailable(int)",
        };
        // With -1 as the start, the first slot only has to exist. Each later index must be larger
        // than the one before, which fixes the order but allows other slots in between.
        int previous = -1;
        for (const QByteArray &signature : named) {
            const int index = meta->indexOfSlot(signature.constData());
            QVERIFY2(index >= 0, signature.constData());
            QVERIFY2(index > previous, signature.constData());
            previous = index;
        }
    }

    // The four service roots are current certificates, trusted by every TLS connection
    // once the manager has sent a secure request.
    void certificates()
    {
        OmbrixNetworkAccessManagerV1 nam;
        // The outcome of this request is not checked: it only has to be sent over HTTPS for the
        // manager to set up the certificates.
        QNetworkRequest secure{QUrl(QStringLiteral("https://127.0.0.1:1/"))};
        QScopedPointer<QNetworkReply> reply(nam.get(secure));
        QSignalSpy done(reply.data(), &QNetworkReply::finished);
        // A reply that failed early has already emitted finished(), and waiting for the signal
        // then would only run into the timeout.
        QVERIFY(reply->isFinished() || done.wait(20000));
        // Read after the request and not before, because the manager changes this shared default
        // when it sends.
        const QList<QSslCertificate> trusted = QSslConfiguration::defaultConfiguration().caCertificates();
        for (const char *name : {"sslrapidssl-01", "sslgeotrust-01", "ssladdtrust-01", "sslpositive-01"}) {
            QFile file(QStringLiteral(":/ombrixnetworkaccessmanagerv1/") + QLatin1String(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            const QSslCertificate certificate(file.readAll(), QSsl::Pem);
            QVERIFY2(!certificate.isNull(), name);
            // The margin makes the test fail while a root still has almost three years to run,
            // which leaves time to replace it.
            QVERIFY2(certificate.expiryDate() > QDateTime::currentDateTime().addYears(3), name);
            QVERIFY2(trusted.contains(certificate), name);
        }
    }

    // What an application does with each sharing message its server receives.
    void sharingMessages_data()
    {
        QTest::addColumn<bool>("signedOnBefore");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("status"); // the status announced, or 99 for none
        // Base64 has no colon in its alphabet, so a login or password holding one cannot upset the
        // splitting of the message at its colons.
        const auto b64 = [](const QString &t) { return QString::fromLatin1(t.toUtf8().toBase64()); };
        const QString u = b64(user()), p = b64(password());
        // Two fields after HELLO:ssoAnswer, the login and then the password; they are taken over
        // and a sign-on follows.
        QTest::newRow("tool's answer") << false << "HELLO:ssoAnswer:" + u + ":" + p << 1;
        QTest::newRow("tool's answer, anonymous")
            << false << "HELLO:ssoAnswer:" + b64("anonymous") + ":" + b64("none") << 99;
        QTest::newRow("new credentials") << false << "IPCSSOLOGIN:" + u + ":" + p << 1;
        // Credentials that match the ones already in use start no second sign-on.
        QTest::newRow("own credentials echoed") << true << "IPCSSOLOGIN:" + u + ":" + p << 99;
        // A signed-on manager announces nothing for a different login either, even when the
        // password is its own.
        QTest::newRow("new login, same password")
            << true << "IPCSSOLOGIN:" + b64("autre@nubrant.example") + ":" + p << 99;
        // The verbs are compared with case, so this is an unknown message.
        QTest::newRow("verb in another case") << false << "ipcssologin:" + u + ":" + p << 99;
        // The password field is missing; the message has to be dropped, not completed with an
        // empty password.
        QTest::newRow("short message") << false << QStringLiteral("IPCSSOLOGIN:") + u << 99;
        QTest::newRow("short hello") << false << QStringLiteral("HELLO:ssoAnswer") << 99;
        // A sibling's sign-off ends this session too, and 0 is the status announced for it.
        QTest::newRow("sign-off") << true << QStringLiteral("SSOLOGOUT") << 0;
        QTest::newRow("sign-off when not signed on") << false << QStringLiteral("SSOLOGOUT") << 99;
        QTest::newRow("unknown") << true << QStringLiteral("QUIT:grovane-dotline") << 99;
    }
    void sharingMessages()
    {
        QFETCH(bool, signedOnBefore);
        QFETCH(QString, message);
        QFETCH(int, status);
        OmbrixNetworkAccessManagerV1 nam;
        nam.setIdentity(identity);
        // Without a listening server the message would never come in, and the rows that expect no
        // status would pass for the wrong reason.
        QVERIFY(nam.obxIpcServer()->obxIsListening());
        if (signedOnBefore) {
            nam.obxSSOSetLoginPassword(user(), password());
            // signOn() has waited for its status, and the spy below is made afterwards, so this 1
            // is not taken for the message's effect.
            QCOMPARE(signOn(nam), 1);
        }
        QSignalSpy announced(&nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        // The name the manager listens under: application name, a dash, local user name. A sibling
        // can reach it only by building the same one.
        const QString name =
            QCoreApplication::applicationName() + "-" + OmbrixNetworkAccessManagerV1::obxLocalUserName();
        OmbrixLocalSocketIpcClientV1 sibling(name);
        QSignalSpy received(nam.obxIpcServer(), &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived);
        sibling.obxSlotSendMessageToServer(message, name);
        // Makes sure that the message did arrive, so that silence afterwards means it was ignored.
        QVERIFY(received.wait(10000));
        if (status == 99) {
            QVERIFY(!announced.wait(500));
        } else {
            QVERIFY(announced.wait(20000));
            QCOMPARE(announced.at(0).at(0).toInt(), status);
            if (status == 1)
                QCOMPARE(nam.obxGetSSOLogin(), user());
        }
    }

    // New credentials go out at once, not after the transfers still running.
    void signOnDuringARunningDownload()
    {
        OmbrixNetworkAccessManagerV1 nam;
        nam.setIdentity(identity);
        nam.obxSSOSetLoginPassword(user(), password());
        QCOMPARE(signOn(nam), 1);
        // 40 bytes, one every half second.
        QScopedPointer<QNetworkReply> download(nam.get(QNetworkRequest(QUrl(base() + "~download-drip/progress/40"))));
        QTRY_VERIFY(!serverRequests().isEmpty());
        nam.obxSSOSetLoginPassword(QStringLiteral("autre@nubrant.example"), password());
        QSignalSpy status(&nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        nam.obxSSOLogin();
        // The download needs 40 times half a second, so 20 seconds; a sign-on queued behind it
        // could not be answered within these 10.
        QVERIFY(status.wait(10000));
        QCOMPARE(status.first().first().toInt(), -1); // the stand-in knows one user only
        QVERIFY(download->isRunning());
        nam.obxSSOSetLoginPassword(user(), password());
        QCOMPARE(signOn(nam), 1);
        // Neither the refused nor the accepted sign-on may cut a transfer that has nothing to do
        // with it.
        QVERIFY(download->isRunning());
        // Ends the download here instead of sitting out the rest of its 20 seconds.
        download->abort();
    }

    // The limit counts from the sending, whatever trickles in meanwhile.
    void requestDeadlineCountsFromSending_data()
    {
        QTest::addColumn<int>("transferTimeout");
        QTest::addColumn<int>("deadline");
        // The limit comes from Qt's own transfer timeout on the request, with no deadline given by
        // name.
        QTest::newRow("transfer timeout") << 1500 << 0;
        // The limit comes from obxSetDeadline() alone, with Qt's transfer timeout left unset.
        QTest::newRow("named deadline") << 0 << 1500;
    }
    void requestDeadlineCountsFromSending()
    {
        QFETCH(int, transferTimeout);
        QFETCH(int, deadline);
        OmbrixNetworkAccessManagerV1 nam;
        QNetworkRequest request(QUrl(base() + "~deadline-drip/progress/400"));
        // Zero means that this limit is not set, so each row tests one way of giving it.
        if (transferTimeout)
            request.setTransferTimeout(transferTimeout);
        if (deadline)
            OmbrixNetworkAccessManagerV1::obxSetDeadline(request, deadline);
        QScopedPointer<QNetworkReply> reply(nam.get(request));
        QSignalSpy done(reply.data(), &QNetworkReply::finished);
        // Served to the end it would take over three minutes.
        QVERIFY(done.wait(15000));
        // A cancelled reply can have several causes; the two checks below tell that it was the
        // time limit and not the size limit.
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QVERIFY(OmbrixNetworkAccessManagerV1::obxDeadlinePassed(reply.data()));
        QVERIFY(!OmbrixNetworkAccessManagerV1::obxSizeLimitPassed(reply.data()));
    }

    // A transfer is cut once its size passes the limit, declared or counted; what fits is kept.
    void sizeLimit_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("cut");
        // The limit set in the test is 64 * 1024 = 65536 bytes, so 70000 is over it and 60000
        // under.
        QTest::newRow("declared larger") << "progress/70000" << true;
        QTest::newRow("within the limit") << "progress/60000" << false;
        // Without a declared size the excess only shows while the bytes come in, so the manager
        // has to count them.
        QTest::newRow("no declared size, larger") << "flood/8000000" << true;
        QTest::newRow("no declared size, within") << "flood/60000" << false;
    }
    void sizeLimit()
    {
        QFETCH(QString, path);
        QFETCH(bool, cut);
        OmbrixNetworkAccessManagerV1 nam;
        QScopedPointer<QNetworkReply> reply(nam.get(QNetworkRequest(QUrl(base() + path))));
        // The limit is put on a reply that has already been started, but before the event loop
        // runs again.
        OmbrixNetworkAccessManagerV1::obxLimitSize(reply.data(), 64 * 1024);
        QSignalSpy done(reply.data(), &QNetworkReply::finished);
        QVERIFY(done.wait(20000));
        QCOMPARE(OmbrixNetworkAccessManagerV1::obxSizeLimitPassed(reply.data()), cut);
        if (cut) {
            QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        } else {
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            // The part after the slash is the size asked for: "progress/60000" gives 60000, so the
            // whole body must be there.
            QCOMPARE(reply->readAll().size(), path.section('/', 1).toInt());
        }
    }

    // New credentials are asked for again: Qt's memory of the last ones does not answer.
    void newCredentialsAreUsed()
    {
        OmbrixNetworkAccessManagerV1 nam;
        nam.setIdentity(identity);
        nam.obxSSOSetLoginPassword(user(), password());
        QCOMPARE(signOn(nam), 1);
        // If the accepted credentials still answered the challenge, this would come out as 1.
        nam.obxSSOSetLoginPassword(user(), QStringLiteral("wrong"));
        QCOMPARE(signOn(nam), -1);
        nam.obxSSOSetLoginPassword(user(), password());
        QCOMPARE(signOn(nam), 1);
        // The same check for the login: the right password under another name has to be refused.
        nam.obxSSOSetLoginPassword(QStringLiteral("autre@nubrant.example"), password());
        QCOMPARE(signOn(nam), -1);
    }

    void acceptedSignOn()
    {
        OmbrixNetworkAccessManagerV1 nam;
        nam.setIdentity(identity);
        // A manager without credentials reports -1, the same value as after a refusal.
        QCOMPARE(nam.obxGetSSOAuthStatus(), -1);
        QCOMPARE(nam.objectName(), QStringLiteral("obxNetworkAccessManager"));
        Callbacks cb;
        nam.obxSSOSetLoginSuccessSlot(&cb, SLOT(onSuccess()));
        nam.obxSSOSetLoginFailureSlot(&cb, SLOT(onFailure()));
        nam.obxSSOSetLoginPassword(user(), password());
        // Setting credentials moves the status from -1 to 0, which means ready but not signed on;
        // only an accepted sign-on makes it 1.
        QCOMPARE(nam.obxGetSSOAuthStatus(), 0);

        QSignalSpy loaded(identity, &OmbrixIdentitesV1::signalLoaded);
        QCOMPARE(signOn(nam), 1);
        QCOMPARE(nam.obxGetSSOAuthStatus(), 1);
        // The identity is filled before the status is announced.
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(identity->obxGetNom(), QStringLiteral("Durand"));
        QCOMPARE(identity->obxGetPrenom(), QStringLiteral("Zoé"));
        QCOMPARE(identity->obxGetGroupes(), (QStringList{"a", "b", "c"}));
        QTRY_COMPARE_WITH_TIMEOUT(cb.successes, 1, 10000);
        QCOMPARE(cb.failures, 0);

        // The credentials only travel as the answer to the challenge.
        const QJsonArray seen = serverRequests();
        // The first request goes out bare and is challenged; the second repeats it with the
        // header.
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].toObject()["authorization"].toString(), QString());
        QVERIFY(seen[1].toObject()["authorization"].toString().startsWith("Basic "));
        for (const QJsonValue &v : seen) {
            const QJsonObject o = v.toObject();
            QCOMPARE(o["method"].toString(), QStringLiteral("POST"));
            QCOMPARE(o["path"].toString(), QStringLiteral("/login.php"));
            QVERIFY(o["body"].toString().contains("<methodName>ombrix.sso.login</methodName>"));
            // The password may appear in the Authorization header only, neither in the XML body
            // nor, by the next check, in the address.
            QVERIFY(!o["body"].toString().contains(password()));
            QVERIFY(!o["path"].toString().contains(password()));
            // The service sees the application's name and version, joined by a slash.
            QCOMPARE(o["userAgent"].toString(),
                     QCoreApplication::applicationName() + "/" + QCoreApplication::applicationVersion());
        }

        // A second accepted sign-on does not run the one-shot callback again.
        QCOMPARE(signOn(nam), 1);
        // The callback may come after the status, so a second call gets a moment to show itself
        // before the count is checked.
        QTest::qWait(100);
        QCOMPARE(cb.successes, 1);
    }

    void refusedSignOn()
    {
        OmbrixNetworkAccessManagerV1 nam;
        nam.setIdentity(identity);
        Callbacks cb;
        // No success slot is given in this test: the manager has to cope with only one of the two.
        nam.obxSSOSetLoginFailureSlot(&cb, SLOT(onFailure()));
        nam.obxSSOSetLoginPassword(user(), QStringLiteral("wrong"));
        QSignalSpy loaded(identity, &OmbrixIdentitesV1::signalLoaded);
        QCOMPARE(signOn(nam), -1);
        QCOMPARE(nam.obxGetSSOAuthStatus(), -1);
        QCOMPARE(loaded.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(cb.failures, 1, 10000);
        // One unauthenticated try, one with the (wrong) credentials, then aborted.
        QCOMPARE(serverRequests().size(), 2);

        // A receiver deleted before the answer is not called, and its slot is used up with it:
        // neither the earlier receiver nor a later refusal brings it back.
        const int calls = Callbacks::allFailures;
        // On the heap, so that it can be destroyed while the manager still has it registered.
        auto *gone = new Callbacks;
        nam.obxSSOSetLoginFailureSlot(gone, SLOT(onFailure()));
        delete gone;
        QCOMPARE(signOn(nam), -1);
        QCOMPARE(signOn(nam), -1);
        QTest::qWait(200);
        // Compared with the shared count, because a deleted receiver has no counter of its own
        // left to read.
        QCOMPARE(Callbacks::allFailures, calls);
        QCOMPARE(cb.failures, 1);

        // The manager still calls a receiver given afterwards, once.
        Callbacks later;
        nam.obxSSOSetLoginFailureSlot(&later, SLOT(onFailure()));
        QCOMPARE(signOn(nam), -1);
        QTRY_COMPARE_WITH_TIMEOUT(later.failures, 1, 10000);
        QCOMPARE(signOn(nam), -1);
        QTest::qWait(200);
        QCOMPARE(later.failures, 1);
        QCOMPARE(cb.failures, 1);
    }

    void missingCredentialsSendNothing_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("pass");
        // One half of the credentials is as good as none: nothing may be sent, and no failure is
        // announced.
        QTest::newRow("no password") << "eleve@nubrant.example"
                                     << "";
        QTest::newRow("no login") << ""
                                  << "x";
    }
    void missingCredentialsSendNothing()
    {
        QFETCH(QString, login);
        QFETCH(QString, pass);
        OmbrixNetworkAccessManagerV1 nam;
        nam.setIdentity(identity);
        nam.obxSSOSetLoginPassword(login, pass);
        QSignalSpy status(&nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        nam.obxSSOLogin();
        // The silence covers the status signal as well, so a caller waiting for it here would wait
        // in vain.
        QTest::qWait(200);
        QCOMPARE(status.count(), 0);
        QCOMPARE(serverRequests().size(), 0);
    }

    void schoolLoginGoesToSchoolEndpoint()
    {
        // The stand-in knows only the internet user: the school server refuses this one.
        OmbrixNetworkAccessManagerV1 nam;
        nam.setIdentity(identity);
        // What follows the @ selects the service, and the school's host leads to the school
        // endpoint.
        nam.obxSSOSetLoginPassword("prof@" + schoolServerHost, password());
        QCOMPARE(signOn(nam), -1);
        const QJsonArray seen = serverRequests();
        // The loop below would pass on an empty list, so at least one request has to be there.
        QVERIFY(!seen.isEmpty());
        for (const QJsonValue &v : seen)
            QCOMPARE(v.toObject()["path"].toString(), QStringLiteral("/school/login.php"));
    }

    void otherRepliesLeftAlone()
    {
        OmbrixNetworkAccessManagerV1 nam;
        nam.setIdentity(identity);
        QNetworkReply *mine = nam.get(QNetworkRequest(QUrl(base() + "plain")));
        // A request that belongs to other code: the manager sees its finish too, but must neither
        // read nor delete the reply.
        mine->setObjectName(QStringLiteral("OnlineUpdateRequest"));
        // Turns null by itself if the reply is destroyed, which makes a wrong deletion visible.
        QPointer<QNetworkReply> guard(mine);
        QSignalSpy finished(&nam, &QNetworkAccessManager::finished);
        QVERIFY(finished.wait(20000));
        // deleteLater() only takes effect when deferred deletions are handled; forcing that here
        // keeps the check below from coming too early.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
        QCOMPARE(mine->readAll(), QByteArray("plain"));
        // The reply was left to its caller, so the caller deletes it.
        delete mine;
    }

    void otherRequestsAuthenticatedOnlyWhenSignedOn()
    {
        OmbrixNetworkAccessManagerV1 nam;
        nam.setIdentity(identity);
        nam.obxSSOSetLoginPassword(user(), password());
        // The credentials are set, but the status is still 0, and that is not enough for a
        // challenge to be answered.
        QScopedPointer<QNetworkReply> before(nam.get(QNetworkRequest(QUrl(base() + "protected"))));
        QSignalSpy done1(before.data(), &QNetworkReply::finished);
        QVERIFY(done1.wait(20000));
        QCOMPARE(before->error(), QNetworkReply::AuthenticationRequiredError);

        QCOMPARE(signOn(nam), 1);
        QScopedPointer<QNetworkReply> after(nam.get(QNetworkRequest(QUrl(base() + "protected"))));
        QSignalSpy done2(after.data(), &QNetworkReply::finished);
        QVERIFY(done2.wait(20000));
        // The same address that was refused before: the session alone makes the difference.
        QCOMPARE(after->error(), QNetworkReply::NoError);
        QCOMPARE(after->readAll(), QByteArray("ok"));
    }

    void signOff()
    {
        OmbrixNetworkAccessManagerV1 nam;
        nam.setIdentity(identity);
        QSignalSpy status(&nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        // Also no request to the service, as there is no session to end.
        nam.obxSSOLogout(); // status -1: nothing at all
        QTest::qWait(100);
        QCOMPARE(status.count(), 0);
        QCOMPARE(serverRequests().size(), 0);

        nam.obxSSOSetLoginPassword(user(), password());
        QCOMPARE(signOn(nam), 1);
        // Removes the 1 of the sign-on, so the first entry left is that of the sign-off.
        status.clear();
        nam.obxSSOLogout();
        // The getter drops to -1 at once, before the service has answered; the signal that follows
        // the answer carries 0.
        QCOMPARE(nam.obxGetSSOAuthStatus(), -1);
        QCOMPARE(identity->obxGetNom(), QString());
        // The password is forgotten at once as well, so a later challenge finds nothing to answer
        // with.
        QCOMPARE(nam.obxGetSSOPassword(), QString());
        QVERIFY(status.wait(20000));
        QCOMPARE(status.first().first().toInt(), 0);
        const QJsonArray seen = serverRequests();
        QCOMPARE(seen.last().toObject()["path"].toString(), QStringLiteral("/logout.php"));
        // The sign-off request itself travels without credentials.
        QCOMPARE(seen.last().toObject()["authorization"].toString(), QString());
    }

    // Requests running at sign-off, or sent right after it, still end; none of them
    // carries the ended session's credentials, and neither does the next sign-on.
    void requestsAroundSignOff_data()
    {
        QTest::addColumn<bool>("slowRunning");
        QTest::addColumn<bool>("sentAfter");
        QTest::newRow("nothing running") << false << false;
        QTest::newRow("slow request running") << true << false;
        QTest::newRow("request sent right after") << false << true;
        QTest::newRow("both") << true << true;
    }
    void requestsAroundSignOff()
    {
        QFETCH(bool, slowRunning);
        QFETCH(bool, sentAfter);
        OmbrixNetworkAccessManagerV1 nam;
        nam.setIdentity(identity);
        nam.obxSSOSetLoginPassword(user(), password());
        QCOMPARE(signOn(nam), 1);
        // Signed on, the credentials are remembered and sent up front.
        QScopedPointer<QNetworkReply> during(nam.get(QNetworkRequest(QUrl(base() + "protected"))));
        QSignalSpy duringDone(during.data(), &QNetworkReply::finished);
        QVERIFY(duringDone.wait(20000));
        QCOMPARE(during->error(), QNetworkReply::NoError);
        // The requests made so far rightly carry credentials; only those from here on are examined
        // at the end.
        clearServer();

        QScopedPointer<QNetworkReply> slow;
        if (slowRunning)
            slow.reset(nam.get(QNetworkRequest(QUrl(base() + "slow"))));
        QSignalSpy status(&nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        nam.obxSSOLogout();
        QScopedPointer<QNetworkReply> after;
        if (sentAfter)
            after.reset(nam.get(QNetworkRequest(QUrl(base() + "protected"))));
        QVERIFY(status.wait(20000));
        QCOMPARE(status.first().first().toInt(), 0);

        if (slow) {
            QTRY_VERIFY_WITH_TIMEOUT(slow->isFinished(), 20000);
            // A request under way at sign-off is neither cancelled nor made to fail.
            QCOMPARE(slow->error(), QNetworkReply::NoError);
            QCOMPARE(slow->readAll(), QByteArray("slow"));
        }
        if (after) {
            QTRY_VERIFY_WITH_TIMEOUT(after->isFinished(), 20000);
            // Sent after the sign-off call, so its challenge stays unanswered, even though the
            // sign-off has not been confirmed yet.
            QCOMPARE(after->error(), QNetworkReply::AuthenticationRequiredError);
        }
        // Once everything has ended, and again with Qt asked to reuse what it remembers.
        QNetworkRequest later{QUrl(base() + "protected")};
        // Allows Qt to use credentials it remembers for this address, so a leftover would be sent
        // and the request would succeed.
        later.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Automatic);
        QScopedPointer<QNetworkReply> last(nam.get(later));
        QSignalSpy lastDone(last.data(), &QNetworkReply::finished);
        QVERIFY(lastDone.wait(20000));
        QCOMPARE(last->error(), QNetworkReply::AuthenticationRequiredError);

        // A wrong password is refused: nothing of the ended session answers for it.
        nam.obxSSOSetLoginPassword(user(), QStringLiteral("wrong"));
        QCOMPARE(signOn(nam), -1);

        // The Basic scheme encodes login, colon and password together: "u" and "p" would give
        // "Basic dTpw".
        const QString rightAnswer = "Basic " + QString::fromLatin1((user() + ":" + password()).toUtf8().toBase64());
        for (const QJsonValue &v : serverRequests()) {
            const QJsonObject o = v.toObject();
            if (o["path"].toString() == QLatin1String("/slow"))
                continue; // sent while signed on
            QVERIFY2(o["authorization"].toString() != rightAnswer, qPrintable(o["path"].toString()));
            // The last sign-on rightly sends its wrong password to this path, so here only the old
            // credentials are ruled out. Elsewhere a header of any kind is a failure.
            if (o["path"].toString() != QLatin1String("/login.php"))
                QVERIFY2(o["authorization"].toString().isEmpty(), qPrintable(o["path"].toString()));
        }
    }

    // Signing on again straight after a sign-off, before its answer (changing user).
    void signOnRightAfterSignOff_data()
    {
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<int>("expected");
        QTest::newRow("right password") << password() << 1;
        QTest::newRow("wrong password") << QStringLiteral("wrong") << -1;
    }
    void signOnRightAfterSignOff()
    {
        QFETCH(QString, newPassword);
        QFETCH(int, expected);
        OmbrixNetworkAccessManagerV1 nam;
        nam.setIdentity(identity);
        nam.obxSSOSetLoginPassword(user(), password());
        QCOMPARE(signOn(nam), 1);
        clearServer();

        Callbacks cb;
        QSignalSpy status(&nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        // No event loop runs between here and the sign-on, so the sign-off's answer cannot have
        // come in before the new credentials are set.
        nam.obxSSOLogout();
        nam.obxSSOSetLoginPassword(user(), newPassword);
        nam.obxSSOSetLoginSuccessSlot(&cb, SLOT(onSuccess()));
        nam.obxSSOSetLoginFailureSlot(&cb, SLOT(onFailure()));
        nam.obxSSOLogin();
        // The sign-off's answer and the sign-on's, in either order: the sign-on's status stays.
        QTRY_COMPARE_WITH_TIMEOUT(status.count(), 2, 20000);
        // The later announcement and the getter both have to show the sign-on's result; an answer
        // to the old sign-off must not set them back.
        QCOMPARE(status.at(1).first().toInt(), expected);
        QCOMPARE(nam.obxGetSSOAuthStatus(), expected);
        // Gives a third, surplus status the time to show up.
        QTest::qWait(200);
        QCOMPARE(status.count(), 2);
        // The sum allows exactly one callback, whichever it is; the next line checks that it was
        // the right one.
        QTRY_COMPARE_WITH_TIMEOUT(cb.successes + cb.failures, 1, 10000);
        QCOMPARE(cb.successes, expected == 1 ? 1 : 0);
        if (expected == 1)
            QCOMPARE(identity->obxGetNom(), QStringLiteral("Durand"));

        // The sign-on went out at once, without the ended session's credentials.
        const QJsonArray seen = serverRequests();
        QStringList paths;
        // Not empty on purpose: if no sign-on request was recorded, the final comparison with an
        // empty string fails.
        QString firstSignOnAuthorization = QStringLiteral("none sent");
        for (const QJsonValue &v : seen) {
            paths << v.toObject()["path"].toString();
            // The path has just been appended, so a count of 1 means that this is the first
            // sign-on request. Later ones may carry the header.
            if (paths.last() == QLatin1String("/login.php") && paths.count(paths.last()) == 1)
                firstSignOnAuthorization = v.toObject()["authorization"].toString();
        }
        // The sign-off must still reach the service and not be dropped in favour of the new
        // sign-on.
        QVERIFY2(paths.contains(QStringLiteral("/logout.php")), qPrintable(paths.join(' ')));
        QCOMPARE(firstSignOnAuthorization, QString());
    }

    void browserThreadOpensAndDeletesItself()
    {
        UrlCatcher catcher;
        // A scheme of its own, handled inside the test, so no real browser is started.
        QDesktopServices::setUrlHandler(QStringLiteral("obxtest"), &catcher, "open");
        // The thread has no owner here: it deletes itself when done, and the guarded pointer turns
        // null to show it.
        QPointer<OmbrixNetworkThreadV1> thread = new OmbrixNetworkThreadV1(QUrl(QStringLiteral("obxtest://page/1")));
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("obxtest://page/1"))}, 20000);
        // The catcher is a local, so it has to be unregistered before it goes out of scope.
        QDesktopServices::unsetUrlHandler(QStringLiteral("obxtest"));
        // Opened by the GUI thread, not by the worker.
        QCOMPARE(catcher.threads.value(0), qApp->thread());
    }

    // Which challenges a signed-on manager answers with the user's credentials.
    void challengeAnsweredOnlyForOwnServices_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("trustedHosts");
        QTest::addColumn<QString>("logsSetting");
        QTest::addColumn<bool>("answered");
        const QString b = base();
        const QString o = otherBase();
        const QString otherHostPort = QStringLiteral("127.0.0.1:%1").arg(portOf(o));
        // The target is percent-encoded so that its colon and slashes stay inside the "to"
        // parameter.
        const QString toOther = b + "redirect?to=" + QString::fromLatin1(QUrl::toPercentEncoding(o + "protected"));
        const QString toOwn = o + "redirect?to=" + QString::fromLatin1(QUrl::toPercentEncoding(b + "protected"));
        QTest::newRow("service host") << b + "protected"
                                      << ""
                                      << "" << true;

        // The same machine on another port is another origin and gets nothing.
        QTest::newRow("other port") << o + "protected"
                                    << ""
                                    << "" << false;
        // The host is compared by name, so an equal port does not help a name that is not one of
        // the services.
        QTest::newRow("other host name, same port")
            << QStringLiteral("http://localhost:%1/protected").arg(portOf(b)) << ""
            << "" << false;
        // What counts is the host that asks, not the address first requested: the redirect leads
        // away from the service.
        QTest::newRow("redirected to another host") << toOther << ""
                                                    << "" << false;
        // The reverse: it starts at an unknown host, but the challenge comes from a service.
        QTest::newRow("redirected to a service host") << toOwn << ""
                                                      << "" << true;
        QTest::newRow("extra list") << o + "protected" << o << "" << true;
        // Blanks, an empty entry and a closing slash are tolerated; the third usable piece of the
        // list is the one that matches.
        QTest::newRow("extra list, several entries") << o + "protected"
                                                     << " media.example , ,http://" + otherHostPort + "/ "
                                                     << "" << true;
        QTest::newRow("extra list, bare host means https") << o + "protected" << otherHostPort << "" << false;
        // The stored address of the log service makes its origin trusted; the path may differ,
        // index.php in the setting and protected in the request.
        QTest::newRow("exercise log service") << o + "protected"
                                              << "" << o + "index.php" << true;
    }
    void challengeAnsweredOnlyForOwnServices()
    {
        QFETCH(QString, address);
        QFETCH(QString, trustedHosts);
        QFETCH(QString, logsSetting);
        QFETCH(bool, answered);
        // A bare build root may have no hosts file, so "localhost" need not resolve.
        if (QUrl(address).host() == QLatin1String("localhost")
            && QHostInfo::fromName(QStringLiteral("localhost")).addresses().isEmpty())
            QSKIP("the name localhost does not resolve on this machine");
        qputenv("OMBRIX_TRUSTED_HOSTS", trustedHosts.toUtf8());
        if (!logsSetting.isEmpty())
            QSettings().setValue(QStringLiteral("exerciceLogs/url"), logsSetting);
        // Both sources of trust are global to the process, so they are removed even when a check
        // fails half-way.
        auto restore = qScopeGuard([] {
            qunsetenv("OMBRIX_TRUSTED_HOSTS");
            QSettings().remove(QStringLiteral("exerciceLogs"));
        });

        OmbrixNetworkAccessManagerV1 nam;

        nam.setIdentity(identity);
        nam.obxSSOSetLoginPassword(user(), password());
        QCOMPARE(signOn(nam), 1);
        clearServer();
        // Throws away the sign-on's lines, so the search below sees only those of the request
        // under test.
        logs->take();

        QNetworkRequest request{QUrl(address)};
        // Follows redirects, except from HTTPS down to HTTP.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QScopedPointer<QNetworkReply> reply(nam.get(request));
        QSignalSpy done(reply.data(), &QNetworkReply::finished);
        QVERIFY(done.wait(20000));

        // What reached the host that asked (the redirect's first leg may carry cached ones).
        const QUrl asking = reply->url();
        const QString askingHost = QStringLiteral("%1:%2").arg(asking.host()).arg(asking.port());
        const QJsonArray seen = serverRequests();
        bool credentialsSent = false;
        int toAskingHost = 0;
        for (const QJsonValue &v : seen) {
            // Requests of the redirect's other leg are left out of the count.
            if (v.toObject()["host"].toString() != askingHost)
                continue;
            ++toAskingHost;
            credentialsSent = credentialsSent || !v.toObject()["authorization"].toString().isEmpty();
        }
        // Without a request to that host, the finding that no credentials were sent would mean
        // nothing.
        QVERIFY(toAskingHost > 0);
        const QStringList lines = logs->take();
        for (const QString &line : lines)
            QVERIFY2(!line.contains(password()), qPrintable(line));
        // The warning has to name the host as well, so that the log tells which service was
        // refused.
        const bool warned = std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
            return line.contains("not answered") && line.contains(reply->url().host());
        });
        if (answered) {
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            QCOMPARE(reply->readAll(), QByteArray("ok"));
            // The warning is kept for refusals; an answered challenge must not write it.
            QVERIFY(!warned);
        } else {
            QCOMPARE(reply->error(), QNetworkReply::AuthenticationRequiredError);
            QVERIFY(!credentialsSent);
            QVERIFY2(warned, qPrintable(lines.join('\n')));
        }
    }

    // The update service and the feeds are public: their challenges are never answered.
    void publicServicesGetNoCredentials_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::newRow("update service") << QByteArray("OMBRIX_UPDATE_URL");
        QTest::newRow("feeds") << QByteArray("OMBRIX_FEED_URL");
    }
    void publicServicesGetNoCredentials()
    {
        QFETCH(QByteArray, variable);
        const QByteArray usual = qgetenv(variable.constData());
        auto restore = qScopeGuard([variable, usual] { qputenv(variable.constData(), usual); });
        // Moves the service to the other port, an origin that is not trusted otherwise, so only
        // its setting could make it so.
        qputenv(variable.constData(), (otherBase() + "public").toUtf8());
        OmbrixNetworkAccessManagerV1 nam;
        nam.setIdentity(identity);
        nam.obxSSOSetLoginPassword(user(), password());
        // Signed on first: the refusal then comes from the kind of service and not from a lack of
        // credentials.
        QCOMPARE(signOn(nam), 1);
        clearServer();
        QScopedPointer<QNetworkReply> reply(nam.get(QNetworkRequest(QUrl(otherBase() + "public/protected"))));
        QSignalSpy done(reply.data(), &QNetworkReply::finished);
        QVERIFY(done.wait(20000));
        QCOMPARE(reply->error(), QNetworkReply::AuthenticationRequiredError);
        // The list was cleared after the sign-on, so no recorded request may carry a header.
        for (const QJsonValue &v : serverRequests())
            QCOMPARE(v.toObject()["authorization"].toString(), QString());
    }

    // The stand-in's own layout: the update service and the feeds on the sign-on service's
    // origin. What the connection remembers of the sign-on never reaches them.
    void publicServicesOnSignOnOriginGetNoCredentials_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("challenged");
        QTest::newRow("update service") << "update/version.xml" << false;
        QTest::newRow("update service, challenging") << "update/protected" << true;
        QTest::newRow("feeds") << "feeds/application/news/reflector/news" << false;
    }
    void publicServicesOnSignOnOriginGetNoCredentials()
    {
        QFETCH(QString, path);
        QFETCH(bool, challenged);
        // Checks the premise of the test: if the services had a port of their own, the rows would
        // pass without testing anything.
        QCOMPARE(QUrl(qEnvironmentVariable("OMBRIX_UPDATE_URL")).port(), portOf(base()));
        QCOMPARE(QUrl(qEnvironmentVariable("OMBRIX_FEED_URL")).port(), portOf(base()));
        OmbrixNetworkAccessManagerV1 nam;
        nam.setIdentity(identity);
        nam.obxSSOSetLoginPassword(user(), password());
        QCOMPARE(signOn(nam), 1);
        const QJsonArray signOnRequests = serverRequests();
        QVERIFY(!signOnRequests.isEmpty());
        // Shows that credentials did go to this origin, so there is something that could leak into
        // the next requests.
        QVERIFY(!signOnRequests.last().toObject()["authorization"].toString().isEmpty());
        clearServer();
        // Two rounds, because the second may reuse the connection of the first along with whatever
        // is remembered for it.
        for (int round = 0; round < 2; ++round) {
            QScopedPointer<QNetworkReply> reply(nam.get(QNetworkRequest(QUrl(base() + path))));
            QSignalSpy done(reply.data(), &QNetworkReply::finished);
            QVERIFY(done.wait(20000));
            QCOMPARE(reply->error(), challenged ? QNetworkReply::AuthenticationRequiredError : QNetworkReply::NoError);
        }
        const QJsonArray seen = serverRequests();
        // At least one recorded request for each round; fewer would mean that a reply did not come
        // from the service.
        QVERIFY(seen.size() >= 2);
        for (const QJsonValue &v : seen)
            QCOMPARE(v.toObject()["authorization"].toString(), QString());
        // The session itself still works on that origin.
        QScopedPointer<QNetworkReply> own(nam.get(QNetworkRequest(QUrl(base() + "files/protected"))));
        QSignalSpy ownDone(own.data(), &QNetworkReply::finished);
        QVERIFY(ownDone.wait(20000));
        // Leaving the credentials out is tied to the public paths and must not end the session for
        // the rest of the origin.
        QCOMPARE(own->error(), QNetworkReply::NoError);
    }

    // The origin rule itself, on the site's built-in and configured addresses.
    void trustedServiceOrigins_data()
    {
        QTest::addColumn<QString>("address");
        // A value for the exerciceLogs/url setting, or empty to leave the setting alone.
        QTest::addColumn<QString>("logsSetting");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("files service") << "https://boxes.nubrant.example/a/b.zip"
                                       << "" << true;
        QTest::newRow("host in capitals") << "https://BOXES.Nubrant.example/"
                                          << "" << true;
        // 443 is the HTTPS default, so the address with it and the one without it are the same
        // origin.
        QTest::newRow("default port written out") << "https://boxes.nubrant.example:443/"
                                                  << "" << true;
        // Same host but another scheme: the credentials would travel in clear.
        QTest::newRow("plain http to an https service") << "http://boxes.nubrant.example/"
                                                        << "" << false;
        QTest::newRow("other port") << "https://boxes.nubrant.example:8443/"
                                    << "" << false;
        // Trust in a host does not extend to the names below it.
        QTest::newRow("sub-domain") << "https://evil.boxes.nubrant.example/"
                                    << "" << false;
        // Begins with a trusted name but ends in another domain, which a comparison of the
        // beginning alone would let through.
        QTest::newRow("longer name") << "https://boxes.nubrant.example.evil.example/"
                                     << "" << false;
        // What stands before the @ is a user name; the host asked is evil.example.
        QTest::newRow("user part naming a service") << "https://boxes.nubrant.example@evil.example/"
                                                    << "" << false;
        // This built-in service is plain HTTP, so the scheme alone does not decide: it has to
        // match that of the service.
        QTest::newRow("school files") << "http://skylane/skylane-webadmin-files/x"
                                      << "" << true;
        QTest::newRow("log service, built in") << "https://logs.nubrant.example/index.php"
                                               << "" << true;
        // A known service, yet public, so it counts as untrusted here under HTTP and, in the next
        // row, under HTTPS.
        QTest::newRow("update service") << "http://update.nubrant.example/version.xml"
                                        << "" << false;
        QTest::newRow("update service over https") << "https://update.nubrant.example/"
                                                   << "" << false;
        QTest::newRow("log service, set") << "https://logs.school.example/x"
                                          << "https://logs.school.example/index.php" << true;
        // The setting replaces the built-in address and does not add to it.
        QTest::newRow("log service, set: built-in one no longer") << "https://logs.nubrant.example/"
                                                                  << "https://logs.school.example/index.php" << false;
        // The log sender refuses plain HTTP to another machine and keeps its built-in address.
        QTest::newRow("log service, refused setting") << "http://logs.school.example/"
                                                      << "http://logs.school.example/index.php" << false;
        // Without a host there is no origin to compare.
        QTest::newRow("no host") << "file:///etc/passwd"
                                 << "" << false;
    }
    void trustedServiceOrigins()
    {
        QFETCH(QString, address);
        QFETCH(QString, logsSetting);
        QFETCH(bool, trusted);
        // The built-in addresses, not the stand-in's.
        QList<QPair<const char *, QByteArray>> saved;
        // The environment takes the place of the built-in addresses, so it is cleared for the test
        // and given back by the guard below.
        for (const char *name : {"OMBRIX_INTERNET_XML_ENDPOINT", "OMBRIX_INTERNET_FILES_ENDPOINT",
                                 "OMBRIX_SCHOOL_XML_ENDPOINT", "OMBRIX_SCHOOL_FILES_ENDPOINT", "OMBRIX_UPDATE_URL",
                                 "OMBRIX_FEED_URL", "OMBRIX_EXERCISE_LOGS_URL", "OMBRIX_ACTIVITY_LOGS_URL",
                                 "OMBRIX_MEDIATHEQUE_URL", "OMBRIX_DATA_URL", "OMBRIX_FICHIERS_URL"}) {
            saved.append({name, qgetenv(name)});
            qunsetenv(name);
        }
        auto restoreEnvironment = qScopeGuard([saved] {
            for (const auto &entry : saved)
                qputenv(entry.first, entry.second);
        });
        if (!logsSetting.isEmpty())
            QSettings().setValue(QStringLiteral("exerciceLogs/url"), logsSetting);
        auto restore = qScopeGuard([] { QSettings().remove(QStringLiteral("exerciceLogs")); });
        // The rule is a static function and needs neither a manager nor a sign-on.
        QCOMPARE(OmbrixNetworkAccessManagerV1::obxIsTrustedService(QUrl(address)), trusted);
    }

    // Services added by OMBRIX_TRUSTED_HOSTS get credentials over HTTPS only, written out or
    // not; plain HTTP is left to this machine.
    void trustedHostsOverPlainHttp_data()
    {
        QTest::addColumn<QString>("trustedHosts");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("https entry") << "https://media.example"
                                     << "https://media.example/a" << true;
        // The entry names exactly this origin and is still refused, because HTTP to another
        // machine is not accepted from the list.
        QTest::newRow("http entry, another machine") << "http://media.example"
                                                     << "http://media.example/a" << false;
        // Neither the port, the path nor the second place in the list gets the entry around the
        // HTTPS rule.
        QTest::newRow("http entry with a port and a path") << "https://a.example, http://media.example:8080/base/"
                                                           << "http://media.example:8080/base/a" << false;
        // The scheme has to be recognised as HTTP in capitals too.
        QTest::newRow("http entry in capitals") << "HTTP://Media.Example"
                                                << "http://media.example/" << false;
        QTest::newRow("bare host, asked over http") << "media.example"
                                                    << "http://media.example/a" << false;
        // The loopback address is the exception, since the traffic does not leave the machine.
        QTest::newRow("http entry, this machine") << "http://127.0.0.1:8080"
                                                  << "http://127.0.0.1:8080/a" << true;
    }
    void trustedHostsOverPlainHttp()
    {
        QFETCH(QString, trustedHosts);
        QFETCH(QString, address);
        QFETCH(bool, trusted);
        qputenv("OMBRIX_TRUSTED_HOSTS", trustedHosts.toUtf8());
        auto restore = qScopeGuard([] { qunsetenv("OMBRIX_TRUSTED_HOSTS"); });
        QCOMPARE(OmbrixNetworkAccessManagerV1::obxIsTrustedService(QUrl(address)), trusted);
    }

    void endpointChoice_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("school");
        QTest::newRow("school") << ("prof@" + schoolServerHost) << true;
        // The school's host is matched with case, so this login goes to the internet service.
        QTest::newRow("school host upper case") << ("prof@" + schoolServerHost.toUpper()) << false;
        QTest::newRow("internet") << "prof@nubrant.example" << false;
        // The host's name at the end is not enough: the @ before it is part of the match.
        QTest::newRow("host without @") << ("prof." + schoolServerHost) << false;
    }
    void endpointChoice()
    {
        QFETCH(QString, login);
        QFETCH(bool, school);
        QCOMPARE(OmbrixNetworkAccessManagerV1::obxSSOEndpointForLogin(login),
                 school ? schoolServerXmlEndpoint : internetXmlEndpoint);
    }

private:
    // Made anew by init() and deleted by cleanup(), so a test must not keep the pointer beyond its
    // own run.
    OmbrixIdentitesV1 *identity = nullptr;
    // Holds the settings, the sockets and the log file, and is removed along with the test object.
    QTemporaryDir settingsDir;
    QString logFile;
    // Shared with the logger, which keeps writing to it for as long as it is registered there.
    QSharedPointer<LogCollector> logs;
};

OMBRIX_STANDIN_MAIN(TestNetworkAccessManager)
#include "tst_ombrixnetworkaccessmanagerv1.moc"
