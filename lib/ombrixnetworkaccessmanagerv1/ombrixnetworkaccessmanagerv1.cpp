#include "ombrixnetworkaccessmanagerv1.h"

#include "ombrixcertificatesv1.h"
#include "ombrixconstantsv1.h"
#include "ombrixcredentialrulev1.h"
#include "ombrixcredentialstorev1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworktests.h"
#include "ombrixnetworktextv1.h"
#include "ombrixrequestlimitsv1.h"
#include "ombrixsitesettingsv1.h"
#include "ombrixssoanswerv1.h"
#include "ombrixssosharingv1.h"

#include <algorithm>

#include <QAuthenticator>
#include <QCoreApplication>
#include <QHostInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QNetworkProxyFactory>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>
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
    obxLoadProxySettings();
    m_ssoAuthStatus = -1;
}

OmbrixNetworkAccessManagerV1::~OmbrixNetworkAccessManagerV1()
{
    delete m_sharing;
    delete m_networkTests;
    delete m_proxyDialog.data();
    delete m_ssoPopup.data();
    // An ended lookup goes now: its deleteLater would never run if no event loop follows.
    // One still running deletes itself when it ends.
    if (m_wpadLookup && m_wpadLookup->isFinished())
        delete m_wpadLookup.data();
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

static OmbrixNetworkAccessManagerV1::ProxyPasswordForm &proxyPasswordForm()
{
    static OmbrixNetworkAccessManagerV1::ProxyPasswordForm form;
    return form;
}

void OmbrixNetworkAccessManagerV1::obxSetProxyPasswordForm(ProxyPasswordForm form)
{
    proxyPasswordForm() = std::move(form);
}

static OmbrixNetworkAccessManagerV1::ProxySavedNotice &proxySavedNotice()
{
    static OmbrixNetworkAccessManagerV1::ProxySavedNotice notice;
    return notice;
}

void OmbrixNetworkAccessManagerV1::obxSetProxySavedNotice(ProxySavedNotice notice)
{
    proxySavedNotice() = std::move(notice);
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
        m_proxyMode >= 0 && m_proxyMode != obxProxyDisabled && proxy().type() != QNetworkProxy::NoProxy;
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
    else if (name.contains(QLatin1String("proxyTesting-")))
        slotFinishedProxyTestReply(reply);
    else if (name.contains(QLatin1String("WPADRequest")))
        slotFinishedWPADReply(reply);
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

// ---- proxy -----------------------------------------------------------------------------

namespace {

const char proxyOrganisation[] = "ombrix";
const char proxyApplication[] = "OmbrixProxySettings";
const char proxyPasswordKey[] = "proxy-password";
const char discoveryContext[] = "discovery";
const int proxyRequestTimeoutMs = 15000;
// A discovery script is a few kilobytes; anything far larger is not one.
const qint64 maximumWpadScript = 256 * 1024;

QSettings *openProxySettings()
{
    auto *settings = new QSettings(QString::fromLatin1(proxyOrganisation), QString::fromLatin1(proxyApplication));
    settings->beginGroup(QStringLiteral("proxy"));
    return settings;
}

// A port as written in a proxy address: 1 to 65535, digits only.
bool readPort(const QString &text, quint16 *port)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok || value <= 0 || value > 65535)
        return false;
    *port = quint16(value);
    return true;
}

bool plainHost(const QString &host)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9.-]{1,253}$|^\\[[0-9A-Fa-f:.]+\\]$"));
    return pattern.match(host).hasMatch();
}

QUrl resolveWithNameService(const QString &hostName)
{
    if (!OmbrixSiteSettingsV1::wpadLookupEnabled())
        return QUrl();
    const QHostInfo info = QHostInfo::fromName(hostName);
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty())
        return QUrl();
    return QUrl(QStringLiteral("http://") + hostName + QStringLiteral("/wpad.dat"));
}

OmbrixNetworkAccessManagerV1::WpadResolver &wpadResolver()
{
    static OmbrixNetworkAccessManagerV1::WpadResolver resolver = resolveWithNameService;
    return resolver;
}

} // namespace

void OmbrixNetworkAccessManagerV1::obxSetWpadResolver(WpadResolver resolver)
{
    wpadResolver() = resolver ? std::move(resolver) : WpadResolver(resolveWithNameService);
}

static QString &sessionProxyPassword()
{
    static QString password;
    return password;
}

void OmbrixNetworkAccessManagerV1::obxSetSessionProxyPassword(const QString &password)
{
    sessionProxyPassword() = password;
}

