#ifndef OMBRIXSSOSHARINGV1_H
#define OMBRIXSSOSHARINGV1_H

#include <functional>

#include <QObject>
#include <QString>

class OmbrixLocalSocketIpcClientV1;
class OmbrixLocalSocketIpcServerV1;

// Sharing the sign-on with the family's other applications of this user over local
// sockets. An application listens on "<application name>-<user>", greets the tool
// ("ombrix-quendis") at start and tells it of each accepted sign-on; the tool answers
// greetings with the credentials it holds and relays a sign-on to every application it
// knows, never to itself. What to do with credentials received is the owner's: it is told
// through the signals.
class OmbrixSSOSharingV1 : public QObject
{
    Q_OBJECT
public:
    struct Credentials {
        QString login;
        QString password;
    };
    // The credentials held now, asked at each message.
    using CredentialsSource = std::function<Credentials()>;

    explicit OmbrixSSOSharingV1(CredentialsSource current, QObject *parent = nullptr);
    ~OmbrixSSOSharingV1() override;

    // The operating-system user: USER, else USERNAME, else the process's real user.
    static QString obxLocalUserName();
    // True when this process is the family's configuration tool.
    static bool obxIsTool();
    static QString obxToolServerName();

    OmbrixLocalSocketIpcClientV1 *obxClient() const { return m_client; }
    OmbrixLocalSocketIpcServerV1 *obxServer() const { return m_server; }

    // An accepted sign-on: the tool is told of it (the tool tells every application).
    void obxShare(const QString &login, const QString &password);

signals:
    // Another application's credentials, to sign on with.
    void obxCredentialsReceived(QString login, QString password);
    void obxSignOffReceived();
    // The tool answered an application's greeting with this login.
    void obxPropagated(QString login);

public slots:
    void obxMessageReceived(QString message);

private:
    void signOnWith(const QString &login, const QString &password);

    CredentialsSource m_current;
    QString m_userName;
    OmbrixLocalSocketIpcServerV1 *m_server = nullptr;
    OmbrixLocalSocketIpcClientV1 *m_client = nullptr;
};

#endif // OMBRIXSSOSHARINGV1_H
