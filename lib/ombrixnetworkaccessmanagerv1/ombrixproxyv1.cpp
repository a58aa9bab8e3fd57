/*
 * Applies a proxy mode to a network manager and to the whole process, and takes a discovered or
 * entered proxy through a test before it is saved. In automatic mode a worker thread looks up the
 * script's host, the script is fetched and parsed, its proxy is set, and a test request goes out
 * through it. Nothing here connects the finished replies or the proxy challenges to their slots:
 * the owner must call them. Challenges are answered from stored credentials first, then through a
 * form the program installs. The form, the saved notice, the resolver and the session password are
 * static, so all instances share them.
 */
#include "ombrixproxyv1.h"

#include "ombrixcredentialstorev1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworktextv1.h"
#include "ombrixsitesettingsv1.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHostInfo>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>

#include <memory>

namespace {

const char proxyOrganisation[] = "ombrix";
const char proxyApplication[] = "OmbrixProxySettings";
const char proxyPasswordKey[] = "proxy-password";
const char discoveryContext[] = "discovery";
const int proxyRequestTimeoutMs = 15000;
// A discovery script is a few kilobytes; anything far larger is not one.
const qint64 maximumWpadScript = 256 * 1024;

// The caller owns the result. The group is already open, so keys are named without the "proxy/"
// prefix.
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
    // Blanks around the number are accepted. *port is written only on success: "3128" passes,
    // while "0", "65536" and "80a" are refused.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok || value <= 0 || value > 65535)
        return false;
    *port = quint16(value);
    return true;
}

// Accepts a name or IPv4 address of up to 253 characters, or an address in square brackets. Blanks
// inside, quotes and @ are refused, so a piece of script code is not taken for a host.
bool plainHost(const QString &host)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9.-]{1,253}$|^\\[[0-9A-Fa-f:.]+\\]$"));
    return pattern.match(host).hasMatch();
}

// Blocks until the name service answers, so it belongs on the lookup thread. An empty URL means
// that the lookup is switched off, failed or found no address.
QUrl resolveWithNameService(const QString &hostName)
{
    if (!OmbrixSiteSettingsV1::wpadLookupEnabled())
        return QUrl();
    const QHostInfo info = QHostInfo::fromName(hostName);
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty())
        return QUrl();
    return QUrl(QStringLiteral("http://") + hostName + QStringLiteral("/wpad.dat"));
}

OmbrixProxyV1::WpadResolver &wpadResolver()
{
    static OmbrixProxyV1::WpadResolver resolver = resolveWithNameService;
    return resolver;
}

} // namespace

bool OmbrixProxyV1::obxReadWpadScript(const QString &body, QString *host, quint16 *port)
{
    const int at = body.indexOf(QLatin1String("PROXY"));
    if (at < 0)
        return false;
    // The script is not run: its first PROXY entry wins.
    const int blank = body.indexOf(QLatin1String("PROXY "));
    const QString after = blank >= 0 ? body.mid(blank + 6) : body.mid(at + 5);
    const int semicolon = after.indexOf(QLatin1Char(';'));
    const QStringList parts = (semicolon >= 0 ? after.left(semicolon) : QString()).split(QLatin1Char(':'));
    if (parts.size() != 2 || !plainHost(parts.at(0).trimmed()) || !readPort(parts.at(1), port))
        return false;
    *host = parts.at(0).trimmed();
    return true;
}

bool OmbrixProxyV1::obxReadProxyVariable(const QString &value, QString *host, quint16 *port)
{
    QString rest = value;
    rest.remove(QLatin1Char('/'));
    const QStringList fields = rest.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    // "scheme://host:port[/]" only: anything else is not a proxy address.
    if (fields.size() != 3 || !plainHost(fields.at(1)) || !readPort(fields.at(2), port))
        return false;
    *host = fields.at(1);
    return true;
}

OmbrixProxyV1::OmbrixProxyV1(QNetworkAccessManager *manager)
    : QObject(manager)
    , m_manager(manager)
{
}

OmbrixProxyV1::~OmbrixProxyV1()
{
    // The form was given pointers to m_proxyLogin and m_proxyPassword and a callback that captures
    // this object, so it must not outlive it.
    delete m_proxyDialog.data();
    // An ended lookup goes now: its deleteLater would never run if no event loop follows.
    // One still running deletes itself when it ends.
    if (m_wpadLookup && m_wpadLookup->isFinished())
        delete m_wpadLookup.data();
}

