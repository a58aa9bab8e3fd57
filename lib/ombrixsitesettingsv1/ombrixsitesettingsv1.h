#ifndef OMBRIXSITESETTINGSV1_H
#define OMBRIXSITESETTINGSV1_H

#include <QString>
#include <QStringList>

// Site settings: the hosts and addresses that depend on where the program is
// installed. Each one has a built-in value and can be replaced by an
// environment variable of the same name (tests point them at 127.0.0.1).
namespace OmbrixSiteSettingsV1 {

// The environment variable when it is set and non-empty, else the built-in value.
QString value(const char *environmentName, const char *builtInValue);

QString organisationDomain(); // OMBRIX_ORGANISATION_DOMAIN
QString schoolServerHost(); // OMBRIX_SCHOOL_SERVER_HOST
QString schoolServerXmlEndpoint(); // OMBRIX_SCHOOL_XML_ENDPOINT
QString schoolServerFilesEndpoint(); // OMBRIX_SCHOOL_FILES_ENDPOINT
QString internetXmlEndpoint(); // OMBRIX_INTERNET_XML_ENDPOINT
QString internetFilesEndpoint(); // OMBRIX_INTERNET_FILES_ENDPOINT
QString updateServiceBase(); // OMBRIX_UPDATE_URL
QString activityLogsEndpoint(); // OMBRIX_ACTIVITY_LOGS_URL (HTTPS)
QString feedServiceBase(); // OMBRIX_FEED_URL (news and resources feeds of the about box)
QString forumBase(); // OMBRIX_FORUM_URL (the users' forum)
QString proxyTestUrl(); // OMBRIX_PROXY_TEST_URL (a public page fetched to test the proxy)
// OMBRIX_AUTH_HOST: the sign-on service's host name, tested for reachability and cut from
// authentication domains; by default the host of the internet XML endpoint.
QString authenticationHost();
QString unifiedAccountsMarker(); // OMBRIX_UNIFIED_ACCOUNTS_MARKER (domain part of unified accounts)
// OMBRIX_WPAD_LOOKUP: "off" keeps proxy discovery from asking the name service (the tests,
// a site without WPAD); anything else, or unset, asks it.
bool wpadLookupEnabled();
// A PEM file of further certificate authorities to trust (OMBRIX_EXTRA_CA_FILE); empty by default.
QString extraCaFile();
// The three servers of the media library family (upload, search, download), as a
// scheme and host ("https://host[:port]/").
QString mediathequeBase(); // OMBRIX_MEDIATHEQUE_URL
QString dataBase(); // OMBRIX_DATA_URL
QString fichiersBase(); // OMBRIX_FICHIERS_URL
// Public services that never receive credentials.
QString pictureCacheBase(); // OMBRIX_PICTURE_CACHE_URL (previews of the media library)
QString keywordServiceBase(); // OMBRIX_KEYWORDS_URL (keyword vocabulary, plain HTTP)
// The exercise log service's built-in address (OMBRIX_EXERCISE_LOGS_URL); the program's
// setting "exerciceLogs/url" may name another.
QString exerciseLogsEndpoint();
// Every service address above, for the checks that depend on where a request goes.
QStringList serviceEndpoints();
// The services that take the signed-on user's credentials: sign-on and account, boxes,
// media library, activity log (not the update service nor the feeds).
QStringList credentialedEndpoints();
// Further trusted services, comma-separated (OMBRIX_TRUSTED_HOSTS); empty by default.
QString trustedHosts();

// The first label of a qualified host name ("skylane" for "skylane.ecole.lan").
QString shortHostName(const QString &qualifiedHost);

} // namespace OmbrixSiteSettingsV1

#endif // OMBRIXSITESETTINGSV1_H