QString OmbrixNetworkAccessManagerV1::obxStoredProxyPassword()
{
    // Typed during this run but not storable: it still answers.
    if (!sessionProxyPassword().isNull())
        return sessionProxyPassword();
    QScopedPointer<QSettings> settings(openProxySettings());
    const QString legacy = settings->value(QStringLiteral("pass")).toString();
    if (!legacy.isEmpty()) {
        // Earlier versions kept Base64 of the hexadecimal UTF-8 text in the file.
        const QString password =
            QString::fromUtf8(obxUntilNul(QByteArray::fromHex(QByteArray::fromBase64(legacy.toLatin1()))));
        // Removed from the file only once the store holds it, so it is never lost.
        if (OmbrixCredentialStoreV1::obxWrite(QString::fromLatin1(proxyPasswordKey), password)) {
            settings->remove(QStringLiteral("pass"));
            settings->sync();
        }
        return password;
    }
    return OmbrixCredentialStoreV1::obxRead(QString::fromLatin1(proxyPasswordKey));
}

bool OmbrixNetworkAccessManagerV1::obxStoreProxyPassword(const QString &password)
{
    QScopedPointer<QSettings> settings(openProxySettings());
    settings->remove(QStringLiteral("pass"));
    settings->sync();
    if (OmbrixCredentialStoreV1::obxWrite(QString::fromLatin1(proxyPasswordKey), password)) {
        sessionProxyPassword() = QString();
        return true;
    }
    // No credential store (a desktop without a Secret Service): kept until the program ends.
    sessionProxyPassword() = password.isNull() ? QString(QLatin1String("")) : password;
    return false;
}

void OmbrixNetworkAccessManagerV1::setProxyEverywhere(const QNetworkProxy &proxy)
{
    QNetworkProxy::setApplicationProxy(proxy);
    setProxy(proxy);
}

void OmbrixNetworkAccessManagerV1::obxLoadProxySettings()
{
    QScopedPointer<QSettings> settings(openProxySettings());
    bool ok = false;
    int mode = settings->value(QStringLiteral("configuration"), -1).toInt(&ok);
    if (!ok)
        return;
    if (mode == -1)
        mode = obxProxyAuto;
    if (mode < obxProxyDisabled || mode > obxProxySystemEnv)
        return;
    obxApplyProxySettings(mode);
}

void OmbrixNetworkAccessManagerV1::obxApplyProxySettings(int mode)
{
    if (mode < obxProxyDisabled || mode > obxProxySystemEnv)
        return;
    m_proxyMode = mode;
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    switch (mode) {
    case obxProxyDisabled:
        setProxyEverywhere(QNetworkProxy(QNetworkProxy::NoProxy));
        break;
    case obxProxyAuto:
        startWpadDiscovery();
        break;
    case obxProxyManual: {
        QScopedPointer<QSettings> settings(openProxySettings());
        QNetworkProxy proxy(
            QNetworkProxy::HttpProxy, settings->value(QStringLiteral("HTTPserver"), QStringLiteral("proxy")).toString(),
            quint16(settings->value(QStringLiteral("HTTPport"), QStringLiteral("3128")).toString().toInt()),
            settings->value(QStringLiteral("login")).toString());
        if (!proxy.user().isEmpty())
            proxy.setPassword(obxStoredProxyPassword());
        setProxyEverywhere(proxy);
        break;
    }
    case obxProxyAutoURI:
        break;
    case obxProxySystemEnv: {
        // The manager asks the process, which asks the system.
        setProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        const QString value = qEnvironmentVariable("http_proxy");
        if (value.isEmpty())
            break;
        QString rest = value;
        rest.remove(QLatin1Char('/'));
        const QStringList fields = rest.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        quint16 port = 0;
        // "scheme://host:port[/]" only: anything else is not a proxy address.
        if (fields.size() != 3 || !plainHost(fields.at(1)) || !readPort(fields.at(2), &port)) {
            OMBRIX_LOG_WARN << "http_proxy is not scheme://host:port, ignored";
            break;
        }
        setProxyEverywhere(QNetworkProxy(QNetworkProxy::HttpProxy, fields.at(1), port));
        break;
    }
    }
}

void OmbrixNetworkAccessManagerV1::obxSetHttpProxy(QString host, QString port)
{
    setProxyEverywhere(QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port.toInt())));
}

void OmbrixNetworkAccessManagerV1::startWpadDiscovery()
{
    // The name service may take seconds to answer: it is asked on a thread of its own, and
    // the script fetched once it has answered.
    const WpadResolver resolver = wpadResolver();
    auto found = std::make_shared<QUrl>();
    QThread *lookup = QThread::create([resolver, found] {
        QUrl url = resolver(QStringLiteral("wpad"));
        if (url.isEmpty()) {
            const QString domain = QHostInfo::localDomainName();
            if (!domain.isEmpty())
                url = resolver(QStringLiteral("wpad.") + domain);
        }
        *found = url;
    });
    connect(lookup, &QThread::finished, this, [this, found] { fetchWpadScript(*found); });
    connect(lookup, &QThread::finished, lookup, &QObject::deleteLater);
    m_wpadLookup = lookup;
    lookup->start();
}

