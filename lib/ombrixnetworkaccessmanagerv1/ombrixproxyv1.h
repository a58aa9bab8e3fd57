#ifndef OMBRIXPROXYV1_H
#define OMBRIXPROXYV1_H

#include "ombrixnetworkaccessmanagerv1.h"

#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

class QAuthenticator;
class QNetworkReply;

// The proxy of a network manager: the mode of the family's store ("ombrix" /
// "OmbrixProxySettings", group "proxy") applied on the manager and as the process's proxy,
// discovery through the WPAD script (the name asked on a thread of its own), the proxy
// test that saves a configuration, and the proxy's challenges (the store, then the
// password form). The network manager owns it and hands it its proxy replies.
class OmbrixProxyV1 : public QObject
{
    Q_OBJECT
public:
    using WpadResolver = OmbrixNetworkAccessManagerV1::WpadResolver;

    explicit OmbrixProxyV1(QNetworkAccessManager *manager);
    ~OmbrixProxyV1() override;

    // The first PROXY host:port of a discovery script (the script is not run).
    static bool obxReadWpadScript(const QString &body, QString *host, quint16 *port);
    // An http_proxy value: "scheme://host:port[/]" only.
    static bool obxReadProxyVariable(const QString &value, QString *host, quint16 *port);

    static void obxSetWpadResolver(WpadResolver resolver);
    static QString obxStoredProxyPassword();
    static bool obxStoreProxyPassword(const QString &password);
    static void obxSetSessionProxyPassword(const QString &password);
    static void obxSetPasswordForm(OmbrixNetworkAccessManagerV1::ProxyPasswordForm form);
    static void obxSetSavedNotice(OmbrixNetworkAccessManagerV1::ProxySavedNotice notice);

    void obxLoadProxySettings();
    void obxApplyProxySettings(int mode);
    void obxSaveProxySettings();
    int obxProxyMode() const { return m_proxyMode; }
    void obxSetHttpProxy(QString host, QString port);
    void obxProxyConfigTest(QString contexte);

    void slotProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);
    void slotFinishedWPADReply(QNetworkReply *reply);
    void slotFinishedProxyTestReply(QNetworkReply *reply);

signals:
    // The discovery script's server answered, or not.
    void obxDiscoveryAnswered(bool reached);

private:
    void startWpadDiscovery();
    void fetchWpadScript(const QUrl &url);
    void setProxyEverywhere(const QNetworkProxy &proxy);
    static OmbrixNetworkAccessManagerV1::ProxyPasswordForm &passwordForm();
    static OmbrixNetworkAccessManagerV1::ProxySavedNotice &savedNotice();

    QNetworkAccessManager *m_manager;
    int m_proxyMode = -1;
    int m_proxyAttempts = 0;
    QPointer<QNetworkReply> m_replyToRepeat;
    QString m_proxyLogin;
    QString m_proxyPassword;
    QPointer<QObject> m_proxyDialog;
    // The name lookup of the proxy discovery, while its thread object lives.
    QPointer<QThread> m_wpadLookup;
};

#endif // OMBRIXPROXYV1_H
