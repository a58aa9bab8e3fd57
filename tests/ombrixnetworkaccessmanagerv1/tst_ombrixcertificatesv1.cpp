// The certificate authorities: what is added, and when the network manager adds them.
#include "ombrixcertificatesv1.h"
#include "ombrixnetworkaccessmanagerv1.h"

#include <QNetworkReply>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A self-signed authority made for this test alone.
const char extraAuthority[] =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIDITCCAgmgAwIBAgIUaI4k2qOkXSAc/kKm9Pd+4ocKSgkwDQYJKoZIhvcNAQEL\n"
    "BQAwHzEdMBsGA1UEAwwURXh0cmEgdGVzdCBhdXRob3JpdHkwIBcNMjYxMjI4MTMx\n"
    "NDMxWhgPMjEyNjEyMDQxMzE0MzFaMB8xHTAbBgNVBAMMFEV4dHJhIHRlc3QgYXV0\n"
    "aG9yaXR5MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAnCKlyk8sE6XG\n"
    "NkhyAB5aKDdLig28WLDe9K/j3Coqz47mkQUOoIFMIjCYNa3RYoIl2homFwKFo+B2\n"
    "JiBqya3ovH3LrLC7LYeEhoFnl0hEBI+1BIgXFUdEjzkdW03/32PWsSRcA11XhL0v\n"
    "80h3SKDzqZLTFlx48dvRYS+5Uv+2cLaXaORBIeGzPTRnuh52jHjHvBz1FGoOiA+C\n"
    "P63biLqRPKtr4nZXp8vJ6to8Zq1mS2r3pi9bNMpxaUPzwti9/WGx9AFpQQGKwyYJ\n"
    "q5O9uIICFC2hTMikDitxepb/rndzH3U/I3WGAn7p/e9myX+1h+NT7CchDK0wUGd0\n"
    "iT97W35l6QIDAQABo1MwUTAdBgNVHQ4EFgQUACo5TA7rTp+9VwV/N+gBxsxrUf0w\n"
    "HwYDVR0jBBgwFoAUACo5TA7rTp+9VwV/N+gBxsxrUf0wDwYDVR0TAQH/BAUwAwEB\n"
    "/zANBgkqhkiG9w0BAQsFAAOCAQEADLcQglCdy7gbmFeqHCekHayKXaQVYbRK3aPl\n"
    "El2eoaeY77ojb3QtlGsVffkIOL7ihZ5v15428ZcHlcoqURub8KNSfDue+rr5pSDN\n"
    "aPF21hMRIV/7EGH+FKipiBrxzuRDEQatTbkwZtY4Wvcg/1aGRNw9Msl/+3xzCnqO\n"
    "D69lrplMHWEejy5CYE7OifvVr2tg+vrkUsP6bDweKhh79wuvFU2uqklofTzybOAR\n"
    "jesykD0n5mQGGSBNCL5hitNCeXerGCwE/11kWO3JclG6RxrtiEdgyf31lkqGBsBY\n"
    "QDQmOQl3zu1RQ1pcgcsr7clRtuHRrIKLLN2pw9jhX+tdPMx6Qg==\n"
    "-----END CERTIFICATE-----\n";

// Reads the four authorities from the compiled-in resources, which must be registered first. A
// file that cannot be opened is skipped without a word, so initTestCase checks that the list has 4
// entries; otherwise a loop over it could pass without checking anything.
QList<QSslCertificate> serviceRoots()
{
    OmbrixCertificatesV1::obxRegisterResources();
    QList<QSslCertificate> roots;
    for (const char *name : {"sslrapidssl-01", "sslgeotrust-01", "ssladdtrust-01", "sslpositive-01"}) {
        QFile file(QStringLiteral(":/ombrixnetworkaccessmanagerv1/") + QLatin1String(name));
        if (file.open(QIODevice::ReadOnly))
            roots << QSslCertificate(file.readAll(), QSsl::Pem);
    }
    return roots;
}

// Counts instead of asking whether it is there, so that an authority added twice shows as 2.
int trustedCount(const QSslCertificate &certificate)
{
    return QSslConfiguration::defaultConfiguration().caCertificates().count(certificate);
}

} // namespace

