#ifndef MAIAXMLRPCCLIENT_H
#define MAIAXMLRPCCLIENT_H

#include <QList>
#include <QMap>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <functional>

class MaiaObject;
class OmbrixNetworkAccessManagerV1;
class QNetworkReply;

// Sends XML-RPC calls to one endpoint through the application's network access
// manager and hands each answer, or fault, to the slots named in the call.
//
// Response slots take (QVariant&, QNetworkReply*), fault slots
// (int, const QString&, QNetworkReply*) or a leading part of that list.
// Fault codes: the named codes of MaiaFault (TransportError, NotWellFormed,
// NotXmlRpc, InvalidParameters); any other code is the server's own.
//
// Every call ends: a call that moves less than a few bytes in a whole timeout
// period (the setting "xmlrpc/timeout", in seconds, 60 by default) is
// aborted with MaiaFault::TransportError.
class MaiaXmlRpcClient : public QObject
{
    Q_OBJECT

public:
    explicit MaiaXmlRpcClient(QObject *parent = nullptr);
    MaiaXmlRpcClient(QUrl url, QObject *parent = nullptr);
    MaiaXmlRpcClient(QUrl url, QString userAgent, QObject *parent = nullptr);
    // Closes the progress windows of calls still in flight: nobody else would.
    ~MaiaXmlRpcClient() override;

    // An invalid URL is ignored: the previous endpoint stays.
    void setUrl(QUrl url);
    void setUserAgent(QString userAgent);
    // A null parent keeps the one given before.
    void setProgressBar(bool show, bool upload, QObject *parent);

    // Makes the progress window of a reply (following what is sent too with `upload`),
    // shown, under `parent` when it is a widget. The window layer registers it
    // (OmbrixDownloadProgressBar::obxRegisterWithMaia); without one no window shows.
    using ProgressWindowFactory = std::function<QObject *(QNetworkReply *reply, bool upload, QObject *parent)>;
    static void setProgressWindowFactory(const ProgressWindowFactory &factory);
    // The registered window for a reply, shown; null without a window layer. For other
    // transfers that want the same window (ended with endProgressWindow).
    static QObject *makeProgressWindow(QNetworkReply *reply, bool upload, QObject *parent);
    // Hides a progress window at once (its close() slot) and deletes it on the next turn of
    // the event loop; null is ignored.
    static void endProgressWindow(QObject *window);
    void setSslConfiguration(const QSslConfiguration &config);
    QSslConfiguration sslConfiguration() const;

    // The timeout of the calls made from now on, from the setting "xmlrpc/timeout".
    static int timeoutMsecs();

    // The reply of the call, or null when nothing was sent (the fault slot
    // then receives the reason on the next turn of the event loop).
    QNetworkReply *call(QString method, QVariantList args, QObject *responseObject, const char *responseSlot,
                        QObject *faultObject, const char *faultSlot);

signals:
    void sslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private slots:
    void replyFinished(QNetworkReply *reply);

private:
    void init();
    void watchProgress(QNetworkReply *reply, int timeoutMsecs);
    QString answerText(QNetworkReply *reply);

    QPointer<OmbrixNetworkAccessManagerV1> manager;
    QNetworkRequest request;
    QMap<QNetworkReply *, MaiaObject *> callmap;
    QString userAgent;
    // Each reply closes its own window: a modal window left open would block the program.
    QMap<QNetworkReply *, QPointer<QObject>> progressWindows;
    QPointer<QObject> progressParent;
    bool progressEnabled = false;
    bool progressUpload = false;
};

namespace Maia {
// The file name of a Content-Disposition value, percent-decoded; null when there is none.
QByteArray fileNameFromContentDisposition(const QByteArray &header);
} // namespace Maia

#endif
