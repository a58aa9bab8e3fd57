#include <QtTest>
#include "grovaneversion.h"
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include "standin.h"

#include <cerrno>
#include <csignal>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>

// Runs the program itself, with a private home folder and the sign-on
// endpoint pointed at the local stand-in.
class TestCommandLine : public QObject
{
    Q_OBJECT
    QScopedPointer<QTemporaryDir> home;
    // First path segment of every address given to the program of the current test
    // function: what the stand-in saw without it came from somewhere else (another
    // test's process on a reused port, an earlier program still running).
    QString marker;
    int runs = 0;

    static QString standIn() { return qEnvironmentVariable("OMBRIX_STANDIN_BASE"); }
    QString markedBase() const { return standIn() + marker + "/"; }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("OMBRIX_INTERNET_XML_ENDPOINT", markedBase());
        env.insert("OMBRIX_SCHOOL_XML_ENDPOINT", markedBase() + "school/");
        env.insert("OMBRIX_UPDATE_URL", markedBase() + "update");
        env.insert("HOME", home->path());
        // The program's local socket in the run's own folder: a stopped program leaves it there.
        env.insert("TMPDIR", home->path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }
    QString logFile() const { return home->filePath("grovane/ombrix-quendis/logs/grovane-dotline.log"); }
    // What the stand-in saw from this test function's program.
    QJsonArray programRequests()
    {
        QNetworkAccessManager plain;
        QNetworkReply *r = plain.get(QNetworkRequest(QUrl(standIn() + "__requests")));
        QSignalSpy done(r, &QNetworkReply::finished);
        done.wait(20000);
        QJsonArray mine;
        const QJsonArray seen = QJsonDocument::fromJson(r->readAll()).array();
        for (const QJsonValue &request : seen) {
            if (request.toObject().value("path").toString().startsWith("/" + marker + "/"))
                mine << request;
        }
        delete r;
        return mine;
    }
    // Sign-on calls only: the first process on the machine also sends its update request,
    // depending on who holds the update marker, sometimes even on its way out.
    int signOnRequests()
    {
        int n = 0;
        for (const QJsonValue &request : programRequests()) {
            if (request.toObject().value("path").toString().endsWith("/login.php"))
                ++n;
        }
        return n;
    }
    // The passwords that reached the sign-on service in its HTTP authentication.
    QStringList signOnPasswords()
    {
        QStringList passwords;
        for (const QJsonValue &request : programRequests()) {
            const QString auth = request.toObject().value("authorization").toString();
            if (auth.startsWith("Basic "))
                passwords << QString::fromUtf8(QByteArray::fromBase64(auth.mid(6).toLatin1())).section(':', 1);
        }
        return passwords;
    }
    void clearServer()
    {
        QNetworkAccessManager plain;
        QNetworkReply *r = plain.get(QNetworkRequest(QUrl(standIn() + "__clear")));
        QSignalSpy done(r, &QNetworkReply::finished);
        done.wait(20000);
        delete r;
    }
    static void stop(QProcess &p)
    {
        p.terminate();
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished(20000);
        }
    }

    // A program stopped by SIGTERM runs no destructor: its update marker (a System V segment and
    // semaphore, keyed by files in the run's own TMPDIR) would stay in the kernel's tables, which
    // hold a few thousand. Released here once no live process uses them.
    void releaseMarkers()
    {
        const QStringList keys = QDir(home->path()).entryList({"qipc_*"}, QDir::Files | QDir::System);
        for (const QString &name : keys) {
            const key_t key = ::ftok(QFile::encodeName(home->filePath(name)).constData(), 'Q');
            if (key == -1)
                continue;
            if (name.startsWith("qipc_sharedmemory_")) {
                const int id = ::shmget(key, 0, 0);
                shmid_ds info{};
                if (id != -1 && ::shmctl(id, IPC_STAT, &info) == 0 && info.shm_nattch == 0)
                    ::shmctl(id, IPC_RMID, nullptr);
            } else if (name.startsWith("qipc_systemsem_")) {
                const int id = ::semget(key, 1, 0);
                if (id == -1 || ::semctl(id, 0, GETNCNT) != 0)
                    continue;
                const int last = ::semctl(id, 0, GETPID);
                if (last <= 0 || (::kill(last, 0) == -1 && errno == ESRCH))
                    ::semctl(id, 0, IPC_RMID);
            }
        }
    }

