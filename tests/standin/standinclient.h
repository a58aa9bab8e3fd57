#ifndef STANDINCLIENT_H
#define STANDINCLIENT_H

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

// GET on the stand-in (its control routes: "__set?...", "__clear", "__requests"), answered body.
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

#endif // STANDINCLIENT_H
