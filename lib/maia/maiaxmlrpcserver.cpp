/*
 * Accepts TCP connections, turns away peers that are not on the allow-list or that exceed the
 * connection limit, and gives the rest a MaiaXmlRpcServerConnection that reads and answers the
 * request. The connection asks back through getMethod, which looks the called name up in the two
 * method tables. Timeouts are copied into a connection when it is accepted, so changing them
 * affects later ones, while the byte budget is one shared object that open connections consult as
 * well.
 */
#include "maiaxmlrpcserver.h"

#include "maiafault.h"
#include "maiaxmlrpcserverconnection.h"
#include "ombrixloggerv1.h"
#include "qhttpresponseheader.h"

#include <QTcpSocket>
#include <QTimer>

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

MaiaXmlRpcServer::MaiaXmlRpcServer(const QHostAddress &address, quint16 port, QList<QHostAddress> *allowedAddresses,
                                   QObject *parent)
    : QObject(parent),
      allowedAddresses(allowedAddresses)
{
    listen(address, port);
}

MaiaXmlRpcServer::~MaiaXmlRpcServer()
{
    // The sockets belong to the listener, which goes before our children do.
    const auto connections = findChildren<MaiaXmlRpcServerConnection *>(QString(), Qt::FindDirectChildrenOnly);
    // Deleted while the members still exist: the connection's destructor returns its bytes to the
    // budget, and its destroyed signal decrements openConnections.
    qDeleteAll(connections);
}

void MaiaXmlRpcServer::listen(const QHostAddress &address, quint16 port)
{
    // Created here because setMaximumHeldBytes and heldBytes use it without a null check; every
    // constructor ends up in this method.
    budget = std::make_shared<MaiaXmlRpcServerConnection::Budget>();
    // Connections look up a slot's return type by name, so a slot returning MaiaFault needs that
    // name registered.
    qRegisterMetaType<MaiaFault>("MaiaFault");
    connect(&server, &QTcpServer::newConnection, this, &MaiaXmlRpcServer::newConnection);
    server.listen(address, port);
}

// Registering a name again replaces its target. The object is not owned: unregister the method
// before deleting it.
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

void MaiaXmlRpcServer::setDeadlines(int headerMsecs, int requestMsecs)
{
    headerDeadline = headerMsecs;
    requestDeadline = requestMsecs;
}

void MaiaXmlRpcServer::setMaximumConnections(int count)
{
    maximumConnections = count;
}

void MaiaXmlRpcServer::setMaximumHeldBytes(qint64 bytes)
{
    budget->limit = bytes;
}

qint64 MaiaXmlRpcServer::heldBytes() const
{
    return budget->held;
}

// Runs inside the connection's emit, which reads both pointers as soon as it returns; two nulls
// become a method-not-found fault.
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

void MaiaXmlRpcServer::refuseSocket(QTcpSocket *socket, int statusCode, const QString &reason)
{
    MaiaXmlRpcServerConnection::refuseSocket(socket, statusCode, reason);
    // No connection object looks after a refused socket, so it has to delete itself.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // Gone soon even when the peer never takes the refusal.
    QTimer::singleShot(5000, socket, [socket]() {
        socket->abort();
        socket->deleteLater();
    });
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
            // Matches an IPv4 address with its IPv6-mapped form, which a dual-stack listener may
            // report.
            if (peer.isEqual(address, QHostAddress::TolerantConversion)) {
                allowed = true;
                break;
            }
        }
        if (!allowed) {
            OMBRIX_LOG_WARN << "Rejected connection attempt from" << peer.toString();
            refuseSocket(connection, 403, QStringLiteral("Forbidden"));
            return;
        }
    }
    // Refused sockets are not counted: with the limit at 128, the 129th is turned away and the
    // count stays 128.
    if (openConnections >= maximumConnections) {
        OMBRIX_LOG_WARN << "XML-RPC server:" << openConnections << "connections open; refusing one from"
                        << connection->peerAddress().toString();
        refuseSocket(connection, 503, QStringLiteral("Service Unavailable"));
        return;
    }

    auto *client = new MaiaXmlRpcServerConnection(connection, this);
    ++openConnections;
    // The place is freed when the object is destroyed, not when its answer is written.
    connect(client, &QObject::destroyed, this, [this]() { --openConnections; });
    client->setIdleTimeout(idleTimeout);
    client->setDeadlines(headerDeadline, requestDeadline);
    client->setBudget(budget);
    connect(client, &MaiaXmlRpcServerConnection::getMethod, this, &MaiaXmlRpcServer::getMethod);
}
