#include "ombrixnetworkaccessmanagerv1.h"

#include "ombrixcertificatesv1.h"
#include "ombrixconstantsv1.h"
#include "ombrixcredentialrulev1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworktests.h"
#include "ombrixnetworktextv1.h"
#include "ombrixproxyv1.h"
#include "ombrixrequestlimitsv1.h"
#include "ombrixsitesettingsv1.h"
#include "ombrixssoanswerv1.h"
#include "ombrixssosharingv1.h"

#include <algorithm>

#include <QAuthenticator>
#include <QCoreApplication>
#include <QCursor>
#include <QNetworkRequest>
#include <QSettings>
#include <QTimer>

#include <memory>

// Set on a reply once its first authentication challenge has been answered.
static const char authAnsweredProperty[] = "obxAuthAnswered";
// Set on a reply aborted because the service challenged the credentials again.
static const char refusedProperty[] = "obxCredentialsRefused";

namespace {

const int defaultSSOTimeoutMs = 20000;
// The sign-on answer holds the identity and a photo: a few hundred kilobytes at most.
const qint64 maximumSignOnAnswer = 16 * 1024 * 1024;

} // namespace

// The road of the requests to a public service on a trusted origin: a manager that never
// held the session, so neither a connection's remembered authentication nor Qt's
// credential cache can answer for it. Its replies are handed on by the manager that
// was asked, which then signals them as its own.
class OmbrixPublicServiceTransport : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;
    QNetworkReply *send(Operation op, const QNetworkRequest &request, QIODevice *outgoingData)
    {
        return createRequest(op, request, outgoingData);
    }
};

bool OmbrixNetworkAccessManagerV1::obxIsTrustedService(const QUrl &url)
{
    return OmbrixCredentialRuleV1::obxIsTrustedService(url);
}

OmbrixNetworkAccessManagerV1::OmbrixNetworkAccessManagerV1(QObject *parent)
    : QNetworkAccessManager(parent)
{
    obxSSOReset();
    m_networkTests = new OmbrixNetworkTests(this);
    connect(m_networkTests, &OmbrixNetworkTests::signalError, this,
            &OmbrixNetworkAccessManagerV1::slotInternetUnavailable, Qt::UniqueConnection);
    connect(m_networkTests, &OmbrixNetworkTests::signalOk, this, &OmbrixNetworkAccessManagerV1::slotInternetAvailable,
            Qt::UniqueConnection);
    setObjectName(QStringLiteral("obxNetworkAccessManager"));
    m_popupEnable = true;

    // The authorities are read at the first secure request (reading the system's costs
    // tens of milliseconds of start-up); the resources are there at once for the windows.
    OmbrixCertificatesV1::obxRegisterResources();

    // Sharing the sign-on with the family's other applications of this user.
    m_sharing = new OmbrixSSOSharingV1([this] { return OmbrixSSOSharingV1::Credentials{m_login, m_password}; }, this);
    connect(m_sharing, &OmbrixSSOSharingV1::obxCredentialsReceived, this,
            [this](const QString &login, const QString &password) {
                obxSSOSetLoginPassword(login, password);
                obxSSOLogin();
            });
    connect(m_sharing, &OmbrixSSOSharingV1::obxSignOffReceived, this, &OmbrixNetworkAccessManagerV1::obxSSOLogout);
    connect(m_sharing, &OmbrixSSOSharingV1::obxPropagated, this, &OmbrixNetworkAccessManagerV1::ssoAuthPropagated);

    connect(this, &QNetworkAccessManager::sslErrors, this, &OmbrixNetworkAccessManagerV1::slotSslErrors,
            Qt::UniqueConnection);
    connect(this, &QNetworkAccessManager::authenticationRequired, this, &OmbrixNetworkAccessManagerV1::slotSSOAuth,
            Qt::UniqueConnection);
    connect(this, &QNetworkAccessManager::finished, this, &OmbrixNetworkAccessManagerV1::slotFinishedReplies,
            Qt::UniqueConnection);
    connect(this, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &OmbrixNetworkAccessManagerV1::slotProxyAuthenticationRequired, Qt::UniqueConnection);
    m_proxy = new OmbrixProxyV1(this);
    connect(m_proxy, &OmbrixProxyV1::obxDiscoveryAnswered, this, [this](bool reached) { m_internetAvailable = reached; });
    obxLoadProxySettings();
    m_ssoAuthStatus = -1;
}