void OmbrixNetworkAccessManagerV1::fetchWpadScript(const QUrl &url)
{
    if (url.isEmpty() || m_proxyMode != obxProxyAuto)
        return;
    QNetworkRequest request(url);
    request.setTransferTimeout(proxyRequestTimeoutMs);
    QNetworkReply *reply = get(request);
    reply->setObjectName(QStringLiteral("WPADRequest"));
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > maximumWpadScript)
            reply->abort();
    });
}

void OmbrixNetworkAccessManagerV1::slotFinishedWPADReply(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        m_internetAvailable = false;
        return;
    }
    m_internetAvailable = true;
    const QString body = QString::fromUtf8(reply->read(maximumWpadScript));
    const int at = body.indexOf(QLatin1String("PROXY"));
    if (at < 0)
        return;
    // The script is not run: its first PROXY entry wins.
    const int blank = body.indexOf(QLatin1String("PROXY "));
    const QString after = blank >= 0 ? body.mid(blank + 6) : body.mid(at + 5);
    const int semicolon = after.indexOf(QLatin1Char(';'));
    const QStringList parts = (semicolon >= 0 ? after.left(semicolon) : QString()).split(QLatin1Char(':'));
    quint16 port = 0;
    if (parts.size() != 2 || !plainHost(parts.at(0).trimmed()) || !readPort(parts.at(1), &port)) {
        OMBRIX_LOG_WARN << "auto-discovery script without a usable PROXY host:port, ignored";
        return;
    }
    setProxyEverywhere(QNetworkProxy(QNetworkProxy::HttpProxy, parts.at(0).trimmed(), port));
    // Kept only once the test page answers through it.
    obxProxyConfigTest(QString::fromLatin1(discoveryContext));
}

void OmbrixNetworkAccessManagerV1::obxSaveProxySettings()
{
    {
        QScopedPointer<QSettings> settings(openProxySettings());
        settings->setValue(QStringLiteral("configuration"), m_proxyMode);
        settings->setValue(QStringLiteral("HTTPserver"), proxy().hostName());
        settings->setValue(QStringLiteral("HTTPport"), int(proxy().port()));
        settings->sync();
    }
    // Discovery saves after its test: applying its mode again would discover without end.
    if (m_proxyMode != obxProxyAuto)
        obxLoadProxySettings();
}

void OmbrixNetworkAccessManagerV1::obxProxyConfigTest(QString contexte)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QNetworkRequest request{QUrl(OmbrixSiteSettingsV1::proxyTestUrl())};
    request.setTransferTimeout(proxyRequestTimeoutMs);
    QNetworkReply *reply = get(request);
    reply->setObjectName(QStringLiteral("proxyTesting-") + contexte);
}

void OmbrixNetworkAccessManagerV1::slotFinishedProxyTestReply(QNetworkReply *reply)
{
    reply->deleteLater();
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
    if (reply->error() != QNetworkReply::NoError) {
        OMBRIX_LOG_INFO << "proxy test failed:" << reply->errorString();
        return;
    }
    const bool asked = reply->objectName() != QStringLiteral("proxyTesting-") + QLatin1String(discoveryContext);
    if (asked && proxySavedNotice())
        proxySavedNotice()(proxy().hostName(), proxy().port());
    obxSaveProxySettings();
}

void OmbrixNetworkAccessManagerV1::slotProxyAuthenticationRequired(const QNetworkProxy &proxyAsked,
                                                                   QAuthenticator *authenticator)
{
    Q_UNUSED(proxyAsked)
    if (!authenticator)
        return;
    QScopedPointer<QSettings> settings(openProxySettings());
    if (settings->value(QStringLiteral("server")).toString() == proxy().hostName() && m_proxyAttempts == 0) {
        m_proxyLogin = settings->value(QStringLiteral("login")).toString();
        m_proxyPassword = obxStoredProxyPassword();
        authenticator->setUser(m_proxyLogin);
        authenticator->setPassword(m_proxyPassword);
        m_proxyAttempts = 1;
        return;
    }
    if (m_proxyAttempts == 1 && proxyPasswordForm()) {
        // Typed credentials are tried once more from the settings and the store.
        const ProxyPasswordRequest request{m_proxyDialog.data(), &m_proxyLogin, &m_proxyPassword,
                                           m_replyToRepeat.data(), authenticator, [this] { m_proxyAttempts = 0; }};
        if (QObject *form = proxyPasswordForm()(request)) {
            m_proxyDialog = form;
            m_proxyAttempts = 2;
        }
    }
    // Otherwise left unanswered: the request ends with the proxy authentication error.
}
