/*
 * Checks how Qt messages reach the logger, what survives in the log file when a process ends, and
 * how the application picks its language and settings. The tests that need a crash, a full exit or
 * another environment start this same executable again with a flag ending in "-child". main passes
 * such a flag to runChild before it builds an application, so the child can build the one it
 * needs. The parent waits, then judges the child by its exit status, its standard output or the
 * log file it left behind. routing runs in the test process itself and swaps the file for a
 * destination held in memory.
 */
#include <QtTest>
#include "grovaneversion.h"
#include <cstdio>
#include <QTemporaryDir>

#include "ombrixapplicationv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixloggerv1.h"
#include "ombrixmultimediasettingsv1.h"

// Declared by hand so that routing can call the handler directly and the fatal child can install
// it; the signature must match the definition or the test no longer links.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Child modes run as separate processes of this same executable.
static int runChild(const QString &mode, int argc, char **argv)
{
    if (mode == QLatin1String("--fatal-child")) {
        QCoreApplication app(argc, argv);
        using namespace OmbrixLoggingV1;
        OmbrixLoggerV1::instance().setCurrentLevel(LevelTrace);
        // CHILD_LOG is set by fatalIsWrittenBeforeAbort, which reads the same file afterwards. The
        // destination is added before the handler is installed, so the first warning already has
        // somewhere to go.
        OmbrixLoggerV1::instance().addDestination(
            createFileDestination(qEnvironmentVariable("CHILD_LOG"), SizeRotation, 4194304, 5));
        qInstallMessageHandler(messageHandler);
        for (int i = 0; i < 500; ++i)
            qWarning("avant %d", i);
        // qFatal ends the process abnormally once the handler has returned, so the return below is
        // not reached and the parent sees a crash exit. With the 500 warnings above this makes 501
        // lines.
        qFatal("la fin");
        return 0;
    }
    if (mode == QLatin1String("--exit-child")) {
        int count = 1;
        // The mode flag is left out, so the application sees a command line with just the program
        // name. Both count and args are declared before app and outlive it, because Qt keeps
        // referring to them.
        char *args[] = {argv[0], nullptr};
        OmbrixApplicationV1 app(count, args, QStringLiteral("grovane-dotline"), QStringLiteral(GROVANE_VERSION),
                                QStringLiteral("nubrant.example"), QStringLiteral("Nubrant"), QStringLiteral("2.0"));
        app.parseCommandLine();
        for (int i = 0; i < 3000; ++i)
            OMBRIX_LOG_TRACE << "ligne" << i;
        // The quit waits for the event loop: called directly before exec it would have no effect,
        // and the child would run until the parent's timeout.
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        return app.exec();
    }
    if (mode == QLatin1String("--language-child")) {
        int count = 1;
        char *args[] = {argv[0], nullptr};
        OmbrixApplicationV1 app(count, args, QStringLiteral("grovane-dotline"), QStringLiteral(GROVANE_VERSION),
                                QStringLiteral("nubrant.example"), QStringLiteral("Nubrant"), QStringLiteral("2.0"));
        // The last field comes from Qt's own translations of that language.
        printf("%s|%s|%s\n", qPrintable(app.language()),
               qPrintable(QCoreApplication::translate("OmbrixSplashScreenV1", "Anonyme")),
               qPrintable(QCoreApplication::translate("QPlatformTheme", "Cancel")));
        return 0;
    }
    if (mode == QLatin1String("--unnamed-child")) {
        // Without a version the constructor stops after the identity: no audio settings.
        int count = 1;
        char *args[] = {argv[0], nullptr};
        OmbrixApplicationV1 app(count, args, QStringLiteral("grovane-dotline"), QString(),
                                QStringLiteral("nubrant.example"), QStringLiteral("Nubrant"), QStringLiteral("2.0"));
        // Each failed check has its own exit code, 2, 3 or 4, so the parent's comparison with 0
        // shows which one broke.
        if (app.multimediaSettings())
            return 2;
        if (app.identities()->objectName() != QLatin1String("OmbrixApplicationV1/OmbrixIdentitesV1"))
            return 3;
        return app.unitVersion() == QLatin1String("2.0") ? 0 : 4;
    }
    // An unknown "-child" flag ends with a non-zero status and cannot pass for a successful child.
    return -1;
}

