#ifndef STANDINCLIENT_H
#define STANDINCLIENT_H

// The Qt side of a test that runs inside the application object under the stand-in: its
// control routes, and a sign-on through the application's network access manager.

#include "grovaneversion.h"
#include "standin.h"

#include <ombrixapplicationv1.h>
#include <ombrixnetworkaccessmanagerv1.h>

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QtTest>

// GET on the stand-in (its control routes), answered body.
inline QByteArray standinGet(const QString &path)
{
    QNetworkAccessManager nam;
    QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(qEnvironmentVariable("OMBRIX_STANDIN_BASE") + path)));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->readAll();
    delete reply;
    return body;
}

inline QJsonArray standinJson(const QString &path)
{
    return QJsonDocument::fromJson(standinGet(path)).array();
}

// The XML-RPC calls of a method that the stand-in received since its last "__clear".
inline int standinCalls(const QString &method)
{
    const QString call = QStringLiteral("<methodName>") + method + QStringLiteral("</methodName>");
    int n = 0;
    for (const QJsonValue &v : standinJson(QStringLiteral("__requests")))
        n += v.toObject().value("body").toString().contains(call) ? 1 : 0;
    return n;
}

inline void signOn()
{
    OmbrixNetworkAccessManagerV1 *nam = OmbrixApplicationV1::obxApp()->networkAccessManager();
    if (nam->obxGetSSOAuthStatus() == 1)
        return;
    nam->obxSSOSetLoginPassword(qEnvironmentVariable("OMBRIX_STANDIN_USER"),
                                qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD"));
    nam->obxSSOLogin();
    QTRY_COMPARE_WITH_TIMEOUT(nam->obxGetSSOAuthStatus(), 1, 20000);
}

// A test's main inside the real application object, re-run under the stand-in.
#define OMBRIX_STANDIN_APPLICATION_MAIN(TestClass)                                                                     \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        if (ombrixStandinReexecNeeded(argc, argv))                                                                     \
            return 127;                                                                                                \
        OmbrixApplicationV1 app(argc, argv, QStringLiteral("grovane-dotline"), QStringLiteral(GROVANE_VERSION),                \
                                QStringLiteral("tests.example"), QStringLiteral(#TestClass), QStringLiteral("2.0"));   \
        TestClass tc;                                                                                                  \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

#endif // STANDINCLIENT_H
