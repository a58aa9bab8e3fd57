/*
 * Joins sign-on, sign-on sharing, proxy handling and connectivity tests behind one network access
 * manager, and decides how each request leaves. createRequest sees to the certificates, restricts
 * the reuse of credentials outside a session, picks the manager that sends, then arms the deadline
 * and has the sign-on track the reply. Finished replies return through slotFinishedReplies,
 * offered first to the sign-on and then to the proxy code. Accepted credentials pass from the
 * sign-on to sharing, and those received from a sibling start a sign-on here. Most other methods
 * hand their call straight to a helper.
 */
#include "ombrixnetworkaccessmanagerv1.h"

#include "ombrixcertificatesv1.h"
#include "ombrixconstantsv1.h"
#include "ombrixcredentialrulev1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworktests.h"
#include "ombrixproxyv1.h"
#include "ombrixrequestlimitsv1.h"
#include "ombrixsignonv1.h"
#include "ombrixssosharingv1.h"

#include <QAuthenticator>
#include <QNetworkRequest>

// The road of the requests to a public service on a trusted origin: a manager that never
// held the session, so neither a connection's remembered authentication nor Qt's
// credential cache can answer for it. Its replies are handed on by the manager that
// was asked, which then signals them as its own.
class OmbrixPublicServiceTransport : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;
    // createRequest() is protected in Qt; this opens it to the main manager, which has already
    // prepared the request.
    QNetworkReply *send(Operation op, const QNetworkRequest &request, QIODevice *outgoingData)
    {
        return createRequest(op, request, outgoingData);
    }
};

bool OmbrixNetworkAccessManagerV1::obxIsTrustedService(const QUrl &url)
{
    return OmbrixCredentialRuleV1::obxIsTrustedService(url);
}

// The sign-on is made first because sharing reads its credentials through the lambda below and is
// wired to its signals.
OmbrixNetworkAccessManagerV1::OmbrixNetworkAccessManagerV1(QObject *parent)
    : QNetworkAccessManager(parent),
      m_signOn(new OmbrixSignOnV1(this))
{
    connect(m_signOn, &OmbrixSignOnV1::obxStatusAnnounced, this, &OmbrixNetworkAccessManagerV1::ssoAuthStatus);
    // The sign-on can send through a manager of its own, which does not pass through
    // createRequest() here; this signal gets the authorities loaded for those requests too.
    connect(m_signOn, &OmbrixSignOnV1::obxSending, this, &OmbrixNetworkAccessManagerV1::addCertificatesBeforeSecure);
    // A manager made by the sign-on gets the same treatment of SSL errors and proxy challenges as
    // this one.
    connect(m_signOn, &OmbrixSignOnV1::obxSignOnManagerMade, this, [this](QNetworkAccessManager *manager) {
        connect(manager, &QNetworkAccessManager::sslErrors, this, &OmbrixNetworkAccessManagerV1::slotSslErrors);
        connect(manager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
                &OmbrixNetworkAccessManagerV1::slotProxyAuthenticationRequired);
    });
    m_networkTests = new OmbrixNetworkTests(this);
    connect(m_networkTests, &OmbrixNetworkTests::signalError, this,
            &OmbrixNetworkAccessManagerV1::slotInternetUnavailable, Qt::UniqueConnection);
    connect(m_networkTests, &OmbrixNetworkTests::signalOk, this, &OmbrixNetworkAccessManagerV1::slotInternetAvailable,
            Qt::UniqueConnection);
    setObjectName(QStringLiteral("obxNetworkAccessManager"));

    // The authorities are read at the first secure request (reading the system's costs
    // tens of milliseconds of start-up); the resources are there at once for the windows.
    OmbrixCertificatesV1::obxRegisterResources();

    // Sharing the sign-on with the family's other applications of this user.
    m_sharing = new OmbrixSSOSharingV1([this] { return OmbrixSSOSharingV1::Credentials{obxGetSSOLogin(), obxGetSSOPassword()}; }, this);
    connect(m_sharing, &OmbrixSSOSharingV1::obxCredentialsReceived, this,
            [this](const QString &login, const QString &password) {
                // The credentials must be in place before the sign-on starts, since obxSSOLogin()
                // takes no arguments.
                obxSSOSetLoginPassword(login, password);
                obxSSOLogin();
            });
    connect(m_sharing, &OmbrixSSOSharingV1::obxSignOffReceived, this, &OmbrixNetworkAccessManagerV1::obxSSOLogout);
    connect(m_sharing, &OmbrixSSOSharingV1::obxPropagated, this, &OmbrixNetworkAccessManagerV1::ssoAuthPropagated);
    // Sharing hangs on acceptance: credentials that were merely set are not passed on by this
    // connection.
    connect(m_signOn, &OmbrixSignOnV1::obxAccepted, m_sharing, &OmbrixSSOSharingV1::obxShare);

    connect(this, &QNetworkAccessManager::sslErrors, this, &OmbrixNetworkAccessManagerV1::slotSslErrors,
            Qt::UniqueConnection);
    connect(this, &QNetworkAccessManager::authenticationRequired, this, &OmbrixNetworkAccessManagerV1::slotSSOAuth,
            Qt::UniqueConnection);
    connect(this, &QNetworkAccessManager::finished, this, &OmbrixNetworkAccessManagerV1::slotFinishedReplies,
            Qt::UniqueConnection);
    connect(this, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &OmbrixNetworkAccessManagerV1::slotProxyAuthenticationRequired, Qt::UniqueConnection);
    m_proxy = new OmbrixProxyV1(this);
    // The discovery writes the same flag as the connectivity tests, so m_internetAvailable holds
    // whichever answer came last.
    connect(m_proxy, &OmbrixProxyV1::obxDiscoveryAnswered, this, [this](bool reached) { m_internetAvailable = reached; });
    // Comes after finished() is connected, the road by which discovery replies reach m_proxy.
    obxLoadProxySettings();
}

