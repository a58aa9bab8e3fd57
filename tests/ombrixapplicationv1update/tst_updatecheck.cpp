// The update check end to end: the first process sends the request to a local HTTP
// server and shows the answer; a second process sends nothing; redirections.
// Scenarios that need a process of their own run this same program as a child.
#include "ombrixapplicationv1.h"
#include "grovaneversion.h"
#include "ombrixflatboutonv1.h"
#include "ombrixmessageboxv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixplatformfactsv1.h"

#include <QLabel>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char *const aabbId = "NjE2MTYyNjI2MzYzNjQ2NDY1NjU2NjY2"; // AA:BB:CC:DD:EE:FF

// The machine as the tests want it: two interfaces, a Mint release file, a fixed clock.
class FakeFacts : public OmbrixPlatformFactsV1
{
public:
    QDateTime clock = QDateTime(QDate(2026, 3, 1), QTime(12, 0, 0));
    QDateTime created = clock.addDays(-100);
    QList<QUrl> browserOpened;

    QList<Interface> interfaces() const override
    {
        Interface first;
        first.up = true;
        first.hardwareAddress = "11:22:33:44:55:66";
        first.entries.append({QHostAddress("10.0.0.2"), QHostAddress("255.0.0.0"), QHostAddress("10.255.255.255")});
        Interface last = first;
        last.hardwareAddress = "AA:BB:CC:DD:EE:FF";
        return {first, last};
    }
    bool fileExists(const QString &path) const override { return path == "/etc/lsb-release"; }
    bool readLines(const QString &, QStringList *lines) const override
    {
        *lines = QStringList{"DISTRIB_ID=LinuxMint", "DISTRIB_CODENAME=olivia"};
        return true;
    }
    QDateTime executableCreated() const override { return created; }
    QDateTime now() const override { return clock; }
    void openInBrowser(const QUrl &url) override { browserOpened << url; }
};

FakeFacts &fakeFacts()
{
    static FakeFacts facts;
    return facts;
}

// A socket bound to a free loopback port, not listening yet.
int boundSocket(quint16 *port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0)
        return -1;
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
    *port = ntohs(addr.sin_port);
    return fd;
}

// A listening socket made before the application object, so that the request the
// constructor sends finds a server; Qt adopts it once the event loop exists.
int listeningSocket(quint16 *port)
{
    const int fd = boundSocket(port);
    return fd >= 0 && ::listen(fd, 16) == 0 ? fd : -1;
}

// A port bound and never listened on: connections to it are refused, and no other
// process can take it while the socket is open (a closed server's port could be).
int refusingSocket(quint16 *port)
{
    return boundSocket(port);
}

// Names the programs of this run plays. The update marker is keyed by the program's name, and a
// marker left by a killed process stays behind: a pid alone is soon used again.
QString runToken()
{
    static const QString token = QStringLiteral("%1x%2")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    return token;
}

// Answers by path prefix; remembers every request path.
class HttpServer : public QTcpServer
{
public:
    QStringList paths;
    quint16 port = 0;
    // Requests under /hold/ wait for a request of /release.
    QList<QPair<QTcpSocket *, QString>> held;
    // Whether the peer of a request under /oversized/ has closed the connection.
    bool oversizedClosed = false;