// The tests share the process-wide default SSL configuration, and what is added there stays. Qt
// Test runs the slots in the order they are declared, so the test that expects the extra authority
// to be absent at first must stay ahead of those that add it.
class TestCertificates : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Parsed once from the same text that is written to the file, so it compares equal to the
    // certificate loaded from there.
    QSslCertificate extra;

    // Sends one request and waits for its end, whatever the outcome. Callers want only the side
    // effect of sending it, so a refused connection will do.
    void runTo(OmbrixNetworkAccessManagerV1 &nam, const QString &address)
    {
        QNetworkRequest request{QUrl(address)};
        request.setTransferTimeout(5000);
        QScopedPointer<QNetworkReply> reply(nam.get(request));
        QSignalSpy done(reply.data(), &QNetworkReply::finished);
        // The reply may already be finished when the spy is made, and waiting for a signal that
        // has passed would last the full 20 seconds and fail.
        QVERIFY(reply->isFinished() || done.wait(20000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Comes before the first QSettings object, since a path set later does not affect objects
        // that already exist. It keeps the test out of the user's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        {
            // The inner block destroys the object at once, which writes the value to disk before a
            // manager is made.
            QSettings proxy(QStringLiteral("ombrix"), QStringLiteral("OmbrixProxySettings"));
            proxy.setValue(QStringLiteral("proxy/configuration"), 0);
        }
        qputenv("TMPDIR", QFile::encodeName(dir.path()));
        QFile file(dir.filePath(QStringLiteral("extra.pem")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(extraAuthority);
        // Closing flushes the text, so the file is complete when it is read through the variable
        // set below.
        file.close();
        extra = QSslCertificate(QByteArray(extraAuthority), QSsl::Pem);
        QVERIFY(!extra.isNull());
        qputenv("OMBRIX_EXTRA_CA_FILE", QFile::encodeName(file.fileName()));
        QCOMPARE(serviceRoots().size(), 4);
    }

    // Not at the manager's construction nor for plain HTTP: at its first HTTPS request.
    void addedAtTheFirstSecureRequest()
    {
        OmbrixNetworkAccessManagerV1 nam;
        QCOMPARE(trustedCount(extra), 0);
        // Nothing needs to listen on this port: the manager has seen a plain HTTP request even if
        // the connection is refused.
        runTo(nam, QStringLiteral("http://127.0.0.1:1/"));
        QCOMPARE(trustedCount(extra), 0);
        runTo(nam, QStringLiteral("https://127.0.0.1:1/"));
        QCOMPARE(trustedCount(extra), 1);
        for (const QSslCertificate &root : serviceRoots()) {
            // Exactly 1 means both that the root was added and that it does not repeat one the
            // system already supplied.
            QCOMPARE(trustedCount(root), 1);
            // Current for years still.
            QVERIFY(root.expiryDate() > QDateTime::currentDateTime().addYears(3));
        }
    }

    // Added to the system's authorities, not in their place: replacing the list also ends the
    // system store's lookup, and every other secure site would fail its handshake.
    void systemAuthoritiesStayTrusted()
    {
        OmbrixCertificatesV1::obxAddCertificates();
        QCOMPARE(trustedCount(extra), 1);
        const QList<QSslCertificate> trusted = QSslConfiguration::defaultConfiguration().caCertificates();
        // Asked for separately from the default configuration, so it still tells what the system
        // supplies after the additions.
        const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
        for (const QSslCertificate &authority : system)
            QVERIFY2(trusted.contains(authority), qPrintable(authority.subjectDisplayName()));
    }

    // Added again, nothing is doubled; a file that is no certificate or cannot be read adds
    // nothing and takes nothing away.
    void addedOnceAndBadFilesIgnored_data()
    {
        // The row with a default QByteArray is null, which the test tells apart from empty content
        // with isNull.
        QTest::addColumn<QByteArray>("content"); // null: no file at all
        QTest::newRow("same file again") << QByteArray(extraAuthority);
        QTest::newRow("not a certificate") << QByteArray("not a certificate");
        QTest::newRow("missing") << QByteArray();
    }
    void addedOnceAndBadFilesIgnored()
    {
        QFETCH(QByteArray, content);
        const QString path = dir.filePath(QStringLiteral("other.pem"));
        // Each row uses the same path, so the file of the row before must go, or the missing row
        // would find one.
        QFile::remove(path);
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // The variable is put back before the comparisons, because a failing QCOMPARE returns at
        // once and would leave the changed path to later tests.
        const QByteArray usual = qgetenv("OMBRIX_EXTRA_CA_FILE");
        qputenv("OMBRIX_EXTRA_CA_FILE", QFile::encodeName(path));
        // Taken after the earlier tests have added the authorities, so a correct second call
        // leaves the size as it is in all three rows.
        const int before = QSslConfiguration::defaultConfiguration().caCertificates().size();
        OmbrixCertificatesV1::obxAddCertificates();
        qputenv("OMBRIX_EXTRA_CA_FILE", usual);
        QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates().size(), before);
        // An equal size alone could hide one certificate replaced by another; this shows the extra
        // one is still there, once.
        QCOMPARE(trustedCount(extra), 1);
    }
};

// Creates a QCoreApplication only: the network requests need an event loop but no display.
QTEST_GUILESS_MAIN(TestCertificates)
#include "tst_ombrixcertificatesv1.moc"
