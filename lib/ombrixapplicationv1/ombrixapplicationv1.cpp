#include "ombrixapplicationv1.h"
#include "ombrixapplicationv1_p.h"

#include "ombrixdownloadprogressbar.h"
#include "ombrixidentitesv1.h"
#include "ombrixidentitesv1dialogs.h"
#include "ombrixloggerv1.h"
#include "ombrixmultimediasettingsv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixnetworkaccessmanagerv1windows.h"
#include "ombrixpluginloaderv1.h"

#include <QCommandLineParser>
#include <QDesktopWidget>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QWidget>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

// SIGTERM (a logout, a kill) and SIGINT end the program through its event loop, so that the
// destructors run and the update marker goes with the process. The handler only writes a
// byte: the loop reads it and quits.
int quitSignalPipe[2] = {-1, -1};

void onQuitSignal(int)
{
    const char byte = 1;
    const ssize_t written = ::write(quitSignalPipe[1], &byte, 1);
    (void)written;
}

// Set by main before the application object exists: see setServicesStartLater.
bool servicesStartLater = false;

void setQuitSignalHandler(void (*handler)(int))
{
    struct sigaction action
    {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

} // namespace

static void initApplicationResources()
{
    Q_INIT_RESOURCE(ombrixapplicationv1);
}

OmbrixApplicationV1::OmbrixApplicationV1(int &argc, char **argv, QString applicationName, QString applicationVersion,
                                         QString organisationDomain, QString organisationName, QString unitVersion)
    : QtSingleApplication(argc, argv, true),
      d(new OmbrixApplicationV1Private(this))
{
    // First of all: no password stays readable in the process's arguments.
    d->argc = argc;
    d->argv = argv;
    hidePasswordArguments();

    setApplicationName(applicationName);
    setApplicationVersion(applicationVersion);
    setOrganizationName(organisationName);
    setOrganizationDomain(organisationDomain);
    d->unitVersion = unitVersion;

    d->language = QLocale::system().name().section(QLatin1Char('_'), 0, 0);

    d->argc = argc;
    d->argv = argv;
    readUserName();

    // The windows that the widget-free layers below hand what they must show.
    OmbrixIdentitesV1Dialogs::obxRegister();
    OmbrixDownloadProgressBar::obxRegisterWithMaia();
    OmbrixNetworkAccessManagerV1Windows::obxRegister();

    if (!servicesStartLater)
        createServices();

    d->updateRequestMemory = new QSharedMemory(QStringLiteral("obxUpdateRequest-") + applicationName, this);
    quitOnSignals();

    d->homePath = QDir::homePath();

    installApplicationFont();

    loadTranslators();

    if (QCoreApplication::applicationName().isEmpty() || QCoreApplication::applicationVersion().isEmpty())
        return;

    if (servicesStartLater)
        d->updateCheckPending = true;
    else
        sendUpdateRequest();

    d->multimediaSettings = OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsMakeShared();
    d->multimediaSettings->setObjectName(QStringLiteral("ombrixapplicationmultimediasettingsv1"));
    OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsSetShared(d->multimediaSettings);

    loadPlugins(plugins(), QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));
}

OmbrixApplicationV1::~OmbrixApplicationV1()
{
    // What was handed to deleteLater after the event loop's end (the windows closed on the way
    // out and what they own) goes now: no loop will run again to delete it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A signal from here on ends the process the ordinary way.
    setQuitSignalHandler(SIG_DFL);
    detachUpdateRequestMemory();
    // Deleted now, while the application still runs: a deleteLater here would never be
    // carried out, and Qt's network thread, still busy with a request, would outlive them.
    delete d->identity;
    d->identity = nullptr;
    delete d->networkAccessManager;
    d->networkAccessManager = nullptr;
    delete d->commandLineParser;
    d->commandLineParser = nullptr;
    OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsSetShared({});
    d->multimediaSettings.reset();
    // And what the deletions above handed to it, the settings among them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete d;
    d = nullptr;
}

void OmbrixApplicationV1::setServicesStartLater(bool later)
{
    servicesStartLater = later;
}

void OmbrixApplicationV1::createServices()
{
    // Once only: after prepareExit or the destructor nothing is made again.
    if (d->servicesMade)
        return;
    d->servicesMade = true;
    d->networkAccessManager = new OmbrixNetworkAccessManagerV1(this);
    // Before the identity: its XML-RPC client takes the shared manager when it is made.
    OmbrixNetworkAccessManagerV1::setShared(d->networkAccessManager);
    d->identity = new OmbrixIdentitesV1(this);
    d->networkAccessManager->setIdentity(d->identity);
    d->identity->obxSetNetworkAccessManager(d->networkAccessManager);
    d->identity->setObjectName(QStringLiteral("OmbrixApplicationV1/OmbrixIdentitesV1"));
    connect(d->identity, &OmbrixIdentitesV1::signalLoaded, this, &OmbrixApplicationV1::slotIdentityLoaded,
            Qt::UniqueConnection);
}

