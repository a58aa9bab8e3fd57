#ifndef OMBRIXAPPLICATIONV1_H
#define OMBRIXAPPLICATIONV1_H

#include <QHostAddress>
#include <QList>
#include <QNetworkReply>
#include <QProcess>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "qtsingleapplication.h"

class QCommandLineParser;
class QWidget;
class OmbrixNetworkAccessManagerV1;
class OmbrixIdentitesV1;
class OmbrixMultiMediaSettingsV1;
class OmbrixApplicationV1Private;
class OmbrixPlatformFactsV1;

// The process-wide hub: identity of the program, translations and font, the
// shared services and the values every widget reads. Reached through qApp.
class OmbrixApplicationV1 : public QtSingleApplication
{
    Q_OBJECT
public:
    // IPv4 address, netmask and hardware address of one interface.
    struct NetworkAddress
    {
        QHostAddress ip;
        QHostAddress netmask;
        QString hardwareAddress;
    };

    OmbrixApplicationV1(int &argc, char **argv, QString applicationName, QString applicationVersion,
                        QString organisationDomain, QString organisationName, QString unitVersion);
    ~OmbrixApplicationV1() override;

    // The running application object, or nullptr when the process runs another one (a test,
    // a tool). Modules above this library reach the shared services through it only.
    static OmbrixApplicationV1 *obxApp();

    // Called before the application object is made (main does, so that the splash is painted
    // first): the constructor then makes neither the network access manager nor the identity
    // and sends no update request. They are made by startServices(), which main calls once
    // the splash is painted, or at the first call of networkAccessManager() or identities(),
    // whichever comes first; the update request goes with startServices().
    static void setServicesStartLater(bool later);
    void startServices();

    OmbrixNetworkAccessManagerV1 *networkAccessManager();
    OmbrixIdentitesV1 *identities();
    QString &longName();
    void setLongName(QString longName);
    QString &unitVersion();
    void setUnitVersion(QString unitVersion);
    QString &language();
    void setLanguage(QString language);
    float *displayRatio();
    void setDisplayRatio(float *ratio);
    QString &userName();
    QString &homePath();
    QSharedPointer<OmbrixMultiMediaSettingsV1> multimediaSettings() const;
    QCommandLineParser *commandLineParser();

    // Platform description for the update check.
    int executableAgeInDays();
    QString &machineId();
    NetworkAddress &networkAddress();
    QString &distributionCodename();
    QString &packageFormat();
    QString &osString();
    void detectDistribution();
    // The machine facts the update check reads; null puts the real machine back.
    static void setPlatformFacts(OmbrixPlatformFactsV1 *facts);
    static OmbrixPlatformFactsV1 *platformFacts();

    // Command line and logging set-up; called once by main.
    void parseCommandLine();
    void setupLogging();

    static void centerWidget(QWidget *widget);
    static QString slugify(QString text);
    void startProcess(QString program, QString objectName, QString workingDirectory, QStringList arguments);
    bool installApplicationFont();
    void readUserName();
    void detachUpdateRequestMemory();

    virtual void emitDownloaded(QString s);

    // The plugin objects loaded at construction.
    static QList<QObject *> &plugins();

signals:
    void signalApplicationReady();
    void signalDownloaded(QString s);
    void signalApplicationMessageStart();
    void signalApplicationMessageEnd();
    void signalObxApplicationProcessError(QProcess::ProcessError error, QString name);

protected slots:
    void slotProcessErrorHandler(QProcess::ProcessError processError);
    void slotAppliFinished(int exitCode, QProcess::ExitStatus status);

private slots:
    void slotOnlineUpdateRequest(QNetworkReply *reply);
    void slotReplyError(QNetworkReply::NetworkError code);
    void slotIdentityLoaded();

private:
    // Before an exit() of the command line, which skips this object's destructor: detaches and
    // deletes the update marker (its lock's semaphore with it) and ends the network manager,
    // whose thread may still be sending the update request while exit() tears Qt down.
    void prepareExit();
    // Overwrites password values in argv before anything else can see them.
    void hidePasswordArguments();
    // SIGTERM and SIGINT quit the event loop instead of killing the process.
    void quitOnSignals();
    // The network access manager and the identity, wired to each other (once).
    void createServices();
    // Claims the update marker and sends the update request (first process only).
    void sendUpdateRequest();
    // The update service's address for this program and machine.
    QUrl updateRequestUrl();
    // Loads and installs the program's and Qt's translations of the language.
    void loadTranslators();

    OmbrixApplicationV1Private *d;
    friend class OmbrixApplicationV1Private;
};

#endif // OMBRIXAPPLICATIONV1_H