OmbrixNetworkAccessManagerV1::~OmbrixNetworkAccessManagerV1()
{
    // Sharing goes before the sign-on because its lambda reads the login and password through
    // m_signOn.
    delete m_sharing;
    delete m_networkTests;
    delete m_proxy;
    // slotFinishedReplies, obxProxyMode and slotProxyAuthenticationRequired test this pointer, and
    // may still be reached while the sign-on is being deleted.
    m_proxy = nullptr;
    // The sign-on form goes with it.
    delete m_signOn;
    m_signOn = nullptr;
}

void OmbrixNetworkAccessManagerV1::slotSSOAuth(QNetworkReply *networkReply, QAuthenticator *authenticator)
{
    // Qt waits for this slot to return, so the authenticator has to be filled before then; left
    // untouched, the request fails with an authentication error.
    m_signOn->obxAnswerChallenge(networkReply, authenticator);
}

void OmbrixNetworkAccessManagerV1::slotSSOPopupClosed()
{
    m_signOn->popupClosed();
}

void OmbrixNetworkAccessManagerV1::slotLocalSocketMessageReceived(QString message)
{
    m_sharing->obxMessageReceived(message);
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
    return OmbrixSignOnV1::obxTimeoutMs();
}

QUrl OmbrixNetworkAccessManagerV1::obxExerciseLogsEndpoint(bool *settingIgnored)
{
    return OmbrixCredentialRuleV1::obxExerciseLogsEndpoint(settingIgnored);
}

// The limit travels with the request: createRequest() reads it back and arms it on the reply. It
// must therefore be set before the request is sent.
void OmbrixNetworkAccessManagerV1::obxSetDeadline(QNetworkRequest &request, int ms)
{
    OmbrixRequestLimitsV1::obxSetDeadline(request, ms);
}

bool OmbrixNetworkAccessManagerV1::obxDeadlinePassed(const QNetworkReply *reply)
{
    return OmbrixRequestLimitsV1::obxDeadlinePassed(reply);
}

// Unlike the deadline, this works on the reply, so it is called after sending; createRequest()
// sets no size limit by itself.
void OmbrixNetworkAccessManagerV1::obxLimitSize(QNetworkReply *reply, qint64 maxBytes)
{
    OmbrixRequestLimitsV1::obxLimitSize(reply, maxBytes);
}

bool OmbrixNetworkAccessManagerV1::obxSizeLimitPassed(const QNetworkReply *reply)
{
    return OmbrixRequestLimitsV1::obxSizeLimitPassed(reply);
}

// Leaves m_certificatesAdded as it is, so the first HTTPS request still makes its own call.
void OmbrixNetworkAccessManagerV1::obxAddCertificates()
{
    OmbrixCertificatesV1::obxAddCertificates();
}