void OmbrixApplicationV1::startServices()
{
    createServices();
    if (d->updateCheckPending) {
        d->updateCheckPending = false;
        sendUpdateRequest();
    }
}

void OmbrixApplicationV1::quitOnSignals()
{
    if (quitSignalPipe[0] < 0 && ::pipe2(quitSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        OMBRIX_LOG_WARN << "no pipe for SIGTERM and SIGINT: they end the program at once";
        return;
    }
    auto *notifier = new QSocketNotifier(quitSignalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [] {
        char bytes[16];
        while (::read(quitSignalPipe[0], bytes, sizeof(bytes)) > 0) {}
        OMBRIX_LOG_INFO << "stop asked by a signal: quitting";
        QCoreApplication::quit();
    });
    setQuitSignalHandler(onQuitSignal);
}

QList<QObject *> &OmbrixApplicationV1::plugins()
{
    static QList<QObject *> *list = new QList<QObject *>;
    return *list;
}

void OmbrixApplicationV1::hidePasswordArguments()
{
    // Recognises the forms the command-line parser accepts: "-p V", "--password V",
    // "--password=V", "-pV" and short flags written together ("-np V").
    for (int i = 1; i < d->argc; ++i) {
        char *arg = d->argv[i];
        if (!arg)
            continue;
        const QByteArray text(arg);
        if (text == "--")
            break;
        char *value = nullptr;
        if (text == "--password") {
            if (i + 1 < d->argc)
                value = d->argv[++i];
        } else if (text.startsWith("--password=")) {
            value = arg + qstrlen("--password=");
        } else if (text.startsWith("-") && !text.startsWith("--") && text.size() > 1) {
            for (int k = 1; k < text.size(); ++k) {
                const char c = text.at(k);
                if (c == 'p') {
                    if (k + 1 < text.size())
                        value = arg + k + 1;
                    else if (i + 1 < d->argc)
                        value = d->argv[++i];
                    break;
                }
                if (c == 'u') { // takes the rest (or the next argument) as its value
                    if (k + 1 == text.size())
                        ++i;
                    break;
                }
            }
        } else if (text == "--user") {
            ++i;
        }
        if (value) {
            // The parser reads "-p=V" (and "-np=V") as V: the "=" is not part of the password.
            const bool joinedWithEquals =
                value > arg && value < arg + text.size() && *value == '=' && !text.startsWith("--");
            d->hiddenPassword = QString::fromLocal8Bit(joinedWithEquals ? value + 1 : value);
            d->passwordWasGiven = true;
            for (char *c = value; *c; ++c)
                *c = 'x';
        }
    }
}

OmbrixApplicationV1 *OmbrixApplicationV1::obxApp()
{
    return qobject_cast<OmbrixApplicationV1 *>(QCoreApplication::instance());
}

OmbrixNetworkAccessManagerV1 *OmbrixApplicationV1::networkAccessManager()
{
    createServices();
    return d->networkAccessManager;
}
OmbrixIdentitesV1 *OmbrixApplicationV1::identities()
{
    createServices();
    return d->identity;
}
QString &OmbrixApplicationV1::longName()
{
    return d->longName;
}
void OmbrixApplicationV1::setLongName(QString longName)
{
    d->longName = longName;
}
QString &OmbrixApplicationV1::unitVersion()
{
    return d->unitVersion;
}
void OmbrixApplicationV1::setUnitVersion(QString unitVersion)
{
    d->unitVersion = unitVersion;
}
QString &OmbrixApplicationV1::language()
{
    return d->language;
}
// A new language takes the translators along, so that what is made from now on,
// and the widgets that follow the change, speak it.
void OmbrixApplicationV1::setLanguage(QString language)
{
    if (language == d->language)
        return;
    d->language = language;
    loadTranslators();
}

void OmbrixApplicationV1::loadTranslators()
{
    removeTranslator(&d->applicationTranslator);
    removeTranslator(&d->qtTranslator);
    if (d->applicationTranslator.load(applicationName() + QLatin1Char('_') + d->language, QStringLiteral("./lang")))
        installTranslator(&d->applicationTranslator);
    if (d->qtTranslator.load(QStringLiteral("qt_") + d->language,
                             QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        installTranslator(&d->qtTranslator);
}
float *OmbrixApplicationV1::displayRatio()
{
    return &d->displayRatio;
}
QString &OmbrixApplicationV1::userName()
{
    return d->userName;
}
QString &OmbrixApplicationV1::homePath()
{
    return d->homePath;
}

void OmbrixApplicationV1::setDisplayRatio(float *ratio)
{
    if (ratio)
        d->displayRatio = *ratio;
}

QSharedPointer<OmbrixMultiMediaSettingsV1> OmbrixApplicationV1::multimediaSettings() const
{
    return d->multimediaSettings;
}

QCommandLineParser *OmbrixApplicationV1::commandLineParser()
{
    if (!d->commandLineParser)
        d->commandLineParser = new QCommandLineParser;
    return d->commandLineParser;
}

void OmbrixApplicationV1::centerWidget(QWidget *widget)
{
    if (!widget)
        return;
    const QRect screen = QApplication::desktop()->screenGeometry(widget);
    widget->move((screen.width() - widget->width()) / 2, (screen.height() - widget->height()) / 2);
}

QString OmbrixApplicationV1::slugify(QString text)
{
    static const struct
    {
        const char *from;
        const char *to;
    } folds[] = {{"à", "a"}, {"â", "a"}, {"ä", "a"}, {"é", "e"}, {"ê", "e"}, {"ë", "e"}, {"è", "e"}, {"ï", "i"},
                 {"î", "i"}, {"ö", "o"}, {"ô", "o"}, {"ù", "u"}, {"û", "u"}, {"ü", "u"}, {"ç", "c"}, {"œ", "oe"}};
    QString slug = text.toLower();
    for (const auto &f : folds)
        slug.replace(QString::fromUtf8(f.from), QString::fromUtf8(f.to), Qt::CaseSensitive);
    static const QRegularExpression notAllowed(QStringLiteral("[^a-z0-9]"));
    static const QRegularExpression dashes(QStringLiteral("\\-\\-+"));
    slug.replace(notAllowed, QStringLiteral("-"));
    slug.replace(dashes, QStringLiteral("-"));
    return slug;
}

void OmbrixApplicationV1::startProcess(QString program, QString objectName, QString workingDirectory,
                                       QStringList arguments)
{
    QProcess *process = new QProcess(this);
    process->setObjectName(objectName);
    connect(process, &QProcess::errorOccurred, this, &OmbrixApplicationV1::slotProcessErrorHandler,
            Qt::UniqueConnection);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &OmbrixApplicationV1::slotAppliFinished, Qt::UniqueConnection);
    if (!workingDirectory.isNull())
        process->setWorkingDirectory(workingDirectory);
    process->start(program, arguments, QIODevice::ReadWrite);
}

void OmbrixApplicationV1::slotProcessErrorHandler(QProcess::ProcessError processError)
{
    const QObject *process = sender();
    emit signalObxApplicationProcessError(processError, process ? process->objectName() : QString());
}

void OmbrixApplicationV1::slotAppliFinished(int, QProcess::ExitStatus) {}

bool OmbrixApplicationV1::installApplicationFont()
{
    initApplicationResources();
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/ombrixapplicationv1/fonts/andika"));
    if (id < 0)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    for (const QString &family : families) {
        if (family == QLatin1String("Andika")) {
            setFont(QFont(family));
            return true;
        }
    }
    return false;
}

void OmbrixApplicationV1::readUserName()
{
    d->userName = OmbrixNetworkAccessManagerV1::obxLocalUserName();
}

void OmbrixApplicationV1::detachUpdateRequestMemory()
{
    if (!d->updateRequestMemory)
        return;
    d->updateRequestMemory->detach();
    // A segment left behind by a crashed process would keep silencing the update check.
    if (QFile::exists(d->updateRequestMemory->nativeKey())) {
        OMBRIX_LOG_DEBUG << "YES" << this;
    }
}

void OmbrixApplicationV1::prepareExit()
{
    detachUpdateRequestMemory();
    delete d->updateRequestMemory;
    d->updateRequestMemory = nullptr;
    delete d->networkAccessManager;
    d->networkAccessManager = nullptr;
    // The process is ending: a late caller gets no manager made anew.
    d->servicesMade = true;
}

void OmbrixApplicationV1::emitDownloaded(QString s)
{
    emit signalDownloaded(s);
}

void OmbrixApplicationV1::slotIdentityLoaded() {}
