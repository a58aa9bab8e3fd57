#ifndef OMBRIXCREDENTIALRULEV1_H
#define OMBRIXCREDENTIALRULEV1_H

#include <QList>
#include <QString>
#include <QUrl>

// Which addresses may be given the signed-on user's credentials: the program's own
// services (the site's endpoints, the exercise log service, OMBRIX_TRUSTED_HOSTS), over
// HTTPS but for the school server's own endpoints and this machine; the update service
// and the feeds never. Read from the site settings at each call, so a changed setting
// applies at once.
class OmbrixCredentialRuleV1
{
public:
    // Scheme, host (any case) and port, the scheme's default port counting as written.
    static bool obxSameOrigin(const QUrl &a, const QUrl &b);
    static bool obxIsLocalHost(const QString &host);
    // HTTPS, or plain HTTP to the school server's own endpoints or to this machine.
    static bool obxEncryptedOrExempt(const QUrl &url);
    // Under the update service's or the feeds' address.
    static bool obxIsPublicService(const QUrl &url);
    static QList<QUrl> obxTrustedServices();
    static bool obxIsTrustedService(const QUrl &url);
    // On the origin of a trusted service, whether or not trusted itself.
    static bool obxSharesOriginWithTrustedService(const QUrl &url);
    // The setting "exerciceLogs/url" when it is HTTPS, or plain HTTP to this machine, else
    // the site's address; settingIgnored tells that a setting was there and refused.
    static QUrl obxExerciseLogsEndpoint(bool *settingIgnored = nullptr);
};

#endif // OMBRIXCREDENTIALRULEV1_H