OmbrixNetworkAccessManagerV1::~OmbrixNetworkAccessManagerV1()
{
    delete m_sharing;
    delete m_networkTests;
    delete m_proxy;
    m_proxy = nullptr;
    delete m_ssoPopup.data();
}

bool OmbrixNetworkAccessManagerV1::obxIsTool()
{
    return OmbrixSSOSharingV1::obxIsTool();
}

QString OmbrixNetworkAccessManagerV1::obxLocalUserName()
{
    return OmbrixSSOSharingV1::obxLocalUserName();
}

QString OmbrixNetworkAccessManagerV1::obxToolServerName()
{
    return OmbrixSSOSharingV1::obxToolServerName();
}

OmbrixLocalSocketIpcClientV1 *OmbrixNetworkAccessManagerV1::obxIpcClient() const
{
    return m_sharing->obxClient();
}

OmbrixLocalSocketIpcServerV1 *OmbrixNetworkAccessManagerV1::obxIpcServer() const
{
    return m_sharing->obxServer();
}

int OmbrixNetworkAccessManagerV1::obxSSOTimeoutMs()
{
    bool ok = false;
    const int ms = QSettings().value(QStringLiteral("network/ssoTimeoutMs")).toInt(&ok);
    return ok && ms > 0 ? ms : defaultSSOTimeoutMs;
}

QUrl OmbrixNetworkAccessManagerV1::obxExerciseLogsEndpoint(bool *settingIgnored)
{
    return OmbrixCredentialRuleV1::obxExerciseLogsEndpoint(settingIgnored);
}

void OmbrixNetworkAccessManagerV1::obxSetDeadline(QNetworkRequest &request, int ms)
{
    OmbrixRequestLimitsV1::obxSetDeadline(request, ms);
}

bool OmbrixNetworkAccessManagerV1::obxDeadlinePassed(const QNetworkReply *reply)
{
    return OmbrixRequestLimitsV1::obxDeadlinePassed(reply);
}

void OmbrixNetworkAccessManagerV1::obxLimitSize(QNetworkReply *reply, qint64 maxBytes)
{
    OmbrixRequestLimitsV1::obxLimitSize(reply, maxBytes);
}

bool OmbrixNetworkAccessManagerV1::obxSizeLimitPassed(const QNetworkReply *reply)
{
    return OmbrixRequestLimitsV1::obxSizeLimitPassed(reply);
}

void OmbrixNetworkAccessManagerV1::obxAddCertificates()
{
    OmbrixCertificatesV1::obxAddCertificates();
}