OmbrixNetworkAccessManagerV1::ProxyPasswordForm &OmbrixProxyV1::passwordForm()
{
    static OmbrixNetworkAccessManagerV1::ProxyPasswordForm form;
    return form;
}

OmbrixNetworkAccessManagerV1::ProxySavedNotice &OmbrixProxyV1::savedNotice()
{
    static OmbrixNetworkAccessManagerV1::ProxySavedNotice notice;
    return notice;
}

void OmbrixProxyV1::obxSetPasswordForm(OmbrixNetworkAccessManagerV1::ProxyPasswordForm form)
{
    passwordForm() = std::move(form);
}

void OmbrixProxyV1::obxSetSavedNotice(OmbrixNetworkAccessManagerV1::ProxySavedNotice notice)
{
    savedNotice() = std::move(notice);
}

void OmbrixProxyV1::obxSetWpadResolver(WpadResolver resolver)
{
    // An empty function restores the name service lookup. A discovery already started keeps the
    // resolver it copied.
    wpadResolver() = resolver ? std::move(resolver) : WpadResolver(resolveWithNameService);
}

// A null string means that no password is held for the session; an empty one that is not null
// counts as typed.
static QString &sessionProxyPassword()
{
    static QString password;
    return password;
}

void OmbrixProxyV1::obxSetSessionProxyPassword(const QString &password)
{
    sessionProxyPassword() = password;
}

// Three sources are tried in turn: the session password, the old entry in the settings file, the
// credential store. The old password is returned even when it cannot be moved to the store; the
// move is then tried again at the next call.
QString OmbrixProxyV1::obxStoredProxyPassword()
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

// Returns false when the password is held in memory only; obxStoredProxyPassword still finds it
// there.
bool OmbrixProxyV1::obxStoreProxyPassword(const QString &password)
{
    QScopedPointer<QSettings> settings(openProxySettings());
    // Removed first because obxStoredProxyPassword prefers this entry to the store and would go on
    // returning the old password.
    settings->remove(QStringLiteral("pass"));
    settings->sync();
    if (OmbrixCredentialStoreV1::obxWrite(QString::fromLatin1(proxyPasswordKey), password)) {
        // A session password left by an earlier failed write would hide the one just stored.
        sessionProxyPassword() = QString();
        return true;
    }
    // No credential store (a desktop without a Secret Service): kept until the program ends.
    sessionProxyPassword() = password.isNull() ? QString(QLatin1String("")) : password;
    return false;
}

void OmbrixProxyV1::setProxyEverywhere(const QNetworkProxy &proxy)
{
    // A proxy set on a manager takes precedence over the application's, so both are set: the first
    // serves the rest of the process, the second this manager's requests.
    QNetworkProxy::setApplicationProxy(proxy);
    m_manager->setProxy(proxy);
}

void OmbrixProxyV1::obxLoadProxySettings()
{
    QScopedPointer<QSettings> settings(openProxySettings());
    bool ok = false;
    // A missing entry reads as -1 and stands for automatic mode. A value that is not a number, or
    // is outside the known modes, leaves the current proxy as it is.
    int mode = settings->value(QStringLiteral("configuration"), -1).toInt(&ok);
    if (!ok)
        return;
    if (mode == -1)
        mode = OmbrixNetworkAccessManagerV1::obxProxyAuto;
    if (mode < OmbrixNetworkAccessManagerV1::obxProxyDisabled || mode > OmbrixNetworkAccessManagerV1::obxProxySystemEnv)
        return;
    obxApplyProxySettings(mode);
}