class TestMessageHandler : public QObject
{
    Q_OBJECT
    struct Memory : OmbrixLoggingV1::OmbrixLogDestinationV1
    {
        // Lines are kept in the order written, without their level; the tag at the start of the
        // text is what the test reads.
        QStringList lines;
        void write(const QString &m, OmbrixLoggingV1::OmbrixLogLevelV1) override { lines << m; }
        bool isValid() override { return true; }
    };

private slots:
    void routing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("tag");
        QTest::newRow("debug") << int(QtDebugMsg) << "[D]";
        QTest::newRow("warning") << int(QtWarningMsg) << "[W]";
        QTest::newRow("critical") << int(QtCriticalMsg) << "[E]";
        // An empty tag means that no line is expected at all: info messages are dropped.
        QTest::newRow("info") << int(QtInfoMsg) << "";
    }
    void routing()
    {
        QFETCH(int, type);
        QFETCH(QString, tag);
        using namespace OmbrixLoggingV1;
        // Each row starts with a new logger, so destinations added by an earlier row do not
        // receive this row's lines.
        OmbrixLoggerV1::releaseInstance();
        // The plain pointer is kept to read the lines back. It must not be used after the
        // releaseInstance at the end, which may delete the object.
        Memory *memory = new Memory;
        OmbrixLoggerV1::instance().addDestination(DestinationPtrV1(memory));
        // Written whatever the logger's level.
        OmbrixLoggerV1::instance().setCurrentLevel(LevelOff);
        const QMessageLogContext context("fichier.cpp", 42, "fonction", "default");
        messageHandler(QtMsgType(type), context, QStringLiteral("message \"été\""));
        // Flushing before the lines are read keeps the checks independent of when the logger does
        // its writing.
        OmbrixLoggerV1::flush();
        if (tag.isEmpty()) {
            QCOMPARE(memory->lines.size(), 0);
        } else {
            QCOMPARE(memory->lines.size(), 1);
            QVERIFY(memory->lines[0].startsWith(tag + " "));
            QVERIFY2(memory->lines[0].endsWith(QStringLiteral(" fichier.cpp @ 42 message \"été\" ")),
                     qPrintable(memory->lines[0]));
        }
        // Without a file the context gives an empty name and line 0.
        memory->lines.clear();
        messageHandler(QtWarningMsg, QMessageLogContext(), QStringLiteral("x"));
        OmbrixLoggerV1::flush();
        QCOMPARE(memory->lines.size(), 1);
        // Two spaces stand before the "@": one on each side of the empty file name.
        QVERIFY2(memory->lines[0].endsWith(QStringLiteral("  @ 0 x ")), qPrintable(memory->lines[0]));
        OmbrixLoggerV1::releaseInstance();
    }

    void fatalIsWrittenBeforeAbort()
    {
        QTemporaryDir dir;
        const QString log = dir.filePath("fatal.log");
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CHILD_LOG", log);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--fatal-child"});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QFile f(log);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The newline that ends the last entry would otherwise add an empty element and spoil the
        // count.
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 501);
        QVERIFY(lines.last().startsWith("[F] "));
        QVERIFY(lines.last().contains("la fin"));
    }

    // The language is the locale name up to its first "_"; translations come from "./lang"
    // under the working folder.
    void languageAndLookup_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("fromBuildFolder");
        QTest::addColumn<QString>("output");
        QTest::newRow("fr_FR") << "fr_FR.UTF-8" << true << "fr|Anonyme|Annuler";
        // "Anonyme" is the source text, so French needs no file from "./lang", and "Annuler" comes
        // from Qt's translations, which do not depend on the working folder.
        QTest::newRow("fr_FR elsewhere") << "fr_FR.UTF-8" << false << "fr|Anonyme|Annuler";
        QTest::newRow("en_GB") << "en_GB.UTF-8" << true << "en|Anonymous|Cancel";
        // Without a "_" the whole name "C" is the language. No translation is found for it, so
        // both texts come back as their sources.
        QTest::newRow("no underscore") << "C" << true << "C|Anonyme|Cancel";
        // Away from the build folder the two lookups part: "Anonyme" stays French.
        QTest::newRow("elsewhere") << "en_GB.UTF-8" << false << "en|Anonyme|Cancel";
    }
    void languageAndLookup()
    {
        QFETCH(QString, locale);
        QFETCH(bool, fromBuildFolder);
        QFETCH(QString, output);
        QTemporaryDir elsewhere;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL overrides LANG and the other LC_ variables inherited from the system, so the row
        // alone decides the locale.
        env.insert("LC_ALL", locale);
        child.setProcessEnvironment(env);
        // The temporary folder is empty, so there is no "./lang" in it.
        child.setWorkingDirectory(fromBuildFolder ? QStringLiteral(OMBRIX_BINARY_DIR) : elsewhere.path());
        child.start(QCoreApplication::applicationFilePath(), {"--language-child"});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), output);
    }

    void withoutVersionNoAudioSettings()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--unnamed-child"});
        QVERIFY(child.waitForFinished(60000));
        // Checked first, because the exit code has no meaning after a crash.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }

    void everyLineBeforeExitIsInTheFile()
    {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath("grovane/ombrix-quendis/logs"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child's log path lies under its home folder, so this sends the log to the temporary
        // folder and leaves the user's own files alone.
        env.insert("HOME", home.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--exit-child"});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QFile f(home.filePath("grovane/ombrix-quendis/logs/grovane-dotline.log"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(f.readAll());
        // The word may be written with or without quotes. One line cannot match both patterns, so
        // the sum counts each line once: 3000 for the 3000 traces.
        QCOMPARE(content.count(QStringLiteral("\"ligne\"")) + content.count(QStringLiteral(" ligne ")), 3000);
        // The base's own trace line comes last, after the application object is gone.
        const QStringList lines = content.split('\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.last().contains("qtsingleapplication/src/qtsingleapplication"), qPrintable(lines.last()));
        QVERIFY(lines.last().contains("~QtSingleApplication"));
        // The same lines went to standard error first.
        QVERIFY(child.readAllStandardError().contains("ligne 2999"));
    }
};

int main(int argc, char **argv)
{
    // Tested before the QCoreApplication below exists, since a process may hold one application
    // object at a time and the child modes build their own.
    if (argc > 1 && QByteArray(argv[1]).endsWith("-child"))
        return runChild(QString::fromLatin1(argv[1]), argc, argv);
    QCoreApplication app(argc, argv);
    TestMessageHandler tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_messagehandler.moc"