void OmbrixNetworkAccessManagerV1::addCertificatesBeforeSecure(const QUrl &url)
{
    if (m_certificatesAdded || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return;
    m_certificatesAdded = true;
    OmbrixCertificatesV1::obxAddCertificates();
}

void OmbrixNetworkAccessManagerV1::obxSetAllowedHosts(QStringList hosts)
{
    // Kept for the siblings that call it; no request is filtered by it, so nothing is kept.
    Q_UNUSED(hosts)
}

void OmbrixNetworkAccessManagerV1::slotInternetAvailable(int elapsedTimeInMs)
{
    Q_UNUSED(elapsedTimeInMs)
    m_internetAvailable = true;
}

void OmbrixNetworkAccessManagerV1::slotInternetUnavailable(int errorCode, int elapsedTimeInMs)
{
    Q_UNUSED(errorCode)
    Q_UNUSED(elapsedTimeInMs)
    m_internetAvailable = false;
}

bool OmbrixNetworkAccessManagerV1::obxIsSchoolLogin(const QString &login)
{
    return login.contains(QLatin1Char('@') + OmbrixSiteSettingsV1::schoolServerHost(), Qt::CaseSensitive);
}

QString OmbrixNetworkAccessManagerV1::obxSSOEndpointForLogin(const QString &login)
{
    // Read each time: a site setting changed while the program runs applies at once.
    if (obxIsSchoolLogin(login))
        return OmbrixSiteSettingsV1::schoolServerXmlEndpoint();
    return OmbrixSiteSettingsV1::internetXmlEndpoint();
}

void OmbrixNetworkAccessManagerV1::obxSSOSetLoginPassword(QString login, QString password)
{
    const bool changed = login != m_login || password != m_password;
    m_login = login;
    m_password = password;
    m_ssoAuthStatus = 0;
    if (changed) {
        // Qt would otherwise answer the next challenge with what it remembers of the
        // previous user, and the new credentials would never be asked for.
        m_authAnswered = false;
        // Only once Qt was given some can it remember earlier credentials.
        if (m_cacheMayHoldCredentials) {
            m_cacheHoldsEndedSession = true;
            m_freshSignOnManager = true;
        }
        QMetaObject::invokeMethod(this, &OmbrixNetworkAccessManagerV1::clearAccessCacheWhenIdle, Qt::QueuedConnection);
    }
}

void OmbrixNetworkAccessManagerV1::obxSSOReset()
{
    m_login = QString();
    m_password = QString();
    m_ssoAuthStatus = 0;
    m_successSlot = "";
    m_successReceiver = nullptr;
    m_failureSlot = "";
    m_failureReceiver = nullptr;
    m_authAnswered = false;
    m_signOnWaiting = false;
}

void OmbrixNetworkAccessManagerV1::obxSSOSetLoginSuccessSlot(QObject *receiver, const char *slot)
{
    m_successReceiver = receiver;
    m_successSlot = slot ? slot : "";
}

void OmbrixNetworkAccessManagerV1::obxSSOSetLoginFailureSlot(QObject *receiver, const char *slot)
{
    m_failureReceiver = receiver;
    m_failureSlot = slot ? slot : "";
}

void OmbrixNetworkAccessManagerV1::obxSSOPopupEnable(bool enable)
{
    m_popupEnable = enable;
}

QNetworkRequest OmbrixNetworkAccessManagerV1::ssoRequest(const QString &login, const QString &script) const
{
    QNetworkRequest request(QUrl(obxSSOEndpointForLogin(login) + script));
    request.setRawHeader(
        "User-Agent",
        (QCoreApplication::applicationName() + QLatin1Char('/') + QCoreApplication::applicationVersion()).toLatin1());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A service that accepts and never answers must not hold the program (start-up waits on it).
    request.setTransferTimeout(obxSSOTimeoutMs());
    return request;
}

void OmbrixNetworkAccessManagerV1::obxSSOLogin()
{
    if (m_login.isEmpty() || m_password.isEmpty()) {
        showSSOPopup();
        return;
    }
    // The credentials are only ever given as the answer to the server's challenge. While
    // Qt's cache may still hold an ended session, which would answer in place of the new
    // credentials, the sign-on goes out at once on a manager of its own.
    if (m_cacheHoldsEndedSession)
        m_signOnWaiting = true;
    QNetworkAccessManager *via = m_cacheHoldsEndedSession ? signOnManager() : this;
    const QNetworkRequest request = ssoRequest(m_login, QStringLiteral("login.php"));
    m_authAnswered = false;
    addCertificatesBeforeSecure(request.url());
    m_sendingSignOn = true;
    QNetworkReply *reply = via->post(request, OmbrixSSOAnswerV1::methodCall(QStringLiteral("ombrix.sso.login")));
    m_sendingSignOn = false;
    if (via != this)
        OmbrixRequestLimitsV1::obxArmDeadline(reply, OmbrixRequestLimitsV1::obxDeadlineOf(request));
    m_signOnReply = reply;
    reply->setObjectName(QStringLiteral("ssoLogin"));
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > maximumSignOnAnswer)
            reply->abort();
    });
    OMBRIX_LOG_DEBUG << Q_FUNC_INFO << request.url().toString();
}

