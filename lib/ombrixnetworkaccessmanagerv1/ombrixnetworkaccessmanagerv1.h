#ifndef OMBRIXNETWORKACCESSMANAGERV1_H
#define OMBRIXNETWORKACCESSMANAGERV1_H

#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QUrl>

class QAuthenticator;
class OmbrixIdentitesV1;

// The application's one network access manager. Besides being the transport it
// holds the single sign-on: credentials, status and the HTTP authentication.
class OmbrixNetworkAccessManagerV1 : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit OmbrixNetworkAccessManagerV1(QObject *parent = nullptr);
    ~OmbrixNetworkAccessManagerV1() override;

    // The manager that the libraries below the application send through (the XML-RPC
    // client); its owner sets it. Null when none was set or it was deleted.
    static OmbrixNetworkAccessManagerV1 *shared();
    static void setShared(OmbrixNetworkAccessManagerV1 *manager);

    // The identity filled by an accepted sign-on and reset by a sign-off; handed in by
    // its owner, never owned.
    void setIdentity(OmbrixIdentitesV1 *identity);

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

    int obxGetSSOAuthStatus() const { return m_ssoAuthStatus; }
    QString obxGetSSOLogin() const { return m_login; }
    QString obxGetSSOPassword() const { return m_password; }
    bool obxIsInternetAvailable() const { return m_internetAvailable; }

    // The XML endpoint that serves a login: the school server for school accounts.
    static QString obxSSOEndpointForLogin(const QString &login);
    // True when the address has the scheme, host and port of one of the program's own
    // services: the site's endpoints, the exercise log service, OMBRIX_TRUSTED_HOSTS.
    // Only those services are answered with the signed-on user's credentials.
    static bool obxIsTrustedService(const QUrl &url);

signals:
    void ssoAuthStatus(int ssoAuthErrorValue);
    void ssoAuthPropagated(QString login);

public slots:
    void obxSSOPopupEnable(bool enable);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData = nullptr) override;

private slots:
    void slotSSOAuth(QNetworkReply *networkReply, QAuthenticator *authenticator);
    void slotFinishedReplies(QNetworkReply *reply);
    void slotSslErrors(QNetworkReply *reply, QList<QSslError> errors);

private:
    void slotFinishedSSOReplies(QNetworkReply *reply);
    void slotFinishedSSOLogoutReply(QNetworkReply *reply);
    void slotFinishedProxyReply(QNetworkReply *reply);
    void showSSOPopup();
    QNetworkRequest ssoRequest(const QString &login, const QString &script) const;
    OmbrixIdentitesV1 *identity() const;
    void clearAccessCacheWhenIdle();

    QPointer<OmbrixIdentitesV1> m_identity;
    bool m_authAnswered = false;
    int m_ssoAuthStatus = -1;
    bool m_popupEnable = true;
    // The command line writes these two directly, without touching the status.
    QString m_login;
    QString m_password;
    const char *m_successSlot = "";
    QPointer<QObject> m_successReceiver;
    const char *m_failureSlot = "";
    QPointer<QObject> m_failureReceiver;
    bool m_internetAvailable = false;
    // Replies that may still be running. Clearing the access cache ends the HTTP
    // thread, and with it every request still running, so the clear waits for them.
    QList<QPointer<QNetworkReply>> m_running;
    // Set from sign-off until the access cache is cleared: Qt may still hold the ended
    // session's credentials and would offer them without asking slotSSOAuth.
    bool m_cacheHoldsEndedSession = false;
    // A sign-on asked for while that cache is not yet cleared; sent once it is.
    bool m_signOnWaiting = false;
    bool m_sendingSignOn = false;

    friend class OmbrixApplicationV1;
};

#endif // OMBRIXNETWORKACCESSMANAGERV1_H