void OmbrixNetworkAccessManagerV1::addCertificatesBeforeSecure(const QUrl &url)
{
    // Plain HTTP has no use for the authorities and must not set the flag, or a later HTTPS
    // request would go without them.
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

// Keeps only the fact that the test failed; the error code and the time taken are dropped.
void OmbrixNetworkAccessManagerV1::slotInternetUnavailable(int errorCode, int elapsedTimeInMs)
{
    Q_UNUSED(errorCode)
    Q_UNUSED(elapsedTimeInMs)
    m_internetAvailable = false;
}

// ---- sign-on: OmbrixSignOnV1 does the work -------------------------------------------------

bool OmbrixNetworkAccessManagerV1::obxIsSchoolLogin(const QString &login)
{
    return OmbrixSignOnV1::obxIsSchoolLogin(login);
}

QString OmbrixNetworkAccessManagerV1::obxSSOEndpointForLogin(const QString &login)
{
    return OmbrixSignOnV1::obxEndpointForLogin(login);
}

// Starts no sign-on from here; the sharing code, for one, follows it with obxSSOLogin().
void OmbrixNetworkAccessManagerV1::obxSSOSetLoginPassword(QString login, QString password)
{
    m_signOn->obxSetLoginPassword(login, password);
}

QString OmbrixNetworkAccessManagerV1::obxGetSSOLogin() const
{
    return m_signOn->obxLogin();
}

QString OmbrixNetworkAccessManagerV1::obxGetSSOPassword() const
{
    return m_signOn->obxPassword();
}

void OmbrixNetworkAccessManagerV1::writeCredentials(const QString &login, const QString &password)
{
    m_signOn->obxWriteCredentials(login, password);
}

void OmbrixNetworkAccessManagerV1::obxSSOReset()
{
    m_signOn->obxReset();
}

void OmbrixNetworkAccessManagerV1::obxSSOSetLoginSuccessSlot(QObject *receiver, const char *slot)
{
    m_signOn->obxSetSuccessSlot(receiver, slot);
}

void OmbrixNetworkAccessManagerV1::obxSSOSetLoginFailureSlot(QObject *receiver, const char *slot)
{
    m_signOn->obxSetFailureSlot(receiver, slot);
}

void OmbrixNetworkAccessManagerV1::obxSSOPopupEnable(bool enable)
{
    m_signOn->obxSetPopupEnabled(enable);
}

void OmbrixNetworkAccessManagerV1::obxSSOLogin()
{
    m_signOn->obxSignOn();
}

// Also connected to the sign-off received from a sibling application, so it can run without any
// action of the user in this one.
void OmbrixNetworkAccessManagerV1::obxSSOLogout()
{
    m_signOn->obxSignOff();
}

// createRequest() takes 1 as an open session; with any other value it withholds remembered
// credentials, except through a proxy.
int OmbrixNetworkAccessManagerV1::obxGetSSOAuthStatus() const
{
    return m_signOn->obxStatus();
}

QString OmbrixNetworkAccessManagerV1::obxGetSSOLastError() const
{
    return m_signOn->obxLastError();
}

OmbrixNetworkAccessManagerV1::SignOnFailure OmbrixNetworkAccessManagerV1::obxGetSSOLastFailure() const
{
    return m_signOn->obxLastFailure();
}

// Goes to the sign-on class and not to m_signOn, so the factory is not tied to one manager.
void OmbrixNetworkAccessManagerV1::obxSetSSOPopupFactory(SSOPopupFactory factory)
{
    OmbrixSignOnV1::obxSetPopupFactory(std::move(factory));
}

QObject *OmbrixNetworkAccessManagerV1::ssoPopupObject() const
{
    return m_signOn->obxPopup();
}

void OmbrixNetworkAccessManagerV1::setIdentity(QObject *identity)
{
    m_signOn->obxSetIdentity(identity);
}

// Held by the proxy class, like the notice below, so it can be set without going through m_proxy.
void OmbrixNetworkAccessManagerV1::obxSetProxyPasswordForm(ProxyPasswordForm form)
{
    OmbrixProxyV1::obxSetPasswordForm(std::move(form));
}

void OmbrixNetworkAccessManagerV1::obxSetProxySavedNotice(ProxySavedNotice notice)
{
    OmbrixProxyV1::obxSetSavedNotice(std::move(notice));
}

QNetworkReply *OmbrixNetworkAccessManagerV1::createRequest(Operation op, const QNetworkRequest &request,
                                                           QIODevice *outgoingData)
{
    // Must come before the send, so that the authorities are there when the TLS handshake starts.
    addCertificatesBeforeSecure(request.url());
    // The caller's request is const, and the reuse attribute may have to change; the copy keeps
    // its other attributes, the deadline included.
    QNetworkRequest sent(request);
    // Outside a session Qt's own credential cache must not answer a challenge, nor
    // send a remembered password up front: only the sign-on answers a challenge. Manual reuse also
    // withholds every proxy credential, so through a proxy it is kept for the time the
    // cache may still hold an ended session (cleared once idle).
    const bool viaProxy =
        obxProxyMode() >= 0 && obxProxyMode() != obxProxyDisabled && proxy().type() != QNetworkProxy::NoProxy;
    // The sign-on's own request is exempt from both rules below: its reuse attribute stays as
    // given and it never takes the public road.
    const bool sendingSignOn = m_signOn->obxSendingSignOn();
    // With status 0 and no proxy, reuse becomes manual. With status 0 through a proxy it stays as
    // it was, so that proxy credentials still go out. With status 1 it also stays, unless the
    // cache holds an ended session: that forces manual reuse in every case, proxy or not.
    if (!sendingSignOn && (m_signOn->obxCacheHoldsEndedSession() || (m_signOn->obxStatus() != 1 && !viaProxy)))
        sent.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    QNetworkReply *reply = nullptr;
    // An update address on the same host and port as a trusted service is not trusted itself but
    // shares the origin, so it takes the separate manager. An address on an unrelated origin fails
    // the second test and goes out normally, as does a trusted one, which fails the first.
    if (!sendingSignOn && !obxIsTrustedService(request.url())
        && OmbrixCredentialRuleV1::obxSharesOriginWithTrustedService(request.url()))
        reply = publicServiceTransport()->send(op, sent, outgoingData);
    else
        reply = QNetworkAccessManager::createRequest(op, sent, outgoingData);
    // A reply that comes back already finished has nothing left to time or to track.
    if (reply && !reply->isFinished()) {
        OmbrixRequestLimitsV1::obxArmDeadline(reply, OmbrixRequestLimitsV1::obxDeadlineOf(sent));
        m_signOn->obxTrack(reply);
    }
    return reply;
}

// Made at the first need and kept for later requests. It is a child of this manager, so callers
// must not delete it.
OmbrixPublicServiceTransport *OmbrixNetworkAccessManagerV1::publicServiceTransport()
{
    if (!m_publicTransport) {
        m_publicTransport = new OmbrixPublicServiceTransport(this);
        // Its challenges stay unanswered; a proxy's are this manager's.
        connect(m_publicTransport, &QNetworkAccessManager::proxyAuthenticationRequired, this,
                &OmbrixNetworkAccessManagerV1::slotProxyAuthenticationRequired);
    }
    // Each Qt manager has its own proxy setting. This one's may have changed since the last public
    // request, so it is compared at each call; otherwise those requests would stay on the old
    // proxy.
    if (m_publicTransport->proxy() != proxy())
        m_publicTransport->setProxy(proxy());
    return m_publicTransport;
}

// The static inside the function is built at first use, whatever the order of initialisation
// elsewhere. QPointer turns null when the manager is deleted, so shared() then returns null and
// not a dangling pointer; callers have to allow for that.
static QPointer<OmbrixNetworkAccessManagerV1> &sharedManager()
{
    static QPointer<OmbrixNetworkAccessManagerV1> manager;
    return manager;
}

OmbrixNetworkAccessManagerV1 *OmbrixNetworkAccessManagerV1::shared()
{
    return sharedManager().data();
}

// Takes no ownership: a second call replaces the pointer without deleting the former manager, and
// null clears it.
void OmbrixNetworkAccessManagerV1::setShared(OmbrixNetworkAccessManagerV1 *manager)
{
    sharedManager() = manager;
}

void OmbrixNetworkAccessManagerV1::slotSslErrors(QNetworkReply *reply, QList<QSslError> errors)
{
    // Not ignored: the reply fails with its SSL error like any network failure.
    for (const QSslError &e : errors)
        OMBRIX_LOG_DEBUG << Q_FUNC_INFO << (reply ? reply->url().host() : QString()) << e.errorString();
}

// Sorts finished replies by owner. It deletes none itself, so a reply that nobody claims here is
// still there for its sender.
void OmbrixNetworkAccessManagerV1::slotFinishedReplies(QNetworkReply *reply)
{
    if (!reply)
        return;
    const QString name = reply->objectName();
    // The sign-on is asked before any name is compared, and true means that the reply was its own
    // and needs no further handling.
    if (m_signOn && m_signOn->obxReplyFinished(reply))
        return; // the sign-on's or sign-off's answer
    // The test name is matched first: a test named after the discovery is still a test.
    if (m_proxy && name.contains(QLatin1String("proxyTesting-")))
        m_proxy->slotFinishedProxyTestReply(reply);
    else if (m_proxy && name.contains(QLatin1String("WPADRequest")))
        m_proxy->slotFinishedWPADReply(reply);
    // Any other reply belongs to its sender.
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

// Gives -1 without a proxy helper; createRequest() asks for a mode of at least 0 before it counts
// a proxy as in use.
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

// Returns no result: replies with "proxyTesting-" in their object name come back later through
// slotFinishedReplies().
void OmbrixNetworkAccessManagerV1::obxProxyConfigTest(QString contexte)
{
    m_proxy->obxProxyConfigTest(contexte);
}

// Answers for three sources: this manager, those made by the sign-on and the public transport. A
// proxy challenge is thus handled alike whichever road the request took. Without m_proxy the
// authenticator stays empty and the request fails at the proxy.
void OmbrixNetworkAccessManagerV1::slotProxyAuthenticationRequired(const QNetworkProxy &proxyAsked,
                                                                   QAuthenticator *authenticator)
{
    if (m_proxy)
        m_proxy->slotProxyAuthenticationRequired(proxyAsked, authenticator);
}
