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

    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Qt would put its socket in place of an existing one, taking the name from
    // a live instance: a socket file still there means the name is taken.
    if (QFile::exists(OmbrixLocalSocketIpcClientV1::obxSocketPath(name))) {
        OMBRIX_LOG_DEBUG << Q_FUNC_INFO << "name already taken:" << name;
    } else if (m_server->listen(name)) {
        m_settings.setValue(QLatin1String(nameKey), name);
        m_settings.setValue(QLatin1String(pidKey), QCoreApplication::applicationPid());
        m_settings.sync();
    } else {
        OMBRIX_LOG_DEBUG << Q_FUNC_INFO << "not listening on" << name << m_server->errorString();
    }
    connect(m_server, &QLocalServer::newConnection, this, &OmbrixLocalSocketIpcServerV1::obxSlotSocketNewConnection,
            Qt::UniqueConnection);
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
        if (!OmbrixLocalSocketIpcClientV1::obxPeerIsCurrentUser(connection)) {
            OMBRIX_LOG_WARN << "local connection from another user closed unread";
            connection->abort();
            connection->deleteLater();
            continue;
        }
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
    emit obxSignalMessageReceived(crypt.decipherText(text));
}
