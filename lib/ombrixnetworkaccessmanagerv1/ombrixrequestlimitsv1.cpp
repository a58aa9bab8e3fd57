#include "ombrixrequestlimitsv1.h"

#include "ombrixloggerv1.h"

#include <QNetworkReply>
#include <QTimer>

namespace {

// Set on a reply ended by its overall deadline, or cut for its size.
const char deadlineProperty[] = "obxDeadlinePassed";
const char sizeLimitProperty[] = "obxSizeLimitPassed";
const QNetworkRequest::Attribute deadlineAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 1);

} // namespace

void OmbrixRequestLimitsV1::obxSetDeadline(QNetworkRequest &request, int ms)
{
    request.setAttribute(deadlineAttribute, ms);
}

bool OmbrixRequestLimitsV1::obxDeadlinePassed(const QNetworkReply *reply)
{
    return reply && reply->property(deadlineProperty).toBool();
}

int OmbrixRequestLimitsV1::obxDeadlineOf(const QNetworkRequest &request)
{
    const int named = request.attribute(deadlineAttribute).toInt();
    if (named > 0)
        return named;
    if (request.transferTimeout() > 0)
        return request.transferTimeout();
    return defaultDeadlineMs;
}

// Qt's transfer timeout starts again at every byte; this one does not.
void OmbrixRequestLimitsV1::obxArmDeadline(QNetworkReply *reply, int ms)
{
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, ms] {
        if (!reply->isRunning())
            return;
        OMBRIX_LOG_WARN << "request to" << reply->url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)
                        << "ended: no whole answer within" << ms << "ms";
        reply->setProperty(deadlineProperty, true);
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start(ms);
}

void OmbrixRequestLimitsV1::obxLimitSize(QNetworkReply *reply, qint64 maxBytes)
{
    if (!reply || maxBytes <= 0)
        return;
    // Qt stops reading the socket once this much waits unread, so a flood stays in the kernel.
    reply->setReadBufferSize(maxBytes + 1);
    auto cut = [reply, maxBytes](qint64 size) {
        if (size <= maxBytes || !reply->isRunning() || reply->property(sizeLimitProperty).toBool())
            return;
        OMBRIX_LOG_WARN << "transfer from" << reply->url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)
                        << "cut: larger than" << maxBytes << "bytes";
        reply->setProperty(sizeLimitProperty, true);
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                     [reply, cut] { cut(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    // The progress signal is held back while data comes fast; what waits unread is exact.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, cut] { cut(reply->bytesAvailable()); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [cut](qint64 received, qint64) { cut(received); });
}

bool OmbrixRequestLimitsV1::obxSizeLimitPassed(const QNetworkReply *reply)
{
    return reply && reply->property(sizeLimitProperty).toBool();
}
