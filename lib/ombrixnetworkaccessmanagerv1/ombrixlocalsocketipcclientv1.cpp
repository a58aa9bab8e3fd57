/*
 * Sends enciphered messages to local servers by two roads. A single send is asynchronous: it keeps
 * the text in m_message, connects m_socket and writes once connected() arrives. A send to all
 * blocks instead, with a fresh socket for each server in turn. Both check the owner of the socket
 * file before connecting and the user of the peer process before writing.
 */
#include "ombrixlocalsocketipcclientv1.h"

#include "ombrixloggerv1.h"
#include "simplecrypt.h"

#include <QDataStream>
#include <QDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Applied once to connecting and once to writing, so a send to all can block for about two seconds
// per server.
const int connectWaitMs = 1000;

// Writes the frame on a socket that has just connected, after checking who listens.
bool writeFrame(QLocalSocket *socket, const QByteArray &frame)
{
    // The earlier check looked at a path, which may have changed hands since; this one asks about
    // the process really connected.
    if (!OmbrixLocalSocketIpcClientV1::obxPeerIsCurrentUser(socket)) {
        OMBRIX_LOG_WARN << "local server run by another user, nothing sent:" << socket->serverName();
        socket->abort();
        return false;
    }
    socket->write(frame);
    socket->flush();
    return true;
}

} // namespace

OmbrixLocalSocketIpcClientV1::OmbrixLocalSocketIpcClientV1(QString server, QObject *parent)
    : QObject(parent),
      m_socket(new QLocalSocket(this))
{
    if (!server.isEmpty())
        m_servers << server;
    connect(m_socket, &QLocalSocket::connected, this, &OmbrixLocalSocketIpcClientV1::obxSlotSocketConnected,
            Qt::UniqueConnection);
    connect(m_socket, &QLocalSocket::disconnected, this, &OmbrixLocalSocketIpcClientV1::obxSlotSocketDisconnected,
            Qt::UniqueConnection);
    connect(m_socket, &QLocalSocket::readyRead, this, &OmbrixLocalSocketIpcClientV1::obxSlotSocketReadReady,
            Qt::UniqueConnection);
    connect(m_socket, &QLocalSocket::errorOccurred, this, &OmbrixLocalSocketIpcClientV1::obxSlotSocketError,
            Qt::UniqueConnection);
}

OmbrixLocalSocketIpcClientV1::~OmbrixLocalSocketIpcClientV1()
{
    m_socket->abort();
}

bool OmbrixLocalSocketIpcClientV1::obxPeerIsCurrentUser(QLocalSocket *socket)
{
    struct ucred cred
    {};
    socklen_t len = sizeof(cred);
    const int fd = int(socket->socketDescriptor());
    // An unconnected socket has no descriptor; that and a failed query both count as another user.
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == geteuid();
}

QString OmbrixLocalSocketIpcClientV1::obxSocketPath(const QString &server)
{
    if (server.startsWith(QLatin1Char('/')))
        return server;
    // With a temporary directory of /tmp, the name "abc" becomes "/tmp/abc".
    return QDir::tempPath() + QLatin1Char('/') + server;
}

bool OmbrixLocalSocketIpcClientV1::obxIsOwnSocket(const QString &server)
{
    struct stat info
    {};
    const QByteArray path = QFile::encodeName(obxSocketPath(server));
    // lstat does not follow links, so a symbolic link fails the S_ISSOCK test even when it points
    // to a socket of this user.
    if (lstat(path.constData(), &info) != 0)
        return false;
    return S_ISSOCK(info.st_mode) && info.st_uid == geteuid();
}

QByteArray OmbrixLocalSocketIpcClientV1::obxFrame(const QString &message)
{
    SimpleCrypt crypt(SimpleCrypt::obxMessageKey());
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    // The server reads with the same stream version, which must change on both sides together. The
    // string goes out as a four-byte length and two bytes per UTF-16 unit: 10 units of cipher text
    // make a frame of 24 bytes.
    out.setVersion(QDataStream::Qt_4_0);
    out << crypt.encipherText(message);
    return frame;
}

bool OmbrixLocalSocketIpcClientV1::obxAddServer(QString server)
{
    // Refusing duplicates keeps a send to all from writing twice to one server.
    if (m_servers.contains(server))
        return false;
    m_servers << server;
    return true;
}

bool OmbrixLocalSocketIpcClientV1::obxRemoveServer(QString server)
{
    return m_servers.removeOne(server);
}

void OmbrixLocalSocketIpcClientV1::obxSlotChangeRemoteServer(QString remoteServername)
{
    // Replaces the whole list; servers added before are forgotten.
    m_servers = QStringList() << remoteServername;
}

void OmbrixLocalSocketIpcClientV1::obxSlotSendMessageToServer(QString message, QString server)
{
    if (!m_servers.contains(server))
        return;
    // Ends a single send still under way: its late connected() would otherwise write the new
    // m_message to the old server.
    m_socket->abort();
    m_message = message;
    if (!obxIsOwnSocket(server)) {
        OMBRIX_LOG_DEBUG << Q_FUNC_INFO << "no socket of this user for" << server;
        return;
    }
    m_socket->connectToServer(server, QIODevice::ReadWrite);
}

void OmbrixLocalSocketIpcClientV1::obxSlotSendMessageToServers(QString message)
{
    m_socket->abort();
    m_message = message;
    const QByteArray frame = obxFrame(message);
    const QStringList servers = m_servers;
    for (const QString &server : servers) {
        if (!obxIsOwnSocket(server))
            continue;
        // A socket of its own: the member's connected() writes for single sends only.
        QLocalSocket socket;
        socket.connectToServer(server, QIODevice::ReadWrite);
        if (!socket.waitForConnected(connectWaitMs))
            continue;
        // The socket is destroyed at the end of this turn, so the bytes must leave before then.
        if (writeFrame(&socket, frame))
            socket.waitForBytesWritten(connectWaitMs);
        socket.disconnectFromServer();
    }
}

void OmbrixLocalSocketIpcClientV1::obxSlotSocketConnected()
{
    writeFrame(m_socket, obxFrame(m_message));
}

void OmbrixLocalSocketIpcClientV1::obxSlotSocketDisconnected() {}

void OmbrixLocalSocketIpcClientV1::obxSlotSocketReadReady() {}

void OmbrixLocalSocketIpcClientV1::obxSlotSocketError(QLocalSocket::LocalSocketError socketError)
{
    Q_UNUSED(socketError)
}
