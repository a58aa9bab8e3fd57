#include "ombrixcertificatesv1.h"

#include "ombrixloggerv1.h"
#include "ombrixsitesettingsv1.h"

#include <QFile>
#include <QList>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>

void OmbrixCertificatesV1::obxRegisterResources()
{
    Q_INIT_RESOURCE(ombrixnetworkaccessmanagerv1);
}

namespace {

const qint64 maximumCaFileSize = 1024 * 1024;

} // namespace

void OmbrixCertificatesV1::obxAddCertificates()
{
    obxRegisterResources();
    QList<QSslCertificate> wanted;
    static const char *const resources[] = {
        ":/ombrixnetworkaccessmanagerv1/sslrapidssl-01", ":/ombrixnetworkaccessmanagerv1/sslgeotrust-01",
        ":/ombrixnetworkaccessmanagerv1/ssladdtrust-01", ":/ombrixnetworkaccessmanagerv1/sslpositive-01"};
    for (const char *resource : resources) {
        QFile file(QString::fromLatin1(resource));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QSslCertificate certificate(file.readAll(), QSsl::Pem);
        if (!certificate.isNull())
            wanted << certificate;
    }
    // An installation's own CA (a school proxy, the tests' local one).
    const QString extra = OmbrixSiteSettingsV1::extraCaFile();
    if (!extra.isEmpty()) {
        QFile file(extra);
        if (file.open(QIODevice::ReadOnly) && file.size() <= maximumCaFileSize) {
            const QList<QSslCertificate> found = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
            if (found.isEmpty())
                OMBRIX_LOG_WARN << "OMBRIX_EXTRA_CA_FILE: no certificate in" << extra;
            wanted << found;
        } else {
            OMBRIX_LOG_WARN << "OMBRIX_EXTRA_CA_FILE: cannot be read:" << extra;
        }
    }
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> known = config.caCertificates();
    // Where Qt reads the system's authorities on demand the list is empty, and setting one
    // ends that reading: they are put in it (once each: the system folder names each twice),
    // or ours would be the only ones trusted.
    const bool systemOnDemand = known.isEmpty();
    if (systemOnDemand) {
        QSet<QSslCertificate> seen;
        const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
        for (const QSslCertificate &certificate : system) {
            if (!seen.contains(certificate)) {
                seen.insert(certificate);
                known << certificate;
            }
        }
    }
    QList<QSslCertificate> added;
    for (const QSslCertificate &certificate : qAsConst(wanted)) {
        if (!known.contains(certificate) && !added.contains(certificate))
            added << certificate;
    }
    if (added.isEmpty() && !systemOnDemand)
        return;
    config.setCaCertificates(known + added);
    QSslConfiguration::setDefaultConfiguration(config);
}
