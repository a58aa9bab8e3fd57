#include <QtTest>
#include <QApplication>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QNetworkReply>
#include <QSslConfiguration>

#include "maiaxmlrpcclient.h"
#include "ombrixconstantsv1.h"
#include "ombrixidentitesnetworkv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixidentitesv1dialogs.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "standin.h"
#include "standincontrol.h"
#include "urlcatcher.h"

// What the application's progress window is to the download: something with a close slot.
class FakeProgressWindow : public QObject
{
    Q_OBJECT
public:
    // The counter belongs to the caller and has to outlive this object, since close() comes from
    // the event loop long after the constructor returned.
    explicit FakeProgressWindow(int *closings) : m_closings(closings) {}
public slots:
    void close() { ++*m_closings; }
private:
    int *m_closings;
};

// The sign-on and the identity's services over HTTPS, trusted through a local CA.
class TestIdentitesNetwork : public QObject
{
    Q_OBJECT
    QString tlsBase() const { return qEnvironmentVariable("OMBRIX_STANDIN_TLS_BASE"); }
    QString user() const { return qEnvironmentVariable("OMBRIX_STANDIN_USER"); }
    QString password() const { return qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD"); }

    // Removed with the test object. It holds the settings and the tmp folder under which
    // pdfNames() expects the stored PDFs.
    QTemporaryDir root;
    // The manager and the identity live for one test or one data row: init() builds them and
    // cleanup() deletes them.
    OmbrixNetworkAccessManagerV1 *nam = nullptr;
    OmbrixIdentitesV1 *identity = nullptr;

private slots:
    void initTestCase()
    {
        OmbrixIdentitesV1Dialogs::obxRegister();
        QVERIFY(root.isValid());
        QDir().mkpath(root.path() + "/tmp");
        // On Unix, Qt takes its temporary folder from TMPDIR, so this sends temporary files below
        // root. The folder is made first because it has to exist when it is used.
        qputenv("TMPDIR", QFile::encodeName(root.path() + "/tmp"));
        qputenv("OMBRIX_ACTIVITY_LOGS_URL", tlsBase().toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("ombrix-tests"));
        // This name ends up in the logiciel parameter of the log address; logsUrl() and
        // pdfDownload() compare with it letter for letter.
        QCoreApplication::setApplicationName(QStringLiteral("tst-identity-net"));
        // Settings objects that already exist are not affected by setPath(), so it is called
        // before init() builds the first manager and identity.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root.path());
        // An update can carry the password (motdepasse), which plain http would send unencrypted.
        QVERIFY(internetXmlEndpoint.startsWith(QLatin1String("https://")));
    }

    void init()
    {
        standinGet(QStringLiteral("__clear"));
        nam = new OmbrixNetworkAccessManagerV1(qApp);
        OmbrixNetworkAccessManagerV1::setShared(nam);
        identity = new OmbrixIdentitesV1(qApp);
        // The link goes both ways: the manager fills the identity at sign-on, and the identity
        // sends its updates through the manager.
        nam->setIdentity(identity);
        identity->obxSetNetworkAccessManager(nam);
    }
    void cleanup()
    {
        // The identity goes first because it was given the manager to work with. Deleting both
        // here also takes them off qApp's list of children, so they are not deleted a second time
        // at exit.
        delete identity;
        delete nam;
    }

    void signOnOverTls()
    {
        nam->obxSSOSetLoginPassword(user(), password());
        QSignalSpy status(nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        nam->obxSSOLogin();
        QVERIFY(status.wait(20000));
        // Code 1 means signed on. The first name is read with no further wait, so the identity has
        // to be filled by the time wait() returns.
        QCOMPARE(status.at(0).at(0).toInt(), 1);
        QCOMPARE(identity->obxGetPrenom(), QStringLiteral("Zoé"));
    }

    // The local CA is trusted only because it was added: without it the same service fails.
    void certificateErrorsAreNotIgnored()
    {
        QSslConfiguration bare = QSslConfiguration::defaultConfiguration();
        QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
        // This call replaces the whole list, so the copy trusts the system's authorities alone;
        // the default configuration is left as it was.
        bare.setCaCertificates(system);
        // The path is joined to the base without a separator, so the environment variable has to
        // end with a slash.
        QNetworkRequest request(QUrl(tlsBase() + "plain"));
        request.setSslConfiguration(bare);
        QScopedPointer<QNetworkReply> reply(nam->get(request));
        QSignalSpy done(reply.data(), &QNetworkReply::finished);
        QVERIFY(done.wait(20000));
        // The exact error matters: a refused connection or a missing page would also fail, but
        // would prove nothing about the certificate.
        QCOMPARE(reply->error(), QNetworkReply::SslHandshakeFailedError);
    }

    // Names outside Latin-1 go to the account service and come back whole.
    void updateKeepsUnicode()
    {
        nam->obxSSOSetLoginPassword(user(), password());
        QSignalSpy status(nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        nam->obxSSOLogin();
        QVERIFY(status.wait(20000));
        identity->obxSetNom(QStringLiteral("Lœtitia Ĳssel"));
        QSignalSpy message(identity, &OmbrixIdentitesV1::signalMessageAvailable);
        identity->obxUpdateIdentite();
        QVERIFY(message.wait(20000));
        // The service's message repeats the name it received, so one comparison covers both the
        // sending and the reading back.
        QCOMPARE(message.at(0).at(0).toString(), QStringLiteral("mis à jour : Lœtitia Ĳssel"));
    }

    void updateEndpointFollowsSchoolLogin_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("school");
        // The school server is used when two things hold: the login is at schoolServerHost and the
        // code is 1. The second row breaks one and the third the other, and both fall back to the
        // internet endpoint.
        QTest::newRow("school login signed on") << "prof@" + schoolServerHost << 1 << true;
        QTest::newRow("school login refused") << "prof@" + schoolServerHost << -1 << false;
        QTest::newRow("internet login") << QStringLiteral("prof@nubrant.example") << 1 << false;
    }
    void updateEndpointFollowsSchoolLogin()
    {
        QFETCH(QString, login);
        QFETCH(int, code);
        QFETCH(bool, school);
        OmbrixIdentitesNetworkV1 *network = identity->obxNetwork();
        nam->obxSSOSetLoginPassword(login, QStringLiteral("x"));
        // Emitted by hand in place of a server's answer, so a refusal (-1) can be tried without an
        // account that is refused.
        emit nam->ssoAuthStatus(code);
        QCOMPARE(network->obxUpdateEndpoint().toString(),
                 (school ? schoolServerXmlEndpoint : internetXmlEndpoint) + QStringLiteral("login.php"));
    }

    void logsUrl()
    {
        QCOMPARE(QUrlQuery(OmbrixIdentitesNetworkV1::obxLogsUrl()).queryItemValue("logiciel"),
                 QStringLiteral("tst-identity-net"));
        QCOMPARE(OmbrixIdentitesNetworkV1::obxLogsUrl().path(), QStringLiteral("/export_logs.php"));
        // This one application name gets the address without any logiciel parameter.
        QCoreApplication::setApplicationName(QStringLiteral("ombrix-quendis"));
        QVERIFY(!OmbrixIdentitesNetworkV1::obxLogsUrl().hasQuery());
        QCoreApplication::setApplicationName(QStringLiteral("tst-identity-net"));
    }

    void pdfNames_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");
        QTest::newRow("none") << ""
                              << "tempNameQuendisLogs.pdf";
        QTest::newRow("plain") << "journal-2026.pdf"
                               << "journal-2026.pdf";
        // Folders are dropped and the last part is kept, with either kind of slash, so a name sent
        // by the server cannot place the file elsewhere.
        QTest::newRow("parent folder") << "../../journal.pdf"
                                       << "journal.pdf";
        QTest::newRow("windows path") << "C:\\x\\journal.pdf"
                                      << "journal.pdf";
        // A name that does not end in .pdf is replaced, not extended: the result is not
        // run.desktop.pdf.
        QTest::newRow("not a pdf") << "run.desktop"
                                   << "tempNameQuendisLogs.pdf";
        QTest::newRow("hidden") << ".bashrc.pdf"
                                << "tempNameQuendisLogs.pdf";
    }
    void pdfNames()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        const QString path = identity->obxNetwork()->obxPDFPath(given);
        QCOMPARE(QFileInfo(path).fileName(), stored);
        const QFileInfo folder(QFileInfo(path).absolutePath());
        // The slash after tmp means the PDF gets a folder of its own below it, not a place in tmp
        // itself.
        QVERIFY(folder.absoluteFilePath().startsWith(root.path() + "/tmp/"));
        // The mask keeps three bits that must all be off. Mode 0700 leaves none of them; 0755
        // would leave ReadGroup and ReadOther and fail.
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }

