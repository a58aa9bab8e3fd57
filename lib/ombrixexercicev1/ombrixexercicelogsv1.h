#ifndef OMBRIXEXERCICELOGSV1_H
#define OMBRIXEXERCICELOGSV1_H

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>

class QNetworkReply;
class MaiaXmlRpcClient;

// Sends a finished exercise's answer log to the exercise-log service ("ombrix.logs.push").
class OmbrixExerciceLogsV1 : public QObject
{
    Q_OBJECT
public:
    // What the local-address rule needs to know of one network interface.
    struct InterfaceFacts
    {
        bool up = false;
        bool loopback = false;
        QList<QHostAddress> addresses;
    };

    explicit OmbrixExerciceLogsV1(QObject *parent = nullptr);
    ~OmbrixExerciceLogsV1() override;

    // The service's endpoint: the setting "exerciceLogs/url" of the application's settings
    // (HTTPS, or HTTP to this machine only), else https://<default host>/index.php.
    static QUrl obxEndpoint();
    // First IPv4 address of an interface that is up and not loopback; empty when none.
    static QString obxLocalAddress(const QList<InterfaceFacts> &interfaces);
    static QString obxLocalAddress();

    // True while a call has been sent and not yet answered.
    bool obxIsBusy() const;
    // Deletes the sender once the pending call is answered (or after a time limit).
    void obxDeleteWhenDone();

public slots:
    void obxLogsPush(QVariantMap tableau);

private slots:
    void rpcPushLogs(QVariant &v, QNetworkReply *reply);
    void rpcFault(int code, const QString &errorMessage);

private:
    void callDone();

    MaiaXmlRpcClient *m_rpc = nullptr;
    int m_pending = 0;
    bool m_deleteWhenDone = false;
};

#endif