QNetworkAccessManager *OmbrixNetworkAccessManagerV1::signOnManager()
{
    if (m_signOnManager && !m_freshSignOnManager) {
        if (m_signOnManager->proxy() != proxy())
            m_signOnManager->setProxy(proxy());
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
    auto *manager = new QNetworkAccessManager(this);
    manager->setProxy(proxy());
    connect(manager, &QNetworkAccessManager::sslErrors, this, &OmbrixNetworkAccessManagerV1::slotSslErrors);
    connect(manager, &QNetworkAccessManager::authenticationRequired, this,
            &OmbrixNetworkAccessManagerV1::slotSSOAuth);
    connect(manager, &QNetworkAccessManager::finished, this, &OmbrixNetworkAccessManagerV1::slotFinishedReplies);
    connect(manager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &OmbrixNetworkAccessManagerV1::slotProxyAuthenticationRequired);
    m_signOnManager = manager;
    m_freshSignOnManager = false;
    return manager;
}

static OmbrixNetworkAccessManagerV1::SSOPopupFactory &ssoPopupFactory()
{
    static OmbrixNetworkAccessManagerV1::SSOPopupFactory factory;
    return factory;
}

void OmbrixNetworkAccessManagerV1::obxSetSSOPopupFactory(SSOPopupFactory factory)
{
    ssoPopupFactory() = std::move(factory);
}

void OmbrixNetworkAccessManagerV1::obxSetProxyPasswordForm(ProxyPasswordForm form)
{
    OmbrixProxyV1::obxSetPasswordForm(std::move(form));
}

void OmbrixNetworkAccessManagerV1::obxSetProxySavedNotice(ProxySavedNotice notice)
{
    OmbrixProxyV1::obxSetSavedNotice(std::move(notice));
}

void OmbrixNetworkAccessManagerV1::showSSOPopup()
{
    if (!m_ssoPopup) {
        if (!ssoPopupFactory()) {
            OMBRIX_LOG_DEBUG << Q_FUNC_INFO << "no credentials and no sign-on form";
            return;
        }
        m_ssoPopup = ssoPopupFactory()();
        if (!m_ssoPopup)
            return;
        connect(m_ssoPopup.data(), &QObject::destroyed, this, &OmbrixNetworkAccessManagerV1::slotSSOPopupClosed,
                Qt::UniqueConnection);
        // The form's own signal, by name: the form stands above this module.
        connect(m_ssoPopup.data(), SIGNAL(signalClosed()), this, SLOT(slotSSOPopupClosed()), Qt::UniqueConnection);
    }
    // A window's own slot, by name: this module knows no widget.
    QMetaObject::invokeMethod(m_ssoPopup.data(), "showMaximized");
}

void OmbrixNetworkAccessManagerV1::slotSSOPopupClosed()
{
    if (m_ssoAuthStatus != 1) {
        m_login = QString();
        m_password = QString();
    }
}

void OmbrixNetworkAccessManagerV1::obxSSOLogout()
{
    if (m_ssoAuthStatus == -1)
        return;
    const QNetworkRequest request = ssoRequest(m_login, QStringLiteral("logout.php"));
    obxSSOReset();
    if (QObject *ident = identity())
        QMetaObject::invokeMethod(ident, "obxResetIdentite", Qt::DirectConnection);
    m_ssoAuthStatus = -1;
    m_cacheHoldsEndedSession = true;
    m_freshSignOnManager = true;
    // The sign-off carries no credentials, not even cached ones.
    QNetworkRequest logoutRequest(request);
    logoutRequest.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    QNetworkReply *reply = get(logoutRequest);
    reply->setObjectName(QStringLiteral("ssoLogout"));
}

QNetworkReply *OmbrixNetworkAccessManagerV1::createRequest(Operation op, const QNetworkRequest &request,
                                                           QIODevice *outgoingData)
{
    addCertificatesBeforeSecure(request.url());
    QNetworkRequest sent(request);
    // Outside a session Qt's own credential cache must not answer a challenge, nor
    // send a remembered password up front: only slotSSOAuth decides. Manual reuse also
    // withholds every proxy credential, so through a proxy it is kept for the time the
    // cache may still hold an ended session (cleared once idle).
    const bool viaProxy =
        obxProxyMode() >= 0 && obxProxyMode() != obxProxyDisabled && proxy().type() != QNetworkProxy::NoProxy;
    if (!m_sendingSignOn && (m_cacheHoldsEndedSession || (m_ssoAuthStatus != 1 && !viaProxy)))
        sent.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    QNetworkReply *reply = nullptr;
    if (!m_sendingSignOn && !obxIsTrustedService(request.url())
        && OmbrixCredentialRuleV1::obxSharesOriginWithTrustedService(request.url()))
        reply = publicServiceTransport()->send(op, sent, outgoingData);
    else
        reply = QNetworkAccessManager::createRequest(op, sent, outgoingData);
    if (reply && !reply->isFinished()) {
        OmbrixRequestLimitsV1::obxArmDeadline(reply, OmbrixRequestLimitsV1::obxDeadlineOf(sent));
        m_running << reply;
        // Queued: never tear the HTTP thread down from inside a reply's own signal.
        connect(reply, &QNetworkReply::finished, this, &OmbrixNetworkAccessManagerV1::clearAccessCacheWhenIdle,
                Qt::QueuedConnection);
        connect(reply, &QObject::destroyed, this, &OmbrixNetworkAccessManagerV1::clearAccessCacheWhenIdle,
                Qt::QueuedConnection);
    }
    return reply;
}

OmbrixPublicServiceTransport *OmbrixNetworkAccessManagerV1::publicServiceTransport()
{
    if (!m_publicTransport) {
        m_publicTransport = new OmbrixPublicServiceTransport(this);
        // Its challenges stay unanswered; a proxy's are this manager's.
        connect(m_publicTransport, &QNetworkAccessManager::proxyAuthenticationRequired, this,
                &OmbrixNetworkAccessManagerV1::slotProxyAuthenticationRequired);
    }
    if (m_publicTransport->proxy() != proxy())
        m_publicTransport->setProxy(proxy());
    return m_publicTransport;
}

void OmbrixNetworkAccessManagerV1::clearAccessCacheWhenIdle()
{
    m_running.erase(std::remove_if(m_running.begin(), m_running.end(),
                                   [](const QPointer<QNetworkReply> &r) { return !r || r->isFinished(); }),
                    m_running.end());
    if (!m_cacheHoldsEndedSession || !m_running.isEmpty())
        return;
    // Forgets cached credentials and connections.
    clearAccessCache();
    m_cacheHoldsEndedSession = false;
    m_cacheMayHoldCredentials = false;
}

static QPointer<OmbrixNetworkAccessManagerV1> &sharedManager()
{
    static QPointer<OmbrixNetworkAccessManagerV1> manager;
    return manager;
}

OmbrixNetworkAccessManagerV1 *OmbrixNetworkAccessManagerV1::shared()
{
    return sharedManager().data();
}

void OmbrixNetworkAccessManagerV1::setShared(OmbrixNetworkAccessManagerV1 *manager)
{
    sharedManager() = manager;
}

void OmbrixNetworkAccessManagerV1::setIdentity(QObject *identity)
{
    m_identity = identity;
}

QObject *OmbrixNetworkAccessManagerV1::identity() const
{
    return m_identity.data();
}

void OmbrixNetworkAccessManagerV1::slotSSOAuth(QNetworkReply *networkReply, QAuthenticator *authenticator)
{
    if (!networkReply || !authenticator)
        return;
    const bool isSignOn = networkReply->objectName() == QLatin1String("ssoLogin");
    if (!isSignOn && m_ssoAuthStatus != 1)
        return; // left unanswered: the request ends with an authentication error
    // The user's password goes to the program's own services only, never to whatever
    // host challenges (a redirect target, a picture or feed host).
    const QUrl url = networkReply->url();
    const bool ownEndpoint = isSignOn && OmbrixCredentialRuleV1::obxSameOrigin(url, QUrl(obxSSOEndpointForLogin(m_login)))
        && OmbrixCredentialRuleV1::obxEncryptedOrExempt(url);
    if (!ownEndpoint && !obxIsTrustedService(url)) {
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
    if (networkReply->manager() == this)
        m_cacheMayHoldCredentials = true;
    authenticator->setUser(m_login);
    authenticator->setPassword(m_password);
    if (isSignOn)
        m_authAnswered = true;
}

void OmbrixNetworkAccessManagerV1::slotSslErrors(QNetworkReply *reply, QList<QSslError> errors)
{
    // Not ignored: the reply fails with its SSL error like any network failure.
    for (const QSslError &e : errors)
        OMBRIX_LOG_DEBUG << Q_FUNC_INFO << (reply ? reply->url().host() : QString()) << e.errorString();
}

void OmbrixNetworkAccessManagerV1::slotFinishedReplies(QNetworkReply *reply)
{
    if (!reply)
        return;
    const QString name = reply->objectName();
    if (name == QLatin1String("ssoLogin"))
        slotFinishedSSOReplies(reply);
    else if (name == QLatin1String("ssoLogout"))
        slotFinishedSSOLogoutReply(reply);
    // The test name is matched first: a test named after the discovery is still a test.
    else if (m_proxy && name.contains(QLatin1String("proxyTesting-")))
        m_proxy->slotFinishedProxyTestReply(reply);
    else if (m_proxy && name.contains(QLatin1String("WPADRequest")))
        m_proxy->slotFinishedWPADReply(reply);
    // Any other reply belongs to its sender.
}

void OmbrixNetworkAccessManagerV1::slotFinishedSSOReplies(QNetworkReply *reply)
{
    const QNetworkReply::NetworkError code = reply->error();
    if (code == QNetworkReply::NoError) {
        const QByteArray body = obxUntilNul(reply->readAll());
        // Only a methodResponse signs on: a fault, or any other document, is a refusal.
        QVariant answer;
        QString faultText;
        const bool accepted = OmbrixSSOAnswerV1::readMethodResponse(body, &answer, &faultText);
        if (accepted) {
            m_ssoAuthStatus = 1;
            // Filled before anyone hears of the new status.
            if (QObject *ident = identity())
                QMetaObject::invokeMethod(ident, "slotSetFromNetworkReply", Qt::DirectConnection,
                                          Q_ARG(QVariant &, answer), Q_ARG(QNetworkReply *, reply));
            m_lastError.clear();
            m_lastFailure = obxNoFailure;
            m_sharing->obxShare(m_login, m_password);
            if (qstrlen(m_successSlot) > 0) {
                if (m_successReceiver)
                    QTimer::singleShot(10, m_successReceiver.data(), m_successSlot);
                m_successSlot = "";
            }
        } else {
            OMBRIX_LOG_WARN << "sign-on answer refused:" << faultText;
            signOnRefused(tr("Le service d'authentification a refusé la connexion."), obxAnswerRefused);
        }
    } else {
        QString why;
        SignOnFailure failure = obxUnreachable;
        const bool refused = code == QNetworkReply::AuthenticationRequiredError
            || (code == QNetworkReply::OperationCanceledError && reply->property(refusedProperty).toBool());
        if (refused) {
            failure = obxCredentialsRefused;
            why = tr("Identifiant ou mot de passe incorrect.");
        } else if (code == QNetworkReply::TimeoutError || code == QNetworkReply::OperationCanceledError) {
            failure = obxNoAnswer;
            why = tr("Le service d'authentification ne répond pas.");
        } else if (code == QNetworkReply::SslHandshakeFailedError) {
            failure = obxCertificateRefused;
            why = tr("La connexion sécurisée au service d'authentification a échoué.");
        } else {
            why = tr("Le service d'authentification n'est pas joignable.");
        }
        OMBRIX_LOG_WARN << "sign-on failed:" << int(code) << reply->url().host();
        signOnRefused(why, failure);
    }
    reply->deleteLater();
    emit ssoAuthStatus(m_ssoAuthStatus);
}

void OmbrixNetworkAccessManagerV1::signOnRefused(const QString &why, SignOnFailure failure)
{
    m_ssoAuthStatus = -1;
    m_authAnswered = false;
    m_lastError = why;
    m_lastFailure = failure;
    if (qstrlen(m_failureSlot) > 0) {
        if (m_failureReceiver)
            QTimer::singleShot(10, m_failureReceiver.data(), m_failureSlot);
        m_failureSlot = "";
    }
}

void OmbrixNetworkAccessManagerV1::slotFinishedSSOLogoutReply(QNetworkReply *reply)
{
    if (reply->error() == QNetworkReply::NoError) {
        // A sign-on asked for since the sign-off keeps the credentials, callbacks and status
        // given for it.
        if (!m_signOnWaiting) {
            obxSSOReset();
            m_ssoAuthStatus = 0;
        }
    }
    m_signOnWaiting = false;
    // The access cache is cleared once this reply and every other running one have ended
    // (clearAccessCacheWhenIdle).
    reply->deleteLater();
    emit ssoAuthStatus(m_ssoAuthStatus);
}

// ---- proxy: OmbrixProxyV1 does the work -----------------------------------------------------

void OmbrixNetworkAccessManagerV1::obxSetWpadResolver(WpadResolver resolver)
{
    OmbrixProxyV1::obxSetWpadResolver(std::move(resolver));
}

void OmbrixNetworkAccessManagerV1::obxSetSessionProxyPassword(const QString &password)
{
    OmbrixProxyV1::obxSetSessionProxyPassword(password);
}

QString OmbrixNetworkAccessManagerV1::obxStoredProxyPassword()
{
    return OmbrixProxyV1::obxStoredProxyPassword();
}

bool OmbrixNetworkAccessManagerV1::obxStoreProxyPassword(const QString &password)
{
    return OmbrixProxyV1::obxStoreProxyPassword(password);
}

void OmbrixNetworkAccessManagerV1::obxLoadProxySettings()
{
    m_proxy->obxLoadProxySettings();
}

void OmbrixNetworkAccessManagerV1::obxApplyProxySettings(int mode)
{
    m_proxy->obxApplyProxySettings(mode);
}

int OmbrixNetworkAccessManagerV1::obxProxyMode() const
{
    return m_proxy ? m_proxy->obxProxyMode() : -1;
}

void OmbrixNetworkAccessManagerV1::obxSetHttpProxy(QString host, QString port)
{
    m_proxy->obxSetHttpProxy(host, port);
}

void OmbrixNetworkAccessManagerV1::obxSaveProxySettings()
{
    m_proxy->obxSaveProxySettings();
}

void OmbrixNetworkAccessManagerV1::obxProxyConfigTest(QString contexte)
{
    m_proxy->obxProxyConfigTest(contexte);
}

void OmbrixNetworkAccessManagerV1::slotProxyAuthenticationRequired(const QNetworkProxy &proxyAsked,
                                                                   QAuthenticator *authenticator)
{
    if (m_proxy)
        m_proxy->slotProxyAuthenticationRequired(proxyAsked, authenticator);
}