    QByteArray answerFor(const QString &path) const
    {
        auto ok = [](const QByteArray &xml) {
            return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(xml.size())
                + "\r\nConnection: close\r\n\r\n" + xml;
        };
        auto moved = [](const QByteArray &location) {
            return "HTTP/1.1 301 Moved Permanently\r\nLocation: " + location
                + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        };
        if (path.startsWith("/main/"))
            return ok("<?xml version=\"1.0\"?><updates><!-- une note -->texte<application>"
                      "<title>Version &lt;b&gt;2&lt;/b&gt;</title><link>http://example.invalid/</link>"
                      "<description>Nouveautés &lt;a href=\"http://evil.invalid/\"&gt;ici&lt;/a&gt;</description>"
                      "<language>fr</language></application></updates>");
        if (path.startsWith("/r301/"))
            return moved("/final/answer");
        if (path.startsWith("/final/"))
            return ok("<updates><application><title>Redirigé</title><description>Suite</description>"
                      "</application></updates>");
        if (path.startsWith("/loop/"))
            return moved("/loop2/again");
        if (path.startsWith("/loop2/"))
            return moved("/final/never");
        if (path.startsWith("/ftp/"))
            return moved("ftp://127.0.0.1:" + QByteArray::number(port) + "/final/ftp");
        if (path.startsWith("/hold/"))
            return ok("<updates><application><title>Retenu</title></application></updates>");
        if (path == "/other" || path == "/release")
            return ok("<updates><application><title>Autre</title></application></updates>");
        if (path.startsWith("/e500/"))
            return "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        if (path.startsWith("/noapp/"))
            return ok("<updates><news><title>Nouvelles</title></news><title>Hors</title></updates>");
        if (path.startsWith("/notitle/"))
            return ok("<updates><application><title></title><description>Rien</description></application></updates>");
        if (path.startsWith("/broken/"))
            return ok("<updates><application><title>Cassé</title></updates>");
        if (path.startsWith("/nested/"))
            return ok("<updates><group><application><title>Profond</title></application></group></updates>");
        return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }

    int count(const QString &prefix) const
    {
        int n = 0;
        for (const QString &p : paths)
            n += p.startsWith(prefix) ? 1 : 0;
        return n;
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        auto *buffer = new QByteArray;
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (!buffer->contains("\r\n\r\n"))
                return;
            const QString path = QString::fromLatin1(buffer->split(' ').value(1));
            paths << path;
            // Accepted and never answered.
            if (path.startsWith("/silent/"))
                return;
            // An answer that comes a byte at a time, never fast enough to end.
            if (path.startsWith("/trickle/")) {
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 100000\r\n\r\n<");
                auto *drip = new QTimer(socket);
                connect(drip, &QTimer::timeout, socket, [socket] { socket->write(" "); });
                drip->start(200);
                return;
            }
            // More than any accepted answer, then nothing more: the announced end never comes.
            if (path.startsWith("/oversized/")) {
                connect(socket, &QTcpSocket::disconnected, this, [this] { oversizedClosed = true; });
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 4194304\r\n\r\n<updates>"
                              + QByteArray(int(OmbrixPlatformFactsV1::maxAnswerSize) + 65536, ' '));
                return;
            }
            if (path.startsWith("/hold/")) {
                held.append({socket, path});
                return;
            }
            if (path == "/release") {
                for (const auto &h : qAsConst(held)) {
                    h.first->write(answerFor(h.second));
                    h.first->disconnectFromHost();
                }
                held.clear();
            }
            socket->write(answerFor(path));
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
    }
};

HttpServer *g_server = nullptr;

OmbrixMessageBoxV1 *updateBox()
{
    for (QWidget *w : QApplication::allWidgets())
        if (auto *box = qobject_cast<OmbrixMessageBoxV1 *>(w))
            if (box->objectName() == "OnlineUpdateMessage")
                return box;
    return nullptr;
}

// True while an update request or its redirection is still on its way.
bool updatePending(OmbrixApplicationV1 *app)
{
    for (QNetworkReply *r : app->networkAccessManager()->findChildren<QNetworkReply *>())
        if (r->objectName() == "OnlineUpdateRequest" && r->isRunning())
            return true;
    return false;
}

