#ifndef OMBRIXLOCALSOCKETIPCSERVERV1_H
#define OMBRIXLOCALSOCKETIPCSERVERV1_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QString>

#include <sys/types.h>

class QLocalServer;
class QLocalSocket;

// Listens under a well-known name for the messages of the sibling applications
// of the same user: one enciphered frame per connection, deciphered and emitted.
// Connections from processes of other users are closed unread.
class OmbrixLocalSocketIpcServerV1 : public QObject
{
    Q_OBJECT
public:
    explicit OmbrixLocalSocketIpcServerV1(QString name, QObject *parent = nullptr);
    ~OmbrixLocalSocketIpcServerV1() override;

    bool obxIsListening() const;
    QString obxFullServerName() const;
    // True while the name's socket file belongs to another user: the server does not listen
    // and leaves the file alone, and takes the name once the file has gone (checked every
    // listenCheckMs).
    bool obxNameHeldByOtherUser() const { return m_heldByOtherUser; }

    // Longest frame accepted; the messages are a few hundred bytes.
    static const int maximumFrameSize = 64 * 1024;
    // A peer that sends no whole frame in this time is dropped.
    static const int firstDataWaitMs = 30000;
    // Connections served at once; beyond that the oldest is closed, so a flood cannot use up
    // the process's files.
    static const int maximumConnections = 32;
    // How often a server that stopped (its socket file gone) listens again.
    static const int listenCheckMs = 2000;

    // The settings lock file is removed only when the process that holds it is gone.
    static void obxRemoveStaleLockFile(const QString &settingsFile);

signals:
    void obxSignalMessageReceived(QString);
    // Another user took the name, or it is free again and the server listens.
    void obxNameHeldByOtherUserChanged(bool held);

public slots:
    void obxSlotSocketNewConnection();

private:
    void readFrame(QLocalSocket *connection);
    bool listenOnName();
    void checkListening();
    void setHeldByOtherUser(bool held);
    // The owner of the socket file, or noOwner when there is none.
    static uid_t socketFileOwner(const QString &path);
    static constexpr uid_t noOwner = uid_t(-1);

    QString m_name;
    QLocalServer *m_server = nullptr;
    QSettings m_settings;
    QList<QPointer<QLocalSocket>> m_open;
    bool m_heldByOtherUser = false;
};

#endif // OMBRIXLOCALSOCKETIPCSERVERV1_H
