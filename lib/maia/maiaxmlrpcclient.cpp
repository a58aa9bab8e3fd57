#include "maiaxmlrpcclient.h"

#include "maiafault.h"
#include "maiaobject.h"
#include "maiaxmlreader.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworkaccessmanagerv1.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSettings>
#include <QTextCodec>
#include <QTimer>

#include <memory>

namespace {

// Set on a reply stopped for moving too little for too long.
const char timedOutProperty[] = "maiaTimedOut";
// Set on a reply whose body came in a content encoding we did not ask for.
const char encodingProperty[] = "maiaRefusedEncoding";

constexpr int defaultTimeoutMsecs = 60000;
// A peer that trickles its answer keeps Qt's idle timer going: a period in
// which fewer bytes than this move ends the call as well.
constexpr qint64 minimumBytesPerPeriod = 1024;

// Answers are UTF-8 unless their XML declaration names another encoding that
// we know (a server that sends ISO-8859-1 says so there).
QString decodeAnswer(const QByteArray &body)
{
    const int nul = body.indexOf('\0');
    const QByteArray text = nul < 0 ? body : body.left(nul);
    if (text.startsWith("<?xml")) {
        const int end = text.indexOf("?>");
        static const QRegularExpression encodingPattern(QStringLiteral("encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
        const QRegularExpressionMatch match = encodingPattern.match(QString::fromLatin1(text.left(end < 0 ? 0 : end)));
        if (match.hasMatch()) {
            const QByteArray name = match.captured(1).toLatin1();
            QTextCodec *codec = QTextCodec::codecForName(name);
            if (codec && codec->mibEnum() != 106 /* UTF-8 */)
                return codec->toUnicode(text);
        }
    }
    return QString::fromUtf8(text);
}

} // namespace

MaiaXmlRpcClient::MaiaXmlRpcClient(QObject *parent)
    : QObject(parent)
{
    init();
}

MaiaXmlRpcClient::MaiaXmlRpcClient(QUrl url, QObject *parent)
    : QObject(parent)
{
    init();
    setUrl(url);
}

MaiaXmlRpcClient::MaiaXmlRpcClient(QUrl url, QString userAgent, QObject *parent)
    : QObject(parent)
{
    init();
    setUserAgent(userAgent);
    setUrl(url);
}

namespace {

MaiaXmlRpcClient::ProgressWindowFactory &progressWindowFactory()
{
    static MaiaXmlRpcClient::ProgressWindowFactory factory;
    return factory;
}

} // namespace

void MaiaXmlRpcClient::setProgressWindowFactory(const ProgressWindowFactory &factory)
{
    progressWindowFactory() = factory;
}

void MaiaXmlRpcClient::endProgressWindow(QObject *window)
{
    if (!window)
        return;
    QMetaObject::invokeMethod(window, "close");
    window->deleteLater();
}

QObject *MaiaXmlRpcClient::makeProgressWindow(QNetworkReply *reply, bool upload, QObject *parent)
{
    if (!reply || !progressWindowFactory())
        return nullptr;
    return progressWindowFactory()(reply, upload, parent);
}

QByteArray Maia::fileNameFromContentDisposition(const QByteArray &header)
{
    const QList<QByteArray> parts = header.split(';');
    for (const QByteArray &part : parts) {
        const int equals = part.indexOf('=');
        if (equals < 0)
            continue;
        if (QString::fromUtf8(part.left(equals).trimmed()).compare(QLatin1String("filename"), Qt::CaseInsensitive) != 0)
            continue;
        QByteArray name = part.mid(equals + 1).trimmed();
        if (name.size() >= 2 && name.startsWith('"') && name.endsWith('"'))
            name = name.mid(1, name.size() - 2);
        return QByteArray::fromPercentEncoding(name);
    }
    return QByteArray();
}

MaiaXmlRpcClient::~MaiaXmlRpcClient()
{
    for (const QPointer<QObject> &window : qAsConst(progressWindows)) {
        if (window)
            endProgressWindow(window);
    }
}

void MaiaXmlRpcClient::init()
{
    progressEnabled = false;
    manager = OmbrixNetworkAccessManagerV1::shared();
    userAgent = QCoreApplication::applicationName() + QLatin1Char('/') + QCoreApplication::applicationVersion()
        + QStringLiteral(" libmaia/0.2nubrant1");
    setUserAgent(QString());
    // Qt inflates a compressed answer whole before we see a byte of it, so no
    // compression is asked for, and an answer compressed anyway is refused.
    request.setRawHeader("Accept-Encoding", "identity");
    if (manager)
        connect(manager.data(), &QNetworkAccessManager::finished, this, &MaiaXmlRpcClient::replyFinished);
    else
        OMBRIX_LOG_WARN << "MaiaXmlRpcClient: the application has no network access manager";
}

void MaiaXmlRpcClient::setUrl(QUrl url)
{
    if (url.isValid())
        request.setUrl(url);
}

void MaiaXmlRpcClient::setUserAgent(QString userAgent)
{
    request.setRawHeader("User-Agent", userAgent.toLatin1() + ' ' + this->userAgent.toLatin1());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml"));
}

void MaiaXmlRpcClient::setProgressBar(bool show, bool upload, QObject *parent)
{
    progressEnabled = show;
    progressUpload = upload;
    if (parent)
        progressParent = parent;
}

void MaiaXmlRpcClient::setSslConfiguration(const QSslConfiguration &config)
{
    request.setSslConfiguration(config);
}

QSslConfiguration MaiaXmlRpcClient::sslConfiguration() const
{
    return request.sslConfiguration();
}

int MaiaXmlRpcClient::timeoutMsecs()
{
    bool ok = false;
    const double seconds = QSettings().value(QStringLiteral("xmlrpc/timeout")).toDouble(&ok);
    if (!ok || !(seconds > 0))
        return defaultTimeoutMsecs;
    return int(qBound(0.001, seconds, 24 * 3600.0) * 1000);
}

QNetworkReply *MaiaXmlRpcClient::call(QString method, QVariantList args, QObject *responseObject,
                                      const char *responseSlot, QObject *faultObject, const char *faultSlot)
{
    auto *object = new MaiaObject(this);
    connect(object, SIGNAL(aresponse(QVariant &, QNetworkReply *)), responseObject, responseSlot);
    connect(object, SIGNAL(fault(int, QString, QNetworkReply *)), faultObject, faultSlot);

    QString why;
    QByteArray body = object->prepareCallBody(method, args, &why);
    // The arguments may be large (a whole file's text): only the body is kept.
    args.clear();
    int refusal = 0;
    if (body.isEmpty()) {
        refusal = MaiaFault::InvalidParameters;
        why = QStringLiteral("client error: %1").arg(why);
    } else if (!manager) {
        refusal = MaiaFault::TransportError;
        why = QStringLiteral("client error: no network access manager");
    }
    if (refusal != 0) {
        // Same road as any other fault: later, through the fault slot.
        const QString fault = MaiaFault(refusal, why).toString();
        QMetaObject::invokeMethod(
            object, [object, fault]() { object->parseResponse(fault, nullptr); }, Qt::QueuedConnection);
        return nullptr;
    }

    QNetworkRequest callRequest(request);
    // The manager answers a challenge with the sign-on credentials only while
    // signed on; this also keeps cached credentials off an unsigned call.
    callRequest.setAttribute(QNetworkRequest::AuthenticationReuseAttribute,
                             manager->obxGetSSOAuthStatus() == 1 ? QNetworkRequest::Automatic
                                                                 : QNetworkRequest::Manual);
    const int timeout = timeoutMsecs();
    // Qt's own idle timer is the backstop; ours fires first, with a clear text. The whole
    // call, however slowly its answer drips, ends at the same limit.
    callRequest.setTransferTimeout(timeout + 1000);
    OmbrixNetworkAccessManagerV1::obxSetDeadline(callRequest, timeout);
    QNetworkReply *reply = manager->post(callRequest, body);
    // The reply holds the one copy of the body from here on.
    body = QByteArray();
    OmbrixNetworkAccessManagerV1::obxLimitSize(reply, Maia::maximumDocumentSize);
    watchProgress(reply, timeout);

    if (progressEnabled) {
        if (QObject *window = makeProgressWindow(reply, progressUpload, progressParent.data())) {
            progressWindows.insert(reply, window);
        }
    }

    callmap[reply] = object;
    return reply;
}

void MaiaXmlRpcClient::watchProgress(QNetworkReply *reply, int timeoutMsecs)
{
    struct Moved
    {
        qint64 received = 0;
        qint64 sent = 0;
        qint64 atLastCheck = 0;
    };
    auto moved = std::make_shared<Moved>();
    auto *timer = new QTimer(reply);
    timer->setInterval(timeoutMsecs);
    connect(reply, &QNetworkReply::downloadProgress, timer,
            [moved](qint64 received, qint64) { moved->received = received; });
    connect(reply, &QNetworkReply::uploadProgress, timer, [moved](qint64 sent, qint64) { moved->sent = sent; });
    connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    connect(timer, &QTimer::timeout, reply, [reply, moved, timeoutMsecs]() {
        const qint64 total = moved->received + moved->sent;
        if (total - moved->atLastCheck >= minimumBytesPerPeriod) {
            moved->atLastCheck = total;
            return;
        }
        OMBRIX_LOG_WARN << "XML-RPC call to" << reply->url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)
                        << "stopped: less than" << minimumBytesPerPeriod << "bytes in" << timeoutMsecs << "ms";
        reply->setProperty(timedOutProperty, timeoutMsecs);
        reply->abort();
    });
    // Anything but plain bytes would be inflated by Qt before we could count them.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply]() {
        const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
        if (encoding.isEmpty() || encoding == "identity" || reply->property(encodingProperty).isValid())
            return;
        reply->setProperty(encodingProperty, QString::fromLatin1(encoding.left(40)));
        reply->abort();
    });
    timer->start();
}