void OmbrixProxyV1::obxApplyProxySettings(int mode)
{
    if (mode < OmbrixNetworkAccessManagerV1::obxProxyDisabled || mode > OmbrixNetworkAccessManagerV1::obxProxySystemEnv)
        return;
    // Set before discovery starts: fetchWpadScript compares it when the lookup ends and drops the
    // result if another mode was chosen meanwhile.
    m_proxyMode = mode;
    // Undoes what obxProxySystemEnv switches on, so that leaving that mode takes effect.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    switch (mode) {
    case OmbrixNetworkAccessManagerV1::obxProxyDisabled:
        setProxyEverywhere(QNetworkProxy(QNetworkProxy::NoProxy));
        break;
    case OmbrixNetworkAccessManagerV1::obxProxyAuto:
        startWpadDiscovery();
        break;
    case OmbrixNetworkAccessManagerV1::obxProxyManual: {
        QScopedPointer<QSettings> settings(openProxySettings());
        QNetworkProxy proxy(
            QNetworkProxy::HttpProxy, settings->value(QStringLiteral("HTTPserver"), QStringLiteral("proxy")).toString(),
            quint16(settings->value(QStringLiteral("HTTPport"), QStringLiteral("3128")).toString().toInt()),
            settings->value(QStringLiteral("login")).toString());
        // Without a login the stored password is not even looked up.
        if (!proxy.user().isEmpty())
            proxy.setPassword(obxStoredProxyPassword());
        setProxyEverywhere(proxy);
        break;
    }
    case OmbrixNetworkAccessManagerV1::obxProxyAutoURI:
        break;
    case OmbrixNetworkAccessManagerV1::obxProxySystemEnv: {
        // The manager asks the process, which asks the system.
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        // A well-formed http_proxy replaces the system configuration just enabled; an empty or
        // malformed one leaves it in force.
        const QString value = qEnvironmentVariable("http_proxy");
        if (value.isEmpty())
            break;
        QString host;
        quint16 port = 0;
        if (!obxReadProxyVariable(value, &host, &port)) {
            OMBRIX_LOG_WARN << "http_proxy is not scheme://host:port, ignored";
            break;
        }
        setProxyEverywhere(QNetworkProxy(QNetworkProxy::HttpProxy, host, port));
        break;
    }
    }
}

void OmbrixProxyV1::obxSetHttpProxy(QString host, QString port)
{
    // Neither the mode nor the settings change here. The proxy is written to the settings by
    // obxSaveProxySettings, which a successful test calls.
    setProxyEverywhere(QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port.toInt())));
}

void OmbrixProxyV1::startWpadDiscovery()
{
    // The name service may take seconds to answer: it is asked on a thread of its own, and
    // the script fetched once it has answered.
    const WpadResolver resolver = wpadResolver();
    // Written by the lookup thread and read only after it has finished, so no lock is needed.
    // Shared ownership keeps it alive even if this object goes first.
    auto found = std::make_shared<QUrl>();
    QThread *lookup = QThread::create([resolver, found] {
        QUrl url = resolver(QStringLiteral("wpad"));
        if (url.isEmpty()) {
            // The bare name is tried first, then the one in the local domain: with the domain
            // "example.lan" the second attempt asks for "wpad.example.lan".
            const QString domain = QHostInfo::localDomainName();
            if (!domain.isEmpty())
                url = resolver(QStringLiteral("wpad.") + domain);
        }
        *found = url;
    });
    // With this object as context, the fetch runs on its thread and is dropped if it is destroyed
    // first. The QThread has no parent for the same reason: destroying a running QThread ends the
    // program.
    connect(lookup, &QThread::finished, this, [this, found] { fetchWpadScript(*found); });
    connect(lookup, &QThread::finished, lookup, &QObject::deleteLater);
    m_wpadLookup = lookup;
    lookup->start();
}

void OmbrixProxyV1::fetchWpadScript(const QUrl &url)
{
    // Discovery ends here without obxDiscoveryAnswered when no host was found or the mode has
    // changed.
    if (url.isEmpty() || m_proxyMode != OmbrixNetworkAccessManagerV1::obxProxyAuto)
        return;
    QNetworkRequest request(url);
    request.setTransferTimeout(proxyRequestTimeoutMs);
    QNetworkReply *reply = m_manager->get(request);
    reply->setObjectName(QStringLiteral("WPADRequest"));
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        // abort() finishes the reply with an error, so slotFinishedWPADReply reports a failure and
        // does not parse the partial script.
        if (received > maximumWpadScript)
            reply->abort();
    });
}

