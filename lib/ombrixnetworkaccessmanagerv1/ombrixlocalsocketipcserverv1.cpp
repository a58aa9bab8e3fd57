#include "ombrixlocalsocketipcserverv1.h"

#include "ombrixlocalsocketipcclientv1.h"
#include "ombrixloggerv1.h"
#include "simplecrypt.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char nameKey[] = "OmbrixLocalSocketIpcServerV1";
const char pidKey[] = "OmbrixLocalSocketIpcServerV1-PID";

bool processIsAlive(const QString &pid)
{
    return QDir(QStringLiteral("/proc/") + pid).exists();
}

} // namespace

void OmbrixLocalSocketIpcServerV1::obxRemoveStaleLockFile(const QString &settingsFile)
{
    const QString lockPath = settingsFile + QStringLiteral(".lock");
    if (!QFile::exists(lockPath))
        return;
    // QLockFile takes over a lock only when its holder is dead (or it is very
    // old); releasing it at once removes the file. A live holder keeps it.
    QLockFile lock(lockPath);
    if (lock.tryLock(0))
        lock.unlock();
}

OmbrixLocalSocketIpcServerV1::OmbrixLocalSocketIpcServerV1(QString name, QObject *parent)
    : QObject(parent)
{
    obxRemoveStaleLockFile(m_settings.fileName());

    const QString recordedName = m_settings.value(QLatin1String(nameKey)).toString();
    if (!recordedName.isEmpty()) {
        const QString pid = m_settings.value(QLatin1String(pidKey)).toString();
        const QString socketPath = OmbrixLocalSocketIpcClientV1::obxSocketPath(name);
        // Left behind by a crash: the socket file would make listening fail.
        if (!pid.isEmpty() && QFile::exists(socketPath) && !processIsAlive(pid)) {
            if (OmbrixLocalSocketIpcClientV1::obxIsOwnSocket(name))
                QFile::remove(socketPath);
            m_settings.remove(QLatin1String(nameKey));
            m_settings.remove(QLatin1String(pidKey));
            m_settings.sync();
        }
    }

    m_name = name;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(maximumConnections);
    const QString path = OmbrixLocalSocketIpcClientV1::obxSocketPath(name);
    bool owned = false;
    // Qt would put its socket in place of an existing one, taking the name from
    // a live instance: a file still there means the name is taken.
    const uid_t holder = socketFileOwner(path);
    if (holder != noOwner) {
        if (holder != geteuid()) {
            // The family's tools look for this very name: another user holding it is told
            // of, never used nor removed, and the name is taken once it is free again.
            setHeldByOtherUser(true);
        } else {
            OMBRIX_LOG_DEBUG << Q_FUNC_INFO << "name already taken:" << name;
        }
    } else {
        owned = listenOnName();
    }
    connect(m_server, &QLocalServer::newConnection, this, &OmbrixLocalSocketIpcServerV1::obxSlotSocketNewConnection,
            Qt::UniqueConnection);
    if (owned || m_heldByOtherUser) {
        auto *check = new QTimer(this);
        connect(check, &QTimer::timeout, this, &OmbrixLocalSocketIpcServerV1::checkListening);
        check->start(listenCheckMs);
    }
}

uid_t OmbrixLocalSocketIpcServerV1::socketFileOwner(const QString &path)
{
    struct stat info
    {};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return noOwner;
    return info.st_uid;
}

void OmbrixLocalSocketIpcServerV1::setHeldByOtherUser(bool held)
{
    if (held == m_heldByOtherUser)
        return;
    m_heldByOtherUser = held;
    if (held)
        OMBRIX_LOG_WARN << "the sharing socket" << OmbrixLocalSocketIpcClientV1::obxSocketPath(m_name)
                        << "belongs to another user: sign-on sharing is off until it is free";
    else
        OMBRIX_LOG_INFO << "the sharing socket" << m_name << "is free again: sign-on sharing is on";
    emit obxNameHeldByOtherUserChanged(held);
}

bool OmbrixLocalSocketIpcServerV1::listenOnName()
{
    if (!m_server->listen(m_name)) {
        OMBRIX_LOG_DEBUG << Q_FUNC_INFO << "not listening on" << m_name << m_server->errorString();
        return false;
    }
    m_settings.setValue(QLatin1String(nameKey), m_name);
    m_settings.setValue(QLatin1String(pidKey), QCoreApplication::applicationPid());
    m_settings.sync();
    return true;
}

