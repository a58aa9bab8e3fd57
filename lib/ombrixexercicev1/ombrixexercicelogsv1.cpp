/*
 * Sends an answer log as one XML-RPC call, after adding details of the application and the
 * machine. A counter goes up for each call started and down for each answer or fault, which is how
 * the owner learns whether the sender is busy. An owner that is going away calls obxDeleteWhenDone
 * instead of deleting a busy sender, and the last answer or a time limit then removes it.
 */
#include "ombrixexercicelogsv1.h"

#include "ombrixloggerv1.h"
#include "ombrixnetworkaccessmanagerv1.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QTimer>

#include <maiaxmlrpcclient.h>

namespace {
// A call left unanswered this long is given up, so the sender never lingers.
const int kAnswerTimeLimitMs = 60000;
} // namespace

OmbrixExerciceLogsV1::OmbrixExerciceLogsV1(QObject *parent)
    : QObject(parent)
{
    // The endpoint is looked up once, here, and kept for the sender's life. As a child of this
    // object, the client is destroyed with it.
    m_rpc = new MaiaXmlRpcClient(obxEndpoint(), this);
}

OmbrixExerciceLogsV1::~OmbrixExerciceLogsV1() = default;

QUrl OmbrixExerciceLogsV1::obxEndpoint()
{
    bool ignored = false;
    const QUrl url = OmbrixNetworkAccessManagerV1::obxExerciseLogsEndpoint(&ignored);
    if (ignored)
        OMBRIX_LOG_WARN << "OmbrixExerciceLogsV1: the log service must be reached over HTTPS; the setting is ignored";
    return url;
}

// Works on plain facts instead of the real interfaces, so the rule can be run on made-up ones.
// Order matters: the first suitable address of the first suitable interface wins, and IPv6
// addresses are skipped.
QString OmbrixExerciceLogsV1::obxLocalAddress(const QList<InterfaceFacts> &interfaces)
{
    for (const InterfaceFacts &itf : interfaces) {
        if (!itf.up || itf.loopback)
            continue;
        for (const QHostAddress &address : itf.addresses) {
            if (address.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            const QString text = address.toString();
            if (text.startsWith(QLatin1String("127.")) || text.startsWith(QLatin1String("0.")))
                continue;
            return text;
        }
    }
    return QString();
}

QString OmbrixExerciceLogsV1::obxLocalAddress()
{
    QList<InterfaceFacts> facts;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &itf : all) {
        InterfaceFacts f;
        // Up here needs both flags: an interface that is enabled but has no working link does not
        // count.
        f.up = itf.flags().testFlag(QNetworkInterface::IsUp) && itf.flags().testFlag(QNetworkInterface::IsRunning);
        f.loopback = itf.flags().testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry &entry : itf.addressEntries())
            f.addresses.append(entry.ip());
        facts.append(f);
    }
    return obxLocalAddress(facts);
}

bool OmbrixExerciceLogsV1::obxIsBusy() const
{
    return m_pending > 0;
}

void OmbrixExerciceLogsV1::obxDeleteWhenDone()
{
    m_deleteWhenDone = true;
    // Left to finish on its own: the program ending first still ends it with the application.
    if (!parent())
        setParent(QCoreApplication::instance());
    if (m_pending <= 0) {
        // Deletion is left to the event loop, so the caller can still return through this object.
        deleteLater();
        return;
    }
    // The limit runs from this call, not from the push. If the answer comes first and the object
    // is deleted, the timer goes with it, since this object is its context.
    QTimer::singleShot(kAnswerTimeLimitMs, this, &QObject::deleteLater);
}

// The map is taken by value, so the added fields do not reach the caller's copy; an entry of the
// same name is overwritten.
void OmbrixExerciceLogsV1::obxLogsPush(QVariantMap tableau)
{
    const QString appName = QCoreApplication::applicationName();
    tableau.insert(QStringLiteral("application_os"), QStringLiteral("linux"));
    tableau.insert(QStringLiteral("application_name"), appName);
    tableau.insert(QStringLiteral("application_version"), QCoreApplication::applicationVersion());
    tableau.insert(QStringLiteral("application_ip_locale"), obxLocalAddress());
    tableau.insert(QStringLiteral("application_hostname"), QHostInfo::localHostName());
    tableau.insert(QStringLiteral("application_code"), appName);

    QVariantList args;
    args << QVariant(tableau);
    // The call counts as pending only if it returned a reply; otherwise obxIsBusy could stay true
    // with no answer to expect. The SLOT texts are matched at run time, so renaming a slot or
    // changing its parameters does not fail at compile time.
    if (m_rpc->call(QStringLiteral("ombrix.logs.push"), args, this, SLOT(rpcPushLogs(QVariant &, QNetworkReply *)),
                    this, SLOT(rpcFault(int, const QString &))))
        ++m_pending;
}

void OmbrixExerciceLogsV1::rpcPushLogs(QVariant &v, QNetworkReply *reply)
{
    Q_UNUSED(v)
    Q_UNUSED(reply)
    callDone();
}

void OmbrixExerciceLogsV1::rpcFault(int code, const QString &errorMessage)
{
    Q_UNUSED(code)
    Q_UNUSED(errorMessage)
    callDone();
}

// Both outcomes end here, so a fault releases the sender just as an answer does.
void OmbrixExerciceLogsV1::callDone()
{
    if (m_pending > 0)
        --m_pending;
    // This runs inside a callback from the client, which is a child of this object; deleteLater
    // lets that callback return before both are destroyed.
    if (m_deleteWhenDone && m_pending == 0)
        deleteLater();
}
