#ifndef MAIAXMLRPCSERVER_H
#define MAIAXMLRPCSERVER_H

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include "maiaxmlrpcserverconnection.h"

#include <memory>

// Serves registered XML-RPC methods over HTTP. Each method maps to a slot of
// an object; a slot receives XML-RPC strings as QByteArray.
class MaiaXmlRpcServer : public QObject
{
    Q_OBJECT

public:
    MaiaXmlRpcServer(const QHostAddress &address, quint16 port, QObject *parent = nullptr);
    // Without it, (QHostAddress::LocalHost, 0) would pick the port-only form:
    // the address taken as a port number and 0 as the parent.
    MaiaXmlRpcServer(QHostAddress::SpecialAddress address, quint16 port, QObject *parent = nullptr);
    // Listens on the loopback address only: serving other hosts is a choice
    // made by giving an address.
    explicit MaiaXmlRpcServer(quint16 port = 8080, QObject *parent = nullptr);
    // `allowedAddresses` is not copied; null or empty lets every peer in.
    MaiaXmlRpcServer(const QHostAddress &address, quint16 port, QList<QHostAddress> *allowedAddresses,
                     QObject *parent = nullptr);
    ~MaiaXmlRpcServer() override;

    // `responseSlot` is a bare member name and must outlive the registration.
    void registerMethod(QString method, QObject *responseObject, const char *responseSlot);
    void unregisterMethod(QString method);
    QHostAddress listeningAddress();
    quint16 listeningPort() const;

    // Connections silent for this long are dropped (30 s by default).
    void setIdleTimeout(int msecs);
    // A request's header must be whole within `headerMsecs` of its connection
    // (10 s by default) and the request within `requestMsecs` (60 s); later,
    // it is answered 408 and closed.
    void setDeadlines(int headerMsecs, int requestMsecs);
    // Connections open at once (128 by default): one more is answered 503
    // and closed at once.
    void setMaximumConnections(int count);
    // Bytes that the requests not yet handled may hold together (64 MiB by
    // default): the request that goes over is answered 503 and closed.
    void setMaximumHeldBytes(qint64 bytes);
    qint64 heldBytes() const;

public slots:
    void getMethod(QString method, QObject **responseObject, const char **responseSlot);

private slots:
    void newConnection();

private:
    void listen(const QHostAddress &address, quint16 port);
    void refuseSocket(QTcpSocket *socket, int statusCode, const QString &reason);

    QTcpServer server;
    QHash<QString, QObject *> objectMap;
    QHash<QString, const char *> slotMap;
    QList<QHostAddress> *allowedAddresses = nullptr;
    int idleTimeout = 30000;
    int headerDeadline = 10000;
    int requestDeadline = 60000;
    int maximumConnections = 128;
    int openConnections = 0;
    std::shared_ptr<MaiaXmlRpcServerConnection::Budget> budget;
};

#endif