// A child process: builds its own application object, reports on stdout, exits
// once no update request is pending any more. "SENT" / "NOT SENT" tells whether it
// sent the update request; "GAVE UP" that it stopped before its requests ended.
int runChild(int argc, char **argv, const QByteArray &mode)
{
    FakeFacts &facts = fakeFacts();
    if (mode == "shortlimit" || mode == "longlimit") {
        // The settings of the program the child plays, in the private folder the test gave it.
        QCoreApplication::setOrganizationName(QStringLiteral("Nubrant"));
        QCoreApplication::setApplicationName(qEnvironmentVariable("OBX_UPDATE_APPNAME"));
        QSettings().setValue(QStringLiteral("network/updateTimeoutMs"), mode == "shortlimit" ? 1500 : 600000);
    }
    if (mode == "old")
        facts.created = facts.clock.addMonths(-24).addSecs(-1);
    OmbrixApplicationV1::setPlatformFacts(&facts);
    OmbrixApplicationV1 app(argc, argv, qEnvironmentVariable("OBX_UPDATE_APPNAME"), GROVANE_VERSION, "nubrant.example",
                            "Nubrant", "2.0");
    QTextStream out(stdout);
    out << (updatePending(&app) ? "SENT" : "NOT SENT") << "\n";
    out.flush();
    for (const QUrl &url : facts.browserOpened)
        out << "BROWSER " << url.toString() << "\n";
    QObject::connect(&app, &OmbrixApplicationV1::signalApplicationMessageStart, [&] {
        if (OmbrixMessageBoxV1 *box = updateBox()) {
            out << "BOX " << box->getTitle() << "\n";
            out.flush();
        }
    });
    auto finishWhenIdle = [&] {
        QTimer::singleShot(0, &app, [&] {
            if (!updatePending(&app))
                app.quit();
        });
    };
    // "stay" runs until it is stopped from outside.
    const bool stay = mode == "stay";
    if (!stay)
        QObject::connect(app.networkAccessManager(), &QNetworkAccessManager::finished, &app, finishWhenIdle);
    if (mode == "answer") {
        // Qt's network thread reports an error and the end of the request in two events: on a
        // loaded machine, deletions asked for at the error can run before the end arrives. Run
        // them at once, and stop as soon as a request is gone without having finished.
        for (QNetworkReply *reply : app.networkAccessManager()->findChildren<QNetworkReply *>()) {
            if (reply->objectName() != "OnlineUpdateRequest")
                continue;
            auto ended = QSharedPointer<bool>::create(false);
            QObject::connect(reply, &QNetworkReply::finished, &app, [ended] { *ended = true; });
            QObject::connect(reply, &QNetworkReply::errorOccurred, &app,
                             [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
            QObject::connect(reply, &QObject::destroyed, &app, [&, ended] {
                if (!*ended) {
                    out << "LOST\n";
                    app.quit();
                }
            });
        }
    }
    if (mode == "other") {
        // A reply of someone else finishes on the same manager while the update answer is held back.
        const QUrl base(qEnvironmentVariable("OMBRIX_UPDATE_URL"));
        QUrl other = base;
        other.setPath("/other");
        QPointer<QNetworkReply> otherReply = app.networkAccessManager()->get(QNetworkRequest(other));
        QObject::connect(otherReply.data(), &QNetworkReply::finished, &app, [&app, base] {
            QUrl release = base;
            release.setPath("/release");
            app.networkAccessManager()->get(QNetworkRequest(release));
        });
        QObject::connect(&app, &OmbrixApplicationV1::signalApplicationMessageStart,
                         [&out, otherReply] { out << (otherReply ? "OTHER KEPT" : "OTHER DELETED") << "\n"; });
    }
    if (!stay)
        finishWhenIdle();
    QTimer::singleShot(100000, &app, [&] {
        out << "GAVE UP\n";
        app.quit();
    });
    app.exec();
    out << "DONE\n";
    return 0;
}

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT
private slots:
    void firstProcessSendsTheRequestAndShowsTheAnswer();
    void secondProcessSendsNothing();
    void redirectFollowedOnce_data();
    void redirectFollowedOnce();
    void answersThatShowNothing_data();
    void answersThatShowNothing();
    void outdatedExecutableOpensTheBrowser_data();
    void outdatedExecutableOpensTheBrowser();
    void silentServiceTimesOut_data();
    void silentServiceTimesOut();
    void oversizedAnswerIsCut();
    void stopSignalEndsCleanly_data();
    void stopSignalEndsCleanly();
    void markerOfAKilledProcessIsFree();
    // Last: the answers it holds back must not share the server with the other cases.
    void otherRepliesAreLeftAlone();

private:
    QTemporaryDir m_config;
    QString runChildProcess(const QByteArray &mode, const QString &appName, const QString &base,
                            const QString &tmp = QString());
    // A child in "stay" mode that has made its update request; null if it did not.
    QProcess *startStayingChild(const QString &appName, const QString &tmp);
};

QString TestUpdateCheck::runChildProcess(const QByteArray &mode, const QString &appName, const QString &base,
                                         const QString &tmp)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("OBX_UPDATE_CHILD", QString::fromLatin1(mode));
    env.insert("OBX_UPDATE_APPNAME", appName);
    env.insert("OMBRIX_UPDATE_URL", base);
    if (!tmp.isEmpty())
        env.insert("TMPDIR", tmp);
    if (mode == "shortlimit" || mode == "longlimit")
        env.insert("XDG_CONFIG_HOME", m_config.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!child.waitForStarted(20000))
        return QString();
    // The server lives in this process: keep its event loop running meanwhile.
    QSignalSpy finished(&child, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    if (!finished.wait(150000))
        return QString();
    return QString::fromUtf8(child.readAllStandardOutput());
}

QProcess *TestUpdateCheck::startStayingChild(const QString &appName, const QString &tmp)
{
    auto *child = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("OBX_UPDATE_CHILD", "stay");
    env.insert("OBX_UPDATE_APPNAME", appName);
    env.insert("OMBRIX_UPDATE_URL", QString("http://127.0.0.1:%1/main").arg(g_server->port));
    env.insert("TMPDIR", tmp);
    child->setProcessEnvironment(env);
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(), QStringList());
    QByteArray out;
    const bool sent = QTest::qWaitFor(
        [&] {
            out += child->readAllStandardOutput();
            return out.contains('\n') || child->state() == QProcess::NotRunning;
        },
        60000);
    if (!sent || !out.startsWith("SENT\n")) {
        qWarning() << "staying child said" << out;
        child->kill();
        child->waitForFinished(10000);
        delete child;
        return nullptr;
    }
    return child;
}

