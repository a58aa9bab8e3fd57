#include <QtTest>
#include "standincontrol.h"
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

#include <ombrixexercicecommonv1.h>
#include <ombrixexercicelogsv1.h>
#include <ombrixexercicev1services.h>
#include <ombrixnetworkaccessmanagerv1.h>

#include "standin.h"

class EventSink : public QObject
{
public:
    QList<int> types;

protected:
    // Qt passes only event types from QEvent::User upwards to customEvent(), so ordinary events
    // are not recorded.
    void customEvent(QEvent *e) override { types.append(int(e->type())); }
};

// The answer log reaches the log service of the stand-in through the signed-on manager.
class TstLogsService : public QObject
{
    Q_OBJECT
    QString base() const { return qEnvironmentVariable("OMBRIX_STANDIN_BASE"); }
    // Being a member, the directory lasts for the whole run and is removed with the test object.
    QTemporaryDir m_settings;

    QJsonArray requests() { return standinJson(QStringLiteral("__requests")); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        // The names and the path must be set before the first QSettings is built: the default
        // constructor derives its file from the names, and setPath() does not affect existing
        // objects.
        QCoreApplication::setOrganizationName(QStringLiteral("ombrix-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst-logsservice"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QSettings().setValue(QStringLiteral("exerciceLogs/url"), base() + "logs/index.php");
    }

    void pushedWithTheSignedOnCredentials()
    {
        auto *nam = new OmbrixNetworkAccessManagerV1(qApp);
        OmbrixNetworkAccessManagerV1::setShared(nam);
        nam->obxSSOSetLoginPassword(qEnvironmentVariable("OMBRIX_STANDIN_USER"),
                                    qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD"));
        // The spy is attached before the login starts, so the status signal cannot be missed.
        QSignalSpy status(nam, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
        nam->obxSSOLogin();
        QVERIFY(status.wait(20000));
        QCOMPARE(nam->obxGetSSOAuthStatus(), 1);
        OmbrixExerciceServicesV1::setFallbackSignOnStatus(nam->obxGetSSOAuthStatus());

        EventSink sink;
        auto *data = new OmbrixExerciceCommonV1(&sink);
        data->setObxExerciceName(QStringLiteral("Sauts"));
        data->setObxLogLine(QStringLiteral("3, 6, ?"), QStringLiteral("9"), 100, 1, obx::evalA, QStringLiteral("9"));
        data->obxPushLogs(QStringLiteral("Animaux"));
        delete data; // the sender stays until its call is answered

        // Basic authentication is the Base64 form of user, colon and password: user "u" with
        // password "p" gives "Basic dTpw".
        const QString expected = "Basic "
            + QString::fromLatin1((qEnvironmentVariable("OMBRIX_STANDIN_USER") + ":"
                                   + qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD"))
                                      .toUtf8()
                                      .toBase64());
        QJsonObject answered;
        // The lambda runs again at each poll, fetches the list anew and keeps the matching request
        // for the checks below. It also asks for "answered", so that the manager is not deleted
        // while the call is still under way.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QJsonValue &v : requests()) {
                    const QJsonObject o = v.toObject();
                    if (o["path"].toString() == QLatin1String("/logs/index.php") && o["answered"].toBool()
                        && o["authorization"].toString() == expected)
                        answered = o;
                }
                return !answered.isEmpty();
            }(),
            20000);
        QVERIFY(answered["body"].toString().contains("<methodName>ombrix.logs.push</methodName>"));
        QVERIFY(answered["body"].toString().contains("Animaux"));
        // The credentials belong in the header; the password must not show up in the body.
        QVERIFY(!answered["body"].toString().contains(qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD")));
        delete nam;
    }
};

OMBRIX_STANDIN_MAIN(TstLogsService)
#include "tst_logsservice.moc"
