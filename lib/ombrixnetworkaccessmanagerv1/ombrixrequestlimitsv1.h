#ifndef OMBRIXREQUESTLIMITSV1_H
#define OMBRIXREQUESTLIMITSV1_H

#include <QNetworkRequest>
#include <QtGlobal>

class QNetworkReply;

// Time and size limits of a request. The deadline is counted from the sending: a peer that
// drips a byte now and then cannot hold the request past it (Qt's transfer timeout starts
// again at every byte). The size cap cuts a transfer as soon as its declared size or the
// bytes received pass it, and bounds Qt's read buffer to it.
class OmbrixRequestLimitsV1
{
public:
    // A request that names no limit of its own: long enough for a large download.
    static const int defaultDeadlineMs = 10 * 60 * 1000;

    static void obxSetDeadline(QNetworkRequest &request, int ms);
    // The deadline named on the request, else its transfer timeout, else defaultDeadlineMs.
    static int obxDeadlineOf(const QNetworkRequest &request);
    // Ends the reply (OperationCanceledError) once ms have passed without its whole answer.
    static void obxArmDeadline(QNetworkReply *reply, int ms);
    static bool obxDeadlinePassed(const QNetworkReply *reply);
    static void obxLimitSize(QNetworkReply *reply, qint64 maxBytes);
    static bool obxSizeLimitPassed(const QNetworkReply *reply);
};

#endif // OMBRIXREQUESTLIMITSV1_H
