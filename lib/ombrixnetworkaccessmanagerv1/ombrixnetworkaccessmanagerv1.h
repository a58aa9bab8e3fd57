#ifndef OMBRIXNETWORKACCESSMANAGERV1_H
#define OMBRIXNETWORKACCESSMANAGERV1_H

#include <functional>

#include <QList>
#include <QNetworkProxy>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QSslError>
#include <QString>
#include <QUrl>

class QAuthenticator;
class OmbrixLocalSocketIpcClientV1;
class OmbrixLocalSocketIpcServerV1;
class OmbrixNetworkTests;
class OmbrixProxyV1;
class OmbrixSignOnV1;
class OmbrixSSOSharingV1;
class OmbrixPublicServiceTransport;
class QWidget;

// The application's one network access manager. Besides being the transport it
// holds the single sign-on: credentials, status and the HTTP authentication, each job
// behind it in a class of its own.
class OmbrixNetworkAccessManagerV1 : public QNetworkAccessManager
{
    Q_OBJECT
public:
    enum enumOmbrixNetworkAccessManagerProxySettings {
        obxProxyDisabled = 0,
        obxProxyAuto = 1,
        obxProxyManual = 2,
        obxProxyAutoURI = 3,
        obxProxySystemEnv = 4
    };
    Q_ENUM(enumOmbrixNetworkAccessManagerProxySettings)

    explicit OmbrixNetworkAccessManagerV1(QObject *parent = nullptr);
    ~OmbrixNetworkAccessManagerV1() override;

    // The manager that the libraries below the application send through (the XML-RPC
    // client); its owner sets it. Null when none was set or it was deleted.
    static OmbrixNetworkAccessManagerV1 *shared();
    static void setShared(OmbrixNetworkAccessManagerV1 *manager);

    // The identity (an OmbrixIdentitesV1) filled by an accepted sign-on and reset by a
    // sign-off; handed in by its owner, never owned. Reached through its slots only,
    // since the identity's own network part stands on this manager.
    void setIdentity(QObject *identity);

    // Stores the credentials of the next sign-on; the status becomes 0.
    void obxSSOSetLoginPassword(QString login, QString password);
    // Sends the sign-on request, or asks for credentials when one is missing.
    void obxSSOLogin();
    void obxSSOLogout();
    // Forgets credentials and callbacks; the status becomes 0.
    void obxSSOReset();
    // One-shot callbacks in Qt's slot text form (SLOT(...)), run 10 ms after the answer.
    void obxSSOSetLoginSuccessSlot(QObject *receiver, const char *slot);
    void obxSSOSetLoginFailureSlot(QObject *receiver, const char *slot);

    int obxGetSSOAuthStatus() const;
    QString obxGetSSOLogin() const;
    QString obxGetSSOPassword() const;
    bool obxIsInternetAvailable() const { return m_internetAvailable; }
    // Why the last sign-on failed, in words for the user; empty after a success.
    QString obxGetSSOLastError() const;
    enum SignOnFailure {
        obxNoFailure,
        obxCredentialsRefused,
        obxAnswerRefused, // a fault or a document that is not a methodResponse
        obxUnreachable,
        obxNoAnswer, // silent, or past its time limit
        obxCertificateRefused
    };
    SignOnFailure obxGetSSOLastFailure() const;

    // The time a sign-on, sign-off or account request may take ("network/ssoTimeoutMs").
    static int obxSSOTimeoutMs();

    // Every request sent through the manager ends at its deadline, counted from its sending:
    // a peer that drips a byte now and then cannot hold it past that. The deadline is the one
    // named here, else the request's transfer timeout, else ten minutes.
    static void obxSetDeadline(QNetworkRequest &request, int ms);
    // True when the reply was ended by its deadline (its error is then OperationCanceledError).
    static bool obxDeadlinePassed(const QNetworkReply *reply);
    // Cuts a transfer as soon as its declared size or the bytes received pass maxBytes; Qt
    // then holds little more than that in memory.
    static void obxLimitSize(QNetworkReply *reply, qint64 maxBytes);
    static bool obxSizeLimitPassed(const QNetworkReply *reply);
    // The operating-system user, part of the local-socket server names.
    static QString obxLocalUserName();
    // True when this process is the family's configuration tool ("ombrix-quendis").
    // The exercise log service: the setting "exerciceLogs/url" when it is HTTPS, or plain HTTP
    // to this machine (the call carries the sign-on credentials), else the site's address;
    // settingIgnored tells that a setting was there and refused.
    static QUrl obxExerciseLogsEndpoint(bool *settingIgnored = nullptr);
    static bool obxIsTool();
    // The server name of the family's configuration tool for this user.
    static QString obxToolServerName();
    // Adds the service certificates and the one named by OMBRIX_EXTRA_CA_FILE
    // to the CAs that every TLS connection of the process trusts. Each manager does so
    // itself before its first HTTPS request.
    static void obxAddCertificates();
    OmbrixLocalSocketIpcClientV1 *obxIpcClient() const;
    OmbrixLocalSocketIpcServerV1 *obxIpcServer() const;

