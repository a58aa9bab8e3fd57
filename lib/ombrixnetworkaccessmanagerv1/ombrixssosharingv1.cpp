/*
 * Shares sign-on credentials between one user's programs over local sockets, with one tool process
 * as the hub. The application name decides the role: a program greets the tool with HELLO and gets
 * the held credentials back, while the tool remembers the servers that greeted it and relays new
 * sign-ons to them. Messages are fields split by colons, with logins and passwords in base64.
 * Incoming credentials leave through signals, and those held are read through the callback given
 * at construction.
 */
#include "ombrixssosharingv1.h"

#include "ombrixlocalsocketipcclientv1.h"
#include "ombrixlocalsocketipcserverv1.h"
#include "ombrixnetworktextv1.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <pwd.h>
#include <unistd.h>

namespace {

const char toolName[] = "ombrix-quendis";

QString decodeField(const QStringList &fields, int index)
{
    // A missing field reads as empty text, since value() tolerates an index out of range.
    return QString::fromUtf8(obxUntilNul(QByteArray::fromBase64(fields.value(index).toLatin1())));
}

QString encodeField(const QString &text)
{
    // Base64 has no colon in its alphabet, so a login such as a:b travels as YTpi and can't shift
    // the fields.
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// A server name taken from a message: a plain name, never a path.
bool isPlainServerName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._-]{1,100}$"));
    // The pattern allows dots, so these two names have to be excluded by themselves.
    return plain.match(name).hasMatch() && name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace

OmbrixSSOSharingV1::OmbrixSSOSharingV1(CredentialsSource current, QObject *parent)
    : QObject(parent)
    , m_current(std::move(current))
    , m_userName(obxLocalUserName())
{
    const QString appName = QCoreApplication::applicationName();
    if (!obxIsTool()) {
        // The tool rebuilds this name from the HELLO as asker, dash, user; both forms must stay
        // the same or its answers miss this server.
        m_server = new OmbrixLocalSocketIpcServerV1(appName + QLatin1Char('-') + m_userName, this);
        m_client = new OmbrixLocalSocketIpcClientV1(obxToolServerName(), this);
    } else {
        m_server = new OmbrixLocalSocketIpcServerV1(obxToolServerName(), this);
        // The tool relays to every server it knows: never to its own.
        m_client = new OmbrixLocalSocketIpcClientV1(QString(), this);
    }
    // Connected before HELLO goes out, so that the answer finds its receiver.
    connect(m_server, &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived, this,
            &OmbrixSSOSharingV1::obxMessageReceived, Qt::UniqueConnection);
    if (!obxIsTool())
        m_client->obxSlotSendMessageToServer(QStringLiteral("HELLO:") + appName + QStringLiteral(":ssoRequest:"),
                                             obxToolServerName());
}

OmbrixSSOSharingV1::~OmbrixSSOSharingV1()
{
    // Both are children of this object too; deleting them here takes them off its child list, so
    // they aren't deleted twice. The server goes first because its messages use the client.
    delete m_server;
    delete m_client;
}

bool OmbrixSSOSharingV1::obxIsTool()
{
    return QCoreApplication::applicationName() == QLatin1String(toolName);
}

QString OmbrixSSOSharingV1::obxLocalUserName()
{
    // The user name is part of the server names on both sides, so the tool and the programs must
    // arrive at the same one to meet.
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    if (!name.isEmpty())
        return name;
    // A service, "env -i" or some "su" set neither: the process's real user, never a name
    // shared by every such user.
    const uid_t uid = getuid();
    // The entry lies in storage the C library reuses, so the name is copied at once. Without an
    // entry, uid 1000 gives "uid1000".
    if (const passwd *entry = getpwuid(uid)) {
        if (entry->pw_name && *entry->pw_name)
            return QString::fromLocal8Bit(entry->pw_name);
    }
    return QStringLiteral("uid%1").arg(uid);
}

QString OmbrixSSOSharingV1::obxToolServerName()
{
    return QStringLiteral("ombrix-quendis-serveur-") + obxLocalUserName();
}

void OmbrixSSOSharingV1::obxShare(const QString &login, const QString &password)
{
    const QString message =
        QStringLiteral("IPCSSOLOGIN:") + encodeField(login) + QLatin1Char(':') + encodeField(password);
    if (obxIsTool())
        m_client->obxSlotSendMessageToServers(message);
    else
        m_client->obxSlotSendMessageToServer(message, obxToolServerName());
}

// Credentials already held, or a new login with the password held, are not signed on again.
void OmbrixSSOSharingV1::signOnWith(const QString &login, const QString &password)
{
    // Without a callback nothing counts as held. The comparison also ends the echo when the tool
    // relays a sign-on back to the program that sent it.
    const Credentials held = m_current ? m_current() : Credentials();
    if (login.isEmpty() || login == QLatin1String("anonymous") || login == held.login || password == held.password)
        return;
    emit obxCredentialsReceived(login, password);
}

void OmbrixSSOSharingV1::obxMessageReceived(QString message)
{
    // Empty parts are kept so that positions hold: "IPCSSOLOGIN:dTE=:" still has three fields, the
    // last an empty password.
    const QStringList fields = message.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    const QString verb = fields.value(0);
    if (!obxIsTool()) {
        if (verb == QLatin1String("HELLO")) {
            if (fields.size() < 4)
                return;
            // In a program, HELLO is the tool's answer, "HELLO:ssoAnswer:login:password";
            // "anonymous" there means the tool holds no login.
            const QString login = decodeField(fields, 2);
            if (login.isEmpty() || login == QLatin1String("anonymous"))
                return;
            emit obxCredentialsReceived(login, decodeField(fields, 3));
        } else if (verb == QLatin1String("IPCSSOLOGIN")) {
            if (fields.size() >= 3)
                signOnWith(decodeField(fields, 1), decodeField(fields, 2));
        } else if (verb == QLatin1String("SSOLOGOUT")) {
            emit obxSignOffReceived();
        }
        return;
    }

    if (verb == QLatin1String("HELLO")) {
        if (fields.size() < 2)
            return;
        const QString asker = fields.at(1);
        const QString server = asker + QLatin1Char('-') + m_userName;
        // The tool's own server name is ruled out, or it would answer and relay to itself.
        const bool plain = isPlainServerName(asker) && server != obxToolServerName();
        // An asker called "none" is answered but not kept for later relays.
        if (plain && asker != QLatin1String("none"))
            m_client->obxAddServer(server);
        const Credentials held = m_current ? m_current() : Credentials();
        const bool known = !held.login.isEmpty();
        const QString answer = QStringLiteral("HELLO:ssoAnswer:")
            + encodeField(known ? held.login : QStringLiteral("anonymous")) + QLatin1Char(':')
            + encodeField(known ? held.password : QStringLiteral("none"));
        if (plain)
            m_client->obxSlotSendMessageToServer(answer, server);
        // Emitted even when the asker's name was refused, with an empty login if none is held.
        emit obxPropagated(held.login);
    } else if (verb == QLatin1String("QUIT")) {
        if (fields.size() >= 2)
            m_client->obxRemoveServer(fields.at(1) + QLatin1Char('-') + m_userName);
    } else if (verb == QLatin1String("IPCSSOLOGIN")) {
        if (fields.size() < 3)
            return;
        signOnWith(decodeField(fields, 1), decodeField(fields, 2));
        // Relayed unchanged even if signOnWith ignored it; the receiving programs do their own
        // comparison.
        m_client->obxSlotSendMessageToServers(message);
    }
}
