#include "maiaxmlrpcserver.h"

#include "maiafault.h"
#include "maiaxmlrpcserverconnection.h"
#include "ombrixloggerv1.h"
#include "qhttpresponseheader.h"

#include <QTcpSocket>

MaiaXmlRpcServer::MaiaXmlRpcServer(const QHostAddress &address, quint16 port, QObject *parent)
    : QObject(parent)
{
    listen(address, port);
}

MaiaXmlRpcServer::MaiaXmlRpcServer(QHostAddress::SpecialAddress address, quint16 port, QObject *parent)
    : MaiaXmlRpcServer(QHostAddress(address), port, parent)
{
}

MaiaXmlRpcServer::MaiaXmlRpcServer(quint16 port, QObject *parent)
    : QObject(parent)
{
    listen(QHostAddress::LocalHost, port);
}

MaiaXmlRpcServer::MaiaXmlRpcServer(const QHostAddress &address, quint16 port,
                                   QList<QHostAddress> *allowedAddresses, QObject *parent)
    : QObject(parent)
    , allowedAddresses(allowedAddresses)
{
    listen(address, port);
}

MaiaXmlRpcServer::~MaiaXmlRpcServer()
{
    // The sockets belong to the listener, which goes before our children do.
    const auto connections = findChildren<MaiaXmlRpcServerConnection *>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(connections);
}

void MaiaXmlRpcServer::listen(const QHostAddress &address, quint16 port)
{
    qRegisterMetaType<MaiaFault>("MaiaFault");
    connect(&server, &QTcpServer::newConnection, this, &MaiaXmlRpcServer::newConnection);
    server.listen(address, port);
}

void MaiaXmlRpcServer::registerMethod(QString method, QObject *responseObject, const char *responseSlot)
{
    objectMap[method] = responseObject;
    slotMap[method] = responseSlot;
}

void MaiaXmlRpcServer::unregisterMethod(QString method)
{
    objectMap.remove(method);
    slotMap.remove(method);
}

QHostAddress MaiaXmlRpcServer::listeningAddress()
{
    return server.serverAddress();
}

quint16 MaiaXmlRpcServer::listeningPort() const
{
    return server.serverPort();
}

void MaiaXmlRpcServer::setIdleTimeout(int msecs)
{
    idleTimeout = msecs;
}

void MaiaXmlRpcServer::getMethod(QString method, QObject **responseObject, const char **responseSlot)
{
    if (!objectMap.contains(method)) {
        *responseObject = nullptr;
        *responseSlot = nullptr;
        return;
    }
    *responseObject = objectMap.value(method);
    *responseSlot = slotMap.value(method);
}

void MaiaXmlRpcServer::newConnection()
{
    QTcpSocket *connection = server.nextPendingConnection();
    if (!connection)
        return;

    if (allowedAddresses && !allowedAddresses->isEmpty()) {
        const QHostAddress peer = connection->peerAddress();
        bool allowed = false;
        for (const QHostAddress &address : qAsConst(*allowedAddresses)) {
            if (peer.isEqual(address, QHostAddress::TolerantConversion)) {
                allowed = true;
                break;
            }
        }
        if (!allowed) {
            OMBRIX_LOG_WARN << "Rejected connection attempt from" << peer.toString();
            QHttpResponseHeader refusal(403, QStringLiteral("Forbidden"));
            refusal.setValue(QStringLiteral("Connection"), QStringLiteral("close"));
            refusal.setValue(QStringLiteral("Content-Length"), QStringLiteral("0"));
            connection->write(refusal.toString().toUtf8());
            connect(connection, &QTcpSocket::disconnected, connection, &QObject::deleteLater);
            connection->disconnectFromHost();
            return;
        }
    }

    auto *client = new MaiaXmlRpcServerConnection(connection, this);
    client->setIdleTimeout(idleTimeout);
    connect(client, &MaiaXmlRpcServerConnection::getMethod, this, &MaiaXmlRpcServer::getMethod);
}