    // True for an account of the school server ("...@<school server host>").
    static bool obxIsSchoolLogin(const QString &login);
    // The XML endpoint that serves a login: the school server for school accounts.
    static QString obxSSOEndpointForLogin(const QString &login);
    // True when the address has the scheme, host and port of one of the program's own
    // services: the site's endpoints, the exercise log service, OMBRIX_TRUSTED_HOSTS.
    // Only those services are answered with the signed-on user's credentials.
    // HTTPS only, except the school server's own endpoints and this machine; the update
    // service and the feeds never are.
    static bool obxIsTrustedService(const QUrl &url);

    // Proxy: the stored mode ("OmbrixProxySettings", group "proxy") is applied at construction.
    void obxLoadProxySettings();
    void obxApplyProxySettings(int mode);
    // Writes the current mode and proxy; never starts a new discovery.
    void obxSaveProxySettings();
    // The mode last applied; -1 before any.
    int obxProxyMode() const;
    // An HTTP proxy on host and port (decimal text), for this manager and the process.
    void obxSetHttpProxy(QString host, QString port);
    // Where the auto-discovery script of a WPAD host name is fetched from; an empty
    // address when the name does not resolve. Tests replace the name service with it.
    using WpadResolver = std::function<QUrl(const QString &hostName)>;
    static void obxSetWpadResolver(WpadResolver resolver);
    // The proxy password, from the credential store; a password left in the settings
    // by earlier versions is moved into the store first.
    static QString obxStoredProxyPassword();
    static bool obxStoreProxyPassword(const QString &password);
    // A proxy password typed while the credential store could not keep it: held in memory
    // until the program ends, so that the next challenge still finds it.
    static void obxSetSessionProxyPassword(const QString &password);

    // The sign-on form shown when a sign-on lacks credentials: the program names it,
    // since the form stands above this module. The form has a signal signalClosed() and a slot showMaximized().
    using SSOPopupFactory = std::function<QObject *()>;
    static void obxSetSSOPopupFactory(SSOPopupFactory factory);
    // A template so that this header needs no widget kit: only its callers, who have
    // one, see the widget class.
    template<typename Window = QWidget>
    Window *obxSSOPopup() const
    {
        return qobject_cast<Window *>(ssoPopupObject());
    }

    // The proxy password form, asked for when the stored proxy credentials were refused.
    // The form writes what is typed into login and password, and runs credentialsStored
    // once they are kept. The window layer registers it; without one the request ends
    // with the proxy authentication error.
    struct ProxyPasswordRequest {
        QObject *shown; // the form this manager showed before, or null
        QString *login;
        QString *password;
        QNetworkReply *reply; // the request to send again
        QAuthenticator *authenticator;
        std::function<void()> credentialsStored;
    };
    // Returns the form shown (owned by the manager from then on), or null when none can show.
    using ProxyPasswordForm = std::function<QObject *(const ProxyPasswordRequest &request)>;
    static void obxSetProxyPasswordForm(ProxyPasswordForm form);
    // Told of a proxy configuration saved after a test the user asked for.
    using ProxySavedNotice = std::function<void(const QString &host, quint16 port)>;
    static void obxSetProxySavedNotice(ProxySavedNotice notice);

signals:
    void ssoAuthStatus(int ssoAuthErrorValue);
    void ssoAuthPropagated(QString login);

public slots:
    // Fetches the proxy test page; its success saves the configuration.
    void obxProxyConfigTest(QString contexte);
    void obxSSOPopupEnable(bool enable);
    void obxSetAllowedHosts(QStringList hosts);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData = nullptr) override;

private slots:
    void slotProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);
    // The sign-on's and the sharing's own work, reached through the manager's slots too.
    void slotSSOAuth(QNetworkReply *networkReply, QAuthenticator *authenticator);
    void slotFinishedReplies(QNetworkReply *reply);
    void slotSSOPopupClosed();
    void slotLocalSocketMessageReceived(QString message);
    void slotSslErrors(QNetworkReply *reply, QList<QSslError> errors);
    void slotInternetUnavailable(int errorCode, int elapsedTimeInMs);
    void slotInternetAvailable(int elapsedTimeInMs);

private:
    QObject *ssoPopupObject() const;
    // The command line writes the next sign-on's credentials, without touching the status.
    void writeCredentials(const QString &login, const QString &password);
    OmbrixPublicServiceTransport *publicServiceTransport();
    void addCertificatesBeforeSecure(const QUrl &url);

    // The sign-on: credentials, status, challenges, the sign-on form (OmbrixSignOnV1).
    OmbrixSignOnV1 *m_signOn;
    OmbrixSSOSharingV1 *m_sharing = nullptr;
    OmbrixNetworkTests *m_networkTests = nullptr;
    bool m_internetAvailable = false;
    OmbrixPublicServiceTransport *m_publicTransport = nullptr;
    bool m_certificatesAdded = false;

    OmbrixProxyV1 *m_proxy = nullptr;

    friend class OmbrixApplicationV1;
};

#endif // OMBRIXNETWORKACCESSMANAGERV1_H
