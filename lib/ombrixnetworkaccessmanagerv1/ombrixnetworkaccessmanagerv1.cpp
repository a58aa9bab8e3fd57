#include "ombrixnetworkaccessmanagerv1.h"

#include "ombrixconstantsv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixloggerv1.h"
#include "ombrixsitesettingsv1.h"
#include "ombrixssoanswerv1.h"

#include <algorithm>

#include <QAuthenticator>
#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkRequest>
#include <QSettings>
#include <QTimer>

// Set on a reply once its first authentication challenge has been answered.
static const char authAnsweredProperty[] = "obxAuthAnswered";

namespace {

// The log sender's own fallback when its setting is empty or refused.
const char defaultExerciseLogsEndpoint[] = "https://logs.ombrix.education/index.php";

int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("https"))
        return 443;
    if (scheme == QLatin1String("http"))
        return 80;
    if (scheme == QLatin1String("ftp"))
        return 21;
    return -1;
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const QString scheme = a.scheme().toLower();
    return !a.host().isEmpty()
            && scheme == b.scheme().toLower()
            && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
            && a.port(defaultPort(scheme)) == b.port(defaultPort(scheme));
}

// The address the exercise log sender calls, read with the sender's own rule:
// HTTPS, or plain HTTP to this machine only.
QUrl exerciseLogsEndpoint()
{
    const QString text = QSettings().value(QStringLiteral("exerciceLogs/url")).toString().trimmed();
    const QUrl url(text);
    if (!text.isEmpty() && url.isValid() && !url.host().isEmpty()) {
        const bool local = QHostAddress(url.host()).isLoopback()
                || url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
        if (url.scheme() == QLatin1String("https") || (url.scheme() == QLatin1String("http") && local))
            return url;
    }
    return QUrl(QString::fromLatin1(defaultExerciseLogsEndpoint));
}

QList<QUrl> trustedServices()
{
    QList<QUrl> services;
    const QStringList endpoints = OmbrixSiteSettingsV1::serviceEndpoints();
    for (const QString &endpoint : endpoints)
        services << QUrl(endpoint);
    services << exerciseLogsEndpoint();
    // A bare "host[:port]" means HTTPS: plain HTTP has to be written out.
    const QStringList extra = OmbrixSiteSettingsV1::trustedHosts().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &entry : extra) {
        const QString text = entry.trimmed();
        if (text.isEmpty())
            continue;
        const QUrl url(text.contains(QLatin1String("://")) ? text : QStringLiteral("https://") + text);
        if (url.isValid() && !url.host().isEmpty())
            services << url;
        else
            OMBRIX_LOG_WARN << "OMBRIX_TRUSTED_HOSTS: entry ignored:" << text;
    }
    return services;
}

} // namespace

bool OmbrixNetworkAccessManagerV1::obxIsTrustedService(const QUrl &url)
{
    const QList<QUrl> services = trustedServices();
    for (const QUrl &service : services) {
        if (sameOrigin(url, service))
            return true;
    }
    return false;
}

OmbrixNetworkAccessManagerV1::OmbrixNetworkAccessManagerV1(QObject *parent)
    : QNetworkAccessManager(parent)
{
    obxSSOReset();
    setObjectName(QStringLiteral("obxNetworkAccessManager"));
    m_popupEnable = true;
    connect(this, &QNetworkAccessManager::sslErrors,
            this, &OmbrixNetworkAccessManagerV1::slotSslErrors, Qt::UniqueConnection);
    connect(this, &QNetworkAccessManager::authenticationRequired,
            this, &OmbrixNetworkAccessManagerV1::slotSSOAuth, Qt::UniqueConnection);
    connect(this, &QNetworkAccessManager::finished,
            this, &OmbrixNetworkAccessManagerV1::slotFinishedReplies, Qt::UniqueConnection);
    m_ssoAuthStatus = -1;
}

OmbrixNetworkAccessManagerV1::~OmbrixNetworkAccessManagerV1()
{
}

QString OmbrixNetworkAccessManagerV1::obxSSOEndpointForLogin(const QString &login)
{
    if (login.contains(QLatin1Char('@') + schoolServerHost, Qt::CaseSensitive))
        return schoolServerXmlEndpoint;
    return internetXmlEndpoint;
}

void OmbrixNetworkAccessManagerV1::obxSSOSetLoginPassword(QString login, QString password)
{
    m_login = login;
    m_password = password;
    m_ssoAuthStatus = 0;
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
    request.setRawHeader("User-Agent", (QCoreApplication::applicationName() + QLatin1Char('/')
                                        + QCoreApplication::applicationVersion()).toLatin1());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return request;
}

void OmbrixNetworkAccessManagerV1::obxSSOLogin()
{
    if (m_login.isEmpty() || m_password.isEmpty()) {
        showSSOPopup();
        return;
    }
    if (m_cacheHoldsEndedSession) {
        // Sent as soon as the ended session's credentials are gone from the cache,
        // which would otherwise answer the challenge in place of the new ones.
        m_signOnWaiting = true;
        return;
    }
    // The credentials are only ever given as the answer to the server's challenge.
    const QNetworkRequest request = ssoRequest(m_login, QStringLiteral("login.php"));
    m_authAnswered = false;
    m_sendingSignOn = true;
    QNetworkReply *reply = post(request, OmbrixSSOAnswerV1::methodCall(QStringLiteral("ombrix.sso.login")));
    m_sendingSignOn = false;
    reply->setObjectName(QStringLiteral("ssoLogin"));
    OMBRIX_LOG_DEBUG << Q_FUNC_INFO << request.url().toString();
}