void OmbrixLocalSocketIpcServerV1::checkListening()
{
    // A failed accept (no file left) closes the server and removes its socket file; someone
    // may also have removed the file. The name is ours: listen on it again.
    // Another user's file is waited out the same way: the name is taken once it has gone.
    const QString path = OmbrixLocalSocketIpcClientV1::obxSocketPath(m_name);
    if (m_server->isListening() && OmbrixLocalSocketIpcClientV1::obxIsOwnSocket(m_name))
        return;
    const uid_t holder = socketFileOwner(path);
    if (holder != noOwner && !OmbrixLocalSocketIpcClientV1::obxIsOwnSocket(m_name)) {
        // Taken meanwhile, by another instance or user: left alone.
        if (holder != geteuid())
            setHeldByOtherUser(true);
        return;
    }
    const bool wasListening = m_server->isListening();
    m_server->close();
    if (!listenOnName())
        return;
    if (wasListening || !m_heldByOtherUser)
        OMBRIX_LOG_WARN << "the sharing server stopped; listening again on" << m_name;
    setHeldByOtherUser(false);
}

OmbrixLocalSocketIpcServerV1::~OmbrixLocalSocketIpcServerV1()
{
    if (m_server && m_server->isListening()) {
        m_settings.remove(QLatin1String(nameKey));
        m_settings.remove(QLatin1String(pidKey));
        m_settings.sync();
    }
    delete m_server;
}

bool OmbrixLocalSocketIpcServerV1::obxIsListening() const
{
    return m_server && m_server->isListening();
}

QString OmbrixLocalSocketIpcServerV1::obxFullServerName() const
{
    return m_server ? m_server->fullServerName() : QString();
}

void OmbrixLocalSocketIpcServerV1::obxSlotSocketNewConnection()
{
    while (QLocalSocket *connection = m_server->nextPendingConnection()) {
        // Checked first: another user's peer must not make room by closing ours.
        if (!OmbrixLocalSocketIpcClientV1::obxPeerIsCurrentUser(connection)) {
            OMBRIX_LOG_WARN << "local connection from another user closed unread";
            connection->abort();
            connection->deleteLater();
            continue;
        }
        // Full: the connection waiting longest goes, so that a flood of silent peers cannot
        // keep a sibling's message out.
        m_open.removeAll(QPointer<QLocalSocket>());
        if (m_open.size() >= maximumConnections) {
            QLocalSocket *oldest = m_open.takeFirst();
            oldest->abort();
            oldest->deleteLater();
        }
        m_open.append(connection);
        // Read as the data comes, never waiting on the GUI thread.
        connect(connection, &QLocalSocket::readyRead, this, [this, connection]() { readFrame(connection); });
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        QTimer::singleShot(firstDataWaitMs, connection, [connection]() {
            connection->abort();
            connection->deleteLater();
        });
        if (connection->bytesAvailable() > 0)
            readFrame(connection);
    }
}

void OmbrixLocalSocketIpcServerV1::readFrame(QLocalSocket *connection)
{
    if (connection->property("obxFrameRead").toBool()) {
        connection->readAll(); // only the first frame of a connection counts
        return;
    }
    const qint64 available = connection->bytesAvailable();
    if (available < 4)
        return;
    char head[4];
    connection->peek(head, 4);
    const quint32 size = qFromBigEndian<quint32>(head);
    if (size == 0xFFFFFFFFu || size > quint32(maximumFrameSize) || size % 2 != 0) {
        OMBRIX_LOG_DEBUG << Q_FUNC_INFO << "malformed frame dropped";
        connection->setProperty("obxFrameRead", true);
        connection->abort();
        return;
    }
    if (available < qint64(size) + 4)
        return;

    connection->setProperty("obxFrameRead", true);
    QDataStream in(connection);
    in.setVersion(QDataStream::Qt_4_0);
    QString text;
    in >> text;
    SimpleCrypt crypt(SimpleCrypt::obxMessageKey());
    // One frame per connection: it is closed once handled, not held until its time runs out.
    connection->abort();
    connection->deleteLater();
    emit obxSignalMessageReceived(crypt.decipherText(text));
}