void OmbrixProxyV1::slotFinishedWPADReply(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        emit obxDiscoveryAnswered(false);
        return;
    }
    // Tells only that the server answered; the script may still prove unusable below.
    emit obxDiscoveryAnswered(true);
    const QString body = QString::fromUtf8(reply->read(maximumWpadScript));
    QString host;
    quint16 port = 0;
    if (!obxReadWpadScript(body, &host, &port)) {
        if (body.contains(QLatin1String("PROXY")))
            OMBRIX_LOG_WARN << "auto-discovery script without a usable PROXY host:port, ignored";
        return;
    }
    // Set before the test because the test request goes out through the manager's current proxy.
    setProxyEverywhere(QNetworkProxy(QNetworkProxy::HttpProxy, host, port));
    // Kept only once the test page answers through it.
    obxProxyConfigTest(QString::fromLatin1(discoveryContext));
}

// Writes the mode and the manager's current host and port, then loads them back. In manual mode
// the reload adds the login and the stored password, which a proxy set through obxSetHttpProxy
// does not carry.
void OmbrixProxyV1::obxSaveProxySettings()
{
    {
        QScopedPointer<QSettings> settings(openProxySettings());
        settings->setValue(QStringLiteral("configuration"), m_proxyMode);
        settings->setValue(QStringLiteral("HTTPserver"), m_manager->proxy().hostName());
        settings->setValue(QStringLiteral("HTTPport"), int(m_manager->proxy().port()));
        settings->sync();
    }
    // Discovery saves after its test: applying its mode again would discover without end.
    if (m_proxyMode != OmbrixNetworkAccessManagerV1::obxProxyAuto)
        obxLoadProxySettings();
}

// The context travels in the reply's name: "discovery" makes slotFinishedProxyTestReply save
// without a notice, while other texts also show the notice if one is installed. The wait cursor
// pushed here is popped in that slot, so each test needs its reply handed to it.
void OmbrixProxyV1::obxProxyConfigTest(QString contexte)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QNetworkRequest request{QUrl(OmbrixSiteSettingsV1::proxyTestUrl())};
    request.setTransferTimeout(proxyRequestTimeoutMs);
    QNetworkReply *reply = m_manager->get(request);
    reply->setObjectName(QStringLiteral("proxyTesting-") + contexte);
}

void OmbrixProxyV1::slotFinishedProxyTestReply(QNetworkReply *reply)
{
    reply->deleteLater();
    // Done before the error check so that a failed test gives the cursor back too.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
    if (reply->error() != QNetworkReply::NoError) {
        OMBRIX_LOG_INFO << "proxy test failed:" << reply->errorString();
        return;
    }
    // Only a test not started by discovery is announced; both kinds are saved.
    const bool asked = reply->objectName() != QStringLiteral("proxyTesting-") + QLatin1String(discoveryContext);
    if (asked && savedNotice())
        savedNotice()(m_manager->proxy().hostName(), m_manager->proxy().port());
    obxSaveProxySettings();
}

// m_proxyAttempts drives the answer. At 0 the stored credentials are given if they were saved for
// the current proxy host, and it becomes 1; a challenge at 1 means they were refused and opens the
// form, and it becomes 2; at 2 nothing is answered until the form's callback sets it back to 0.
// Stored credentials for another host are not sent, and the counter then stays at 0.
void OmbrixProxyV1::slotProxyAuthenticationRequired(const QNetworkProxy &proxyAsked,
                                                                   QAuthenticator *authenticator)
{
    Q_UNUSED(proxyAsked)
    if (!authenticator)
        return;
    QScopedPointer<QSettings> settings(openProxySettings());
    if (settings->value(QStringLiteral("server")).toString() == m_manager->proxy().hostName() && m_proxyAttempts == 0) {
        m_proxyLogin = settings->value(QStringLiteral("login")).toString();
        m_proxyPassword = obxStoredProxyPassword();
        authenticator->setUser(m_proxyLogin);
        authenticator->setPassword(m_proxyPassword);
        m_proxyAttempts = 1;
        return;
    }
    if (m_proxyAttempts == 1 && passwordForm()) {
        // Typed credentials are tried once more from the settings and the store.
        const OmbrixNetworkAccessManagerV1::ProxyPasswordRequest request{m_proxyDialog.data(), &m_proxyLogin, &m_proxyPassword,
                                           m_replyToRepeat.data(), authenticator, [this] { m_proxyAttempts = 0; }};
        // If no form comes back the counter stays at 1, and the next challenge asks for one again.
        if (QObject *form = passwordForm()(request)) {
            m_proxyDialog = form;
            m_proxyAttempts = 2;
        }
    }
    // Otherwise left unanswered: the request ends with the proxy authentication error.
}