// Stopped by a logout or Ctrl+C, the program ends through its event loop: its destructors
// run and the update marker goes with it.
void TestUpdateCheck::stopSignalEndsCleanly_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestUpdateCheck::stopSignalEndsCleanly()
{
    QFETCH(int, signal);
    QTemporaryDir tmp;
    const QString name = QString("obxstop%1x%2").arg(runToken()).arg(signal);
    QScopedPointer<QProcess> child(startStayingChild(name, tmp.path()));
    QVERIFY(child);
    QVERIFY(!QDir(tmp.path()).entryList({"qipc_sharedmemory_*"}, QDir::Files | QDir::System).isEmpty());
    QCOMPARE(::kill(pid_t(child->processId()), signal), 0);
    QSignalSpy finished(child.data(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    QVERIFY(child->state() == QProcess::NotRunning || finished.wait(30000));
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);
    QCOMPARE(child->exitCode(), 0);
    QVERIFY(child->readAllStandardOutput().contains("DONE"));
    const QStringList left = QDir(tmp.path()).entryList({"qipc_*"}, QDir::Files | QDir::System);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
}

// A marker whose maker was killed outright (no handler runs) does not silence later starts.
void TestUpdateCheck::markerOfAKilledProcessIsFree()
{
    QTemporaryDir tmp;
    const QString name = QString("obxkilled%1").arg(runToken());
    QScopedPointer<QProcess> child(startStayingChild(name, tmp.path()));
    QVERIFY(child);
    child->kill();
    QVERIFY(child->waitForFinished(30000));
    QVERIFY(!QDir(tmp.path()).entryList({"qipc_sharedmemory_*"}, QDir::Files | QDir::System).isEmpty());

    const QString out =
        runChildProcess("second", name, QString("http://127.0.0.1:%1/main").arg(g_server->port), tmp.path());
    QVERIFY2(out.contains("DONE"), qPrintable(out));
    QVERIFY2(out.startsWith("SENT\n"), qPrintable(out));
    // The one that took it over leaves nothing behind.
    const QStringList left = QDir(tmp.path()).entryList({"qipc_sharedmemory_*"}, QDir::Files | QDir::System);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
}

void TestUpdateCheck::firstProcessSendsTheRequestAndShowsTheAnswer()
{
    auto *app = OmbrixApplicationV1::obxApp();
    QSignalSpy started(app, &OmbrixApplicationV1::signalApplicationMessageStart);
    QSignalSpy ended(app, &OmbrixApplicationV1::signalApplicationMessageEnd);
    QTRY_VERIFY_WITH_TIMEOUT(updateBox(), 20000);
    QCOMPARE(started.count(), 1);
    QCOMPARE(ended.count(), 0);
    int boxes = 0;
    for (QWidget *w : QApplication::allWidgets())
        boxes += qobject_cast<OmbrixMessageBoxV1 *>(w) ? 1 : 0;
    QCOMPARE(boxes, 1);
    QCOMPARE(g_server->paths.size(), 1);
    const QString expected = "/main/application/" + QCoreApplication::applicationName()
        + "/version/" GROVANE_VERSION "/os/linux-raring-deb-i386/dist/raring/format/xml/uid/"
        + QString::fromLatin1(aabbId) + "/age/MTAw/";
    QCOMPARE(g_server->paths.first(), expected);
    QCOMPARE(app->osString(), QString("linux-raring-deb-i386"));
    QCOMPARE(app->executableAgeInDays(), 100);

    OmbrixMessageBoxV1 *box = updateBox();
    // Markup in the answer is shown as text: no bold, no live link.
    auto *title = box->findChild<QLabel *>("lblTitre");
    auto *text = box->findChild<QLabel *>("lblTexte");
    QCOMPARE(title->text(), QString("Version &lt;b&gt;2&lt;/b&gt;"));
    QVERIFY(!text->text().contains("<a href"));
    QVERIFY2(text->text().contains("&lt;a"), qPrintable(text->text()));
    QVERIFY(fakeFacts().browserOpened.isEmpty());

    box->findChild<OmbrixFlatBoutonV1 *>("btnFermer")->click();
    QTRY_COMPARE(ended.count(), 1);
    QVERIFY(!updateBox());
}

void TestUpdateCheck::secondProcessSendsNothing()
{
    // Same program name as this (first, still running) process.
    const int before = g_server->paths.size();
    const QString out = runChildProcess("second", QCoreApplication::applicationName(),
                                        QString("http://127.0.0.1:%1/main").arg(g_server->port));
    QVERIFY2(out.contains("DONE"), qPrintable(out));
    QVERIFY2(out.startsWith("NOT SENT\n"), qPrintable(out));
    QCOMPARE(g_server->paths.size(), before);
    QVERIFY(!out.contains("BOX"));
}

void TestUpdateCheck::redirectFollowedOnce_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("followedTo");
    QTest::addColumn<int>("followed");
    QTest::addColumn<QString>("box");
    QTest::newRow("301 to an update answer") << "/r301"
                                             << "/final/answer" << 1 << "Redirigé";
    QTest::newRow("second redirection not followed") << "/loop"
                                                     << "/loop2/again" << 1 << "";
    QTest::newRow("not a web address") << "/ftp"
                                       << "/final/ftp" << 0 << "";
}

