/*
 * Decides which URLs may receive credentials. obxIsTrustedService() combines the other rules: the
 * URL must be encrypted or exempt, must not belong to a public service, and must share its origin
 * with an entry of obxTrustedServices(). That list is put together from the settings on each call.
 * Origins, meaning scheme, host and port, are compared in one place, obxSameOrigin().
 */
#include "ombrixcredentialrulev1.h"

#include "ombrixloggerv1.h"
#include "ombrixsitesettingsv1.h"

#include <algorithm>

#include <QHostAddress>
#include <QSettings>
#include <QStringList>

namespace {

int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("https"))
        return 443;
    if (scheme == QLatin1String("http"))
        return 80;
    if (scheme == QLatin1String("ftp"))
        return 21;
    // For other schemes a missing port becomes -1 on both sides, so two URLs without a port still
    // compare equal.
    return -1;
}

} // namespace

bool OmbrixCredentialRuleV1::obxSameOrigin(const QUrl &a, const QUrl &b)
{
    const QString scheme = a.scheme().toLower();
    // An https URL without a port equals the same host with port 443, but not its http form. An
    // empty host never matches, so two unset endpoints do not count as one origin.
    return !a.host().isEmpty() && scheme == b.scheme().toLower() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(defaultPort(scheme)) == b.port(defaultPort(scheme));
}

bool OmbrixCredentialRuleV1::obxIsLocalHost(const QString &host)
{
    // The text is parsed as an address without any name lookup; a host name gives a null address,
    // which is not loopback, hence the separate test for localhost.
    return QHostAddress(host).isLoopback() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

// Credentials travel encrypted, but to the school server's own endpoints (plain HTTP by
// design) and to this machine.
bool OmbrixCredentialRuleV1::obxEncryptedOrExempt(const QUrl &url)
{
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 || obxIsLocalHost(url.host()))
        return true;
    for (const QString &school :
         {OmbrixSiteSettingsV1::schoolServerXmlEndpoint(), OmbrixSiteSettingsV1::schoolServerFilesEndpoint()}) {
        if (obxSameOrigin(url, QUrl(school)))
            return true;
    }
    return false;
}

// The update service and the feeds are public: they never get credentials.
bool OmbrixCredentialRuleV1::obxIsPublicService(const QUrl &url)
{
    for (const QString &base : {OmbrixSiteSettingsV1::updateServiceBase(), OmbrixSiteSettingsV1::feedServiceBase()}) {
        const QUrl baseUrl(base);
        if (!obxSameOrigin(url, baseUrl))
            continue;
        const QString path = baseUrl.path();
        // A base without a path covers its whole origin. Otherwise this is a plain string prefix:
        // "/feeds" also covers "/feeds2", which only withholds credentials from more paths.
        if (path.isEmpty() || path == QLatin1String("/") || url.path().startsWith(path))
            return true;
    }
    return false;
}

QList<QUrl> OmbrixCredentialRuleV1::obxTrustedServices()
{
    QList<QUrl> services;
    const QStringList endpoints = OmbrixSiteSettingsV1::credentialedEndpoints();
    for (const QString &endpoint : endpoints)
        services << QUrl(endpoint);
    services << obxExerciseLogsEndpoint();

    // A bare "host[:port]" means HTTPS: plain HTTP has to be written out.
    const QStringList extra = OmbrixSiteSettingsV1::trustedHosts().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &entry : extra) {
        const QString text = entry.trimmed();
        // SkipEmptyParts drops ",," but not an entry made of spaces, which is empty only after
        // trimming.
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

bool OmbrixCredentialRuleV1::obxIsTrustedService(const QUrl &url)
{
    // Both refusals come before the list, so listing a host is not enough: a plain HTTP entry is
    // still refused unless it is local or on a school server origin.
    if (!obxEncryptedOrExempt(url) || obxIsPublicService(url))
        return false;
    const QList<QUrl> services = obxTrustedServices();
    for (const QUrl &service : services) {
        if (obxSameOrigin(url, service))
            return true;
    }
    return false;
}

// A public service on the origin of one of the program's own: the connections and the
// credential cache of that origin hold the session.
bool OmbrixCredentialRuleV1::obxSharesOriginWithTrustedService(const QUrl &url)
{
    const QList<QUrl> services = obxTrustedServices();
    return std::any_of(services.cbegin(), services.cend(), [&url](const QUrl &s) { return obxSameOrigin(url, s); });
}

// Prefers the user's setting and falls back to the site's endpoint. The optional flag becomes true
// only when a well-formed setting is refused for its scheme; an empty or invalid one falls back
// with the flag false.
QUrl OmbrixCredentialRuleV1::obxExerciseLogsEndpoint(bool *settingIgnored)
{
    if (settingIgnored)
        *settingIgnored = false;
    const QString text = QSettings().value(QStringLiteral("exerciceLogs/url")).toString().trimmed();
    const QUrl url(text);
    if (!text.isEmpty() && url.isValid() && !url.host().isEmpty()) {
        // QUrl stores schemes in lower case, so a plain comparison is enough; HTTP is accepted for
        // this machine only.
        if (url.scheme() == QLatin1String("https") || (url.scheme() == QLatin1String("http") && obxIsLocalHost(url.host())))
            return url;
        if (settingIgnored)
            *settingIgnored = true;
    }
    return QUrl(OmbrixSiteSettingsV1::exerciseLogsEndpoint());
}
