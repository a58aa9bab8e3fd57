#ifndef OMBRIXLOCALSOCKETIPCCLIENTV1_H
#define OMBRIXLOCALSOCKETIPCCLIENTV1_H

#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <QStringList>

// Writes one enciphered message per connection to the local-socket servers of
// the sibling applications it knows. It writes only to a server whose socket
// belongs to the current user.
class OmbrixLocalSocketIpcClientV1 : public QObject
{
    Q_OBJECT
public:
    // An empty name leaves the list of known servers empty.
    explicit OmbrixLocalSocketIpcClientV1(QString server, QObject *parent = nullptr);
    ~OmbrixLocalSocketIpcClientV1() override;

    bool obxAddServer(QString server);
    bool obxRemoveServer(QString server);
    QStringList obxServers() const { return m_servers; }

    // One frame: the cipher text of the message as a QDataStream (Qt 4.0) string.
    static QByteArray obxFrame(const QString &message);
    // True when the socket file of the name exists and belongs to the current user.
    static bool obxIsOwnSocket(const QString &server);
    // True when the process at the other end of a connected socket runs as the current user.
    static bool obxPeerIsCurrentUser(QLocalSocket *socket);
    // The socket file of a server name, where QLocalServer puts it.
    static QString obxSocketPath(const QString &server);

public slots:
    void obxSlotSendMessageToServer(QString message, QString server);
    void obxSlotSendMessageToServers(QString message);
    void obxSlotChangeRemoteServer(QString remoteServername);
    void obxSlotSocketConnected();
    void obxSlotSocketDisconnected();
    void obxSlotSocketReadReady();
    void obxSlotSocketError(QLocalSocket::LocalSocketError socketError);

private:
    QLocalSocket *m_socket;
    QString m_message;
    QStringList m_servers;
};

#endif // OMBRIXLOCALSOCKETIPCCLIENTV1_H
