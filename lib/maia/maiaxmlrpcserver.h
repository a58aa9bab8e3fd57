#ifndef MAIAXMLRPCSERVER_H
#define MAIAXMLRPCSERVER_H

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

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

public slots:
    void getMethod(QString method, QObject **responseObject, const char **responseSlot);

private slots:
    void newConnection();

private:
    void listen(const QHostAddress &address, quint16 port);

    QTcpServer server;
    QHash<QString, QObject *> objectMap;
    QHash<QString, const char *> slotMap;
    QList<QHostAddress> *allowedAddresses = nullptr;
    int idleTimeout = 30000;
};

#endif
