#ifndef OMBRIXLOCALSOCKETIPCSERVERV1_H
#define OMBRIXLOCALSOCKETIPCSERVERV1_H

#include <QObject>
#include <QSettings>
#include <QString>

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

    // Longest frame accepted; the messages are a few hundred bytes.
    static const int maximumFrameSize = 64 * 1024;
    // A peer that sends no whole frame in this time is dropped.
    static const int firstDataWaitMs = 30000;

    // The settings lock file is removed only when the process that holds it is gone.
    static void obxRemoveStaleLockFile(const QString &settingsFile);

signals:
    void obxSignalMessageReceived(QString);

public slots:
    void obxSlotSocketNewConnection();

private:
    void readFrame(QLocalSocket *connection);

    QLocalServer *m_server = nullptr;
    QSettings m_settings;
};

#endif // OMBRIXLOCALSOCKETIPCSERVERV1_H