void OmbrixNetworkAccessManagerV1::showSSOPopup()
{
    // The sign-on form is not part of this build yet: nothing is sent, nothing emitted.
    OMBRIX_LOG_DEBUG << Q_FUNC_INFO << "no credentials for the sign-on";
}

void OmbrixNetworkAccessManagerV1::obxSSOLogout()
{
    if (m_ssoAuthStatus == -1)
        return;
    const QNetworkRequest request = ssoRequest(m_login, QStringLiteral("logout.php"));
    obxSSOReset();
    if (OmbrixIdentitesV1 *ident = identity())
        ident->obxResetIdentite();
    m_ssoAuthStatus = -1;
    m_cacheHoldsEndedSession = true;
    // The sign-off carries no credentials, not even cached ones.
    QNetworkRequest logoutRequest(request);
    logoutRequest.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    QNetworkReply *reply = get(logoutRequest);
    reply->setObjectName(QStringLiteral("ssoLogout"));
}

QNetworkReply *OmbrixNetworkAccessManagerV1::createRequest(Operation op, const QNetworkRequest &request,
                                                          QIODevice *outgoingData)
{
    QNetworkRequest sent(request);
    // Outside a session Qt's own credential cache must not answer a challenge, nor
    // send a remembered password up front: only slotSSOAuth decides.
    if (!m_sendingSignOn && (m_ssoAuthStatus != 1 || m_cacheHoldsEndedSession))
        sent.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    QNetworkReply *reply = QNetworkAccessManager::createRequest(op, sent, outgoingData);
    if (reply && !reply->isFinished()) {
        m_running << reply;
        // Queued: never tear the HTTP thread down from inside a reply's own signal.
        connect(reply, &QNetworkReply::finished, this,
                &OmbrixNetworkAccessManagerV1::clearAccessCacheWhenIdle, Qt::QueuedConnection);
        connect(reply, &QObject::destroyed, this,
                &OmbrixNetworkAccessManagerV1::clearAccessCacheWhenIdle, Qt::QueuedConnection);
    }
    return reply;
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
    if (m_signOnWaiting) {
        m_signOnWaiting = false;
        obxSSOLogin();
    }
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

void OmbrixNetworkAccessManagerV1::setIdentity(OmbrixIdentitesV1 *identity)
{
    m_identity = identity;
}

OmbrixIdentitesV1 *OmbrixNetworkAccessManagerV1::identity() const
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
    const bool ownEndpoint = isSignOn && sameOrigin(url, QUrl(obxSSOEndpointForLogin(m_login)));
    if (!ownEndpoint && !obxIsTrustedService(url)) {
        OMBRIX_LOG_WARN << "authentication asked by a host that is not one of the program's services,"
                           " not answered:" << url.host();
        return;
    }
    if (networkReply->property(authAnsweredProperty).toBool()) {
        // Second challenge on the same request: the credentials were refused.
        networkReply->abort();
        return;
    }
    networkReply->setProperty(authAnsweredProperty, true);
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
    else if (name.contains(QLatin1String("proxyTesting-")) || name.contains(QLatin1String("WPADRequest")))
        slotFinishedProxyReply(reply);
    // Any other reply belongs to its sender.
}

void OmbrixNetworkAccessManagerV1::slotFinishedSSOReplies(QNetworkReply *reply)
{
    const QNetworkReply::NetworkError code = reply->error();
    if (code == QNetworkReply::NoError) {
        m_ssoAuthStatus = 1;
        if (qstrlen(m_successSlot) > 0) {
            if (m_successReceiver)
                QTimer::singleShot(10, m_successReceiver.data(), m_successSlot);
            m_successSlot = "";
        }
        QByteArray body = reply->readAll();
        const int nul = body.indexOf('\0');
        if (nul >= 0)
            body.truncate(nul);
        QVariant answer;
        QString problem;
        if (OmbrixSSOAnswerV1::readMethodResponse(body, &answer, &problem)) {
            if (OmbrixIdentitesV1 *ident = identity())
                ident->slotSetFromNetworkReply(answer, reply);
        } else {
            OMBRIX_LOG_DEBUG << Q_FUNC_INFO << "sign-on answer not read:" << problem;
        }
    } else if (code == QNetworkReply::OperationCanceledError
               || code == QNetworkReply::AuthenticationRequiredError) {
        m_ssoAuthStatus = -1;
        m_authAnswered = false;
        if (qstrlen(m_failureSlot) > 0) {
            if (m_failureReceiver)
                QTimer::singleShot(10, m_failureReceiver.data(), m_failureSlot);
            m_failureSlot = "";
        }
    } else {
        OMBRIX_LOG_WARN << "CAS DEFAUT A TRAITER pour SSOLogIn >> OmbrixNetworkAccessManagerV1::slotFinishedSSOReplies(QNetworkReply *reply)"
                        << int(code);
    }
    reply->deleteLater();
    emit ssoAuthStatus(m_ssoAuthStatus);
}

void OmbrixNetworkAccessManagerV1::slotFinishedSSOLogoutReply(QNetworkReply *reply)
{
    if (reply->error() == QNetworkReply::NoError) {
        // A sign-on asked for since the sign-off keeps the credentials and callbacks given for it.
        if (!m_signOnWaiting)
            obxSSOReset();
        m_ssoAuthStatus = 0;
    }
    // The access cache is cleared once this reply and every other running one have ended
    // (clearAccessCacheWhenIdle).
    reply->deleteLater();
    emit ssoAuthStatus(m_ssoAuthStatus);
}

void OmbrixNetworkAccessManagerV1::slotFinishedProxyReply(QNetworkReply *reply)
{
    // Proxy tests and auto-discovery are answered by their own code; only release here.
    reply->deleteLater();
}