void TestUpdateCheck::redirectFollowedOnce()
{
    QFETCH(QString, prefix);
    QFETCH(QString, followedTo);
    QFETCH(int, followed);
    QFETCH(QString, box);
    static int run = 0;
    const QString name = QString("obxupdredir%1-%2").arg(runToken()).arg(++run);
    const QString out =
        runChildProcess("redirect", name, QString("http://127.0.0.1:%1%2").arg(g_server->port).arg(prefix));
    QVERIFY2(out.contains("DONE") && !out.contains("GAVE UP"), qPrintable(out));
    // The server records a request in its own event handler: wait for it, not for the child.
    QTRY_COMPARE_WITH_TIMEOUT(g_server->count(prefix + "/application/" + name + "/"), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(g_server->paths.count(followedTo), followed, 20000);
    QCOMPARE(g_server->count("/final/never"), 0);
    if (box.isEmpty())
        QVERIFY2(!out.contains("BOX"), qPrintable(out));
    else
        QVERIFY2(out.contains("BOX " + box), qPrintable(out));
}

void TestUpdateCheck::otherRepliesAreLeftAlone()
{
    const QString name = QString("obxupdother%1").arg(runToken());
    const QString out = runChildProcess("other", name, QString("http://127.0.0.1:%1/hold").arg(g_server->port));
    QVERIFY2(out.contains("DONE") && !out.contains("GAVE UP"), qPrintable(out));
    QTRY_COMPARE_WITH_TIMEOUT(g_server->count("/hold/application/" + name + "/"), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(g_server->paths.count("/release"), 1, 20000);
    // The unrelated reply neither took the update's place nor was deleted by it.
    QVERIFY2(out.contains("BOX Retenu"), qPrintable(out));
    QVERIFY2(out.contains("OTHER KEPT"), qPrintable(out));
}

void TestUpdateCheck::answersThatShowNothing_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("not found") << "/missing" << true;
    QTest::newRow("server error") << "/e500" << true;
    QTest::newRow("no application element") << "/noapp" << true;
    QTest::newRow("empty title") << "/notitle" << true;
    QTest::newRow("not well formed") << "/broken" << true;
    QTest::newRow("application below a child of the root") << "/nested" << true;
    QTest::newRow("connection refused") << "/refused" << false;
}

void TestUpdateCheck::answersThatShowNothing()
{
    QFETCH(QString, prefix);
    QFETCH(bool, reachable);
    quint16 port = g_server->port;
    int refusing = -1;
    if (!reachable) {
        refusing = refusingSocket(&port);
        QVERIFY(refusing >= 0);
    }
    const auto closeRefusing = qScopeGuard([refusing] {
        if (refusing >= 0)
            ::close(refusing);
    });
    static int run = 0;
    const QString name = QString("obxupdnone%1-%2").arg(runToken()).arg(++run);
    const QString out = runChildProcess("answer", name, QString("http://127.0.0.1:%1%2").arg(port).arg(prefix));
    // The child ends once its request has finished: the failure was handled, not left hanging,
    // and the request was not deleted before it had ended.
    QVERIFY2(out.startsWith("SENT\n"), qPrintable(out));
    QVERIFY2(out.contains("DONE") && !out.contains("GAVE UP") && !out.contains("LOST"), qPrintable(out));
    // The server records a request in its own event handler: wait for it, not for the child.
    QTRY_COMPARE_WITH_TIMEOUT(g_server->count(prefix + "/application/" + name + "/"), reachable ? 1 : 0, 20000);
    QVERIFY2(!out.contains("BOX"), qPrintable(out));
}

void TestUpdateCheck::silentServiceTimesOut_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("never answers") << "/silent";
    QTest::newRow("answers a byte now and then") << "/trickle";
}

