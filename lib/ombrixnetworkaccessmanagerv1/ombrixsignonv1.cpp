#include "ombrixsignonv1.h"

#include "ombrixcredentialrulev1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworktextv1.h"
#include "ombrixrequestlimitsv1.h"
#include "ombrixsitesettingsv1.h"
#include "ombrixssoanswerv1.h"

#include <algorithm>

#include <QAuthenticator>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTimer>

// Set on a reply once its first authentication challenge has been answered.
static const char authAnsweredProperty[] = "obxAuthAnswered";
// Set on a reply aborted because the service challenged the credentials again.
static const char refusedProperty[] = "obxCredentialsRefused";

namespace {

const int defaultSSOTimeoutMs = 20000;
// The sign-on answer holds the identity and a photo: a few hundred kilobytes at most.
const qint64 maximumSignOnAnswer = 16 * 1024 * 1024;

OmbrixSignOnV1::PopupFactory &popupFactory()
{
    static OmbrixSignOnV1::PopupFactory factory;
    return factory;
}

} // namespace

OmbrixSignOnV1::OmbrixSignOnV1(QNetworkAccessManager *manager)
    : QObject(manager),
      m_manager(manager)
{
}

OmbrixSignOnV1::~OmbrixSignOnV1()
{
    delete m_popup.data();
}

int OmbrixSignOnV1::obxTimeoutMs()
{
    bool ok = false;
    const int ms = QSettings().value(QStringLiteral("network/ssoTimeoutMs")).toInt(&ok);
    return ok && ms > 0 ? ms : defaultSSOTimeoutMs;
}

bool OmbrixSignOnV1::obxIsSchoolLogin(const QString &login)
{
    return login.contains(QLatin1Char('@') + OmbrixSiteSettingsV1::schoolServerHost(), Qt::CaseSensitive);
}

QString OmbrixSignOnV1::obxEndpointForLogin(const QString &login)
{
    // Read each time: a site setting changed while the program runs applies at once.
    if (obxIsSchoolLogin(login))
        return OmbrixSiteSettingsV1::schoolServerXmlEndpoint();
    return OmbrixSiteSettingsV1::internetXmlEndpoint();
}

void OmbrixSignOnV1::obxSetPopupFactory(PopupFactory factory)
{
    popupFactory() = std::move(factory);
}

void OmbrixSignOnV1::obxSetLoginPassword(const QString &login, const QString &password)
{
    const bool changed = login != m_login || password != m_password;
    m_login = login;
    m_password = password;
    m_status = 0;
    if (changed) {
        // Qt would otherwise answer the next challenge with what it remembers of the
        // previous user, and the new credentials would never be asked for.
        m_authAnswered = false;
        // Only once Qt was given some can it remember earlier credentials.
        if (m_cacheMayHoldCredentials) {
            m_cacheHoldsEndedSession = true;
            m_freshSignOnManager = true;
        }
        QMetaObject::invokeMethod(this, &OmbrixSignOnV1::clearAccessCacheWhenIdle, Qt::QueuedConnection);
    }
}

void OmbrixSignOnV1::obxReset()
{
    m_login = QString();
    m_password = QString();
    m_status = 0;
    m_successSlot = "";
    m_successReceiver = nullptr;
    m_failureSlot = "";
    m_failureReceiver = nullptr;
    m_authAnswered = false;
    m_signOnWaiting = false;
}

void OmbrixSignOnV1::obxSetSuccessSlot(QObject *receiver, const char *slot)
{
    m_successReceiver = receiver;
    m_successSlot = slot ? slot : "";
}

void OmbrixSignOnV1::obxSetFailureSlot(QObject *receiver, const char *slot)
{
    m_failureReceiver = receiver;
    m_failureSlot = slot ? slot : "";
}

QNetworkRequest OmbrixSignOnV1::request(const QString &login, const QString &script) const
{
    QNetworkRequest request(QUrl(obxEndpointForLogin(login) + script));
    request.setRawHeader(
        "User-Agent",
        (QCoreApplication::applicationName() + QLatin1Char('/') + QCoreApplication::applicationVersion()).toLatin1());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A service that accepts and never answers must not hold the program (start-up waits on it).
    request.setTransferTimeout(obxTimeoutMs());
    return request;
}

void OmbrixSignOnV1::obxSignOn()
{
    if (m_login.isEmpty() || m_password.isEmpty()) {
        showPopup();
        return;
    }
    // The credentials are only ever given as the answer to the server's challenge. While
    // Qt's cache may still hold an ended session, which would answer in place of the new
    // credentials, the sign-on goes out at once on a manager of its own.
    if (m_cacheHoldsEndedSession)
        m_signOnWaiting = true;
    QNetworkAccessManager *via = m_cacheHoldsEndedSession ? signOnManager() : m_manager;
    const QNetworkRequest request = this->request(m_login, QStringLiteral("login.php"));
    m_authAnswered = false;
    emit obxSending(request.url());
    m_sendingSignOn = true;
    QNetworkReply *reply = via->post(request, OmbrixSSOAnswerV1::methodCall(QStringLiteral("ombrix.sso.login")));
    m_sendingSignOn = false;
    if (via != m_manager)
        OmbrixRequestLimitsV1::obxArmDeadline(reply, OmbrixRequestLimitsV1::obxDeadlineOf(request));
    m_signOnReply = reply;
    reply->setObjectName(QStringLiteral("ssoLogin"));
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > maximumSignOnAnswer)
            reply->abort();
    });
    OMBRIX_LOG_DEBUG << Q_FUNC_INFO << request.url().toString();
}

