#ifndef MAIAXMLRPCSERVERCONNECTION_H
#define MAIAXMLRPCSERVERCONNECTION_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <memory>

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
    // A call that the direct readers decline is read through a DOM only up to this size.
    static constexpr int maximumDomCallSize = 1024 * 1024;

    // What a server shares with its connections: the bytes they hold together
    // and how many they may hold.
    struct Budget
    {
        qint64 held = 0;
        qint64 limit = 64 * 1024 * 1024;
    };

    MaiaXmlRpcServerConnection(QTcpSocket *connection, QObject *parent = nullptr);
    ~MaiaXmlRpcServerConnection() override;

    // A connection that stays silent this long is dropped.
    void setIdleTimeout(int msecs);
    // The whole header must have arrived this long after the connection was
    // accepted, and the whole request (then the answer's sending) this long
    // after it; a peer that trickles is cut there, whatever its pace.
    void setDeadlines(int headerMsecs, int requestMsecs);
    // Shared with the other connections of the server; it outlives them.
    void setBudget(const std::shared_ptr<Budget> &budget);

    // Writes a short refusal and closes, for a socket we keep no connection for.
    static void refuseSocket(QTcpSocket *socket, int statusCode, const QString &reason);

signals:
    void getMethod(QString method, QObject **responseObject, const char **responseSlot);

private slots:
    void readFromSocket();

private:
    void handleCall(QString call);
    void handleBody(QByteArray body);
    void dispatch(const QString &method, const QVariantList &args);
    void writeResponse(QString content);
    void writeResponseBody(QByteArray body);
    void writeFault(int code, const QString &text);
    void refuse(int statusCode, const QString &reason);
    void deadlinePassed();
    // False when the bytes held by all connections went over the budget.
    bool account();
    bool invokeWithVariants(QObject *object, QByteArray slot, QVariantList args, QVariant *result);
    QByteArray findReturnType(const QMetaObject *object, QByteArray slot, QList<QByteArray> argTypes);

    QPointer<QTcpSocket> clientConnection;
    QString headerString;
    QHttpRequestHeader *header = nullptr;
    QByteArray requestBody; // what has arrived of the body
    QTimer idleTimer;
    QTimer deadlineTimer;
    QElapsedTimer age;
    int requestDeadline = 60000;
    std::shared_ptr<Budget> budget;
    qint64 held = 0;
    bool answered = false;
};

#endif
