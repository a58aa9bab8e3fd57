/*
 * Resolves the program's service addresses, host names and a few switches, each from an
 * environment variable or a built-in default. Nothing is cached: the accessors go through value()
 * and read the environment again, so a changed variable shows at the next call, though not in the
 * copies ombrixconstantsv1.h makes at start-up. Some defaults build on others: the school
 * endpoints follow the school host, and the sign-on host follows the internet XML endpoint.
 */
#include "ombrixsitesettingsv1.h"

#include <QUrl>

#include <QtGlobal>

namespace OmbrixSiteSettingsV1 {

QString value(const char *environmentName, const char *builtInValue)
{
    const QString fromEnvironment = qEnvironmentVariable(environmentName);
    // A variable set to an empty text counts as unset, so a built-in value cannot be blanked this
    // way.
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QString::fromUtf8(builtInValue);
}

QString shortHostName(const QString &qualifiedHost)
{
    // A name without a dot comes back whole.
    return qualifiedHost.section(QLatin1Char('.'), 0, 0);
}

QString organisationDomain()
{
    return value("OMBRIX_ORGANISATION_DOMAIN", "nubrant.example");
}

QString schoolServerHost()
{
    return value("OMBRIX_SCHOOL_SERVER_HOST", "skylane.ecole.lan");
}

QString schoolServerXmlEndpoint()
{
    const QString builtIn =
        QStringLiteral("http://%1:8082/skylane-webadmin-xml/").arg(shortHostName(schoolServerHost()));
    // The temporary byte array lives until the end of this statement, and value() has copied it
    // into a QString by then.
    return value("OMBRIX_SCHOOL_XML_ENDPOINT", builtIn.toUtf8().constData());
}

QString schoolServerFilesEndpoint()
{
    const QString builtIn = QStringLiteral("http://%1/skylane-webadmin-files/").arg(shortHostName(schoolServerHost()));
    return value("OMBRIX_SCHOOL_FILES_ENDPOINT", builtIn.toUtf8().constData());
}

QString internetXmlEndpoint()
{
    return value("OMBRIX_INTERNET_XML_ENDPOINT", "https://webadmin.nubrant.example/");
}

QString internetFilesEndpoint()
{
    return value("OMBRIX_INTERNET_FILES_ENDPOINT", "https://boxes.nubrant.example/");
}

QString updateServiceBase()
{
    return value("OMBRIX_UPDATE_URL", "http://update.nubrant.example");
}

QString feedServiceBase()
{
    // The feeds are served by the update service.
    return value("OMBRIX_FEED_URL", "http://update.nubrant.example");
}

QString forumBase()
{
    return value("OMBRIX_FORUM_URL", "http://forum.nubrant.example");
}

QString proxyTestUrl()
{
    return value("OMBRIX_PROXY_TEST_URL", "http://www.nubrant.example/");
}

QString authenticationHost()
{
    const QString host = value("OMBRIX_AUTH_HOST", "");
    return host.isEmpty() ? QUrl(internetXmlEndpoint()).host() : host;
}

bool wpadLookupEnabled()
{
    // Case is ignored, so "OFF" works too, but "0" or "no" leaves the lookup on.
    return value("OMBRIX_WPAD_LOOKUP", "on").compare(QLatin1String("off"), Qt::CaseInsensitive) != 0;
}

QString unifiedAccountsMarker()
{
    return value("OMBRIX_UNIFIED_ACCOUNTS_MARKER", "unifie.nubrant.example");
}

QString activityLogsEndpoint()
{
    return value("OMBRIX_ACTIVITY_LOGS_URL", "https://journal.nubrant.example/");
}

QString exerciseLogsEndpoint()
{
    return value("OMBRIX_EXERCISE_LOGS_URL", "https://logs.nubrant.example/index.php");
}

QString extraCaFile()
{
    return value("OMBRIX_EXTRA_CA_FILE", "");
}

QString mediathequeBase()
{
    return value("OMBRIX_MEDIATHEQUE_URL", "https://mediatheque.nubrant.example/");
}

QString dataBase()
{
    return value("OMBRIX_DATA_URL", "https://data.nubrant.example/");
}

QString fichiersBase()
{
    return value("OMBRIX_FICHIERS_URL", "https://fichiers.nubrant.example/");
}

QString pictureCacheBase()
{
    return value("OMBRIX_PICTURE_CACHE_URL", "https://vignettes.nubrant.example/");
}

QString keywordServiceBase()
{
    return value("OMBRIX_KEYWORDS_URL", "http://vocabulaire.nubrant.example/");
}

QStringList serviceEndpoints()
{
    // The picture cache and the keyword service are left out on purpose: they are
    // public and never get the signed-on user's credentials.
    return {schoolServerXmlEndpoint(),
            schoolServerFilesEndpoint(),
            internetXmlEndpoint(),
            internetFilesEndpoint(),
            updateServiceBase(),
            activityLogsEndpoint(),
            mediathequeBase(),
            dataBase(),
            fichiersBase()};
}

QStringList credentialedEndpoints()
{
    QStringList endpoints = serviceEndpoints();
    // Matching is by whole string, so an entry overridden to the very same text as the update
    // address is dropped with it.
    endpoints.removeAll(updateServiceBase());
    return endpoints;
}

QString trustedHosts()
{
    return value("OMBRIX_TRUSTED_HOSTS", "");
}

} // namespace OmbrixSiteSettingsV1
