#ifndef MAIAXMLRPCSERVERCONNECTION_H
#define MAIAXMLRPCSERVERCONNECTION_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

class QHttpRequestHeader;
class QTcpSocket;

// Serves one accepted connection: one HTTP POST holding one call, one answer, close.
class MaiaXmlRpcServerConnection : public QObject
{
    Q_OBJECT

public:
    // Limits on what a peer may send before it is turned away.
    static constexpr int maximumHeaderSize = 8 * 1024;
    static constexpr unsigned int maximumBodySize = 16 * 1024 * 1024;

    MaiaXmlRpcServerConnection(QTcpSocket *connection, QObject *parent = nullptr);
    ~MaiaXmlRpcServerConnection() override;

    // A connection that stays silent this long is dropped.
    void setIdleTimeout(int msecs);

signals:
    void getMethod(QString method, QObject **responseObject, const char **responseSlot);

private slots:
    void readFromSocket();

private:
    void handleCall(QString call);
    void writeResponse(QString content);
    void writeFault(int code, const QString &text);
    void refuse(int statusCode, const QString &reason);
    bool invokeWithVariants(QObject *object, QByteArray slot, QVariantList args, QVariant *result);
    QByteArray findReturnType(const QMetaObject *object, QByteArray slot, QList<QByteArray> argTypes);

    QPointer<QTcpSocket> clientConnection;
    QString headerString;
    QHttpRequestHeader *header = nullptr;
    QTimer idleTimer;
    bool answered = false;
};

#endif