QNetworkAccessManager *OmbrixSignOnV1::signOnManager()
{
    if (m_signOnManager && !m_freshSignOnManager) {
        if (m_signOnManager->proxy() != m_manager->proxy())
            m_signOnManager->setProxy(m_manager->proxy());
        return m_signOnManager;
    }
    if (m_signOnManager) {
        // Its running sign-on still ends normally; the manager goes with it.
        QNetworkAccessManager *old = m_signOnManager;
        if (m_signOnReply && m_signOnReply->manager() == old)
            connect(m_signOnReply.data(), &QObject::destroyed, old, &QObject::deleteLater);
        else
            old->deleteLater();
    }
    auto *manager = new QNetworkAccessManager(m_manager);
    manager->setProxy(m_manager->proxy());
    emit obxSignOnManagerMade(manager);
    connect(manager, &QNetworkAccessManager::authenticationRequired, this, &OmbrixSignOnV1::obxAnswerChallenge);
    connect(manager, &QNetworkAccessManager::finished, this, &OmbrixSignOnV1::obxReplyFinished);
    m_signOnManager = manager;
    m_freshSignOnManager = false;
    return manager;
}

void OmbrixSignOnV1::showPopup()
{
    if (!m_popup) {
        if (!popupFactory()) {
            OMBRIX_LOG_DEBUG << Q_FUNC_INFO << "no credentials and no sign-on form";
            return;
        }
        m_popup = popupFactory()();
        if (!m_popup)
            return;
        connect(m_popup.data(), &QObject::destroyed, this, &OmbrixSignOnV1::popupClosed, Qt::UniqueConnection);
        // The form's own signal, by name: the form stands above this module.
        connect(m_popup.data(), SIGNAL(signalClosed()), this, SLOT(popupClosed()), Qt::UniqueConnection);
    }
    // A window's own slot, by name: this module knows no widget.
    QMetaObject::invokeMethod(m_popup.data(), "showMaximized");
}

void OmbrixSignOnV1::popupClosed()
{
    if (m_status != 1) {
        m_login = QString();
        m_password = QString();
    }
}

void OmbrixSignOnV1::obxSignOff()
{
    if (m_status == -1)
        return;
    const QNetworkRequest request = this->request(m_login, QStringLiteral("logout.php"));
    obxReset();
    if (m_identity)
        QMetaObject::invokeMethod(m_identity.data(), "obxResetIdentite", Qt::DirectConnection);
    m_status = -1;
    m_cacheHoldsEndedSession = true;
    m_freshSignOnManager = true;
    // The sign-off carries no credentials, not even cached ones.
    QNetworkRequest logoutRequest(request);
    logoutRequest.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    QNetworkReply *reply = m_manager->get(logoutRequest);
    reply->setObjectName(QStringLiteral("ssoLogout"));
}

void OmbrixSignOnV1::obxTrack(QNetworkReply *reply)
{
    m_running << reply;
    // Queued: never tear the HTTP thread down from inside a reply's own signal.
    connect(reply, &QNetworkReply::finished, this, &OmbrixSignOnV1::clearAccessCacheWhenIdle, Qt::QueuedConnection);
    connect(reply, &QObject::destroyed, this, &OmbrixSignOnV1::clearAccessCacheWhenIdle, Qt::QueuedConnection);
}

void OmbrixSignOnV1::clearAccessCacheWhenIdle()
{
    m_running.erase(std::remove_if(m_running.begin(), m_running.end(),
                                   [](const QPointer<QNetworkReply> &r) { return !r || r->isFinished(); }),
                    m_running.end());
    if (!m_cacheHoldsEndedSession || !m_running.isEmpty())
        return;
    // Forgets cached credentials and connections.
    m_manager->clearAccessCache();
    m_cacheHoldsEndedSession = false;
    m_cacheMayHoldCredentials = false;
}

void OmbrixSignOnV1::obxAnswerChallenge(QNetworkReply *networkReply, QAuthenticator *authenticator)
{
    if (!networkReply || !authenticator)
        return;
    const bool isSignOn = networkReply->objectName() == QLatin1String("ssoLogin");
    if (!isSignOn && m_status != 1)
        return; // left unanswered: the request ends with an authentication error
    // The user's password goes to the program's own services only, never to whatever
    // host challenges (a redirect target, a picture or feed host).
    const QUrl url = networkReply->url();
    const bool ownEndpoint = isSignOn && OmbrixCredentialRuleV1::obxSameOrigin(url, QUrl(obxEndpointForLogin(m_login)))
        && OmbrixCredentialRuleV1::obxEncryptedOrExempt(url);
    if (!ownEndpoint && !OmbrixCredentialRuleV1::obxIsTrustedService(url)) {
        OMBRIX_LOG_WARN << "authentication asked by a host that is not one of the program's services,"
                           " not answered:"
                        << url.host();
        return;
    }
    if (networkReply->property(authAnsweredProperty).toBool()) {
        // Second challenge on the same request: the credentials were refused.
        networkReply->setProperty(refusedProperty, true);
        networkReply->abort();
        return;
    }
    networkReply->setProperty(authAnsweredProperty, true);
    if (networkReply->manager() == m_manager)
        m_cacheMayHoldCredentials = true;
    authenticator->setUser(m_login);
    authenticator->setPassword(m_password);
    if (isSignOn)
        m_authAnswered = true;
}

