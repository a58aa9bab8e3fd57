/*
 * Reads the command line at start-up, signs the user on when a name and a password are given, and
 * sends Qt's messages to the logger. The arguments are parsed twice: a first pass finds what would
 * end the process, so that prepareExit() runs before the second pass exits. The sign-on needs the
 * services, so these are created before the credentials are written, and it blocks in a local
 * event loop. Logging comes last: destinations first, then the message handler, unless the no-log
 * option is set.
 */
#include "ombrixapplicationv1.h"
#include "ombrixapplicationv1_p.h"

#include "ombrixloggerv1.h"
#include "ombrixnetworkaccessmanagerv1.h"

#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdlib>

using namespace OmbrixLoggingV1;

// Qt's own messages become logger lines. A fatal message is on every
// destination before the process aborts.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    OmbrixLogLevelV1 level;
    switch (type) {
    case QtDebugMsg:
        level = LevelDebug;
        break;
    case QtWarningMsg:
        level = LevelWarn;
        break;
    case QtCriticalMsg:
        level = LevelError;
        break;
    case QtFatalMsg:
        level = LevelFatal;
        break;
    default:
        return; // info messages are dropped
    }
    {
        // The inner block destroys the helper before the flush below, so a fatal line has been
        // handed over by the time the process aborts.
        OmbrixLoggerV1::Helper helper(level);
        // Qt leaves the file name null for code compiled without message context, and a null
        // pointer must not be streamed.
        helper.stream().noquote() << (context.file ? context.file : "") << '@' << context.line
                                  << message.toUtf8().constData();
    }
    if (type == QtFatalMsg) {
        OmbrixLoggerV1::flush();
        abort();
    }
}

void OmbrixApplicationV1::parseCommandLine()
{
    QCommandLineParser *parser = commandLineParser();
    parser->setApplicationDescription(QCoreApplication::translate("main", d->longName.toUtf8().constData()));
    parser->addHelpOption();
    parser->addVersionOption();
    const QCommandLineOption noLogOption(QStringList() << QStringLiteral("n") << QStringLiteral("nolog"),
                                         QCoreApplication::translate("main", "No debug and No log."));
    const QCommandLineOption userOption(
        QStringList() << QStringLiteral("u") << QStringLiteral("user"),
        QCoreApplication::translate(
            "main", "The user mail adress for authentification. This option must be followed by the --pass option"),
        QCoreApplication::translate("main", "prenom.nom@exemple.fr"), QString());
    const QCommandLineOption passwordOption(
        QStringList() << QStringLiteral("p") << QStringLiteral("password"),
        QCoreApplication::translate("main", "The user passworword for authentification."),
        QCoreApplication::translate("main", "secretpass"), QString());
    parser->addOption(noLogOption);
    parser->addOption(userOption);
    parser->addOption(passwordOption);

    // process() ends the process with exit() for the help, the version and a refused command
    // line, past this object's destructor: the update marker would stay behind and keep every
    // later start of the program from sending the update request, and Qt's network thread
    // would still run while exit() destroys what it uses.
    const bool parsed = parser->parse(QCoreApplication::arguments());
    const QStringList given = parser->optionNames();
    // optionNames() gives the spelling that was typed, so short and long forms are both listed.
    // prepareExit() can run more than once here, for example for -h together with an unknown
    // option.
    for (const char *ending : {"h", "?", "help", "help-all", "v", "version"})
        if (given.contains(QLatin1String(ending)))
            prepareExit();
    if (!parsed)
        prepareExit();
    parser->process(QCoreApplication::arguments());

    const QString user = parser->value(userOption);
    // The process's arguments hold only "x" in place of the password by now.
    QString password = parser->value(passwordOption);
    if (d->passwordWasGiven && parser->isSet(passwordOption))
        password = d->hiddenPassword;
    // From here on only the network access manager keeps it.
    d->hiddenPassword.fill(QLatin1Char('x'));
    d->hiddenPassword.clear();

    if (!user.isEmpty()) {
        static const QRegularExpression mail(QStringLiteral("^\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,}\\b$"),
                                             QRegularExpression::CaseInsensitiveOption);
        // The whole name must match: a domain without a dot and at least two letters after it is
        // refused. showHelp() exits with code 0 and does not return, hence prepareExit() first.
        if (!mail.match(user).hasMatch() || password.isEmpty()) {
            prepareExit();
            parser->showHelp(0);
        }

        createServices();
        d->networkAccessManager->writeCredentials(user, password);

        // The comparison uses the bytes of the local encoding, as argv holds them. A matching
        // argument is overwritten in place and keeps its length and terminating zero.
        const QByteArray clear = password.toLocal8Bit();
        for (int i = 0; i < d->argc; ++i) {
            if (d->argv[i] && clear == d->argv[i]) {
                for (char *c = d->argv[i]; *c; ++c)
                    *c = 'x';
            }
        }

        QEventLoop waitForSignOn;
        // Connected before the login starts. quit() takes no argument, so start-up goes on
        // whatever the status reports.
        connect(d->networkAccessManager, &OmbrixNetworkAccessManagerV1::ssoAuthStatus, &waitForSignOn,
                &QEventLoop::quit);
        d->networkAccessManager->obxSSOLogin();
        waitForSignOn.exec();
    } else if (!password.isEmpty()) {
        prepareExit();
        parser->showHelp(0);
    }

    // The destinations are set up before the handler can write to them. With the no-log option
    // neither step is taken.
    if (!parser->isSet(noLogOption)) {
        setupLogging();
        qInstallMessageHandler(messageHandler);
    }
}

void OmbrixApplicationV1::setupLogging()
{
    OmbrixLoggerV1 &logger = OmbrixLoggerV1::instance();
    logger.setCurrentLevel(LevelTrace);
    logger.addDestination(createStandardErrorDestination());

    // The folder is not created here: when it is absent or unreadable, standard error is the only
    // destination added.
    const QDir folder(d->homePath + QStringLiteral("/grovane/ombrix-quendis/logs/"));
    if (folder.exists() && QFileInfo(folder.absolutePath()).isReadable()) {
        const QString fileName =
            folder.absolutePath() + QDir::separator() + QCoreApplication::applicationName() + QStringLiteral(".log");
        // Opening for reading and writing creates a missing file and keeps the content of an
        // existing one, so this tests that the log can be written.
        QFile probe(fileName);
        if (probe.open(QIODevice::ReadWrite)) {
            probe.close();
            logger.addDestination(createFileDestination(fileName, SizeRotation, 4194304, 5));
        }
    }
    OMBRIX_LOG_TRACE << Q_FUNC_INFO << QCoreApplication::applicationName() << QCoreApplication::applicationVersion();
}