    void pdfDownload_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("signedOn");
        QTest::addColumn<bool>("opened");
        QTest::newRow("a PDF") << "pdf" << true << true;
        QTest::newRow("an HTML page") << "html" << true << false;
        // The declared type is not enough: the body has to be a PDF as well.
        QTest::newRow("PDF type, other content") << "notpdf" << true << false;
        QTest::newRow("server error") << "error" << true << false;
        QTest::newRow("not signed on: challenge unanswered") << "pdf" << false << false;
    }
    void pdfDownload()
    {
        QFETCH(QString, mode);
        QFETCH(bool, signedOn);
        QFETCH(bool, opened);
        standinGet("__set?exportlogs=" + mode);
        if (signedOn) {
            nam->obxSSOSetLoginPassword(user(), password());
            QSignalSpy status(nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
            nam->obxSSOLogin();
            QVERIFY(status.wait(20000));
        }
        UrlCatcher catcher;
        // Keeps the PDF from opening in a real viewer. The handler is global and points to a local
        // object, so the guard, declared after the catcher, removes it before the catcher goes.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        OmbrixIdentitesNetworkV1 *network = identity->obxNetwork();
        QSignalSpy done(network, &OmbrixIdentitesNetworkV1::signalPDFDownloaded);
        QSignalSpy failed(network, &OmbrixIdentitesNetworkV1::signalErrorPDFDownload);
        QSignalSpy relayed(identity, &OmbrixIdentitesV1::signalMessageAvailable);
        // The warning box of a failure is closed as soon as it shows.
        QTimer closer;
        // A modal box runs its own event loop and holds up the code that opened it. Timers still
        // fire in that loop, so this one can accept the box and let the download finish.
        connect(&closer, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->accept();
        });
        closer.start(50);
        // The window registered by the application follows the download and is closed after it.
        int made = 0, uploads = 0, closings = 0;
        MaiaXmlRpcClient::setProgressWindowFactory([&](QNetworkReply *, bool upload, QObject *) {
            ++made;
            uploads += upload;
            return new FakeProgressWindow(&closings);
        });
        auto unregister = qScopeGuard([] { MaiaXmlRpcClient::setProgressWindowFactory({}); });
        network->slotGetMyLogsAsPDF();
        // No event loop has run since the call, so the window is made at once, before any answer,
        // and is still open.
        QCOMPARE(made, 1);
        QCOMPARE(uploads, 0);
        QCOMPARE(closings, 0);
        QTRY_VERIFY_WITH_TIMEOUT(done.count() + failed.count() == 1, 20000);
        QCOMPARE(closings, 1);
        if (opened) {
            const QString path = done.at(0).at(0).toString();
            QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("journal.pdf"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().startsWith("%PDF-"));
            QTRY_COMPARE_WITH_TIMEOUT(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(path)}, 10000);
        } else {
            QCOMPARE(done.count(), 0);
            QTRY_COMPARE_WITH_TIMEOUT(relayed.count(), 1, 10000);
            // An absence cannot be waited for, so a late opening gets 50 ms to show itself before
            // the list is found empty.
            QTest::qWait(50);
            QVERIFY(catcher.urls.isEmpty());
        }
        // The password was never part of the address.
        QNetworkAccessManager plain;
        QScopedPointer<QNetworkReply> seen(
            plain.get(QNetworkRequest(QUrl(qEnvironmentVariable("OMBRIX_STANDIN_BASE") + "__requests"))));
        QSignalSpy seenDone(seen.data(), &QNetworkReply::finished);
        QVERIFY(seenDone.wait(20000));
        const QJsonArray requests = QJsonDocument::fromJson(seen->readAll()).array();
        int downloads = 0;
        for (const QJsonValue &v : requests) {
            const QString path = v.toObject()["path"].toString();
            if (!path.startsWith(QLatin1String("/export_logs.php")))
                continue;
            ++downloads;
            // The whole address is compared, so any further parameter, a login for example, would
            // fail here.
            QCOMPARE(path, QStringLiteral("/export_logs.php?logiciel=tst-identity-net"));
        }
        // Without this check, a list holding no download would pass without a single comparison.
        QVERIFY(downloads > 0);
    }
};

OMBRIX_STANDIN_TLS_MAIN(TestIdentitesNetwork)
#include "tst_ombrixidentitesnetworkv1.moc"