private slots:
    void init()
    {
        home.reset(new QTemporaryDir);
        marker = QStringLiteral("~cmdline-%1-%2").arg(QCoreApplication::applicationPid()).arg(++runs);
        clearServer();
    }
    void cleanup() { releaseMarkers(); }

    void endsAtOnce_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--nolog";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "grovane-dotline " GROVANE_VERSION;
        QTest::newRow("user without @") << QStringList{"-u", "eleve.nubrant.example", "-p", "pw"} << 0 << "--nolog";
        QTest::newRow("one-letter domain end") << QStringList{"-u", "eleve@nubrant.e", "-p", "pw"} << 0 << "--nolog";
        QTest::newRow("user without password") << QStringList{"-u", "eleve@nubrant.example"} << 0 << "--nolog";
        QTest::newRow("password alone") << QStringList{"-p", "pw"} << 0 << "--nolog";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << "bogus";
    }
    void endsAtOnce()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QStringLiteral(GROVANE_PROGRAM), arguments);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), exitCode);
        const QString all = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
        QVERIFY2(all.contains(output), qPrintable(all));
        // The update marker went with the process (its files are in the run's own TMPDIR): left
        // behind, it would keep every later start from sending the update request.
        const QStringList marker = QDir(home->path()).entryList({"qipc_*"}, QDir::Files | QDir::System);
        QVERIFY2(marker.isEmpty(), qPrintable(marker.join(' ')));
        // None of these reached the sign-on, not even a little after the end.
        QTest::qWait(200);
        QCOMPARE(signOnRequests(), 0);
    }

    // The help names the program by its long name and lists the options with their texts.
    void helpText()
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QStringLiteral(GROVANE_PROGRAM), QStringList{"--help"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        // Qt wraps the descriptions into a column: compare with blanks folded.
        const QString help = QString::fromLocal8Bit(p.readAllStandardOutput()).simplified();
        const QStringList expected = {"Ombrix Grovane -- Dotline",
                                      "-h, --help",
                                      "-v, --version",
                                      "-n, --nolog No debug and No log.",
                                      "-u, --user <prenom.nom@exemple.fr> The user mail adress for authentification."
                                      " This option must be followed by the --pass option",
                                      "-p, --password <secretpass> The user passworword for authentification."};
        for (const QString &text : expected)
            QVERIFY2(help.contains(text), qPrintable(text + "\n" + help));
        QVERIFY(help.indexOf("--version") < help.indexOf("--nolog"));
        QVERIFY(help.indexOf("--nolog") < help.indexOf("--user"));
        QVERIFY(help.indexOf("--user") < help.indexOf("--password"));
    }

    void passwordHidden_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("separate") << QStringList{"-u", "ELEVE@NUBRANT.EXAMPLE", "-p", "s3cret-Pass"};
        QTest::newRow("long") << QStringList{"--user", "eleve@nubrant.example", "--password", "s3cret-Pass"};
        QTest::newRow("long with =") << QStringList{"--user=eleve@nubrant.example", "--password=s3cret-Pass"};
        QTest::newRow("joined short") << QStringList{"-ueleve@nubrant.example", "-ps3cret-Pass"};
        QTest::newRow("with nolog flag") << QStringList{"-u", "eleve@nubrant.example", "-np", "s3cret-Pass"};
        QTest::newRow("short with =") << QStringList{"-u", "eleve@nubrant.example", "-p=s3cret-Pass"};
        QTest::newRow("flags and =") << QStringList{"-u", "eleve@nubrant.example", "-np=s3cret-Pass"};
    }
    void passwordHidden()
    {
        QFETCH(QStringList, arguments);
        const QString password = qEnvironmentVariable("OMBRIX_STANDIN_PASSWORD");
        QVERIFY(QDir(home->path()).mkpath("grovane/ombrix-quendis/logs"));
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QStringLiteral(GROVANE_PROGRAM), arguments);
        QVERIFY(p.waitForStarted(20000));
        // The sign-on (challenge, then the answer with the credentials) comes before the splash.
        QTRY_VERIFY_WITH_TIMEOUT(signOnRequests() >= 2, 60000);
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(p.processId()));
        QVERIFY(cmdline.open(QIODevice::ReadOnly));
        const QByteArray shown = cmdline.readAll();
        QVERIFY2(!shown.contains(password.toUtf8()), shown.constData());
        QVERIFY2(shown.contains(QByteArray(password.size(), 'x')), shown.constData());
        // The service got the password itself, as the parser read it.
        QTRY_VERIFY_WITH_TIMEOUT(!signOnPasswords().isEmpty(), 60000);
        QCOMPARE(signOnPasswords().toSet(), QSet<QString>{password});
        stop(p);
        const QByteArray err = p.readAllStandardError();
        QVERIFY(!err.contains(password.toUtf8()));
        QFile log(logFile());
        if (log.open(QIODevice::ReadOnly))
            QVERIFY(!log.readAll().contains(password.toUtf8()));
    }

    void loggingOnAndOff()
    {
        QVERIFY(QDir(home->path()).mkpath("grovane/ombrix-quendis/logs"));
        {
            QProcess p;
            p.setProcessEnvironment(environment());
            p.start(QStringLiteral(GROVANE_PROGRAM), QStringList());
            QVERIFY(p.waitForStarted(20000));
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(logFile()).size() > 0, 60000);
            stop(p);
            QVERIFY(p.readAllStandardError().contains("[T] "));
            QFile log(logFile());
            QVERIFY(log.open(QIODevice::ReadOnly));
            QVERIFY(log.readAll().startsWith("[T] "));
            QVERIFY(QFile::remove(logFile()));
        }
        {
            QProcess p;
            p.setProcessEnvironment(environment());
            p.start(QStringLiteral(GROVANE_PROGRAM), QStringList{"--nolog"});
            QVERIFY(p.waitForStarted(20000));
            QTest::qWait(3000);
            stop(p);
            QVERIFY(!QFile::exists(logFile()));
            QVERIFY(!p.readAllStandardError().contains("[T] "));
        }
    }

    // The program's own start-up, seen through its trace lines: logging is set up, the
    // splash is shown and starts loading, then the main window is made; the splash offers
    // the identity choice once loaded, and the main window waits for that choice.
    // A refused or failed command-line sign-on does not stop the start-up either.
    void startUpSequence_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("serviceUp");
        QTest::addColumn<QString>("stall"); // a marker that holds the sign-on's answer, or ""
        QTest::newRow("anonymous") << QStringList() << true << "";
        QTest::newRow("signed on") << QStringList{"-u", "eleve@nubrant.example", "-p", "s3cret-Pass"} << true << "";
        QTest::newRow("refused") << QStringList{"-u", "eleve@nubrant.example", "-p", "wrong"} << true << "";
        QTest::newRow("service down") << QStringList{"-u", "eleve@nubrant.example", "-p", "s3cret-Pass"} << false
                                      << "";
        // Accepts the connection and never answers: the sign-on's time limit ends the wait.
        QTest::newRow("service silent") << QStringList{"-u", "eleve@nubrant.example", "-p", "s3cret-Pass"} << true
                                        << "-silentsignon";
        // A byte every half second: alive, but the limit counts from the sending.
        QTest::newRow("service dripping") << QStringList{"-u", "eleve@nubrant.example", "-p", "s3cret-Pass"} << true
                                          << "-drip";
    }
    void startUpSequence()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, serviceUp);
        QFETCH(QString, stall);
        const bool silent = !stall.isEmpty();
        // The stand-in holds the accepted sign-on's answer a while.
        marker += QStringLiteral("-slowsignon");
        if (silent) {
            marker += stall;
            QSettings program(home->filePath(".config/Nubrant/grovane-dotline.conf"), QSettings::IniFormat);
            program.setValue("network/ssoTimeoutMs", 2000);
        }
        QProcessEnvironment env = environment();
        if (!serviceUp)
            env.insert("OMBRIX_INTERNET_XML_ENDPOINT", "http://127.0.0.1:1/");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(GROVANE_PROGRAM), arguments);
        QVERIFY(p.waitForStarted(20000));
        QByteArray err;
        QTRY_VERIFY_WITH_TIMEOUT((err += p.readAllStandardError()).contains("OmbrixSplashScreenV1::show()"), 60000);
        // A command-line sign-on has had its answer before the splash appears.
        if (!arguments.isEmpty() && serviceUp && !silent) {
            bool answered = false;
            for (const QJsonValue &request : programRequests()) {
                const QJsonObject r = request.toObject();
                if (r.value("path").toString().endsWith("/login.php")
                    && r.value("authorization").toString().startsWith("Basic "))
                    answered = r.value("answered").toBool();
            }
            QVERIFY(answered);
        }
        QTRY_VERIFY_WITH_TIMEOUT((err += p.readAllStandardError()).contains("OmbrixSplashScreenV1::finish() true"),
                                 60000);
        QTest::qWait(200);
        err += p.readAllStandardError();
        stop(p);
        const QString out = QString::fromLocal8Bit(err);
        const QStringList steps = {"OmbrixApplicationV1::setupLogging()", "OmbrixSplashScreenV1::show()",
                                   "OmbrixSplashScreenV1::startLoading(int) 4000",
                                   "GrovaneMainWindow::GrovaneMainWindow(QWidget*)",
                                   "OmbrixSplashScreenV1::finish() true"};
        int at = -1;
        for (const QString &step : steps) {
            const int next = out.indexOf(step);
            QVERIFY2(next > at, qPrintable(step + "\n" + out));
            at = next;
        }
        QCOMPARE(out.count("OmbrixSplashScreenV1::show()"), 1);
        QVERIFY2(!out.contains("showMainWindow"), qPrintable(out));
        QVERIFY2(!out.contains("slotSessionAuthenticated"), qPrintable(out));
    }

    void withoutLogFolderStandardErrorOnly()
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QStringLiteral(GROVANE_PROGRAM), QStringList());
        QVERIFY(p.waitForStarted(20000));
        QByteArray err;
        QTRY_VERIFY_WITH_TIMEOUT((err += p.readAllStandardError()).contains("[T] "), 60000);
        stop(p);
        QVERIFY(!QFile::exists(logFile()));
        // The logger makes no folder of its own; the unit box under "grovane" is the dialog's.
        QVERIFY(!QDir(home->filePath("grovane/ombrix-quendis")).exists());
    }
};

OMBRIX_STANDIN_MAIN(TestCommandLine)
#include "tst_commandline.moc"