bool OmbrixSignOnV1::obxReplyFinished(QNetworkReply *reply)
{
    if (!reply)
        return false;
    const QString name = reply->objectName();
    if (name == QLatin1String("ssoLogin"))
        signOnFinished(reply);
    else if (name == QLatin1String("ssoLogout"))
        signOffFinished(reply);
    else
        return false;
    return true;
}

// The words are the manager's: their translations are filed under its name.
void OmbrixSignOnV1::signOnFinished(QNetworkReply *reply)
{
    const QNetworkReply::NetworkError code = reply->error();
    if (code == QNetworkReply::NoError) {
        const QByteArray body = obxUntilNul(reply->readAll());
        // Only a methodResponse signs on: a fault, or any other document, is a refusal.
        QVariant answer;
        QString faultText;
        const bool accepted = OmbrixSSOAnswerV1::readMethodResponse(body, &answer, &faultText);
        if (accepted) {
            m_status = 1;
            // Filled before anyone hears of the new status.
            if (m_identity)
                QMetaObject::invokeMethod(m_identity.data(), "slotSetFromNetworkReply", Qt::DirectConnection,
                                          Q_ARG(QVariant &, answer), Q_ARG(QNetworkReply *, reply));
            m_lastError.clear();
            m_lastFailure = OmbrixNetworkAccessManagerV1::obxNoFailure;
            emit obxAccepted(m_login, m_password);
            if (qstrlen(m_successSlot) > 0) {
                if (m_successReceiver)
                    QTimer::singleShot(10, m_successReceiver.data(), m_successSlot);
                m_successSlot = "";
            }
        } else {
            OMBRIX_LOG_WARN << "sign-on answer refused:" << faultText;
            refused(QCoreApplication::translate("OmbrixNetworkAccessManagerV1",
                                                "Le service d'authentification a refusé la connexion."),
                    OmbrixNetworkAccessManagerV1::obxAnswerRefused);
        }
    } else {
        QString why;
        Failure failure = OmbrixNetworkAccessManagerV1::obxUnreachable;
        const bool credentialsRefused = code == QNetworkReply::AuthenticationRequiredError
            || (code == QNetworkReply::OperationCanceledError && reply->property(refusedProperty).toBool());
        if (credentialsRefused) {
            failure = OmbrixNetworkAccessManagerV1::obxCredentialsRefused;
            why = QCoreApplication::translate("OmbrixNetworkAccessManagerV1", "Identifiant ou mot de passe incorrect.");
        } else if (code == QNetworkReply::TimeoutError || code == QNetworkReply::OperationCanceledError) {
            failure = OmbrixNetworkAccessManagerV1::obxNoAnswer;
            why = QCoreApplication::translate("OmbrixNetworkAccessManagerV1",
                                              "Le service d'authentification ne répond pas.");
        } else if (code == QNetworkReply::SslHandshakeFailedError) {
            failure = OmbrixNetworkAccessManagerV1::obxCertificateRefused;
            why = QCoreApplication::translate("OmbrixNetworkAccessManagerV1",
                                              "La connexion sécurisée au service d'authentification a échoué.");
        } else {
            why = QCoreApplication::translate("OmbrixNetworkAccessManagerV1",
                                              "Le service d'authentification n'est pas joignable.");
        }
        OMBRIX_LOG_WARN << "sign-on failed:" << int(code) << reply->url().host();
        refused(why, failure);
    }
    reply->deleteLater();
    emit obxStatusAnnounced(m_status);
}

void OmbrixSignOnV1::refused(const QString &why, Failure failure)
{
    m_status = -1;
    m_authAnswered = false;
    m_lastError = why;
    m_lastFailure = failure;
    if (qstrlen(m_failureSlot) > 0) {
        if (m_failureReceiver)
            QTimer::singleShot(10, m_failureReceiver.data(), m_failureSlot);
        m_failureSlot = "";
    }
}

void OmbrixSignOnV1::signOffFinished(QNetworkReply *reply)
{
    if (reply->error() == QNetworkReply::NoError) {
        // A sign-on asked for since the sign-off keeps the credentials, callbacks and status
        // given for it.
        if (!m_signOnWaiting) {
            obxReset();
            m_status = 0;
        }
    }
    m_signOnWaiting = false;
    // The access cache is cleared once this reply and every other running one have ended
    // (clearAccessCacheWhenIdle).
    reply->deleteLater();
    emit obxStatusAnnounced(m_status);
}
