#include "standincontrol.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QUrl>

QString standinBase()
{
    return qEnvironmentVariable("OMBRIX_STANDIN_BASE");
}

QByteArray standinGet(const QString &path)
{
    QNetworkAccessManager nam;
    QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(standinBase() + path)));
    QSignalSpy done(reply, &QNetworkReply::finished);
    // The spy is connected before any event is processed, so a quick answer cannot be missed.
    const QByteArray body = done.wait(20000) ? reply->readAll() : QByteArray();
    delete reply;
    return body;
}

QJsonArray standinJson(const QString &path)
{
    return QJsonDocument::fromJson(standinGet(path)).array();
}

int standinCalls(const QString &method)
{
    const QString call = QStringLiteral("<methodName>") + method + QStringLiteral("</methodName>");
    int n = 0;
    for (const QJsonValue &v : standinJson(QStringLiteral("__requests")))
        n += v.toObject().value("body").toString().contains(call) ? 1 : 0;
    return n;
}

void standinFreshStart(const QString &unitPath)
{
    standinGet(QStringLiteral("__clear"));
    // Percent-encoded so that characters such as "&" in the path cannot end the query value.
    standinGet(QStringLiteral("__set?unit=") + QString::fromLatin1(QUrl::toPercentEncoding(unitPath)));
    QDir(QDir::homePath() + QStringLiteral("/grovane")).removeRecursively();
}
