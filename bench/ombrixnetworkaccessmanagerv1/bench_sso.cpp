// Sign-on round trip over TLS with keep-alive, and the local-socket relay to a
// second process, each beside its anchor, the same exchange made with bare Qt classes; ours
// and the anchor in turn, round by round. Prints median latencies with their spread
// (lowest - highest) and the ratio of each round; never fails. Usage: bench_sso [ROUNDS]
#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QNetworkReply>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "ombrixlocalsocketipcclientv1.h"
#include "ombrixlocalsocketipcserverv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "standin.h"
#include "../benchseries.h"

namespace {

bool waitFor(QObject *sender, const char *signal, int ms = 20000)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, [&] { loop.exit(1); });
    QObject::connect(sender, signal, &loop, SLOT(quit()));
    return loop.exec() == 0;
}

// The second process: echoes each message back to the parent's server.
int echo(const QString &mine, const QString &parent, bool bare)
{
    if (bare) {
        // The way back on a connection of its own, as the messaging makes it.
        QLocalServer server;
        server.listen(mine);
        QObject::connect(&server, &QLocalServer::newConnection, [&] {
            QLocalSocket *s = server.nextPendingConnection();
            QObject::connect(s, &QLocalSocket::readyRead, [s, parent] {
                auto *back = new QLocalSocket(s);
                back->connectToServer(parent);
                back->waitForConnected(1000);
                back->write(s->readAll());
                back->flush();
            });
        });
        return qApp->exec();
    }
    OmbrixLocalSocketIpcServerV1 server(mine);
    OmbrixLocalSocketIpcClientV1 client(parent);
    QObject::connect(&server, &OmbrixLocalSocketIpcServerV1::obxSignalMessageReceived,
                     [&](const QString &m) { client.obxSlotSendMessageToServer(m, parent); });
    return qApp->exec();
}

} // namespace

int main(int argc, char **argv)
{
    ombrixHermeticEnvironment();
    // The bench runs a QApplication: without a display it is made off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ombrixStandinReexec(argc, argv, "--tls");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ombrix-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench-sso"));
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args.at(1) == QLatin1String("--echo"))
        return echo(args.at(2), args.at(3), args.value(4) == QLatin1String("bare"));
    const int rounds = args.size() > 1 ? qMax(5, args.at(1).toInt()) : 200;

    const QString user = qEnvironmentVariable("OMBRIX_STANDIN_USER");
    const QString password = qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD");
    const QString tls = qEnvironmentVariable("OMBRIX_STANDIN_TLS_BASE");

    // Sign-on through the manager, and the same POST with bare Qt, credentials sent up front,
    // on a kept-alive connection; round 0 of each sets its connection up and is not counted.
    OmbrixNetworkAccessManagerV1 nam;
    nam.obxSSOSetLoginPassword(user, password);
    QNetworkAccessManager bare;
    QNetworkRequest request(QUrl(tls + "login.php"));
    request.setRawHeader("Authorization", "Basic " + (user + ':' + password).toUtf8().toBase64());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml"));
    const QByteArray body = "<?xml version=\"1.0\"?><methodCall><methodName>ombrix.sso.login</methodName>"
                            "<params></params></methodCall>";
    BenchSeries signOn, barePost;
    for (int i = 0; i <= rounds; ++i) {
        QElapsedTimer t;
        t.start();
        nam.obxSSOLogin();
        if (!waitFor(&nam, SIGNAL(ssoAuthStatus(int))) || nam.obxGetSSOAuthStatus() != 1) {
            std::printf("sign-on failed\n");
            return 0;
        }
        if (i > 0)
            signOn.values << t.nsecsElapsed() / 1e6;
        t.start();
        QNetworkReply *r = bare.post(request, body);
        waitFor(r, SIGNAL(finished()));
        r->readAll();
        delete r;
        if (i > 0)
            barePost.values << t.nsecsElapsed() / 1e6;
    }

    // Relay: a message to a second process and back, through our classes and bare, in turn.
    const QString parentName = QStringLiteral("bench-sso-parent-%1").arg(QCoreApplication::applicationPid());
    const QString childName = QStringLiteral("bench-sso-child-%1").arg(QCoreApplication::applicationPid());
    const QString bareName = childName + QStringLiteral("-bare");
    const QString bareParent = parentName + QStringLiteral("-bare");
    BenchSeries relay, ping;
    {
        OmbrixLocalSocketIpcServerV1 server(parentName);
        OmbrixLocalSocketIpcClientV1 client(childName);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--echo", childName, parentName});
        QLocalServer back;
        back.listen(bareParent);
        QProcess bareChild;
        bareChild.start(QCoreApplication::applicationFilePath(), {"--echo", bareName, bareParent, "bare"});
        for (int tries = 0; tries < 200
             && !(OmbrixLocalSocketIpcClientV1::obxIsOwnSocket(childName)
                  && OmbrixLocalSocketIpcClientV1::obxIsOwnSocket(bareName));
             ++tries)
            QThread::msleep(10);
        for (int i = 0; i <= rounds; ++i) {
            QElapsedTimer t;
            t.start();
            client.obxSlotSendMessageToServer(QStringLiteral("IPCSSOLOGIN:bG9naW4=:cGFzcw==:%1").arg(i), childName);
            waitFor(&server, SIGNAL(obxSignalMessageReceived(QString)));
            if (i > 0)
                relay.values << t.nsecsElapsed() / 1e6;

            t.start();
            // A new connection per message, as the messaging makes.
            QLocalSocket s;
            s.connectToServer(bareName);
            s.waitForConnected(1000);
            s.write(OmbrixLocalSocketIpcClientV1::obxFrame(QStringLiteral("IPCSSOLOGIN:bG9naW4=:cGFzcw==")));
            s.flush();
            if (!back.hasPendingConnections())
                back.waitForNewConnection(1000);
            QLocalSocket *in = back.nextPendingConnection();
            if (in) {
                if (in->bytesAvailable() == 0)
                    in->waitForReadyRead(1000);
                in->readAll();
                delete in;
            }
            if (i > 0)
                ping.values << t.nsecsElapsed() / 1e6;
        }
        child.kill();
        child.waitForFinished();
        bareChild.kill();
        bareChild.waitForFinished();
        QLocalServer::removeServer(bareName);
    }

    std::printf("rounds: %d, ours and the anchor in turn; median (lowest - highest)\n", rounds);
    std::printf("sign-on over TLS, keep-alive: %s ms; anchor, bare QNetworkAccessManager POST %s ms; ours / anchor "
                "%sx\n",
                qPrintable(signOn.text(3)), qPrintable(barePost.text(3)),
                qPrintable(benchRatios(signOn, barePost).text(2)));
    std::printf("local-socket relay to a second process and back: %s ms; anchor, bare QLocalSocket ping (a connection "
                "each way) %s ms; ours / anchor %sx\n",
                qPrintable(relay.text(3)), qPrintable(ping.text(3)), qPrintable(benchRatios(relay, ping).text(2)));
    return 0;
}