void TestUpdateCheck::silentServiceTimesOut()
{
    // A service that takes the request and never ends its answer: the request ends at its time
    // limit, long before the child's own give-up.
    QFETCH(QString, prefix);
    static int run = 0;
    const QString name = QString("obxupdsilent%1-%2").arg(runToken()).arg(++run);
    const QString out =
        runChildProcess("shortlimit", name, QString("http://127.0.0.1:%1%2").arg(g_server->port).arg(prefix));
    QVERIFY2(out.startsWith("SENT\n"), qPrintable(out));
    QVERIFY2(out.contains("DONE") && !out.contains("GAVE UP"), qPrintable(out));
    QTRY_COMPARE_WITH_TIMEOUT(g_server->count(prefix + "/application/" + name + "/"), 1, 20000);
    QVERIFY2(!out.contains("BOX"), qPrintable(out));
}

void TestUpdateCheck::oversizedAnswerIsCut()
{
    // More than the largest accepted answer, and then nothing: the transfer stops there, long
    // before its time limit (ten minutes) or the child's give-up.
    const QString name = QString("obxupdoversized%1").arg(runToken());
    const QString out =
        runChildProcess("longlimit", name, QString("http://127.0.0.1:%1/oversized").arg(g_server->port));
    QVERIFY2(out.startsWith("SENT\n"), qPrintable(out));
    QVERIFY2(out.contains("DONE") && !out.contains("GAVE UP"), qPrintable(out));
    QVERIFY2(!out.contains("BOX"), qPrintable(out));
    QTRY_VERIFY_WITH_TIMEOUT(g_server->oversizedClosed, 20000);
}