QString MaiaXmlRpcClient::answerText(QNetworkReply *reply)
{
    if (reply->property(timedOutProperty).isValid() || OmbrixNetworkAccessManagerV1::obxDeadlinePassed(reply)) {
        const int limit = reply->property(timedOutProperty).isValid() ? reply->property(timedOutProperty).toInt()
                                                                       : timeoutMsecs();
        return MaiaFault(MaiaFault::TransportError, QStringLiteral("no answer within %1 s :: %2")
                                     .arg(limit / 1000.0)
                                     .arg(int(QNetworkReply::TimeoutError)))
            .toString();
    }
    if (reply->property(encodingProperty).isValid())
        return MaiaFault(MaiaFault::NotWellFormed,
                         QStringLiteral("parse error: response in the content encoding \"%1\", not asked for")
                             .arg(reply->property(encodingProperty).toString()))
            .toString();
    if (OmbrixNetworkAccessManagerV1::obxSizeLimitPassed(reply) || reply->bytesAvailable() > Maia::maximumDocumentSize)
        return MaiaFault(MaiaFault::NotWellFormed,
                         QStringLiteral("parse error: response larger than %1 bytes").arg(Maia::maximumDocumentSize))
            .toString();
    if (reply->error() != QNetworkReply::NoError) {
        QString text = reply->errorString();
        if (reply->error() != QNetworkReply::UnknownContentError)
            text += QStringLiteral(" :: ") + QString::number(int(reply->error()));
        return MaiaFault(MaiaFault::TransportError, text).toString();
    }
    return decodeAnswer(reply->readAll());
}

void MaiaXmlRpcClient::replyFinished(QNetworkReply *reply)
{
    if (!callmap.contains(reply))
        return;

    const QString answer = answerText(reply);

    if (progressWindows.contains(reply)) {
        if (QPointer<QObject> window = progressWindows.take(reply))
            endProgressWindow(window);
    }

    MaiaObject *object = callmap.take(reply);
    reply->deleteLater();
    // parseResponse deletes the object; a receiver may even delete this client.
    object->parseResponse(answer, reply);
}
