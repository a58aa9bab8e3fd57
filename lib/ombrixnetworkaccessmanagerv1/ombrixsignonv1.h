#ifndef OMBRIXSIGNONV1_H
#define OMBRIXSIGNONV1_H

#include "ombrixnetworkaccessmanagerv1.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// The single sign-on of a network manager: the credentials held for the session, the
// status (-1 / 0 / 1), the answers to authentication challenges, the sign-on manager of its
// own used while Qt's cache may hold an ended session, the clearing of that cache once idle,
// and the sign-on form asked for when credentials are missing. It sends through the manager
// it is given (its parent), which hands it its challenges, its sign-on replies and the
// requests to follow until the cache is cleared.
class OmbrixSignOnV1 : public QObject
{
    Q_OBJECT
public:
    using Failure = OmbrixNetworkAccessManagerV1::SignOnFailure;
    using PopupFactory = OmbrixNetworkAccessManagerV1::SSOPopupFactory;

    explicit OmbrixSignOnV1(QNetworkAccessManager *manager);
    ~OmbrixSignOnV1() override;

    // The time a sign-on, sign-off or account request may take ("network/ssoTimeoutMs").
    static int obxTimeoutMs();
    static bool obxIsSchoolLogin(const QString &login);
    static QString obxEndpointForLogin(const QString &login);
    static void obxSetPopupFactory(PopupFactory factory);

    // The identity filled by an accepted sign-on and reset by a sign-off, never owned.
    void obxSetIdentity(QObject *identity) { m_identity = identity; }

    void obxSetLoginPassword(const QString &login, const QString &password);
    void obxSignOn();
    void obxSignOff();
    void obxReset();
    void obxSetSuccessSlot(QObject *receiver, const char *slot);
    void obxSetFailureSlot(QObject *receiver, const char *slot);
    void obxSetPopupEnabled(bool enable) { m_popupEnable = enable; }

    int obxStatus() const { return m_status; }
    QString obxLogin() const { return m_login; }
    QString obxPassword() const { return m_password; }
    // The credentials of the next sign-on, written as they are: the status stays.
    void obxWriteCredentials(const QString &login, const QString &password)
    {
        m_login = login;
        m_password = password;
    }
    QString obxLastError() const { return m_lastError; }
    Failure obxLastFailure() const { return m_lastFailure; }
    QObject *obxPopup() const { return m_popup.data(); }

    // True while the sign-on request itself is being sent through the manager.
    bool obxSendingSignOn() const { return m_sendingSignOn; }
    // True from a sign-off (or new credentials after a challenge was answered) until Qt's
    // access cache is cleared.
    bool obxCacheHoldsEndedSession() const { return m_cacheHoldsEndedSession; }
    // A request sent through the manager that may still run: the cache waits for it.
    void obxTrack(QNetworkReply *reply);

    // The manager's challenges: answered with the credentials held for the sign-on request
    // and, while signed on, for the program's own services only; a second one aborts.
    void obxAnswerChallenge(QNetworkReply *reply, QAuthenticator *authenticator);
    // The sign-on and sign-off answers (by their names); false for any other reply.
    bool obxReplyFinished(QNetworkReply *reply);

signals:
    // The status after a sign-on or sign-off answer.
    void obxStatusAnnounced(int status);
    // A sign-on was accepted with these credentials (the identity is filled already).
    void obxAccepted(QString login, QString password);
    // A request is about to go out to this address (certificates are read before HTTPS).
    void obxSending(const QUrl &url);
    // The sign-on's own manager was made: its owner wires its TLS and proxy signals.
    void obxSignOnManagerMade(QNetworkAccessManager *manager);

public slots:
    // The sign-on form went away: what it was asked for is forgotten.
    void popupClosed();

private:
    void signOnFinished(QNetworkReply *reply);
    void signOffFinished(QNetworkReply *reply);
    void refused(const QString &why, Failure failure);
    void showPopup();
    QNetworkRequest request(const QString &login, const QString &script) const;
    void clearAccessCacheWhenIdle();
    QNetworkAccessManager *signOnManager();

    QNetworkAccessManager *m_manager;
    QPointer<QObject> m_identity;
    bool m_authAnswered = false;
    int m_status = -1;
    bool m_popupEnable = true;
    QString m_login;
    QString m_password;
    const char *m_successSlot = "";
    QPointer<QObject> m_successReceiver;
    const char *m_failureSlot = "";
    QPointer<QObject> m_failureReceiver;
    QString m_lastError;
    Failure m_lastFailure = OmbrixNetworkAccessManagerV1::obxNoFailure;
    // Replies that may still be running. Clearing the access cache ends the HTTP
    // thread, and with it every request still running, so the clear waits for them.
    QList<QPointer<QNetworkReply>> m_running;
    // Set from sign-off until the access cache is cleared: Qt may still hold the ended
    // session's credentials and would offer them without asking for an answer.
    bool m_cacheHoldsEndedSession = false;
    // Set once the manager answered a challenge: Qt's cache may then hold those credentials.
    bool m_cacheMayHoldCredentials = false;
    // A sign-on asked for since the last sign-off: the sign-off's answer keeps its credentials.
    bool m_signOnWaiting = false;
    bool m_sendingSignOn = false;
    // The sign-on travels on a manager of its own, made afresh for new credentials, so that
    // it goes out at once without the cache of the ended session answering in its place.
    QPointer<QNetworkAccessManager> m_signOnManager;
    bool m_freshSignOnManager = true;
    QPointer<QNetworkReply> m_signOnReply;
    QPointer<QObject> m_popup;
};

#endif // OMBRIXSIGNONV1_H