void TestUpdateCheck::outdatedExecutableOpensTheBrowser_data()
{
    QTest::addColumn<bool>("first");
    QTest::newRow("first process") << true;
    QTest::newRow("second process") << false;
}

void TestUpdateCheck::outdatedExecutableOpensTheBrowser()
{
    // An old executable opens the update page at every start; only the first process sends the request.
    QFETCH(bool, first);
    const QString name = first ? QString("obxupdold%1").arg(runToken()) : QCoreApplication::applicationName();
    const int before = g_server->paths.size();
    const QString out = runChildProcess("old", name, QString("http://127.0.0.1:%1/main").arg(g_server->port));
    QVERIFY2(out.contains("DONE") && !out.contains("GAVE UP"), qPrintable(out));
    QVERIFY2(out.startsWith(first ? "SENT\n" : "NOT SENT\n"), qPrintable(out));
    QTRY_COMPARE_WITH_TIMEOUT(g_server->paths.size(), before + (first ? 1 : 0), 20000);
    if (first) {
        // The browser is sent to the very address of the request.
        const QString browser = QString("BROWSER http://127.0.0.1:%1").arg(g_server->port) + g_server->paths.last();
        QVERIFY2(out.contains(browser + "\n"), qPrintable(out + " / " + browser));
    }
    const QString age = QString::fromLatin1(
        QByteArray::number(fakeFacts().clock.addMonths(-24).addSecs(-1).daysTo(fakeFacts().clock)).toBase64());
    QVERIFY2(out.contains(QString("BROWSER http://127.0.0.1:%1/main/application/").arg(g_server->port)),
             qPrintable(out));
    QVERIFY2(out.contains("/age/" + age + "/"), qPrintable(out));
}

int main(int argc, char **argv)
{
    const QByteArray mode = qgetenv("OBX_UPDATE_CHILD");
    if (!mode.isEmpty())
        return runChild(argc, argv, mode);

    quint16 port = 0;
    const int fd = listeningSocket(&port);
    if (fd < 0) {
        fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 1;
    }
    qputenv("OMBRIX_UPDATE_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(port) + "/main");
    OmbrixApplicationV1::setPlatformFacts(&fakeFacts());
    // A name of its own, so that no other run holds the update marker.
    OmbrixApplicationV1 app(argc, argv, QString("obxupdtest%1").arg(::getpid()), GROVANE_VERSION, "nubrant.example",
                            "Nubrant", "2.0");
    HttpServer server;
    server.port = port;
    if (!server.setSocketDescriptor(fd)) {
        fprintf(stderr, "cannot adopt the listening socket\n");
        return 1;
    }
    g_server = &server;
    qRegisterMetaType<QProcess::ExitStatus>();
    TestUpdateCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_updatecheck.moc"
