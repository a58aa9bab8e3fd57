#include <QtTest>
#include <QLocalServer>
#include <QProcess>

#include "ombrixlocalsocketipcclientv1.h"
#include "standin.h"

// Three processes of one user: two applications and the family's tool between them.
class TestSSOSharing : public QObject
{
    Q_OBJECT
    QTemporaryDir m_root;
    QList<QProcess *> m_peers;
    QMap<QProcess *, QString> m_output;
    QString m_user;

    QProcess *start(const QString &appName, const QStringList &credentials = {})
    {
        auto *peer = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("USER", m_user);
        env.insert("TMPDIR", m_root.path() + "/tmp");
        env.insert("XDG_CONFIG_HOME", m_root.path() + "/config");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        peer->setProcessEnvironment(env);
        peer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        connect(peer, &QProcess::readyReadStandardOutput, this,
                [this, peer] { m_output[peer] += QString::fromUtf8(peer->readAllStandardOutput()); });
        peer->start(QStringLiteral(OMBRIX_SSOPEER), QStringList{appName} + credentials);
        m_peers << peer;
        return peer;
    }
    bool said(QProcess *peer, const QString &line, int timeoutMs = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_output.value(peer).contains(line)) {
            if (clock.elapsed() > timeoutMs)
                return false;
            QTest::qWait(20);
        }
        return true;
    }
private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QDir().mkpath(m_root.path() + "/tmp");
        QDir().mkpath(m_root.path() + "/config");
        m_user = QStringLiteral("sso%1").arg(QCoreApplication::applicationPid());
    }
    void cleanup()
    {
        for (QProcess *peer : qAsConst(m_peers)) {
            peer->closeWriteChannel();
            if (!peer->waitForFinished(10000))
                peer->terminate();
            if (!peer->waitForFinished(5000))
                peer->kill();
            peer->waitForFinished(5000);
        }
        qDeleteAll(m_peers);
        m_peers.clear();
        m_output.clear();
    }

    void sharedThroughTheTool()
    {
        const QString user = qEnvironmentVariable("OMBRIX_STANDIN_USER");
        const QString password = qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD");
        QProcess *tool = start("ombrix-quendis");
        QVERIFY(said(tool, "ready"));

        // An application asks the tool, which knows no one yet.
        QProcess *first = start("grovane-a");
        QVERIFY(said(tool, "propagated \n"));
        QVERIFY(said(first, "ready"));

        // A second one signs on: the tool signs on too and relays to the first.
        QProcess *second = start("grovane-b", {user, password});
        QVERIFY(said(second, "status 1 " + user + " Zoé"));
        QVERIFY(said(tool, "status 1 " + user));
        QVERIFY(said(first, "status 1 " + user + " Zoé"));

        // One started later is answered with the credentials at once.
        QProcess *third = start("grovane-c");
        QVERIFY(said(third, "status 1 " + user + " Zoé"));
        for (QProcess *peer : {first, second, third})
            QVERIFY2(!m_output.value(peer).contains("status -1"), qPrintable(m_output.value(peer)));
    }

    // A HELLO naming a path, an empty name or the tool's own name is never taken as a server:
    // a listener where such a server would be reached sees no connection. The tool answering
    // itself would in turn answer "ssoAnswer", hence the listener for that name.
    void helloNamesArePlain()
    {
        QProcess *tool = start("ombrix-quendis");
        QVERIFY(said(tool, "ready"));
        const QString tmp = m_root.path() + "/tmp";
        QVERIFY(QDir().mkpath(tmp + "/sub"));
        QList<QLocalServer *> traps;
        for (const QString &path : {m_root.path() + "/outside-" + m_user, tmp + "/sub/inner-" + m_user,
                                    tmp + "/-" + m_user, tmp + "/ssoAnswer-" + m_user}) {
            auto *trap = new QLocalServer(this);
            QVERIFY2(trap->listen(path), qPrintable(path));
            traps << trap;
        }
        qputenv("TMPDIR", QFile::encodeName(tmp));
        const QString toolServer = "ombrix-quendis-serveur-" + m_user;
        OmbrixLocalSocketIpcClientV1 client(toolServer);
        for (const QString &name : {QStringLiteral("../outside"), QStringLiteral("sub/inner"), QString(),
                                    QStringLiteral("ombrix-quendis-serveur")}) {
            client.obxSlotSendMessageToServer("HELLO:" + name + ":ssoRequest:", toolServer);
            QVERIFY(said(tool, "propagated"));
            m_output[tool].clear();
        }
        // Short and unknown messages are ignored, and the tool goes on.
        for (const QString &message : {QStringLiteral("HELLO"), QStringLiteral("IPCSSOLOGIN:"),
                                       QStringLiteral("hello:x:y:"), QStringLiteral("QUIT")})
            client.obxSlotSendMessageToServer(message, toolServer);
        // A plain name is answered where it says: by then any earlier answer has arrived too.
        QLocalServer plain;
        QVERIFY(plain.listen(tmp + "/grovane-z-" + m_user));
        client.obxSlotSendMessageToServer("HELLO:grovane-z:ssoRequest:", toolServer);
        QVERIFY(said(tool, "propagated"));
        QTRY_VERIFY_WITH_TIMEOUT(plain.hasPendingConnections(), 10000);
        QTest::qWait(200);
        for (QLocalServer *trap : qAsConst(traps))
            QVERIFY2(!trap->hasPendingConnections(), qPrintable(trap->fullServerName()));
        QCOMPARE(tool->state(), QProcess::Running);
        qDeleteAll(traps);
    }
};

OMBRIX_STANDIN_MAIN(TestSSOSharing)
#include "tst_ssosharing.moc"
